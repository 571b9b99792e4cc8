import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs
import "../common"
import "../common/Format.js" as Format
import "../panels/common/Paths.js" as Paths

// The source files of a join, in play order: add, remove, reorder by dragging, choose the hero file
// (the file whose format the joined export follows).
ColumnLayout {
    id: list
    objectName: "sourceFileList"

    property var workspace: null
    readonly property var joinModel: workspace ? workspace.joinModel : null
    readonly property var files: joinModel ? joinModel.files : []
    readonly property int heroIndex: joinModel ? joinModel.heroIndex : 0
    // The line below the files tells of a file that joined (a warning), not of one refused.
    property bool addNotice: false

    spacing: Theme.spacing

    // An addition that was refused after its file was read says why (a file that cannot be read,
    // audio that cannot continue the first file's in one export); a file that joined clears it.
    Connections {
        target: list.workspace ? list.workspace.mediaSession : null
        ignoreUnknownSignals: true
        function onJoin_add_failed(message) {
            list.addNotice = false;
            addError.text = message;
        }
        // A file that joined, but that an export copying the video cannot take.
        function onJoin_add_notice(message) {
            list.addNotice = true;
            addError.text = message;
        }
    }
    // The files the list shows. The first files of a list that was empty get their cards in a later
    // turn of the event loop, after what waits (a frame, the user's input): a file that opens builds
    // much of the window at once, and its card is built apart from the rest. Any other change shows
    // at once.
    property var listedFiles: []
    onFilesChanged: {
        addError.text = "";
        if (listedFiles.length === 0 && files.length > 0) {
            LaterTurns.run(list, "listFiles");
        } else {
            LaterTurns.drop(list);
            listedFiles = files;
        }
    }
    function listFiles() {
        listedFiles = files;
    }
    Component.onCompleted: listedFiles = files
    Component.onDestruction: LaterTurns.drop(list)

    RowLayout {
        Layout.fillWidth: true
        SectionLabel {
            text: qsTr("Source files")
            Layout.fillWidth: true
        }
        Button {
            objectName: "addSourceFileButton"
            text: qsTr("Add file…")
            enabled: !!list.workspace && list.files.length > 0
            onClicked: {
                // The dialog starts beside the file added last.
                var last = list.files.length > 0 ? list.files[list.files.length - 1].path : "";
                if (Paths.folderOf(last))
                    addDialog.currentFolder = Paths.toUrl(Paths.folderOf(last));
                addDialog.open();
            }
        }
    }
    ListView {
        id: view
        objectName: "sourceFileView"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 220)
        clip: true
        interactive: false
        // No current entry: the view's highlight (an empty item it makes for the current entry)
        // would otherwise follow the cards' width with an animation, a frame drawn each step while
        // the panel settles.
        currentIndex: -1
        highlightFollowsCurrentItem: false
        model: list.listedFiles
        spacing: 2

        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            width: view.width
            height: card.height

            Rectangle {
                id: card
                objectName: "sourceFile" + slot.index
                width: slot.width
                height: row.implicitHeight + 8
                radius: 4
                color: dragHandle.drag.active ? Theme.selectionFill : Theme.panelAlt
                border.color: slot.index === list.heroIndex ? Theme.accent : Theme.border
                Drag.active: dragHandle.drag.active
                Drag.source: slot
                Drag.hotSpot.y: height / 2
                states: State {
                    when: dragHandle.drag.active
                    ParentChange {
                        target: card
                        parent: view
                    }
                }

                RowLayout {
                    id: row
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 4
                    Label {
                        text: "\u2630"
                        color: Theme.textMuted
                        MouseArea {
                            id: dragHandle
                            objectName: "sourceFileDragHandle" + slot.index
                            anchors.fill: parent
                            anchors.margins: -4
                            cursorShape: Qt.SizeVerCursor
                            drag.target: card
                            drag.axis: Drag.YAxis
                            onReleased: {
                                var target = Math.max(0, Math.min(list.files.length - 1, Math.round(card.y / (card.height + view.spacing))));
                                card.parent = slot;
                                card.y = 0;
                                if (target !== slot.index)
                                    list.workspace.mediaSession.reorderMedia(slot.index, target);
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: slot.modelData.displayName
                            wrapMode: Text.Wrap
                            color: Theme.text
                        }
                        Label {
                            Layout.fillWidth: true
                            text: Format.timelineTime(slot.modelData.duration) + (slot.modelData.videoWidth ? "  " + slot.modelData.videoWidth + "×" + slot.modelData.videoHeight : "")
                            color: Theme.textMuted
                            font.pixelSize: 11
                            elide: Text.ElideRight
                        }
                    }
                    RadioButton {
                        objectName: "heroFileButton" + slot.index
                        checked: slot.index === list.heroIndex
                        onClicked: list.workspace.mediaSession.setHeroFile(slot.index)
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Use this file's format for the joined export")
                    }
                    ToolButton {
                        objectName: "removeSourceFileButton" + slot.index
                        text: "\u2715"
                        enabled: list.files.length > 1
                        onClicked: list.workspace.mediaSession.removeMedia(slot.index)
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Remove from the join")
                    }
                }
            }
        }
    }

    // Below the files, so that a long message moves none of them, wrapped to the list's width.
    Label {
        id: addError
        objectName: "addSourceFileError"
        visible: text.length > 0
        color: list.addNotice ? Theme.messageColor("warning", Theme.dark) : Theme.danger
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        // Each new message is scrolled into view where the list lies in a scrolling view, once
        // the layout has made room for it (in the next frame).
        onTextChanged: list.messageToShow = text.length > 0
    }
    property bool messageToShow: false
    Connections {
        target: list.messageToShow ? list.Window.window : null
        function onAfterAnimating() {
            list.messageToShow = false;
            list.bringIntoView(addError);
        }
    }

    // Scrolls the nearest scrolling view around the list just far enough to show the whole item.
    function bringIntoView(item) {
        for (var view = list.parent; view; view = view.parent) {
            if (view.contentY === undefined || view.contentItem === undefined || view.height <= 0)
                continue;
            var top = item.mapToItem(view.contentItem, 0, 0).y;
            var bottom = top + item.height;
            var y = view.contentY;
            if (bottom > y + view.height)
                y = bottom - view.height;
            if (top < y)
                y = top;
            view.contentY = Math.max(0, Math.min(y, view.contentHeight - view.height));
            return;
        }
    }

    FileDialog {
        id: addDialog
        title: qsTr("Add a file to the join")
        fileMode: FileDialog.OpenFile
        onAccepted: {
            list.addNotice = false;
            addError.text = list.workspace.mediaSession.addMedia(selectedFile) ? "" : qsTr("The file could not be added.");
        }
    }
}
