import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import "../../common/Format.js" as Format
import "Paths.js" as Paths

// A labelled file path: typed in, or picked with a file dialog. `edited` reports each path the user
// gives (on Enter, on leaving the field and from the dialog); `path` shows what the owner holds.
// With `showFileName` the field shows the file's name while it is not being edited (a narrow field
// would show only the end of the path), and the whole path in its tooltip.
RowLayout {
    id: field

    property alias label: caption.text
    property string path: ""
    property bool saving: false
    property var nameFilters: [qsTr("All files (*)")]
    property string dialogTitle: label
    property alias textField: input
    property bool showFileName: false
    readonly property bool showingFileName: showFileName && !input.activeFocus && input.text.length > 0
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
        // The path itself stays the field's text; only its drawing gives way to the name.
        color: field.showingFileName ? "transparent" : palette.text
        ToolTip.visible: field.showFileName && hovered && text.length > 0
        ToolTip.text: text
        ToolTip.delay: 500
        Label {
            objectName: field.objectName ? field.objectName + "Name" : ""
            visible: field.showingFileName
            anchors.fill: parent
            leftPadding: input.leftPadding
            rightPadding: input.rightPadding
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideMiddle
            font: input.font
            color: input.palette.text
            text: Format.baseName(input.text)
        }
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
