import QtQuick
import QtQuick.Controls
import "../../common"

// A line of state shown inline: an error, a warning, a success or plain information. Its colour
// follows the lightness of the palette it inherits, so it reads in the light and the dark theme.
Label {
    id: status

    // "error", "warning", "success" or "info"
    property string kind: "info"
    readonly property bool darkPalette: palette.window.hslLightness < 0.5

    visible: text.length > 0
    wrapMode: Text.Wrap
    color: Theme.messageColor(kind, darkPalette) ?? palette.windowText
}
