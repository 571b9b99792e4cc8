import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"

// The silence threshold picked on the waveform of the chosen tracks: the analysis controller gives
// one level (0 to 1) per column; dragging or clicking sets the threshold line, shown in dB.
Popup {
    id: picker
    objectName: "thresholdPicker"

    property var analysis: null
    property var trackIndices: [0]
    property real thresholdDb: -22
    signal picked(real db)

    property var levels: []

    function load() {
        levels = analysis ? analysis.getThresholdPickerWaveform(trackIndices, Math.max(1, Math.round(canvas.width))) : [];
        canvas.requestPaint();
    }
    // The picture runs on a dB scale from 0 dB at the top to `floorDb` at the bottom.
    readonly property real floorDb: -60
    function levelToDb(level) {
        return level > 0 ? 20 * Math.log(level) / Math.LN10 : floorDb;
    }
    function dbToY(db) {
        return canvas.height * Math.max(0, Math.min(1, db / floorDb));
    }
    function yToDb(y) {
        return floorDb * Math.max(0, Math.min(canvas.height, y)) / canvas.height;
    }

    width: 520
    height: 300
    modal: true
    focus: true
    padding: Theme.margin
    onOpened: load()

    contentItem: ColumnLayout {
        spacing: Theme.spacing
        SectionLabel {
            text: qsTr("Pick the silence threshold")
        }
        Label {
            text: qsTr("Everything below the line counts as silence.")
            color: Theme.textMuted
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.timelineBackground
            border.color: Theme.border
            Canvas {
                id: canvas
                objectName: "thresholdPickerCanvas"
                anchors.fill: parent
                anchors.margins: 1
                onWidthChanged: if (picker.opened)
                    picker.load()
                onPaint: {
                    var ctx = getContext("2d");
                    ctx.reset();
                    var n = picker.levels.length;
                    ctx.fillStyle = Theme.accent;
                    for (var i = 0; i < n && i < width; ++i) {
                        var h = height - picker.dbToY(picker.levelToDb(picker.levels[i]));
                        ctx.fillRect(i, height - h, 1, h);
                    }
                }
            }
            Label {
                anchors.centerIn: parent
                visible: picker.levels.length === 0
                text: qsTr("The audio is not ready yet")
                color: Theme.textMuted
            }
            Rectangle {
                objectName: "thresholdLine"
                x: 1
                width: canvas.width
                y: picker.dbToY(picker.thresholdDb)
                height: 2
                color: Theme.danger
            }
            MouseArea {
                anchors.fill: canvas
                onPressed: ev => picker.thresholdDb = picker.yToDb(ev.y)
                onPositionChanged: ev => picker.thresholdDb = picker.yToDb(ev.y)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "thresholdPickerValue"
                text: qsTr("%1 dB").arg(picker.thresholdDb.toFixed(1))
                color: Theme.text
                Layout.fillWidth: true
            }
            Button {
                text: qsTr("Cancel")
                onClicked: picker.close()
            }
            Button {
                objectName: "thresholdPickerApply"
                text: qsTr("Use this threshold")
                highlighted: true
                onClicked: {
                    picker.picked(picker.thresholdDb);
                    picker.close();
                }
            }
        }
    }
}
