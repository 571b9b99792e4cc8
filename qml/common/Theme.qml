pragma Singleton
import QtQuick

// The scene's colours and spacing. `mode` follows the theme controller ("light" or "dark"),
// `marginMode` its margin density; AppRoot binds both.
QtObject {
    property string mode: "light"
    property string marginMode: "normal"
    readonly property bool dark: mode === "dark"

    readonly property color window: dark ? "#1f2023" : "#f3f3f5"
    readonly property color panel: dark ? "#27292d" : "#ffffff"
    readonly property color panelAlt: dark ? "#2f3236" : "#e9eaee"
    readonly property color border: dark ? "#3c3f44" : "#cfd1d6"
    readonly property color text: dark ? "#e8e8ea" : "#1d1e21"
    readonly property color textMuted: dark ? "#a3a6ad" : "#5c5f66"
    readonly property color textDisabled: dark ? "#6b6e75" : "#a4a7ad"
    readonly property color accent: "#4c94ff"
    readonly property color accentText: "#ffffff"
    readonly property color danger: dark ? "#ff6b6b" : "#c62828"
    readonly property color success: dark ? "#5fd38d" : "#2e7d32"

    readonly property color timelineBackground: dark ? "#17181a" : "#fafafc"
    readonly property color ruler: dark ? "#25272a" : "#eceef2"
    readonly property color cutFill: dark ? "#80d9434b" : "#66e53935"
    readonly property color cutHatch: dark ? "#b0ff5c5c" : "#a0c62828"
    readonly property color selectionFill: dark ? "#404c94ff" : "#334c94ff"
    readonly property color selectionEdge: "#4c94ff"
    readonly property color playhead: dark ? "#ffd54f" : "#e65100"
    readonly property color boundary: dark ? "#b39ddb" : "#6a1b9a"
    readonly property color loopFill: dark ? "#3366bb6a" : "#2a43a047"
    readonly property color hintFill: dark ? "#fff3b0" : "#263238"
    readonly property color hintText: dark ? "#1d1e21" : "#ffffff"

    // The colours a track can take (the first seven are the tracks' defaults).
    readonly property var trackColors: ["#e69f00", "#56b4e9", "#009e73", "#f0e442", "#0072b2", "#d55e00", "#cc79a7", "#4c94ff"]

    // Spacing unit by margin density.
    readonly property int spacing: ({
            "very_tight": 2,
            "tight": 4,
            "normal": 6,
            "airy": 9,
            "very_airy": 12
        })[marginMode] || 6
    readonly property int margin: spacing * 2
}
