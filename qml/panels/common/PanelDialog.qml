import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The frame of the panels' dialogs: modal, centred in the window whichever item it is declared in,
// with a title bar, drawn in the colours of the window's palette (the scene's theme), also when the
// theme changes while the dialog is open.
Dialog {
    id: dialog

    // The palette of the window the dialog is in. It is one object for the window's life, whose
    // colours the binders follow, so it is taken when the window is known and not bound: the window
    // tells a change of its palette whenever a binder writes the dialog's own, which would make the
    // binders' source anew while they copy it (a binding loop).
    readonly property var hostWindow: parent ? parent.Window.window : null
    property var windowPalette: null
    function takeWindowPalette() {
        windowPalette = hostWindow ? hostWindow.palette : null;
    }
    onHostWindowChanged: takeWindowPalette()
    Component.onCompleted: takeWindowPalette()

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
