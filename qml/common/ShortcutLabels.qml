import QtQuick

// The keys of the active shortcut set as texts for tooltips ("Cut the selection (X)"), in the
// interface's language ("Strg+Q"), read again whenever a shortcut or the keyset changes.
QtObject {
    id: labels

    property var settingsModel: null
    property int revision: 0

    // The text followed by the primary key sequence of the action, when it has one.
    function tip(text, action) {
        revision;
        var list = settingsModel ? settingsModel.shortcuts(action) : [];
        var keys = list ? list.filter(function (s) {
                return s && s.length > 0;
            }) : [];
        return keys.length > 0 ? text + " (" + settingsModel.shortcut_display_text(keys[0]) + ")" : text;
    }

    property Connections watcher: Connections {
        target: labels.settingsModel
        ignoreUnknownSignals: true
        function onShortcut_changed() {
            labels.revision++;
        }
        function onSettings_loaded() {
            labels.revision++;
        }
    }
}
