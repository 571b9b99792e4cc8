import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../panels/common"

// The preferences: general options, keyboard shortcut sets (the built-in ones and the user's own,
// each shortcut editable), the light or dark theme, the margins and the interface language. Each page
// has its own object of the workspace (the appearance page the theme and language controllers);
// every change goes straight to it and the settings store keeps it: the dialog only shows what is
// stored.
PanelDialog {
    id: dialog
    objectName: "settingsDialog"

    property var workspace: null
    property var themeController: null
    property var languageController: null
    readonly property var generalSettings: workspace ? workspace.generalSettings : null
    readonly property var editingSettings: workspace ? workspace.editingSettings : null
    readonly property var transcriptionSettings: workspace ? workspace.transcriptionSettings : null
    readonly property var shortcutSettings: workspace ? workspace.shortcutSettings : null

    // Bumped on every change the pages' objects announce; the bindings below read it so that they
    // follow the store (its getters are plain calls).
    property int revision: 0
    // The command whose shortcut is being recorded, "" when none.
    property string capturingAction: ""

    title: qsTr("Settings")
    width: Math.min(parent ? parent.width - 40 : 860, 860)
    height: Math.min(parent ? parent.height - 40 : 640, 640)

    function bumpRevision() {
        revision++;
    }
    // A setting of the general page.
    function setting(name) {
        revision;
        return generalSettings ? generalSettings[name]() : undefined;
    }
    function shortcutText(action) {
        revision;
        if (!shortcutSettings)
            return "";
        const sequences = shortcutSettings.shortcuts(action);
        return sequences.length > 0 ? sequences.map(s => shortcutSettings.shortcut_display_text(s)).join(", ") : qsTr("None");
    }
    function keysetIndex(sets) {
        revision;
        const active = shortcutSettings ? shortcutSettings.active_keyset() : "";
        for (let i = 0; i < sets.length; ++i)
            if (sets[i].name === active)
                return i;
        return -1;
    }

    // A check box that shows one stored on/off setting and stores each change of it.
    component SettingCheckBox: CheckBox {
        property string key
        checked: dialog.setting(key) === true
        onToggled: dialog.generalSettings["set_" + key](checked)
    }

    onAboutToShow: {
        capturingAction = "";
        revision++;
        tabs.forceActiveFocus();
    }

    Connections {
        target: dialog.shortcutSettings
        function onShortcut_changed() {
            dialog.revision++;
        }
        // The names of the keys are read again in the new language once its translator is in place.
        function onLanguage_changed() {
            Qt.callLater(dialog.bumpRevision);
        }
        function onKeysets_changed() {
            dialog.revision++;
        }
        function onActive_keyset_changed() {
            dialog.revision++;
        }
    }
    Connections {
        target: dialog.generalSettings
        function onCheck_updates_on_startup_changed() {
            dialog.revision++;
        }
        function onAllow_telemetry_changed() {
            dialog.revision++;
        }
        function onHints_enabled_changed() {
            dialog.revision++;
        }
        function onHardware_decoding_changed() {
            dialog.revision++;
        }
        function onShow_export_stats_changed() {
            dialog.revision++;
        }
        function onFrame_strip_show_frame_types_changed() {
            dialog.revision++;
        }
        function onTimecode_show_frame_types_changed() {
            dialog.revision++;
        }
        function onFrame_strip_context_frames_changed() {
            dialog.revision++;
        }
        function onTranscript_font_size_changed() {
            dialog.revision++;
        }
        function onTranscript_show_timestamps_changed() {
            dialog.revision++;
        }
        function onTranscript_show_speaker_turns_changed() {
            dialog.revision++;
        }
        function onTranscript_sync_timeline_changed() {
            dialog.revision++;
        }
        function onTranscript_select_pauses_changed() {
            dialog.revision++;
        }
    }

    header: ColumnLayout {
        spacing: 0
        Label {
            Layout.fillWidth: true
            text: dialog.title
            font.bold: true
            font.pixelSize: Qt.application.font.pixelSize * 1.2
            padding: 12
            bottomPadding: 6
        }
        TabBar {
            id: tabs
            objectName: "settingsTabs"
            Layout.fillWidth: true
            TabButton {
                objectName: "settingsTabGeneral"
                text: qsTr("General")
                width: implicitWidth
            }
            TabButton {
                objectName: "settingsTabEditing"
                text: qsTr("Editing")
                width: implicitWidth
            }
            TabButton {
                objectName: "settingsTabTranscription"
                text: qsTr("Transcription")
                width: implicitWidth
            }
            TabButton {
                objectName: "settingsTabShortcuts"
                text: qsTr("Keyboard shortcuts")
                width: implicitWidth
            }
            TabButton {
                objectName: "settingsTabAppearance"
                text: qsTr("Appearance and language")
                width: implicitWidth
            }
        }
    }

    contentItem: StackLayout {
        currentIndex: tabs.currentIndex

        // ---- general ----
        ScrollView {
            id: generalPage
            clip: true
            contentWidth: availableWidth
            ColumnLayout {
                width: generalPage.availableWidth
                spacing: 6

                Label {
                    text: qsTr("Start-up and privacy")
                    font.bold: true
                }
                SettingCheckBox {
                    objectName: "settingsCheckUpdates"
                    text: qsTr("Check for updates when the program starts")
                    key: "check_updates_on_startup"
                }
                SettingCheckBox {
                    objectName: "settingsTelemetry"
                    text: qsTr("Send anonymous usage statistics")
                    key: "allow_telemetry"
                }
                RowLayout {
                    SettingCheckBox {
                        objectName: "settingsHints"
                        text: qsTr("Show hints")
                        key: "hints_enabled"
                    }
                    Button {
                        objectName: "settingsResetHints"
                        text: qsTr("Show all hints again")
                        onClicked: {
                            dialog.generalSettings.reset_milestones();
                            dialog.generalSettings.set_hints_enabled(true);
                        }
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Start the tips from the beginning, also those already dismissed")
                    }
                }

                Label {
                    text: qsTr("Video")
                    font.bold: true
                    Layout.topMargin: 8
                }
                RowLayout {
                    Label {
                        text: qsTr("Hardware decoding")
                    }
                    ChoiceBox {
                        objectName: "settingsHardwareDecoding"
                        Layout.preferredWidth: 240
                        // The settings model's labels, in the interface's language (the two the model
                        // words itself are listed here for the translators).
                        readonly property var translatedLabels: [QT_TRANSLATE_NOOP("SettingsModel", "Off (software decoding)"), QT_TRANSLATE_NOOP("SettingsModel", "Auto (prefer hardware)")]
                        model: (dialog.generalSettings ? dialog.generalSettings.available_hardware_devices() : []).map(function (entry) {
                                return {
                                    "value": entry.value,
                                    "label": qsTranslate("SettingsModel", entry.label)
                                };
                            })
                        value: dialog.setting("hardware_decoding")
                        onActivated: dialog.generalSettings.set_hardware_decoding(currentValue)
                    }
                }
                SettingCheckBox {
                    objectName: "settingsFrameStripTypes"
                    text: qsTr("Show frame types in the frame strip")
                    key: "frame_strip_show_frame_types"
                }
                SettingCheckBox {
                    objectName: "settingsTimecodeTypes"
                    text: qsTr("Show the frame type beside the timecode")
                    key: "timecode_show_frame_types"
                }
                RowLayout {
                    Label {
                        text: qsTr("Frames shown on each side in the frame strip")
                    }
                    SpinBox {
                        objectName: "settingsContextFrames"
                        from: 1
                        to: 10
                        editable: true
                        value: dialog.setting("frame_strip_context_frames") || 4
                        onValueModified: dialog.generalSettings.set_frame_strip_context_frames(value)
                    }
                }
                SettingCheckBox {
                    objectName: "settingsExportStats"
                    text: qsTr("Show statistics after an export")
                    key: "show_export_stats"
                }

                Label {
                    text: qsTr("Transcript")
                    font.bold: true
                    Layout.topMargin: 8
                }
                RowLayout {
                    Label {
                        text: qsTr("Text size")
                    }
                    SpinBox {
                        objectName: "settingsTranscriptFontSize"
                        from: 8
                        to: 48
                        editable: true
                        value: dialog.setting("transcript_font_size") || 14
                        onValueModified: dialog.generalSettings.set_transcript_font_size(value)
                    }
                }
                SettingCheckBox {
                    objectName: "settingsTranscriptTimestamps"
                    text: qsTr("Show timestamps")
                    key: "transcript_show_timestamps"
                }
                SettingCheckBox {
                    objectName: "settingsTranscriptSpeakerTurns"
                    text: qsTr("Mark speaker changes")
                    key: "transcript_show_speaker_turns"
                }
                SettingCheckBox {
                    objectName: "settingsTranscriptSync"
                    text: qsTr("Select on the timeline what is selected in the transcript")
                    key: "transcript_sync_timeline"
                }
                SettingCheckBox {
                    objectName: "settingsTranscriptSelectPauses"
                    text: qsTr("A selection takes in the pauses between its words")
                    key: "transcript_select_pauses"
                }
            }
        }

        // ---- editing, transcription ----
        EditingSettingsPage {
            editingSettings: dialog.editingSettings
            shortcutSettings: dialog.shortcutSettings
        }
        TranscriptionSettingsPage {
            transcriptionSettings: dialog.transcriptionSettings
        }

        // ---- keyboard shortcuts ----
        ColumnLayout {
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTr("Shortcut set")
                }
                ComboBox {
                    id: keysetCombo
                    objectName: "settingsKeysetCombo"
                    Layout.preferredWidth: 300
                    model: {
                        dialog.revision;
                        return dialog.shortcutSettings ? dialog.shortcutSettings.available_keysets() : [];
                    }
                    textRole: "name"
                    displayText: {
                        dialog.revision;
                        if (!dialog.shortcutSettings)
                            return "";
                        const name = dialog.shortcutSettings.active_keyset();
                        if (!name)
                            return qsTr("Custom");
                        return dialog.shortcutSettings.is_keyset_modified() ? qsTr("%1 (modified)").arg(name) : name;
                    }
                    currentIndex: dialog.keysetIndex(model)
                    delegate: ItemDelegate {
                        required property var modelData
                        width: keysetCombo.width
                        text: modelData.builtin ? modelData.name : qsTr("%1 (yours)").arg(modelData.name)
                    }
                    onActivated: index => dialog.shortcutSettings.apply_keyset(model[index].name)
                }
                Button {
                    objectName: "settingsKeysetReset"
                    text: qsTr("Reset changes")
                    enabled: {
                        dialog.revision;
                        return dialog.shortcutSettings ? dialog.shortcutSettings.is_keyset_modified() : false;
                    }
                    onClicked: dialog.shortcutSettings.apply_keyset(dialog.shortcutSettings.active_keyset())
                }
                Button {
                    objectName: "settingsKeysetDelete"
                    text: qsTr("Delete set")
                    enabled: {
                        dialog.revision;
                        const name = dialog.shortcutSettings ? dialog.shortcutSettings.active_keyset() : "";
                        return !!name && !dialog.shortcutSettings.is_builtin_keyset(name);
                    }
                    onClicked: {
                        const name = dialog.shortcutSettings.active_keyset();
                        if (dialog.shortcutSettings.delete_keyset(name))
                            dialog.shortcutSettings.apply_keyset(dialog.shortcutSettings.available_keysets()[0].name);
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: keysetName
                    objectName: "settingsKeysetName"
                    Layout.preferredWidth: 300
                    placeholderText: qsTr("Name of a new shortcut set")
                    onAccepted: saveKeyset.clicked()
                }
                Button {
                    id: saveKeyset
                    objectName: "settingsKeysetSave"
                    text: qsTr("Save as new set")
                    enabled: keysetName.text.trim().length > 0
                    onClicked: {
                        if (dialog.shortcutSettings.save_current_as_keyset(keysetName.text)) {
                            keysetError.text = "";
                            keysetName.text = "";
                        } else {
                            keysetError.text = qsTr("A set cannot be saved under this name.");
                        }
                    }
                }
                StatusText {
                    id: keysetError
                    objectName: "settingsKeysetError"
                    kind: "error"
                    Layout.fillWidth: true
                }
            }
            StatusText {
                objectName: "settingsCaptureHint"
                Layout.fillWidth: true
                text: dialog.capturingAction.length > 0 ? qsTr("Press the new shortcut, or Escape to keep the old one.") : ""
            }
            ListView {
                id: shortcutList
                objectName: "settingsShortcutList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: dialog.shortcutSettings ? dialog.shortcutSettings.commands() : []
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: shortcutList.contentHeight > shortcutList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool capturing: dialog.capturingAction === modelData.id
                    width: shortcutList.width - 12
                    height: 40
                    color: index % 2 ? palette.alternateBase : palette.base
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        Label {
                            Layout.preferredWidth: 260
                            text: qsTranslate("ShortcutActions", row.modelData.label)
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "shortcutKeys_" + row.modelData.id
                            Layout.fillWidth: true
                            text: row.capturing ? qsTr("Press a key…") : dialog.shortcutText(row.modelData.id)
                            font.italic: row.capturing
                            elide: Text.ElideRight
                        }
                        Button {
                            id: changeButton
                            objectName: "shortcutChange_" + row.modelData.id
                            text: qsTr("Change")
                            onClicked: {
                                dialog.capturingAction = row.modelData.id;
                                capture.forceActiveFocus();
                            }
                        }
                        Button {
                            objectName: "shortcutClear_" + row.modelData.id
                            text: qsTr("Clear")
                            onClicked: dialog.shortcutSettings.set_shortcuts(row.modelData.id, [])
                        }
                    }
                }
            }
            // Takes the keys while a shortcut is recorded.
            Item {
                id: capture
                objectName: "settingsShortcutCapture"
                Layout.preferredHeight: 0
                Layout.preferredWidth: 0
                Keys.onPressed: event => {
                    if (dialog.capturingAction.length === 0)
                        return;
                    event.accepted = true;
                    if (event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier) {
                        dialog.capturingAction = "";
                        return;
                    }
                    const sequence = dialog.shortcutSettings.encode_shortcut(event.key, event.modifiers);
                    if (sequence.length === 0)
                        // a modifier on its own: wait for the key
                        return;
                    dialog.shortcutSettings.set_shortcut(dialog.capturingAction, sequence);
                    dialog.capturingAction = "";
                    shortcutList.forceActiveFocus();
                }
                onActiveFocusChanged: if (!activeFocus)
                    dialog.capturingAction = ""
            }
        }

        // ---- appearance and language ----
        ColumnLayout {
            spacing: 8

            Label {
                text: qsTr("Theme")
                font.bold: true
            }
            RowLayout {
                RadioButton {
                    objectName: "settingsThemeLight"
                    text: qsTr("Light")
                    checked: dialog.themeController ? dialog.themeController.mode === "light" : true
                    onToggled: if (checked)
                        dialog.themeController.setMode("light")
                }
                RadioButton {
                    objectName: "settingsThemeDark"
                    text: qsTr("Dark")
                    checked: dialog.themeController ? dialog.themeController.mode === "dark" : false
                    onToggled: if (checked)
                        dialog.themeController.setMode("dark")
                }
            }
            RowLayout {
                Label {
                    text: qsTr("Spacing")
                }
                ChoiceBox {
                    objectName: "settingsMarginMode"
                    Layout.preferredWidth: 240
                    model: [{
                            "value": "very_tight",
                            "label": qsTr("Very tight")
                        }, {
                            "value": "tight",
                            "label": qsTr("Tight")
                        }, {
                            "value": "normal",
                            "label": qsTr("Normal")
                        }, {
                            "value": "airy",
                            "label": qsTr("Airy")
                        }, {
                            "value": "very_airy",
                            "label": qsTr("Very airy")
                        }]
                    value: dialog.themeController ? dialog.themeController.marginMode : "normal"
                    onActivated: dialog.themeController.setMarginMode(currentValue)
                }
            }
            Label {
                text: qsTr("Language")
                font.bold: true
                Layout.topMargin: 8
            }
            ChoiceBox {
                objectName: "settingsLanguage"
                Layout.preferredWidth: 300
                model: dialog.languageController ? dialog.languageController.availableLanguages : []
                textRole: "name"
                valueRole: "code"
                value: dialog.languageController ? dialog.languageController.currentLanguage : ""
                onActivated: dialog.languageController.setLanguage(currentValue)
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "settingsCloseButton"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
