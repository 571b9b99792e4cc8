import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../panels/common"

// The settings of moving around and of the timeline: how far the step and jump keys move the
// playhead (an amount in frames, seconds, groups of pictures or keyframes) and how tall a track's
// waveform row is. Each change is stored at once.
ScrollView {
    id: page
    objectName: "settingsEditingPage"

    property var editingSettings: null
    // The keys of the step and jump commands, shown beside each step.
    property var shortcutSettings: null
    // Bumped on every change of these settings; the bindings below read it (the getters are calls).
    property int revision: 0
    Connections {
        target: page.editingSettings
        function onSeek_settings_changed() {
            page.revision++;
        }
        function onTimeline_track_height_changed() {
            page.revision++;
        }
    }
    Connections {
        target: page.shortcutSettings
        function onShortcut_changed() {
            page.revision++;
        }
        function onActive_keyset_changed() {
            page.revision++;
        }
    }
    onVisibleChanged: if (visible)
        revision++

    clip: true
    contentWidth: availableWidth

    readonly property var seek: {
        revision;
        return editingSettings ? editingSettings.seek_settings() : ({});
    }
    readonly property var units: [{
            "value": "frames",
            "label": qsTr("frames")
        }, {
            "value": "seconds",
            "label": qsTr("seconds")
        }, {
            "value": "gops",
            "label": qsTr("groups of pictures")
        }, {
            "value": "keyframes",
            "label": qsTr("keyframes")
        }]
    // The six plain values with one of them replaced.
    function storeSeek(size, amount, unit) {
        const s = Object.assign({}, seek);
        if (amount !== undefined)
            s[size + "_amount"] = amount;
        if (unit !== undefined)
            s[size + "_unit"] = unit;
        editingSettings.set_seek_settings(s.small_amount, s.small_unit, s.medium_amount, s.medium_unit, s.large_amount, s.large_unit);
    }
    function keysOf(back, forward) {
        revision;
        if (!shortcutSettings)
            return "";
        const first = name => {
            const list = shortcutSettings.shortcuts(name).filter(k => k && k.length > 0);
            return list.length > 0 ? list[0] : "";
        };
        const keys = [first(back), first(forward)].filter(k => k.length > 0);
        return keys.join(" / ");
    }

    ColumnLayout {
        width: page.availableWidth
        spacing: 6

        Label {
            text: qsTr("Moving the playhead")
            font.bold: true
        }
        Repeater {
            model: [{
                    "size": "small",
                    "label": qsTr("Step"),
                    "back": "seek_small_back",
                    "forward": "seek_small_forward"
                }, {
                    "size": "medium",
                    "label": qsTr("Jump"),
                    "back": "seek_medium_back",
                    "forward": "seek_medium_forward"
                }, {
                    "size": "large",
                    "label": qsTr("Far jump"),
                    "back": "seek_large_back",
                    "forward": "seek_large_forward"
                }]
            delegate: RowLayout {
                id: seekRow
                required property var modelData
                spacing: 8
                Label {
                    text: seekRow.modelData.label
                    Layout.preferredWidth: 140
                    elide: Text.ElideRight
                }
                TextField {
                    objectName: "settingsSeekAmount_" + seekRow.modelData.size
                    Layout.preferredWidth: 80
                    horizontalAlignment: Text.AlignRight
                    selectByMouse: true
                    validator: DoubleValidator {
                        bottom: 0.001
                        top: 100000
                        decimals: 3
                        notation: DoubleValidator.StandardNotation
                        locale: "C"
                    }
                    text: {
                        const v = page.seek[seekRow.modelData.size + "_amount"];
                        return v === undefined ? "" : String(Number(v));
                    }
                    onEditingFinished: {
                        const v = Number(text);
                        if (isFinite(v) && v > 0 && v !== Number(page.seek[seekRow.modelData.size + "_amount"]))
                            page.storeSeek(seekRow.modelData.size, v, undefined);
                    }
                }
                ChoiceBox {
                    objectName: "settingsSeekUnit_" + seekRow.modelData.size
                    Layout.preferredWidth: 220
                    model: page.units
                    value: page.seek[seekRow.modelData.size + "_unit"]
                    onActivated: page.storeSeek(seekRow.modelData.size, undefined, currentValue)
                }
                Label {
                    opacity: 0.7
                    text: page.keysOf(seekRow.modelData.back, seekRow.modelData.forward)
                }
            }
        }

        Label {
            text: qsTr("Timeline")
            font.bold: true
            Layout.topMargin: 8
        }
        RowLayout {
            Label {
                text: qsTr("Track height")
            }
            SpinBox {
                objectName: "settingsTrackHeight"
                from: 24
                to: 200
                stepSize: 4
                editable: true
                value: {
                    page.revision;
                    return page.editingSettings ? page.editingSettings.timeline_track_height() : 72;
                }
                onValueModified: page.editingSettings.set_timeline_track_height(value)
            }
            Label {
                text: qsTr("pixels")
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
