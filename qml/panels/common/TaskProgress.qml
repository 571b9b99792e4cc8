import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The progress of one piece of background work: a bar (indeterminate while `value` is below 0), a
// message and a cancel button.
RowLayout {
    id: progressRow

    // 0 to 1, or below 0 while the amount is unknown
    property real value: -1
    property alias message: caption.text
    property bool cancellable: true

    signal cancelRequested

    spacing: 8

    ProgressBar {
        id: bar
        objectName: progressRow.objectName ? progressRow.objectName + "Bar" : ""
        Layout.fillWidth: true
        Layout.minimumWidth: 120
        from: 0
        to: 1
        indeterminate: progressRow.value < 0
        value: Math.max(0, Math.min(1, progressRow.value))
    }
    Label {
        id: caption
        Layout.maximumWidth: 320
        elide: Text.ElideRight
        visible: text.length > 0
    }
    Button {
        objectName: progressRow.objectName ? progressRow.objectName + "Cancel" : ""
        visible: progressRow.cancellable
        text: qsTr("Cancel")
        onClicked: progressRow.cancelRequested()
    }
}
