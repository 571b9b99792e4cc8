// Built-in and user keysets, and the shortcut slots of the settings store.
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/shortcut_presets.h"

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "support/settings_files.h"
#include "vlr/core/json_io.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include "settings_test_spy.h"

namespace fs = std::filesystem;
using vlr::Json;
using vlr::models::Keyset;
using vlr::models::SequenceList;
using vlr::models::SettingsModel;
using vlr::test::read_text;
using vlr::test::settings_scratch;
using vlr::test::strings;
using vlr::test::write_text;

// Names are matched by their exact text, so a change of case or a trailing blank makes a built-in
// name unknown. The loop checks rules that hold for each table, and the spot checks after it pin
// single bindings.
TEST(BuiltinKeysets, TableNamesAndCopies) {
    EXPECT_EQ(vlr::models::list_builtin_keysets(),
              (std::vector<std::string>{"VLR Default", "Pro Editor (Premiere/FCP)", "VLC Style", "YouTube"}));
    EXPECT_TRUE(vlr::models::is_builtin_keyset("YouTube"));
    EXPECT_FALSE(vlr::models::is_builtin_keyset("youtube"));
    EXPECT_FALSE(vlr::models::is_builtin_keyset("YouTube "));
    EXPECT_FALSE(vlr::models::get_builtin_keyset("Nope").has_value());
    for (const auto& name : vlr::models::list_builtin_keysets()) {
        SCOPED_TRACE(name);
        // The keyset is moved out of the returned optional into a local, so the loop below does
        // not run over a temporary.
        const Keyset k = *vlr::models::get_builtin_keyset(name);
        // The sizes must agree before the loop starts, because i steps through the id list once
        // per entry and would run past its end if the keyset were longer.
        ASSERT_EQ(k.size(), vlr::models::builtin_action_ids().size());
        std::size_t i = 0;
        for (const auto& [action, seqs] : k) {
            // Entry order is part of the contract: the entry at position i must carry the id at
            // position i, so a swapped or doubled action fails here.
            EXPECT_EQ(action, vlr::models::builtin_action_ids()[i++]);
            // A built-in action has at least one sequence, while a keyset read from a user file
            // may hold an empty list.
            EXPECT_GE(seqs.size(), 1u);
            EXPECT_LE(seqs.size(), 3u);
            for (const auto& s : seqs)  // every built-in sequence is one Qt understands
                EXPECT_FALSE(SettingsModel::normalize_shortcut(s).empty()) << s;
        }
    }
    const Keyset pro = *vlr::models::get_builtin_keyset("Pro Editor (Premiere/FCP)");
    EXPECT_EQ(*pro.get("toggle_playback"), (SequenceList{"K", "Space"}));
    EXPECT_EQ(*pro.get("center_selection"), (SequenceList{"Shift+Z"}));
    const Keyset yt = *vlr::models::get_builtin_keyset("YouTube");
    EXPECT_EQ(*yt.get("seek_small_back"), (SequenceList{","}));
    Keyset def = *vlr::models::get_builtin_keyset("VLR Default");
    EXPECT_EQ(*def.get("seek_large_back"), (SequenceList{"PgDown"}));
    EXPECT_EQ(*def.get("cut_selection"), (SequenceList{"X", "Backspace", "Del"}));
    EXPECT_EQ(*def.get("quit"), (SequenceList{"Ctrl+Q"}));
    // The literal is one backslash character, escaped for C++.
    EXPECT_EQ(*def.get("zoom_fit"), (SequenceList{"\\"}));
    // get() on a non-const keyset points at the stored list, so this edits def in place. The fresh
    // lookup below must still give only Ctrl+Z, which shows that callers receive their own copy of
    // the table.
    def.get("undo")->push_back("F1");
    EXPECT_EQ(*vlr::models::get_builtin_keyset("VLR Default")->get("undo"), (SequenceList{"Ctrl+Z"}));
}

TEST(UserKeysets, FileNamesListingAndLoading) {
    const fs::path dir = vlr::test::scratch_dir("keysets") / "keysets";
    // With nothing saved yet, listing gives an empty list, loading gives no value and deleting
    // gives false; none of them throws.
    EXPECT_TRUE(vlr::models::list_user_keysets(dir).empty());
    EXPECT_FALSE(vlr::models::load_user_keyset(dir, "a").has_value());
    EXPECT_FALSE(vlr::models::delete_user_keyset(dir, "a"));

    Keyset k;
    k.set("undo", {"Ctrl+Z"});
    k.set("redo", {"Ctrl+Y", "Ctrl+Shift+Z"});
    // The slash and the colon each turn into an underscore in the file name, but the JSON keeps
    // the real name. Later lookups go by that stored name, not by the file name.
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, "a/b:c", k));
    ASSERT_TRUE(fs::exists(dir / "a_b_c.json"));
    // This pins the exact layout: two-space indent, no newline at the end, and sorted keys, as
    // redo comes first although undo was set first.
    EXPECT_EQ(read_text(dir / "a_b_c.json"),
              "{\n  \"name\": \"a/b:c\",\n  \"shortcuts\": {\n    \"redo\": [\n      \"Ctrl+Y\",\n"
              "      \"Ctrl+Shift+Z\"\n    ],\n    \"undo\": [\n      \"Ctrl+Z\"\n    ]\n  }\n}");
    EXPECT_TRUE(vlr::models::load_user_keyset(dir, "a/b:c")->same_entries(k));

    // Same file name, other keyset: saved beside it under a free name; saving either again writes its
    // own file.
    Keyset other;
    other.set("undo", {"F1"});
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, "a_b_c", other));
    EXPECT_TRUE(fs::exists(dir / "a_b_c_2.json"));
    // The list is sorted by the stored names: the slash in a/b:c has a lower character code than
    // the underscore in a_b_c.
    EXPECT_EQ(vlr::models::list_user_keysets(dir), (std::vector<std::string>{"a/b:c", "a_b_c"}));
    other.set("redo", {"F2"});
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, "a_b_c", other));
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, "a/b:c", k));
    EXPECT_EQ(vlr::models::list_user_keysets(dir), (std::vector<std::string>{"a/b:c", "a_b_c"}));
    EXPECT_TRUE(vlr::models::load_user_keyset(dir, "a/b:c")->same_entries(k));
    EXPECT_TRUE(vlr::models::load_user_keyset(dir, "a_b_c")->same_entries(other));
    // The file removed is a_b_c.json, because the name inside it is a/b:c. The keyset called a_b_c
    // lives in a_b_c_2.json and has to survive.
    EXPECT_TRUE(vlr::models::delete_user_keyset(dir, "a/b:c"));
    EXPECT_FALSE(fs::exists(dir / "a_b_c.json"));
    EXPECT_EQ(vlr::models::list_user_keysets(dir), (std::vector<std::string>{"a_b_c"}));

    // Refused names write nothing; a lower-case built-in name is allowed; blanks stay.
    for (const char* bad : {"", "   ", "VLR Default"}) EXPECT_FALSE(vlr::models::save_user_keyset(dir, bad, k)) << bad;
    EXPECT_TRUE(vlr::models::save_user_keyset(dir, "vlr default", k));
    EXPECT_TRUE(vlr::models::save_user_keyset(dir, " spaced ", k));
    EXPECT_TRUE(fs::exists(dir / " spaced .json"));

    // A folder that cannot be made or written: false, and a warning naming the place.
    write_text(dir / "blocker", "a file, not a folder");
    // The first target is itself a regular file, and the second needs that file as its parent
    // folder, so neither can serve as a folder to write in.
    for (const fs::path& target : {dir / "blocker", dir / "blocker" / "sub"}) {
        std::vector<std::string> lines;
        splicora::logging::set_sink([&](const std::string& line) { lines.push_back(line); });
        const bool saved = vlr::models::save_user_keyset(target, "x", k);
        // The sink holds a reference to lines, which lives for one pass of the loop. It is taken
        // out before the checks because a failing ASSERT_EQ leaves the test at once and would
        // otherwise leave the sink pointing at a dead vector.
        splicora::logging::set_sink(nullptr);
        EXPECT_FALSE(saved) << target;
        ASSERT_EQ(lines.size(), 1u) << target;
        EXPECT_NE(lines[0].find("blocker"), std::string::npos);
    }
    // Loading does not trim either: the stored name is " spaced ", so the name without blanks
    // finds nothing.
    EXPECT_FALSE(vlr::models::load_user_keyset(dir, "spaced").has_value());

    // Control characters, NUL included, are replaced in the file name; a file that cannot be read
    // is not taken for a free place.
    const std::string with_nul("t\0a\tb\x7F", 6);
    // The length 6 is given explicitly because building the string from the literal alone would
    // stop at the NUL. The characters are t, NUL, a, tab, b and DEL; the three control characters
    // become underscores, giving t_a_b_.
    EXPECT_EQ(vlr::models::keyset_filename(with_nul), "t_a_b_.json");
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, with_nul, k));
    EXPECT_TRUE(vlr::models::load_user_keyset(dir, with_nul)->same_entries(k));
    write_text(dir / "damaged.json", "{\"name\": ");
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, "damaged", k));
    // The unreadable file keeps its bytes, so the keyset went into another file. Loading still
    // finds it, since the search uses the name stored inside.
    EXPECT_EQ(read_text(dir / "damaged.json"), "{\"name\": ");
    EXPECT_TRUE(vlr::models::load_user_keyset(dir, "damaged")->same_entries(k));
    // These two keysets are removed again so that they do not show up in the full listing checked
    // further down.
    EXPECT_TRUE(vlr::models::delete_user_keyset(dir, with_nul));
    EXPECT_TRUE(vlr::models::delete_user_keyset(dir, "damaged"));
    EXPECT_TRUE(vlr::models::load_user_keyset(dir, " spaced ").has_value());

    // Older and odd content, damaged neighbours, non-ASCII names.
    write_text(
        dir / "old.json",
        R"({"name": "old", "shortcuts": {"undo": "Ctrl+Z", "redo": "", "zoom_in": 5, "x": [0, "", null, "A", 2]}})");
    // None of the next three files yields a name: one is not JSON, one holds a byte that is not
    // valid UTF-8, and one is an array instead of an object. They must be left out of the listing
    // without hiding their neighbours.
    write_text(dir / "broken.json", "{not json");
    write_text(dir / "latin1.json", "{\"name\": \"caf\xE9\"}");
    write_text(dir / "array.json", "[1]");
    // This file and the next do have a readable name, so both are listed, whatever their shortcuts
    // look like.
    write_text(dir / "noshortcuts.json", R"({"name": "bare"})");
    write_text(dir / "badshortcuts.json", R"({"name": "bad", "shortcuts": [1]})");
    // The content would parse, but the extension is not .json, so "txt" must not be listed.
    write_text(dir / "ignored.txt", R"({"name": "txt"})");
    // B and b have to stay two keysets, even where the file system ignores case and takes B.json
    // and b.json for the same file.
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, "B", k));
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, "b", k));
    ASSERT_TRUE(vlr::models::save_user_keyset(dir, "\xC3\xA9t\xC3\xA9", k));  // "été"
    // The file name carries the UTF-8 bytes as they are, while the JSON text escapes characters
    // outside ASCII.
    EXPECT_NE(read_text(dir / "\xC3\xA9t\xC3\xA9.json").find("\\u00e9t\\u00e9"), std::string::npos);

    // The order is by bytes, not by language rules: the blank comes first, then B before the
    // lower-case names, and the UTF-8 name last. Names come from the content, so "bare" stands for
    // noshortcuts.json.
    EXPECT_EQ(vlr::models::list_user_keysets(dir),
              (std::vector<std::string>{" spaced ", "B", "a_b_c", "b", "bad", "bare", "old", "vlr default",
                                        "\xC3\xA9t\xC3\xA9"}));
    const Keyset old = *vlr::models::load_user_keyset(dir, "old");
    // Undo, redo and x remain; zoom_in is dropped because a number is neither a string nor a list.
    EXPECT_EQ(old.size(), 3u);
    // A single string is read as a list of one, and an empty string as an empty list, which still
    // counts as an entry.
    EXPECT_EQ(*old.get("undo"), (SequenceList{"Ctrl+Z"}));
    EXPECT_EQ(*old.get("redo"), SequenceList{});
    EXPECT_FALSE(old.contains("zoom_in"));
    // From [0, "", null, "A", 2] the zero, the empty text and the null are dropped, and the number
    // 2 becomes text.
    EXPECT_EQ(*old.get("x"), (SequenceList{"A", "2"}));
    // A missing shortcuts member means an empty keyset, but one of the wrong kind makes the load
    // fail.
    EXPECT_TRUE(vlr::models::load_user_keyset(dir, "bare")->empty());
    EXPECT_FALSE(vlr::models::load_user_keyset(dir, "bad").has_value());

    // Deleting: built-in names refused, a matching file with bad shortcuts still removed.
    EXPECT_FALSE(vlr::models::delete_user_keyset(dir, "VLR Default"));
    EXPECT_TRUE(vlr::models::delete_user_keyset(dir, "bad"));
    EXPECT_FALSE(fs::exists(dir / "badshortcuts.json"));
    EXPECT_FALSE(vlr::models::delete_user_keyset(dir, "bad"));
    // A file without a readable name matches no keyset, so deleting never picks it.
    EXPECT_TRUE(fs::exists(dir / "broken.json"));
}

TEST(SettingsShortcuts, NormalisationAndEncoding) {
    EXPECT_EQ(SettingsModel::normalize_shortcut(""), "");
    EXPECT_EQ(SettingsModel::normalize_shortcut("ctrl+s"), "Ctrl+S");
    EXPECT_EQ(SettingsModel::normalize_shortcut("Ctrl+Shift+S"), "Ctrl+Shift+S");
    // Different spellings of a key collapse into one portable form, so stored sequences can be
    // compared as plain text.
    EXPECT_EQ(SettingsModel::normalize_shortcut("Escape"), "Esc");
    // Empty text is the answer for anything Qt cannot parse, and it is what makes set_shortcut
    // clear the action at the end of this test.
    EXPECT_EQ(SettingsModel::normalize_shortcut("NoSuchKey"), "");
    const auto p = settings_scratch("encode");
    SettingsModel model(p.settings, p.keysets);
    // A modifier key pressed alone is not a shortcut yet: while Ctrl is held before K arrives, the
    // result must stay empty. The unknown key is treated the same way.
    for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_Super_R,
                    Qt::Key_Hyper_L, Qt::Key_Hyper_R, Qt::Key_unknown})
        EXPECT_EQ(model.encode_shortcut(key, Qt::ControlModifier), "") << key;
    const QString ctrl_k = model.encode_shortcut(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(ctrl_k, "Ctrl+K");
    EXPECT_EQ(model.set_shortcut("toggle_playback", ctrl_k), QVariantList{ctrl_k});
    EXPECT_EQ(model.encode_shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier), "Ctrl+Shift+S");
    // A sequence Qt cannot parse clears the action.
    EXPECT_EQ(model.set_shortcut("toggle_playback", "NoSuchKey"), QVariantList{});
}

TEST(SettingsShortcuts, EditingSlots) {
    const auto p = settings_scratch("editing");
    SettingsModel model(p.settings, p.keysets);
    std::vector<std::string> events;
    // The three handlers write into one vector, so the checks cover the order between different
    // signals as well as their number.
    QObject::connect(&model, &SettingsModel::shortcut_changed, [&](const QString& name, const QVariantList& list) {
        events.push_back("shortcut:" + name.toStdString() + ":" + strings(list).join(",").toStdString());
    });
    QObject::connect(&model, &SettingsModel::active_keyset_changed, [&](const QString& name, bool modified) {
        events.push_back("active:" + name.toStdString() + (modified ? ":modified" : ":clean"));
    });
    QObject::connect(&model, &SettingsModel::settings_saved, [&](const QVariantMap&) { events.push_back("saved"); });

    EXPECT_EQ(model.set_shortcut("undo", ""), QVariantList{});
    // The text ends in a colon because the joined list of sequences is empty.
    EXPECT_EQ(events, (std::vector<std::string>{"shortcut:undo:", "active:VLR Default:modified", "saved"}));
    events.clear();
    // No entry any more: the same call still counts as a change.
    EXPECT_EQ(model.set_shortcut("undo", ""), QVariantList{});
    EXPECT_EQ(events, (std::vector<std::string>{"shortcut:undo:", "active:VLR Default:modified", "saved"}));
    EXPECT_EQ(model.shortcut("undo"), "");

    events.clear();
    // Empty items are dropped and the rest normalised, but duplicates stay: three inputs give
    // Ctrl+Z twice.
    EXPECT_EQ(strings(model.set_shortcuts("undo", QVariantList{"Ctrl+Z", "", "ctrl+z"})),
              (QStringList{"Ctrl+Z", "Ctrl+Z"}));
    // Only one of the two equal sequences is removed by a call.
    EXPECT_EQ(strings(model.remove_shortcut("undo", "Ctrl+Z")), (QStringList{"Ctrl+Z"}));
    // The modified state comes from comparing the entries with the active keyset, not from
    // remembering edits, so returning to the built-in binding clears it.
    EXPECT_FALSE(model.is_keyset_modified());
    EXPECT_EQ(model.active_keyset_display_name(), "VLR Default");
    events.clear();
    EXPECT_EQ(strings(model.add_shortcut("undo", "ctrl+z")), (QStringList{"Ctrl+Z"}));  // already there
    EXPECT_EQ(strings(model.remove_shortcut("undo", "F9")), (QStringList{"Ctrl+Z"}));   // not there
    // Adding normalises before it looks for a duplicate, so ctrl+z counts as present. A call that
    // changes nothing emits no signal and saves nothing.
    EXPECT_TRUE(events.empty());

    // Action ids outside the built-in list are accepted. They make the keyset modified until their
    // last sequence, and with it the entry, is gone.
    EXPECT_EQ(strings(model.add_shortcut("custom_action", "F2")), (QStringList{"F2"}));
    EXPECT_TRUE(model.is_keyset_modified());
    EXPECT_EQ(model.active_keyset_display_name(), "VLR Default (modified)");
    EXPECT_EQ(strings(model.remove_shortcut("custom_action", "F2")), QStringList{});
    EXPECT_FALSE(model.is_keyset_modified());

    // Swapping the order of two sequences counts as a modification.
    model.set_shortcuts("redo", QVariantList{"Ctrl+Y", "Ctrl+Shift+Z"});
    EXPECT_TRUE(model.is_keyset_modified());

    // Removing the last sequence removes the entry; the next start fills it in again.
    model.remove_shortcut("zoom_out", "-");
    EXPECT_FALSE(model.state().shortcuts.contains("zoom_out"));
    // The second store reads what the first one wrote on its last change; no separate save call is
    // needed.
    SettingsModel restarted(p.settings, p.keysets);
    EXPECT_EQ(restarted.shortcut("zoom_out"), "-");
}

TEST(SettingsShortcuts, OlderFileFormsAndDamagedValues) {
    const auto p = settings_scratch("older");
    write_text(p.settings, R"({"shortcuts": {"undo": "ctrl+z", "redo": "", "mark_in": ["I", 7]}})");
    {
        SettingsModel model(p.settings, p.keysets);
        EXPECT_EQ(strings(model.shortcuts("undo")), QStringList{"Ctrl+Z"});
        EXPECT_EQ(model.shortcuts("redo"), QVariantList{});  // an empty list survives and is not filled in
        // A number inside a list is kept as its text, so 7 becomes "7".
        EXPECT_EQ(strings(model.shortcuts("mark_in")), (QStringList{"I", "7"}));
        EXPECT_EQ(model.shortcut("select_all"), "Ctrl+A");  // filled in from the active keyset
    }
    SettingsModel again(p.settings, p.keysets);
    EXPECT_EQ(again.shortcuts("redo"), QVariantList{});
    // No setter was called, so opening the settings is enough to have the old string form
    // rewritten as a normalised list.
    EXPECT_EQ(vlr::json_loads(read_text(p.settings))["shortcuts"]["undo"], Json::array({"Ctrl+Z"}));

    write_text(p.settings, R"({"shortcuts": 12})");
    SettingsModel numeric(p.settings, p.keysets);
    // A value that is not a mapping is discarded as a whole and replaced by the active keyset,
    // which is why the result has one entry per built-in action and is unmodified.
    EXPECT_EQ(numeric.state().shortcuts.size(), vlr::models::builtin_action_ids().size());
    EXPECT_FALSE(numeric.is_keyset_modified());
}

TEST(SettingsShortcuts, KeysetSlots) {
    const auto p = settings_scratch("keyset_slots");
    SettingsModel model(p.settings, p.keysets);
    // The spies are attached after construction, so they count nothing that loading may emit.
    vlr::test::SignalSpy keysets(&model, &SettingsModel::keysets_changed);
    vlr::test::SignalSpy active(&model, &SettingsModel::active_keyset_changed);
    vlr::test::SignalSpy saved(&model, &SettingsModel::settings_saved);

    EXPECT_FALSE(model.apply_keyset("Nope"));
    EXPECT_EQ(active.count(), 0);
    EXPECT_EQ(saved.count(), 0);

    // Applying the active, unmodified keyset still saves and announces it.
    EXPECT_TRUE(model.apply_keyset("VLR Default"));
    EXPECT_EQ(saved.count(), 1);
    ASSERT_EQ(active.count(), 1);
    // The first index picks the emission and the second its argument: the keyset name, then the
    // modified flag.
    EXPECT_EQ(active.at(0).at(0).toString(), "VLR Default");
    EXPECT_FALSE(active.at(0).at(1).toBool());

    model.add_shortcut("custom", "F3");
    EXPECT_TRUE(model.apply_keyset("YouTube"));
    // Applying replaces the whole map instead of merging into it, so the action added above
    // disappears.
    EXPECT_FALSE(model.state().shortcuts.contains("custom"));
    EXPECT_EQ(strings(model.shortcuts("toggle_playback")), (QStringList{"K", "Space"}));
    EXPECT_EQ(model.active_keyset(), "YouTube");

    // The name is trimmed before it is compared with the built-in names; the exact match alone
    // would let "VLR Default " through.
    for (const char* bad : {"", "   ", "VLR Default", "VLR Default "})
        EXPECT_FALSE(model.save_current_as_keyset(bad)) << bad;
    EXPECT_EQ(keysets.count(), 0);

    active.clear();
    model.add_shortcut("undo", "F4");
    // This second clear drops the emission caused by add_shortcut, so the count below belongs to
    // the save alone.
    active.clear();
    // The model trims the name, unlike save_user_keyset, which keeps blanks. The saved keyset also
    // becomes the active one and is therefore unmodified.
    EXPECT_TRUE(model.save_current_as_keyset("  Mine  "));
    EXPECT_EQ(keysets.count(), 1);
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active.at(0).at(0).toString(), "Mine");
    EXPECT_EQ(model.active_keyset(), "Mine");
    EXPECT_FALSE(model.is_keyset_modified());
    EXPECT_TRUE(fs::exists(p.keysets / "Mine.json"));

    // These go straight to the folder, past the model, so keysets_changed does not fire for them,
    // yet available_keysets must still find them.
    ASSERT_TRUE(vlr::models::save_user_keyset(p.keysets, "b", Keyset{}));
    ASSERT_TRUE(vlr::models::save_user_keyset(p.keysets, "B", Keyset{}));
    ASSERT_TRUE(vlr::models::save_user_keyset(p.keysets, "a", Keyset{}));
    QStringList names;
    for (const auto& entry : model.available_keysets()) {
        const QVariantMap m = entry.toMap();
        names << m.value("name").toString() + (m.value("builtin").toBool() ? "*" : "");
    }
    // Built-in keysets, marked with a star here, come first in table order; user keysets follow in
    // byte order, capitals before lower case.
    EXPECT_EQ(names, (QStringList{"VLR Default*", "Pro Editor (Premiere/FCP)*", "VLC Style*", "YouTube*", "B", "Mine",
                                  "a", "b"}));

    EXPECT_FALSE(model.delete_keyset("VLR Default"));
    active.clear();
    EXPECT_TRUE(model.delete_keyset("Mine"));
    // The two emissions are the save and the delete of "Mine".
    EXPECT_EQ(keysets.count(), 2);
    // Deleting the active keyset leaves its name and the current shortcuts in place and does not
    // announce a switch. With no keyset left to compare against, the state counts as unmodified.
    EXPECT_EQ(active.count(), 0);
    EXPECT_EQ(model.active_keyset(), "Mine");
    EXPECT_FALSE(model.is_keyset_modified());
    EXPECT_EQ(model.active_keyset_display_name(), "Mine");
    EXPECT_FALSE(model.delete_keyset("Mine"));
    EXPECT_TRUE(model.is_builtin_keyset("VLC Style"));
    EXPECT_FALSE(model.is_builtin_keyset("vlc style"));
}
