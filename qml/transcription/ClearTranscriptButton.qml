import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../panels/common"

// Removes the whole transcript after asking: it cannot be undone, and the cuts made from it stay.
Button {
    id: button
    objectName: "clearTranscriptButton"

    property var controller: null

    text: qsTr("Clear transcript")
    onClicked: confirm.open()

    PanelDialog {
        id: confirm
        objectName: "clearTranscriptDialog"
        title: qsTr("Clear the transcript?")
        width: Math.min(parent ? parent.width - 40 : 460, 460)

        contentItem: Label {
            objectName: "clearTranscriptText"
            wrapMode: Text.Wrap
            text: qsTr("The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.")
        }
        footer: DialogButtonBox {
            Button {
                objectName: "clearTranscriptConfirm"
                text: qsTr("Clear transcript")
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: {
                    if (button.controller)
                        button.controller.reset_transcript();
                    confirm.close();
                }
            }
            Button {
                objectName: "clearTranscriptCancel"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }
}
