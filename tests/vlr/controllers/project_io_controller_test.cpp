/*
 * Drives a project file's saving and loading through one controller joined to a real project, undo
 * stack and settings model, with small fakes for the export form and the transcript. A save takes
 * the state when it is called and writes at once, or on a worker after a task manager is set;
 * signals then report path, dirty flag and result. A load of a project with media hands the rest
 * of the state over with media_load_requested, and its path becomes current after
 * media_load_succeeded(). The Workspace helper collects the signals in one ordered list that
 * take() empties, so each check sees what happened since the last take().
 */
#include "vlr/controllers/project_io_controller.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/models/cuts/media_fixtures.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/project/project_sections.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::controllers {
namespace {

namespace fs = std::filesystem;
using models::ProjectModel;

// Gives a small fixed section to save and ignores what is loaded, so the tests do not depend on
// the real export form.
struct FakeExportForm : models::ExportSettingsSection {
    Json save_state() const override { return Json{{"format", "mp4"}}; }
    void load_state(const Json&) override {}
};

// The state can be set from outside because its emptiness is what matters: an empty object means
// that there is no transcript to save.
struct FakeTranscript : models::TranscriptSection {
    Json state = Json::object();
    Json save_state() const override { return state; }
    void load_state(const Json&) override {}
};

// A workspace around one controller, recording what it hands over.
struct Workspace {
    explicit Workspace(const std::string& name)
        : dir(vlr::test::scratch_dir(name)),
          settings(dir / "settings.json"),
          io(&project, &export_form, nullptr, &undo, nullptr, &settings) {
        // The lambdas write into this object's members through `this`, so a Workspace has to stay
        // where it was made. The paths go into the recorded text, which lets one list show order
        // and target together.
        QObject::connect(&io, &ProjectIOController::project_path_changed, [this] { events.push_back("path"); });
        QObject::connect(&io, &ProjectIOController::project_save_error_changed, [this] { events.push_back("error"); });
        QObject::connect(&io, &ProjectIOController::project_dirty_changed, [this] { events.push_back("dirty"); });
        QObject::connect(&io, &ProjectIOController::project_saved,
                         [this](const QString& p) { events.push_back("saved " + p.toStdString()); });
        // The message is dropped from the record because the tests read it from
        // project_save_error(), where its beginning can be checked without the system's part of
        // it.
        QObject::connect(&io, &ProjectIOController::project_save_failed,
                         [this](const QString&) { events.push_back("failed"); });
        QObject::connect(&io, &ProjectIOController::timeline_state_loaded, [this](const Json& t) {
            events.push_back("timeline");
            timeline = t;
        });
        QObject::connect(&io, &ProjectIOController::media_load_requested, [this](const QString& m, const Json& d) {
            events.push_back("media " + m.toStdString());
            deferred = d;
        });
    }
    // exchange() hands out the list and leaves an empty one, so no event is looked at twice.
    std::vector<std::string> take() { return std::exchange(events, {}); }
    // Gives the newest entry, or an empty string when the list is empty, where first() must not be
    // called.
    std::string first_recent() {
        const auto recent = settings.recent_projects();
        return recent.isEmpty() ? "" : recent.first().toString().toStdString();
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it. Binary mode keeps the bytes as given.
        std::ofstream(dir / name, std::ios::binary) << text;
    }

    // Members are made in this order: settings needs dir, and io takes the addresses of the
    // project, form, undo stack and settings. io has to stay below them, which also has it
    // destroyed before them.
    fs::path dir;
    ProjectModel project;
    FakeExportForm export_form;
    models::UndoManager undo;
    models::SettingsModel settings;
    ProjectIOController io;
    std::vector<std::string> events;
    Json timeline;
    Json deferred;
};

// The media fixture copied beside the project, so that saving next to it stays in the scratch folder.
std::string media_copy(const fs::path& dir) {
    const fs::path source = models::test_media::video("30", "2")->path;
    // The name matters: a save without a path derives its target from the media's, here
    // talk.vlrproj in the same folder.
    const fs::path copy = dir / "talk.mp4";
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

// With neither a path nor media there is nothing to derive a target from. The error text changes,
// but project_save_failed is not sent, as no write was tried.
TEST(ProjectIOController, SaveWithoutPathOrMedia) {
    Workspace w("io_save_nothing");
    EXPECT_FALSE(w.io.save());
    EXPECT_EQ(w.io.project_save_error(), NO_MEDIA_LOADED_MESSAGE);
    EXPECT_EQ(w.take(), std::vector<std::string>{"error"});
    EXPECT_FALSE(w.io.project_dirty());
    EXPECT_EQ(w.io.suggested_project_file_name(), "untitled.vlrproj");
}

// The first save has to find its own path: talk.mp4 gives talk.vlrproj beside it. Path and dirty
// flag are reported before "saved", so a listener to the last signal already reads the new values.
// The second save changes neither and sends "saved" alone.
TEST(ProjectIOController, SaveBesideTheMediaAndAgainToThePath) {
    Workspace w("io_save_beside");
    const std::string media = media_copy(w.dir);
    ASSERT_TRUE(w.project.open_media(media));
    w.io.mark_dirty();
    // Drops the events of opening and marking, so the next comparison holds those of the save
    // alone.
    w.take();
    const std::string expected = (w.dir / "talk.vlrproj").string();
    EXPECT_EQ(w.io.suggested_project_file_name().toStdString(), expected);
    ASSERT_TRUE(w.io.save());
    EXPECT_EQ(w.take(), (std::vector<std::string>{"path", "dirty", "saved " + expected}));
    EXPECT_EQ(w.io.project_path().toStdString(), expected);
    EXPECT_EQ(w.first_recent(), expected);
    EXPECT_TRUE(fs::exists(expected));
    ASSERT_TRUE(w.io.save());
    EXPECT_EQ(w.take(), (std::vector<std::string>{"saved " + expected}));
}

// "show" becomes show.vlrproj, while show.json keeps its own extension. Both a plain string and a
// QUrl are accepted as target; an empty QVariant is refused with a message of its own for saving
// and for loading.
TEST(ProjectIOController, SaveToAddsTheExtensionOnlyWhenThereIsNone) {
    Workspace w("io_save_to");
    ASSERT_TRUE(w.io.save_to(QString::fromStdString((w.dir / "show").string())));
    EXPECT_EQ(w.io.project_path().toStdString(), (w.dir / "show.vlrproj").string());
    ASSERT_TRUE(w.io.save_to(QUrl::fromLocalFile(QString::fromStdString((w.dir / "show.json").string()))));
    EXPECT_EQ(w.io.project_path().toStdString(), (w.dir / "show.json").string());
    EXPECT_TRUE(fs::exists(w.dir / "show.json"));
    EXPECT_FALSE(w.io.save_to(QVariant()));
    EXPECT_EQ(w.io.project_save_error(), INVALID_DESTINATION_MESSAGE);
    EXPECT_FALSE(w.io.load_from(QVariant()));
    EXPECT_EQ(w.io.project_save_error(), INVALID_SOURCE_MESSAGE);
    // The message quotes the source exactly as it was given, with the reason in brackets behind
    // it.
    EXPECT_FALSE(w.io.load_from(QString("file:///no/such.vlrproj")));
    EXPECT_EQ(w.io.project_save_error(), "Failed to load project: file:///no/such.vlrproj (the file does not exist)");
}

// A project that cannot be loaded says why in the user's words.
TEST(ProjectIOController, AFailedLoadSaysWhy) {
    Workspace w("io_load_reasons");
    struct Case {
        const char* name;
        std::string content;
        const char* reason;
    };
    // The first two rows fail in the parser. The third is valid JSON but a list instead of an
    // object, and the last two are objects whose version is not accepted, with separate texts for
    // too new and too old.
    const Case cases[] = {
        {"text.vlrproj", "Shopping list", "it is not a project file: its content is not JSON"},
        {"cut_short.vlrproj", R"({"version": "1.0", "cuts": [[1.0, )",
         "it is not a project file: its content is not JSON"},
        {"list.vlrproj", R"([1, 2])", "it is not a project file of this program"},
        {"newer.vlrproj", R"({"version": "3.1"})",
         "it was saved by a newer version of the program (project version 3.1)"},
        {"older.vlrproj", R"({"version": "0.4"})", "its project version 0.4 is not one this version reads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = w.dir / c.name;
        std::ofstream(file) << c.content;
        EXPECT_FALSE(w.io.load_from(QString::fromStdString(file.string())));
        EXPECT_EQ(w.io.project_save_error().toStdString(),
                  "Failed to load project: " + file.string() + " (" + c.reason + ")");
    }
    // A folder can carry the project extension as well, so the name alone does not make it a file.
    // It gets its own reason.
    fs::create_directories(w.dir / "folder.vlrproj");
    EXPECT_FALSE(w.io.load_from(QString::fromStdString((w.dir / "folder.vlrproj").string())));
    EXPECT_TRUE(w.io.project_save_error().endsWith(" (it is a folder)")) << w.io.project_save_error().toStdString();
}

TEST(ProjectIOController, FailedWritesReportEveryTimeButChangeTheTextOnce) {
    Workspace w("io_failed_writes");
    // The folder "missing" does not exist and a save does not create it, so the write itself
    // fails.
    const QString target = QString::fromStdString((w.dir / "missing" / "p").string());
    EXPECT_FALSE(w.io.save_to(target));
    EXPECT_FALSE(w.io.save_to(target));
    // Both attempts send "failed", but the second produces the same text as the first, so the
    // change signal for the text comes once.
    EXPECT_EQ(w.take(), (std::vector<std::string>{"error", "failed", "failed"}));
    EXPECT_TRUE(w.io.project_save_error().startsWith("Failed to save project: "));
    // A successful save keeps the failure text; a successful load empties it.
    ASSERT_TRUE(w.io.save_to(QString::fromStdString((w.dir / "p").string())));
    EXPECT_TRUE(w.io.project_save_error().startsWith("Failed to save project: "));
    ASSERT_TRUE(w.io.load_from(QString::fromStdString((w.dir / "p.vlrproj").string())));
    EXPECT_EQ(w.io.project_save_error(), "");
}

// Without media there is nothing to wait for: the load applies at once, sends the timeline, clears
// the dirty flag and takes over the path without media_load_succeeded(). The media open before is
// closed.
TEST(ProjectIOController, LoadWithoutMediaResetsTheProject) {
    Workspace w("io_load_no_media");
    ASSERT_TRUE(w.project.open_media(media_copy(w.dir)));
    w.io.mark_dirty();
    w.write("p.vlrproj",
            R"({"version": "1.0", "media_path": null, "timeline": {"global_mix_level": 0.5}, "cuts": [[1.0, 2.0]]})");
    w.take();
    ASSERT_TRUE(w.io.load_from(QString::fromStdString((w.dir / "p.vlrproj").string())));
    EXPECT_EQ(w.take(), (std::vector<std::string>{"timeline", "dirty", "path"}));
    EXPECT_EQ(w.timeline, Json::parse(R"({"global_mix_level": 0.5})"));
    EXPECT_FALSE(w.project.has_media());
    EXPECT_EQ(w.first_recent(), (w.dir / "p.vlrproj").string());
}

// What a load hands over for later, from three files: one with little in it, one with good values
// and two bad ones, and one with four bad values. A bad value does not fail the load; it is left
// out or replaced by its default and named in the error text.
TEST(ProjectIOController, DeferredStateIsCheckedAndHandedOver) {
    Workspace w("io_deferred");
    w.write("bare.vlrproj",
            R"({"version": "1.0", "media_path": "/m/a.mp4", "timeline": [1], "speechless_segments": []})");
    ASSERT_TRUE(w.io.load_from(QString::fromStdString((w.dir / "bare.vlrproj").string())));
    // The timeline in this file is a list and not an object, so no "timeline" event comes. It is
    // not reported as invalid either, and neither is the empty list of segments, which is simply
    // left out.
    EXPECT_EQ(w.take(), (std::vector<std::string>{"media /m/a.mp4"}));
    EXPECT_EQ(w.deferred, Json::parse(R"({"playback_position": 0.0, "selection": null, "cuts": []})"));
    EXPECT_EQ(w.io.project_save_error(), "");
    EXPECT_FALSE(w.io.project_dirty());

    w.write("full.vlrproj", R"({"version": "1.0", "media_path": "/m/a.mp4", "join_files": ["/m/a.mp4", "/m/b.mp4"],
        "playback_position": 2, "selection": [1.0, 2.0], "loop_range": [0.0, 1.0], "cuts": [[3.0, 4.0]],
        "export_settings": [1, 2], "undo": {"index": 0, "entries": []}, "black_detection": {"segments": []},
        "speechless_segments": [[0.0, 1.0]], "transcript": "no"})");
    ASSERT_TRUE(w.io.load_from(QString::fromStdString((w.dir / "full.vlrproj").string())));
    // loop_range is valid but does not appear in the deferred state. export_settings and
    // transcript have the wrong type and are missing here; the next check finds them named.
    EXPECT_EQ(w.deferred, Json::parse(R"({"playback_position": 2.0, "selection": [1.0, 2.0], "cuts": [[3.0, 4.0]],
        "join_files": ["/m/a.mp4", "/m/b.mp4"], "undo": {"index": 0, "entries": []},
        "black_detection": {"segments": []}, "speechless_segments": [[0.0, 1.0]]})"));
    EXPECT_EQ(w.io.project_save_error(), QString(INVALID_VALUES_PREFIX) + "export_settings, transcript");

    // A selection needs two numbers and has one, the cut ends in a string, the position is text
    // and join_files is no list. Position, selection and cuts fall back to 0.0, null and an empty
    // list; join_files is dropped.
    w.write("bad.vlrproj", R"({"version": "1.0", "media_path": "/m/a.mp4", "playback_position": "x",
        "selection": [1.0], "cuts": [[1.0, "2"]], "join_files": "a"})");
    ASSERT_TRUE(w.io.load_from(QString::fromStdString((w.dir / "bad.vlrproj").string())));
    EXPECT_EQ(w.deferred, Json::parse(R"({"playback_position": 0.0, "selection": null, "cuts": []})"));
    EXPECT_EQ(w.io.project_save_error(),
              QString(INVALID_VALUES_PREFIX) + "playback_position, selection, cuts, join_files");
}

// Follows the path a load holds until its media is open. It becomes current on success and is
// forgotten on failure or when the path is cleared, and in those last two cases a late success
// call must not bring it back.
TEST(ProjectIOController, PathDirtyFlagAndFailedMedia) {
    Workspace w("io_flags");
    w.io.mark_dirty();
    // The second call changes nothing, so it sends no signal.
    w.io.mark_dirty();
    EXPECT_EQ(w.take(), std::vector<std::string>{"dirty"});
    // Resets the dirty flag, which gives the one event. The path was empty already and is not
    // reported.
    w.io.clear_project_path();
    EXPECT_EQ(w.take(), std::vector<std::string>{"dirty"});
    const std::string earlier = (w.dir / "earlier.vlrproj").string();
    ASSERT_TRUE(w.io.save_to(QString::fromStdString(earlier)));
    w.write("p.vlrproj", R"({"version": "1.0", "media_path": "/gone/a.mp4"})");
    const std::string loaded = (w.dir / "p.vlrproj").string();
    ASSERT_TRUE(w.io.load_from(QString::fromStdString(loaded)));
    // Until its media is open the project is not the current one.
    EXPECT_EQ(w.io.project_path().toStdString(), earlier);
    EXPECT_EQ(w.io.pending_project_path().toStdString(), loaded);
    w.io.mark_dirty();
    w.take();
    // The workspace could not open the media: a later save must not replace that project file,
    // and the project that is still shown keeps its path.
    w.io.media_load_failed();
    EXPECT_EQ(w.take(), std::vector<std::string>{});
    EXPECT_EQ(w.io.project_path().toStdString(), earlier);
    EXPECT_EQ(w.io.pending_project_path(), "");
    EXPECT_TRUE(w.io.project_dirty());
    // The recent list follows the same rule as the path: the project whose media did not open is
    // not put at its front.
    EXPECT_EQ(w.first_recent(), earlier);
    w.io.media_load_succeeded();  // nothing is held any more
    EXPECT_EQ(w.io.project_path().toStdString(), earlier);

    ASSERT_TRUE(w.io.load_from(QString::fromStdString(loaded)));
    w.take();
    w.io.media_load_succeeded();
    // The path is the one thing reported here, since load_from() has already done the rest and its
    // events were taken.
    EXPECT_EQ(w.take(), std::vector<std::string>{"path"});
    EXPECT_EQ(w.io.project_path().toStdString(), loaded);
    EXPECT_EQ(w.first_recent(), loaded);

    // Opening media directly forgets a path held for a load as well.
    ASSERT_TRUE(w.io.load_from(QString::fromStdString(earlier)));
    // The order matters: the path is cleared while the load is still held, so the success that
    // follows finds nothing to take over.
    w.io.clear_project_path();
    w.io.media_load_succeeded();
    EXPECT_EQ(w.io.project_path(), "");
}

// Two windows on one project: a save over a file the other one saved since this one loaded or saved
// it writes nothing and asks; overwriting is the user's choice. A file that is gone is written anew.
TEST(ProjectIOController, ASaveOverAnotherWindowsSaveAsksFirst) {
    // Each Workspace plays one window with its own project and settings; the file they share lies
    // in the first one's folder.
    Workspace first("io_two_windows");
    Workspace second("io_two_windows_other");
    const std::string media = media_copy(first.dir);
    ASSERT_TRUE(first.project.open_media(media));
    ASSERT_TRUE(second.project.open_media(media));
    const fs::path file = first.dir / "shared.vlrproj";
    ASSERT_TRUE(first.io.save_to(QString::fromStdString(file.string())));
    // Loading is how the second window comes to know the file's present state. Its later saves are
    // compared with that, so its first save finds the file unchanged.
    ASSERT_TRUE(second.io.load_from(QString::fromStdString(file.string())));
    second.io.media_load_succeeded();
    std::vector<std::string> asked;
    // Both windows report into one list, and the prefix tells them apart, so the last comparison
    // also shows who asked first.
    QObject::connect(&first.io, &ProjectIOController::project_changed_on_disk,
                     [&](const QString& path) { asked.push_back(path.toStdString()); });
    QObject::connect(&second.io, &ProjectIOController::project_changed_on_disk,
                     [&](const QString& path) { asked.push_back("second " + path.toStdString()); });

    // Each window saves again what it has: the second one's save over an unchanged file goes through.
    second.project.cuts_model()->add_cut(0.2, 0.4);
    ASSERT_TRUE(second.io.save());
    const std::string theirs = vlr::test::read_text(file);
    first.take();
    first.project.cuts_model()->add_cut(1.0, 1.5);
    // The second window has written since this one saved. The call returns false like a failure,
    // but it sends the question instead of "failed", and the file keeps the other window's bytes.
    EXPECT_FALSE(first.io.save());
    EXPECT_EQ(asked, std::vector<std::string>{file.string()});
    EXPECT_EQ(vlr::test::read_text(file), theirs);
    EXPECT_EQ(first.take(), std::vector<std::string>{});  // neither saved nor failed

    // Overwriting is asked for; after it, this window's saves go through again, and the other's asks.
    ASSERT_TRUE(first.io.save_overwriting());
    EXPECT_NE(vlr::test::read_text(file), theirs);
    ASSERT_TRUE(first.io.save());
    EXPECT_FALSE(second.io.save());
    EXPECT_EQ(asked, (std::vector<std::string>{file.string(), "second " + file.string()}));

    fs::remove(file);
    // The second window's knowledge of the file is still out of date, but with the file gone there
    // is no one's work to overwrite, so it writes without a question.
    EXPECT_TRUE(second.io.save());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(asked.size(), 2u);
}

// Values can be found bad in two places: by the load itself and later by the workspace that
// applies them. Both end up in one text.
TEST(ProjectIOController, ValuesTheWorkspaceCouldNotApplyJoinTheLoadNote) {
    Workspace w("io_invalid_values");
    w.write("p.vlrproj", R"({"version": "1.0", "media_path": "/m/a.mp4", "playback_position": "x"})");
    ASSERT_TRUE(w.io.load_from(QString::fromStdString((w.dir / "p.vlrproj").string())));
    EXPECT_EQ(w.io.project_save_error(), QString(INVALID_VALUES_PREFIX) + "playback_position");
    // playback_position is listed already and is not repeated. The other two are appended in the
    // order given, so the text names playback_position, undo and black_detection.
    w.io.report_invalid_values({"undo", "playback_position", "black_detection"});
    EXPECT_EQ(w.io.project_save_error(), QString(INVALID_VALUES_PREFIX) + "playback_position, undo, black_detection");
    // The next load starts a new list.
    w.write("q.vlrproj", R"({"version": "1.0", "media_path": "/m/a.mp4"})");
    ASSERT_TRUE(w.io.load_from(QString::fromStdString((w.dir / "q.vlrproj").string())));
    EXPECT_EQ(w.io.project_save_error(), "");
    w.io.report_invalid_values({"cuts"});
    EXPECT_EQ(w.io.project_save_error(), QString(INVALID_VALUES_PREFIX) + "cuts");
}

// A saved history that fails while it is put in place is no history: the saved cuts stand as they
// were applied, and the history is reported as left out.
TEST(ProjectIOController, AHistoryThatFailsLeavesTheSavedCuts) {
    Workspace w("io_failing_history");
    ASSERT_TRUE(w.project.open_media(media_copy(w.dir)));
    // The "before" value is a string where the target expects a list of cuts, so the entry has a
    // proper outer form and fails when its content is used.
    const Json state = Json::parse(R"({"cuts": [[0.2, 0.4], [1.0, 1.5]], "undo": {"index": 0, "entries": [
        {"kind": "state", "target": "cuts", "label": "Cut", "before": "not a cut list", "after": {}}]}})");
    w.io.apply_deferred_state(state);
    // Both saved cuts are in place although the history beside them failed, and the undo stack is
    // empty instead of half filled.
    EXPECT_EQ(w.project.get_cuts(), (std::vector<std::pair<double, double>>{{0.2, 0.4}, {1.0, 1.5}}));
    EXPECT_EQ(w.undo.count(), 0);
    EXPECT_EQ(w.io.project_save_error(), QString(INVALID_VALUES_PREFIX) + "undo");
}

TEST(ProjectIOController, TranscriptSectionOnlyWhenNotEmpty) {
    Workspace w("io_transcript");
    FakeTranscript transcript;
    w.io.set_transcription_controller(&transcript);
    ASSERT_TRUE(w.io.save_to(QString::fromStdString((w.dir / "a").string())));
    // An object with an empty list inside is not an empty object, so this counts as a transcript
    // and the section is written.
    transcript.state = Json{{"segments", Json::array()}};
    ASSERT_TRUE(w.io.save_to(QString::fromStdString((w.dir / "b").string())));
    // A separate serializer reads the files back, so the check concerns what is on disk and not
    // what the controller remembers.
    models::ProjectSerializer serializer;
    const auto a = serializer.load_project((w.dir / "a.vlrproj").string());
    const auto b = serializer.load_project((w.dir / "b.vlrproj").string());
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->contains("transcript"));
    std::vector<std::string> keys;
    // The expected order is not alphabetical: the keys come back in the order they were written,
    // and the transcript is last.
    for (auto it = b->begin(); it != b->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "app_version", "media_path", "join_files", "playback_position",
                                              "selection", "loop_range", "loop_enabled", "cuts", "export_settings",
                                              "timeline", "undo", "transcript"}));
}

// A project with a history: cuts from a detection and single cut steps, each one undo step.
void fill_history(Workspace& w, int steps) {
    // ASSERT_TRUE leaves just this function on failure. The callers therefore wrap the call in
    // ASSERT_NO_FATAL_FAILURE, or they would go on with a half-made project.
    ASSERT_TRUE(w.project.open_media(media_copy(w.dir)));
    w.project.cut_ranges({{0.1, 0.2}, {0.3, 0.4}});
    for (int i = 0; i < steps; ++i) {
        // Steps of 0.05 with cuts of 0.02 leave gaps of 0.03, so the cuts stay separate. With 14
        // steps the last runs from 1.15 to 1.17, which keeps clear of the cut at 1.9 that some
        // tests add later.
        const double start = 0.5 + i * 0.05;
        w.project.cuts_model()->undoable("Cut", &w.undo, [&] { w.project.cut_range(start, start + 0.02); });
    }
    w.undo.undo();  // the saved window stands one step back
}

// The same project is saved twice, first directly and then through a worker, and the two files
// must agree byte for byte. The direct save has to come before set_task_manager(), which switches
// the controller to background writing.
TEST(ProjectIOController, AWorkerWritesTheSameFileAndReportsOnlyOnceItIsWritten) {
    Workspace w("io_async_same_bytes");
    ASSERT_NO_FATAL_FAILURE(fill_history(w, 14));
    ASSERT_TRUE(w.io.save_to(QString::fromStdString((w.dir / "at_once").string())));
    const std::string at_once = *read_file(w.dir / "at_once.vlrproj");

    models::TaskManager tasks;
    w.io.set_task_manager(&tasks);
    w.io.mark_dirty();
    w.take();
    const fs::path target = w.dir / "worker.vlrproj";
    // With a task manager, true means that the save was accepted. Whether it was written is known
    // once save_pending() turns false.
    ASSERT_TRUE(w.io.save_to(QString::fromStdString(target.string())));
    // Nothing is reported, and nothing counts as saved, before the file is written.
    EXPECT_TRUE(w.io.save_pending());
    EXPECT_TRUE(w.take().empty());
    EXPECT_TRUE(w.io.project_dirty());
    // An edit made while the file is written is not part of it.
    w.project.cut_range(1.9, 1.95);
    ASSERT_TRUE(test::spin_until([&] { return !w.io.save_pending(); }));
    EXPECT_EQ(w.take(), (std::vector<std::string>{"path", "dirty", "saved " + target.string()}));
    // The cut added during the write would change the file if the worker read the live project.
    // Equal bytes show that the state was taken inside save_to().
    EXPECT_EQ(*read_file(target), at_once);
    EXPECT_EQ(w.first_recent(), target.string());
    tasks.shutdown();
}

// Each save carries the state and the dirty flag of the moment it was asked for. The test looks at
// two queued saves with an edit between them, at a write that fails, and at a save whose project
// is closed before it ends.
TEST(ProjectIOController, SavesAreWrittenOneAfterAnotherAndEditsAfterTheStateStayUnsaved) {
    Workspace w("io_async_order");
    ASSERT_NO_FATAL_FAILURE(fill_history(w, 3));
    models::TaskManager tasks;
    w.io.set_task_manager(&tasks);
    const QString first = QString::fromStdString((w.dir / "first.vlrproj").string());
    const QString second = QString::fromStdString((w.dir / "second.vlrproj").string());
    std::vector<std::string> dirty_when_saved;
    // The flag is read while the signal is delivered, because it has changed again by the time
    // both saves are done.
    QObject::connect(&w.io, &ProjectIOController::project_saved,
                     [&](const QString&) { dirty_when_saved.push_back(w.io.project_dirty() ? "dirty" : "clean"); });
    w.io.mark_dirty();
    ASSERT_TRUE(w.io.save_to(first));
    w.io.mark_dirty();  // an edit after the first save's state was taken
    ASSERT_TRUE(w.io.save_to(second));
    w.take();
    ASSERT_TRUE(test::spin_until([&] { return !w.io.save_pending(); }));
    // The first save changes the path but leaves the flag set, as an edit came after its state was
    // taken. The second contains that edit, so "dirty" appears with it, for the change to clean.
    EXPECT_EQ(w.take(), (std::vector<std::string>{"path", "saved " + first.toStdString(), "path", "dirty",
                                                  "saved " + second.toStdString()}));
    EXPECT_EQ(dirty_when_saved, (std::vector<std::string>{"dirty", "clean"}));

    // A failed write is reported once it has failed; path and flag stay.
    w.io.mark_dirty();
    w.take();
    // The same target makes save_to() return false when it writes directly. Here it returns true,
    // and the failure comes through the signals after the worker has tried.
    ASSERT_TRUE(w.io.save_to(QString::fromStdString((w.dir / "missing" / "p").string())));
    EXPECT_TRUE(w.take().empty());
    ASSERT_TRUE(test::spin_until([&] { return !w.io.save_pending(); }));
    EXPECT_EQ(w.take(), (std::vector<std::string>{"error", "failed"}));
    EXPECT_TRUE(w.io.project_save_error().startsWith(models::PROJECT_SAVE_FAILED_PREFIX));
    EXPECT_EQ(w.io.project_path(), second);
    EXPECT_TRUE(w.io.project_dirty());

    // A save of a project that was closed meanwhile moves neither path nor flag back.
    ASSERT_TRUE(w.io.save_to(first));
    // The path is cleared and the new state marked dirty while the write is still out. When it
    // ends, it may not set the old path again or call the new state saved.
    w.io.clear_project_path();
    w.io.mark_dirty();
    ASSERT_TRUE(test::spin_until([&] { return !w.io.save_pending(); }));
    EXPECT_EQ(w.io.project_path(), "");
    EXPECT_TRUE(w.io.project_dirty());
    tasks.shutdown();
}

// Three moments that must not lose a queued save: the controller's destruction, a call to
// finish_saves(), and a load of the very file being written. No event loop is run for any of them.
TEST(ProjectIOController, PendingSavesAreFinishedWithoutTheEventLoopAndBeforeALoad) {
    Workspace w("io_async_finish");
    ASSERT_NO_FATAL_FAILURE(fill_history(w, 3));
    models::TaskManager tasks;
    const fs::path a = w.dir / "a.vlrproj";
    const fs::path b = w.dir / "b.vlrproj";
    {
        // Gone before its save was reported: the file is still written.
        ProjectIOController io(&w.project, &w.export_form, nullptr, &w.undo);
        io.set_task_manager(&tasks);
        ASSERT_TRUE(io.save_to(QString::fromStdString(a.string())));
    }
    EXPECT_TRUE(fs::exists(a));
    // Removed so that the next part starts without the file and has to write it itself.
    fs::remove(a);

    w.io.set_task_manager(&tasks);
    ASSERT_TRUE(w.io.save_to(QString::fromStdString(a.string())));
    ASSERT_TRUE(w.io.save_to(QString::fromStdString(b.string())));
    w.take();
    // Waits for the writes and also delivers their signals before it returns, in the order the
    // saves were asked for. There is no "dirty" event because nothing was marked dirty.
    w.io.finish_saves();
    EXPECT_FALSE(w.io.save_pending());
    EXPECT_EQ(w.take(), (std::vector<std::string>{"path", "saved " + a.string(), "path", "saved " + b.string()}));
    EXPECT_EQ(*read_file(a), *read_file(b));

    // A load of the file being written reads it as written.
    w.project.cut_range(1.9, 1.95);
    ASSERT_TRUE(w.io.save_to(QString::fromStdString(a.string())));
    ASSERT_TRUE(w.io.load_from(QString::fromStdString(a.string())));
    EXPECT_EQ(w.deferred.at("cuts").size(), w.project.get_cuts().size());
    tasks.shutdown();
}

// Thousands of damaged copies of a real project file: each one loads or fails with a message,
// and whatever loads is handed over without harm.
TEST(ProjectIOController, DamagedProjectFilesLoadOrFailWithAMessage) {
    Workspace w("io_mutations");
    // Fills many sections before the save: cuts, selection, loop range, both kinds of speech
    // segments, the detection cache and one undo step. The damage done later can then reach each
    // of them.
    ASSERT_TRUE(w.project.open_media(media_copy(w.dir)));
    w.project.cut_ranges({{0.2, 0.4}, {1.0, 1.5}});
    w.project.set_selection(0.5, 0.9);
    w.project.set_loop_range(0.1, 0.3);
    w.project.set_speech_segments({models::SpeechSegment{0.1, 0.5}});
    w.project.set_speechless_segments({{0.5, 1.0}});
    w.project.set_black_detection_cache(models::BlackDetectionCache{{{1.0, 1.2}}, {}, {}});
    w.project.cuts_model()->undoable("Cut", &w.undo, [&] { w.project.cut_range(1.7, 1.8); });
    ASSERT_TRUE(w.io.save_to(QString::fromStdString((w.dir / "golden").string())));
    const std::string golden = *read_file(w.dir / "golden.vlrproj");
    const Json golden_json = json_loads(golden);
    // In memory where there is such a folder: the loop writes the file thousands of times.
    const fs::path target = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : w.dir) /
                            ("vlr-mutated-" + std::to_string(getpid()) + ".vlrproj");
    // Without a settings model, so that no load rewrites the recent-projects file.
    ProjectIOController loader(&w.project, &w.export_form, nullptr, &w.undo);
    Json deferred;
    QObject::connect(&loader, &ProjectIOController::media_load_requested,
                     [&](const QString&, const Json& d) { deferred = d; });

    // The fixed seed gives the same damage on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 rng(20240613);
    // Gives an index from 0 to n - 1. n must not be 0, as n - 1 would wrap round to the largest
    // value.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    // Values of wrong type as well as right type with hard content: a number near the top of a
    // double's range, an integer of 60 digits, a fraction with denominator 0, a list holding a
    // malformed pair, and a value that is not a number.
    const std::vector<Json> replacements = {nullptr,
                                            true,
                                            "text",
                                            -1,
                                            1e308,
                                            Json::array(),
                                            Json::object(),
                                            make_big_integer(std::string(60, '9')),
                                            Json::parse(R"({"_type": "Fraction", "num": 1, "den": 0})"),
                                            Json::parse(R"({"_type": "Fraction", "num": 1, "den": 3})"),
                                            Json::array({Json::array({1, "x"})}),
                                            std::nan("")};
    // Replaces one randomly chosen value anywhere in the tree.
    std::function<void(Json&)> swap_type = [&](Json& node) {
        // At each container that is not empty, the walk goes down into a random child three times
        // in four and otherwise replaces the container itself. The whole document is thus replaced
        // in about a quarter of the rounds, and a single value that the walk reaches is replaced
        // for certain.
        if ((node.is_object() || node.is_array()) && !node.empty() && pick(4) != 0) {
            auto it = node.begin();
            std::advance(it, static_cast<std::ptrdiff_t>(pick(node.size())));
            swap_type(*it);
        } else {
            node = replacements[pick(replacements.size())];
        }
    };
    // Whatever the 3000 loads print to cout goes into this buffer instead of the test's output.
    std::ostringstream quiet;
    auto* old_cout = std::cout.rdbuf(quiet.rdbuf());
    int loaded = 0;
    int failed = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        // The rounds take turns, 1000 of each kind: a file cut short, one with random bytes
        // written into it, and one that is still well formed but has a value swapped.
        switch (i % 3) {
            // pick() stays below the full size, so at least the last byte is missing, and the text
            // may be empty.
            case 0: text = golden.substr(0, pick(golden.size())); break;
            case 1:
                text = golden;
                // At most three bytes change: a position can be drawn twice, or a byte replaced by
                // itself. A changed digit or letter can leave the file loadable.
                for (int k = 0; k < 3; ++k) text[pick(text.size())] = static_cast<char>(pick(256));
                break;
            default: {
                Json mutated = golden_json;
                swap_type(mutated);
                JsonDumpOptions options;
                options.indent = 2;
                options.ensure_ascii = false;
                text = json_dumps(mutated, options);
            }
        }
        std::ofstream(target, std::ios::binary | std::ios::trunc) << text;
        // A load that names no media sends no request. Without this reset, such a round would work
        // with the state of an earlier one.
        deferred = Json();
        if (loader.load_from(QString::fromStdString(target.string()))) {
            ++loaded;
            // What a workspace would do with it, minus opening the media.
            ProjectModel model;
            Json state = deferred.is_object() ? deferred : Json::object();
            // Runs outside the try block, so an exception from it fails the test: whatever
            // load_from() lets through must be fit to be applied.
            model.load_state(state);
            if (const auto it = deferred.find(KEY_UNDO); it != deferred.end()) {
                models::UndoManager undo;
                try {
                    // invalid_argument is the accepted way to refuse a damaged history. An
                    // exception of another type is not caught and fails the test.
                    undo.import_state(*it, {{models::UNDO_TARGET_CUTS, model.cuts_model()->snapshot_applier()}});
                } catch (const std::invalid_argument&) {}
            }
        } else {
            ++failed;
            // Each failure must have left a message for the user. The damaged text is printed with
            // the failure, since the file is written over in each round.
            ASSERT_TRUE(loader.project_save_error().startsWith(LOAD_FAILED_PREFIX)) << text;
        }
    }
    std::cout.rdbuf(old_cout);
    fs::remove(target);
    // Lower limits that keep the loop meaningful. The 1000 files cut short cannot bring the
    // failures above 1000 alone, so other damage has to be refused too, and more than 500 loads
    // show that many damaged files get past the parser.
    EXPECT_GT(loaded, 500);
    EXPECT_GT(failed, 1000);
}

}  // namespace
}  // namespace vlr::controllers
