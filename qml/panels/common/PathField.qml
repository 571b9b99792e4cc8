import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import "Paths.js" as Paths

// A labelled file path: typed in, or picked with a file dialog. `edited` reports each path the user
// gives (on Enter, on leaving the field and from the dialog); `path` shows what the owner holds.
RowLayout {
    id: field

    property alias label: caption.text
    property string path: ""
    property bool saving: false
    property var nameFilters: [qsTr("All files (*)")]
    property string dialogTitle: label
    property alias textField: input
    // What the field shows now (also while it is being typed).
    readonly property alias text: input.text

    signal edited(string path)

    spacing: 8

    Label {
        id: caption
        Layout.preferredWidth: Math.max(implicitWidth, 130)
        elide: Text.ElideRight
    }
    TextField {
        id: input
        objectName: field.objectName ? field.objectName + "Input" : ""
        Layout.fillWidth: true
        Layout.minimumWidth: 120
        text: field.path
        selectByMouse: true
        Accessible.name: caption.text
        onAccepted: if (text !== field.path)
            field.edited(text)
        onEditingFinished: if (text !== field.path)
            field.edited(text)
    }
    Button {
        objectName: field.objectName ? field.objectName + "Browse" : ""
        text: qsTr("Browse…")
        onClicked: dialog.open()
    }
    FileDialog {
        id: dialog
        title: field.dialogTitle
        fileMode: field.saving ? FileDialog.SaveFile : FileDialog.OpenFile
        acceptLabel: field.saving ? qsTr("Save") : qsTr("Open")
        nameFilters: field.nameFilters
        currentFolder: Paths.folderOf(field.path) ? Paths.toUrl(Paths.folderOf(field.path)) : ""
        onAccepted: field.edited(Paths.toLocalPath(selectedFile))
    }
}
