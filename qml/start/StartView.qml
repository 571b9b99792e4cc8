import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../common/Format.js" as Format

// The first page: open a media file or a project (buttons, drag and drop onto the window), the
// recent projects, and why the last open failed.
Item {
    id: page
    objectName: "startView"

    property var workspace: null
    property var settingsModel: null
    property string errorText: ""
    property var recentProjects: []

    signal openMediaRequested
    signal openProjectRequested
    signal openPath(string path)

    function refreshRecent() {
        recentProjects = settingsModel ? settingsModel.recent_projects() : [];
    }
    Component.onCompleted: refreshRecent()
    onVisibleChanged: if (visible)
        refreshRecent()
    Connections {
        target: page.settingsModel
        ignoreUnknownSignals: true
        function onRecent_projects_changed() {
            page.refreshRecent();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.window
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(page.width - 2 * Theme.margin, 560)
        spacing: Theme.margin

        Label {
            objectName: "startTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Open a recording to start editing")
            font.pixelSize: 22
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Drop a video or audio file anywhere on this window, or choose one.")
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.margin
            Button {
                objectName: "startOpenMediaButton"
                text: qsTr("Open media file…")
                highlighted: true
                onClicked: page.openMediaRequested()
            }
            Button {
                objectName: "startOpenProjectButton"
                text: qsTr("Open project…")
                onClicked: page.openProjectRequested()
            }
        }
        // Made only while the page is shown during an open. The page is left in the turn an open
        // starts: an indicator that stayed would run its spin and its fade while hidden, and every
        // step of them is a frame the window draws.
        Loader {
            Layout.alignment: Qt.AlignHCenter
            active: page.visible && !!page.workspace && page.workspace.mediaSession.mediaStatus === "loading"
            visible: active
            sourceComponent: BusyIndicator {
                objectName: "startBusy"
                running: true
            }
        }
        Label {
            objectName: "startErrorLabel"
            Layout.fillWidth: true
            visible: page.errorText.length > 0
            text: page.errorText
            color: Theme.danger
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        RecentProjects {
            Layout.fillWidth: true
            settingsModel: page.settingsModel
            projects: page.recentProjects
            onOpenPath: path => page.openPath(path)
        }
    }
}
