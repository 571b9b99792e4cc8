import QtQuick
import QtQuick.Controls
import VLR.Components 1.0
import "../common"
import "../common/Frames.js" as Frames

// The frames around the playhead in a row: the current one in the middle, as many on each side as
// the settings ask for. Cut frames are marked, frames in the selection tinted, and a click seeks to
// exactly that frame. The pictures come from the preview's frame cache, which holds the frames
// around the playhead.
Rectangle {
    id: strip
    objectName: "frameStrip"
    // A tutorial hint is not drawn over the pictures.
    readonly property bool hintKeepsClear: true

    property var workspace: null
    readonly property int context: workspace ? Math.max(1, workspace.generalSettings.frameStripContextFrames) : 4
    readonly property int cells: 2 * context + 1
    readonly property int centre: Frames.underPlayhead(workspace)
    readonly property int frameCount: Frames.count(workspace)
    readonly property bool showTypes: !!workspace && workspace.generalSettings.frameStripShowFrameTypes
    readonly property real aspect: workspace && workspace.mediaSession.videoAspectRatio > 0 ? workspace.mediaSession.videoAspectRatio : 16 / 9
    // Bumped when the cuts or the selection change: the marks are asked for again.
    property int revision: 0

    readonly property real cellHeight: 64
    readonly property real cellWidth: Math.max(16, Math.min(cellHeight * aspect, (width - 2 * Theme.spacing - (cells - 1) * row.spacing) / cells))

    function isCut(frame) {
        return (revision, workspace.frames.isFrameCut(frame));
    }
    function inSelection(frame) {
        return (revision, workspace.frames.isFrameInSelection(frame));
    }
    function seekTo(frame) {
        try {
            workspace.transport.seekToTime(workspace.frames.frameTimeForIndex(frame));
        } catch (e) {
        }
    }

    implicitHeight: cellHeight + 2 * Theme.spacing
    color: Theme.panelAlt
    border.color: Theme.border

    Connections {
        target: strip.workspace ? strip.workspace.cutWorkspaceController : null
        ignoreUnknownSignals: true
        function onCutsChanged() {
            strip.revision++;
        }
    }
    Connections {
        target: strip.workspace ? strip.workspace.timelineBackend : null
        ignoreUnknownSignals: true
        function onSelectionChanged() {
            strip.revision++;
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: strip.cells
            delegate: Rectangle {
                id: cell
                objectName: "frameStripCell" + index
                readonly property int frame: strip.centre < 0 ? -1 : strip.centre - strip.context + index
                readonly property bool shown: frame >= 0 && frame < strip.frameCount
                readonly property bool current: index === strip.context
                readonly property bool cut: shown && strip.isCut(frame)
                readonly property bool selected: shown && strip.inSelection(frame)

                width: strip.cellWidth
                height: Math.min(strip.cellHeight, strip.cellWidth / strip.aspect)
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                color: Theme.videoBackground
                opacity: shown ? 1 : 0.25

                VideoTextureItem {
                    id: picture
                    objectName: "frameStripPicture" + index
                    // The cells show the preview's pictures scaled down.
                    boundsPictures: false
                    anchors.fill: parent
                    visible: cell.shown
                    frameCache: strip.workspace ? strip.workspace.frameCache : null
                    playbackController: strip.workspace ? strip.workspace.playbackController : null
                    frameIndex: cell.shown ? cell.frame : -1
                }
                Rectangle {
                    objectName: "frameStripSelection" + index
                    anchors.fill: parent
                    visible: cell.selected
                    color: Theme.selectionFill
                }
                Rectangle {
                    objectName: "frameStripCut" + index
                    anchors.fill: parent
                    visible: cell.cut
                    color: Theme.cutFill
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.hypot(parent.width, parent.height)
                        height: 2
                        rotation: Math.atan2(parent.height, parent.width) * 180 / Math.PI
                        color: Theme.cutHatch
                    }
                }
                Label {
                    objectName: "frameStripType" + index
                    visible: strip.showTypes && cell.shown && picture.frameType.length > 0
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: 2
                    padding: 1
                    font.pixelSize: 10
                    text: picture.frameType + (picture.isKeyframe ? "*" : "")
                    color: Theme.videoLabelText
                    background: Rectangle {
                        color: Theme.frameLabelFill
                        radius: 2
                    }
                }
                Label {
                    objectName: "frameStripNumber" + index
                    visible: cell.shown
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    padding: 1
                    font.pixelSize: 10
                    text: cell.frame
                    color: Theme.videoLabelText
                    background: Rectangle {
                        color: Theme.frameLabelFill
                        radius: 2
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: cell.current ? 2 : 1
                    border.color: cell.current ? Theme.playhead : Theme.border
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.shown && !cell.current
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: strip.seekTo(cell.frame)
                }
                ToolTip.visible: hover.hovered && cell.shown
                ToolTip.delay: 600
                ToolTip.text: qsTr("Frame %1").arg(cell.frame) + (picture.frameType.length > 0 ? " (" + picture.frameType + ")" : "")
                HoverHandler {
                    id: hover
                }
            }
        }
    }
}
