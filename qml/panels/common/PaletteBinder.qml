import QtQuick

// Keeps the palette of one item or popup equal to a source palette (the window's). A popup does not
// pass palette changes on to its items, so a dialog binds its content, header and footer items as
// well; each item then passes the change on to the items inside it. Every colour group is copied on
// its own, so that a disabled colour is never overwritten by the colour of the other groups.
QtObject {
    id: binder

    property var target: null
    property var source: null

    readonly property var roles: ["window", "windowText", "base", "alternateBase", "text", "button", "buttonText", "brightText", "highlight", "highlightedText", "placeholderText", "light", "midlight", "mid", "dark", "shadow", "link", "linkVisited", "toolTipBase", "toolTipText"]

    function apply() {
        if (!target || !source)
            return;
        const palette = target.palette;
        for (const group of ["active", "inactive", "disabled"]) {
            const from = source[group];
            const to = palette[group];
            for (const role of roles) {
                if (to[role] !== from[role])
                    to[role] = from[role];
            }
        }
    }

    onTargetChanged: apply()
    onSourceChanged: apply()
    Component.onCompleted: apply()

    property Connections sourceChanges: Connections {
        target: binder.source
        ignoreUnknownSignals: true
        function onChanged() {
            binder.apply();
        }
    }
}
