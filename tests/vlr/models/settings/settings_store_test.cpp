// The settings store and its file: construction, the file format (golden round trip), damaged
// files, the change protocol's signal/save order, failed saves and the default theme.
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/shortcut_presets.h"
#include "vlr/models/settings/system_theme.h"

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/settings_files.h"
#include "support/signal_recorder.h"
#include "support/small_disk.h"
#include "vlr/core/json_io.h"
#include "vlr/core/version.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

#include "settings_test_spy.h"

#include <stdexcept>

namespace fs = std::filesystem;
using vlr::Json;
using vlr::models::SettingsModel;
using vlr::test::read_text;
using vlr::test::settings_scratch;
using vlr::test::write_text;

namespace {

// Goes through the project's own reader, so a file the program writes must also parse by its own
// rules for a test to get past this call.
Json read_json(const fs::path& path) { return vlr::json_loads(read_text(path)); }

// Limits the size of the files this process writes while it lives (a full disk, as far as copies go).
class FileSizeLimit {
public:
    // While the limit holds, a write that would grow a file past it fails with EFBIG ("File too
    // large") instead of succeeding. SIGXFSZ must be ignored first, because its default action
    // ends the process before the error can be returned. The limit is process-wide, so keep the
    // object's scope down to the calls under test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the old limits so that the hard limit stays as it was. Only the soft limit
        // drops, which lets the destructor raise it again without special rights.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the signal handler comes back; in the other order a write in
        // between could still raise the signal with its deadly default action.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    // A copy would put the old limit and handler back a second time, possibly in the middle of
    // another object's scope.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = SIG_DFL;
};

// Records, in order, the names of the signals it listens to ("saved" for settings_saved).
struct Recorder : vlr::test::SignalRecorder {
    // Connect after the model is built: whatever the constructor does is not recorded, so the
    // events belong to the test's own calls. Two of the entries carry the new value, which lets
    // one comparison of the list check order and values together.
    void attach(SettingsModel& m) {
        on(&m, &SettingsModel::transcript_font_size_changed,
           [](int v) { return "transcript_font_size_changed:" + std::to_string(v); });
        on(&m, &SettingsModel::language_changed,
           [](const QString& v) { return "language_changed:" + v.toStdString(); });
        on(&m, &SettingsModel::model_source_changed, "model_source_changed");
        on(&m, &SettingsModel::subtitle_settings_changed, "subtitle_settings_changed");
        on(&m, &SettingsModel::settings_saved, "saved");
    }
};

}  // namespace

TEST(SettingsStore, NoFileGivesDefaultsAndWritesNothingUntilAChange) {
    const auto s = settings_scratch("nofile");
    // Neither "a" nor "b" exists yet, so the first save has to create the folders as well as the
    // file.
    const fs::path nested = s.dir / "a" / "b" / "settings.conf";
    SettingsModel model(nested, s.keysets);
    // Building the model on a missing file must leave the disk alone; the defaults live only in
    // memory until a setter changes something.
    EXPECT_FALSE(fs::exists(nested));
    EXPECT_EQ(model.settings_path(), nested);
    EXPECT_EQ(model.language(), "en");
    EXPECT_EQ(model.transcription_model_size(), "base");
    EXPECT_EQ(model.active_keyset(), "VLR Default");
    EXPECT_FALSE(model.is_keyset_modified());  // filled in from the active keyset
    EXPECT_EQ(model.shortcut("undo"), "Ctrl+Z");
    EXPECT_TRUE(model.is_first_boot());
    // Null stands for "not answered yet", which is different from false. The same state has to
    // reach the file as a null member instead of being left out, as the last check of this test
    // shows.
    EXPECT_TRUE(model.check_updates_on_startup().isNull());
    EXPECT_TRUE(model.allow_telemetry().isNull());
    EXPECT_FALSE(model.telemetry_device_id().has_value());

    model.set_language("de");
    ASSERT_TRUE(fs::exists(nested));
    const Json written = read_json(nested);
    // One change writes the complete record, not just the changed key. The extra one is
    // "app_version", which is added when saving and is not part of the record.
    EXPECT_EQ(written.size(), vlr::models::SETTINGS_KEY_COUNT + 1);
    EXPECT_EQ(written["app_version"], vlr::APP_VERSION);
    EXPECT_EQ(written["language"], "de");
    // The file names every built-in action, although the test set no shortcut: the entries come
    // from the active keyset.
    EXPECT_EQ(written["shortcuts"].size(), vlr::models::builtin_action_ids().size());
    EXPECT_TRUE(written["allow_telemetry"].is_null());
}

TEST(SettingsStore, RoundTripMatchesGoldenFileByteForByte) {
    const auto s = settings_scratch("golden");
    // Unsorted, oddly laid out, with values that need normalising, an unknown member, an old
    // "app_version", non-ASCII text, integers for float keys and an old "export_defaults".
    write_text(s.settings, R"({"zzz_unknown": 1, "app_version": "0.0.1", "theme": "dark", "language": "fr",
      "window_state": "windowed", "window_width": 100, "window_height": "900",
      "preview_master_volume": 0.25, "transcript_font_size": 500, "seek_large_amount": 30,
      "seek_small_amount": 0.1, "seek_small_unit": "frames", "seek_medium_ctrl_amount": 1e-05,
      "seek_medium_ctrl_unit": "gops", "subtitle_max_duration": 2.5,
      "default_open_folder": "/home/ren\u00e9/clips", "margin_mode": " AIRY ",
      "recent_transcription_languages": ["de", "", 5, "en"],
      "milestones": {"made_cut": 1700000000, "ran_export": "x", "zoom_controls": 1.5},
      "workspace_view": {"cut": {"showFrameStrip": 1, "": true}, "empty": {}},
      "active_keyset": "Custom",
      "shortcuts": {"undo": "Ctrl+Z", "redo": ["Ctrl+Shift+Z", "Ctrl+Y"], "cut_selection": []},
      "export_defaults": {"video_mode": "keyframes", "video_quality_index": 2.9,
                          "presets": {" Web ": {"xml_mode": 5, "xml_ripple_mode": true}}},
      "allow_telemetry": "yes", "check_updates_on_startup": false})");

    // The constructor does the whole job here: it reads, normalises and writes the result back, so
    // the file can be compared without calling a setter.
    SettingsModel first(s.settings, s.keysets);
    const std::string golden =
        read_text(vlr::test::source_dir() / "tests/vlr/models/settings/golden/settings_roundtrip.conf");
    // Stops the test if the golden text came back empty, since the comparison below would then say
    // nothing about the format.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(read_text(s.settings), golden);

    // Reading the written file back gives the same record, and the rewrite at start (its values
    // differ from the defaults) gives the same bytes.
    SettingsModel second(s.settings, s.keysets);
    // Attached only after construction, so the rewrite at start is not counted and the expected
    // count of zero is about the setter call alone.
    vlr::test::SignalSpy saved(&second, &SettingsModel::settings_saved);
    EXPECT_EQ(read_text(s.settings), golden);
    // Equal bytes show that the format is stable; equal records show that nothing in memory
    // differs behind the same text.
    EXPECT_TRUE(second.state() == first.state());
    // The 500 in the input was normalised to 72 on reading, so this call stores nothing new and
    // must not save.
    second.set_transcript_font_size(72);  // unchanged value
    EXPECT_EQ(saved.count(), 0);
}

TEST(SettingsStore, FileWithOnlyLanguageIsCompletedDuringConstruction) {
    const auto s = settings_scratch("language_only");
    // A valid but partial file is not damage: the given member is kept, the others get their
    // defaults, and the full record is written without a setter being called.
    write_text(s.settings, R"({"language": "de"})");
    SettingsModel model(s.settings, s.keysets);
    EXPECT_EQ(model.language(), "de");
    const Json written = read_json(s.settings);
    EXPECT_EQ(written.size(), vlr::models::SETTINGS_KEY_COUNT + 1);
    // A single key is written as a list of one, the same shape that an action with several keys
    // has.
    EXPECT_EQ(written["shortcuts"]["undo"], Json::array({"Ctrl+Z"}));
}

TEST(SettingsStore, DamagedFilesAreKeptAsideAndReplacedByDefaults) {
    // Damage is wider than broken syntax. "[1, 2]" parses but is not an object, and the "bom" text
    // would be a good object without its three leading bytes. Each content must come back
    // unchanged from the copy, whichever check turned it down.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"not_json", "language = de"},
        {"array", "[1, 2]"},
        {"bom", "\xEF\xBB\xBF{\"language\": \"de\"}"},
        {"bad_utf8", "{\"language\": \"d\xFF\"}"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // A folder per case keeps the plain ".bad" name free; in a shared one the second case
        // would find it taken and get a numbered name.
        const auto s = settings_scratch(name);
        write_text(s.settings, content);
        std::vector<std::string> lines;
        // The sink refers to a local vector, so it has to be removed before that vector goes out
        // of scope. It is set before construction because the file is read, and the warning
        // logged, inside the constructor.
        splicora::logging::set_sink([&](const std::string& line) { lines.push_back(line); });
        SettingsModel model(s.settings, s.keysets);
        splicora::logging::set_sink(nullptr);
        EXPECT_EQ(model.language(), "en");
        ASSERT_TRUE(fs::exists(s.dir / "settings.conf.bad"));
        EXPECT_EQ(read_text(s.dir / "settings.conf.bad"), content);
        // Rewritten at once with the defaults and the filled-in shortcuts.
        const Json written = read_json(s.settings);
        EXPECT_EQ(written["language"], "en");
        EXPECT_EQ(written["shortcuts"].size(), vlr::models::builtin_action_ids().size());
        // One damaged file gives exactly one line, and that line names the copy so that the user
        // can find the old settings.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("settings.conf.bad"), std::string::npos);
    }
}

TEST(SettingsStore, DamagedFileTakesTheFirstFreeCopyName) {
    const std::string content = R"({"language":"de",})";
    const auto s = settings_scratch("taken");
    write_text(s.settings, content);
    // A folder counts as taken just like a file does. With ".bad" and ".bad.1" both in use, the
    // search goes on to ".bad.2", and the older copy is not overwritten.
    fs::create_directory(s.dir / "settings.conf.bad");  // in the way
    write_text(s.dir / "settings.conf.bad.1", "an older copy");
    SettingsModel model(s.settings, s.keysets);
    EXPECT_EQ(model.language(), "en");
    EXPECT_EQ(read_text(s.dir / "settings.conf.bad.1"), "an older copy");
    EXPECT_EQ(read_text(s.dir / "settings.conf.bad.2"), content);
    EXPECT_EQ(read_json(s.settings)["language"], "en");
}

TEST(SettingsStore, DamagedFileWithoutACopyIsLeftUntilAChange) {
    const std::string content = R"({"language":"de",})";
    const auto s = settings_scratch("nocopy");
    write_text(s.settings, content);
    std::vector<std::string> lines;
    splicora::logging::set_sink([&](const std::string& line) { lines.push_back(line); });
    // An optional lets the model be built inside the limited scope and still be used after the
    // limit is gone.
    std::optional<SettingsModel> model;
    {
        // No file of this process may grow past a few bytes: the copy cannot be written.
        const FileSizeLimit limit(4);
        // The damaged text is 18 bytes long and the limit is 4, so the copy fails part way.
        // Without a copy the original is the only one left, and the model must not replace it with
        // defaults.
        model.emplace(s.settings, s.keysets);
        // A second reading meets the same damage again and must be just as careful; it accounts
        // for the second log line.
        model->load();
    }
    splicora::logging::set_sink(nullptr);
    EXPECT_EQ(model->language(), "en");
    EXPECT_EQ(read_text(s.settings), content);
    ASSERT_EQ(lines.size(), 2u);  // once per reading
    EXPECT_NE(lines[0].find("could not be kept aside"), std::string::npos) << lines[0];
    // Counts the entries of the folder: the settings file alone may remain, so a copy that was
    // begun has to be removed again.
    EXPECT_EQ(std::distance(fs::directory_iterator(s.dir), fs::directory_iterator()), 1);  // no partial copy

    // The user's own change is saved.
    vlr::test::SignalSpy saved(&*model, &SettingsModel::settings_saved);
    // The limit is lifted by now. An explicit change may overwrite the damaged text even though no
    // copy of it exists, unlike the automatic rewrite at start.
    model->set_language("fr");
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(read_json(s.settings)["language"], "fr");
}

// On a disk without room (the file size limit stands in for it), neither the start-up's rewrite nor
// a change may empty the file: it stays byte for byte, and the failed write is logged.
TEST(SettingsStore, AFullDiskLeavesTheFileAsItWas) {
    const auto s = settings_scratch("full_disk");
    // Valid but incomplete, so the constructor has a reason to rewrite it and runs into the limit
    // before any setter is called.
    write_text(s.settings, R"({"language": "de", "transcript_font_size": 20})");
    const std::string before = read_text(s.settings);
    std::vector<std::string> lines;
    splicora::logging::set_sink([&](const std::string& line) { lines.push_back(line); });
    std::optional<SettingsModel> model;
    std::optional<vlr::test::SignalSpy> saved;
    std::vector<std::string> failures;
    {
        // With one byte allowed, even the smallest JSON object cannot be written, so both the
        // rewrite at start and the later save fail.
        const FileSizeLimit limit(1);
        model.emplace(s.settings, s.keysets);
        saved.emplace(&*model, &SettingsModel::settings_saved);
        // Connected after construction, so a failure during start can show up in the log but not
        // here. That is why the list below holds one message while the log may hold more.
        QObject::connect(&*model, &SettingsModel::settings_save_failed,
                         [&](const QString& message) { failures.push_back(message.toStdString()); });
        model->set_language("fr");
    }
    splicora::logging::set_sink(nullptr);
    EXPECT_EQ(read_text(s.settings), before);
    // A failed save does not roll the value back: the session goes on with "fr" while the file
    // still says "de".
    EXPECT_EQ(model->language(), "fr");
    EXPECT_EQ(saved->count(), 0);
    // The change's failure is told to the window.
    EXPECT_EQ(failures,
              std::vector<std::string>{"Settings could not be saved: " + s.settings.string() + ": File too large"});
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_NE(line.find("File too large"), std::string::npos) << line;
    // One entry means that the failed writes left no temporary file next to the settings.
    EXPECT_EQ(std::distance(fs::directory_iterator(s.dir), fs::directory_iterator()), 1);  // nothing left beside
}

// Starting with the settings folder on a full disk (a small memory file system of a child process)
// leaves the settings file byte for byte, though the start-up rewrites it.
TEST(SettingsStore, StartingOnAFullDiskKeepsTheFile) {
    const auto s = settings_scratch("full_tmpfs");
    // The body runs in a child process, where a failed gtest check would not reach this one. It
    // therefore returns a bool and prints its details to stderr.
    const auto verdict = vlr::test::in_small_disk(s.dir, 64 * 1024, [&] {
        Json values = {{"language", "de"}, {"recent_projects", Json::array()}};
        // Forty paths bring the file to more than a kilobyte, so a rewrite that truncated it first
        // would visibly lose content.
        for (int i = 0; i < 40; ++i)
            values["recent_projects"].push_back("/home/someone/projects/cut " + std::to_string(i));
        write_text(s.settings, values.dump(2));
        const std::string before = read_text(s.settings);
        // Must come after the settings file is written and read: once the disk is full, the test
        // could not set up its own starting state.
        vlr::test::fill_disk(s.dir);
        SettingsModel model(s.settings, s.keysets);
        // Adds a save through a setter to the rewrite at start, so both ways of writing are tried
        // on the full disk.
        model.set_language("fr");
        const bool right = read_text(s.settings) == before && model.language() == "fr";
        if (!right) std::fprintf(stderr, "%zu bytes left of %zu\n", read_text(s.settings).size(), before.size());
        return right;
    });
    // An empty result means that the small disk could not be mounted, which is a matter of the
    // environment and not a failure of the store.
    if (!verdict) GTEST_SKIP() << "no private mount allowed here";
    EXPECT_TRUE(*verdict);
}

TEST(SettingsStore, SetterEmitsChangeThenWritesThenReportsSaved) {
    const auto s = settings_scratch("order");
    SettingsModel model(s.settings, s.keysets);
    Recorder rec;
    rec.attach(model);
    // Tells two cases apart: "unset" left in place means the listener never ran, while an empty
    // string means it ran and found no file.
    std::string file_at_signal = "unset";
    QObject::connect(&model, &SettingsModel::transcript_font_size_changed,
                     [&](int) { file_at_signal = fs::exists(s.settings) ? read_text(s.settings) : ""; });
    Json file_at_saved;
    // By the time this signal arrives the new file must be complete, so the listener parses it
    // from disk. The map it receives also carries "app_version", as the file does.
    QObject::connect(&model, &SettingsModel::settings_saved, [&](const QVariantMap& m) {
        file_at_saved = read_json(s.settings);
        EXPECT_EQ(m.value("app_version").toString(), vlr::APP_VERSION);
        EXPECT_EQ(m.value("transcript_font_size").toInt(), 72);
    });

    // 100 is above the largest size and is stored as 72. The signal, the saved map and the file
    // must all show the stored value, not the one passed in.
    model.set_transcript_font_size(100);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"transcript_font_size_changed:72", "saved"}));
    EXPECT_EQ(file_at_signal, "");  // the listener ran before the first write
    EXPECT_EQ(file_at_saved["transcript_font_size"], 72);

    // The same value again, and a value that normalises to it: no signal, no write.
    rec.events.clear();
    // Taken after the first save. An unchanged time stamp backs up the empty event list, since a
    // silent write would emit nothing.
    const auto before = fs::last_write_time(s.settings);
    model.set_transcript_font_size(72);
    model.set_transcript_font_size(90);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(fs::last_write_time(s.settings), before);

    // Shared signals: once per stored change.
    model.set_model_source_primary("mirror");
    model.set_model_source_fallback("other");
    model.set_subtitle_max_lines(7);
    // Both model source setters use one signal without a value, so a listener has to read the
    // model to learn which one changed. Every change is followed by its own save before the next
    // begins.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"model_source_changed", "saved", "model_source_changed", "saved",
                                                    "subtitle_settings_changed", "saved"}));
}

TEST(SettingsStore, FailedSaveKeepsValueAnnouncesChangeAndLogsWarning) {
    const auto s = settings_scratch("readonly");
    // A plain file where a folder is needed makes the save fail even for root, which a read-only
    // folder would not do.
    write_text(s.dir / "blocker", "not a folder");
    const fs::path path = s.dir / "blocker" / "settings.conf";
    SettingsModel model(path, s.keysets);
    Recorder rec;
    rec.attach(model);
    std::vector<std::string> lines;
    splicora::logging::set_sink([&](const std::string& line) { lines.push_back(line); });
    model.set_language("it");
    splicora::logging::set_sink(nullptr);
    EXPECT_EQ(model.language(), "it");
    // The change is announced because memory did change; the missing "saved" is what tells
    // listeners that the disk did not.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"language_changed:it"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Could not"), std::string::npos);
    EXPECT_NE(lines[0].find("settings.conf"), std::string::npos);
}

TEST(SettingsStore, LoadEndsWithSettingsLoadedAndMigratesExportDefaults) {
    const auto s = settings_scratch("loaded");
    write_text(s.settings, R"({"export_defaults": {"mix_enabled": true}, "language": "de"})");
    SettingsModel model(s.settings, s.keysets);
    EXPECT_TRUE(model.export_preferences().value("mix_enabled").toBool());
    const Json written = read_json(s.settings);
    // The old member is moved, not copied: after the rewrite at start its values are found only
    // under the new name.
    EXPECT_FALSE(written.contains("export_defaults"));
    EXPECT_EQ(written["export_preferences"]["mix_enabled"], true);

    vlr::test::SignalSpy loaded(&model, &SettingsModel::settings_loaded);
    vlr::test::SignalSpy language(&model, &SettingsModel::language_changed);
    // With false, the reload announces itself through settings_loaded and its map of values,
    // without a signal per setting.
    model.load(false);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0).toMap().value("language").toString(), "de");
    EXPECT_EQ(language.count(), 0);

    // "export_preferences" wins over "export_defaults" unless it is null.
    write_text(s.settings,
               R"({"export_preferences": {"segment_mode": true}, "export_defaults": {"mix_enabled": false}})");
    SettingsModel both(s.settings, s.keysets);
    EXPECT_TRUE(both.export_preferences().value("segment_mode").toBool());
    EXPECT_FALSE(both.export_preferences().value("mix_enabled").toBool());
    write_text(s.settings, R"({"export_preferences": null, "export_defaults": {"mix_enabled": true}})");
    // A null new member counts as absent, so the old one is still migrated and its true comes
    // through.
    SettingsModel null_prefs(s.settings, s.keysets);
    EXPECT_TRUE(null_prefs.export_preferences().value("mix_enabled").toBool());
}

TEST(SettingsStore, LoadWithSignalsAnnouncesChangedValuesOnly) {
    const auto s = settings_scratch("reload");
    SettingsModel model(s.settings, s.keysets);
    // Gives the model a known state before the file is replaced behind its back: language "de",
    // font size still 14 and telemetry still unset.
    model.set_language("de");
    write_text(s.settings, R"({"language": "de", "transcript_font_size": 20, "allow_telemetry": true,
                          "check_updates_on_startup": "maybe", "workspace_view": {"a": {"x": true}, "b": {"y": false}}})");
    vlr::test::SignalSpy language(&model, &SettingsModel::language_changed);
    vlr::test::SignalSpy font(&model, &SettingsModel::transcript_font_size_changed);
    vlr::test::SignalSpy telemetry(&model, &SettingsModel::allow_telemetry_changed);
    vlr::test::SignalSpy updates(&model, &SettingsModel::check_updates_on_startup_changed);
    vlr::test::SignalSpy views(&model, &SettingsModel::workspace_view_changed);
    // The reload compares old and new values. "de" stays "de" and is silent, 14 becomes 20, and
    // unset becomes true, so the last two are announced once each.
    model.load(true);
    EXPECT_EQ(language.count(), 0);
    ASSERT_EQ(font.count(), 1);
    EXPECT_EQ(font.at(0).at(0).toInt(), 20);
    ASSERT_EQ(telemetry.count(), 1);
    EXPECT_EQ(updates.count(), 0);  // "maybe" is unset: no signal
    // Two views are new, "a" and "b", and the signal goes out once for each of them, not once for
    // the whole map.
    EXPECT_EQ(views.count(), 2);
}

TEST(SettingsStore, ServicesSpeedsAndAddress) {
    const auto s = settings_scratch("services");
    SettingsModel model(s.settings, s.keysets);
    QVariantList speeds = model.playback_speeds();
    ASSERT_EQ(speeds.size(), 17);
    EXPECT_DOUBLE_EQ(speeds.at(0).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(speeds.at(15).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(speeds.at(16).toDouble(), 8.0);
    // The caller gets a list of its own: emptying it must not shorten what the next call returns.
    speeds.clear();
    EXPECT_EQ(model.playback_speeds().size(), 17);

    // The variable is read at each call, so the existing model sees the new value. Both trailing
    // slashes are dropped, which lets callers append a path that starts with one.
    qputenv("VLR_API_URL", "http://127.0.0.1:9/api//");
    EXPECT_EQ(model.api_base_url(), "http://127.0.0.1:9/api");
    qputenv("VLR_API_URL", "");
    EXPECT_EQ(model.api_base_url(), "");
    // The environment belongs to the whole process; left set, it would leak into tests that run
    // later.
    qunsetenv("VLR_API_URL");
}

TEST(SettingsStore, DefaultThemeFollowsTheProbe) {
    using vlr::models::AppearanceProbe;
    using vlr::models::detect_default_theme;
    // Builds a query that gives a fixed answer. The inner lambda holds the value by copy, so it
    // stays valid after this call returns.
    const auto answer = [](std::optional<bool> v) { return [v] { return v; }; };
    struct Case {
        const char* name;
        AppearanceProbe probe;
        const char* expected;
    };
    // The members are availability, the dark query and the light query. Here the dark query
    // throws, and the exception must not escape: the result is "light".
    AppearanceProbe failing{true, []() -> std::optional<bool> { throw std::runtime_error("no"); }, answer(true)};
    // The "unavailable" row has a dark query that would say yes, which shows that an unavailable
    // probe is not believed. Null from both queries also ends in "light".
    const std::vector<Case> cases = {
        {"unavailable", AppearanceProbe{false, answer(true), answer(false)}, "light"},
        {"dark", AppearanceProbe{true, answer(true), answer(false)}, "dark"},
        {"light", AppearanceProbe{true, answer(false), answer(true)}, "light"},
        {"neither", AppearanceProbe{true, answer(std::nullopt), answer(std::nullopt)}, "light"},
        {"failing", failing, "light"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detect_default_theme(c.probe), c.expected);
    }
    // The store falls back to this run's default theme for anything but "dark" or "light".
    const auto s = settings_scratch("theme");
    SettingsModel model(s.settings, s.keysets);
    // Depends on the machine the test runs on, so it is asked for and not written out as a fixed
    // name.
    const QString fallback = QString::fromStdString(vlr::models::default_theme());
    EXPECT_EQ(model.theme(), fallback);
    model.set_theme("dark");
    EXPECT_EQ(model.theme(), "dark");
    // Names are matched with their case: "Light" is not "light" and therefore gives the default
    // theme.
    model.set_theme("Light");
    EXPECT_EQ(model.theme(), fallback);
    model.set_theme("light");
    model.set_theme("");
    EXPECT_EQ(model.theme(), fallback);
}

TEST(SettingsStore, RecordDefaults) {
    // A bare record, with no model around it. Its shortcuts are empty here because filling them in
    // from the active keyset is the model's work.
    vlr::models::SettingsState record;
    Json expected = vlr::json_loads(R"({
      "language": "en", "window_state": "maximized", "window_width": 1280, "window_height": 720,
      "preview_master_volume": 1.0, "preview_muted": false, "shortcuts": {},
      "transcription_model_size": "base", "transcription_use_gpu": true, "transcription_gpu_device": 0,
      "transcription_use_tinydiarize": false, "default_transcription_language": "",
      "recent_transcription_languages": [], "transcription_backend": "local",
      "transcription_cloud_provider": "elevenlabs",
      "export_preferences": {"segment_mode": false, "mix_enabled": false, "video_quality_index": 1,
        "video_encoder_override": "copy", "xml_mode": "OTIO", "video_mode": "SPLICORA",
        "export_tab_index": 0, "presets": {}},
      "seek_small_amount": 1.0, "seek_small_unit": "frames", "seek_medium_amount": 3.0,
      "seek_medium_unit": "seconds", "seek_large_amount": 30.0, "seek_large_unit": "seconds",
      "seek_small_shift_amount": null, "seek_small_shift_unit": null, "seek_medium_shift_amount": null,
      "seek_medium_shift_unit": null, "seek_large_shift_amount": null, "seek_large_shift_unit": null,
      "seek_small_ctrl_amount": null, "seek_small_ctrl_unit": null, "seek_medium_ctrl_amount": null,
      "seek_medium_ctrl_unit": null, "seek_large_ctrl_amount": null, "seek_large_ctrl_unit": null,
      "workspace_view": {}, "transcript_font_size": 14, "transcript_show_timestamps": true,
      "transcript_sync_timeline": true, "transcript_show_popup": true, "transcript_select_pauses": true,
      "transcript_show_speaker_turns": true, "default_track_mode": "all", "timeline_track_height": 72,
      "active_keyset": "VLR Default", "translation_target_language": "en",
      "model_source_primary": "huggingface", "model_source_fallback": "vlr_production",
      "recent_projects": [], "check_updates_on_startup": null, "allow_telemetry": null,
      "telemetry_device_id": null, "subtitle_max_chars_per_line": 50, "subtitle_max_lines": 2,
      "subtitle_max_duration": 7.0, "hardware_decoding": "off", "milestones": {}, "hints_enabled": true,
      "frame_strip_show_frame_types": false, "timecode_show_frame_types": false, "show_export_stats": false,
      "frame_strip_context_frames": 4, "ignored_update_version": "", "default_open_folder": "",
      "margin_mode": "normal"})");
    Json actual = record.to_json();
    // No extra member this time, since "app_version" is added on saving and not by the record
    // itself.
    EXPECT_EQ(actual.size(), vlr::models::SETTINGS_KEY_COUNT);
    EXPECT_EQ(actual["theme"], vlr::models::default_theme());
    // The theme differs between machines, so it is checked on its own and removed before the fixed
    // text is compared.
    actual.erase("theme");
    // Comparing text is stricter than comparing values: a float default of 1.0 that turned into
    // the integer 1 would be caught.
    EXPECT_EQ(vlr::json_dumps(actual), vlr::json_dumps(expected));  // values, kinds and field order

    // Containers are fresh for every record; records compare field by field.
    vlr::models::SettingsState other;
    EXPECT_TRUE(record == other);
    // Both writes go to the first record only, one of them into a nested object, so shared default
    // containers would show up in the other record.
    record.shortcuts.set("undo", {"F1"});
    record.export_preferences["presets"]["x"] = Json::object();
    EXPECT_TRUE(other.shortcuts.empty());
    EXPECT_TRUE(other.export_preferences["presets"].empty());
    EXPECT_FALSE(record == other);
}
