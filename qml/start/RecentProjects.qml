import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../common/Format.js" as Format

// The projects opened lately, newest first: a click opens one; each can be taken off the list, and
// the whole list can be cleared (the project files themselves stay where they are).
ColumnLayout {
    id: recent
    objectName: "recentProjects"

    property var settingsModel: null
    property var projects: []

    signal openPath(string path)

    spacing: Theme.spacing
    visible: projects.length > 0

    RowLayout {
        Layout.fillWidth: true
        SectionLabel {
            Layout.fillWidth: true
            text: qsTr("Recent projects")
        }
        Button {
            objectName: "clearRecentProjectsButton"
            text: qsTr("Clear list")
            flat: true
            onClicked: recent.settingsModel.clear_recent_projects()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Forget all recent projects (the files stay)")
        }
    }
    ListView {
        id: list
        objectName: "recentProjectsList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 240)
        clip: true
        model: recent.projects
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            objectName: "recentProject" + index
            width: list.width
            contentItem: RowLayout {
                spacing: Theme.spacing
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        text: Format.baseName(row.modelData)
                        color: Theme.text
                        elide: Text.ElideMiddle
                        Layout.fillWidth: true
                    }
                    Label {
                        text: row.modelData
                        color: Theme.textMuted
                        font.pixelSize: 11
                        elide: Text.ElideMiddle
                        Layout.fillWidth: true
                    }
                }
                ToolButton {
                    objectName: "removeRecentProject" + row.index
                    text: "\u00d7"
                    font.pixelSize: 18
                    onClicked: recent.settingsModel.remove_recent_project(row.modelData)
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Remove from the list")
                    Accessible.name: ToolTip.text
                }
            }
            onClicked: recent.openPath(modelData)
        }
    }
}
