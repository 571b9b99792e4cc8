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
    readonly property color selectionEdge: accent
    readonly property color playhead: dark ? "#ffd54f" : "#e65100"
    readonly property color boundary: dark ? "#b39ddb" : "#6a1b9a"
    readonly property color loopFill: dark ? "#3366bb6a" : "#2a43a047"
    readonly property color hintFill: dark ? "#fff3b0" : "#263238"
    readonly property color hintText: inverseText
    // Text on a fill of the other theme's lightness (the hint, the toast).
    readonly property color inverseText: dark ? "#1d1e21" : "#ffffff"
    readonly property color toastFill: dark ? text : "#2b2d31"

    // The palette roles of the controls beyond the colours above: fields and the check and radio
    // boxes (in the dark theme clearly lighter than the panels they lie on, so that an empty box
    // still shows), the bevels and shadows, and disabled buttons.
    readonly property color field: dark ? "#4a4d53" : panel
    readonly property color bevelLight: dark ? "#3a3d42" : "#ffffff"
    readonly property color bevelDark: dark ? "#121314" : "#a0a3a8"
    readonly property color shadow: "#000000"
    readonly property color buttonDisabled: dark ? "#26282b" : "#ececef"

    // Message lines (errors, warnings, successes) on a dark or a light ground; `undefined` for
    // another kind.
    function messageColor(kind, onDark) {
        switch (kind) {
        case "error":
            return onDark ? "#ff8a80" : "#b3261e";
        case "warning":
            return onDark ? "#ffd180" : "#8a5a00";
        case "success":
            return onDark ? "#9ccc65" : "#2e7d32";
        }
        return undefined;
    }

    // The picture and what is drawn over it, the same in both themes: the ground around the
    // picture, its labels (the frame type, the frame numbers), the text shown where no picture is,
    // the shade outside the part examined by the black detection, and the black and picture
    // sections found.
    readonly property color videoBackground: "#000000"
    readonly property color videoLabelText: "#ffffff"
    readonly property color videoLabelFill: "#80000000"
    readonly property color frameLabelFill: "#a0000000"
    readonly property color videoPlaceholderText: "#b0b0b0"
    readonly property color detectionShade: "#99000000"
    readonly property color blackSection: "#111111"
    readonly property color pictureSection: "#f5f5f5"

    // The colours a track can take (the first seven are the tracks' defaults; the accent is the
    // colour of a track without one of its own, DEFAULT_TRACK_COLOR in the timeline backend).
    readonly property var trackColors: ["#e69f00", "#56b4e9", "#009e73", "#f0e442", "#0072b2", "#d55e00", "#cc79a7", accent]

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
