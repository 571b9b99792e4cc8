// The project model's section through the project file and back into a fresh model.
#include <gtest/gtest.h>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/models/cuts/media_fixtures.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/project/project_serializer.h"

namespace vlr::models {
namespace {

namespace media = test_media;

// Saves `model` through the serializer and loads the file into a new model.
bool round_trip(ProjectModel& model, ProjectModel& restored, const std::string& scratch) {
    // The save gets the bare name "p" and the load asks for "p.vlrproj", so the helper also relies
    // on the serializer adding its extension. A failed save, a failed load and a refused state all
    // come back as false.
    const auto dir = vlr::test::scratch_dir(scratch);
    ProjectSerializer serializer;
    if (!serializer.save_project((dir / "p").string(), model.save_state())) return false;
    const auto loaded = serializer.load_project((dir / "p.vlrproj").string());
    return loaded && restored.load_state(*loaded);
}

TEST(ProjectRoundTrip, OneFileWithEveryValue) {
    ProjectModel model;
    ASSERT_TRUE(model.open_media(media::video("30", "10")->path));
    model.cut_ranges({{1, 2}, {4.5, 5}});
    model.set_selection(2.5, 3.5);
    model.set_loop_range(6, 8);
    model.set_loop_enabled(true);
    model.set_playback_position(7.25);
    model.set_speech_segments({SpeechSegment{0.5, 1.25}, SpeechSegment{3, 4}});
    model.set_speechless_segments({{1.25, 3}});
    // Four different numbers for the detection area, so that two swapped sides show in the text
    // below: 1 is top, 2 left, 3 right, 4 bottom.
    model.set_black_detection_cache(BlackDetectionCache{{{8, 9}}, {}, {1, 2, 3, 4}});
    const Json saved = model.save_state();
    EXPECT_EQ(saved["black_detection"].dump(),
              R"({"segments":[[8.0,9.0]],"params":{"avg_brightness":90,"max_brightness":30,"min_frames":3},)"
              R"("detection_area":{"top":1.0,"left":2.0,"right":3.0,"bottom":4.0}})");

    ProjectModel restored;
    int loaded = 0;
    // Connected before the load, because project_loaded is emitted while load_state runs and a
    // later connection would miss it.
    QObject::connect(&restored, &ProjectModel::project_loaded, [&] { ++loaded; });
    ASSERT_TRUE(round_trip(model, restored, "project_round_trip_one"));
    EXPECT_EQ(loaded, 1);
    Json again = restored.save_state();
    // The black-frame cache travels to the workspace, not through load_state.
    EXPECT_FALSE(again.contains("black_detection"));
    // Put back by hand so that the comparison of the whole state covers the other keys; without it
    // the missing section alone would make the two differ.
    again["black_detection"] = saved["black_detection"];
    EXPECT_EQ(again, saved);
    EXPECT_EQ(restored.get_cuts(), (std::vector<TimeRange>{{1, 2}, {4.5, 5}}));
    EXPECT_EQ(restored.get_speech_segments(), (SpeechSegments{SpeechSegment{0.5, 1.25}, SpeechSegment{3, 4}}));
}

TEST(ProjectRoundTrip, ThreeJoinedFilesReopenInOrderWithTheirCuts) {
    ProjectModel model;
    const std::vector<std::string> paths = {media::video("30", "1")->path, media::video("30", "2")->path,
                                            media::video("25", "1")->path};
    for (const auto& p : paths) ASSERT_TRUE(model.add_media(p));
    // The files last 1, 2 and 1, so the joins lie at 1 and 3: the first cut spans 0.5 to 1.5, the
    // second 2.5 to 3.5.
    model.cut_ranges({{0.5, 1.5}, {2.5, 3.5}});  // across the first and the last boundary
    // Read from the source model instead of written out, so the test asks that reopening changes
    // nothing, whatever exact edges cut_ranges settles on.
    const auto cuts = model.get_cuts();
    ProjectModel restored;
    ASSERT_TRUE(round_trip(model, restored, "project_round_trip_join"));
    EXPECT_EQ(restored.join_model()->get_file_paths(), paths);
    EXPECT_EQ(restored.get_cuts(), cuts);
    EXPECT_EQ(restored.get_media_duration(), model.get_media_duration());
}

TEST(ProjectRoundTrip, MissingJoinedFileIsNamed) {
    ProjectModel model;
    Json state = Json::object();
    // The first path exists and the second does not, so the error has to carry the path that
    // failed, not just the first of the list.
    state["join_files"] = Json::array({media::video("30", "1")->path, "/gone/second.mp4"});
    EXPECT_FALSE(model.load_state(state));
    EXPECT_EQ(model.last_error(), std::string(MEDIA_NOT_FOUND_PREFIX) + "/gone/second.mp4");
}

TEST(ProjectRoundTrip, LoadStateSkipsValuesOfTheWrongForm) {
    ProjectModel model;
    // Set beforehand to show that a position of the wrong form leaves the present value alone.
    model.set_playback_position(2.0);
    int loaded = 0;
    QObject::connect(&model, &ProjectModel::project_loaded, [&] { ++loaded; });
    // Good and bad values are mixed: loop_range and speechless_segments are well formed, while the
    // position is text, the selection has one end, the loop flag is a number and the speech
    // segment lacks its end.
    const Json state = Json::parse(R"({"playback_position": "soon", "selection": [1], "loop_range": [1.0, 2.0],
        "loop_enabled": 1, "speech_segments": [{"start": 1.0}], "speechless_segments": [[1.0, 2.0]]})");
    // False here does not mean an untouched model: the two well-formed values are applied all the
    // same, and project_loaded stays silent.
    EXPECT_FALSE(model.load_state(state));
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(model.get_playback_position(), 2.0);
    EXPECT_FALSE(model.get_selection());
    EXPECT_EQ(model.get_loop_range(), (TimeRange{1.0, 2.0}));
    EXPECT_FALSE(model.is_loop_enabled());
    EXPECT_TRUE(model.get_speech_segments().empty());
    EXPECT_EQ(model.get_speechless_segments(), (TimeRanges{{1.0, 2.0}}));
    // Absent keys are no error, so an empty object loads and emits the signal once.
    EXPECT_TRUE(model.load_state(Json::object()));
    EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace vlr::models
