import QtQuick
import QtQuick.Controls
import "../panels/common"

// After a completed export, when the settings ask for it: how many frames were re-encoded and how
// many packets were copied unchanged.
StatusText {
    id: line
    objectName: "exportStats"

    property var execution: null
    property var generalSettings: null
    // The export this dialog started has completed.
    property bool completed: false

    property bool wanted: generalSettings ? generalSettings.show_export_stats() : false
    Connections {
        target: line.generalSettings
        function onShow_export_stats_changed(enabled) {
            line.wanted = enabled;
        }
    }

    kind: "info"
    text: completed && wanted && execution ? qsTr("Re-encoded frames: %1 · Copied packets: %2").arg(execution.statsRecodedFrames).arg(execution.statsRemuxedPackets) : ""
}
