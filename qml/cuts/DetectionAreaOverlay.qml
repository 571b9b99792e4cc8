import QtQuick
import "../common"

// The black-frame detection area over the picture: the parts it leaves out are dimmed and the part
// it looks at is framed. Laid over the video item, whose size it takes.
Item {
    id: overlay
    objectName: "detectionAreaOverlay"

    property var analysis: null

    // The examined part as fractions of the picture, each edge kept inside it.
    function fraction(percent) {
        return Math.max(0, Math.min(100, Number(percent) || 0)) / 100;
    }
    readonly property real topEdge: analysis ? fraction(analysis.detectionAreaTop) : 0
    readonly property real bottomEdge: analysis ? fraction(analysis.detectionAreaBottom) : 0
    readonly property real leftEdge: analysis ? fraction(analysis.detectionAreaLeft) : 0
    readonly property real rightEdge: analysis ? fraction(analysis.detectionAreaRight) : 0

    visible: !!analysis && analysis.showDetectionOverlay

    readonly property color shade: Theme.detectionShade

    Rectangle {
        id: frame
        objectName: "detectionAreaFrame"
        x: overlay.width * overlay.leftEdge
        y: overlay.height * overlay.topEdge
        width: Math.max(0, overlay.width * (1 - overlay.leftEdge - overlay.rightEdge))
        height: Math.max(0, overlay.height * (1 - overlay.topEdge - overlay.bottomEdge))
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
    }
    // The four parts left out.
    Rectangle {
        x: 0
        y: 0
        width: overlay.width
        height: frame.y
        color: overlay.shade
    }
    Rectangle {
        x: 0
        y: frame.y + frame.height
        width: overlay.width
        height: Math.max(0, overlay.height - y)
        color: overlay.shade
    }
    Rectangle {
        x: 0
        y: frame.y
        width: frame.x
        height: frame.height
        color: overlay.shade
    }
    Rectangle {
        x: frame.x + frame.width
        y: frame.y
        width: Math.max(0, overlay.width - x)
        height: frame.height
        color: overlay.shade
    }
}
