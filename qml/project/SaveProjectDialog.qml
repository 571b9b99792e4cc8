import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs

// The choice of the file a project is saved to (projectExtension: the projects' file extension).
// openAt(url) opens it with that file proposed. Return in its name field saves, as its Save button
// does (the dialog drawn by Qt Quick itself, used where the desktop offers none, leaves Return
// unhandled there): overlay is the window's overlay, where that dialog's items appear.
FileDialog {
    id: saveDialog
    objectName: "saveProjectDialog"
    property string projectExtension: ".vlrproj"
    property Item overlay: null
    title: qsTranslate("AppRoot", "Save the project")
    fileMode: FileDialog.SaveFile
    acceptLabel: qsTranslate("AppRoot", "Save")
    nameFilters: [qsTranslate("AppRoot", "Projects (*%1)").arg(projectExtension)]

    function openAt(url) {
        selectedFile = url;
        open();
        saveReturnTimer.tries = 0;
        saveReturnTimer.start();
    }

    // The dialog's own items appear a moment after it opens.
    property Timer saveReturnTimer: Timer {
        interval: 100
        repeat: true
        property int tries: 0
        onTriggered: if (saveDialog.saveOnReturn() || ++tries >= 30)
            stop()
    }
    property var saveNameField: null
    function findItem(item, test) {
        if (!item)
            return null;
        if (test(item))
            return item;
        const children = item.children || [];
        for (let i = 0; i < children.length; ++i) {
            const found = findItem(children[i], test);
            if (found)
                return found;
        }
        return null;
    }
    function saveOnReturn() {
        const field = findItem(saveDialog.overlay, item => item.objectName === "fileNameTextField" && item.visible);
        if (!field)
            return false;
        if (field === saveNameField)
            return true;
        saveNameField = field;
        field.accepted.connect(() => Qt.callLater(() => {
                        const box = findItem(field.parent, item => item.standardButtons !== undefined && typeof item.standardButton === "function");
                        // Qt's own dialog names its accepting button "Save" or, in some versions, "Open".
                        const save = box ? box.standardButton(Dialog.Save) || box.standardButton(Dialog.Open) : null;
                        if (save && save.enabled)
                            save.clicked();
                        else if (box)
                            box.accepted();
                    }));
        return true;
    }
}
