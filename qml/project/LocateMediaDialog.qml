import QtQuick
import QtQuick.Dialogs
import "../common/Format.js" as Format

// The search for a project's media file that is not where it was (missingPath).
FileDialog {
    objectName: "locateMediaDialog"
    property string missingPath: ""
    title: qsTranslate("AppRoot", "Locate %1").arg(Format.baseName(missingPath))
}
