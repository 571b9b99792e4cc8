import QtQuick
import QtQuick.Controls

// A small bold heading of a panel section.
Label {
    font.bold: true
    color: Palette.text
    elide: Text.ElideRight
}
