import QtQuick
import QtQuick.Controls

// The current tutorial hint of the hint manager, shown beside the item whose objectName its table
// names. The target is looked up in the window's item tree; a hint whose target is not on screen
// waits until the target shows up. The bubble never covers its target or another popup and stays
// hidden while a modal dialog is open. "Got it" dismisses the hint for good.
Item {
    id: overlay
    objectName: "hintOverlay"

    property var hintManager: null
    // The item below which targets are searched; the window's root item reaches both its content
    // and the popups' overlay.
    property Item searchRoot: null

    readonly property var hint: hintManager && hintManager.hasActiveHint ? hintManager.currentHint : null
    property Item target: null
    // Whether the bubble found a free place beside its target, and whether a modal dialog is open.
    property bool placed: false
    property bool dialogOpen: false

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

    // The tick keeps a target that is still on screen and only searches again once it is gone.
    function follow() {
        if (hint && target && target.visible && target.width > 0 && target.height > 0 && target.objectName === hint.targetObjectName)
            place();
        else
            relocate();
    }

    // What else the popups' layer shows: whether a modal dialog is open (its dimmer covers the whole
    // layer) and the rectangles of the other popups (dialogs, menus, tooltips), in this item's
    // coordinates.
    function othersOnTheLayer() {
        var result = {
            "modal": false,
            "rects": []
        };
        var layer = overlay.parent;
        if (!layer)
            return result;
        var kids = layer.children;
        for (var i = 0; i < kids.length; ++i) {
            var c = kids[i];
            if (c === overlay || !c.visible || c.opacity <= 0 || c.width <= 0 || c.height <= 0)
                continue;
            var p = c.mapToItem(overlay, 0, 0);
            if (p.x <= 0 && p.y <= 0 && p.x + c.width >= overlay.width && p.y + c.height >= overlay.height)
                result.modal = true;
            else
                result.rects.push(Qt.rect(p.x, p.y, c.width, c.height));
        }
        return result;
    }

    function intersects(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // Puts the bubble beside the target, inside the window, over neither the target nor another
    // popup: on the side the hint asks for, else the other one, else to the right or the left. Where
    // none of them is free the bubble waits hidden; while a modal dialog is open it is hidden too.
    function place() {
        if (!target)
            return;
        var others = othersOnTheLayer();
        dialogOpen = others.modal;
        var p = target.mapToItem(overlay, 0, 0);
        var t = Qt.rect(p.x, p.y, target.width, target.height);
        highlight.x = p.x - 3;
        highlight.y = p.y - 3;
        highlight.width = target.width + 6;
        highlight.height = target.height + 6;
        var m = 4, gap = 10, w = bubble.width, h = bubble.height;
        var anchor = hint.targetAnchor;
        var cx = anchor === "left" ? p.x : anchor === "right" ? p.x + target.width : p.x + target.width / 2;
        var hx = Math.max(m, Math.min(overlay.width - w - m, cx - w / 2));
        var vy = Math.max(m, Math.min(overlay.height - h - m, p.y + target.height / 2 - h / 2));
        var above = Qt.rect(hx, p.y - h - gap, w, h);
        var below = Qt.rect(hx, p.y + target.height + gap, w, h);
        var sides = [Qt.rect(p.x + target.width + gap, vy, w, h), Qt.rect(p.x - w - gap, vy, w, h)];
        var candidates = (hint.position === "below" ? [below, above] : [above, below]).concat(sides);
        for (var i = 0; i < candidates.length; ++i) {
            var r = candidates[i];
            if (r.x < m || r.y < m || r.x + w > overlay.width - m || r.y + h > overlay.height - m)
                continue;
            if (intersects(r, t))
                continue;
            var free = true;
            for (var j = 0; j < others.rects.length && free; ++j)
                free = !intersects(r, others.rects[j]);
            if (!free)
                continue;
            bubble.x = r.x;
            bubble.y = r.y;
            placed = true;
            return;
        }
        placed = false;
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
    }
    // The target moving within its parent (a toolbar reflowing) moves the hint at once.
    Connections {
        target: overlay.target
        function onXChanged() {
            overlay.relocate();
        }
        function onYChanged() {
            overlay.relocate();
        }
        function onWidthChanged() {
            overlay.relocate();
        }
        function onHeightChanged() {
            overlay.relocate();
        }
    }
    // Targets move with the layout (resizes, scrolling, panels opening): follow them.
    Timer {
        interval: 200
        repeat: true
        running: overlay.hint !== null
        onTriggered: overlay.follow()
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
