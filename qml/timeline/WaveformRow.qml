import QtQuick
import "../common"

// One track's waveform: the backend's per-pixel columns (track height = silence, 0 = full scale)
// drawn as bars mirrored around the row's middle, in the track's colour.
Canvas {
    id: canvas

    property var columns: []
    property color waveColor: Theme.accent
    property int trackHeight: 68
    property bool muted: false

    onColumnsChanged: requestPaint()
    onWaveColorChanged: requestPaint()
    onMutedChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var n = columns ? columns.length : 0;
        if (n === 0 || trackHeight <= 0)
            return;
        var mid = height / 2;
        var scale = height / trackHeight;
        ctx.fillStyle = waveColor;
        ctx.globalAlpha = muted ? 0.35 : 0.9;
        var count = Math.min(n, Math.ceil(width));
        for (var i = 0; i < count; ++i) {
            var amplitude = (trackHeight - columns[i]) * scale;
            if (amplitude <= 0)
                continue;
            ctx.fillRect(i, mid - amplitude / 2, 1, Math.max(1, amplitude));
        }
        // The zero line, so that silence is visible as such.
        ctx.globalAlpha = 0.4;
        ctx.fillRect(0, Math.floor(mid), count, 1);
    }
}
