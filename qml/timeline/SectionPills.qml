import QtQuick
import QtQuick.Controls
import "../common"

// The black and picture sections found by black-frame detection, as a strip of pills above the
// waveform. Pressing on a pill selects it; dragging extends the selection over the pills passed.
Item {
    id: strip
    objectName: "pillsContentArea"

    property var view: null       // the TimelineView, for the time mapping
    property var analysis: null
    readonly property var black: analysis ? analysis.blackSegments : []
    readonly property var white: analysis ? analysis.whiteSegments : []

    function sectionAt(t) {
        var all = black.concat(white);
        for (var i = 0; i < all.length; ++i)
            if (t >= all[i][0] && t < all[i][1])
                return all[i];
        return null;
    }

    // One section's pill.
    component Pill: Rectangle {
        required property var modelData
        x: strip.view.xOf(modelData[0]) + 1
        width: Math.max(1, (modelData[1] - modelData[0]) / strip.view.spp - 2)
        height: strip.height
        radius: height / 2
        border.color: Theme.border
    }
    Repeater {
        model: strip.white
        delegate: Pill {
            color: Theme.pictureSection
        }
    }
    Repeater {
        model: strip.black
        delegate: Pill {
            color: Theme.blackSection
        }
    }
    MouseArea {
        anchors.fill: parent
        property var first: null
        function select(x) {
            var here = strip.sectionAt(strip.view.timeAt(x));
            if (!first || !here)
                return;
            strip.view.backend.setSelection(Math.min(first[0], here[0]), Math.max(first[1], here[1]));
        }
        onPressed: ev => {
            first = strip.sectionAt(strip.view.timeAt(ev.x));
            select(ev.x);
        }
        onPositionChanged: ev => select(ev.x)
    }
}
