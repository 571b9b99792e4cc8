import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../common/Format.js" as Format

// The timeline: a time ruler, one waveform row per audio track with its controls, the cut ranges,
// the selection, the loop range, the playhead and the boundaries of joined files, and a scroll bar
// showing the visible part. Click seeks, drag selects; the wheel scrolls, Ctrl+wheel (or a pinch)
// zooms around the pointer.
Item {
    id: view
    objectName: "timelineView"
    // The tracks are where the user works: a tutorial hint keeps clear of them.
    readonly property bool hintKeepsClear: true

    property var workspace: null
    readonly property var backend: workspace ? workspace.timelineBackend : null
    property int headerWidth: 210
    property int rulerHeight: 24
    property int trackHeight: 68
    readonly property int collapsedHeight: 28

    readonly property real spp: backend && backend.secondsPerPixel > 0 ? backend.secondsPerPixel : 1
    readonly property real offset: backend ? backend.timeOffset : 0
    readonly property real duration: backend ? backend.duration : 0
    readonly property var rows: backend ? backend.trackData : []
    // The rows that have their delegates (headers and waveforms). New rows get theirs in a later turn
    // of the event loop, after what waits (a frame, the user's input): a file that opens builds much
    // of the window at once, and its track rows are built apart from the rest, so that no single turn
    // holds the window for long. Rows that go go at once.
    property int builtRowCount: 0
    onRowsChanged: {
        if (rows.length <= builtRowCount)
            builtRowCount = rows.length;
        else
            LaterTurns.run(view, "buildRows");
    }
    function buildRows() {
        builtRowCount = rows.length;
    }
    Component.onDestruction: LaterTurns.drop(view)
    readonly property var selection: backend ? backend.selectionRange : []
    readonly property real playhead: backend ? backend.playheadTime : 0
    readonly property real contentWidth: Math.max(0, content.width)
    // The height that shows every track row in full.
    readonly property int trackCount: rows.length
    readonly property int neededHeight: rulerHeight + pillsHeight + Math.max(1, trackCount) * trackHeight + 14 + 4
    readonly property var analysis: workspace ? workspace.analysisController : null
    readonly property bool showPills: !!analysis && analysis.blackVisualizationVisible && analysis.hasBlackDetectionCache
    readonly property int pillsHeight: showPills ? 18 : 0
    readonly property real visibleDuration: contentWidth * spp

    // The state object of a track (its colour lives there), null when the model has none.
    function trackState(index) {
        var states = backend && backend.audioTracksModel ? backend.audioTracksModel.tracks : [];
        for (var i = 0; i < states.length; ++i)
            if (states[i].index === index)
                return states[i];
        return null;
    }

    function xOf(t) {
        return (t - offset) / spp;
    }
    // The width of a time range, at least one pixel so that a short range stays visible.
    function widthOf(start, end) {
        return Math.max(1, (end - start) / spp);
    }
    function timeAt(x) {
        return Math.max(0, Math.min(duration, offset + x * spp));
    }

    function pushView(newOffset, newSpp) {
        if (!backend)
            return;
        backend.setViewParameters(Math.round(contentWidth), trackHeight, newOffset, newSpp);
    }
    function fitToView() {
        if (duration > 0 && contentWidth > 0)
            pushView(0, duration / contentWidth);
    }
    // Zoom by `factor` keeping the time under pixel `px` where it is.
    function zoomAround(px, factor) {
        var t = offset + px * spp;
        var s = spp * factor;
        pushView(t - px * s, s);
    }
    // Zooms in or out a step (the backend's step, its limits and its milestone) keeping the playhead
    // where it is on screen; a playhead outside the view comes to its middle.
    function zoomAroundPlayhead(zoomIn) {
        if (!backend || contentWidth <= 0)
            return;
        var px = xOf(playhead);
        if (px < 0 || px > contentWidth)
            px = contentWidth / 2;
        var t = playhead;
        if (zoomIn)
            backend.zoomIn();
        else
            backend.zoomOut();
        var s = backend.secondsPerPixel;
        pushView(t - px * s, s);
    }
    function scrollBy(pixels) {
        pushView(offset + pixels * spp, spp);
    }
    // Keeps the playhead on screen while playing.
    function follow(t) {
        if (contentWidth <= 0 || duration <= 0)
            return;
        var x = xOf(t);
        if (x < 0 || x > contentWidth)
            pushView(t - contentWidth * 0.1, spp);
    }

    onShowPillsChanged: if (workspace && workspace.hintManager)
        workspace.hintManager.set_black_visualization_visible(showPills)
    // A view that showed the whole timeline keeps showing all of it when its width changes.
    property real lastWidth: 0
    onContentWidthChanged: {
        var fitted = lastWidth > 0 && duration > 0 && lastWidth * spp >= duration * 0.999;
        lastWidth = contentWidth;
        if (fitted)
            fitToView();
        else
            pushView(offset, spp);
    }
    onTrackHeightChanged: pushView(offset, spp)
    onPlayheadChanged: if (workspace && workspace.transport.playing)
        follow(playhead)

    Connections {
        target: view.backend
        ignoreUnknownSignals: true
        function onCenterOnRangeRequested(start, end) {
            var span = end - start;
            var s = view.spp;
            if (span > view.visibleDuration * 0.9)
                s = span / (view.contentWidth * 0.8);
            view.pushView((start + end) / 2 - view.contentWidth * s / 2, s);
        }
        function onMediaReady() {
            view.fitToView();
        }
        function onDurationChanged() {
            view.pushView(view.offset, view.spp);
        }
    }
    Connections {
        target: view.workspace ? view.workspace.cutWorkspaceController : null
        ignoreUnknownSignals: true
        function onRequestFitToView() {
            view.fitToView();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.timelineBackground
        border.color: Theme.border
    }

    // Ruler and track headers on the left.
    Column {
        id: headers
        x: 0
        y: view.rulerHeight + view.pillsHeight
        width: view.headerWidth
        // One delegate per track, kept while its row is updated (see the rows below).
        Repeater {
            model: view.builtRowCount
            delegate: TrackHeader {
                required property int index
                readonly property var modelData: view.rows[index] || ({})
                width: view.headerWidth
                height: modelData.collapsed ? view.collapsedHeight : view.trackHeight
                backend: view.backend
                row: modelData
                trackState: view.trackState(modelData.index)
            }
        }
    }

    Rectangle {
        id: rulerCorner
        width: view.headerWidth
        height: view.rulerHeight
        color: Theme.ruler
        border.color: Theme.border
        Label {
            objectName: "timelineStatusLabel"
            anchors.fill: parent
            anchors.leftMargin: 6
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 11
            color: Theme.textMuted
            text: !view.backend ? "" : view.backend.status === "loading" ? (view.backend.loadingProgress >= 0 ? qsTr("Loading audio %1 %").arg(Math.round(view.backend.loadingProgress * 100)) : qsTr("Loading audio")) : view.rows.length === 0 && view.duration > 0 ? qsTr("No audio tracks") : ""
        }
    }

    // Everything that moves with time.
    Item {
        id: content
        objectName: "timelineContent"
        x: view.headerWidth
        y: 0
        width: view.width - view.headerWidth
        height: view.height - scrollTrack.height
        clip: true

        // Ruler with labelled ticks.
        Rectangle {
            id: ruler
            objectName: "timelineRuler"
            width: parent.width
            height: view.rulerHeight
            color: Theme.ruler
            readonly property real step: {
                var steps = [0.01, 0.05, 0.1, 0.25, 0.5, 1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 1800, 3600];
                for (var i = 0; i < steps.length; ++i)
                    if (steps[i] / view.spp >= 90)
                        return steps[i];
                return 7200;
            }
            // The ticks a media shows first are built in a later turn, as the rows are; later
            // changes of their number (a zoom) show at once.
            readonly property int tickCount: view.duration > 0 ? Math.min(200, Math.ceil(view.visibleDuration / ruler.step) + 2) : 0
            property int builtTickCount: 0
            onTickCountChanged: {
                if (tickCount <= builtTickCount || builtTickCount > 0)
                    builtTickCount = tickCount;
                else
                    LaterTurns.run(ruler, "buildTicks");
            }
            function buildTicks() {
                builtTickCount = tickCount;
            }
            Component.onDestruction: LaterTurns.drop(ruler)
            Repeater {
                model: ruler.builtTickCount
                delegate: Item {
                    required property int index
                    readonly property real t: (Math.floor(view.offset / ruler.step) + index) * ruler.step
                    x: view.xOf(t)
                    visible: t <= view.duration + 1e-9
                    height: ruler.height
                    Rectangle {
                        width: 1
                        height: 8
                        y: parent.height - 8
                        color: Theme.textMuted
                    }
                    Label {
                        x: 3
                        y: 2
                        text: Format.timelineTime(parent.t)
                        font.pixelSize: 10
                        color: Theme.textMuted
                    }
                }
            }
        }

        SectionPills {
            y: view.rulerHeight + 1
            width: parent.width
            height: view.pillsHeight - 2
            visible: view.showPills
            view: view
            analysis: view.analysis
        }

        // The track rows.
        Item {
            id: waveformContentArea
            objectName: "waveformContentArea"
            y: view.rulerHeight + view.pillsHeight
            width: parent.width
            height: Math.max(0, parent.height - y)

            Column {
                width: parent.width
                // One delegate per track, kept while the rows are updated (more of the waveform
                // while the audio loads, a zoom, a new label): a waveform made anew would show
                // nothing until its first paint, so the row keeps what it shows until the new
                // columns are drawn.
                Repeater {
                    model: view.builtRowCount
                    delegate: Rectangle {
                        required property int index
                        readonly property var modelData: view.rows[index] || ({})
                        objectName: "waveformRow" + index
                        width: waveformContentArea.width
                        height: modelData.collapsed ? view.collapsedHeight : view.trackHeight
                        color: index % 2 ? Qt.darker(Theme.timelineBackground, Theme.dark ? 0.9 : 1.02) : Theme.timelineBackground
                        border.color: Theme.border
                        readonly property var trackState: view.trackState(modelData.index)
                        WaveformRow {
                            objectName: "waveformCanvas" + parent.index
                            anchors.fill: parent
                            visible: !parent.modelData.collapsed
                            columns: parent.modelData.waveform || []
                            trackHeight: view.trackHeight
                            waveColor: parent.trackState ? parent.trackState.color : (parent.modelData.color || Theme.accent)
                            muted: !!parent.modelData.muted
                        }
                        Label {
                            anchors.centerIn: parent
                            visible: !!parent.modelData.loading
                            text: qsTr("Loading…")
                            color: Theme.textMuted
                        }
                    }
                }
            }

            // Cut ranges over the waveform.
            Repeater {
                model: view.backend ? view.backend.cutRanges : []
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "cutRange" + index
                    x: view.xOf(modelData[0])
                    width: view.widthOf(modelData[0], modelData[1])
                    height: waveformContentArea.height
                    color: Theme.cutFill
                    Rectangle {
                        width: 1
                        height: parent.height
                        color: Theme.cutHatch
                    }
                    Rectangle {
                        x: parent.width - 1
                        width: 1
                        height: parent.height
                        color: Theme.cutHatch
                    }
                }
            }

            // Loop range.
            Rectangle {
                objectName: "loopRange"
                readonly property var range: view.backend ? view.backend.loopRange : []
                visible: range.length === 2
                x: visible ? view.xOf(range[0]) : 0
                width: visible ? view.widthOf(range[0], range[1]) : 0
                y: 0
                height: 6
                color: Theme.success
            }

            // Selection.
            Rectangle {
                id: selectionRect
                objectName: "selectionRange"
                visible: view.selection.length === 2
                x: visible ? view.xOf(view.selection[0]) : 0
                width: visible ? view.widthOf(view.selection[0], view.selection[1]) : 0
                height: waveformContentArea.height
                color: Theme.selectionFill
                border.color: Theme.selectionEdge
                border.width: 1
            }

            // Boundaries between joined files.
            Repeater {
                model: view.backend ? view.backend.fileBoundaries : []
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "fileBoundary" + index
                    x: view.xOf(modelData) - 1
                    width: 2
                    height: waveformContentArea.height
                    color: Theme.boundary
                }
            }

            Label {
                anchors.centerIn: parent
                visible: view.duration <= 0
                text: qsTr("No media")
                color: Theme.textMuted
            }

            MouseArea {
                id: mouse
                objectName: "timelineMouseArea"
                anchors.fill: parent
                enabled: view.duration > 0
                acceptedButtons: Qt.LeftButton
                preventStealing: true
                property real pressX: 0
                property bool dragging: false
                onPressed: ev => {
                    pressX = ev.x;
                    dragging = false;
                }
                onPositionChanged: ev => {
                    if (!dragging && Math.abs(ev.x - pressX) < 4)
                        return;
                    dragging = true;
                    view.backend.setSelection(view.timeAt(pressX), view.timeAt(ev.x));
                }
                onReleased: ev => {
                    if (!dragging)
                        view.workspace.transport.seekToTime(view.timeAt(ev.x));
                    dragging = false;
                }
                onWheel: ev => {
                    var dy = ev.angleDelta.y !== 0 ? ev.angleDelta.y : ev.angleDelta.x;
                    if (ev.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) {
                        view.zoomAround(ev.x, dy > 0 ? 1 / 1.5 : 1.5);
                    } else {
                        view.scrollBy(-dy / 120 * 60);
                    }
                }
            }
            PinchHandler {
                target: null
                property real lastScale: 1
                onActiveChanged: lastScale = 1
                onActiveScaleChanged: {
                    var factor = lastScale / activeScale;
                    lastScale = activeScale;
                    view.zoomAround(centroid.position.x, factor);
                }
            }
        }

        // Playhead, across ruler and rows.
        Rectangle {
            id: playheadLine
            objectName: "playhead"
            visible: view.duration > 0
            x: view.xOf(view.playhead) - 1
            width: 2
            height: parent.height
            color: Theme.playhead
            Rectangle {
                x: -4
                width: 10
                height: 8
                color: Theme.playhead
            }
        }

        // Ruler clicks seek, drags scrub.
        MouseArea {
            x: 0
            y: 0
            width: parent.width
            height: view.rulerHeight
            enabled: view.duration > 0
            onPressed: ev => view.workspace.transport.seekToTime(view.timeAt(ev.x))
            onPositionChanged: ev => view.workspace.transport.seekToTime(view.timeAt(ev.x))
        }
    }

    // The scroll bar: the handle is the visible part of the timeline.
    Rectangle {
        id: scrollTrack
        x: view.headerWidth
        y: view.height - height
        width: view.width - view.headerWidth
        height: 14
        color: Theme.panelAlt
        border.color: Theme.border
        Rectangle {
            id: viewportIndicator
            objectName: "viewportIndicator"
            readonly property real fraction: view.duration > 0 ? Math.min(1, view.visibleDuration / view.duration) : 1
            x: view.duration > 0 ? view.offset / view.duration * scrollTrack.width : 0
            y: 2
            width: Math.max(24, fraction * scrollTrack.width)
            height: scrollTrack.height - 4
            radius: 4
            color: dragArea.pressed ? Theme.accent : Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.55)
            MouseArea {
                id: dragArea
                anchors.fill: parent
                property real startX: 0
                property real startOffset: 0
                onPressed: ev => {
                    startX = mapToItem(scrollTrack, ev.x, 0).x;
                    startOffset = view.offset;
                }
                onPositionChanged: ev => {
                    var dx = mapToItem(scrollTrack, ev.x, 0).x - startX;
                    view.pushView(startOffset + dx / scrollTrack.width * view.duration, view.spp);
                }
            }
        }
    }
}
