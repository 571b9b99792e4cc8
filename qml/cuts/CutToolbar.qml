import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../common/Format.js" as Format

// Marks, cut commands and zoom above the timeline, on one row: no control moves when the selection
// label changes (its place is as wide as its widest text), and where the row is too narrow for all
// of them the less used commands move into the "More" menu at its end.
Rectangle {
    id: bar
    objectName: "cutToolbar"

    property var workspace: null
    property var timeline: null   // the TimelineView
    readonly property var cuts: workspace ? workspace.cutWorkspaceController : null
    readonly property var backend: workspace ? workspace.timelineBackend : null
    readonly property var selection: backend ? backend.selectionRange : []
    readonly property bool hasMedia: !!workspace && workspace.mediaSession.mediaDuration > 0
    readonly property bool hasSelection: selection.length === 2
    // The width all controls take on one row; narrower, the overflow commands go into the menu.
    readonly property real fullWidth: {
        var w = 2 * Theme.spacing;
        var kids = row.children;
        for (var i = 0; i < kids.length; ++i)
            if (kids[i] !== moreButton)
                w += (kids[i] === selectionLabel ? selectionLabel.Layout.preferredWidth : kids[i].implicitWidth) + row.spacing;
        return w;
    }
    readonly property bool overflowing: width < fullWidth

    function selectionText(range) {
        return qsTr("Selection %1 – %2").arg(Format.timelineTime(range[0])).arg(Format.timelineTime(range[1]));
    }

    implicitHeight: row.implicitHeight + 2 * Theme.spacing
    color: Theme.panel
    border.color: Theme.border

    ShortcutLabels {
        id: keys
        shortcutSettings: bar.workspace ? bar.workspace.shortcutSettings : null
    }
    Commands {
        id: commands
        workspace: bar.workspace
        timeline: bar.timeline
    }
    // The widest texts the selection label shows: its place keeps that width.
    TextMetrics {
        id: noSelectionMetrics
        font: selectionLabel.font
        text: qsTr("No selection")
    }
    TextMetrics {
        id: selectionMetrics
        font: selectionLabel.font
        text: bar.selectionText([bar.workspace && bar.workspace.mediaSession.mediaDuration >= 3600 ? 35999.999 : 3599.999, 3599.999])
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        Button {
            id: markInButton
            objectName: "markInButton"
            text: qsTr("Mark in")
            enabled: bar.hasMedia
            onClicked: commands.run("mark_in")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "mark_in")
        }
        Button {
            objectName: "markOutButton"
            text: qsTr("Mark out")
            enabled: bar.hasMedia
            onClicked: commands.run("mark_out")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "mark_out")
        }
        Label {
            id: selectionLabel
            objectName: "selectionLabel"
            Layout.preferredWidth: Math.ceil(Math.max(noSelectionMetrics.advanceWidth, selectionMetrics.advanceWidth)) + 2
            Layout.preferredHeight: markInButton.implicitHeight
            verticalAlignment: Text.AlignVCenter
            color: Theme.textMuted
            text: bar.hasSelection ? bar.selectionText(bar.selection) : qsTr("No selection")
        }
        ToolSeparator {
        }
        Button {
            objectName: "cutActionButton"
            text: qsTr("Cut")
            enabled: bar.hasSelection
            highlighted: enabled
            onClicked: commands.run("cut_selection")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "cut_selection")
        }
        Button {
            objectName: "keepOnlyButton"
            text: qsTr("Keep only")
            enabled: bar.hasSelection
            onClicked: commands.run("cut_unselected")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "cut_unselected")
        }
        Button {
            objectName: "uncutActionButton"
            text: qsTr("Uncut")
            enabled: bar.hasSelection && bar.workspace.cutWorkspaceController.hasCuts
            onClicked: commands.run("uncut_selection")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "uncut_selection")
        }
        Button {
            objectName: "loopSelectionButton"
            visible: !bar.overflowing
            text: qsTr("Loop selection")
            enabled: bar.hasSelection
            onClicked: commands.run("loop_selection")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "loop_selection")
        }
        Button {
            objectName: "cutBeforeButton"
            visible: !bar.overflowing
            text: qsTr("Cut before playhead")
            enabled: bar.hasMedia
            onClicked: commands.run("cut_before_playhead")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(qsTr("Cut everything before the playhead"), "cut_before_playhead")
        }
        Button {
            objectName: "cutAfterButton"
            visible: !bar.overflowing
            text: qsTr("Cut after playhead")
            enabled: bar.hasMedia
            onClicked: commands.run("cut_after_playhead")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(qsTr("Cut everything after the playhead"), "cut_after_playhead")
        }
        Button {
            objectName: "clearCutsButton"
            visible: !bar.overflowing
            text: qsTr("Clear cuts")
            enabled: !!bar.workspace && bar.workspace.cutWorkspaceController.hasCuts
            onClicked: commands.run("clear_cuts")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(qsTr("Remove every cut"), "clear_cuts")
        }
        Button {
            objectName: "invertCutsButton"
            visible: !bar.overflowing
            text: qsTr("Invert cuts")
            enabled: bar.hasMedia
            onClicked: commands.run("invert_cuts")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(qsTr("Keep what is cut and cut what is kept"), "invert_cuts")
        }
        ToolSeparator {
        }
        Button {
            objectName: "zoomOutButton"
            text: qsTr("Zoom out")
            enabled: bar.hasMedia
            onClicked: commands.run("zoom_out")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "zoom_out")
        }
        Button {
            objectName: "zoomInButton"
            text: qsTr("Zoom in")
            enabled: bar.hasMedia
            onClicked: commands.run("zoom_in")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(text, "zoom_in")
        }
        Button {
            objectName: "fitButton"
            text: qsTr("Fit")
            enabled: bar.hasMedia
            onClicked: commands.run("zoom_fit")
            ToolTip.visible: hovered
            ToolTip.text: keys.tip(qsTr("Show the whole timeline"), "zoom_fit")
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            id: moreButton
            objectName: "cutToolbarMoreButton"
            visible: bar.overflowing
            text: qsTr("More")
            onClicked: moreMenu.open()
            ToolTip.visible: hovered && !moreMenu.visible
            ToolTip.text: qsTr("More cut commands")
            Menu {
                id: moreMenu
                objectName: "cutToolbarMoreMenu"
                y: moreButton.height
                MenuItem {
                    objectName: "loopSelectionMenuItem"
                    text: keys.tip(qsTr("Loop selection"), "loop_selection")
                    enabled: bar.hasSelection
                    onTriggered: commands.run("loop_selection")
                }
                MenuItem {
                    objectName: "cutBeforeMenuItem"
                    text: keys.tip(qsTr("Cut before playhead"), "cut_before_playhead")
                    enabled: bar.hasMedia
                    onTriggered: commands.run("cut_before_playhead")
                }
                MenuItem {
                    objectName: "cutAfterMenuItem"
                    text: keys.tip(qsTr("Cut after playhead"), "cut_after_playhead")
                    enabled: bar.hasMedia
                    onTriggered: commands.run("cut_after_playhead")
                }
                MenuItem {
                    objectName: "invertCutsMenuItem"
                    text: keys.tip(qsTr("Invert cuts"), "invert_cuts")
                    enabled: bar.hasMedia
                    onTriggered: commands.run("invert_cuts")
                }
                MenuItem {
                    objectName: "clearCutsMenuItem"
                    text: keys.tip(qsTr("Clear cuts"), "clear_cuts")
                    enabled: !!bar.workspace && bar.workspace.cutWorkspaceController.hasCuts
                    onTriggered: commands.run("clear_cuts")
                }
            }
        }
    }
}
