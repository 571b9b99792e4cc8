import QtQuick
import QtQuick.Controls

// The Open menu: a media file, a project, repairing a recording, closing the media. Each entry
// names its keys through labels (the window's ShortcutLabels).
Menu {
    id: openMenu
    property var labels: null
    property bool recoveryReady: false
    property bool hasMedia: false
    signal openMediaFile
    signal openProject
    signal recoveryRecording
    signal closeMedia
    MenuItem {
        objectName: "openMediaMenuItem"
        text: openMenu.labels.tip(qsTranslate("AppRoot", "Media file…"), "open_file")
        onTriggered: openMenu.openMediaFile()
    }
    MenuItem {
        objectName: "openProjectMenuItem"
        text: openMenu.labels.tip(qsTranslate("AppRoot", "Project…"), "open_project")
        onTriggered: openMenu.openProject()
    }
    MenuSeparator {
    }
    MenuItem {
        objectName: "recoveryMenuItem"
        text: openMenu.labels.tip(qsTranslate("AppRoot", "Repair a recording…"), "recovery_recording")
        enabled: openMenu.recoveryReady
        onTriggered: openMenu.recoveryRecording()
    }
    MenuItem {
        objectName: "closeMediaMenuItem"
        text: openMenu.labels.tip(qsTranslate("AppRoot", "Close"), "close_media")
        enabled: openMenu.hasMedia
        onTriggered: openMenu.closeMedia()
    }
}
