import QtQuick
import QtQuick.Controls

// A small bold heading of a panel section.
Label {
    font.bold: true
    color: Theme.text
    elide: Text.ElideRight
}
