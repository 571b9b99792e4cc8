import QtQuick

// The keys of the active shortcut set as texts for tooltips ("Cut the selection (X)"), in the
// interface's language ("Strg+Q"), read again whenever a shortcut, the keyset or the language changes.
QtObject {
    id: labels

    property var shortcutSettings: null
    property int revision: 0
    function bumpRevision() {
        revision++;
    }

    // The text followed by the primary key sequence of the action, when it has one.
    function tip(text, action) {
        revision;
        var list = shortcutSettings ? shortcutSettings.shortcuts(action) : [];
        var keys = list ? list.filter(function (s) {
                return s && s.length > 0;
            }) : [];
        return keys.length > 0 ? text + " (" + shortcutSettings.shortcut_display_text(keys[0]) + ")" : text;
    }

    property Connections watcher: Connections {
        target: labels.shortcutSettings
        function onShortcut_changed() {
            labels.revision++;
        }
        function onSettings_loaded() {
            labels.revision++;
        }
        // The names of the keys in the new language, once its translator is in place.
        function onLanguage_changed() {
            Qt.callLater(labels.bumpRevision);
        }
    }
}
