// Projects through the workspace controller: save and reopen of one file and of a three-file join
// with cuts, selection, playhead and undo history; missing files; saved values that cannot be
// applied; the project path and the unsaved-changes flag; projects that overtake each other.
#include "vlr/controllers/app_workspace_controller.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/workspace_rig.h"
#include "vlr/core/json_io.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/media/track_state.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::controllers::flows_test {
namespace {

using Cuts = std::vector<std::pair<double, double>>;

// Returned by value, so a list taken before a save stays as it was while the media is closed and
// reopened, and can be compared with the restored one.
Cuts cuts_of(const Workspace& w) { return w.project()->get_cuts(); }

// Tests compare the whole optional, so a project without a selection fails the check instead of
// being dereferenced.
std::optional<models::TimeRange> selection_of(const Workspace& w) { return w.project()->get_selection(); }

// Writes a project file by hand.
fs::path write_project(const Workspace& w, const std::string& name, Json data) {
    // The JSON is taken by value, so the caller's object stays unchanged. Callers pass just the
    // sections they test, and the version is set here for all of them.
    data["version"] = "1.0";
    const fs::path path = w.in_dir(name);
    test::write_text(path, data.dump(2));
    return path;
}

// Opens the project and waits until its media is ready.
void reopen(Workspace& w, const fs::path& project) {
    // A true result means that the project was read and its open begun, not that the media could
    // be opened: the tests with missing or broken media get true as well. Hence the separate wait
    // below.
    ASSERT_TRUE(w.workspace.project_io_controller()->load_from(path_arg(project)))
        << w.workspace.project_io_controller()->project_save_error().toStdString();
    // Edits are compared only after this wait, since the media opens in the background. Status and
    // media error are both printed, so a wait that fails also shows why.
    ASSERT_TRUE(w.wait_for("ready")) << w.status().toStdString() << " "
                                     << w.workspace.media_session()->_get_mediaError().toStdString();
}

// Save, close and reopen in one workspace. Closing in between empties the join list and the
// project path, so what is checked afterwards has to come from the file.
TEST(AppWorkspaceProject, ASingleFileProjectReopensWithItsEdits) {
    Workspace w("ws_project_single");
    const fs::path media = clip("project_single.mp4", "2");
    w.open(media);
    w.workspace.cuts()->cutRange(0.4, 0.8);
    w.workspace.cuts()->cutRange(1.2, 1.6);
    w.workspace.cuts()->undo();  // the saved history stands one step back, with a redo
    // The bounds are given in reverse on purpose: 1.0 and 0.2 have to come back as the range 0.2
    // to 1.0.
    w.workspace.cuts()->setSelectionRange(1.0, 0.2);
    w.workspace.transport()->seekToTime(1.0);
    const Cuts cuts = cuts_of(w);
    // After the undo just the cut 0.4-0.8 is left; 1.2-1.6 lives on in the redo step alone.
    ASSERT_EQ(cuts.size(), 1u);
    const fs::path project = w.in_dir("single.vlrproj");
    ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(project)));
    w.workspace.media_session()->closeMedia();
    ASSERT_EQ(w.join()->file_count(), 0);
    EXPECT_EQ(w.workspace.project_io_controller()->project_path(), "");

    reopen(w, project);
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{media.string()});
    EXPECT_EQ(cuts_of(w), cuts);
    EXPECT_EQ(selection_of(w), std::optional<models::TimeRange>(models::TimeRange{0.2, 1.0}));
    EXPECT_DOUBLE_EQ(w.workspace.transport()->_get_playbackPosition(), 1.0);
    EXPECT_TRUE(w.workspace.cuts()->_get_canUndo());
    EXPECT_TRUE(w.workspace.cuts()->_get_canRedo());
    // Labels write times with two decimals, so the cut from 0.4 to 0.8 reads 0.40-0.80. Undo names
    // the cut still applied, redo the one taken back before the save.
    EXPECT_EQ(w.workspace.cuts()->_get_undoLabel(), "Add cut 0.40-0.80");
    EXPECT_EQ(w.workspace.cuts()->_get_redoLabel(), "Add cut 1.20-1.60");
    EXPECT_EQ(w.workspace.project_io_controller()->project_path().toStdString(), project.string());
    // Restoring cuts, selection and playhead goes through the model, yet must not count as an
    // unsaved change.
    EXPECT_FALSE(w.workspace.project_io_controller()->project_dirty());
    EXPECT_EQ(w.workspace.media_session()->_get_mediaDisplayName().toStdString(), media.filename().string());
    // Having a redo label is not enough: the restored step must also work, taking the list from
    // one cut to two.
    w.workspace.cuts()->redo();
    EXPECT_EQ(cuts_of(w).size(), 2u);
}

// The black sections are drawn again after a reopen exactly when they were drawn at the save.
TEST(AppWorkspaceProject, TheBlackSectionsAreShownAgainOnlyWhenTheyWereShown) {
    Workspace w("ws_project_black_shown");
    const fs::path media = clip("project_black_shown.mp4", "2");
    for (const bool shown : {false, true}) {
        w.open(media);
        // The cache is set directly, so no detection has to run: one black section from 0.5 to
        // 0.75 s, with area and parameters at their defaults.
        w.project()->set_black_detection_cache(models::BlackDetectionCache{{{0.5, 0.75}}, {}, {}});
        w.workspace.analysis_controller()->setBlackVisualizationVisible(shown);
        const fs::path project = w.in_dir(shown ? "shown.vlrproj" : "hidden.vlrproj");
        ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(project)));
        w.workspace.media_session()->closeMedia();
        reopen(w, project);
        // The detected sections come back in both passes. Only whether they are drawn differs, so
        // a hidden result is still kept.
        ASSERT_TRUE(w.project()->get_black_detection_cache().has_value());
        EXPECT_EQ(w.workspace.analysis_controller()->blackVisualizationVisible(), shown);
        EXPECT_EQ(w.workspace.project_io_controller()->project_save_error(), "");
    }
}

// The file is written off the GUI thread; quitting right after asking for it still leaves it on disk,
// reported as saved.
TEST(AppWorkspaceProject, AProjectSavedRightBeforeQuittingIsWritten) {
    Workspace w("ws_project_quit");
    w.open(clip("project_quit.mp4", "1"));
    w.workspace.cuts()->cutRange(0.2, 0.4);
    // Checked before the save, so that the cleared flag at the end is known to come from the save
    // and not from a project that was never changed.
    ASSERT_TRUE(w.workspace.project_io_controller()->project_dirty());
    std::vector<std::string> saved;
    // Connected before the save is asked for, so the signal is caught whenever it comes, also from
    // within the shutdown.
    QObject::connect(w.workspace.project_io_controller(), &ProjectIOController::project_saved,
                     [&](const QString& path) { saved.push_back(path.toStdString()); });
    const fs::path project = w.in_dir("quit.vlrproj");
    ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(project)));
    // Nothing spins the event loop between the save and this call. When it returns, the file must
    // be on disk, the signal delivered and the flag cleared.
    w.workspace.shutdown();
    EXPECT_EQ(saved, std::vector<std::string>{project.string()});
    EXPECT_FALSE(w.workspace.project_io_controller()->project_dirty());
    const Json written = json_loads(*read_file(project));
    EXPECT_EQ(written.at("cuts").size(), 1u);
}

TEST(AppWorkspaceProject, AThreeFileJoinReopensEveryFileInOrderBeforeItsCuts) {
    Workspace w("ws_project_join");
    const std::vector<fs::path> media = {clip("project_join_a.mp4", "1", "300"), clip("project_join_b.mp4", "2", "500"),
                                         clip("project_join_c.mp4", "1", "700")};
    ASSERT_NO_FATAL_FAILURE(w.open_joined(media));
    // A cut in the second and one across the second and third file.
    w.workspace.cuts()->cutRange(1.4, 1.8);
    // The files lie end to end at 0-1, 1-3 and 3-4 s, so this cut crosses the border at 3.0 and
    // touches two files.
    w.workspace.cuts()->cutRange(2.6, 3.4);
    w.workspace.cuts()->setSelectionRange(0.2, 0.6);
    // 3.6 s lies in the third file, behind the last cut. The position exists only once all three
    // files have joined.
    w.workspace.transport()->seekToTime(3.6);
    const Cuts cuts = cuts_of(w);
    const auto undo_label = w.workspace.cuts()->_get_undoLabel();
    // Guards the comparison after the reopen: two empty lists would be equal and prove nothing.
    ASSERT_FALSE(cuts.empty());
    const fs::path project = w.in_dir("join.vlrproj");
    ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(project)));

    // Reopened over other media: the join replaces it.
    w.open(clip("project_join_other.mp4", "1", "900"));
    EXPECT_EQ(w.workspace.project_io_controller()->project_path(), "");
    // The saved files join as one change: the media goes, then comes back as the whole list.
    std::vector<int> counts_seen;
    // Each media change notes how many files the join holds at that moment. Files joining one by
    // one would show up as 1 and 2 between the 0 and the 3.
    const auto counting = QObject::connect(w.project(), &models::ProjectModel::media_changed, w.project(),
                                           [&] { counts_seen.push_back(w.join()->file_count()); });
    reopen(w, project);
    // Cut off here so that later changes in the test add nothing to the counts.
    QObject::disconnect(counting);
    EXPECT_EQ(counts_seen, (std::vector<int>{0, 3}));
    std::vector<std::string> expected;
    for (const fs::path& p : media) expected.push_back(p.string());
    EXPECT_EQ(w.join_paths(), expected);
    EXPECT_EQ(cuts_of(w), cuts);
    EXPECT_EQ(selection_of(w), std::optional<models::TimeRange>(models::TimeRange{0.2, 0.6}));
    EXPECT_DOUBLE_EQ(w.workspace.transport()->_get_playbackPosition(), 3.6);
    EXPECT_EQ(w.workspace.cuts()->_get_undoLabel(), undo_label);
    // 1 + 2 + 1 s. The tolerance leaves room for encoded clips whose length is not exactly the one
    // asked for.
    EXPECT_NEAR(w.workspace.media_session()->_get_mediaDuration(), 4.0, 0.1);
    EXPECT_EQ(w.workspace.media_session()->_get_mediaDisplayName().toStdString(), media[0].filename().string());
    EXPECT_FALSE(w.workspace.project_io_controller()->project_dirty());
    // Undoing both cuts puts every file's cuts back where they were.
    w.workspace.cuts()->undo();
    w.workspace.cuts()->undo();
    EXPECT_TRUE(cuts_of(w).empty());
}

TEST(AppWorkspaceProject, PerTrackStateReachesTheTracksAlsoWhenOtherMediaWasOpen) {
    Workspace w("ws_project_tracks");
    const fs::path media = clip("project_tracks.mp4", "1");
    w.open(media);
    auto* backend = qobject_cast<models::TimelineBackend*>(w.workspace._get_timelineBackend());
    ASSERT_NE(backend, nullptr);
    // Looks the first track up anew on each call. A pointer kept from before an open would belong
    // to the earlier media's track.
    const auto track = [&] { return backend->audio_tracks_model()->track_states().at(0).second; };
    track()->_set_volume(0.25);
    track()->_set_muted(true);
    const fs::path project = w.in_dir("tracks.vlrproj");
    ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(project)));
    w.open(clip("project_tracks_other.mp4", "1", "800"));
    // Other media starts at full volume, so the 0.25 seen after the reopen can only come from the
    // project file.
    EXPECT_DOUBLE_EQ(track()->_get_volume(), 1.0);
    reopen(w, project);
    EXPECT_DOUBLE_EQ(track()->_get_volume(), 0.25);
    EXPECT_TRUE(track()->_get_muted());
    // Media opened on its own never takes a project's track state.
    w.open(clip("project_tracks_other.mp4", "1", "800"));
    EXPECT_DOUBLE_EQ(track()->_get_volume(), 1.0);
}

TEST(AppWorkspaceProject, AMissingFileIsNamedAndNothingOfTheProjectIsLoaded) {
    Workspace w("ws_project_missing");
    const fs::path shown = clip("project_missing_shown.mp4", "1");
    const fs::path a = clip("project_missing_a.mp4", "1", "300");
    w.open(shown);
    const fs::path earlier = w.in_dir("earlier.vlrproj");
    ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(earlier)));
    const std::string gone = w.in_dir("gone.mp4").string();
    // Two cases: the missing file stands between two that exist, and it is the only one. In the
    // first, media_path itself exists, so checking that alone would not find the gap.
    for (const Json& files : {Json::array({a.string(), gone, a.string()}), Json::array({gone})}) {
        const fs::path project = write_project(
            w, "missing.vlrproj", Json{{"media_path", files[0]}, {"join_files", files}, {"cuts", {{0.1, 0.2}}}});
        // The errors are checked right after this call without a wait, so a missing file must be
        // reported before it returns.
        ASSERT_TRUE(w.workspace.project_io_controller()->load_from(path_arg(project)));
        // The media shown before keeps its status; the error text tells of the failure.
        EXPECT_EQ(w.status(), "ready");
        EXPECT_EQ(w.workspace.media_session()->_get_mediaError().toStdString(), "Media file not found: " + gone);
        EXPECT_EQ(w.join_paths(), std::vector<std::string>{shown.string()});
        // The project's cut 0.1-0.2 would fit the clip on show, so it would be seen here if it
        // were applied to the wrong media.
        EXPECT_TRUE(cuts_of(w).empty());
        // The project still shown keeps its path: a save goes there, not into the failed project.
        EXPECT_EQ(w.workspace.project_io_controller()->project_path().toStdString(), earlier.string());
    }
}

TEST(AppWorkspaceProject, AFailedProjectOpenKeepsThePreviousProject) {
    Workspace w("ws_project_failed");
    const fs::path shown = clip("project_failed_shown.mp4", "1");
    w.open(shown);
    const fs::path earlier = w.in_dir("earlier.vlrproj");
    ASSERT_TRUE(w.workspace.project_io_controller()->save_to(path_arg(earlier)));
    const fs::path broken = w.in_dir("broken.mp4");
    // The file exists, so it passes the check for missing files and fails only when it is opened
    // as media, later than the call that loads the project.
    test::write_text(broken, std::string(2000, 'x'));
    const fs::path project = write_project(w, "broken.vlrproj", Json{{"media_path", broken.string()}});
    ASSERT_TRUE(w.workspace.project_io_controller()->load_from(path_arg(project)));
    // While the media opens, the project is not yet the current one.
    EXPECT_EQ(w.workspace.project_io_controller()->project_path().toStdString(), earlier.string());
    // Waits for the error text and not for a status, because the status stays "ready" for the
    // media shown before.
    ASSERT_TRUE(test::spin_until([&] { return !w.workspace.media_session()->_get_mediaError().isEmpty(); }, 20000));
    EXPECT_EQ(w.status(), "ready") << "the media shown before stays as it was";
    EXPECT_EQ(w.workspace.media_session()->_get_mediaError(),
              "broken.mp4 is not a video or audio file, or it is damaged.");
    EXPECT_EQ(w.workspace.project_io_controller()->project_path().toStdString(), earlier.string());
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{shown.string()});
}

TEST(AppWorkspaceProject, AProjectWhoseMediaIsANamedPipeFailsWithWhatThePathIs) {
    // Nobody writes to the pipe: opening it for reading would wait forever on the pool thread.
    Workspace w("ws_project_fifo");
    const fs::path pipe = w.in_dir("recording.mp4");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path project = write_project(w, "fifo.vlrproj", Json{{"media_path", pipe.string()}});
    ASSERT_TRUE(w.workspace.project_io_controller()->load_from(path_arg(project)));
    // No media was open before, so here the status itself turns to "error", unlike in the tests
    // where earlier media stays on show.
    ASSERT_TRUE(w.wait_for("error"));
    EXPECT_NE(w.workspace.media_session()->_get_mediaError().toStdString().find("named pipe: '" + pipe.string() + "'"),
              std::string::npos)
        << w.workspace.media_session()->_get_mediaError().toStdString();
    EXPECT_TRUE(w.join_paths().empty());
}

TEST(AppWorkspaceProject, EachSavedSectionIsRestoredOnItsOwn) {
    Workspace w("ws_project_sections");
    const fs::path media = clip("project_sections.mp4", "2");
    test::LogCapture log;
    // Written without media_path, which is added below, since the clip's path is known only at run
    // time and the raw string is fixed.
    const fs::path project = write_project(
        w, "sections.vlrproj", Json::parse(R"({"cuts": [[0.4, 0.8]], "playback_position": 1.2, "selection": [0.2, 0.4],
            "undo": {"index": "not a number", "entries": []},
            "black_detection": {"detection_area": {"top": "abc", "left": "12.5", "right": 3},
                                "params": {"min_frames": "7", "max_brightness": 40.9},
                                "segments": [[1.0, 1.5], [2.0], ["x", 3.0], ["0.5", 0.75, 9]]}})"));
    Json data = json_loads(test::read_text(project));
    data["media_path"] = media.string();
    test::write_text(project, data.dump(2));
    reopen(w, project);
    // The sections that could be applied are, the others are named.
    EXPECT_EQ(cuts_of(w), (Cuts{{0.4, 0.8}}));
    EXPECT_DOUBLE_EQ(w.workspace.transport()->_get_playbackPosition(), 1.2);
    EXPECT_EQ(selection_of(w), std::optional<models::TimeRange>(models::TimeRange{0.2, 0.4}));
    // The undo index is not a number, so the history stays empty, while the cut from the same file
    // is still applied.
    EXPECT_FALSE(w.workspace.cuts()->_get_canUndo());
    const auto cache = w.project()->get_black_detection_cache();
    ASSERT_TRUE(cache.has_value());
    // Values are read one by one: "abc" cannot be read and gives 0, the text "12.5" becomes 12.5,
    // 3 becomes 3.0, and the bottom, which is not in the file, is 0.
    EXPECT_EQ(cache->detection_area, (models::BlackDetectionArea{0.0, 12.5, 3.0, 0.0}));
    // 40.9 is cut down to 40 and the text "7" is read as 7. The 90 is the default, as the file
    // gives no such value.
    EXPECT_EQ(cache->params, (models::BlackDetectionParams{90, 40, 7}));
    // [2.0] has no end and ["x", 3.0] no readable start, so both are dropped. ["0.5", 0.75, 9] is
    // kept without its third value. The order is that of the file, not sorted by time.
    EXPECT_EQ(cache->segments, (models::TimeRanges{{1.0, 1.5}, {0.5, 0.75}}));
    EXPECT_TRUE(w.workspace.analysis_controller()->blackVisualizationVisible()) << "shown on the timeline again";
    // A section is named as soon as one of its values is unusable, even if the rest was restored,
    // as with black_detection here.
    EXPECT_EQ(w.workspace.project_io_controller()->project_save_error(),
              QString(INVALID_VALUES_PREFIX) + "undo, black_detection");
    EXPECT_TRUE(log.has_message("vlr.controllers.project_io_controller", "The saved undo could not be restored"));
    EXPECT_FALSE(w.workspace.project_io_controller()->project_dirty());
    EXPECT_EQ(w.workspace.project_io_controller()->project_path().toStdString(), project.string());
}

TEST(AppWorkspaceProject, ASecondProjectOvertakesTheFirst) {
    Workspace w("ws_project_race");
    const fs::path first_media = clip("project_race_a.mp4", "3", "300");
    const fs::path second_media = clip("project_race_b.mp4", "1", "600");
    const fs::path first =
        write_project(w, "first.vlrproj", Json{{"media_path", first_media.string()}, {"cuts", {{0.2, 0.4}}}});
    const fs::path second =
        write_project(w, "second.vlrproj", Json{{"media_path", second_media.string()}, {"cuts", {{0.6, 0.8}}}});
    ASSERT_TRUE(w.workspace.project_io_controller()->load_from(path_arg(first)));
    // Started without waiting for the first, whose clip is three times as long, so the first open
    // may still be running.
    ASSERT_TRUE(w.workspace.project_io_controller()->load_from(path_arg(second)));
    ASSERT_TRUE(w.wait_for("ready"));
    // The condition is never true, so this runs the event loop for the whole time and gives a late
    // result of the first project the chance to arrive and do damage.
    test::spin_until([] { return false; }, 600);
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{second_media.string()});
    EXPECT_EQ(cuts_of(w), (Cuts{{0.6, 0.8}}));
    EXPECT_EQ(w.workspace.project_io_controller()->project_path().toStdString(), second.string());
}

TEST(AppWorkspaceProject, OpeningOtherMediaCancelsAJoinListAddition) {
    Workspace w("ws_project_join_cancel");
    const fs::path a = clip("project_cancel_a.mp4", "1", "300");
    const fs::path b = clip("project_cancel_b.mp4", "3", "500");
    const fs::path c = clip("project_cancel_c.mp4", "1", "700");
    w.open(a);
    ASSERT_TRUE(w.workspace.media_session()->addMedia(path_arg(b)));
    // Follows the addition at once, while b may still be opening. If b were not cancelled, it
    // would join c's list later.
    ASSERT_TRUE(w.workspace.media_session()->openMedia(path_arg(c)));
    ASSERT_TRUE(w.wait_for("ready"));
    test::spin_until([] { return false; }, 600);
    EXPECT_EQ(w.join_paths(), std::vector<std::string>{c.string()});
    // The cancelled addition no longer blocks the next.
    ASSERT_TRUE(w.workspace.media_session()->addMedia(path_arg(a)));
    // The two files are c and a. A leftover from the cancelled addition would either refuse this
    // one or make the list longer.
    ASSERT_TRUE(test::spin_until([&] { return w.join()->file_count() == 2; }));
    // Closing cancels one as well.
    ASSERT_TRUE(w.workspace.media_session()->addMedia(path_arg(b)));
    w.workspace.media_session()->closeMedia();
    test::spin_until([] { return false; }, 600);
    // Checked after the spin: an addition that outlived the close would bring the count back to 1.
    EXPECT_EQ(w.join()->file_count(), 0);
}

}  // namespace
}  // namespace vlr::controllers::flows_test
