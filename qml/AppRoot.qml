import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs
import "common"
import "start"
import "cuts"
import "project"
import "mp4_recovery"
import "settings"
import "common/Format.js" as Format
import "panels/common/Paths.js" as Paths

// The root of the scene. The shell passes its objects as initial properties; an object that does
// not exist yet stays null.
ThemedWindow {
    id: root
    objectName: "appRoot"

    property var appWorkspaceController: null
    property var settingsModel: null
    property var transcriptionController: null
    property var themeController: null
    property var updateController: null
    property var languageController: null
    property var feedbackService: null

    // The pages, for the shell's tooling (only "key" is read there) and the tab bar.
    readonly property var tabModel: [{
            "key": "start",
            "title": qsTr("Start")
        }, {
            "key": "cut",
            "title": qsTr("Cut")
        }, {
            "key": "transcribe",
            "title": qsTr("Transcribe")
        }]
    property int currentPageIndex: 0
    readonly property string currentPageKey: currentPageIndex >= 0 && currentPageIndex < tabModel.length ? tabModel[currentPageIndex].key : ""

    readonly property var ws: appWorkspaceController
    // While a dialog, a question, a menu or any other popup is open the editing keys stay with it
    // (Escape closes it, typing goes into its fields). Every popup shows on the window's overlay, so
    // whatever is shown there counts but the toast, the tutorial hint and the tooltip: a popup added
    // anywhere in the scene counts without being named here.
    readonly property bool popupOpen: {
        const layer = Overlay.overlay;
        if (!layer)
            return false;
        const tip = pages.ToolTip.toolTip;
        const tipItem = tip && tip.contentItem ? tip.contentItem.parent : null;
        const kids = layer.children;
        for (let i = 0; i < kids.length; ++i) {
            const kid = kids[i];
            if (kid.visible && kid !== toast && kid !== hintOverlay && kid !== tipItem)
                return true;
        }
        return false;
    }
    // A tooltip of the control that opened a dialog or a menu goes when it opens (it would stay
    // beside it, or be left half hidden under it).
    // Closed on the next turn: closing it here would change what this binding reads while it is
    // being evaluated.
    onPopupOpenChanged: Qt.callLater(() => {
            const tip = pages.ToolTip.toolTip;
            if (root.popupOpen && tip && tip.visible)
                tip.close();
        })
    readonly property bool hasMedia: !!ws && ws.mediaSession.mediaDuration > 0
    property string openError: ""

    // The project's name while a project is open, else the media file's.
    readonly property string documentName: {
        if (!ws)
            return "";
        if (ws.projectIOController.projectPath) {
            const name = Format.baseName(ws.projectIOController.projectPath);
            return isProjectPath(name) ? name.substring(0, name.length - projectExtension.length) : name;
        }
        return ws.mediaSession.mediaDisplayName;
    }
    title: (documentName ? documentName + (ws.projectIOController.projectDirty ? " \u2022 " : " \u2014 ") : "") + "Vellaro"
    width: 1280
    height: 800
    minimumWidth: 960
    minimumHeight: 600
    visible: false  // the shell shows the window at its saved geometry

    Binding {
        target: Theme
        property: "mode"
        value: root.themeController ? root.themeController.mode : "light"
    }
    Binding {
        target: Theme
        property: "marginMode"
        value: root.themeController ? root.themeController.marginMode : "normal"
    }

    // ---- opening and saving ----------------------------------------------------------------------
    readonly property string projectExtension: ws && ws.projectIOController.projectFileExtension ? ws.projectIOController.projectFileExtension : ".vlrproj"
    function isProjectPath(path) {
        return String(path).toLowerCase().endsWith(projectExtension.toLowerCase());
    }
    // Opens a media file or a project given as a URL or path, once unsaved edits are dealt with (see
    // leaveEdit); a refusal says why. True when the open started or waits for the user's answer.
    function openSource(source) {
        if (!ws)
            return false;
        if (!hasUnsavedEdits && runningWork.length === 0)
            return openNow(source);
        leaveEdit(function () {
                root.openNow(source);
            });
        return true;
    }
    // An open of another file that fails leaves the media that was open as it was; the message
    // then comes in a dialog over it, else on the start page.
    property bool openInFlight: false
    // The folder the Open dialogs start in: that of the file opened last, else that of the latest
    // project, else the dialogs' own start.
    property string lastOpenFolder: ""
    function openDialogAtLastFolder(dialog) {
        var folder = lastOpenFolder;
        if (!folder && settingsModel) {
            var recent = settingsModel.recent_projects();
            if (recent.length > 0)
                folder = Paths.folderOf(recent[0]);
        }
        if (folder)
            dialog.currentFolder = Paths.toUrl(folder);
        dialog.open();
    }
    function openNow(source) {
        openError = "";
        var path = Paths.toLocalPath(source);
        if (Paths.folderOf(path))
            lastOpenFolder = Paths.folderOf(path);
        var project = isProjectPath(path);
        var started = project ? ws.projectIOController.load_from(source) : ws.mediaSession.openMedia(source);
        openInFlight = started;
        if (!started) {
            var message = qsTr("Could not open %1: the file does not exist or cannot be read.").arg(Format.baseName(path));
            if (project && ws.projectIOController.projectSaveError)
                message = qsTr("Could not open %1: %2").arg(Format.baseName(path)).arg(ws.projectIOController.projectSaveError);
            showOpenFailure(message);
        }
        return started;
    }
    // What the program could not set up at start: files it cannot save, settings it had to reset.
    function showStartupNotice(heading, message) {
        noticeDialog.show(heading, message);
    }
    function showOpenFailure(message) {
        if (hasMedia) {
            noticeDialog.show(qsTr("The file could not be opened"), message);
        } else {
            openError = message;
            currentPageIndex = 0;
        }
    }
    // Closes the media (and the project with it), once unsaved edits are dealt with.
    // The repair dialog, for the damaged file given or one still to choose.
    function openRecovery(path) {
        const dialog = recoveryLoader.make();
        if (!dialog)
            return;
        dialog.damagedPath = path;
        dialog.open();
    }
    // Closes the media and its project, after asking when edits are not saved.
    function closeMedia() {
        if (!ws || !hasMedia)
            return;
        leaveEdit(function () {
                root.ws.mediaSession.closeMedia();
            });
    }

    // ---- unsaved edits -----------------------------------------------------------------------------
    // Every way of leaving the current edit (another file or project, closing it, quitting) goes
    // through leaveEdit: without unsaved edits it goes on at once; with them it asks Save / Don't
    // save / Cancel. Save goes on only once the project was written (the save reports its end through
    // projectSaved or projectSaveFailed); Cancel and a failed or abandoned save keep everything.
    readonly property bool hasUnsavedEdits: !!ws && ws.projectIOController.projectDirty && hasMedia
    property var pendingLeave: null
    property var afterSave: null
    // Work under way in the background asks first too (see runningWork), before the question
    // about the edits.
    function leaveEdit(action) {
        if (runningWork.length > 0) {
            pendingStop = action;
            stopWorkDialog.open();
            return;
        }
        leaveSavedEdit(action);
    }
    function leaveSavedEdit(action) {
        if (!hasUnsavedEdits) {
            action();
            return;
        }
        pendingLeave = action;
        unsavedDialog.open();
    }
    function saveThen(action) {
        afterSave = action;
        if (!ws.projectIOController.projectPath) {
            saveAs();
            return;
        }
        ws.projectIOController.save();
    }
    function saveProject() {
        if (!ws || !hasMedia)
            return;
        if (!ws.projectIOController.projectPath) {
            saveAs();
            return;
        }
        ws.projectIOController.save();
    }
    function saveAs() {
        if (!ws || !hasMedia)
            return;
        saveDialog.openAt(Paths.toUrl(ws.projectIOController.projectPath ? ws.projectIOController.projectPath : ws.projectIOController.suggested_project_file_name()));
    }
    function openExport() {
        const dialog = hasMedia ? exportLoader.make() : null;
        if (dialog)
            dialog.open();
    }
    function openSettings() {
        const dialog = settingsLoader.make();
        if (dialog)
            dialog.open();
    }
    // The cut workspace's panel choices, kept in the settings.
    property var cutView: settingsModel ? settingsModel.workspace_view("cut") : ({})
    function setCutViewFlag(flag, enabled) {
        if (settingsModel)
            cutView = settingsModel.set_workspace_view_flag("cut", flag, enabled);
    }
    function showPage(key) {
        for (var i = 0; i < tabModel.length; ++i)
            if (tabModel[i].key === key)
                currentPageIndex = i;
    }
    function runDetection(name) {
        if (!hasMedia)
            return;
        showPage("cut");
        cutPage.analysisPanel[name]();
    }
    function openMediaFile() {
        openDialogAtLastFolder(openMediaDialog);
    }
    function openProjectFile() {
        openDialogAtLastFolder(openProjectDialog);
    }
    function showHistory() {
        if (ws && (ws.cutWorkspaceController.canUndo || ws.cutWorkspaceController.canRedo))
            historyPopup.open();
    }
    function toggleSidePanel() {
        setCutViewFlag("showSidePanel", cutView.showSidePanel === false);
    }
    function toggleFrameStrip() {
        setCutViewFlag("showFrameStrip", cutView.showFrameStrip !== true);
    }
    function openFeedback() {
        const dialog = feedbackLoader.make();
        if (dialog)
            dialog.open();
    }

    // ---- work under way ------------------------------------------------------------------------------
    // What runs in the background and leaving the edit would stop or abandon: one line each for an
    // export, a repair and a transcription.
    readonly property var runningWork: {
        const work = [];
        if (!ws)
            return work;
        if (ws.exportExecutionModel && ws.exportExecutionModel.statusValue === "running")
            work.push(qsTr("An export is running."));
        if (ws.recoveryController && ws.recoveryController.status === "recovering")
            work.push(qsTr("A repair is running."));
        if (ws.transcriptionController && ws.transcriptionController.busy)
            work.push(qsTr("A transcription is running."));
        return work;
    }
    property var pendingStop: null
    function stopRunningWork() {
        if (ws.exportExecutionModel && ws.exportExecutionModel.statusValue === "running")
            ws.exportController.cancel_export();
        if (ws.recoveryController && ws.recoveryController.status === "recovering")
            ws.recoveryController.cancel();
        if (ws.transcriptionController && ws.transcriptionController.busy)
            ws.transcriptionController.stop_transcription();
    }

    // Closing the window with unsaved edits or work under way asks first.
    property bool closeConfirmed: false
    onClosing: close => {
        if (closeConfirmed || (!hasUnsavedEdits && runningWork.length === 0))
            return;
        close.accepted = false;
        leaveEdit(function () {
                root.closeNow();
            });
    }
    function closeNow() {
        closeConfirmed = true;
        root.close();
    }

    Connections {
        target: root.ws ? root.ws.mediaSession : null
        ignoreUnknownSignals: true
        function onMediaStatusChanged() {
            var status = root.ws.mediaSession.mediaStatus;
            if ((status === "loading" || status === "ready") && root.currentPageIndex === 0)
                root.showPage("cut");
            if (status === "error")
                root.currentPageIndex = 0;
            if (status === "ready") {
                root.openError = "";
                root.openInFlight = false;
            }
        }
        function onMediaErrorChanged() {
            var message = root.ws.mediaSession.mediaError;
            if (!message || !root.openInFlight)
                return;
            root.openInFlight = false;
            // The question to look for a project's missing file says it.
            if (relinkDialog.missingPath)
                return;
            // Over media that stays open; without media the start page shows it.
            if (root.hasMedia)
                noticeDialog.show(qsTr("The file could not be opened"), message);
        }
        function onProject_media_missing(path, reason) {
            relinkDialog.ask(path, reason);
        }
        function onMedia_file_missing(path, message) {
            noticeDialog.show(qsTr("The media file is gone"), message);
        }
        function onMedia_file_changed(path, message) {
            changedMediaDialog.ask(path, message);
        }
        function onMediaMetadataChanged() {
            if (root.ws.mediaSession.mediaDuration <= 0 && root.ws.mediaSession.mediaStatus !== "loading")
                root.currentPageIndex = 0;
        }
        function onCorrupt_mp4_detected(path) {
            root.openInFlight = false;
            recoveryOffer.damagedPath = path;
            if (!root.hasMedia)
                root.currentPageIndex = 0;
            recoveryOffer.open();
        }
    }
    Connections {
        target: root.ws ? root.ws.cutWorkspaceController : null
        ignoreUnknownSignals: true
        function onUndoNotification(text) {
            toast.show(text);
        }
    }
    Connections {
        target: root.ws ? root.ws.projectIOController : null
        ignoreUnknownSignals: true
        function onProject_saved(path) {
            toast.show(qsTr("Project saved to %1").arg(path));
            var next = root.afterSave;
            root.afterSave = null;
            if (next)
                Qt.callLater(next);
        }
        function onProject_save_failed(message) {
            root.afterSave = null;
            saveFailed.text = message;
            saveFailed.open();
        }
        function onProject_changed_on_disk(path) {
            projectChangedDialog.ask(path);
        }
    }
    // A change of the settings that could not be written (a full disk): said, the value still holds.
    Connections {
        target: root.settingsModel
        ignoreUnknownSignals: true
        function onSettings_save_failed(message) {
            toast.show(message, 6000);
        }
    }
    // The preview's decoder and the audio preview tell what they could not decode; the audio
    // preview also that there is no sound device.
    Connections {
        target: root.ws ? root.ws.previewDecoder : null
        ignoreUnknownSignals: true
        function onDecode_warning(message) {
            // A picture that cannot be decoded may come from a file put in the place of the one opened.
            if (!root.ws.mediaSession.checkSourcesChanged())
                toast.show(message);
        }
    }
    Connections {
        target: root.ws ? root.ws.audioEngine : null
        ignoreUnknownSignals: true
        function onDecode_warning(message) {
            if (!root.ws.mediaSession.checkSourcesChanged())
                toast.show(message);
        }
        function onSound_unavailable() {
            toast.show(qsTr("No sound device was found: playback is silent."), 6000);
        }
    }

    // ---- updates and the first start -------------------------------------------------------------
    // A check the user asks for shows its outcome in the notice; the check at start-up only tells
    // of a newer version. On the first start the two consent questions come first.
    function checkForUpdatesIfIdle() {
        if (updateController && !updateController.isChecking)
            checkForUpdatesNow();
    }
    function checkForUpdatesNow() {
        if (!updateController)
            return;
        if (updateLoader.item)
            updateLoader.item.expectManualResult();
        updateController.checkForUpdates(true);
    }
    function startUpChecks() {
        if (!settingsModel)
            return;
        if (settingsModel.is_first_boot()) {
            firstStartDialog.open();
            return;
        }
        if (updateController && ws && ws.generalSettings.check_updates_on_startup() === true)
            updateController.checkForUpdates(false);
    }
    Component.onCompleted: Qt.callLater(startUpChecks)

    onCurrentPageKeyChanged: {
        // The transcribe page is made when it is first shown.
        if (currentPageKey === "transcribe")
            transcribeLoader.make();
        if (ws && ws.hintManager && (currentPageKey === "cut" || currentPageKey === "transcribe"))
            ws.hintManager.set_current_workspace(currentPageKey);
    }

    // ---- window ------------------------------------------------------------------------------------
    header: ToolBar {
        objectName: "mainToolBar"
        background: Rectangle {
            color: Theme.panel
            border.color: Theme.border
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            spacing: Theme.spacing

            ToolButton {
                objectName: "openButton"
                text: qsTr("Open")
                onClicked: openMenu.open()
                OpenMenu {
                    id: openMenu
                    y: parent.height
                    labels: keyLabels
                    recoveryReady: recoveryLoader.usable
                    hasMedia: root.hasMedia
                    onOpenMediaFile: commands.run("open_file")
                    onOpenProject: commands.run("open_project")
                    onRecoveryRecording: commands.run("recovery_recording")
                    onCloseMedia: commands.run("close_media")
                }
            }
            ToolButton {
                objectName: "saveButton"
                text: qsTr("Save")
                enabled: root.hasMedia
                onClicked: commands.run("save_project")
                ToolTip.visible: hovered
                ToolTip.text: keyLabels.tip(qsTr("Save the project"), "save_project")
            }
            ToolButton {
                objectName: "saveAsButton"
                text: qsTr("Save as…")
                enabled: root.hasMedia
                onClicked: commands.run("save_project_as")
                ToolTip.visible: hovered
                ToolTip.text: keyLabels.tip(qsTr("Save the project under another name"), "save_project_as")
            }
            ToolSeparator {
            }
            TabBar {
                id: pageTabs
                objectName: "pageTabs"
                visible: root.hasMedia || root.currentPageIndex > 0
                currentIndex: root.currentPageIndex - 1
                background: null
                TabButton {
                    objectName: "cutTab"
                    text: root.tabModel[1].title
                    width: implicitWidth
                    onClicked: commands.run("show_cut_page")
                    ToolTip.visible: hovered
                    ToolTip.text: keyLabels.tip(text, "show_cut_page")
                }
                TabButton {
                    objectName: "transcribeTab"
                    text: root.tabModel[2].title
                    width: implicitWidth
                    onClicked: commands.run("show_transcribe_page")
                    ToolTip.visible: hovered
                    ToolTip.text: keyLabels.tip(text, "show_transcribe_page")
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Label {
                objectName: "mediaNameLabel"
                // Gives way to the buttons where the row is short (a long name, a long language).
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: 80
                Layout.maximumWidth: Math.min(320, implicitWidth)
                elide: Text.ElideMiddle
                color: Theme.textMuted
                text: root.ws ? root.ws.mediaSession.mediaDisplayName : ""
            }
            ToolSeparator {
            }
            ToolButton {
                objectName: "undoButton"
                text: qsTr("Undo")
                enabled: !!root.ws && root.ws.cutWorkspaceController.canUndo
                onClicked: commands.run("undo")
                ToolTip.visible: hovered && enabled
                ToolTip.text: keyLabels.tip(qsTr("Undo %1").arg(root.ws ? root.ws.cutWorkspaceController.undoLabel : ""), "undo")
            }
            ToolButton {
                objectName: "redoButton"
                text: qsTr("Redo")
                enabled: !!root.ws && root.ws.cutWorkspaceController.canRedo
                onClicked: commands.run("redo")
                ToolTip.visible: hovered && enabled
                ToolTip.text: keyLabels.tip(qsTr("Redo %1").arg(root.ws ? root.ws.cutWorkspaceController.redoLabel : ""), "redo")
            }
            ToolButton {
                id: historyButton
                objectName: "undoHistoryButton"
                text: qsTr("History")
                enabled: !!root.ws && (root.ws.cutWorkspaceController.canUndo || root.ws.cutWorkspaceController.canRedo)
                onClicked: commands.run("show_history")
                ToolTip.visible: hovered && !historyPopup.visible
                ToolTip.text: keyLabels.tip(qsTr("The edit history"), "show_history")
                UndoHistoryPopup {
                    id: historyPopup
                    y: historyButton.height
                    x: historyButton.width - width
                    workspace: root.ws
                }
            }
            ToolButton {
                id: viewButton
                objectName: "viewOptionsButton"
                text: qsTr("View")
                onClicked: viewMenu.open()
                ToolTip.visible: hovered && !viewMenu.visible
                ToolTip.text: qsTr("Choose the panels shown")
                ViewMenu {
                    id: viewMenu
                    y: viewButton.height
                    labels: keyLabels
                    cutView: root.cutView
                    onFlagToggled: (flag, shown) => root.setCutViewFlag(flag, shown)
                }
            }
            ToolSeparator {
            }
            Button {
                objectName: "exportButton"
                text: qsTr("Export")
                highlighted: true
                enabled: root.hasMedia && exportLoader.usable
                onClicked: commands.run("open_export")
                ToolTip.visible: hovered
                ToolTip.text: keyLabels.tip(qsTr("Export the edit"), "open_export")
            }
            ToolButton {
                objectName: "settingsButton"
                text: qsTr("Settings")
                enabled: settingsLoader.usable
                onClicked: commands.run("open_settings")
                ToolTip.visible: hovered
                ToolTip.text: keyLabels.tip(text, "open_settings")
            }
            ToolButton {
                objectName: "feedbackButton"
                text: qsTr("Feedback")
                visible: feedbackLoader.usable
                onClicked: commands.run("open_feedback")
                ToolTip.visible: hovered
                ToolTip.text: keyLabels.tip(qsTr("Send feedback"), "open_feedback")
            }
            ToolButton {
                id: helpButton
                objectName: "helpButton"
                text: qsTr("Help")
                onClicked: helpMenu.open()
                ToolTip.visible: hovered && !helpMenu.visible
                ToolTip.text: qsTr("Help and updates")
                HelpMenu {
                    id: helpMenu
                    y: helpButton.height
                    x: helpButton.width - width
                    labels: keyLabels
                    updateController: root.updateController
                    onCheckRequested: commands.run("check_updates")
                }
            }
        }
    }

    footer: Loader {
        id: updateLoader
        objectName: "updateNoticeLoader"
        source: Qt.resolvedUrl("settings/UpdateNotice.qml")
        onLoaded: item.updateController = Qt.binding(function () {
                return root.updateController;
            })
    }

    StackLayout {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        currentIndex: root.currentPageIndex

        StartView {
            workspace: root.ws
            settingsModel: root.settingsModel
            errorText: root.openError.length > 0 ? root.openError : (root.ws ? root.ws.mediaSession.mediaError : "")
            onOpenMediaRequested: commands.run("open_file")
            onOpenProjectRequested: commands.run("open_project")
            onOpenPath: path => root.openSource(path)
        }
        CutWorkspace {
            id: cutPage
            workspace: root.ws
            sidePanelVisible: root.cutView.showSidePanel !== false
            frameStripVisible: root.cutView.showFrameStrip === true
            onOpenAgainRequested: path => root.openChangedMediaAgain(path)
        }
        OnDemandLoader {
            id: transcribeLoader
            objectName: "transcribeLoader"
            source: Qt.resolvedUrl("transcription/TranscribeWorkspace.qml")
            onLoaded: item.workspace = Qt.binding(function () {
                    return root.ws;
                })
        }
    }

    DropArea {
        objectName: "fileDropArea"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            if (drop.hasUrls && drop.urls.length > 0) {
                root.openSource(drop.urls[0]);
                drop.accept();
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: parent.containsDrag
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
            border.color: Theme.accent
            border.width: 3
            Label {
                anchors.centerIn: parent
                text: qsTr("Drop to open")
                font.pixelSize: 24
                color: Theme.text
            }
        }
    }

    // ---- dialogs ---------------------------------------------------------------------------------
    // The export, repair, settings and feedback dialogs and the transcribe page are each made the
    // first time they are opened (see OnDemandLoader).
    MediaFileDialog {
        id: openMediaDialog
        onAccepted: root.openSource(selectedFile)
    }
    ProjectFileDialog {
        id: openProjectDialog
        projectExtension: root.projectExtension
        onAccepted: root.openSource(selectedFile)
    }
    SaveProjectDialog {
        id: saveDialog
        projectExtension: root.projectExtension
        overlay: root.Overlay.overlay
        onAccepted: root.ws.projectIOController.save_to(chosenPath())
        // No file chosen: whatever was to follow the save does not happen.
        onRejected: root.afterSave = null
    }

    SaveFailedDialog {
        id: saveFailed
    }
    // What follows the save (a close, another open) waits for the choice, and goes when it is left.
    ProjectChangedDialog {
        id: projectChangedDialog
        onOverwriteChosen: root.ws.projectIOController.save_overwriting()
        onSaveAsChosen: root.saveAs()
        onRejected: root.afterSave = null
    }

    UnsavedChangesDialog {
        id: unsavedDialog
        documentName: root.documentName
        onDiscarded: {
            var next = root.pendingLeave;
            root.pendingLeave = null;
            if (next)
                Qt.callLater(next);
        }
        onAccepted: {
            var next = root.pendingLeave;
            root.pendingLeave = null;
            if (next)
                root.saveThen(next);
        }
        onRejected: root.pendingLeave = null
    }

    StopWorkDialog {
        id: stopWorkDialog
        runningWork: root.runningWork
        onStopChosen: {
            var next = root.pendingStop;
            root.pendingStop = null;
            root.stopRunningWork();
            if (next)
                Qt.callLater(root.leaveSavedEdit, next);
        }
        onRejected: root.pendingStop = null
        // The work ended by itself meanwhile: what was asked for goes on.
        onWorkEnded: {
            var next = root.pendingStop;
            root.pendingStop = null;
            if (next)
                Qt.callLater(root.leaveSavedEdit, next);
        }
    }

    RelinkMediaDialog {
        id: relinkDialog
        onAccepted: {
            locateMediaDialog.currentFolder = Paths.toUrl(Paths.folderOf(missingPath));
            locateMediaDialog.open();
        }
    }
    LocateMediaDialog {
        id: locateMediaDialog
        missingPath: relinkDialog.missingPath
        nameFilters: openMediaDialog.nameFilters
        onAccepted: root.relinkMedia(selectedFile)
        onRejected: relinkDialog.missingPath = ""
    }
    // Opens the project again with the file chosen in the place of its missing one.
    function relinkMedia(file) {
        const missing = relinkDialog.missingPath;
        relinkDialog.missingPath = "";
        if (ws && missing)
            openInFlight = ws.mediaSession.relinkProjectMedia(missing, file);
    }

    NoticeDialog {
        id: noticeDialog
    }
    // Opens what was open again: the project when there is one, else the file that changed.
    function openChangedMediaAgain(path) {
        const project = root.ws ? root.ws.projectIOController.projectPath : "";
        root.openSource(Paths.toUrl(project ? project : path));
    }
    ChangedMediaDialog {
        id: changedMediaDialog
        onAccepted: root.openChangedMediaAgain(changedPath)
    }

    FirstStartDialog {
        id: firstStartDialog
        generalSettings: root.ws ? root.ws.generalSettings : null
        updateController: root.updateController
    }

    RecoveryOfferDialog {
        id: recoveryOffer
        recoveryReady: recoveryLoader.usable
        onAccepted: root.openRecovery(damagedPath)
    }

    OnDemandLoader {
        id: exportLoader
        objectName: "exportDialogLoader"
        source: Qt.resolvedUrl("export/ExportDialog.qml")
        onLoaded: {
            item.parent = Overlay.overlay;
            item.workspace = Qt.binding(function () {
                    return root.ws;
                });
            if (root.proposedSubtitlePath)
                item.proposeSubtitlePath(root.proposedSubtitlePath);
        }
    }
    // The subtitle file the transcribe page proposed last, for an export dialog made after that.
    property string proposedSubtitlePath: ""
    Connections {
        target: root.ws && !exportLoader.item ? root.ws.subtitlesController : null
        ignoreUnknownSignals: true
        function onExportSubtitlesRequested(suggested) {
            root.proposedSubtitlePath = suggested;
        }
    }
    Connections {
        target: exportLoader.item
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (root.ws && root.ws.hintManager)
                root.ws.hintManager.set_export_overlay_open(exportLoader.item.visible);
        }
    }
    OnDemandLoader {
        id: recoveryLoader
        objectName: "recoveryDialogLoader"
        source: Qt.resolvedUrl("mp4_recovery/RecoveryDialog.qml")
        onLoaded: {
            // The repaired file opens as any other, asking first about unsaved edits.
            item.openFile = path => root.openSource(path);
            item.parent = Overlay.overlay;
            item.workspace = Qt.binding(function () {
                    return root.ws;
                });
        }
    }
    OnDemandLoader {
        id: settingsLoader
        objectName: "settingsDialogLoader"
        source: Qt.resolvedUrl("settings/SettingsDialog.qml")
        onLoaded: {
            item.parent = Overlay.overlay;
            item.workspace = Qt.binding(function () {
                    return root.ws;
                });
            item.themeController = Qt.binding(function () {
                    return root.themeController;
                });
            item.languageController = Qt.binding(function () {
                    return root.languageController;
                });
        }
    }
    OnDemandLoader {
        id: feedbackLoader
        objectName: "feedbackDialogLoader"
        source: Qt.resolvedUrl("settings/FeedbackDialog.qml")
        onLoaded: {
            item.parent = Overlay.overlay;
            item.feedbackService = Qt.binding(function () {
                    return root.feedbackService;
                });
        }
    }

    // ---- keyboard, notifications, hints -----------------------------------------------------------
    // Every command of the window, run by id from the keys, the toolbar and the menus.
    Commands {
        id: commands
        objectName: "commands"
        workspace: root.ws
        window: root
        timeline: cutPage.timeline
    }
    CommandShortcuts {
        shortcutSettings: root.ws ? root.ws.shortcutSettings : null
        enabled: !!root.ws && !root.popupOpen
        commands: commands
    }
    // The keys' texts for the tooltips and menus.
    ShortcutLabels {
        id: keyLabels
        shortcutSettings: root.ws ? root.ws.shortcutSettings : null
    }

    // Under the popups of the overlay: a dialog or a menu opened meanwhile is drawn over it.
    Toast {
        id: toast
        parent: Overlay.overlay
        z: -1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
    }

    HintOverlay {
        id: hintOverlay
        parent: Overlay.overlay
        anchors.fill: parent
        z: 999
        hintManager: root.ws ? root.ws.hintManager : null
        searchRoot: root.contentItem.parent
        externalDialogOpen: openMediaDialog.visible || openProjectDialog.visible || saveDialog.visible
    }
}
