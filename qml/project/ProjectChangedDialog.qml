import QtQuick
import QtQuick.Controls
import "../common"

// The project file was saved by another window or program since it was opened or last saved here:
// overwrite what is there, save this project under another name, or leave the file as it is.
Dialog {
    id: changedDialog
    objectName: "projectChangedDialog"
    property string projectPath: ""
    signal overwriteChosen
    signal saveAsChosen
    function ask(path) {
        projectPath = path;
        open();
    }
    title: qsTranslate("AppRoot", "The project file has changed")
    anchors.centerIn: Overlay.overlay
    width: 520
    modal: true
    closePolicy: Popup.CloseOnEscape
    Label {
        objectName: "projectChangedText"
        anchors.fill: parent
        wrapMode: Text.Wrap
        color: Theme.text
        text: qsTranslate("AppRoot", "%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.").arg(changedDialog.projectPath)
    }
    footer: DialogButtonBox {
        Button {
            objectName: "projectChangedOverwriteButton"
            text: qsTranslate("AppRoot", "Overwrite")
            onClicked: {
                changedDialog.close();
                changedDialog.overwriteChosen();
            }
        }
        Button {
            objectName: "projectChangedSaveAsButton"
            text: qsTranslate("AppRoot", "Save as…")
            onClicked: {
                changedDialog.close();
                changedDialog.saveAsChosen();
            }
        }
        Button {
            objectName: "projectChangedCancelButton"
            text: qsTranslate("AppRoot", "Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
