import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The frame of the panels' dialogs: modal, centred in the window whichever item it is declared in,
// with a title bar, coloured by the theme controller (by default the one the scene's window holds).
Dialog {
    id: dialog

    property var themeController: parent && parent.Window.window && parent.Window.window.themeController !== undefined
                                  ? parent.Window.window.themeController : null
    readonly property PanelTheme dialogTheme: PanelTheme { themeController: dialog.themeController }

    property PaletteBinder popupPalette: PaletteBinder { target: dialog; theme: dialog.dialogTheme }
    property PaletteBinder contentPalette: PaletteBinder { target: dialog.contentItem; theme: dialog.dialogTheme }
    property PaletteBinder headerPalette: PaletteBinder { target: dialog.header; theme: dialog.dialogTheme }
    property PaletteBinder footerPalette: PaletteBinder { target: dialog.footer; theme: dialog.dialogTheme }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 12

    header: Label {
        text: dialog.title
        font.bold: true
        font.pixelSize: Qt.application.font.pixelSize * 1.2
        padding: 12
        bottomPadding: 4
        elide: Text.ElideRight
        background: Rectangle { color: palette.window }
    }
}
