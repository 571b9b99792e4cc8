import QtQuick
import QtQuick.Controls

// The current tutorial hint of the hint manager, shown beside the item whose objectName its table
// names. The target is looked up in the window's item tree; a hint whose target is not on screen
// waits until the target shows up. "Got it" dismisses the hint for good.
Item {
    id: overlay
    objectName: "hintOverlay"

    property var hintManager: null
    // The item below which targets are searched; the window's root item reaches both its content
    // and the popups' overlay.
    property Item searchRoot: null

    readonly property var hint: hintManager && hintManager.hasActiveHint ? hintManager.currentHint : null
    property Item target: null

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

    function place() {
        if (!target)
            return;
        var p = target.mapToItem(overlay, 0, 0);
        highlight.x = p.x - 3;
        highlight.y = p.y - 3;
        highlight.width = target.width + 6;
        highlight.height = target.height + 6;
        var anchor = hint.targetAnchor;
        var cx = anchor === "left" ? p.x : anchor === "right" ? p.x + target.width : p.x + target.width / 2;
        bubble.x = Math.max(4, Math.min(overlay.width - bubble.width - 4, cx - bubble.width / 2));
        var below = hint.position === "below";
        var y = below ? p.y + target.height + 10 : p.y - bubble.height - 10;
        if (y < 4)
            y = p.y + target.height + 10;
        if (y + bubble.height > overlay.height - 4)
            y = p.y - bubble.height - 10;
        bubble.y = Math.max(4, y);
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
        visible: overlay.target !== null && overlay.hint !== null && overlay.hint.highlightEnabled
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
        radius: 4
    }

    Rectangle {
        id: bubble
        objectName: "hintBubble"
        visible: overlay.target !== null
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
