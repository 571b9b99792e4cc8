import QtQuick
import QtQuick.Controls

// Whether to stop the work under way (each line of runningWork names one): stopChosen, after which
// the dialog closes itself, or rejected for "Cancel". Work that ends while the question is up
// leaves nothing to ask about: the dialog closes itself and says workEnded.
Dialog {
    id: stopWorkDialog
    objectName: "stopWorkDialog"
    property var runningWork: []
    signal stopChosen
    signal workEnded
    onRunningWorkChanged: if (visible && runningWork.length === 0) {
        close();
        workEnded();
    }
    title: qsTranslate("AppRoot", "Stop the work under way?")
    anchors.centerIn: Overlay.overlay
    width: 480
    modal: true
    closePolicy: Popup.CloseOnEscape
    Label {
        objectName: "stopWorkText"
        anchors.fill: parent
        wrapMode: Text.Wrap
        color: Theme.text
        text: stopWorkDialog.runningWork.join("\n") + "\n" + qsTranslate("AppRoot", "Going on stops it, and what it has not finished is lost.")
    }
    footer: DialogButtonBox {
        Button {
            objectName: "stopWorkButton"
            text: qsTranslate("AppRoot", "Stop and go on")
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            onClicked: {
                stopWorkDialog.stopChosen();
                stopWorkDialog.close();
            }
        }
        Button {
            objectName: "stopWorkCancelButton"
            text: qsTranslate("AppRoot", "Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
