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
    // Recordings the repair reads: MP4, MOV and M4V files. Another kind of file in a field is named
    // below it, and the repair waits for one that is.
    readonly property var recordingFilters: [qsTr("Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)")]
    function isRecordingName(path) {
        return /\.(mp4|mov|m4v)$/i.test(path);
    }
    readonly property bool damagedIsOther: recovery !== null && recovery.corruptPath.length > 0 && !isRecordingName(recovery.corruptPath)
    readonly property bool completedWithPaths: recovery !== null && status === "completed" && recovery.corruptPath.length > 0 && recovery.referencePath.length > 0 && recovery.outputPath.length > 0
    readonly property bool referenceIsOther: recovery !== null && recovery.referencePath.length > 0 && !isRecordingName(recovery.referencePath)

    // A completed repair stands until the workflow is reset: before a path changes, or when the
    // dialog opens again, it is reset and its paths set again, so that the next repair can start.
    // A damaged file other than the one repaired gets its own output name, not the last result's.
    function leaveCompleted(newDamagedPath) {
        if (!recovery || status !== "completed")
            return;
        const corrupt = recovery.corruptPath;
        const reference = recovery.referencePath;
        const output = recovery.outputPath;
        const sameRecording = newDamagedPath === undefined || newDamagedPath === corrupt;
        resultPath = "";
        recovery.reset();
        if (sameRecording)
            recovery.set_output_path(output);
        recovery.set_corrupt_path(sameRecording ? corrupt : newDamagedPath);
        recovery.set_reference_path(reference);
    }

    title: qsTr("Repair a recording")
    width: Math.min(parent ? parent.width - 40 : 720, 720)
    padding: 16
    closePolicy: running ? Popup.NoAutoClose : Popup.CloseOnEscape

    onAboutToShow: {
        resultPath = "";
        leaveCompleted(damagedPath.length > 0 ? damagedPath : undefined);
        if (recovery && damagedPath.length > 0 && damagedPath !== recovery.corruptPath)
            recovery.set_corrupt_path(damagedPath);
        damagedField.textField.forceActiveFocus();
    }
    onDamagedPathChanged: if (visible && recovery && damagedPath.length > 0) {
        leaveCompleted(damagedPath);
        recovery.set_corrupt_path(damagedPath);
    }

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
            nameFilters: dialog.recordingFilters
            enabled: !dialog.running
            onEdited: path => {
                dialog.leaveCompleted(path);
                dialog.recovery.set_corrupt_path(path);
            }
        }
        StatusText {
            objectName: "recoveryDamagedKind"
            Layout.fillWidth: true
            kind: "error"
            text: dialog.damagedIsOther ? qsTr("Only MP4, MOV and M4V recordings can be repaired: choose one of those.") : ""
        }
        PathField {
            id: referenceField
            objectName: "recoveryReferenceField"
            Layout.fillWidth: true
            label: qsTr("Reference recording")
            path: dialog.recovery ? dialog.recovery.referencePath : ""
            nameFilters: dialog.recordingFilters
            enabled: !dialog.running
            onEdited: path => {
                dialog.leaveCompleted();
                dialog.recovery.set_reference_path(path);
            }
        }
        StatusText {
            objectName: "recoveryReferenceKind"
            Layout.fillWidth: true
            kind: "error"
            text: dialog.referenceIsOther ? qsTr("The reference must be an MP4, MOV or M4V recording from the same camera.") : ""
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
            onEdited: path => {
                dialog.leaveCompleted();
                dialog.recovery.set_output_path(path);
            }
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
            // After a completed repair it repairs again with the paths shown.
            enabled: dialog.recovery !== null && (dialog.recovery.canRecover || dialog.completedWithPaths) && !dialog.outputIsInput && !dialog.running && !dialog.damagedIsOther && !dialog.referenceIsOther
            onClicked: {
                dialog.leaveCompleted();
                dialog.recovery.start_recovery();
            }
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
