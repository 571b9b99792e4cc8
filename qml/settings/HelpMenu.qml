import QtQuick
import QtQuick.Controls

// The Help menu: checking for updates now (checkRequested), while no check runs.
Menu {
    id: helpMenu
    property var labels: null
    property var updateController: null
    signal checkRequested
    MenuItem {
        objectName: "checkUpdatesNowItem"
        text: helpMenu.updateController && helpMenu.updateController.isChecking ? qsTranslate("AppRoot", "Checking for updates…") : helpMenu.labels.tip(qsTranslate("AppRoot", "Check for updates now"), "check_updates")
        enabled: !!helpMenu.updateController && !helpMenu.updateController.isChecking
        onTriggered: helpMenu.checkRequested()
    }
}
