import QtQuick
import QtQuick.Controls
import "../common"

// A file of the open media that another file took the place of while it was open: what was read of
// it no longer holds, so it is offered to be opened again. Accepted: "Open again".
Dialog {
    id: changedDialog
    objectName: "changedMediaDialog"
    property string changedPath: ""
    function ask(path, message) {
        changedPath = path;
        changedText.text = message;
        open();
    }
    title: qsTranslate("AppRoot", "The media file has changed")
    anchors.centerIn: Overlay.overlay
    width: 520
    modal: true
    closePolicy: Popup.CloseOnEscape
    Label {
        id: changedText
        objectName: "changedMediaText"
        anchors.fill: parent
        wrapMode: Text.Wrap
        color: Theme.text
    }
    footer: DialogButtonBox {
        Button {
            objectName: "changedMediaOpenButton"
            text: qsTranslate("AppRoot", "Open again")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "changedMediaCancelButton"
            text: qsTranslate("AppRoot", "Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
