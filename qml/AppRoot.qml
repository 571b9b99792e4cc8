import QtQuick
import QtQuick.Controls

// The root of the scene. The shell passes its objects as initial properties; an object that does
// not exist yet stays null.
ApplicationWindow {
    id: root

    property var appWorkspaceController: null
    property var settingsModel: null
    property var transcriptionController: null
    property var themeController: null
    property var updateController: null
    property var languageController: null
    property var feedbackService: null

    title: "Vellaro"
    width: 1280
    height: 800
    visible: false  // the shell shows the window at its saved geometry
}
