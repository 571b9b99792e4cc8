import QtQuick
import QtQuick.Controls

// A short notification at the bottom of the window that fades out by itself.
Rectangle {
    id: toast
    objectName: "toast"

    property alias text: label.text
    property int duration: 2500
    // A tutorial hint keeps clear of the toast instead of hiding as it does for popups.
    readonly property bool hintPassive: true

    // Shows the message for `duration` ms, or for `ms` when given.
    function show(message, ms) {
        label.text = message;
        toast.opacity = 1;
        hideTimer.interval = ms > 0 ? ms : toast.duration;
        hideTimer.restart();
    }

    visible: opacity > 0
    opacity: 0
    radius: 6
    color: Theme.toastFill
    implicitWidth: label.implicitWidth + 32
    implicitHeight: label.implicitHeight + 16
    Behavior on opacity  {
        NumberAnimation {
            duration: 180
        }
    }

    Label {
        id: label
        objectName: "toastLabel"
        anchors.centerIn: parent
        color: Theme.inverseText
    }
    Timer {
        id: hideTimer
        interval: toast.duration
        onTriggered: toast.opacity = 0
    }
}
