import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../panels/common"

// How the mixed audio track of an export is written: chosen to suit the output format, or with the
// codec, sample rate, channels and bit rate the user picks ("Auto" in any of them leaves that one to
// the export). The choices belong to the timeline's audio and last until the program ends.
ColumnLayout {
    id: box
    objectName: "exportMixFormat"

    property var timeline: null   // the TimelineBackend
    readonly property bool manual: !!timeline && timeline.mixMode === "manual"

    // The timeline's option labels, in the interface's language (listed here for the translators).
    readonly property var translatedLabels: [QT_TRANSLATE_NOOP("TimelineBackend", "Auto"), QT_TRANSLATE_NOOP("TimelineBackend", "FLAC (Lossless)"), QT_TRANSLATE_NOOP("TimelineBackend", "PCM (Uncompressed)"), QT_TRANSLATE_NOOP("TimelineBackend", "Mono"), QT_TRANSLATE_NOOP("TimelineBackend", "Stereo"), QT_TRANSLATE_NOOP("TimelineBackend", "5.1 Surround")]
    function translated(options) {
        return (options || []).map(function (entry) {
                return {
                    "value": entry.value,
                    "label": qsTranslate("TimelineBackend", entry.label)
                };
            });
    }

    spacing: 4

    Label {
        text: qsTr("Mix format")
    }
    RowLayout {
        RadioButton {
            objectName: "exportMixModeAuto"
            text: qsTr("Automatic")
            checked: !box.manual
            onToggled: if (checked)
                box.timeline.setMixMode("auto")
        }
        RadioButton {
            objectName: "exportMixModeManual"
            text: qsTr("Custom")
            checked: box.manual
            onToggled: if (checked)
                box.timeline.setMixMode("manual")
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        enabled: box.manual
        Label {
            text: qsTr("Codec")
            Layout.preferredWidth: 130
        }
        ChoiceBox {
            objectName: "exportMixCodec"
            Layout.fillWidth: true
            Layout.maximumWidth: 320
            model: box.translated(box.timeline ? box.timeline.validAudioCodecs : [])
            value: box.timeline ? box.timeline.mixCodec : ""
            fallbackIndex: 0
            onActivated: box.timeline.setMixCodec(currentValue)
        }
        Label {
            text: qsTr("Sample rate")
            Layout.preferredWidth: 130
        }
        ChoiceBox {
            objectName: "exportMixSampleRate"
            Layout.fillWidth: true
            Layout.maximumWidth: 320
            model: box.translated(box.timeline ? box.timeline.sampleRateOptions : [])
            value: box.timeline ? box.timeline.mixSampleRate : 0
            fallbackIndex: 0
            onActivated: box.timeline.setMixSampleRate(currentValue)
        }
        Label {
            text: qsTr("Channels")
            Layout.preferredWidth: 130
        }
        ChoiceBox {
            objectName: "exportMixChannels"
            Layout.fillWidth: true
            Layout.maximumWidth: 320
            model: box.translated(box.timeline ? box.timeline.channelOptions : [])
            value: box.timeline ? box.timeline.mixChannels : ""
            fallbackIndex: 0
            onActivated: box.timeline.setMixChannels(currentValue)
        }
        Label {
            text: qsTr("Bit rate")
            Layout.preferredWidth: 130
        }
        ChoiceBox {
            objectName: "exportMixBitrate"
            Layout.fillWidth: true
            Layout.maximumWidth: 320
            model: box.translated(box.timeline ? box.timeline.bitrateOptions : [])
            value: box.timeline ? box.timeline.mixBitrate : 0
            fallbackIndex: 0
            onActivated: box.timeline.setMixBitrate(currentValue)
        }
    }
}
