import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import "Paths.js" as Paths

// A dialog that chooses the file something is saved to. chosenPath() is the path to save to: a full
// path typed into its name field is taken as it is (the dialog drawn by Qt Quick itself, used where
// the desktop offers none, appends it to the folder shown), any other name as the dialog gives it.
// Return in its name field saves, as its Save button does (that dialog leaves Return unhandled
// there): overlay is the window's overlay, where that dialog's items appear.
FileDialog {
    id: saveDialog
    property Item overlay: null
    fileMode: FileDialog.SaveFile

    function chosenPath() {
        const path = Paths.toLocalPath(selectedFile);
        // That dialog joins the folder and a full path with a doubled slash, which no path it
        // gives otherwise holds: the full path is what follows it.
        const doubled = path.indexOf("//");
        return doubled >= 0 ? path.substring(doubled + 1) : path;
    }

    // The dialog's own items appear a moment after it opens.
    onVisibleChanged: if (visible) {
        saveNameField = null;
        saveReturnTimer.tries = 0;
        saveReturnTimer.start();
    }
    property Timer saveReturnTimer: Timer {
        interval: 100
        repeat: true
        property int tries: 0
        onTriggered: if (saveDialog.saveOnReturn() || ++tries >= 30)
            stop()
    }
    property var saveNameField: null
    property var connectedFields: []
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
        saveNameField = field;
        if (connectedFields.indexOf(field) >= 0)
            return true;
        connectedFields.push(field);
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
