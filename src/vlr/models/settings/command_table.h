// The window's commands in one table: each command's id, its label, its keys in every built-in
// keyset and what it calls. The shortcut editor lists the rows, the built-in keysets take their
// keys from them, and the scene's command runner (qml/common/Commands.qml) runs a row's call for a
// shortcut, a toolbar button or a menu entry alike.
#pragma once

#include "vlr/core/json_io.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace vlr::models {

// The built-in keyset names in display order; the index of a name is its column in the rows' keys.
inline constexpr std::array<const char*, 4> BUILTIN_KEYSET_NAMES = {"VLR Default", "Pro Editor (Premiere/FCP)",
                                                                    "VLC Style", "YouTube"};

// What a command calls: `method` of `target` with `args`. A target is one of the workspace's
// children by its property name ("transport", "cutWorkspaceController", "timelineBackend"), the
// runner itself ("commands", for the few steps that read the scene first), the timeline view
// ("timeline") or the window ("window", for dialogs, pages and the window's own state).
struct CommandCall {
    const char* target;
    const char* method;
    Json args = Json::array();
};

struct CommandRow {
    const char* id;
    // Marked for translation in the context "ShortcutActions"; translated where it is shown.
    const char* label;
    // Key sequences per built-in keyset (BUILTIN_KEYSET_NAMES order); a command without keys in
    // one set has none in every set.
    std::array<std::vector<const char*>, BUILTIN_KEYSET_NAMES.size()> keys;
    CommandCall call;
    // The call is skipped while no media is open.
    bool needs_media = false;
};

// Every command, in the order the shortcut editor lists them.
const std::vector<CommandRow>& command_table();
// The row of `id`, or null.
const CommandRow* find_command(std::string_view id);

}  // namespace vlr::models
