import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"

// The first start: whether to look for updates at each start, and whether usage statistics may
// be sent. Nothing is asked of the network before the answer.
Dialog {
    id: firstStartDialog
    objectName: "firstStartDialog"
    property var generalSettings: null
    property var updateController: null
    title: qsTranslate("AppRoot", "Welcome to Vellaro")
    width: 520
    anchors.centerIn: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    onAboutToShow: {
        var updates = firstStartDialog.generalSettings ? firstStartDialog.generalSettings.check_updates_on_startup() : undefined;
        var telemetry = firstStartDialog.generalSettings ? firstStartDialog.generalSettings.allow_telemetry() : undefined;
        firstStartUpdates.checked = updates !== false;
        firstStartTelemetry.checked = telemetry === true;
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.text
            text: qsTranslate("AppRoot", "Two choices before you start. You can change both later in the settings.")
        }
        CheckBox {
            id: firstStartUpdates
            objectName: "firstStartUpdates"
            Layout.fillWidth: true
            text: qsTranslate("AppRoot", "Check for updates when the program starts")
        }
        CheckBox {
            id: firstStartTelemetry
            objectName: "firstStartTelemetry"
            Layout.fillWidth: true
            text: qsTranslate("AppRoot", "Send anonymous usage statistics")
        }
    }
    footer: DialogButtonBox {
        Button {
            objectName: "firstStartContinue"
            text: qsTranslate("AppRoot", "Continue")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    onAccepted: {
        if (!firstStartDialog.generalSettings)
            return;
        firstStartDialog.generalSettings.set_check_updates_on_startup(firstStartUpdates.checked);
        firstStartDialog.generalSettings.set_allow_telemetry(firstStartTelemetry.checked);
        if (firstStartUpdates.checked && firstStartDialog.updateController)
            firstStartDialog.updateController.checkForUpdates(false);
    }
}
