import QtQuick
import QtQuick.Controls

// A drop-down list of {value, label} entries (other roles may be named) that shows the entry of
// `value`, also after the list or the value change elsewhere; `fallbackIndex` is shown when no
// entry has the value.
ComboBox {
    property var value
    property int fallbackIndex: -1

    // Counts the times the entries were made again (a language switch translates their labels anew):
    // the list box then goes back to its first entry, and the binding below puts the value back.
    property int entriesRevision: 0

    textRole: "label"
    valueRole: "value"
    currentIndex: {
        count;  // re-evaluated once the entries exist
        entriesRevision;
        const index = indexOfValue(value);
        return index >= 0 ? index : fallbackIndex;
    }
    onModelChanged: Qt.callLater(function () {
            entriesRevision++;
        })
}
