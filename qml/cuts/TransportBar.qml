import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../common/Format.js" as Format
import "../common/Frames.js" as Frames

// Play/pause, restart, time and frame display, speed, skip-cuts and loop toggles, preview volume.
Rectangle {
    id: bar
    objectName: "transportBar"

    property var workspace: null
    readonly property bool hasMedia: !!workspace && workspace.mediaSession.mediaDuration > 0
    // Read again whenever the media status changes too: a newly opened file starts at 0 without a
    // position signal of its own.
    readonly property real position: workspace ? (workspace.mediaSession.mediaStatus, workspace.transport.playbackPosition) : 0

    // The time of the frame shown: the start of the frame under the playhead while video frames
    // are indexed, else the playhead's time.
    function shownTime() {
        var index = (position, Frames.underPlayhead(workspace));
        if (index < 0)
            return position;
        var t = workspace.frames.frameTimeForIndex(index);
        return t === undefined || !isFinite(t) ? position : t;
    }
    // Frame number under the playhead and the frame count; empty while no video frames are indexed.
    function frameText() {
        var index = (position, Frames.underPlayhead(workspace));
        var count = Frames.count(workspace);
        return index < 0 || count <= 0 ? "" : qsTr("Frame %1 / %2").arg(index).arg(count);
    }

    ShortcutLabels {
        id: keys
        shortcutSettings: bar.workspace ? bar.workspace.shortcutSettings : null
    }
    Commands {
        id: commands
        workspace: bar.workspace
    }

    implicitHeight: layout.implicitHeight + 2 * Theme.spacing
    color: Theme.panel
    border.color: Theme.border

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        Button {
            objectName: "restartButton"
            text: "|\u25c0"
            enabled: bar.hasMedia
            onClicked: bar.workspace.transport.restart()
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(qsTr("Back to the start"), "go_to_start")
            Accessible.name: qsTr("Back to the start")
        }
        Button {
            id: playButton
            objectName: "playButton"
            text: bar.workspace && bar.workspace.transport.playing ? qsTr("Pause") : qsTr("Play")
            enabled: bar.hasMedia
            highlighted: true
            Layout.preferredWidth: Math.max(implicitWidth, 80)
            onClicked: commands.run("toggle_playback")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(bar.workspace && bar.workspace.transport.playing ? qsTr("Pause") : qsTr("Play"), "toggle_playback")
        }
        Label {
            objectName: "timeDisplay"
            text: Format.timelineTime(bar.shownTime()) + " / " + Format.timelineTime(bar.workspace ? bar.workspace.mediaSession.mediaDuration : 0)
            font.family: "monospace"
            color: Theme.text
        }
        Label {
            objectName: "frameDisplay"
            text: bar.frameText()
            visible: text.length > 0
            font.family: "monospace"
            color: Theme.textMuted
        }
        Item {
            Layout.fillWidth: true
        }

        Label {
            text: qsTr("Speed")
            color: Theme.textMuted
        }
        ComboBox {
            id: speedCombo
            objectName: "speedCombo"
            enabled: bar.hasMedia
            readonly property var speeds: bar.workspace ? bar.workspace.editingSettings.playback_speeds() : [0.5, 1.0, 1.5, 2.0]
            model: speeds.map(function (s) {
                    return s + "\u00d7";
                })
            currentIndex: {
                var current = bar.workspace ? bar.workspace.transport.playbackSpeed : 1.0;
                for (var i = 0; i < speeds.length; ++i)
                    if (Math.abs(speeds[i] - current) < 1e-6)
                        return i;
                return -1;
            }
            displayText: (bar.workspace ? bar.workspace.transport.playbackSpeed : 1.0) + "\u00d7"
            onActivated: i => bar.workspace.transport.setPlaybackSpeed(speeds[i])
            Layout.preferredWidth: 90
        }
        Switch {
            objectName: "skipCutsToggle"
            text: qsTr("Skip cuts")
            checked: bar.workspace ? bar.workspace.transport.skipCutsEnabled : false
            onToggled: bar.workspace.transport.setSkipCutsEnabled(checked)
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(qsTr("Leave out the cut parts while playing"), "toggle_skip_cuts")
        }
        Switch {
            objectName: "loopToggle"
            text: qsTr("Loop")
            checked: bar.workspace ? bar.workspace.transport.loopEnabled : false
            onToggled: bar.workspace.transport.setLoopEnabled(checked)
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(qsTr("Play the loop range over and over"), "toggle_loop")
        }
        ToolButton {
            objectName: "muteButton"
            text: bar.workspace && bar.workspace.transport.muted ? qsTr("Unmute") : qsTr("Mute")
            onClicked: commands.run("toggle_mute")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "toggle_mute")
        }
        Slider {
            objectName: "masterVolumeSlider"
            from: 0
            to: 1
            value: bar.workspace ? bar.workspace.transport.masterVolume : 1
            onMoved: bar.workspace.transport.setMasterVolume(value)
            Layout.preferredWidth: 100
            ToolTip.visible: hovered || pressed
            ToolTip.text: qsTr("Preview volume %1 %").arg(Math.round(value * 100))
        }
    }
}
