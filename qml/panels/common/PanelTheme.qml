import QtQuick

// The light and dark colours of the panels, chosen by the theme controller's mode.
QtObject {
    property var themeController: null
    readonly property bool dark: themeController !== null && themeController !== undefined
                                 && themeController.mode === "dark"

    readonly property color window: dark ? "#25262a" : "#f3f3f3"
    readonly property color windowText: dark ? "#e8e8ea" : "#1d1d1f"
    readonly property color base: dark ? "#1b1c1f" : "#ffffff"
    readonly property color alternateBase: dark ? "#2c2d31" : "#ececec"
    readonly property color text: dark ? "#e8e8ea" : "#1d1d1f"
    readonly property color button: dark ? "#34363b" : "#e9e9e9"
    readonly property color buttonText: dark ? "#e8e8ea" : "#1d1d1f"
    readonly property color highlight: dark ? "#4c8ff0" : "#2f6fd0"
    readonly property color highlightedText: "#ffffff"
    readonly property color placeholderText: dark ? "#8c8c94" : "#80808a"
    readonly property color light: dark ? "#45474d" : "#ffffff"
    readonly property color midlight: dark ? "#3b3d42" : "#e0e0e0"
    readonly property color mid: dark ? "#2a2b2f" : "#b8b8b8"
    readonly property color shadowDark: dark ? "#151618" : "#8a8a8a"
    readonly property color shadow: dark ? "#000000" : "#505050"
    readonly property color link: dark ? "#8ab4f8" : "#1f5fbf"
    readonly property color toolTipBase: dark ? "#3a3b40" : "#ffffdc"
    readonly property color toolTipText: dark ? "#e8e8ea" : "#1d1d1f"
    readonly property color disabledText: dark ? "#6c6c72" : "#9a9aa0"
}
