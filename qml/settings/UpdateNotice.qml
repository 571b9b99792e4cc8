import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A strip that tells of a newer version once a check found one: the version, the download page,
// the release notes and a button that hides it until the next check. A check the user asked for
// says that it runs (with a button that cancels it), and when it finds nothing newer or gets no
// answer, says so for a few seconds.
Item {
    id: notice
    objectName: "updateNotice"

    property var updateController: null
    property bool dismissed: false
    property bool showNotes: false
    // The user asked for a check and it found nothing newer.
    property bool upToDate: false
    // The user asked for a check and it got no answer (a failed check leaves no latest version).
    property bool noAnswer: false
    // A check the user asked for is running.
    property bool awaitingManual: false
    readonly property bool checking: awaitingManual && updateController !== null && updateController.isChecking
    readonly property bool available: updateController !== null && updateController.updateAvailable

    // Called before the scene starts a check the user asked for.
    function expectManualResult() {
        awaitingManual = true;
        upToDate = false;
        noAnswer = false;
    }

    // A check the user asked for keeps the strip until its result is in: the controller ends
    // "checking" before it tells what it found, and a strip hidden and shown again within that one
    // change would leave its row as it was laid out before the new buttons came.
    visible: (available && !dismissed) || upToDate || noAnswer || checking || awaitingManual
    implicitHeight: visible ? column.implicitHeight + 16 : 0
    implicitWidth: column.implicitWidth + 24

    Connections {
        target: notice.updateController
        function onUpdateCheckComplete(updateAvailable, manual) {
            notice.dismissed = false;
            const answered = notice.updateController.latestVersion !== "";
            notice.upToDate = manual && !updateAvailable && answered;
            notice.noAnswer = manual && !updateAvailable && !answered;
            // Last, so the strip does not go away between the check and what it found.
            notice.awaitingManual = false;
            if (notice.upToDate || notice.noAnswer)
                upToDateTimer.restart();
        }
    }
    Timer {
        id: upToDateTimer
        interval: 5000
        onTriggered: {
            notice.upToDate = false;
            notice.noAnswer = false;
        }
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
                text: {
                    if (!notice.updateController)
                        return "";
                    if (notice.checking)
                        return qsTr("Checking for updates…");
                    if (notice.available)
                        return qsTr("Version %1 is available. You have %2.").arg(notice.updateController.latestVersion).arg(notice.updateController.currentVersion);
                    if (notice.noAnswer)
                        return qsTr("The check for updates got no answer. Try again later.");
                    return qsTr("You are using the latest version (%1).").arg(notice.updateController.currentVersion);
                }
            }
            Button {
                objectName: "updateNoticeCancel"
                visible: notice.checking
                // The window's own "Cancel", translated in every language.
                text: qsTranslate("AppRoot", "Cancel")
                onClicked: {
                    notice.awaitingManual = false;
                    notice.updateController.cancelCheck();
                }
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
