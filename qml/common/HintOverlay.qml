import QtQuick
import QtQuick.Controls

// The current tutorial hint of the hint manager, shown beside the item whose objectName its table
// names. The target is looked up in the window's item tree; a hint whose target is not on screen
// waits until the target shows up. The bubble never covers its target, any control, any text (labels,
// readouts, messages, the transcript) or an area the user works in (an item that declares
// `hintKeepsClear: true`, such as the timeline's tracks), stays inside the window and is hidden while
// any popup is open (dialogs, the file dialogs and menus) but the passive ones (an item on the
// popups' layer that declares `hintPassive: true`, such as the toast, which the bubble keeps clear of
// instead). "Got it" dismisses the hint for good.
Item {
    id: overlay
    objectName: "hintOverlay"

    // The overlay lies over the whole window, popups included: without its bubble on screen it takes
    // no pointer event, so that the wheel reaches what lies below (an open dialog's body, too).
    enabled: bubble.visible

    property var hintManager: null
    // The item below which targets are searched; the window's root item reaches both its content
    // and the popups' overlay.
    property Item searchRoot: null

    readonly property var hint: hintManager && hintManager.hasActiveHint ? hintManager.currentHint : null
    property Item target: null
    // Whether the bubble found a free place beside its target, and whether a modal dialog is open.
    property bool placed: false
    property bool dialogOpen: false
    // The overlay is on the popups' layer above the dialogs, as large as the window: hidden while
    // it shows nothing, so that it takes no event from a dialog (the layer keeps a modal dialog's
    // wheel events from any item outside it, such as this one).
    visible: target !== null && hint !== null && !dialogOpen
    // A dialog of the window that is not on the popups' layer (a file dialog of the desktop's own)
    // is open: the window binds it.
    property bool externalDialogOpen: false
    onExternalDialogOpenChanged: followSoon()

    function findItem(item, name) {
        if (!item || !item.visible)
            return null;
        if (item.objectName === name)
            return item;
        var kids = item.children;
        for (var i = 0; i < kids.length; ++i) {
            var found = findItem(kids[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function relocate() {
        if (!hint) {
            target = null;
            return;
        }
        var name = hint.targetObjectName;
        var found = findItem(searchRoot, name);
        target = found && found.width > 0 && found.height > 0 ? found : null;
        place();
    }

    // Keeps a target that is still on screen and only searches again once it is gone.
    function follow() {
        if (hint && target && target.visible && target.width > 0 && target.height > 0 && target.objectName === hint.targetObjectName)
            place();
        else
            relocate();
    }

    // What the bubble's place depends on is watched rather than polled: the target and the items it
    // lies in (where they are, their size, whether they show), the window's size, the popups'
    // layer (popups opening, moving and closing) and the pointer leaving the bubble. Each change
    // asks for one placement after the events at hand. What else can change the picture (a
    // target that shows up, controls that come and go around a placed bubble) shows in a new
    // frame of the window: while there is no target the frames are searched at most five times a
    // second, and a placed bubble is checked once the frames stop coming. A window that draws
    // nothing costs nothing.
    property var watchedItems: []
    property var watchedPopups: []

    function watchTarget() {
        var chain = [];
        for (var item = target; item; item = item.parent)
            chain.push(item);
        watchedItems = chain;
    }
    function watchPopups() {
        var layer = overlay.parent;
        var tip = overlay.ToolTip.toolTip;
        var tipItem = tip && tip.contentItem ? tip.contentItem.parent : null;
        var items = [];
        if (layer) {
            var kids = layer.children;
            for (var i = 0; i < kids.length; ++i)
                if (kids[i] !== overlay && kids[i] !== tipItem)
                    items.push(kids[i]);
        }
        watchedPopups = items;
    }
    function followSoon() {
        if (hint)
            Qt.callLater(follow);
    }

    onTargetChanged: watchTarget()
    onParentChanged: watchPopups()
    Component.onCompleted: watchPopups()

    // A frame drawn while the hint waits for its target, or while the bubble is placed. The later
    // check runs on the hint manager's timer: a timer of the scene would run on its animation
    // clock, whose end asks the window for a frame, which would start the timer again.
    Connections {
        target: overlay.hint ? overlay.Window.window : null
        function onAfterAnimating() {
            if (overlay.target)
                overlay.hintManager.checkPlacementLater(300, true);
            else
                overlay.hintManager.checkPlacementLater(200, false);
        }
    }
    Instantiator {
        model: overlay.watchedItems
        delegate: Connections {
            required property var modelData
            target: modelData
            function onXChanged() {
                overlay.followSoon();
            }
            function onYChanged() {
                overlay.followSoon();
            }
            function onWidthChanged() {
                overlay.followSoon();
            }
            function onHeightChanged() {
                overlay.followSoon();
            }
            function onVisibleChanged() {
                overlay.followSoon();
            }
            function onParentChanged() {
                overlay.watchTarget();
                overlay.followSoon();
            }
        }
    }
    Connections {
        target: overlay.parent
        function onChildrenChanged() {
            overlay.watchPopups();
            overlay.followSoon();
        }
    }
    Instantiator {
        model: overlay.watchedPopups
        delegate: Connections {
            required property var modelData
            target: modelData
            function onXChanged() {
                overlay.followSoon();
            }
            function onYChanged() {
                overlay.followSoon();
            }
            function onWidthChanged() {
                overlay.followSoon();
            }
            function onHeightChanged() {
                overlay.followSoon();
            }
            function onVisibleChanged() {
                overlay.followSoon();
            }
            function onOpacityChanged() {
                overlay.followSoon();
            }
        }
    }

    // What else the popups' layer shows: whether a popup is open (a dialog, its dimmer, a menu: any
    // item there but the passive ones) and the rectangles of the passive ones, in this item's
    // coordinates. The tooltip is left out: it comes and goes under the pointer, and a bubble that
    // made way for it would move away from under the pointer that is on its way to "Got it".
    function othersOnTheLayer() {
        var result = {
            "modal": false,
            "rects": []
        };
        var layer = overlay.parent;
        if (!layer)
            return result;
        var tip = overlay.ToolTip.toolTip;
        var tipItem = tip && tip.contentItem ? tip.contentItem.parent : null;
        var kids = layer.children;
        for (var i = 0; i < kids.length; ++i) {
            var c = kids[i];
            if (c === overlay || c === tipItem || !c.visible || c.opacity <= 0 || c.width <= 0 || c.height <= 0)
                continue;
            var p = c.mapToItem(overlay, 0, 0);
            if (c.hintPassive === true)
                result.rects.push(Qt.rect(p.x, p.y, c.width, c.height));
            else
                result.modal = true;
        }
        return result;
    }

    // Whether the item is a control the user works with: a button of any kind (check boxes, radio
    // buttons, switches, tabs and menu items included), a text field or area, a combo box, a slider,
    // dial or spin box. Told apart by the properties each kind has.
    function isControl(item) {
        return item.autoExclusive !== undefined || item.placeholderText !== undefined || (item.displayText !== undefined && item.popup !== undefined) || (item.stepSize !== undefined && item.from !== undefined);
    }
    // Whether the item shows a text of its own (a label, a plain text).
    function isText(item) {
        return typeof item.text === "string" && item.text.length > 0 && item.contentWidth !== undefined && item.font !== undefined;
    }

    function intersection(a, b) {
        var x = Math.max(a.x, b.x), y = Math.max(a.y, b.y);
        var r = Math.min(a.x + a.width, b.x + b.width), btm = Math.min(a.y + a.height, b.y + b.height);
        return r > x && btm > y ? Qt.rect(x, y, r - x, btm - y) : null;
    }

    // The rectangles of the controls, of the areas kept clear and of the texts on screen below
    // `item` (this overlay's own left out), in this item's coordinates, each cut to the views that
    // clip it: what is scrolled out of its view is not on screen. A text's rectangle is the part its
    // letters take.
    function collectBlockers(item, clipRect, found) {
        if (!item || item === overlay || !item.visible || item.opacity <= 0)
            return;
        var control = isControl(item) || item.hintKeepsClear === true;
        var text = !control && isText(item);
        var rect = null;
        if (control || text || item.clip) {
            var p = item.mapToItem(overlay, 0, 0);
            rect = Qt.rect(p.x, p.y, item.width, item.height);
        }
        if (control || text) {
            if (text) {
                var w = Math.min(item.width, item.contentWidth), h = Math.min(item.height, item.contentHeight);
                var dx = item.horizontalAlignment === Text.AlignRight ? item.width - w : item.horizontalAlignment === Text.AlignHCenter ? (item.width - w) / 2 : 0;
                var dy = item.verticalAlignment === Text.AlignBottom ? item.height - h : item.verticalAlignment === Text.AlignVCenter ? (item.height - h) / 2 : 0;
                rect = Qt.rect(rect.x + dx, rect.y + dy, w, h);
            }
            var shownPart = clipRect ? intersection(rect, clipRect) : (rect.width > 0 && rect.height > 0 ? rect : null);
            if (shownPart)
                (control ? found.controls : found.texts).push(shownPart);
            if (control)
                return;  // a control's parts are the control
        }
        if (item.clip) {
            clipRect = clipRect ? intersection(clipRect, rect) : rect;
            if (!clipRect)
                return;
        }
        var kids = item.children;
        for (var i = 0; i < kids.length; ++i)
            collectBlockers(kids[i], clipRect, found);
    }

    function intersects(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // How far the rectangle lies from the target: the gap between their edges, then (a little) the
    // distance between their centres, so that of two places equally near the one in line wins.
    function distanceTo(r, t) {
        var dx = Math.max(0, t.x - (r.x + r.width), r.x - (t.x + t.width));
        var dy = Math.max(0, t.y - (r.y + r.height), r.y - (t.y + t.height));
        var cx = (r.x + r.width / 2) - (t.x + t.width / 2), cy = (r.y + r.height / 2) - (t.y + t.height / 2);
        return Math.sqrt(dx * dx + dy * dy) + 0.05 * Math.sqrt(cx * cx + cy * cy);
    }

    // The last search's inputs and outcome: the search runs again only when one of them changed.
    property string lastSearch: ""
    property var lastPlace: null
    // The hint the bubble is placed for.
    property string placedHint: ""

    // Puts the bubble beside the target, inside the window, over neither the target, another popup
    // nor any control (and, where it can, over no text either); see findPlace. Where no place is
    // free the bubble waits hidden; while a modal dialog is open it is hidden too. While the pointer
    // is on the bubble it stays where it is.
    function place() {
        if (!target)
            return;
        var others = othersOnTheLayer();
        dialogOpen = others.modal || externalDialogOpen;
        var p = target.mapToItem(overlay, 0, 0);
        var t = Qt.rect(p.x, p.y, target.width, target.height);
        highlight.x = p.x - 3;
        highlight.y = p.y - 3;
        highlight.width = target.width + 6;
        highlight.height = target.height + 6;
        if (dialogOpen || (placed && bubble.visible && bubbleHover.hovered && placedHint === hint.id))
            return;
        var found = {
            "controls": [],
            "texts": []
        };
        collectBlockers(searchRoot, null, found);
        // Texts are kept clear of as controls are: a bubble over a readout or a message hides what
        // the user reads.
        var hard = others.rects.concat(found.controls, found.texts);
        var w = bubble.width, h = bubble.height;
        var key = [t.x, t.y, t.width, t.height, w, h, overlay.width, overlay.height, hint.id].join(",") + "|" + hard.map(function (r) {
                return [r.x, r.y, r.width, r.height].join(",");
            }).join(";");
        if (key !== lastSearch) {
            lastSearch = key;
            lastPlace = findPlace(t, hard, [], w, h, !isControl(target));
        }
        if (lastPlace) {
            bubble.x = lastPlace.x;
            bubble.y = lastPlace.y;
        }
        placed = lastPlace !== null;
        placedHint = placed ? hint.id : "";
    }

    // Where a bubble of w x h goes for the target rectangle t, or null; never over a control, another
    // popup or the target. Tried in turn: the side the hint asks for, the other one, right and left
    // of the target; the nearest place around it, first one over no text, then one over texts too.
    // Then, for a target that is no control itself (the waveform, the transcript), a free part of
    // the target, near its edge on the hint's side; last the nearest free place in the window.
    function findPlace(t, hard, texts, w, h, targetIsArea) {
        var m = 4, gap = 10, W = overlay.width, H = overlay.height;
        var all = hard.concat(texts);
        function free(r, blockers, coverTarget) {
            if (r.x < m || r.y < m || r.x + w > W - m || r.y + h > H - m)
                return false;
            if (!coverTarget && intersects(r, t))
                return false;
            for (var j = 0; j < blockers.length; ++j)
                if (intersects(r, blockers[j]))
                    return false;
            return true;
        }
        var anchor = hint.targetAnchor;
        var cx = anchor === "left" ? t.x : anchor === "right" ? t.x + t.width : t.x + t.width / 2;
        var hx = Math.max(m, Math.min(W - w - m, cx - w / 2));
        var vy = Math.max(m, Math.min(H - h - m, t.y + t.height / 2 - h / 2));
        var above = Qt.rect(hx, t.y - h - gap, w, h);
        var below = Qt.rect(hx, t.y + t.height + gap, w, h);
        var sides = [Qt.rect(t.x + t.width + gap, vy, w, h), Qt.rect(t.x - w - gap, vy, w, h)];
        var beside = (hint.position === "below" ? [below, above] : [above, below]).concat(sides);
        for (var i = 0; i < beside.length; ++i)
            if (free(beside[i], all, false) || free(beside[i], hard, false))
                return beside[i];

        // Places against the edges of the target and of what lies around it, and on a coarse grid
        // over the window.
        var xs = [hx, t.x + t.width + gap, t.x - w - gap, m, W - w - m];
        var ys = [t.y - h - gap, t.y + t.height + gap, vy, m, H - h - m];
        var around = Qt.rect(t.x - w - 240, t.y - h - 240, t.width + 2 * w + 480, t.height + 2 * h + 480);
        for (var b = 0; b < all.length; ++b) {
            var o = all[b];
            if (!intersects(o, around))
                continue;
            xs.push(o.x + o.width + m, o.x - w - m);
            ys.push(o.y + o.height + m, o.y - h - m);
        }
        for (var gx = m; gx <= W - w - m; gx += 48)
            xs.push(gx);
        for (var gy = m; gy <= H - h - m; gy += 48)
            ys.push(gy);
        function unique(list, limit) {
            var seen = {}, out = [];
            for (var k = 0; k < list.length; ++k) {
                var v = Math.round(Math.max(m, Math.min(limit, list[k])));
                if (!seen[v]) {
                    seen[v] = true;
                    out.push(v);
                }
            }
            return out;
        }
        xs = unique(xs, W - w - m);
        ys = unique(ys, H - h - m);
        var outside = [], inside = [];
        for (var xi = 0; xi < xs.length; ++xi)
            for (var yi = 0; yi < ys.length; ++yi) {
                var r = Qt.rect(xs[xi], ys[yi], w, h);
                if (!intersects(r, t))
                    outside.push({
                            "rect": r,
                            "distance": distanceTo(r, t)
                        });
                else if (targetIsArea && r.x >= t.x && r.x + w <= t.x + t.width && r.y >= t.y && r.y + h <= t.y + t.height)
                    inside.push(r);
            }
        outside.sort(function (a, c) {
                return a.distance - c.distance;
            });
        function nearest(blockers, limit) {
            for (var n = 0; n < outside.length && outside[n].distance <= limit; ++n)
                if (free(outside[n].rect, blockers, false))
                    return outside[n].rect;
            return null;
        }
        var spot = nearest(all, 2 * Math.max(h, 120)) || nearest(hard, Math.max(h, 120));
        if (spot)
            return spot;
        if (inside.length > 0) {
            var edge = hint.position === "below" ? t.y + t.height : t.y;
            inside.sort(function (a, c) {
                    return Math.abs(a.y + h / 2 - edge) - Math.abs(c.y + h / 2 - edge) || Math.abs(a.x + w / 2 - cx) - Math.abs(c.x + w / 2 - cx);
                });
            for (var pass = 0; pass < 2; ++pass)
                for (var q = 0; q < inside.length; ++q)
                    if (free(inside[q], pass === 0 ? all : hard, true))
                        return inside[q];
        }
        return nearest(all, Infinity) || nearest(hard, Infinity);
    }

    onHintChanged: {
        relocate();
        Qt.callLater(relocate);
    }
    onWidthChanged: Qt.callLater(relocate)
    onHeightChanged: Qt.callLater(relocate)
    Connections {
        target: overlay.hintManager
        ignoreUnknownSignals: true
        function onLayoutChanged() {
            overlay.relocate();
        }
        function onPlacementCheckDue() {
            overlay.follow();
        }
    }
    Rectangle {
        id: highlight
        objectName: "hintHighlight"
        visible: overlay.target !== null && overlay.hint !== null && overlay.hint.highlightEnabled && !overlay.dialogOpen
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
        radius: 4
    }

    Rectangle {
        id: bubble
        objectName: "hintBubble"
        visible: overlay.target !== null && overlay.placed && !overlay.dialogOpen
        width: Math.min(360, Math.max(200, message.implicitWidth + 24))
        height: column.implicitHeight + 16
        // A new message changes the bubble's size: place it again for that size.
        onWidthChanged: overlay.relocate()
        onHeightChanged: overlay.relocate()
        radius: 6
        color: Theme.hintFill
        HoverHandler {
            id: bubbleHover
            // Held in place while the pointer was on it: placed again once it leaves.
            onHoveredChanged: if (!hovered)
                overlay.followSoon()
        }
        Column {
            id: column
            x: 12
            y: 8
            width: bubble.width - 24
            spacing: 6
            Label {
                id: message
                objectName: "hintMessage"
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.hintText
                text: overlay.hint ? overlay.hint.message : ""
            }
            Button {
                objectName: "hintDismissButton"
                anchors.right: parent.right
                text: qsTr("Got it")
                onClicked: overlay.hintManager.dismissCurrentHint()
            }
        }
    }
}
