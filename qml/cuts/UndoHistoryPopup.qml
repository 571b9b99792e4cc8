import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"

// The edit history, newest first; choosing an entry undoes or redoes up to it.
Popup {
    id: popup
    objectName: "undoHistoryPopup"

    property var workspace: null
    readonly property var entries: workspace ? workspace.cutWorkspaceController.undoHistory : []

    width: 340
    padding: Theme.spacing
    focus: true

    contentItem: ColumnLayout {
        spacing: Theme.spacing
        SectionLabel {
            text: qsTr("Edit history")
        }
        Label {
            visible: popup.entries.length === 0
            text: qsTr("Nothing to undo yet")
            color: Theme.textMuted
        }
        ListView {
            id: list
            objectName: "undoHistoryList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 320)
            clip: true
            model: popup.entries
            delegate: ItemDelegate {
                required property var modelData
                required property int index
                objectName: "undoHistoryEntry" + index
                width: list.width
                highlighted: modelData.isCurrent
                text: modelData.label
                font.strikeout: !modelData.isApplied
                opacity: modelData.isApplied ? 1.0 : 0.6
                onClicked: {
                    popup.workspace.cutWorkspaceController.jumpToHistoryIndex(modelData.index + 1);
                    popup.close();
                }
            }
        }
        ItemDelegate {
            objectName: "undoHistoryOriginal"
            Layout.fillWidth: true
            visible: popup.entries.length > 0
            text: qsTr("Original (no edits)")
            highlighted: popup.workspace && popup.workspace.cutWorkspaceController.undoCurrentIndex === 0
            onClicked: {
                popup.workspace.cutWorkspaceController.jumpToHistoryIndex(0);
                popup.close();
            }
        }
    }
}
