import QtQuick

// The light and dark palettes of the panels, chosen by the theme controller's mode. A panel sets
// `palette: theme.palette`; its controls and the popups it opens inherit it.
QtObject {
    id: theme

    property var themeController: null
    readonly property bool dark: themeController !== null && themeController !== undefined
                                 && themeController.mode === "dark"
    readonly property Palette palette: dark ? darkPalette : lightPalette

    readonly property color errorColor: dark ? "#ff8a80" : "#b3261e"
    readonly property color warningColor: dark ? "#ffd180" : "#8a5a00"
    readonly property color successColor: dark ? "#9ccc65" : "#2e7d32"

    property Palette lightPalette: Palette {
        window: "#f3f3f3"
        windowText: "#1d1d1f"
        base: "#ffffff"
        alternateBase: "#ececec"
        text: "#1d1d1f"
        button: "#e9e9e9"
        buttonText: "#1d1d1f"
        brightText: "#ffffff"
        highlight: "#2f6fd0"
        highlightedText: "#ffffff"
        placeholderText: "#80808a"
        toolTipBase: "#ffffdc"
        toolTipText: "#1d1d1f"
        light: "#ffffff"
        midlight: "#e0e0e0"
        mid: "#b8b8b8"
        dark: "#8a8a8a"
        shadow: "#505050"
        link: "#1f5fbf"
        disabled.windowText: "#9a9aa0"
        disabled.text: "#9a9aa0"
        disabled.buttonText: "#9a9aa0"
    }
    property Palette darkPalette: Palette {
        window: "#25262a"
        windowText: "#e8e8ea"
        base: "#1b1c1f"
        alternateBase: "#2c2d31"
        text: "#e8e8ea"
        button: "#34363b"
        buttonText: "#e8e8ea"
        brightText: "#ffffff"
        highlight: "#4c8ff0"
        highlightedText: "#ffffff"
        placeholderText: "#8c8c94"
        toolTipBase: "#3a3b40"
        toolTipText: "#e8e8ea"
        light: "#45474d"
        midlight: "#3b3d42"
        mid: "#2a2b2f"
        dark: "#151618"
        shadow: "#000000"
        link: "#8ab4f8"
        disabled.windowText: "#6c6c72"
        disabled.text: "#6c6c72"
        disabled.buttonText: "#6c6c72"
    }
}
