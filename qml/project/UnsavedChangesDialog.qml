import QtQuick
import QtQuick.Controls
import "../common"

// "Save", "Don't save" or "Cancel" before the edits of the document are left: accepted is Save,
// discarded is Don't save (the dialog then closes itself), rejected is Cancel.
Dialog {
    id: unsavedDialog
    objectName: "unsavedChangesDialog"
    property string documentName: ""
    signal discarded
    title: qsTranslate("AppRoot", "Save the changes to this project?")
    anchors.centerIn: Overlay.overlay
    width: 480
    modal: true
    closePolicy: Popup.CloseOnEscape
    Label {
        objectName: "unsavedChangesText"
        anchors.fill: parent
        wrapMode: Text.Wrap
        color: Theme.text
        text: qsTranslate("AppRoot", "Your edits of %1 are not saved yet.").arg(unsavedDialog.documentName)
    }
    footer: DialogButtonBox {
        Button {
            objectName: "unsavedSaveButton"
            text: qsTranslate("AppRoot", "Save")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "unsavedDiscardButton"
            text: qsTranslate("AppRoot", "Don't save")
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            onClicked: {
                unsavedDialog.discarded();
                unsavedDialog.close();
            }
        }
        Button {
            objectName: "unsavedCancelButton"
            text: qsTranslate("AppRoot", "Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
