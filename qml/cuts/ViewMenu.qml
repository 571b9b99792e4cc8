import QtQuick
import QtQuick.Controls

// The View menu: the panels the cut workspace shows (cutView: the stored view flags); a choice
// comes back as flagToggled(flag, shown).
Menu {
    id: viewMenu
    property var labels: null
    property var cutView: ({})
    signal flagToggled(string flag, bool shown)
    MenuItem {
        objectName: "viewSidePanelItem"
        text: viewMenu.labels.tip(qsTranslate("AppRoot", "Detections and source files"), "toggle_side_panel")
        checkable: true
        checked: viewMenu.cutView.showSidePanel !== false
        onToggled: viewMenu.flagToggled("showSidePanel", checked)
    }
    MenuItem {
        objectName: "viewFrameStripItem"
        text: viewMenu.labels.tip(qsTranslate("AppRoot", "Frame strip"), "toggle_frame_strip")
        checkable: true
        checked: viewMenu.cutView.showFrameStrip === true
        onToggled: viewMenu.flagToggled("showFrameStrip", checked)
    }
}
