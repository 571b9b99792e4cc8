import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../panels/common"

// Repairs a recording whose index is missing (a recorder that stopped before writing it), with a
// good recording from the same device as the reference. The repair runs in the background through
// the recovery controller; the repaired file is written to a new path, never over an input.
PanelDialog {
    id: dialog
    objectName: "recoveryDialog"

    property var workspace: null
    property string damagedPath: ""

    readonly property var recovery: workspace ? workspace.recoveryController : null
    readonly property string status: recovery ? recovery.status : "idle"
    readonly property bool running: status === "recovering"
    // The output would replace one of the inputs: the repair is refused, and the field says why.
    readonly property bool outputIsInput: recovery !== null && recovery.outputPath.length > 0 && (recovery.outputPath === recovery.corruptPath || recovery.outputPath === recovery.referencePath)
    property string resultPath: ""
    // How the repaired file is opened (a function of its path); the workspace's openMedia without one.
    property var openFile: null

    title: qsTr("Repair a recording")
    width: Math.min(parent ? parent.width - 40 : 720, 720)
    padding: 16
    closePolicy: running ? Popup.NoAutoClose : Popup.CloseOnEscape

    onAboutToShow: {
        resultPath = "";
        if (recovery && damagedPath.length > 0 && damagedPath !== recovery.corruptPath)
            recovery.set_corrupt_path(damagedPath);
        damagedField.textField.forceActiveFocus();
    }
    onDamagedPathChanged: if (visible && recovery && damagedPath.length > 0)
        recovery.set_corrupt_path(damagedPath)

    Connections {
        target: dialog.recovery
        function onRecovery_completed(outputPath) {
            dialog.resultPath = outputPath;
        }
        function onRecovery_started() {
            dialog.resultPath = "";
        }
    }

    contentItem: ColumnLayout {
        spacing: 10

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("A recording that stopped before it was finished lacks the index players need. " + "A short recording made with the same camera and settings lets the repair rebuild it.")
        }
        PathField {
            id: damagedField
            objectName: "recoveryDamagedField"
            Layout.fillWidth: true
            label: qsTr("Damaged file")
            path: dialog.recovery ? dialog.recovery.corruptPath : ""
            nameFilters: [qsTr("Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV)"), qsTr("All files (*)")]
            enabled: !dialog.running
            onEdited: path => dialog.recovery.set_corrupt_path(path)
        }
        PathField {
            id: referenceField
            objectName: "recoveryReferenceField"
            Layout.fillWidth: true
            label: qsTr("Reference recording")
            path: dialog.recovery ? dialog.recovery.referencePath : ""
            nameFilters: [qsTr("Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV)"), qsTr("All files (*)")]
            enabled: !dialog.running
            onEdited: path => dialog.recovery.set_reference_path(path)
        }
        StatusText {
            objectName: "recoveryTrackCount"
            Layout.fillWidth: true
            text: {
                const count = dialog.recovery ? dialog.recovery.referenceAudioTrackCount : 0;
                if (count <= 0)
                    return "";
                return count === 1 ? qsTr("The reference has one audio track.") : qsTr("The reference has %1 audio tracks.").arg(count);
            }
        }
        PathField {
            id: outputField
            objectName: "recoveryOutputField"
            Layout.fillWidth: true
            label: qsTr("Save repaired file as")
            saving: true
            path: dialog.recovery ? dialog.recovery.outputPath : ""
            enabled: !dialog.running
            onEdited: path => dialog.recovery.set_output_path(path)
        }
        StatusText {
            objectName: "recoveryOutputError"
            Layout.fillWidth: true
            kind: "error"
            text: dialog.outputIsInput ? qsTr("The repaired file must be saved under a new name, not over the damaged file or the reference.") : ""
        }
        TaskProgress {
            objectName: "recoveryProgress"
            Layout.fillWidth: true
            visible: dialog.running
            value: dialog.recovery ? dialog.recovery.progressPercent / 100 : 0
            message: dialog.recovery ? dialog.recovery.progressMessage : ""
            onCancelRequested: dialog.recovery.cancel()
        }
        StatusText {
            objectName: "recoveryError"
            Layout.fillWidth: true
            kind: "error"
            text: dialog.recovery && !dialog.outputIsInput ? dialog.recovery.errorMessage : ""
        }
        StatusText {
            objectName: "recoveryResult"
            Layout.fillWidth: true
            kind: "success"
            text: dialog.status === "completed" && dialog.resultPath.length > 0 ? qsTr("Repaired file saved to %1").arg(dialog.resultPath) : ""
        }
        StatusText {
            objectName: "recoveryWarning"
            Layout.fillWidth: true
            kind: "warning"
            text: dialog.recovery ? dialog.recovery.warningMessage : ""
        }
    }

    footer: DialogButtonBox {
        Button {
            id: recoveryButton
            objectName: "recoveryStartButton"
            text: qsTr("Repair")
            enabled: dialog.recovery !== null && dialog.recovery.canRecover && !dialog.outputIsInput && !dialog.running
            onClicked: dialog.recovery.start_recovery()
        }
        Button {
            id: openButton
            objectName: "recoveryOpenButton"
            text: qsTr("Open repaired file")
            visible: dialog.resultPath.length > 0 && dialog.workspace !== null && typeof dialog.workspace.mediaSession.openMedia === "function"
            onClicked: {
                const path = dialog.resultPath;
                dialog.close();
                if (dialog.openFile)
                    dialog.openFile(path);
                else
                    dialog.workspace.mediaSession.openMedia(path);
            }
        }
        Button {
            id: closeButton
            objectName: "recoveryCloseButton"
            text: dialog.running ? qsTr("Cancel repair") : qsTr("Close")
            onClicked: dialog.running ? dialog.recovery.cancel() : dialog.close()
        }
    }
}
