import QtQuick
import "Frames.js" as Frames

// Runs the window's commands by id. The shortcut settings' command table says for every id what it calls
// (a method of one of the workspace's children, of the timeline view, of the window or one of the
// steps below); a shortcut, a toolbar button and a menu entry all run a command through here.
QtObject {
    id: commands

    property var workspace: null
    // The object of the "window" calls (dialogs, pages, the window's own state) and the timeline view.
    property var window: null
    property var timeline: null

    readonly property var rows: workspace ? workspace.shortcutSettings.commands() : []
    readonly property var ids: rows.map(function (row) {
            return row.id;
        })
    readonly property var byId: {
        var map = {};
        for (var i = 0; i < rows.length; ++i)
            map[rows[i].id] = rows[i];
        return map;
    }
    readonly property bool hasMedia: !!workspace && workspace.mediaSession.mediaDuration > 0

    function targetOf(name) {
        if (name === "commands")
            return commands;
        if (name === "window")
            return window;
        if (name === "timeline")
            return timeline;
        return workspace ? workspace[name] : null;
    }
    // Whether the command `id` has a row whose target and method are there to call.
    function resolves(id) {
        var row = byId[id];
        var target = row ? targetOf(row.target) : null;
        return !!target && typeof target[row.method] === "function";
    }
    // Runs the command `id` (nothing while it needs media and none is open); false when it does not
    // resolve.
    function run(id) {
        if (!resolves(id)) {
            console.warn("The command " + id + " has nothing to call here");
            return false;
        }
        var row = byId[id];
        if (row.needsMedia && !hasMedia)
            return true;
        var target = targetOf(row.target);
        target[row.method].apply(target, row.args);
        return true;
    }

    // ---- the steps that read the scene before they call ---------------------------------------------
    // The next listed playback speed up (1) or down (-1).
    function stepSpeed(direction) {
        if (!workspace)
            return;
        var speeds = workspace.editingSettings.playback_speeds();
        var i = 0;
        while (i < speeds.length && speeds[i] < workspace.transport.playbackSpeed - 1e-6)
            ++i;
        var next = Math.max(0, Math.min(speeds.length - 1, i + direction));
        if (next < speeds.length)
            workspace.transport.setPlaybackSpeed(speeds[next]);
    }
    function loopSelection() {
        var range = workspace.timelineBackend.selectionRange;
        if (range.length === 2)
            workspace.transport.loopSelectionRange(range[0], range[1]);
    }
    // The last frame when frames are indexed, else the end of the media.
    function goToEnd() {
        var frames = Frames.count(workspace);
        workspace.transport.seekToTime(frames > 0 ? workspace.frames.frameTimeForIndex(frames - 1) : workspace.mediaSession.mediaDuration);
    }
    function clearCuts() {
        if (workspace.cutWorkspaceController.hasCuts)
            workspace.cutWorkspaceController.clearCuts();
    }
    function toggleSkipCuts() {
        workspace.transport.setSkipCutsEnabled(!workspace.transport.skipCutsEnabled);
    }
    function toggleLoop() {
        workspace.transport.setLoopEnabled(!workspace.transport.loopEnabled);
    }
}
