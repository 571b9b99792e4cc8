import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The frame of the panels' dialogs: modal, centred in the window whichever item it is declared in,
// with a title bar, drawn in the colours of the window's palette (the scene's theme), also when the
// theme changes while the dialog is open.
Dialog {
    id: dialog

    readonly property var windowPalette: parent && parent.Window.window ? parent.Window.window.palette : null

    property PaletteBinder popupPalette: PaletteBinder {
        target: dialog
        source: dialog.windowPalette
    }
    property PaletteBinder contentPalette: PaletteBinder {
        target: dialog.contentItem
        source: dialog.windowPalette
    }
    property PaletteBinder headerPalette: PaletteBinder {
        target: dialog.header
        source: dialog.windowPalette
    }
    property PaletteBinder footerPalette: PaletteBinder {
        target: dialog.footer
        source: dialog.windowPalette
    }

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
        background: Rectangle {
            color: palette.window
        }
    }
}
