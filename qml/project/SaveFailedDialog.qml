import QtQuick
import QtQuick.Controls
import "../common"

// Why the project could not be written.
Dialog {
    id: dialog
    objectName: "saveFailedDialog"
    width: 480
    property alias text: saveFailedLabel.text
    title: qsTranslate("AppRoot", "The project was not saved")
    anchors.centerIn: Overlay.overlay
    modal: true
    standardButtons: Dialog.Ok
    Label {
        id: saveFailedLabel
        wrapMode: Text.Wrap
        anchors.fill: parent
        color: Theme.text
    }
}
