import QtQuick
import QtQuick.Controls

// A drop-down list of {value, label} entries (other roles may be named) that shows the entry of
// `value`, also after the list or the value change elsewhere; `fallbackIndex` is shown when no
// entry has the value.
ComboBox {
    property var value
    property int fallbackIndex: -1

    textRole: "label"
    valueRole: "value"
    currentIndex: {
        count;  // re-evaluated once the entries exist
        const index = indexOfValue(value);
        return index >= 0 ? index : fallbackIndex;
    }
}
