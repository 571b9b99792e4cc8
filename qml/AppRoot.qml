import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root
    title: "Vellaro"
    width: 1280
    height: 800
    visible: true
}
