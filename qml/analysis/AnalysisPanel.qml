import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"

// Silence, speechless and black-frame detection: their settings, progress and cancel. A finished
// run becomes cuts of the project as one undo step, and the timeline shows them at once.
Pane {
    id: panel
    objectName: "analysisPanel"

    property var workspace: null
    readonly property var analysis: workspace ? workspace.analysisController : null
    readonly property var hints: workspace ? workspace.hintManager : null
    readonly property bool hasMedia: !!workspace && workspace.mediaSession.mediaDuration > 0
    readonly property bool busy: !!analysis && analysis.busy
    property string lastError: ""
    // The number of sections the last run cut (-1: no result to show); its text is made where it
    // shows, so that it follows a switch of the language.
    property int lastResultCount: -1
    // Whether the result is of black sections shown without cutting.
    property bool lastResultShown: false
    readonly property string lastResult: {
        if (lastResultCount < 0)
            return "";
        if (lastResultShown)
            return lastResultCount === 0 ? qsTr("No black sections found") : lastResultCount === 1 ? qsTr("1 black section shown on the timeline") : qsTr("%1 black sections shown on the timeline").arg(lastResultCount);
        return lastResultCount === 0 ? qsTr("Nothing found to cut") : lastResultCount === 1 ? qsTr("1 section cut") : qsTr("%1 sections cut").arg(lastResultCount);
    }
    // The detection tab the message belongs to: it shows on that tab only.
    property int messageTab: -1
    // The tab of the run in flight (-1: none); a refusal without a run belongs to the tab shown.
    property int runTab: -1
    function settleMessageTab() {
        messageTab = runTab >= 0 ? runTab : tabs.currentIndex;
        runTab = -1;
    }

    // Which audio tracks the detections listen to.
    property var selectedTracks: [0]

    // The detections with the settings the panel shows, from its buttons and from their keys (which
    // bring the detection's tab forward). Nothing runs without media or while a run is in flight.
    readonly property bool canDetect: hasMedia && !busy
    readonly property bool canDetectBlack: canDetect && !!workspace && workspace.mediaSession.hasVideo
    function detectSilence() {
        if (!canDetect)
            return;
        tabs.currentIndex = 0;
        analysis.runSilenceDetection(silenceThreshold.value, silencePadBefore.value, silencePadAfter.value, silenceMinCut.value, silenceMinKept.value, selectedTracks[0], silenceClear.checked);
    }
    function detectSpeechless() {
        if (!canDetect)
            return;
        tabs.currentIndex = 1;
        analysis.runSpeechlessDetection(vadThreshold.value, vadMinSpeech.value, vadMinSilence.value, vadPadBefore.value, vadPadAfter.value, vadClear.checked, selectedTracks);
    }
    function showBlackSections() {
        if (!canDetectBlack)
            return;
        tabs.currentIndex = 2;
        analysis.showBlackWhiteSections(Math.round(blackAvg.value), Math.round(blackMax.value), Math.round(blackMinFrames.value));
    }
    function detectBlack() {
        if (!canDetectBlack)
            return;
        tabs.currentIndex = 2;
        analysis.runBlackDetectionAndCut(Math.round(blackAvg.value), Math.round(blackMax.value), Math.round(blackMinFrames.value), blackClear.checked);
    }

    ShortcutLabels {
        id: keys
        shortcutSettings: panel.workspace ? panel.workspace.shortcutSettings : null
    }

    padding: Theme.margin
    background: Rectangle {
        color: Theme.panel
        border.color: Theme.border
    }

    function reportPanels() {
        if (!hints)
            return;
        var open = panel.visible;
        hints.set_silence_panel_open(open && tabs.currentIndex === 0);
        hints.set_speechless_panel_open(open && tabs.currentIndex === 1);
        hints.set_black_frame_panel_open(open && tabs.currentIndex === 2);
    }
    onVisibleChanged: reportPanels()
    onHintsChanged: reportPanels()

    Connections {
        target: panel.analysis
        ignoreUnknownSignals: true
        function onErrorOccurred(message) {
            panel.settleMessageTab();
            panel.lastError = message;
            panel.lastResultCount = -1;
        }
        function onAnalysis_completed(segments) {
            panel.settleMessageTab();
            panel.lastError = "";
            panel.lastResultShown = false;
            panel.lastResultCount = segments.length;
        }
        function onBlackSectionsShown(count) {
            panel.settleMessageTab();
            panel.lastError = "";
            panel.lastResultShown = true;
            panel.lastResultCount = count;
        }
        function onBusyChanged() {
            if (panel.analysis.busy) {
                panel.lastError = "";
                panel.lastResultCount = -1;
                panel.runTab = tabs.currentIndex;
            }
        }
    }
    // A result tells what the last run cut: once the cuts change (undo, redo, any edit) it no
    // longer holds. The run's own cuts land before its result is reported.
    Connections {
        target: panel.workspace ? panel.workspace.cutWorkspaceController : null
        ignoreUnknownSignals: true
        function onCutsChanged() {
            panel.lastResultCount = -1;
        }
    }
    Connections {
        target: panel.workspace ? panel.workspace.mediaSession : null
        ignoreUnknownSignals: true
        function onMediaMetadataChanged() {
            panel.lastResultCount = -1;
            panel.lastError = "";
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        SectionLabel {
            text: qsTr("Detection")
        }

        TabBar {
            id: tabs
            objectName: "analysisTabs"
            Layout.fillWidth: true
            onCurrentIndexChanged: panel.reportPanels()
            TabButton {
                id: silenceTab
                objectName: "silenceToolItem"
                text: qsTr("Silence")
            }
            TabButton {
                id: speechlessTab
                objectName: "speechlessToolItem"
                text: qsTr("Speechless")
            }
            TabButton {
                id: blackTab
                objectName: "blackFramesToolItem"
                text: qsTr("Black frames")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: tabs.currentIndex !== 2 && trackChoice.count > 1
            Label {
                text: qsTr("Track")
                color: Theme.text
            }
            ComboBox {
                id: trackChoice
                objectName: "analysisTrackCombo"
                Layout.fillWidth: true
                model: panel.analysis ? panel.analysis.tracks : []
                textRole: "label"
                onActivated: i => panel.selectedTracks = [model[i].index]
            }
        }

        StackLayout {
            id: tabPages
            Layout.fillWidth: true
            Layout.fillHeight: false
            // As tall as the tab shown: what lies below (the source files) is not pushed down by
            // the room a taller tab would need.
            Layout.preferredHeight: tabPages.children[tabPages.currentIndex] ? tabPages.children[tabPages.currentIndex].implicitHeight : 0
            currentIndex: tabs.currentIndex

            // Silence.
            ColumnLayout {
                spacing: Theme.spacing
                RowLayout {
                    id: thresholdRow
                    Layout.fillWidth: true
                    NumberField {
                        id: silenceThreshold
                        objectName: "silenceThreshold"
                        Layout.fillWidth: true
                        label: qsTr("Threshold")
                        unit: qsTr("dB")
                        value: -22
                        from: -80
                        to: 0
                        decimals: 1
                    }
                    Button {
                        objectName: "silenceThresholdPickerButton"
                        text: qsTr("Pick…")
                        enabled: panel.hasMedia
                        onClicked: {
                            picker.thresholdDb = silenceThreshold.value;
                            picker.trackIndices = panel.selectedTracks;
                            picker.open();
                        }
                    }
                }
                NumberField {
                    id: silencePadBefore
                    objectName: "silencePaddingBefore"
                    Layout.fillWidth: true
                    label: qsTr("Keep before sound")
                    unit: qsTr("s")
                    value: 0.1
                    to: 10
                }
                NumberField {
                    id: silencePadAfter
                    objectName: "silencePaddingAfter"
                    Layout.fillWidth: true
                    label: qsTr("Keep after sound")
                    unit: qsTr("s")
                    value: 0.1
                    to: 10
                }
                NumberField {
                    id: silenceMinCut
                    objectName: "silenceMinCut"
                    Layout.fillWidth: true
                    label: qsTr("Shortest silence cut")
                    unit: qsTr("s")
                    value: 1.0
                    to: 600
                }
                NumberField {
                    id: silenceMinKept
                    objectName: "silenceMinKept"
                    Layout.fillWidth: true
                    label: qsTr("Shortest sound kept")
                    unit: qsTr("s")
                    value: 1.0
                    to: 600
                }
                CheckBox {
                    id: silenceClear
                    objectName: "silenceClearCheckbox"
                    text: qsTr("Replace existing cuts")
                }
                Button {
                    objectName: "silenceApplyButton"
                    text: qsTr("Detect and cut silence")
                    highlighted: true
                    enabled: panel.canDetect
                    Layout.fillWidth: true
                    onClicked: panel.detectSilence()
                    ToolTip.visible: hovered
                    ToolTip.text: keys.tip(text, "detect_silence")
                }
            }

            // Speechless (voice activity).
            ColumnLayout {
                spacing: Theme.spacing
                NumberField {
                    id: vadThreshold
                    objectName: "speechlessThreshold"
                    Layout.fillWidth: true
                    label: qsTr("Speech sensitivity")
                    value: 0.5
                    from: 0.05
                    to: 0.95
                }
                NumberField {
                    id: vadMinSpeech
                    objectName: "speechlessMinSpeech"
                    Layout.fillWidth: true
                    label: qsTr("Shortest speech")
                    unit: qsTr("s")
                    value: 0.25
                    to: 60
                }
                NumberField {
                    id: vadMinSilence
                    objectName: "speechlessMinSilence"
                    Layout.fillWidth: true
                    label: qsTr("Shortest pause cut")
                    unit: qsTr("s")
                    value: 1.0
                    to: 600
                }
                NumberField {
                    id: vadPadBefore
                    objectName: "speechlessPaddingBefore"
                    Layout.fillWidth: true
                    label: qsTr("Keep before speech")
                    unit: qsTr("s")
                    value: 0.1
                    to: 10
                }
                NumberField {
                    id: vadPadAfter
                    objectName: "speechlessPaddingAfter"
                    Layout.fillWidth: true
                    label: qsTr("Keep after speech")
                    unit: qsTr("s")
                    value: 0.1
                    to: 10
                }
                CheckBox {
                    id: vadClear
                    objectName: "speechlessClearCheckbox"
                    text: qsTr("Replace existing cuts")
                }
                Button {
                    objectName: "speechlessApplyButton"
                    text: qsTr("Detect and cut speechless parts")
                    highlighted: true
                    enabled: panel.canDetect
                    Layout.fillWidth: true
                    onClicked: panel.detectSpeechless()
                    ToolTip.visible: hovered
                    ToolTip.text: keys.tip(text, "detect_speechless")
                }
            }

            // Black frames.
            ColumnLayout {
                spacing: Theme.spacing
                NumberField {
                    id: blackAvg
                    objectName: "blackAverageBrightness"
                    Layout.fillWidth: true
                    label: qsTr("Average brightness up to")
                    value: 90
                    to: 255
                    decimals: 0
                    // Sections found with other thresholds are no longer what the fields say.
                    onEdited: panel.analysis.clearBlackDetection()
                }
                NumberField {
                    id: blackMax
                    objectName: "blackMaxBrightness"
                    Layout.fillWidth: true
                    label: qsTr("Brightest pixel up to")
                    value: 30
                    to: 255
                    decimals: 0
                    onEdited: panel.analysis.clearBlackDetection()
                }
                NumberField {
                    id: blackMinFrames
                    objectName: "blackMinFrames"
                    Layout.fillWidth: true
                    label: qsTr("Shortest black run")
                    unit: qsTr("frames")
                    value: 3
                    from: 1
                    to: 1000
                    decimals: 0
                    onEdited: panel.analysis.clearBlackDetection()
                }
                BlackFrameArea {
                    Layout.fillWidth: true
                    analysis: panel.analysis
                }
                CheckBox {
                    id: blackClear
                    objectName: "blackClearCheckbox"
                    text: qsTr("Replace existing cuts")
                }
                CheckBox {
                    objectName: "blackVisualizationCheckbox"
                    text: qsTr("Show black and picture sections on the timeline")
                    enabled: !!panel.analysis && panel.analysis.hasBlackDetectionCache
                    checked: !!panel.analysis && panel.analysis.blackVisualizationVisible
                    onToggled: panel.analysis.setBlackVisualizationVisible(checked)
                }
                Button {
                    objectName: "blackShowButton"
                    text: qsTr("Show black sections")
                    enabled: panel.canDetectBlack
                    Layout.fillWidth: true
                    onClicked: panel.showBlackSections()
                    ToolTip.visible: hovered
                    ToolTip.text: keys.tip(qsTr("Find the black sections and show them on the timeline without cutting"), "show_black_sections")
                }
                Button {
                    objectName: "blackApplyButton"
                    text: qsTr("Detect and cut black frames")
                    highlighted: true
                    enabled: panel.canDetectBlack
                    Layout.fillWidth: true
                    onClicked: panel.detectBlack()
                    ToolTip.visible: hovered
                    ToolTip.text: keys.tip(text, "detect_black")
                }
            }
        }

        // Progress and cancel of the run in flight.
        RowLayout {
            Layout.fillWidth: true
            visible: panel.busy
            ProgressBar {
                objectName: "analysisProgress"
                Layout.fillWidth: true
                from: 0
                to: 100
                value: panel.analysis ? panel.analysis.progress : 0
                indeterminate: !panel.analysis || panel.analysis.progress <= 0
            }
            Button {
                objectName: "analysisCancelButton"
                text: qsTr("Cancel")
                onClicked: panel.analysis.cancel_analysis()
            }
        }
        Label {
            objectName: "analysisMessage"
            Layout.fillWidth: true
            // Wrapped to the panel's width: a long message does not widen the panel.
            Layout.preferredWidth: 0
            visible: text.length > 0 && panel.messageTab === tabs.currentIndex
            wrapMode: Text.Wrap
            color: panel.lastError.length > 0 ? Theme.danger : Theme.success
            text: panel.lastError.length > 0 ? panel.lastError : panel.lastResult
        }
        Item {
            Layout.fillHeight: true
        }
    }

    ThresholdPicker {
        id: picker
        parent: Overlay.overlay
        anchors.centerIn: parent
        analysis: panel.analysis
        onPicked: db => silenceThreshold.value = Math.round(db * 10) / 10
    }
}
