import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import "../panels/common"

// The choice of the file a project is saved to (projectExtension: the projects' file extension).
// openAt(url) opens it with that file proposed; chosenPath() is the path to save to.
SaveFileDialog {
    id: saveDialog
    objectName: "saveProjectDialog"
    property string projectExtension: ".vlrproj"
    title: qsTranslate("AppRoot", "Save the project")
    acceptLabel: qsTranslate("AppRoot", "Save")
    nameFilters: [qsTranslate("AppRoot", "Projects (*%1)").arg(projectExtension)]

    function openAt(url) {
        selectedFile = url;
        open();
    }
}
