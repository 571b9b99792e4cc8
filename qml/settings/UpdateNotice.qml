import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A strip that tells of a newer version once a check found one: the version, the download page,
// the release notes and a button that hides it until the next check. A check the user asked for
// that finds nothing says so for a few seconds.
Item {
    id: notice
    objectName: "updateNotice"

    property var updateController: null
    property bool dismissed: false
    property bool showNotes: false
    // The user asked for a check and it found nothing newer.
    property bool upToDate: false
    readonly property bool available: updateController !== null && updateController.updateAvailable

    visible: (available && !dismissed) || upToDate
    implicitHeight: visible ? column.implicitHeight + 16 : 0
    implicitWidth: column.implicitWidth + 24

    Connections {
        target: notice.updateController
        function onUpdateCheckComplete(updateAvailable, manual) {
            notice.dismissed = false;
            notice.upToDate = manual && !updateAvailable;
            if (notice.upToDate)
                upToDateTimer.restart();
        }
    }
    Timer {
        id: upToDateTimer
        interval: 5000
        onTriggered: notice.upToDate = false
    }

    Rectangle {
        anchors.fill: parent
        color: palette.highlight
        opacity: 0.15
        radius: 4
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "updateNoticeText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: notice.upToDate && !notice.available ? qsTr("You are using the latest version (%1).").arg(notice.updateController.currentVersion) : notice.updateController ? qsTr("Version %1 is available. You have %2.").arg(notice.updateController.latestVersion).arg(notice.updateController.currentVersion) : ""
            }
            Button {
                objectName: "updateNoticeDownload"
                visible: notice.available
                text: qsTr("Download")
                onClicked: Qt.openUrlExternally(notice.updateController.localizedDownloadUrl(Qt.uiLanguage))
            }
            Button {
                objectName: "updateNoticeNotes"
                visible: notice.available
                text: notice.showNotes ? qsTr("Hide what's new") : qsTr("What's new")
                onClicked: notice.showNotes = !notice.showNotes
            }
            Button {
                objectName: "updateNoticeDismiss"
                visible: notice.available
                text: qsTr("Later")
                onClicked: notice.dismissed = true
            }
        }
        Repeater {
            model: notice.showNotes && notice.available ? notice.updateController.changelogs() : []
            delegate: ColumnLayout {
                required property var modelData
                Layout.fillWidth: true
                Label {
                    text: modelData.date ? qsTr("%1 (%2)").arg(modelData.version).arg(modelData.date) : modelData.version
                    font.bold: true
                }
                Repeater {
                    model: modelData.changes || []
                    delegate: Label {
                        required property var modelData
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: "• " + modelData.text
                    }
                }
            }
        }
    }
}
