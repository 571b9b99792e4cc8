import QtQuick
import QtQuick.Controls

// A message over the window: a file that could not be opened, a file that went away.
Dialog {
    id: noticeDialog
    objectName: "noticeDialog"
    width: 520
    anchors.centerIn: Overlay.overlay
    modal: true
    standardButtons: Dialog.Ok
    function show(heading, message) {
        title = heading;
        noticeText.text = message;
        open();
    }
    Label {
        id: noticeText
        objectName: "noticeText"
        anchors.fill: parent
        wrapMode: Text.Wrap
        color: Theme.text
    }
}
