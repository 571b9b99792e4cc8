import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"

// The controls of one track row: colour, name, mute, volume and collapse.
Rectangle {
    id: header

    property var backend: null
    property var row: ({})
    // The track's state object, whose colour can be changed here.
    property var trackState: null
    readonly property int trackIndex: row && row.index !== undefined ? row.index : 0
    // The name changes only when the label does: the row is updated with every new piece of its
    // waveform, and a name being typed stays.
    // The name the program gives a track ("Track 2") is shown in the interface's language; a name
    // the user gave stays as written.
    readonly property string label: !row || !row.label ? "" : row.label === "Track " + (trackIndex + 1) ? qsTr("Track %1").arg(trackIndex + 1) : row.label
    readonly property color trackColor: trackState ? trackState.color : (row && row.color ? row.color : Theme.accent)

    color: Theme.panelAlt
    border.color: Theme.border

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        Rectangle {
            id: swatch
            objectName: "trackColor" + header.trackIndex
            Layout.preferredWidth: 8
            Layout.fillHeight: true
            radius: 2
            color: header.trackColor
            MouseArea {
                anchors.fill: parent
                enabled: !!header.trackState
                cursorShape: Qt.PointingHandCursor
                onClicked: colourPopup.open()
            }
            Popup {
                id: colourPopup
                objectName: "trackColorPopup" + header.trackIndex
                x: swatch.width + 4
                padding: Theme.spacing
                Grid {
                    columns: 4
                    spacing: 4
                    Repeater {
                        model: Theme.trackColors
                        delegate: Rectangle {
                            required property var modelData
                            required property int index
                            objectName: "trackColorChoice" + index
                            width: 22
                            height: 22
                            radius: 3
                            color: modelData
                            border.color: Qt.colorEqual(modelData, header.trackColor) ? Theme.text : Theme.border
                            border.width: Qt.colorEqual(modelData, header.trackColor) ? 2 : 1
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    header.trackState.color = parent.modelData;
                                    colourPopup.close();
                                }
                            }
                        }
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 2
                TextField {
                    id: nameField
                    objectName: "trackNameField" + header.trackIndex
                    Layout.fillWidth: true
                    Layout.minimumWidth: 40
                    text: header.label
                    selectByMouse: true
                    font.pixelSize: 12
                    onEditingFinished: if (header.backend && text !== header.label)
                        header.backend.setTrackName(header.trackIndex, text)
                    ToolTip.visible: hovered && !activeFocus
                    ToolTip.text: qsTr("Track name")
                }
                ToolButton {
                    objectName: "trackMuteButton" + header.trackIndex
                    text: qsTr("M")
                    checkable: true
                    checked: !!(header.row && header.row.muted)
                    implicitWidth: 28
                    onToggled: header.backend.setTrackMuted(header.trackIndex, checked)
                    ToolTip.visible: hovered
                    ToolTip.text: checked ? qsTr("Unmute track") : qsTr("Mute track")
                }
                ToolButton {
                    objectName: "trackCollapseButton" + header.trackIndex
                    text: header.row && header.row.collapsed ? "\u25b8" : "\u25be"
                    implicitWidth: 24
                    onClicked: header.backend.setTrackCollapsed(header.trackIndex, !(header.row && header.row.collapsed))
                    ToolTip.visible: hovered
                    ToolTip.text: header.row && header.row.collapsed ? qsTr("Expand track") : qsTr("Collapse track")
                }
            }
            RowLayout {
                visible: !(header.row && header.row.collapsed)
                Layout.fillWidth: true
                spacing: 2
                Slider {
                    id: volumeSlider
                    objectName: "trackVolumeSlider" + header.trackIndex
                    Layout.fillWidth: true
                    Layout.minimumWidth: 40
                    from: 0
                    to: 8
                    stepSize: 0.05
                    value: header.row && header.row.volume !== undefined ? header.row.volume : 1.0
                    onMoved: header.backend.setTrackVolume(header.trackIndex, value)
                    // A double click brings the level back to unity.
                    TapHandler {
                        onDoubleTapped: header.backend.setTrackVolume(header.trackIndex, 1.0)
                    }
                }
                Label {
                    objectName: "trackVolumeLabel" + header.trackIndex
                    text: qsTr("%1 %").arg(Math.round(volumeSlider.value * 100))
                    color: Theme.textMuted
                    font.pixelSize: 11
                    Layout.preferredWidth: 44
                    horizontalAlignment: Text.AlignRight
                }
            }
            Label {
                visible: !!(header.row && header.row.error)
                text: header.row && header.row.error ? header.row.error : ""
                color: Theme.danger
                font.pixelSize: 11
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
