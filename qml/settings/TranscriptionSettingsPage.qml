import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../panels/common"

// The settings of recognition and subtitles: where speech models are downloaded from (the other
// source is tried when the first fails), and how subtitles made from the transcript are broken into
// lines and cues. Each change is stored at once.
ScrollView {
    id: page
    objectName: "settingsTranscriptionPage"

    property var transcriptionSettings: null
    // Bumped on every change of these settings; the bindings below read it (the getters are calls).
    property int revision: 0
    Connections {
        target: page.transcriptionSettings
        function onModel_source_changed() {
            page.revision++;
        }
        function onSubtitle_settings_changed() {
            page.revision++;
        }
    }
    onVisibleChanged: if (visible)
        revision++

    function setting(name) {
        revision;
        return transcriptionSettings ? transcriptionSettings[name]() : undefined;
    }

    clip: true
    contentWidth: availableWidth

    ColumnLayout {
        width: page.availableWidth
        spacing: 6

        Label {
            text: qsTr("Speech models")
            font.bold: true
        }
        RowLayout {
            Label {
                text: qsTr("Download from")
            }
            ChoiceBox {
                objectName: "settingsModelSource"
                Layout.preferredWidth: 420
                model: [{
                        "value": "huggingface",
                        "fallback": "vlr_production",
                        "label": qsTr("The public model repository, else the Vellaro server")
                    }, {
                        "value": "vlr_production",
                        "fallback": "huggingface",
                        "label": qsTr("The Vellaro server, else the public model repository")
                    }]
                value: page.setting("model_source_primary")
                onActivated: index => {
                    page.transcriptionSettings.set_model_source_primary(model[index].value);
                    page.transcriptionSettings.set_model_source_fallback(model[index].fallback);
                }
            }
        }

        Label {
            text: qsTr("Subtitles")
            font.bold: true
            Layout.topMargin: 8
        }
        GridLayout {
            columns: 3
            columnSpacing: 8
            Label {
                text: qsTr("Characters per line at most")
            }
            SpinBox {
                objectName: "settingsSubtitleChars"
                from: 20
                to: 100
                editable: true
                value: page.setting("subtitle_max_chars_per_line") || 50
                onValueModified: page.transcriptionSettings.set_subtitle_max_chars_per_line(value)
            }
            Item {
                Layout.fillWidth: true
            }
            Label {
                text: qsTr("Lines per subtitle at most")
            }
            SpinBox {
                objectName: "settingsSubtitleLines"
                from: 1
                to: 3
                editable: true
                value: page.setting("subtitle_max_lines") || 2
                onValueModified: page.transcriptionSettings.set_subtitle_max_lines(value)
            }
            Item {
            }
            Label {
                text: qsTr("Longest time on screen")
            }
            // In tenths of a second.
            SpinBox {
                objectName: "settingsSubtitleDuration"
                from: 20
                to: 300
                stepSize: 5
                editable: true
                value: Math.round((page.setting("subtitle_max_duration") || 7) * 10)
                textFromValue: (v, locale) => (v / 10).toFixed(1)
                valueFromText: (text, locale) => Math.round(Number(text) * 10)
                validator: DoubleValidator {
                    bottom: 2
                    top: 30
                    decimals: 1
                    notation: DoubleValidator.StandardNotation
                    locale: "C"
                }
                onValueModified: page.transcriptionSettings.set_subtitle_max_duration(value / 10)
            }
            Label {
                text: qsTr("seconds")
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
