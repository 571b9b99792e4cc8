import QtQuick
import QtQml.Models

// Every command of the active shortcut set: one Shortcut per id of `commands` (the window's
// Commands), with the key sequences the shortcut settings hold for it, re-read whenever a shortcut or
// the keyset changes; a pressed sequence runs its command through `commands`.
Item {
    id: keys
    objectName: "commandShortcuts"

    property var shortcutSettings: null
    // The command runner: its `ids` and `run(id)`.
    property var commands: null
    property int revision: 0

    function sequencesFor(action) {
        if (!shortcutSettings)
            return [];
        var list = shortcutSettings.shortcuts(action);
        return list ? list.filter(function (s) {
                return s && s.length > 0;
            }) : [];
    }

    Connections {
        target: keys.shortcutSettings
        function onShortcut_changed() {
            keys.revision++;
        }
        function onSettings_loaded() {
            keys.revision++;
        }
    }

    Instantiator {
        model: keys.commands ? keys.commands.ids : []
        delegate: Shortcut {
            required property string modelData
            objectName: "shortcut_" + modelData
            sequences: {
                keys.revision;
                return keys.sequencesFor(modelData);
            }
            context: Qt.WindowShortcut
            enabled: keys.enabled
            onActivated: keys.commands.run(modelData)
        }
    }
}
