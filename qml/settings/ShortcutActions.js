.pragma library

// The commands a keyboard shortcut set assigns, in the order the settings list them. The labels are
// marked for translation in the context "ShortcutActions" and translated where they are shown.
const ACTIONS = [
    { id: "toggle_playback", label: QT_TRANSLATE_NOOP("ShortcutActions", "Play / pause") },
    { id: "seek_small_back", label: QT_TRANSLATE_NOOP("ShortcutActions", "Step back") },
    { id: "seek_small_forward", label: QT_TRANSLATE_NOOP("ShortcutActions", "Step forward") },
    { id: "seek_medium_back", label: QT_TRANSLATE_NOOP("ShortcutActions", "Jump back") },
    { id: "seek_medium_forward", label: QT_TRANSLATE_NOOP("ShortcutActions", "Jump forward") },
    { id: "seek_large_back", label: QT_TRANSLATE_NOOP("ShortcutActions", "Jump far back") },
    { id: "seek_large_forward", label: QT_TRANSLATE_NOOP("ShortcutActions", "Jump far forward") },
    { id: "speed_up", label: QT_TRANSLATE_NOOP("ShortcutActions", "Play faster") },
    { id: "speed_down", label: QT_TRANSLATE_NOOP("ShortcutActions", "Play slower") },
    { id: "toggle_mute", label: QT_TRANSLATE_NOOP("ShortcutActions", "Mute / unmute") },
    { id: "mark_in", label: QT_TRANSLATE_NOOP("ShortcutActions", "Mark in") },
    { id: "mark_out", label: QT_TRANSLATE_NOOP("ShortcutActions", "Mark out") },
    { id: "mark_out_exclusive", label: QT_TRANSLATE_NOOP("ShortcutActions", "Mark out before the playhead") },
    { id: "select_all", label: QT_TRANSLATE_NOOP("ShortcutActions", "Select all") },
    { id: "select_to_start", label: QT_TRANSLATE_NOOP("ShortcutActions", "Select to start") },
    { id: "select_to_end", label: QT_TRANSLATE_NOOP("ShortcutActions", "Select to end") },
    { id: "cut_selection", label: QT_TRANSLATE_NOOP("ShortcutActions", "Cut selection") },
    { id: "cut_unselected", label: QT_TRANSLATE_NOOP("ShortcutActions", "Keep only the selection") },
    { id: "uncut_selection", label: QT_TRANSLATE_NOOP("ShortcutActions", "Restore the selection") },
    { id: "loop_selection", label: QT_TRANSLATE_NOOP("ShortcutActions", "Loop selection") },
    { id: "clear_loop", label: QT_TRANSLATE_NOOP("ShortcutActions", "Stop looping") },
    { id: "center_selection", label: QT_TRANSLATE_NOOP("ShortcutActions", "Centre the selection") },
    { id: "clear_selection", label: QT_TRANSLATE_NOOP("ShortcutActions", "Clear selection") },
    { id: "undo", label: QT_TRANSLATE_NOOP("ShortcutActions", "Undo") },
    { id: "redo", label: QT_TRANSLATE_NOOP("ShortcutActions", "Redo") },
    { id: "open_file", label: QT_TRANSLATE_NOOP("ShortcutActions", "Open file") },
    { id: "save_project", label: QT_TRANSLATE_NOOP("ShortcutActions", "Save project") },
    { id: "save_project_as", label: QT_TRANSLATE_NOOP("ShortcutActions", "Save project as") },
    { id: "open_settings", label: QT_TRANSLATE_NOOP("ShortcutActions", "Open settings") },
    { id: "zoom_in", label: QT_TRANSLATE_NOOP("ShortcutActions", "Zoom in") },
    { id: "zoom_out", label: QT_TRANSLATE_NOOP("ShortcutActions", "Zoom out") }
]
