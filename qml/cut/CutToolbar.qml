import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../common/Format.js" as Format

// Marks, cut commands and zoom above the timeline.
Rectangle {
    id: bar
    objectName: "cutToolbar"

    property var workspace: null
    property var timeline: null   // the TimelineView
    readonly property var cuts: workspace ? workspace.cutWorkspaceController : null
    readonly property var backend: workspace ? workspace.timelineBackend : null
    readonly property var selection: backend ? backend.selectionRange : []
    readonly property bool hasMedia: !!workspace && workspace.mediaDuration > 0
    readonly property bool hasSelection: selection.length === 2

    implicitHeight: flow.implicitHeight + 2 * Theme.spacing
    color: Theme.panel
    border.color: Theme.border

    Flow {
        id: flow
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        Button {
            id: markInButton
            objectName: "markInButton"
            text: qsTr("Mark in")
            enabled: bar.hasMedia
            onClicked: bar.workspace.markIn()
        }
        Button {
            objectName: "markOutButton"
            text: qsTr("Mark out")
            enabled: bar.hasMedia
            onClicked: bar.workspace.markOut()
        }
        Label {
            objectName: "selectionLabel"
            height: markInButton.height
            verticalAlignment: Text.AlignVCenter
            color: Theme.textMuted
            text: bar.hasSelection ? qsTr("Selection %1 – %2").arg(Format.timelineTime(bar.selection[0])).arg(Format.timelineTime(bar.selection[1])) : qsTr("No selection")
        }
        ToolSeparator {
        }
        Button {
            objectName: "cutActionButton"
            text: qsTr("Cut")
            enabled: bar.hasSelection
            highlighted: enabled
            onClicked: bar.cuts.cutSelection()
        }
        Button {
            objectName: "keepOnlyButton"
            text: qsTr("Keep only")
            enabled: bar.hasSelection
            onClicked: bar.cuts.cutUnselected()
        }
        Button {
            objectName: "uncutActionButton"
            text: qsTr("Uncut")
            enabled: bar.hasSelection && bar.workspace.hasCuts
            onClicked: bar.cuts.uncutSelection()
        }
        Button {
            objectName: "loopSelectionButton"
            text: qsTr("Loop selection")
            enabled: bar.hasSelection
            onClicked: bar.workspace.loopSelectionRange(bar.selection[0], bar.selection[1])
        }
        Button {
            objectName: "cutBeforeButton"
            text: qsTr("Cut before playhead")
            enabled: bar.hasMedia
            onClicked: bar.workspace.cutBeforePlayhead()
        }
        Button {
            objectName: "cutAfterButton"
            text: qsTr("Cut after playhead")
            enabled: bar.hasMedia
            onClicked: bar.workspace.cutAfterPlayhead()
        }
        Button {
            objectName: "clearCutsButton"
            text: qsTr("Clear cuts")
            enabled: !!bar.workspace && bar.workspace.hasCuts
            onClicked: bar.cuts.clearCuts()
        }
        ToolSeparator {
        }
        Button {
            objectName: "zoomOutButton"
            text: qsTr("Zoom out")
            enabled: bar.hasMedia
            onClicked: bar.backend.zoomOut()
        }
        Button {
            objectName: "zoomInButton"
            text: qsTr("Zoom in")
            enabled: bar.hasMedia
            onClicked: bar.backend.zoomIn()
        }
        Button {
            objectName: "fitButton"
            text: qsTr("Fit")
            enabled: bar.hasMedia
            onClicked: bar.timeline.fitToView()
        }
    }
}
