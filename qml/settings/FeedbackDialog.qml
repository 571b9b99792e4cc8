import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../panels/common"

// The feedback form: a topic, the message and, for an answer, an e-mail address. The report is sent
// in the background; the form says when it arrived or why it did not. Closing the form while the
// report is on its way cancels it.
PanelDialog {
    id: dialog
    objectName: "feedbackDialog"

    property var feedbackService: null
    property bool sending: false
    property string sentMessage: ""
    property string failure: ""

    readonly property bool emailValid: email.text.trim().length === 0 || /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email.text.trim())

    title: qsTr("Send feedback")
    width: Math.min(parent ? parent.width - 40 : 560, 560)
    padding: 16

    onAboutToShow: {
        sending = false;
        sentMessage = "";
        failure = "";
        topic.forceActiveFocus();
    }
    onClosed: {
        if (sending && feedbackService)
            feedbackService.cancel_feedback();
        sending = false;
    }

    Connections {
        target: dialog.feedbackService
        function onFeedbackSent() {
            dialog.sending = false;
            dialog.failure = "";
            dialog.sentMessage = qsTr("Thank you. Your message was sent.");
            message.text = "";
        }
        function onFeedbackFailed(reason) {
            dialog.sending = false;
            dialog.failure = qsTr("The message could not be sent: %1").arg(reason);
        }
    }

    contentItem: ColumnLayout {
        spacing: 8

        Label {
            text: qsTr("Topic")
        }
        ComboBox {
            id: topic
            objectName: "feedbackTopic"
            Layout.fillWidth: true
            textRole: "label"
            valueRole: "value"
            model: [{
                    "value": "bug",
                    "label": qsTr("Something does not work")
                }, {
                    "value": "feature",
                    "label": qsTr("An idea or a wish")
                }, {
                    "value": "question",
                    "label": qsTr("A question")
                }, {
                    "value": "other",
                    "label": qsTr("Something else")
                }]
        }
        Label {
            text: qsTr("Message")
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            TextArea {
                id: message
                objectName: "feedbackMessage"
                wrapMode: TextEdit.Wrap
                placeholderText: qsTr("What happened, or what would you like?")
                background: Rectangle {
                    color: message.palette.base
                    border.color: message.activeFocus ? message.palette.highlight : message.palette.mid
                    radius: 2
                }
                KeyNavigation.tab: email
                KeyNavigation.priority: KeyNavigation.BeforeItem
            }
        }
        Label {
            text: qsTr("E-mail address for an answer (optional)")
        }
        TextField {
            id: email
            objectName: "feedbackEmail"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhEmailCharactersOnly
        }
        StatusText {
            objectName: "feedbackEmailError"
            Layout.fillWidth: true
            kind: "error"
            text: dialog.emailValid ? "" : qsTr("This does not look like an e-mail address.")
        }
        TaskProgress {
            objectName: "feedbackProgress"
            Layout.fillWidth: true
            visible: dialog.sending
            cancellable: false
            message: qsTr("Sending…")
        }
        StatusText {
            objectName: "feedbackResult"
            Layout.fillWidth: true
            kind: "success"
            text: dialog.sentMessage
        }
        StatusText {
            objectName: "feedbackError"
            Layout.fillWidth: true
            kind: "error"
            text: dialog.failure
        }
    }

    footer: DialogButtonBox {
        Button {
            id: sendButton
            objectName: "feedbackSendButton"
            text: qsTr("Send")
            enabled: dialog.feedbackService !== null && !dialog.sending && message.text.trim().length > 0 && dialog.emailValid
            onClicked: {
                dialog.sending = true;
                dialog.sentMessage = "";
                dialog.failure = "";
                dialog.feedbackService.send_feedback(topic.currentValue, message.text.trim(), email.text.trim(), "");
            }
        }
        Button {
            objectName: "feedbackCloseButton"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
