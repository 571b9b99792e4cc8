import QtQuick
import QtQuick.Controls

// An application window whose controls take the scene's colours: the Fusion style draws from the
// window's palette, which follows Theme.
ApplicationWindow {
    id: themedWindow

    // A control clicked with the mouse (a button, a switch, a list box, a slider) does not keep the
    // keyboard focus: the window's shortcuts (Space, X, Delete, the arrows, ...) then run their
    // commands instead of pressing that control again. The focus goes back to the control's focus
    // scope (the window's content, or the dialog it is in); text fields keep theirs.
    // (Told by their properties: "autoExclusive" is a button's own, "snapMode" a slider's.)
    function releasesFocusAfterClick(item) {
        return "autoExclusive" in item || ("snapMode" in item && "stepSize" in item);
    }

    // The focus goes only once the press is over: a control that loses the focus while it is still
    // pressed cancels the press, and the click (made on the release) would be lost.
    function releaseFocusAfterPress(item) {
        if (!item.activeFocus || item.focusReason !== Qt.MouseFocusReason)
            return;
        if (!item.pressed) {
            item.focus = false;
            return;
        }
        const released = function () {
            if (item.pressed)
                return;
            item.pressedChanged.disconnect(released);
            Qt.callLater(releaseFocusAfterPress, item);
        };
        item.pressedChanged.connect(released);
    }

    // Qt's own file dialog (the one Qt Quick draws where the desktop offers none) leaves the
    // background of its path bar at a rectangle's default white whatever the palette, so that the
    // folder names, drawn in the palette's text colour, hardly show in the dark theme; the marks
    // between the names take the button colour and vanish on the bar, and the arrow of the button
    // up a folder stays grey. All are bound to the bar's palette again when the dialog shows (the
    // marks, in the muted text colour, also when the bar makes new ones); they then follow the
    // theme like the rest of the dialog.
    property var pathBarCrumbs: []
    function bindPathBar(bar) {
        if (bar.upButton)
            bar.upButton.icon.color = Qt.binding(() => bar.palette.buttonText);
        for (let i = 0; i < bar.children.length; ++i) {
            const back = bar.children[i];
            if (back.z < 0 && back.radius !== undefined && back.border !== undefined)
                back.color = Qt.binding(() => bar.palette.light);
        }
        const crumbs = bar.contentItem ? bar.contentItem.contentItem : null;
        if (!crumbs)
            return;
        const bindMarks = function () {
            // The bar tells the change of its children also while it is torn down with its
            // dialog (at the latest when the program quits): then there is nothing left to bind.
            const marks = crumbs ? crumbs.children : undefined;
            if (!marks)
                return;
            for (let i = 0; i < marks.length; ++i) {
                const mark = marks[i];
                if (mark.sourceSize !== undefined && mark.color !== undefined && mark.text === undefined)
                    mark.color = Qt.binding(() => bar.palette.placeholderText);
            }
        };
        bindMarks();
        if (pathBarCrumbs.indexOf(crumbs) < 0) {
            pathBarCrumbs.push(crumbs);
            crumbs.childrenChanged.connect(bindMarks);
        }
    }
    // The same dialog draws the current entry of its folder's list in white on a pale tint of the
    // highlight, which hardly shows in the light theme and keeps the tint of the theme it was made
    // in: the entry is drawn in the list's text colour on a tint of the highlight made from the
    // list's palette.
    property var fileListRows: []
    function bindFileList(list) {
        const rows = list.contentItem;
        if (!rows)
            return;
        const bindRows = function () {
            // As with the path bar: the list tells its children's change while it is torn down.
            const made = rows ? rows.children : undefined;
            if (!made)
                return;
            for (let i = 0; i < made.length; ++i) {
                const row = made[i];
                if (row.fileName === undefined || !row.background)
                    continue;
                row.palette.highlightedText = Qt.binding(() => list.palette.text);
                row.background.color = Qt.binding(() => {
                        const mark = list.palette.highlight;
                        return row.down ? list.palette.mid : row.highlighted ? Qt.tint(list.palette.base, Qt.rgba(mark.r, mark.g, mark.b, 0.2)) : list.palette.base;
                    });
            }
        };
        bindRows();
        if (fileListRows.indexOf(rows) < 0) {
            fileListRows.push(rows);
            rows.childrenChanged.connect(bindRows);
        }
    }
    function bindFileDialogs(item) {
        if (!item)
            return;
        if (item.upButton !== undefined && item.buttonDelegate !== undefined && item.separatorDelegate !== undefined) {
            bindPathBar(item);
            return;
        }
        if (item.objectName === "fileDialogListView") {
            bindFileList(item);
            return;
        }
        for (let i = 0; i < item.children.length; ++i)
            bindFileDialogs(item.children[i]);
    }
    Connections {
        target: themedWindow.Overlay.overlay
        function onChildrenChanged() {
            themedWindow.bindFileDialogs(themedWindow.Overlay.overlay);
        }
    }

    color: Theme.window
    onActiveFocusItemChanged: {
        const item = activeFocusItem;
        if (item && releasesFocusAfterClick(item) && item.focusReason === Qt.MouseFocusReason)
            Qt.callLater(releaseFocusAfterPress, item);
    }

    palette.window: Theme.window
    palette.active.windowText: Theme.text
    palette.inactive.windowText: Theme.text
    palette.base: Theme.field
    palette.alternateBase: Theme.panelAlt
    palette.active.text: Theme.text
    palette.inactive.text: Theme.text
    palette.active.button: Theme.panelAlt
    palette.inactive.button: Theme.panelAlt
    palette.active.buttonText: Theme.text
    palette.inactive.buttonText: Theme.text
    palette.brightText: Theme.accentText
    palette.highlight: Theme.accent
    palette.highlightedText: Theme.accentText
    palette.placeholderText: Theme.textMuted
    palette.toolTipBase: Theme.panel
    palette.toolTipText: Theme.text
    palette.mid: Theme.border
    palette.light: Theme.bevelLight
    palette.shadow: Theme.shadow
    palette.dark: Theme.bevelDark
    palette.disabled.buttonText: Theme.textDisabled
    palette.disabled.windowText: Theme.textDisabled
    palette.disabled.text: Theme.textDisabled
    palette.disabled.button: Theme.buttonDisabled
}
