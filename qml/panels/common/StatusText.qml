import QtQuick
import QtQuick.Controls

// A line of state shown inline: an error, a warning, a success or plain information. Its colour
// follows the lightness of the palette it inherits, so it reads in the light and the dark theme.
Label {
    id: status

    // "error", "warning", "success" or "info"
    property string kind: "info"
    readonly property bool darkPalette: palette.window.hslLightness < 0.5

    visible: text.length > 0
    wrapMode: Text.Wrap
    color: {
        switch (kind) {
        case "error":
            return darkPalette ? "#ff8a80" : "#b3261e";
        case "warning":
            return darkPalette ? "#ffd180" : "#8a5a00";
        case "success":
            return darkPalette ? "#9ccc65" : "#2e7d32";
        default:
            return palette.windowText;
        }
    }
}
