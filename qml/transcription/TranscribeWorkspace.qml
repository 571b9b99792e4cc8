import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import "../panels/common"
import "../common/Format.js" as Format
import "../panels/common/Paths.js" as Paths
import "Languages.js" as Languages
import "TranscriptWords.js" as Words

// The transcript workspace: the recognition settings (model size, language, speaker changes, local
// or cloud recognition, the model download) and the run on the left; on the right the transcript,
// drawn into the text document the transcription controller fills. Cut words are struck through;
// clicking a word moves the playhead there; selected words are cut with Delete (and selected on the
// timeline); search highlights its matches; pauses are cut by length; each sentence can be kept
// (its cut rejected) or its decision cleared; a translation can be shown instead of the original;
// the transcript can be saved as subtitles.
Item {
    id: root
    objectName: "transcribeWorkspace"

    property var workspace: null

    // The runs (local recognition, the model, the tracks), the transcript and its edits, the cloud
    // service and its cost, and subtitles and translation: each its own controller.
    readonly property var controller: workspace ? workspace.transcriptionController : null
    readonly property var transcriptController: workspace ? workspace.transcriptController : null
    readonly property var cloudService: workspace ? workspace.cloudTranscriptionController : null
    readonly property var subtitles: workspace ? workspace.subtitlesController : null
    readonly property var documentManager: transcriptController ? transcriptController.documentManager : null
    readonly property var generalSettings: workspace ? workspace.generalSettings : null
    readonly property var transcriptionSettings: workspace ? workspace.transcriptionSettings : null
    readonly property bool running: controller ? controller.busy : false
    readonly property bool cloud: cloudService ? cloudService.transcriptionBackend === "cloud" : false
    readonly property bool hasTranscript: transcriptController ? transcriptController.transcriptSegments.length > 0 : false
    // The recogniser's languages, named in the interface's language (a language here is what is
    // spoken or translated to, not the interface's own): made again on a switch of the language.
    readonly property var spokenLanguages: Languages.SPOKEN.map(entry => ({
                    "code": entry.code,
                    "name": entry.code === "auto" ? qsTr("Detect automatically") : qsTranslate("Languages", entry.name)
                }))

    // The languages most recently chosen for recognition, most recent first (followed as the
    // settings change), and the list the page offers: detection first, then those, then the rest.
    property var recentLanguages: transcriptionSettings ? transcriptionSettings.recent_transcription_languages() : []
    readonly property var recognitionLanguages: {
        const recent = [];
        for (let i = 0; i < recentLanguages.length; ++i) {
            const at = Languages.indexOf(Languages.SPOKEN, recentLanguages[i]);
            if (at > 0)
                recent.push(spokenLanguages[at]);
        }
        const rest = spokenLanguages.slice(1).filter(entry => recentLanguages.indexOf(entry.code) < 0);
        return [spokenLanguages[0]].concat(recent, rest);
    }

    // The words and pauses of the document in order, as the document manager reports them. The list
    // grows in place (a long transcript arrives segment by segment); `wordCount` announces each change.
    property var wordRanges: []
    property int wordCount: 0
    property var searchMatches: []
    property int currentMatch: -1
    // The sentence under the text cursor: its record, or null.
    property var cursorSegment: null
    property string subtitleMessage: ""
    // Why the last cost estimate could not be made ("" when it could).
    property string estimateError: ""
    // The kind of pauses the last "Cut pauses" found none of ("" when it found some).
    property string noPausesOf: ""
    // Whether "Open models folder" found no file manager.
    property bool noFileManager: false
    // The stored choice of buttons at the selection, followed as the settings change.
    property bool showSelectionButtons: generalSettings ? generalSettings.transcript_show_popup() : true
    // The stored choices of the transcript view, followed as the settings change: the times shown
    // beside the transcript, the timeline's selection following the transcript's, and a selection
    // taking in the pauses between its words.
    property bool showTimestamps: generalSettings ? generalSettings.transcript_show_timestamps() : true
    property bool syncTimeline: generalSettings ? generalSettings.transcript_sync_timeline() : true
    property bool selectPauses: generalSettings ? generalSettings.transcript_select_pauses() : true
    // The times the document asks to show ({time, position}: a time at the start of the transcript
    // and after each long pause); `timestampCount` announces each change.
    property var timestamps: []
    property int timestampCount: 0
    // Grows whenever the text is laid out again, so that the times follow their lines.
    property int layoutRevision: 0
    // The time span of the selected words, or null without a selection.
    readonly property var selectedSpan: wordCount >= 0 && transcript.selectionStart !== transcript.selectionEnd ? Words.timeSpan(wordRanges, transcript.selectionStart, transcript.selectionEnd) : null

    implicitWidth: 1200
    implicitHeight: 760

    function updateVisibleRange() {
        if (!documentManager)
            return;
        const top = transcriptFlick.contentY;
        const first = transcript.positionAt(0, top);
        const last = transcript.positionAt(transcript.width, top + transcriptFlick.height);
        documentManager.set_visible_range(first, last);
    }
    function segmentById(id) {
        const segments = transcriptController ? transcriptController.transcriptSegments : [];
        for (let i = 0; i < segments.length; ++i)
            if (segments[i].id === id)
                return segments[i];
        return null;
    }
    function updateCursorSegment() {
        const index = Words.indexAt(wordRanges, transcript.cursorPosition);
        const segId = index >= 0 ? wordRanges[index].segId : null;
        cursorSegment = segId !== null && segId !== undefined ? segmentById(segId) : null;
    }
    // Cuts the words of the selection (one undo step) and leaves the cursor after them.
    function cutSelectedWords() {
        const span = selectedSpan;
        if (!controller || !span || span.t1 <= span.t0)
            return false;
        const end = transcript.selectionEnd;
        transcriptController.cut_transcript_spans(selectionSpans(transcript.selectionStart, transcript.selectionEnd));
        transcript.deselect();
        transcript.cursorPosition = end;
        return true;
    }
    // Puts back what cutting the selection takes (one undo step).
    function restoreSelectedWords() {
        if (!transcriptController || !selectedSpan)
            return;
        transcriptController.restore_transcript_spans(selectionSpans(transcript.selectionStart, transcript.selectionEnd));
        transcript.deselect();
    }
    // Recognises the stretch of one sentence again, from the track it was recognised on (the first
    // chosen track when the record names none).
    function retranscribe(segment) {
        if (!controller || !segment)
            return;
        let track = typeof segment.trackId === "number" ? segment.trackId : -1;
        const tracks = controller.tracks;
        for (let i = 0; track < 0 && i < tracks.length; ++i)
            if (tracks[i].selected)
                track = tracks[i].index;
        const span = [segment.start, segment.end];
        controller.retranscribe_transcript_segment({
                "track": {
                    "index": Math.max(0, track)
                },
                "time": span,
                "chunk_time": span
            });
    }
    function seekToPosition(position) {
        const index = Words.indexAt(wordRanges, position);
        if (index < 0 || !workspace)
            return;
        workspace.transport.seekToTime(wordRanges[index].t0);
    }
    function runSearch() {
        searchMatches = Words.findMatches(transcript.getText(0, transcript.length), searchField.text);
        currentMatch = searchMatches.length > 0 ? 0 : -1;
        applySearch();
    }
    function stepSearch(step) {
        if (searchMatches.length === 0)
            return;
        currentMatch = (currentMatch + step + searchMatches.length) % searchMatches.length;
        applySearch();
    }
    function applySearch() {
        if (documentManager)
            documentManager.set_search_highlights(searchMatches, currentMatch);
        if (currentMatch >= 0) {
            // The cursor and the playhead go to the current match.
            const position = searchMatches[currentMatch].charStart;
            transcript.cursorPosition = position;
            seekToPosition(position);
            const rect = transcript.positionToRectangle(position);
            if (rect.y < transcriptFlick.contentY || rect.y + rect.height > transcriptFlick.contentY + transcriptFlick.height)
                transcriptFlick.contentY = Math.max(0, Math.min(rect.y - transcriptFlick.height / 3, transcriptFlick.contentHeight - transcriptFlick.height));
        }
    }
    function formatTime(seconds) {
        return Format.duration(seconds);
    }
    // The document manager draws into the transcript text once that is made. A workspace handed
    // over after the page was made (as the program's page loader does) brings its manager only then.
    // The manager lets go of the text whenever the transcript is reset (every media load does
    // that), and it is handed the text again at once.
    property bool transcriptMade: false
    property var attachedDocumentManager: null
    function attachDocument() {
        if (!transcriptMade || !documentManager || documentManager === attachedDocumentManager)
            return;
        attachedDocumentManager = documentManager;
        documentManager.set_cut_text_color(cutTextColor);
        documentManager.set_document(transcript.textDocument);
    }
    onDocumentManagerChanged: attachDocument()
    // Cut words and pauses in a colour between the text's and the background's, as far from the
    // text's as still reads on the background (a contrast of 4.5:1 and a little more).
    readonly property color cutTextColor: mutedOn(palette.text, palette.base)
    function mutedOn(text, background) {
        const luminance = c => {
            const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
        };
        const contrast = (a, b) => {
            const la = luminance(a);
            const lb = luminance(b);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        };
        for (let share = 0.5; share < 1; share += 0.05) {
            const mixed = Qt.rgba(text.r * share + background.r * (1 - share), text.g * share + background.g * (1 - share), text.b * share + background.b * (1 - share), 1);
            if (contrast(mixed, background) >= 4.7)
                return mixed;
        }
        return text;
    }
    onCutTextColorChanged: if (attachedDocumentManager)
        attachedDocumentManager.set_cut_text_color(cutTextColor)
    // The page starts from the language last chosen for recognition (the stored default; none:
    // detection), once per workspace.
    property var languageSetFor: null
    function startFromDefaultLanguage() {
        if (!controller || !transcriptionSettings || languageSetFor === controller)
            return;
        languageSetFor = controller;
        const code = transcriptionSettings.default_transcription_language();
        const wanted = code.length > 0 && Languages.indexOf(Languages.SPOKEN, code) > 0 ? code : "auto";
        if (controller.language !== wanted)
            controller.set_language(wanted);
    }
    onControllerChanged: startFromDefaultLanguage()
    Component.onCompleted: startFromDefaultLanguage()
    // A language chosen for recognition becomes the default and the first of the recent ones.
    function chooseLanguage(code) {
        controller.set_language(code);
        if (!transcriptionSettings)
            return;
        transcriptionSettings.set_default_transcription_language(code === "auto" ? "" : code);
        if (code !== "auto")
            transcriptionSettings.add_recent_transcription_language(code);
    }
    function clearWords() {
        wordRanges = [];
        wordCount = 0;
        timestamps = [];
        timestampCount = 0;
        cursorSegment = null;
        // The matches were of the text that is gone; the query's matches in the new text follow.
        searchMatches = [];
        currentMatch = -1;
    }
    // The query's matches in the text as it is now, without moving the cursor or the playhead.
    function refreshSearch() {
        searchMatches = Words.findMatches(transcript.getText(0, transcript.length), searchField.text);
        currentMatch = searchMatches.length === 0 ? -1 : Math.max(0, Math.min(currentMatch, searchMatches.length - 1));
        if (documentManager)
            documentManager.set_search_highlights(searchMatches, currentMatch);
    }
    // The spans [t0, t1] that the selection of document positions [from, to) cuts or restores: one
    // span over everything selected; or, when a selection takes in no pauses, one per run of words
    // (the pauses between them stay). A selection of pauses alone is its pauses' span either way.
    function selectionSpans(from, to) {
        const span = Words.timeSpan(wordRanges, from, to);
        if (!span)
            return [];
        if (selectPauses)
            return [[span.t0, span.t1]];
        const runs = Words.wordRuns(wordRanges, from, to);
        return runs.length > 0 ? runs : [[span.t0, span.t1]];
    }

    // Follows the manager the text is handed to, which it is before the text is handed over: the
    // manager draws the transcript it already has (a project's, one recognised before the page was
    // made) at once when it is given the text.
    Connections {
        target: root.attachedDocumentManager
        function onSegment_rendered(segmentId, position, ranges) {
            Words.append(root.wordRanges, ranges);
            root.wordCount = root.wordRanges.length;
            visibleRangeTimer.restart();
            if (searchField.text.trim().length > 0)
                searchRefreshTimer.restart();
        }
        function onTimestamp_added(time, position) {
            root.timestamps.push({
                    "time": time,
                    "position": position
                });
            root.timestampCount = root.timestamps.length;
        }
        function onDocument_cleared() {
            root.clearWords();
            root.subtitleMessage = "";
            root.attachedDocumentManager = null;
            root.attachDocument();
        }
        function onContent_cleared() {
            root.clearWords();
        }
    }
    Connections {
        target: root.generalSettings
        function onTranscript_show_popup_changed(enabled) {
            root.showSelectionButtons = enabled;
        }
        function onTranscript_show_timestamps_changed(enabled) {
            root.showTimestamps = enabled;
        }
        function onTranscript_sync_timeline_changed(enabled) {
            root.syncTimeline = enabled;
        }
        function onTranscript_select_pauses_changed(enabled) {
            root.selectPauses = enabled;
        }
    }
    Connections {
        target: root.transcriptionSettings
        function onRecent_transcription_languages_changed(languages) {
            root.recentLanguages = languages;
        }
    }
    Connections {
        target: root.transcriptController
        function onTranscriptSegmentsChanged() {
            root.updateCursorSegment();
            root.noPausesOf = "";
        }
    }
    Connections {
        target: root.cloudService
        function onEstimateFailed(message) {
            root.estimateError = message;
        }
        function onIsCalculatingEstimateChanged() {
            if (root.cloudService.isCalculatingEstimate)
                root.estimateError = "";
        }
    }
    Connections {
        target: root.subtitles
        function onExportSubtitlesRequested(suggested) {
            subtitleDialog.selectedFile = Paths.toUrl(suggested);
            subtitleDialog.currentFolder = Paths.toUrl(Paths.folderOf(suggested));
            subtitleDialog.open();
        }
    }
    // The document styles cut words and search matches in the part of it in view (the controller
    // hands it every change of the cuts); a burst of scrolling gives one update.
    Timer {
        id: visibleRangeTimer
        interval: 20
        onTriggered: root.updateVisibleRange()
    }
    // Text drawn anew is searched again once it is all there.
    Timer {
        id: searchRefreshTimer
        interval: 50
        onTriggered: root.refreshSearch()
    }
    // A selection made in the transcript becomes the timeline's selection once it settles.
    Timer {
        id: selectionTimer
        interval: 150
        onTriggered: {
            const span = root.selectedSpan;
            if (root.transcriptController && span && root.syncTimeline)
                root.transcriptController.handle_time_range_selection(span.t0, span.t1);
        }
    }
    SaveFileDialog {
        id: subtitleDialog
        objectName: "saveSubtitlesDialog"
        title: qsTr("Save subtitles")
        overlay: root.Overlay.overlay
        acceptLabel: qsTr("Save")
        nameFilters: [qsTr("SubRip subtitles (*.srt)"), qsTr("WebVTT subtitles (*.vtt)")]
        onAccepted: {
            const path = chosenPath();
            // A failed write shows as the controller's message instead.
            root.subtitleMessage = root.subtitles.export_subtitles_to_path(path) ? qsTr("Subtitles saved to %1").arg(path) : "";
        }
    }

    // A new run replaces the transcript once it has its words: asked first when that loses the
    // sentences' decisions or the strike-through of cut words.
    PanelDialog {
        id: replaceDialog
        objectName: "replaceTranscriptDialog"
        title: qsTr("Replace the transcript?")
        width: Math.min(parent ? parent.width - 40 : 460, 460)

        contentItem: Label {
            objectName: "replaceTranscriptText"
            wrapMode: Text.Wrap
            text: qsTr("A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.")
        }
        footer: DialogButtonBox {
            Button {
                objectName: "replaceTranscriptConfirm"
                text: qsTr("Transcribe again")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                onClicked: {
                    replaceDialog.close();
                    if (root.controller)
                        root.controller.start_transcription();
                }
            }
            Button {
                objectName: "replaceTranscriptCancel"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        // ---- settings and run ----
        ScrollView {
            id: sidebar
            Layout.preferredWidth: 340
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            ColumnLayout {
                width: sidebar.availableWidth - 8
                spacing: 8

                Label {
                    text: qsTr("Recognition")
                    font.bold: true
                }
                RowLayout {
                    RadioButton {
                        id: localButton
                        objectName: "englishEngineButton"
                        text: qsTr("On this computer")
                        checked: !root.cloud
                        enabled: !root.running
                        onToggled: if (checked)
                            root.cloudService.set_transcription_backend("local")
                    }
                    RadioButton {
                        objectName: "transcribeBackendCloud"
                        text: qsTr("Online")
                        checked: root.cloud
                        enabled: !root.running
                        onToggled: if (checked)
                            root.cloudService.set_transcription_backend("cloud")
                    }
                }
                GridLayout {
                    columns: 2
                    Layout.fillWidth: true
                    enabled: !root.running
                    visible: !root.cloud

                    Label {
                        text: qsTr("Model")
                    }
                    ChoiceBox {
                        objectName: "transcribeModelCombo"
                        Layout.fillWidth: true
                        model: root.controller ? root.controller.modelOptions : []
                        valueRole: "key"
                        value: root.controller ? root.controller.modelSize : ""
                        displayText: currentIndex >= 0 ? qsTr("%1 (%2)").arg(model[currentIndex].label).arg(model[currentIndex].size) : ""
                        onActivated: root.controller.set_model_size(currentValue)
                    }
                    CheckBox {
                        objectName: "transcribeGpu"
                        Layout.columnSpan: 2
                        visible: root.controller ? root.controller.gpuBackendAvailable : false
                        text: qsTr("Use the graphics card")
                        checked: root.controller ? root.controller.gpuMode : false
                        onToggled: root.controller.set_gpu_mode(checked)
                    }
                }
                GridLayout {
                    columns: 2
                    Layout.fillWidth: true
                    enabled: !root.running
                    visible: root.cloud

                    Label {
                        text: qsTr("Service")
                    }
                    ChoiceBox {
                        objectName: "transcribeCloudProvider"
                        Layout.fillWidth: true
                        model: [{
                                "value": "assemblyai",
                                "label": "AssemblyAI"
                            }, {
                                "value": "elevenlabs",
                                "label": "ElevenLabs"
                            }]
                        value: root.cloudService ? root.cloudService.cloudProvider : "assemblyai"
                        fallbackIndex: 0
                        onActivated: root.cloudService.set_cloud_provider(currentValue)
                    }
                    CheckBox {
                        objectName: "transcribeDisfluencies"
                        Layout.columnSpan: 2
                        text: qsTr("Keep filler words (um, uh)")
                        checked: root.cloudService ? root.cloudService.disfluencies : false
                        onToggled: root.cloudService.set_disfluencies(checked)
                    }
                    Button {
                        objectName: "transcribeEstimate"
                        text: qsTr("Estimate cost")
                        enabled: root.cloudService ? !root.cloudService.isCalculatingEstimate : false
                        onClicked: {
                            root.estimateError = "";
                            root.cloudService.calculate_cost_estimate();
                        }
                    }
                    Label {
                        objectName: "transcribeEstimateText"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: !root.cloudService ? "" : root.cloudService.isCalculatingEstimate ? qsTr("Measuring the speech…") : root.cloudService.hasVadSegments ? qsTr("%1 credits for %2 of speech").arg(root.cloudService.estimatedCredits.toFixed(0)).arg(root.formatTime(root.cloudService.speechDuration)) : ""
                    }
                    StatusText {
                        objectName: "transcribeEstimateError"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        kind: "error"
                        text: root.estimateError.length > 0 ? qsTr("The speech could not be measured: %1").arg(root.estimateError) : ""
                    }
                }
                GridLayout {
                    columns: 2
                    Layout.fillWidth: true
                    enabled: !root.running

                    Label {
                        text: qsTr("Language")
                    }
                    ChoiceBox {
                        id: languageCombo
                        objectName: "languageDropdown"
                        Layout.fillWidth: true
                        model: root.recognitionLanguages
                        textRole: "name"
                        valueRole: "code"
                        value: root.controller ? root.controller.language : "auto"
                        fallbackIndex: 0
                        onActivated: root.chooseLanguage(currentValue)
                    }
                    CheckBox {
                        id: speakerTurns
                        objectName: "transcribeSpeakerTurns"
                        Layout.columnSpan: 2
                        visible: !root.cloud
                        text: qsTr("Mark speaker changes")
                        checked: root.transcriptionSettings ? root.transcriptionSettings.transcription_use_tinydiarize() : false
                        onToggled: {
                            if (root.transcriptionSettings)
                                root.transcriptionSettings.set_transcription_use_tinydiarize(checked);
                            root.controller.set_speaker_turns_enabled(checked);
                        }
                    }
                }

                Label {
                    text: qsTr("Audio tracks")
                    font.bold: true
                    visible: trackRepeater.count > 0
                }
                Repeater {
                    id: trackRepeater
                    model: root.controller ? root.controller.tracks : []
                    delegate: CheckBox {
                        required property var modelData
                        objectName: "transcribeTrack" + modelData.index
                        enabled: !root.running
                        // The name the program gives a track in the interface's language; the user's own as written.
                        text: modelData.label === "Track " + (modelData.index + 1) ? qsTr("Track %1").arg(modelData.index + 1) : modelData.label
                        checked: modelData.selected
                        onToggled: root.controller.set_track_selected(modelData.index, checked)
                    }
                }

                // ---- model download ----
                StatusText {
                    objectName: "transcribeDownloadMessage"
                    Layout.fillWidth: true
                    // A failure's line starts with the text before the failure's own, in the interface's language.
                    // The notice of a model to download is no failure, also after a failure of another choice.
                    kind: root.controller && ((root.controller.status === "error" && !root.controller.downloadMessage.startsWith(qsTranslate("TranscriptionController", "Model needs to be downloaded. Size: %1").arg(""))) || root.controller.downloadMessage.startsWith(qsTranslate("TranscriptionController", "Error: %1").arg(""))) ? "error" : "info"
                    text: root.controller ? root.controller.downloadMessage : ""
                }
                Button {
                    objectName: "downloadModelButton"
                    visible: root.controller ? root.controller.needsDownload && !root.cloud && !root.controller.downloadingModel : false
                    enabled: !root.running
                    text: qsTr("Download model")
                    onClicked: root.controller.download_model()
                }
                TaskProgress {
                    objectName: "transcribeDownloadProgress"
                    Layout.fillWidth: true
                    visible: root.controller ? root.controller.downloadingModel : false
                    cancellable: false
                    value: root.controller ? root.controller.progress / 100 : 0
                    message: root.controller ? qsTr("%1 %").arg(root.controller.progress) : ""
                }

                // ---- the models folder: where model files can be put by hand (without a connection) ----
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !root.cloud
                    spacing: 4
                    Label {
                        objectName: "transcribeModelFiles"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        opacity: 0.8
                        text: !root.controller ? "" : qsTr("This model needs the file %1, speech detection the file %2, in the models folder:").arg(root.controller.modelFileName).arg(root.controller.vadModelFileName)
                    }
                    // Selectable, so that the path can be copied where no file manager opens it.
                    TextEdit {
                        objectName: "transcribeModelsFolder"
                        Layout.fillWidth: true
                        wrapMode: Text.WrapAnywhere
                        font.family: "monospace"
                        readOnly: true
                        selectByMouse: true
                        color: palette.windowText
                        selectionColor: palette.highlight
                        selectedTextColor: palette.highlightedText
                        text: root.controller ? root.controller.modelsDirectory : ""
                    }
                    Button {
                        objectName: "openModelsFolderButton"
                        text: qsTr("Open models folder")
                        onClicked: root.noFileManager = !root.controller.reveal_models_directory()
                    }
                    StatusText {
                        objectName: "transcribeNoFileManager"
                        Layout.fillWidth: true
                        kind: "warning"
                        text: root.noFileManager ? qsTr("No file manager could be opened here. The folder's path is above: select it to copy it.") : ""
                    }
                }

                // ---- the run ----
                Button {
                    id: startButton
                    objectName: "startTranscriptionButton"
                    Layout.fillWidth: true
                    highlighted: !root.running
                    // A model file that is no model (its error is said above) is replaced before a run.
                    enabled: root.workspace !== null && root.workspace.mediaSession.mediaStatus === "ready" && (root.running || root.cloud || !root.controller.modelFileDamaged)
                    text: root.running ? qsTr("Stop") : root.hasTranscript ? qsTr("Transcribe again") : qsTr("Transcribe")
                    onClicked: {
                        if (root.running)
                            root.controller.stop_transcription();
                        else if (root.hasTranscript && root.transcriptController.transcriptHasEdits())
                            replaceDialog.open();
                        else
                            root.controller.start_transcription();
                    }
                }
                ClearTranscriptButton {
                    Layout.fillWidth: true
                    controller: root.controller
                    visible: root.hasTranscript && !root.running
                }
                TaskProgress {
                    objectName: "transcribeProgress"
                    Layout.fillWidth: true
                    visible: root.running && root.controller.status !== "downloading"
                    value: root.controller && root.controller.status === "transcribing" ? root.controller.progress / 100 : -1
                    // The run button above is the one stop control.
                    cancellable: false
                    message: !root.controller ? "" : root.controller.status === "preparing" ? qsTr("Finding speech…") : qsTr("%1 %").arg(root.controller.progress)
                }
                StatusText {
                    objectName: "transcribeNoSpeech"
                    Layout.fillWidth: true
                    kind: "warning"
                    text: root.controller && root.controller.noSpeechDetected ? qsTr("No speech was found in the chosen tracks.") : ""
                }

                // ---- pauses ----
                Label {
                    text: qsTr("Cut pauses")
                    font.bold: true
                    Layout.topMargin: 8
                }
                RowLayout {
                    enabled: root.hasTranscript && !root.running
                    Button {
                        objectName: "cutPausesAll"
                        text: qsTr("All")
                        onClicked: root.noPausesOf = root.transcriptController.cut_pauses("all") > 0 ? "" : "all"
                    }
                    Button {
                        objectName: "cutPausesLong"
                        text: qsTr("Long (4 s and more)")
                        onClicked: root.noPausesOf = root.transcriptController.cut_pauses("long") > 0 ? "" : "long"
                    }
                    Button {
                        objectName: "cutPausesShort"
                        text: qsTr("Short")
                        onClicked: root.noPausesOf = root.transcriptController.cut_pauses("short") > 0 ? "" : "short"
                    }
                }
                StatusText {
                    objectName: "cutPausesNone"
                    Layout.fillWidth: true
                    kind: "info"
                    text: root.noPausesOf === "long" ? qsTr("The transcript has no pause of 4 s or more.") : root.noPausesOf === "short" ? qsTr("The transcript has no short pause.") : root.noPausesOf === "all" ? qsTr("The transcript has no pause.") : ""
                }

                // ---- translation ----
                Label {
                    text: qsTr("Translation")
                    font.bold: true
                    Layout.topMargin: 8
                }
                RowLayout {
                    Layout.fillWidth: true
                    enabled: root.hasTranscript && !root.running
                    ChoiceBox {
                        id: targetCombo
                        objectName: "translationTargetCombo"
                        Layout.fillWidth: true
                        model: root.spokenLanguages.slice(1)
                        textRole: "name"
                        valueRole: "code"
                        value: root.transcriptionSettings ? root.transcriptionSettings.translation_target_language() : "en"
                        fallbackIndex: 0
                        onActivated: {
                            value = currentValue;
                            if (root.transcriptionSettings)
                                root.transcriptionSettings.set_translation_target_language(currentValue);
                        }
                    }
                    Button {
                        objectName: "translateButton"
                        text: qsTr("Translate")
                        enabled: root.subtitles ? root.subtitles.translationStatus !== "translating" : false
                        onClicked: root.subtitles.start_translation(targetCombo.currentValue)
                    }
                }
                StatusText {
                    objectName: "translationError"
                    Layout.fillWidth: true
                    kind: "error"
                    text: root.subtitles && root.subtitles.translationStatus === "error" ? qsTr("Translation failed: %1").arg(root.subtitles.translationError) : ""
                }
                TaskProgress {
                    objectName: "translationProgress"
                    Layout.fillWidth: true
                    visible: root.subtitles ? root.subtitles.translationStatus === "translating" : false
                    cancellable: false
                    value: root.subtitles ? root.subtitles.translationProgress / 100 : 0
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: root.subtitles ? root.subtitles.availableTranslations.length > 0 : false
                    Label {
                        text: qsTr("Show")
                    }
                    ChoiceBox {
                        objectName: "translationViewCombo"
                        Layout.fillWidth: true
                        model: {
                            const out = [{
                                    "code": "",
                                    "name": qsTr("Original")
                                }];
                            const codes = root.subtitles ? root.subtitles.availableTranslations : [];
                            for (let i = 0; i < codes.length; ++i) {
                                const known = Languages.indexOf(Languages.SPOKEN, codes[i]);
                                out.push({
                                        "code": codes[i],
                                        "name": known >= 0 ? root.spokenLanguages[known].name : codes[i]
                                    });
                            }
                            return out;
                        }
                        textRole: "name"
                        valueRole: "code"
                        value: root.transcriptController ? root.transcriptController.currentTranslationView : ""
                        fallbackIndex: 0
                        onActivated: root.transcriptController.set_translation_view(currentValue)
                    }
                }

                // ---- subtitles ----
                Label {
                    text: qsTr("Subtitles")
                    font.bold: true
                    Layout.topMargin: 8
                }
                Button {
                    objectName: "exportSubtitlesButton"
                    enabled: root.hasTranscript
                    text: qsTr("Save as subtitles…")
                    onClicked: root.subtitles.export_subtitles()
                }
                StatusText {
                    objectName: "transcribeSubtitleResult"
                    Layout.fillWidth: true
                    kind: "success"
                    text: root.subtitleMessage
                }
                CheckBox {
                    objectName: "transcribeEmbedSubtitles"
                    enabled: root.hasTranscript
                    text: qsTr("Put subtitles into exported videos")
                    checked: root.subtitles ? root.subtitles.embedSubtitles : false
                    onToggled: root.subtitles.set_embed_subtitles(checked)
                }
            }
        }

        // ---- the transcript ----
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: searchField
                    objectName: "transcriptSearchField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search the transcript")
                    onTextChanged: root.runSearch()
                    Keys.onReturnPressed: event => root.stepSearch(event.modifiers & Qt.ShiftModifier ? -1 : 1)
                    Keys.onEscapePressed: event => {
                        if (text.length > 0) {
                            text = "";
                            event.accepted = true;
                        } else {
                            event.accepted = false;
                        }
                    }
                }
                Label {
                    objectName: "transcriptSearchCount"
                    text: searchField.text.trim().length === 0 ? "" : root.searchMatches.length === 0 ? qsTr("No matches") : qsTr("%1 of %2").arg(root.currentMatch + 1).arg(root.searchMatches.length)
                }
                Button {
                    objectName: "transcriptSearchPrevious"
                    text: qsTr("Previous")
                    enabled: root.searchMatches.length > 0
                    onClicked: root.stepSearch(-1)
                }
                Button {
                    objectName: "transcriptSearchNext"
                    text: qsTr("Next")
                    enabled: root.searchMatches.length > 0
                    onClicked: root.stepSearch(1)
                }
                CheckBox {
                    objectName: "transcriptPopupToggle"
                    text: qsTr("Buttons at the selection")
                    checked: root.showSelectionButtons
                    onToggled: if (root.generalSettings)
                        root.generalSettings.set_transcript_show_popup(checked)
                }
            }

            Rectangle {
                objectName: "transcriptSurface"
                // A tutorial hint is not drawn over the transcript (the empty pane is free room).
                readonly property bool hintKeepsClear: root.hasTranscript
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: palette.base
                border.color: transcript.activeFocus ? palette.highlight : palette.mid
                radius: 3

                Flickable {
                    id: transcriptFlick
                    anchors.fill: parent
                    anchors.margins: 1
                    anchors.bottomMargin: selectionButtons.visible ? selectionButtons.height + 6 : 1
                    clip: true
                    contentWidth: width
                    contentHeight: transcript.contentHeight + 24
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {
                    }
                    onContentYChanged: visibleRangeTimer.restart()
                    onHeightChanged: visibleRangeTimer.restart()

                    // The times beside the lines they belong to, in a margin of their own.
                    Repeater {
                        model: root.showTimestamps ? root.timestampCount : 0
                        delegate: Label {
                            required property int index
                            readonly property var stamp: root.timestamps[index]
                            // (The text is emptied a moment before the times of what it held are.)
                            readonly property rect line: root.layoutRevision >= 0 && stamp && stamp.position <= transcript.length ? transcript.positionToRectangle(stamp.position) : Qt.rect(0, 0, 0, 0)
                            objectName: "transcriptTimestamp"
                            x: 8
                            y: transcript.y + line.y + (line.height - height) / 2
                            width: transcript.x - 14
                            horizontalAlignment: Text.AlignRight
                            opacity: 0.65
                            font.pixelSize: Math.max(9, transcript.font.pixelSize - 3)
                            text: stamp ? Format.clock(Math.floor(stamp.time), 0, false) : ""
                        }
                    }

                    TextEdit {
                        id: transcript
                        objectName: "transcriptText"
                        x: root.showTimestamps ? timestampWidth.width + 22 : 12
                        y: 12
                        width: transcriptFlick.width - x - 12
                        onContentHeightChanged: root.layoutRevision++
                        onWidthChanged: root.layoutRevision++
                        TextMetrics {
                            id: timestampWidth
                            font.pixelSize: Math.max(9, transcript.font.pixelSize - 3)
                            text: "0:00:00"
                        }
                        textFormat: TextEdit.RichText
                        readOnly: true
                        selectByMouse: true
                        selectByKeyboard: true
                        activeFocusOnPress: true
                        activeFocusOnTab: true
                        persistentSelection: true
                        wrapMode: TextEdit.Wrap
                        color: palette.text
                        selectionColor: palette.highlight
                        selectedTextColor: palette.highlightedText
                        font.pixelSize: root.generalSettings ? root.generalSettings.transcript_font_size() + 2 : 16
                        Accessible.name: qsTr("Transcript")
                        Component.onCompleted: {
                            root.transcriptMade = true;
                            root.attachDocument();
                        }
                        onSelectedTextChanged: selectionTimer.restart()
                        onCursorPositionChanged: root.updateCursorSegment()
                        Keys.onDeletePressed: event => {
                            event.accepted = root.cutSelectedWords();
                        }
                        Keys.onPressed: event => {
                            if (event.key === Qt.Key_Backspace && root.cutSelectedWords())
                                event.accepted = true;
                            else if (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)) {
                                searchField.forceActiveFocus();
                                searchField.selectAll();
                                event.accepted = true;
                            }
                        }

                        TapHandler {
                            acceptedButtons: Qt.LeftButton
                            onTapped: eventPoint => {
                                if (transcript.selectionStart === transcript.selectionEnd)
                                    root.seekToPosition(transcript.positionAt(eventPoint.position.x, eventPoint.position.y));
                            }
                        }
                    }
                }
                // Cut or restore the selected words: in a strip below the text, under the
                // selection's end where it fits, so that they hide no line of the transcript.
                Pane {
                    id: selectionButtons
                    objectName: "transcriptSelectionButtons"
                    readonly property rect endRect: transcript.selectionStart === transcript.selectionEnd ? Qt.rect(0, 0, 0, 0) : transcript.positionToRectangle(transcript.selectionEnd)
                    visible: root.showSelectionButtons && root.selectedSpan !== null
                    padding: 4
                    x: Math.max(4, Math.min(transcript.x + endRect.x, parent.width - width - 4))
                    y: parent.height - height - 3
                    z: 2
                    background: Rectangle {
                        color: palette.window
                        border.color: palette.mid
                        radius: 4
                    }
                    RowLayout {
                        spacing: 4
                        Button {
                            objectName: "transcriptSelectionCut"
                            text: qsTr("Cut")
                            focusPolicy: Qt.NoFocus
                            onClicked: root.cutSelectedWords()
                        }
                        Button {
                            objectName: "transcriptSelectionRestore"
                            text: qsTr("Restore")
                            focusPolicy: Qt.NoFocus
                            onClicked: {
                                root.restoreSelectedWords();
                            }
                        }
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: root.wordCount === 0
                    opacity: 0.7
                    text: root.running ? qsTr("The transcript appears here as it is recognised.") : qsTr("No transcript yet. Choose the settings on the left and press Transcribe.")
                }
            }

            // The sentence under the cursor and its decision.
            RowLayout {
                Layout.fillWidth: true
                enabled: root.cursorSegment !== null && !root.running
                Label {
                    objectName: "segmentInfo"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: root.cursorSegment === null ? qsTr("Place the cursor in a sentence to decide about it.") : qsTr("Sentence %1 – %2: %3").arg(root.formatTime(root.cursorSegment.start)).arg(root.formatTime(root.cursorSegment.end)).arg(root.cursorSegment.decision === "accepted" ? qsTr("cut") : root.cursorSegment.decision === "rejected" ? qsTr("kept") : qsTr("undecided"))
                }
                Button {
                    id: segmentCut
                    objectName: "segmentCut"
                    text: qsTr("Cut sentence")
                    onClicked: root.transcriptController.cut_transcript_segment(root.cursorSegment.id)
                }
                Button {
                    objectName: "segmentReject"
                    text: qsTr("Keep sentence")
                    onClicked: root.transcriptController.reject_transcript_segment(root.cursorSegment.id)
                }
                Button {
                    objectName: "segmentClear"
                    text: qsTr("Clear decision")
                    onClicked: root.transcriptController.clear_transcript_segment_decision(root.cursorSegment.id)
                }
                Button {
                    objectName: "segmentRetranscribe"
                    text: qsTr("Recognise again")
                    onClicked: root.retranscribe(root.cursorSegment)
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Recognise the speech of this sentence once more; the new text is added to the transcript")
                }
            }
        }
    }
}
