// "Keyboard shortcut preset definitions and file I/O for user keysets."
//
// The four built-in keysets, and the user's own keysets: one JSON file each in the `keysets`
// folder of the application data directory, {"name": ..., "shortcuts": {action: [sequences]}},
// UTF-8, indent 2, keys sorted, ASCII only. A user keyset is found by the "name" inside its file;
// the file name only decides which file a save writes. Names compare exactly (case-sensitive, not
// trimmed). No function throws or logs for bad files: unreadable or invalid files are skipped. A
// keyset file that cannot be written is logged as a warning.
//
// Every function that touches the folder has a form that takes the folder explicitly and one that
// uses the application data directory's `keysets` folder.
#pragma once

#include "vlr/models/settings/settings_state.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlr::models {

inline constexpr char KEYSET_NAME_KEY[] = "name";
inline constexpr char KEYSET_SHORTCUTS_KEY[] = "shortcuts";
inline constexpr char KEYSET_FILE_EXTENSION[] = ".json";

// The action ids every built-in keyset defines, in table order (the commands that have a key in
// every set; the window's other commands have none until the user gives them one).
const std::vector<std::string>& builtin_action_ids();

// The built-in keyset names in display order.
std::vector<std::string> list_builtin_keysets();
bool is_builtin_keyset(std::string_view name);
// A copy of the built-in keyset, or no value.
std::optional<Keyset> get_builtin_keyset(std::string_view name);

// Reads the members of a "shortcuts" object into a keyset: an array gives the text of each element
// that is not empty (empty text, null, false, zero, empty arrays and objects left out), a text a
// one-element list (an empty text an empty list); other values drop the action. Nothing is
// normalised. A value that is not an object gives an empty keyset.
Keyset keyset_from_json(const Json& shortcuts);
Json keyset_to_json(const Keyset& keyset);

// The application data directory joined with "keysets" (not created). Throws like
// vlr::paths::get_app_data_dir when there is no usable data directory.
std::filesystem::path get_user_keysets_dir();

// The file name of a keyset: "/", "\", ":" and control characters (NUL included) replaced by "_",
// then ".json".
std::string keyset_filename(std::string_view name);

// Names of all readable user keyset files, sorted by code point, duplicates kept.
std::vector<std::string> list_user_keysets(const std::filesystem::path& dir);
std::vector<std::string> list_user_keysets();

// The keyset of the first file (directory order) whose "name" equals `name` and whose "shortcuts"
// (absent: empty) is an object.
std::optional<Keyset> load_user_keyset(const std::filesystem::path& dir, std::string_view name);
std::optional<Keyset> load_user_keyset(std::string_view name);

// Writes the keyset file (through a temporary file and a rename): the file that already holds the
// keyset `name`, else keyset_filename(name), or, when another file is in that place, that name with
// the first free numeric suffix ("a_b_2.json"). False for an empty or blank name, a built-in name, or a
// file-system failure.
bool save_user_keyset(const std::filesystem::path& dir, std::string_view name, const Keyset& shortcuts);
bool save_user_keyset(std::string_view name, const Keyset& shortcuts);

// Removes the first file whose "name" equals `name`. False for a built-in name, a missing folder,
// no such keyset, or a failed removal.
bool delete_user_keyset(const std::filesystem::path& dir, std::string_view name);
bool delete_user_keyset(std::string_view name);

}  // namespace vlr::models
