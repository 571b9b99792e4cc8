import QtQuick
import QtQuick.Controls

// An application window whose controls take the scene's colours: the Fusion style draws from the
// window's palette, which follows Theme.
ApplicationWindow {
    color: Theme.window

    palette.window: Theme.window
    palette.active.windowText: Theme.text
    palette.inactive.windowText: Theme.text
    palette.base: Theme.panel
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
    palette.light: Theme.dark ? "#3a3d42" : "#ffffff"
    palette.shadow: "#000000"
    palette.dark: Theme.dark ? "#121314" : "#a0a3a8"
    palette.disabled.buttonText: Theme.textDisabled
    palette.disabled.windowText: Theme.textDisabled
    palette.disabled.text: Theme.textDisabled
    palette.disabled.button: Theme.dark ? "#26282b" : "#ececef"
}
