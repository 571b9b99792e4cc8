import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../timeline"
import "../analysis"

// The cut workspace: preview, transport, cut commands and timeline, with the detections and the
// join's source files beside the preview.
Item {
    id: page
    objectName: "cutWorkspace"

    property var workspace: null
    readonly property var editingSettings: workspace ? workspace.editingSettings : null
    property alias timeline: timeline
    property alias analysisPanel: analysisPanel
    property bool sidePanelVisible: true
    property bool frameStripVisible: false
    // The preview's offer to open a file again that another file took the place of.
    signal openAgainRequested(string path)
    // The stored height of a track's row, followed as the settings change.
    property int trackHeight: editingSettings ? editingSettings.timeline_track_height() : 72
    Connections {
        target: page.editingSettings
        function onTimeline_track_height_changed(height) {
            page.trackHeight = height;
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            PreviewArea {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 120
                workspace: page.workspace
                onOpenAgainRequested: path => page.openAgainRequested(path)
            }
            ScrollView {
                id: side
                objectName: "cutSidePanel"
                visible: page.sidePanelVisible
                // As wide as the detections need in the interface's language, at least 340.
                Layout.preferredWidth: Math.max(340, Math.ceil(analysisPanel.implicitWidth) + 14)
                Layout.fillHeight: true
                contentWidth: availableWidth
                clip: true
                // Where the panel is taller than its place the scroll bar stays in sight, so that
                // what lies below (the source files) is seen to be reachable.
                ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                // The bar is in sight exactly while it is on: it has no fade to run. The style's fade
                // would run, a frame at a time for most of a second, each time the panel's height
                // passes its content's, as it does when the page first shows with a file opening.
                Component.onCompleted: if (ScrollBar.vertical.contentItem)
                    ScrollBar.vertical.contentItem.transitions = []
                ColumnLayout {
                    width: side.availableWidth
                    spacing: 0
                    AnalysisPanel {
                        id: analysisPanel
                        Layout.fillWidth: true
                        workspace: page.workspace
                    }
                    Pane {
                        Layout.fillWidth: true
                        // Shown with the cards the list builds (for a file just opened, a turn later).
                        visible: sourceFileList.listedFiles.length > 0
                        padding: Theme.margin
                        background: Rectangle {
                            color: Theme.panel
                            border.color: Theme.border
                        }
                        SourceFileList {
                            id: sourceFileList
                            width: parent.width
                            workspace: page.workspace
                        }
                    }
                }
            }
        }
        // Made only while shown: hidden, it would still follow every playhead move.
        Loader {
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            active: page.frameStripVisible && !!page.workspace && page.workspace.mediaSession.hasVideo
            visible: active
            sourceComponent: FrameStrip {
                workspace: page.workspace
            }
        }
        TransportBar {
            Layout.fillWidth: true
            workspace: page.workspace
        }
        CutToolbar {
            Layout.fillWidth: true
            workspace: page.workspace
            timeline: timeline
        }
        TimelineView {
            id: timeline
            Layout.fillWidth: true
            Layout.preferredHeight: neededHeight
            Layout.minimumHeight: 150
            Layout.maximumHeight: Math.max(150, page.height * 0.45)
            workspace: page.workspace
            trackHeight: Math.max(30, page.trackHeight)
        }
    }
}
