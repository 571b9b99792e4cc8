/*
 * Serves built-in keysets out of the command table and user keysets out of a folder of JSON files.
 * Each listing, load, save or delete scans that folder anew and parses its files, with no index or
 * cache in between, so a file changed on disk counts from the next call on. Listing, loading and
 * deleting match on the name stored inside a file; a file name is worked out from a keyset name
 * only when a save finds no file holding it. The overloads without a folder look up the default
 * one and pass the work to those that take it.
 */
#include "vlr/models/settings/shortcut_presets.h"

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"
#include "vlr/core/paths.h"
#include "vlr/models/settings/command_table.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace vlr::models {

namespace {

const splicora::logging::Logger log("vlr.models.shortcut_presets");

// The position found here is also the column of that keyset in each command row's `keys`, so
// BUILTIN_KEYSET_NAMES and those columns must stay in the same order.
std::optional<std::size_t> builtin_index(std::string_view name) {
    for (std::size_t i = 0; i < BUILTIN_KEYSET_NAMES.size(); ++i)
        if (name == BUILTIN_KEYSET_NAMES[i]) return i;
    return std::nullopt;
}

// Stripping serves this test only: a name such as " a " is accepted and stored with its spaces.
bool blank(std::string_view name) { return strip_text(name).empty(); }

// The ".json" files directly in `dir`, in the directory's own order; empty when it is no folder.
std::vector<std::filesystem::path> keyset_files(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return files;
    std::filesystem::directory_iterator it(dir, ec), end;
    // A failed increment sets `ec` and ends the loop, so the files gathered up to then are still
    // returned.
    for (; !ec && it != end; it.increment(ec)) {
        const std::string file_name = it->path().filename().string();
        // The comparison is case-sensitive: "a.json" is taken, "a.JSON" is passed over.
        if (file_name.size() >= 5 && file_name.ends_with(KEYSET_FILE_EXTENSION)) files.push_back(it->path());
    }
    return files;
}

// The parsed document of a keyset file; no value when it cannot be read or is not UTF-8 JSON.
std::optional<Json> read_keyset_document(const std::filesystem::path& file) {
    const auto bytes = read_file(file);
    if (!bytes || !is_valid_utf8(*bytes)) return std::nullopt;
    return try_json_loads(*bytes);
}

// Whether a document is an object whose "name" equals `name`.
bool names_keyset(const Json& doc, std::string_view name) {
    if (!doc.is_object()) return false;
    auto it = doc.find(KEYSET_NAME_KEY);
    // The type test must come before get_ref, which needs a text. A name stored as a number
    // therefore never matches, even if its digits are the same.
    return it != doc.end() && it->is_string() && it->get_ref<const std::string&>() == name;
}

// The file of the keyset `name` that loading reads, if any.
std::optional<std::filesystem::path> find_keyset_file(const std::filesystem::path& dir, std::string_view name) {
    for (const auto& file : keyset_files(dir)) {
        const auto doc = read_keyset_document(file);
        if (doc && names_keyset(*doc, name)) return file;
    }
    return std::nullopt;
}

// Where a save of `name` writes: the file that already holds that keyset, else its own file name when
// nothing is there, else that name with the first free numeric suffix ("a_b_2.json", "a_b_3.json", ...).
// Two names that map to one file name ("a/b" and "a_b") so never write over each other, and a file
// that cannot be read is never taken for a free one.
std::filesystem::path keyset_file_for_save(const std::filesystem::path& dir, std::string_view name) {
    // Reusing the file that holds the name makes a second save replace the keyset instead of
    // adding a duplicate, even if the user has renamed that file.
    if (auto existing = find_keyset_file(dir, name)) return *existing;
    const std::string file_name = keyset_filename(name);
    // keyset_filename always appends the extension, so the subtraction cannot go below zero. For
    // "a/b" the file name is "a_b.json" and the stem "a_b"; if that file holds another keyset, the
    // next candidate is "a_b_2.json".
    const std::string stem = file_name.substr(0, file_name.size() - std::strlen(KEYSET_FILE_EXTENSION));
    std::filesystem::path candidate = dir / file_name;
    for (int suffix = 2;; ++suffix) {
        std::error_code ec;  // a name that cannot be looked at counts as taken only when it exists
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
        candidate = dir / (stem + "_" + std::to_string(suffix) + KEYSET_FILE_EXTENSION);
    }
}

// Runs `fn` on the default keysets folder, or returns `fallback` when that folder cannot be
// determined. The fallback's type is derived from what `fn` returns, so both return statements
// agree, as the deduced return type requires.
template <typename Fn>
auto with_default_dir(Fn fn, decltype(fn(std::filesystem::path())) fallback) {
    std::filesystem::path dir;
    try {
        dir = get_user_keysets_dir();
    } catch (const std::exception&) {
        return fallback;
    }
    // Called outside the try block, so an exception from `fn` itself reaches the caller instead of
    // turning into the fallback.
    return fn(dir);
}

}  // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. Only
// the first keyset's column is looked at; the result speaks for all keysets as long as a command
// with a key there has one in the others too.
const std::vector<std::string>& builtin_action_ids() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const auto& row : command_table())
            if (!row.keys.front().empty()) out.emplace_back(row.id);
        return out;
    }();
    return ids;
}

std::vector<std::string> list_builtin_keysets() { return {BUILTIN_KEYSET_NAMES.begin(), BUILTIN_KEYSET_NAMES.end()}; }

bool is_builtin_keyset(std::string_view name) { return builtin_index(name).has_value(); }

std::optional<Keyset> get_builtin_keyset(std::string_view name) {
    const auto index = builtin_index(name);
    if (!index) return std::nullopt;
    Keyset keyset;
    for (const auto& row : command_table()) {
        const auto& seqs = row.keys[*index];
        // A command without keys in this keyset is left out altogether, not entered with an empty
        // list.
        if (!seqs.empty()) keyset.set(row.id, SequenceList(seqs.begin(), seqs.end()));
    }
    return keyset;
}

Keyset keyset_from_json(const Json& shortcuts) {
    Keyset keyset;
    if (!shortcuts.is_object()) return keyset;
    for (auto it = shortcuts.begin(); it != shortcuts.end(); ++it) {
        const Json& value = it.value();
        if (value.is_array()) {
            SequenceList list;
            for (const auto& item : value)
                if (json_truth(item)) list.push_back(json_text(item));
            // Set even when no element survived, so the action stays present without keys. For
            // example, ["Ctrl+A", "", null, 5] gives "Ctrl+A" and "5".
            keyset.set(it.key(), std::move(list));
        } else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            keyset.set(it.key(), text.empty() ? SequenceList{} : SequenceList{text});
        }
    }
    return keyset;
}

// An action without sequences is written as an empty array, which keyset_from_json reads back as
// an empty list, so it stays distinct from an action that is absent.
Json keyset_to_json(const Keyset& keyset) {
    Json out = Json::object();
    for (const auto& [action, sequences] : keyset) {
        Json list = Json::array();
        for (const auto& seq : sequences) list.push_back(seq);
        out[action] = std::move(list);
    }
    return out;
}

std::filesystem::path get_user_keysets_dir() { return paths::get_app_data_dir() / paths::KEYSETS_DIR_NAME; }

std::string keyset_filename(std::string_view name) {
    std::string out(name);
    std::replace_if(
        out.begin(), out.end(),
        [](char c) {
            // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would
            // pass the `< 0x20` test; the cast keeps such letters intact.
            const auto byte = static_cast<unsigned char>(c);
            return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
        },
        '_');
    return out + KEYSET_FILE_EXTENSION;
}

std::vector<std::string> list_user_keysets(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& file : keyset_files(dir)) {
        const auto doc = read_keyset_document(file);
        if (!doc || !doc->is_object()) continue;
        auto it = doc->find(KEYSET_NAME_KEY);
        if (it != doc->end()) names.push_back(json_text(*it));
    }
    // std::string compares bytes; UTF-8 byte order is code-point order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> list_user_keysets() {
    return with_default_dir([](const std::filesystem::path& dir) { return list_user_keysets(dir); },
                            std::vector<std::string>{});
}

std::optional<Keyset> load_user_keyset(const std::filesystem::path& dir, std::string_view name) {
    for (const auto& file : keyset_files(dir)) {
        const auto doc = read_keyset_document(file);
        if (!doc || !names_keyset(*doc, name)) continue;
        auto it = doc->find(KEYSET_SHORTCUTS_KEY);
        const Json shortcuts = it == doc->end() ? Json::object() : *it;
        // A matching name does not end the search here: a later file with the same name can still
        // supply the keyset.
        if (!shortcuts.is_object()) continue;
        return keyset_from_json(shortcuts);
    }
    return std::nullopt;
}

std::optional<Keyset> load_user_keyset(std::string_view name) {
    return with_default_dir([&](const std::filesystem::path& dir) { return load_user_keyset(dir, name); },
                            std::optional<Keyset>{});
}

bool save_user_keyset(const std::filesystem::path& dir, std::string_view name, const Keyset& shortcuts) {
    // Tested before the folder is created, so a refused name leaves nothing on disk.
    if (blank(name) || is_builtin_keyset(name)) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The error code decides, not the return value, because create_directories also returns false
    // when the folder already exists.
    if (ec) {
        log.warning("Could not create the keysets folder %s: %s", dir.string().c_str(), ec.message().c_str());
        return false;
    }
    Json doc = Json::object();
    doc[KEYSET_NAME_KEY] = std::string(name);
    doc[KEYSET_SHORTCUTS_KEY] = keyset_to_json(shortcuts);
    const std::filesystem::path file = keyset_file_for_save(dir, name);
    std::string error;
    if (!write_file_atomic(file, json_dumps_indented(doc, 2, true), &error)) {
        log.warning("Could not write the keyset file %s", error.c_str());
        return false;
    }
    return true;
}

bool save_user_keyset(std::string_view name, const Keyset& shortcuts) {
    // Repeats the test of the other overload so that a refused name returns before the data
    // directory is looked up.
    if (blank(name) || is_builtin_keyset(name)) return false;
    return with_default_dir([&](const std::filesystem::path& dir) { return save_user_keyset(dir, name, shortcuts); },
                            false);
}

bool delete_user_keyset(const std::filesystem::path& dir, std::string_view name) {
    if (is_builtin_keyset(name)) return false;
    const auto file = find_keyset_file(dir, name);
    if (!file) return false;
    std::error_code ec;
    // remove returns false without an error if the file has vanished since the search, so true
    // means this call deleted it. Only one file goes per call; a duplicate with the same name
    // remains and is what the next load can find.
    return std::filesystem::remove(*file, ec) && !ec;
}

bool delete_user_keyset(std::string_view name) {
    if (is_builtin_keyset(name)) return false;
    return with_default_dir([&](const std::filesystem::path& dir) { return delete_user_keyset(dir, name); }, false);
}

}  // namespace vlr::models
