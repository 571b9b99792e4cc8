// Joined files: duration, file boundaries and the joined files' analysis audio.
#include <gtest/gtest.h>

#include "support/qt_support.h"
#include "timeline_fixtures.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {
namespace {

using test_timeline::BackendSignals;

// Gives each test a backend wired to a task manager, a project and that project's join list.
// Members are destroyed in reverse order, so the backend goes first, while the models it was given
// still exist.
struct Joined : ::testing::Test {
    TaskManager tasks;
    ProjectModel project;
    TimelineBackend timeline;

    void SetUp() override {
        timeline.set_task_manager(&tasks);
        timeline.set_project_model(&project);
        timeline.set_join_model(project.join_model());
    }
    bool all_trees() {
        // A file without audio tracks never gets a tree, so it is passed over; demanding one would
        // make the wait run into its timeout. Ready status is required as well.
        for (const auto& e : project.join_model()->entries())
            if (!e->max_tree && e->media_container && !e->media_container->audio_tracks.empty()) return false;
        return timeline._get_status() == "ready";
    }
};

TEST_F(Joined, ThreeFilesGiveTheirBoundariesAndTheTotalDuration) {
    ASSERT_TRUE(project.open_media(test_timeline::tone_file("10")));
    EXPECT_TRUE(timeline._get_fileBoundaries().isEmpty());
    ASSERT_TRUE(project.add_media(test_timeline::tone_file("20")));
    ASSERT_TRUE(project.add_media(test_timeline::tone_file("5")));
    // Boundaries are the running sums between files: 10, then 10 + 20 = 30. The end of the last
    // file, 35, is the duration and not a boundary.
    EXPECT_EQ(timeline._get_fileBoundaries(), (QVariantList{10.0, 30.0}));
    EXPECT_DOUBLE_EQ(timeline._get_duration(), 35.0);

    BackendSignals s(&timeline);
    emit project.join_model()->files_changed();  // the same list again
    // The signal reports a changed list, not a repeated announcement, so equal boundaries stay
    // quiet.
    EXPECT_EQ(s.count("fileBoundariesChanged"), 0);
    EXPECT_DOUBLE_EQ(timeline._get_duration(), 35.0);
    ASSERT_TRUE(vlr::test::spin_until([&] { return all_trees(); }, 60000));

    // Detaching keeps what was shown.
    timeline.set_join_model(nullptr);
    EXPECT_EQ(timeline._get_fileBoundaries(), (QVariantList{10.0, 30.0}));
    EXPECT_DOUBLE_EQ(timeline._get_duration(), 35.0);
}

TEST_F(Joined, AddedFilesGetTheirAudioInTheBackgroundAndTheRowsDrawEveryFile) {
    ASSERT_TRUE(project.open_media(test_timeline::tone_file("2")));
    ASSERT_TRUE(project.add_media(test_timeline::tone_file("3")));
    ASSERT_TRUE(project.add_media(test_timeline::silent_video_file()));  // no audio
    // Nothing was decoded on this thread: the second file's tree is still to come.
    EXPECT_FALSE(project.join_model()->get_file(1)->max_tree);
    EXPECT_TRUE(timeline._get_trackData()[0].toMap()["loading"].toBool());
    ASSERT_TRUE(vlr::test::spin_until([&] { return all_trees(); }, 60000));
    // Three seconds at 16,000 samples per second, whatever the rate of the source.
    EXPECT_EQ(project.join_model()->get_file(1)->audio_16k->size(), 3u * 16000u);
    EXPECT_FALSE(project.join_model()->get_file(2)->max_tree);

    // 7 s over 700 pixels: file 0 to pixel 200, file 1 to 500, then the silent video.
    timeline.setViewParameters(700, 100, 0.0, 0.01);
    const QVariantMap row = timeline._get_trackData()[0].toMap();
    EXPECT_FALSE(row["loading"].toBool());
    const QVariantList waveform = row["waveform"].toList();
    ASSERT_EQ(waveform.size(), 700);
    // The tones peak at 1/8 of full scale: 100 x (1 - 0.125) = 87.
    EXPECT_EQ(waveform[100].toInt(), 87);
    // Column 350 is 3.5 s, which lies 1.5 s into the second file, as that one starts at 2 s.
    // Column 600 is 6 s, one second into the video that starts at 5 s.
    EXPECT_EQ(waveform[350].toInt(), 87);
    EXPECT_EQ(waveform[600].toInt(), 100);  // the file without audio is silence
}

TEST_F(Joined, AFileLeavingTheListStopsItsLoad) {
    ASSERT_TRUE(project.open_media(test_timeline::tone_file("2")));
    ASSERT_TRUE(project.add_media(test_timeline::tone_file("20")));
    ASSERT_TRUE(project.remove_media(1));
    EXPECT_TRUE(timeline._get_fileBoundaries().isEmpty());
    EXPECT_DOUBLE_EQ(timeline._get_duration(), 2.0);
    // Ready must still be reached with file 0 alone; the removed file may not hold the status at
    // loading.
    ASSERT_TRUE(vlr::test::spin_until([&] { return all_trees(); }, 60000));
}

TEST(TimelineJoin, OneFileHasNoBoundaries) {
    JoinModel join;
    TimelineBackend timeline;
    timeline.set_join_model(&join);
    // The log starts after the join model is attached, so signals from attaching are not counted
    // below.
    BackendSignals s(&timeline);
    ASSERT_TRUE(join.add_file(test_timeline::tone_file("2")));
    // A single file changes the duration but leaves the boundary list empty, hence no boundary
    // signal.
    EXPECT_EQ(s.count("fileBoundariesChanged"), 0);
    EXPECT_EQ(s.count("durationChanged"), 1);
    ASSERT_TRUE(join.add_file(test_timeline::tone_file("3")));
    EXPECT_EQ(timeline._get_fileBoundaries(), (QVariantList{2.0}));
    ASSERT_TRUE(join.remove_file(1));
    EXPECT_TRUE(timeline._get_fileBoundaries().isEmpty());
    // One signal for empty to {2.0} and one for the way back to empty.
    EXPECT_EQ(s.count("fileBoundariesChanged"), 2);
}

}  // namespace
}  // namespace vlr::models
