import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common/Format.js" as Format
import "../panels/common"
import "../panels/common/Paths.js" as Paths

// The export of the edit: the output file and its container, how the video is written (cut at any
// frame keeping the quality, keyframes only, or re-encoded) and at what quality, the audio tracks
// and their mix, one file per kept segment, the transcript as subtitles (inside the file or beside
// it), the timeline for other editors, and named presets. The form is checked after every change and
// its messages are shown where they apply; what a join of several files does not do is switched off
// with the reason. Before files that exist are replaced the dialog asks; the export runs in the
// background with its progress and ends by naming the files it wrote. The body scrolls (by the
// wheel, the scroll bar, and to whatever control the keyboard focus goes to), so that every control
// is in reach at any window size.
PanelDialog {
    id: dialog
    objectName: "exportDialog"

    property var workspace: null

    // The one export object: it starts, stops and checks the export, and hands out the form the
    // dialog edits and the run it follows.
    readonly property var exports: workspace ? workspace.exportController : null
    readonly property var form: exports ? exports.form : null
    readonly property var execution: exports ? exports.execution : null
    readonly property var transcription: workspace ? workspace.transcriptionController : null
    readonly property var transcript: workspace ? workspace.transcriptController : null
    readonly property var subtitles: workspace ? workspace.subtitlesController : null
    readonly property string status: execution ? execution.statusValue : "idle"
    readonly property bool running: status === "running"
    readonly property bool hasVideo: workspace ? workspace.mediaSession.hasVideo === true : false
    // The format the output path asks for ("mp4" when it names none).
    readonly property string extension: form ? form.outputFormat : "mp4"
    // The output format holds sound only (the form knows which formats do).
    readonly property bool audioOnly: form ? form.audioOnly : false
    // Several files joined: written as one file, without a mix or embedded subtitles.
    readonly property bool isJoin: workspace && workspace.joinModel ? workspace.joinModel.fileCount > 1 : false

    // The form's lists that follow the media (its tracks, the encoders it allows, the warnings about
    // it), as the dialog shows them: taken from the form while the dialog is shown and kept as they
    // were while it is closed, so that a file opened meanwhile does not make their entries anew.
    property var trackLabels: []
    property var subtitleTrackLabels: []
    property var videoCodecs: []
    property var validationWarnings: []
    Binding {
        target: dialog
        property: "trackLabels"
        when: dialog.visible
        value: dialog.form ? dialog.form.trackLabels : []
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: dialog
        property: "subtitleTrackLabels"
        when: dialog.visible
        value: dialog.form ? dialog.form.subtitleTrackLabels : []
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: dialog
        property: "videoCodecs"
        when: dialog.visible
        value: dialog.form ? dialog.form.validVideoCodecs : []
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: dialog
        property: "validationWarnings"
        when: dialog.visible
        value: dialog.form ? dialog.form.validationWarnings : []
        restoreMode: Binding.RestoreNone
    }

    property real progressTotal: 0
    property real progressCurrent: 0
    // The last outcome: "", "completed", "failed", "cancelled"
    property string outcome: ""
    property string outcomeMessage: ""
    // Said beside a completed export whose file may not yet be safe on the disk.
    property string outcomeWarning: ""
    property string exportedPath: ""
    // The output path the last export was started with: a failure to write it no longer applies
    // once another path is chosen.
    property string outcomePath: ""
    // The files the export writes: the output file, or the numbered files of segment mode.
    property var exportedFiles: []
    property string timelineMessage: ""
    property bool timelineFailed: false
    property string subtitleMessage: ""
    property bool subtitleFailed: false
    // "Show folder" found no file manager to open the folder in.
    property bool noFileManager: false

    // The subtitle file offered in place of the one named after the output.
    function proposeSubtitlePath(path) {
        subtitleField.path = path;
    }
    function withExtension(path, ext) {
        return form ? form.path_with_format(path, ext) : "export." + ext;
    }
    function trackSelected(index) {
        const tracks = form ? form.selectedTracks : [];
        return index < tracks.length && tracks[index] === true;
    }
    function setTrackSelected(index, selected) {
        form.set_selected_tracks(withFlag(form.selectedTracks, index, selected));
    }
    function subtitleTrackSelected(index) {
        const tracks = form ? form.selectedSubtitleTracks : [];
        return index >= tracks.length || tracks[index] === true;
    }
    function setSubtitleTrackSelected(index, selected) {
        form.set_selected_subtitle_tracks(withFlag(form.selectedSubtitleTracks, index, selected));
    }
    // A copy of the flags with the one at `index` set (missing ones before it are false).
    function withFlag(flags, index, value) {
        const out = flags.slice();
        while (out.length <= index)
            out.push(false);
        out[index] = value;
        return out;
    }
    // What the result line says of a finished export: the file, or the numbered files of segment mode.
    function exportedText() {
        const files = exportedFiles.length > 0 ? exportedFiles : [exportedPath];
        if (files.length === 1)
            return qsTr("Exported to %1").arg(files[0]);
        return qsTr("Exported %1 files to %2: %3").arg(files.length).arg(Paths.folderOf(files[0])).arg(files.map(Format.baseName).join(", "));
    }
    // Accepts the form (the job is prepared once, or its refusal shown), asks before replacing files
    // that exist, then exports that job.
    function requestExport() {
        if (exports && !exports.accept_form())
            return;
        const files = exports ? exports.conflicting_files() : [];
        if (files.length > 0) {
            replaceQuestion.files = files;
            replaceQuestion.open();
        } else {
            startExport();
        }
    }
    // Each outcome takes the place of the last one, whichever line that was on: the export's,
    // the timeline's or the subtitle file's.
    function clearOutcomes() {
        noFileManager = false;
        outcome = "";
        outcomeMessage = "";
        outcomeWarning = "";
        timelineMessage = "";
        subtitleMessage = "";
    }
    function startExport() {
        clearOutcomes();
        exportedPath = "";
        exportedFiles = [];
        progressTotal = 0;
        progressCurrent = 0;
        const path = form.outputPath;
        outcomePath = path;
        const files = exports ? exports.output_files() : [path];
        if (exports && exports.begin_export()) {
            exportedPath = path;
            exportedFiles = files;
        }
    }

    title: qsTr("Export")
    width: Math.min(parent ? parent.width - 40 : 1120, 1120)
    // A tall window shows the whole form at once; a lower one scrolls its body.
    height: Math.min(parent ? parent.height - 40 : 720, parent && parent.height >= 1000 ? 960 : 720)
    closePolicy: running ? Popup.NoAutoClose : Popup.CloseOnEscape

    onAboutToShow: {
        if (!running) {
            outcome = "";
            outcomeMessage = "";
            outcomeWarning = "";
        }
        outputField.textField.forceActiveFocus();
    }

    Connections {
        target: dialog.execution
        function onProgress_total_changed(value) {
            dialog.progressTotal = value;
        }
        function onProgress_changed(value) {
            dialog.progressCurrent = value;
        }
        function onExport_warning(message) {
            dialog.outcomeWarning = message;
        }
        function onExport_completed(message) {
            dialog.outcome = "completed";
            dialog.outcomeMessage = message;
        }
        function onExport_failed(message) {
            dialog.outcome = "failed";
            dialog.outcomeMessage = message;
        }
        function onExport_cancelled() {
            dialog.outcome = "cancelled";
            dialog.outcomeMessage = qsTr("The export was cancelled.");
        }
    }
    // A refusal of the form takes the place of the last outcome, which no longer applies.
    Connections {
        target: dialog.form
        function onValidation_changed() {
            if (!dialog.form.isValid && !dialog.running)
                dialog.clearOutcomes();
        }
    }
    Connections {
        target: dialog.exports
        ignoreUnknownSignals: true
        function onXml_export_completed(message) {
            dialog.timelineFailed = false;
            dialog.timelineMessage = qsTr("%1: %2").arg(message).arg(dialog.form.xmlPathWithExtension);
        }
        function onXml_export_failed(message) {
            dialog.timelineFailed = true;
            dialog.timelineMessage = message;
        }
    }
    Connections {
        target: dialog.subtitles
        function onExportSubtitlesRequested(suggested) {
            dialog.proposeSubtitlePath(suggested);
        }
    }

    contentItem: ScrollView {
        id: scroll
        objectName: "exportScroll"
        clip: true
        contentWidth: availableWidth
        contentHeight: body.implicitHeight
        enabled: !dialog.running
        // A body taller than the dialog shows its scroll bar, so that what lies below is seen to be there.
        ScrollBar.vertical.policy: body.implicitHeight > scroll.availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        // Scrolls the least that shows `item` (a control of the body) whole, with a margin.
        function reveal(item) {
            const flick = scroll.contentItem;
            let inside = item;
            while (inside && inside !== body)
                inside = inside.parent;
            if (!inside || !flick || flick.height <= 0)
                return;
            const margin = 8;
            const top = item.mapToItem(body, 0, 0).y - margin;
            const bottom = top + item.height + 2 * margin;
            let y = flick.contentY;
            if (bottom > y + flick.height)
                y = bottom - flick.height;
            if (top < y)
                y = top;
            flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height));
        }
        Connections {
            target: dialog.opened ? scroll.Window.window : null
            function onActiveFocusItemChanged() {
                const item = scroll.Window.window.activeFocusItem;
                if (item)
                    scroll.reveal(item);
            }
        }

        ColumnLayout {
            id: body
            width: scroll.availableWidth - 12
            spacing: 10

            StatusText {
                objectName: "exportJoinNote"
                Layout.fillWidth: true
                visible: dialog.isJoin
                kind: "info"
                text: qsTr("The %1 joined files are exported as one file with the chosen tracks, so \u201cOne file per kept part\u201d, the mix and embedded subtitles are not available for a join.").arg(dialog.workspace && dialog.workspace.joinModel ? dialog.workspace.joinModel.fileCount : 0)
            }

            // ---- presets ----
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTr("Preset")
                }
                ComboBox {
                    id: presetCombo
                    objectName: "exportPresetCombo"
                    // Wide enough for its longest entry in every language.
                    implicitContentWidthPolicy: ComboBox.WidestText
                    Layout.preferredWidth: Math.max(220, implicitWidth)
                    model: dialog.form ? dialog.form.presetOptions : []
                    textRole: "label"
                    valueRole: "value"
                    onActivated: if (currentValue)
                        dialog.form.apply_preset(currentValue)
                }
                TextField {
                    id: presetName
                    objectName: "exportPresetName"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Name for these settings")
                    onAccepted: savePreset.clicked()
                }
                Button {
                    id: savePreset
                    objectName: "exportPresetSave"
                    text: qsTr("Save preset")
                    enabled: presetName.text.trim().length > 0
                    onClicked: {
                        const name = presetName.text.trim();
                        if (dialog.form.save_preset(name)) {
                            presetName.text = "";
                            presetCombo.currentIndex = presetCombo.indexOfValue(name);
                        }
                    }
                }
                Button {
                    objectName: "exportPresetRemove"
                    text: qsTr("Remove preset")
                    enabled: presetCombo.currentIndex > 0
                    onClicked: if (dialog.form.remove_preset(presetCombo.currentValue))
                        presetCombo.currentIndex = 0
                }
            }

            // Two columns where the dialog is wide enough, one below the other where it is not.
            GridLayout {
                Layout.fillWidth: true
                columns: scroll.availableWidth > 980 ? 2 : 1
                columnSpacing: 12
                rowSpacing: 10
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 10
                    // ---- output ----
                    GroupBox {
                        title: qsTr("Output")
                        Layout.fillWidth: true
                        ColumnLayout {
                            anchors.fill: parent
                            PathField {
                                id: outputField
                                objectName: "exportOutputPathField"
                                Layout.fillWidth: true
                                label: qsTr("File")
                                saving: true
                                path: dialog.form ? dialog.form.outputPath : ""
                                onEdited: path => dialog.form.set_output_path(path)
                            }
                            RowLayout {
                                Label {
                                    text: qsTr("Format")
                                    Layout.preferredWidth: 130
                                }
                                ChoiceBox {
                                    id: containerCombo
                                    objectName: "exportContainerCombo"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 320
                                    model: [{
                                            "value": "mp4",
                                            "label": qsTr("MP4 video")
                                        }, {
                                            "value": "mov",
                                            "label": qsTr("QuickTime video (MOV)")
                                        }, {
                                            "value": "mkv",
                                            "label": qsTr("Matroska video (MKV)")
                                        }, {
                                            "value": "webm",
                                            "label": qsTr("WebM video")
                                        }, {
                                            "value": "avi",
                                            "label": qsTr("AVI video")
                                        }, {
                                            "value": "mxf",
                                            "label": qsTr("MXF video")
                                        }, {
                                            "value": "ts",
                                            "label": qsTr("MPEG transport stream (TS)")
                                        }, {
                                            "value": "m4a",
                                            "label": qsTr("AAC audio (M4A)")
                                        }, {
                                            "value": "mp3",
                                            "label": qsTr("MP3 audio")
                                        }, {
                                            "value": "flac",
                                            "label": qsTr("FLAC audio")
                                        }, {
                                            "value": "ogg",
                                            "label": qsTr("Ogg audio")
                                        }, {
                                            "value": "opus",
                                            "label": qsTr("Opus audio")
                                        }, {
                                            "value": "wav",
                                            "label": qsTr("WAV audio")
                                        }]
                                    value: dialog.extension
                                    // Other extensions the export accepts can be typed into the file name.
                                    displayText: currentIndex >= 0 ? currentText : dialog.extension.toUpperCase()
                                    onActivated: dialog.form.set_output_path(dialog.withExtension(dialog.form.outputPath, currentValue))
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                CheckBox {
                                    objectName: "exportSegmentMode"
                                    text: qsTr("One file per kept part")
                                    enabled: !dialog.isJoin
                                    checked: dialog.form ? dialog.form.segmentMode : false
                                    onToggled: dialog.form.set_segment_mode(checked)
                                }
                                Label {
                                    objectName: "exportDuration"
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignRight
                                    elide: Text.ElideLeft
                                    text: dialog.form ? qsTr("Length after cuts: %1").arg(Format.duration(dialog.form.exportDuration)) : ""
                                }
                            }
                        }
                    }

                    // ---- video ----
                    GroupBox {
                        title: qsTr("Video")
                        Layout.fillWidth: true
                        visible: dialog.hasVideo && !dialog.audioOnly
                        ColumnLayout {
                            anchors.fill: parent
                            Repeater {
                                model: dialog.form ? dialog.form.videoModeOptions : []
                                delegate: RadioButton {
                                    required property var modelData
                                    objectName: "exportVideoMode" + modelData.value
                                    text: modelData.label
                                    checked: dialog.form.videoMode === modelData.value
                                    onToggled: if (checked)
                                        dialog.form.set_video_mode(modelData.value)
                                }
                            }
                            Label {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                opacity: 0.8
                                text: {
                                    switch (dialog.form ? dialog.form.videoMode : 0) {
                                    case 1:
                                        return qsTr("Cuts at the exact frame and re-encodes only the few frames around each cut, with the source's codec.");
                                    case 2:
                                        return qsTr("Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.");
                                    case 3:
                                        return qsTr("Re-encodes the whole video.");
                                    default:
                                        return "";
                                    }
                                }
                            }
                            GridLayout {
                                id: videoChoices
                                // The keyframe modes keep the source's codec; only a re-encode writes another.
                                readonly property bool recode: dialog.form ? dialog.form.videoMode === 3 : false
                                Layout.fillWidth: true
                                columns: 2
                                Label {
                                    text: qsTr("Quality")
                                    Layout.preferredWidth: 130
                                    enabled: qualityCombo.enabled
                                }
                                ChoiceBox {
                                    id: qualityCombo
                                    objectName: "exportQualityCombo"
                                    enabled: dialog.form ? dialog.form.videoMode !== 2 : false
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 320
                                    model: dialog.form ? dialog.form.videoQualityOptions : []
                                    value: dialog.form ? dialog.form.videoQuality : -1
                                    onActivated: dialog.form.set_video_quality(currentValue)
                                }
                                Label {
                                    text: qsTr("Encoder")
                                    Layout.preferredWidth: 130
                                    enabled: videoChoices.recode
                                }
                                ChoiceBox {
                                    objectName: "exportEncoderCombo"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 320
                                    enabled: videoChoices.recode
                                    model: dialog.videoCodecs
                                    // Outside a re-encode the source's codec is kept, whatever was chosen.
                                    value: dialog.form && videoChoices.recode ? dialog.form.videoEncoderOverride : ""
                                    fallbackIndex: 0
                                    onActivated: dialog.form.set_video_encoder_override(currentValue)
                                }
                                Item {
                                    visible: !videoChoices.recode
                                }
                                Label {
                                    objectName: "exportEncoderNote"
                                    Layout.fillWidth: true
                                    visible: !videoChoices.recode
                                    wrapMode: Text.Wrap
                                    opacity: 0.8
                                    text: qsTr("This mode keeps the source's codec. Choose \u201cRe-encode\u201d to write another one.")
                                }
                            }
                        }
                    }

                    // ---- audio ----
                    GroupBox {
                        title: qsTr("Audio")
                        Layout.fillWidth: true
                        ColumnLayout {
                            anchors.fill: parent
                            Label {
                                visible: dialog.trackLabels.length === 0
                                text: qsTr("The file has no audio.")
                            }
                            Repeater {
                                model: dialog.trackLabels
                                delegate: CheckBox {
                                    required property var modelData
                                    objectName: "exportTrack" + modelData.index
                                    text: modelData.label
                                    checked: dialog.trackSelected(modelData.index)
                                    onToggled: dialog.setTrackSelected(modelData.index, checked)
                                }
                            }
                            CheckBox {
                                objectName: "exportMix"
                                // Also with one track while it is on (a stored preference), so that it can be switched off.
                                visible: dialog.form ? dialog.trackLabels.length > 1 || dialog.form.mixEnabled : false
                                enabled: !dialog.isJoin
                                text: qsTr("Also add a mix of all tracks at their timeline levels")
                                checked: dialog.form ? dialog.form.mixEnabled : false
                                onToggled: dialog.form.set_mix_enabled(checked)
                            }
                            MixFormatBox {
                                Layout.fillWidth: true
                                Layout.leftMargin: 24
                                visible: dialog.form ? dialog.trackLabels.length > 0 && dialog.form.mixEnabled : false
                                // Its lists follow the media too: read while the dialog is shown.
                                timeline: dialog.visible && dialog.workspace ? dialog.workspace.timelineBackend : null
                            }
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 10
                    // ---- the source's subtitle tracks ----
                    GroupBox {
                        objectName: "exportSubtitleTracks"
                        title: qsTr("Subtitle tracks")
                        Layout.fillWidth: true
                        visible: dialog.subtitleTrackLabels.length > 0
                        ColumnLayout {
                            anchors.fill: parent
                            Repeater {
                                model: dialog.subtitleTrackLabels
                                delegate: CheckBox {
                                    required property var modelData
                                    objectName: "exportSubtitleTrack" + modelData.index
                                    text: modelData.label
                                    enabled: !dialog.audioOnly
                                    checked: !dialog.audioOnly && dialog.subtitleTrackSelected(modelData.index)
                                    onToggled: dialog.setSubtitleTrackSelected(modelData.index, checked)
                                }
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: dialog.audioOnly
                                wrapMode: Text.Wrap
                                opacity: 0.8
                                text: qsTr("An audio file holds no subtitles.")
                            }
                        }
                    }

                    // ---- subtitles ----
                    GroupBox {
                        id: subtitleBox
                        title: qsTr("Subtitles from the transcript")
                        Layout.fillWidth: true
                        visible: dialog.transcript !== null
                        readonly property bool hasTranscript: dialog.transcript ? dialog.transcript.transcriptSegments.length > 0 : false
                        ColumnLayout {
                            anchors.fill: parent
                            Label {
                                visible: !subtitleBox.hasTranscript
                                text: qsTr("Transcribe the media to add subtitles.")
                            }
                            CheckBox {
                                objectName: "exportEmbedSubtitles"
                                enabled: subtitleBox.hasTranscript && !dialog.audioOnly && !dialog.isJoin
                                text: qsTr("Put the subtitles into the exported file")
                                checked: dialog.subtitles && !dialog.isJoin ? dialog.subtitles.embedSubtitles : false
                                onToggled: dialog.subtitles.set_embed_subtitles(checked)
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                enabled: subtitleBox.hasTranscript
                                PathField {
                                    id: subtitleField
                                    objectName: "exportSubtitleField"
                                    Layout.fillWidth: true
                                    label: qsTr("Subtitle file")
                                    showFileName: true
                                    saving: true
                                    nameFilters: [qsTr("SubRip subtitles (*.srt)"), qsTr("WebVTT subtitles (*.vtt)")]
                                    path: dialog.form ? dialog.withExtension(dialog.form.outputPath, "srt") : ""
                                    onEdited: p => path = p
                                }
                                Button {
                                    objectName: "exportSubtitleSave"
                                    text: qsTr("Save subtitles")
                                    onClicked: {
                                        const path = subtitleField.textField.text;
                                        dialog.clearOutcomes();
                                        // A failed write is told by the controller's message.
                                        dialog.subtitleFailed = !dialog.subtitles.export_subtitles_to_path(path);
                                        dialog.subtitleMessage = dialog.subtitleFailed ? dialog.transcription.downloadMessage : qsTr("Subtitles saved to %1").arg(path);
                                    }
                                }
                            }
                            StatusText {
                                objectName: "exportSubtitleResult"
                                Layout.fillWidth: true
                                kind: dialog.subtitleFailed ? "error" : "success"
                                text: dialog.subtitleMessage
                            }
                        }
                    }

                    // ---- interchange timeline ----
                    GroupBox {
                        objectName: "timelineExportTab"
                        title: qsTr("Timeline for another editor")
                        Layout.fillWidth: true
                        ColumnLayout {
                            anchors.fill: parent
                            RowLayout {
                                Label {
                                    text: qsTr("Format")
                                    Layout.preferredWidth: 130
                                }
                                ChoiceBox {
                                    objectName: "exportXmlMode"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 320
                                    model: dialog.form ? dialog.form.xmlModeOptions : []
                                    value: dialog.form ? dialog.form.xmlMode : -1
                                    onActivated: dialog.form.set_xml_mode(currentValue)
                                }
                                CheckBox {
                                    objectName: "exportXmlRipple"
                                    text: qsTr("Close the gaps")
                                    checked: dialog.form ? dialog.form.xmlRippleMode : false
                                    onToggled: dialog.form.set_xml_ripple_mode(checked)
                                }
                            }
                            PathField {
                                objectName: "exportXmlPath"
                                Layout.fillWidth: true
                                label: qsTr("Timeline file")
                                showFileName: true
                                saving: true
                                path: dialog.form ? dialog.form.xmlPathWithExtension : ""
                                onEdited: path => dialog.form.set_xml_path(path)
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                Label {
                                    text: qsTr("Timeline name")
                                    Layout.preferredWidth: 130
                                }
                                TextField {
                                    objectName: "exportXmlName"
                                    Layout.fillWidth: true
                                    text: dialog.form ? dialog.form.xmlTimelineName : ""
                                    onEditingFinished: if (text !== dialog.form.xmlTimelineName)
                                        dialog.form.set_xml_timeline_name(text)
                                }
                                Button {
                                    objectName: "exportXmlButton"
                                    text: qsTr("Write timeline")
                                    enabled: dialog.workspace !== null && dialog.workspace.mediaSession.mediaStatus === "ready"
                                    onClicked: {
                                        dialog.clearOutcomes();
                                        dialog.exports.export_timeline_xml();
                                    }
                                }
                            }
                            StatusText {
                                objectName: "exportXmlResult"
                                Layout.fillWidth: true
                                kind: dialog.timelineFailed ? "error" : "success"
                                text: dialog.timelineMessage
                            }
                        }
                    }
                }
            }
        }
    }

    footer: ColumnLayout {
        spacing: 6
        StatusText {
            objectName: "exportValidationError"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            kind: "error"
            text: dialog.form && !dialog.form.isValid ? dialog.form.validationError : ""
        }
        Repeater {
            model: dialog.validationWarnings
            delegate: StatusText {
                required property var modelData
                required property int index
                objectName: "exportValidationWarning" + index
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                kind: "warning"
                text: modelData
            }
        }
        TaskProgress {
            objectName: "exportProgress"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            visible: dialog.running
            value: dialog.progressTotal > 0 ? dialog.progressCurrent / dialog.progressTotal : -1
            message: dialog.progressTotal > 0 ? qsTr("%1 %").arg(Math.round(100 * dialog.progressCurrent / dialog.progressTotal)) : qsTr("Preparing…")
            onCancelRequested: dialog.exports.cancel_export()
        }
        StatusText {
            objectName: "exportResult"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            kind: dialog.outcome === "completed" ? "success" : dialog.outcome === "failed" ? "error" : "info"
            text: dialog.outcome === "completed" ? dialog.exportedText() : dialog.outcome === "failed" && dialog.form && dialog.form.outputPath !== dialog.outcomePath ? "" : dialog.outcome.length > 0 ? dialog.outcomeMessage : ""
        }
        StatusText {
            objectName: "exportWarning"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            kind: "warning"
            text: dialog.outcome === "completed" ? dialog.outcomeWarning : ""
        }
        StatusText {
            objectName: "exportNoFileManager"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            kind: "warning"
            text: dialog.noFileManager && dialog.outcome === "completed" ? qsTr("No file manager could be opened here. The export is in %1.").arg(Paths.folderOf(dialog.exportedPath)) : ""
        }
        ExportStatsLine {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            execution: dialog.execution
            generalSettings: dialog.workspace ? dialog.workspace.generalSettings : null
            completed: dialog.outcome === "completed"
        }
        DialogButtonBox {
            Layout.fillWidth: true
            Button {
                objectName: "exportOpenFolder"
                visible: dialog.outcome === "completed" && dialog.exportedPath.length > 0
                text: qsTr("Show folder")
                onClicked: dialog.noFileManager = !Qt.openUrlExternally(Paths.toUrl(Paths.folderOf(dialog.exportedPath)))
            }
            Button {
                id: exportButton
                objectName: "startExportButton"
                text: qsTr("Export")
                enabled: dialog.form !== null && dialog.form.isValid && !dialog.running && dialog.workspace.mediaSession.mediaStatus === "ready"
                onClicked: dialog.requestExport()
            }
            // While an export runs, its progress line holds the one Cancel button.
            Button {
                objectName: "exportCloseButton"
                visible: !dialog.running
                text: qsTr("Close")
                onClicked: dialog.close()
            }
        }
    }

    // ---- the question before existing files are replaced ----
    PanelDialog {
        id: replaceQuestion
        objectName: "exportReplaceDialog"
        property var files: []
        title: files.length === 1 ? qsTr("Replace the existing file?") : qsTr("Replace existing files?")
        width: Math.min(dialog.width - 80, 620)
        closePolicy: Popup.CloseOnEscape
        ColumnLayout {
            anchors.fill: parent
            Label {
                objectName: "exportReplaceText"
                Layout.fillWidth: true
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: {
                    const files = replaceQuestion.files;
                    if (files.length === 1)
                        return qsTr("%1 already exists. Replace it with the export?").arg(files[0]);
                    const shown = files.slice(0, 5).join("\n");
                    const more = files.length > 5 ? "\n" + qsTr("and %1 more").arg(files.length - 5) : "";
                    return qsTr("These %1 files already exist:").arg(files.length) + "\n" + shown + more + "\n" + qsTr("Replace them with the export?");
                }
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "exportReplaceYes"
                text: qsTr("Yes")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                objectName: "exportReplaceNo"
                text: qsTr("No")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: dialog.startExport()
    }
}
