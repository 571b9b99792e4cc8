import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"

// The part of the picture the black-frame detection looks at: how much of each edge it leaves out
// (letterbox bars, a logo, captions), a reset to the whole picture, and the area drawn over the
// preview. A changed area drops the black sections found for the old one.
ColumnLayout {
    id: area
    objectName: "blackFrameArea"

    property var analysis: null

    spacing: Theme.spacing

    function sync() {
        if (!analysis)
            return;
        topEdge.value = analysis.detectionAreaTop;
        bottomEdge.value = analysis.detectionAreaBottom;
        leftEdge.value = analysis.detectionAreaLeft;
        rightEdge.value = analysis.detectionAreaRight;
    }
    function apply() {
        if (analysis)
            analysis.setDetectionArea(topEdge.value, leftEdge.value, rightEdge.value, bottomEdge.value);
    }
    onAnalysisChanged: sync()
    Component.onCompleted: sync()
    Connections {
        target: area.analysis
        ignoreUnknownSignals: true
        function onDetectionAreaChanged() {
            area.sync();
        }
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Leave out of the picture")
        color: Theme.text
        wrapMode: Text.Wrap
    }
    // Opposite edges together take less than the whole picture.
    NumberField {
        id: topEdge
        objectName: "blackAreaTop"
        Layout.fillWidth: true
        label: qsTr("Top")
        unit: qsTr("%")
        to: 99 - bottomEdge.value
        decimals: 0
        onEdited: area.apply()
    }
    NumberField {
        id: bottomEdge
        objectName: "blackAreaBottom"
        Layout.fillWidth: true
        label: qsTr("Bottom")
        unit: qsTr("%")
        to: 99 - topEdge.value
        decimals: 0
        onEdited: area.apply()
    }
    NumberField {
        id: leftEdge
        objectName: "blackAreaLeft"
        Layout.fillWidth: true
        label: qsTr("Left")
        unit: qsTr("%")
        to: 99 - rightEdge.value
        decimals: 0
        onEdited: area.apply()
    }
    NumberField {
        id: rightEdge
        objectName: "blackAreaRight"
        Layout.fillWidth: true
        label: qsTr("Right")
        unit: qsTr("%")
        to: 99 - leftEdge.value
        decimals: 0
        onEdited: area.apply()
    }
    RowLayout {
        Layout.fillWidth: true
        CheckBox {
            objectName: "blackAreaOverlayCheckbox"
            Layout.fillWidth: true
            text: qsTr("Show on the preview")
            checked: !!area.analysis && area.analysis.showDetectionOverlay
            onToggled: area.analysis.setShowDetectionOverlay(checked)
        }
        Button {
            objectName: "blackAreaResetButton"
            text: qsTr("Whole picture")
            enabled: !!area.analysis && (area.analysis.detectionAreaTop !== 0 || area.analysis.detectionAreaBottom !== 0 || area.analysis.detectionAreaLeft !== 0 || area.analysis.detectionAreaRight !== 0)
            onClicked: area.analysis.resetDetectionArea()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Look at the whole picture again")
        }
    }
}
