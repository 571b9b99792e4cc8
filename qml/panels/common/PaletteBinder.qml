import QtQuick

// Keeps the palette of one item or popup in step with a PanelTheme, role by role. A popup does not
// pass a change of its own palette on to its items, so a dialog binds its content, header and footer
// items as well; each item then passes the change on to the items inside it.
QtObject {
    id: binder

    property var target: null
    property PanelTheme theme: null
    // The target's palette object, looked up once per target: reading it in a binding would
    // re-evaluate on every change made to it.
    property var palette: null
    onTargetChanged: palette = target ? target.palette : null
    Component.onCompleted: palette = target ? target.palette : null

    property list<Binding> bindings: [
        Binding { target: binder.palette; property: "window"; value: binder.theme ? binder.theme.window : "" },
        Binding { target: binder.palette; property: "windowText"; value: binder.theme ? binder.theme.windowText : "" },
        Binding { target: binder.palette; property: "base"; value: binder.theme ? binder.theme.base : "" },
        Binding { target: binder.palette; property: "alternateBase"; value: binder.theme ? binder.theme.alternateBase : "" },
        Binding { target: binder.palette; property: "text"; value: binder.theme ? binder.theme.text : "" },
        Binding { target: binder.palette; property: "button"; value: binder.theme ? binder.theme.button : "" },
        Binding { target: binder.palette; property: "buttonText"; value: binder.theme ? binder.theme.buttonText : "" },
        Binding { target: binder.palette; property: "brightText"; value: "#ffffff" },
        Binding { target: binder.palette; property: "highlight"; value: binder.theme ? binder.theme.highlight : "" },
        Binding { target: binder.palette; property: "highlightedText"; value: binder.theme ? binder.theme.highlightedText : "" },
        Binding { target: binder.palette; property: "placeholderText"; value: binder.theme ? binder.theme.placeholderText : "" },
        Binding { target: binder.palette; property: "light"; value: binder.theme ? binder.theme.light : "" },
        Binding { target: binder.palette; property: "midlight"; value: binder.theme ? binder.theme.midlight : "" },
        Binding { target: binder.palette; property: "mid"; value: binder.theme ? binder.theme.mid : "" },
        Binding { target: binder.palette; property: "dark"; value: binder.theme ? binder.theme.shadowDark : "" },
        Binding { target: binder.palette; property: "shadow"; value: binder.theme ? binder.theme.shadow : "" },
        Binding { target: binder.palette; property: "link"; value: binder.theme ? binder.theme.link : "" },
        Binding { target: binder.palette; property: "toolTipBase"; value: binder.theme ? binder.theme.toolTipBase : "" },
        Binding { target: binder.palette; property: "toolTipText"; value: binder.theme ? binder.theme.toolTipText : "" },
        Binding { target: binder.palette ? binder.palette.disabled : null; property: "windowText"; value: binder.theme ? binder.theme.disabledText : "" },
        Binding { target: binder.palette ? binder.palette.disabled : null; property: "text"; value: binder.theme ? binder.theme.disabledText : "" },
        Binding { target: binder.palette ? binder.palette.disabled : null; property: "buttonText"; value: binder.theme ? binder.theme.disabledText : "" }
    ]
}
