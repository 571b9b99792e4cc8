import QtQuick
import QtQuick.Controls
import "../common"

// A project whose media file is not where it was: the file can be looked for elsewhere; the file
// chosen must be the same recording (the workspace compares its duration and streams). Accepted:
// "Locate…"; the path asked about stays until the search ends.
Dialog {
    id: relinkDialog
    objectName: "relinkMediaDialog"
    property string missingPath: ""
    property string reason: ""
    function ask(path, why) {
        missingPath = path;
        reason = why;
        open();
    }
    title: qsTranslate("AppRoot", "The project's media file was not found")
    anchors.centerIn: Overlay.overlay
    width: 520
    modal: true
    closePolicy: Popup.CloseOnEscape
    Label {
        objectName: "relinkMediaText"
        anchors.fill: parent
        wrapMode: Text.Wrap
        color: Theme.text
        text: (relinkDialog.reason ? qsTranslate("AppRoot", "The file chosen is not the project's media: %1.").arg(relinkDialog.reason) : qsTranslate("AppRoot", "%1 is not there: it was moved, renamed or deleted.").arg(relinkDialog.missingPath)) + "\n" + qsTranslate("AppRoot", "Locate the file to open the project with it.")
    }
    footer: DialogButtonBox {
        Button {
            objectName: "relinkLocateButton"
            text: qsTranslate("AppRoot", "Locate…")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "relinkCancelButton"
            text: qsTranslate("AppRoot", "Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
    onRejected: missingPath = ""
}
