import QtQuick
import QtQuick.Dialogs

// The choice of a project file to open (projectExtension: the projects' file extension).
FileDialog {
    property string projectExtension: ".vlrproj"
    title: qsTranslate("AppRoot", "Open a project")
    nameFilters: [qsTranslate("AppRoot", "Projects (*%1)").arg(projectExtension), qsTranslate("AppRoot", "All files (*)")]
}
