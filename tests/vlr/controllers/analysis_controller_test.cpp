/*
 * Drives the analysis controller through a real project, undo manager and task manager, on clips
 * made with ffmpeg or a shared speech sample. A typical test opens media, starts a detection,
 * spins the event loop until the controller is idle, then compares cuts, undo steps and caches.
 * The silence and speechless tests load the analysis audio first; the black-frame tests work from
 * the video. The base fixture owns the shared objects and stops leftover work, and a derived one
 * adds a voice-activity detector or skips. The first tests need no fixture, as they check plain
 * helper functions.
 */
#include "vlr/controllers/analysis_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace {

using vlr::controllers::AnalysisController;
using vlr::models::TimeRange;
using vlr::models::TimeRanges;
namespace texts = vlr::controllers::analysis_texts;

// Without B-frames the frames are stored in display order, and a keyframe comes at least every 10
// frames, which is once a second in the clips made at 10 frames per second.
const std::vector<std::string> H264 = {"-c:v", "libx264", "-preset", "ultrafast", "-bf",
                                       "0",    "-g",      "10",      "-pix_fmt",  "yuv420p"};

// Extends its own copy of `a`, so constants such as H264 stay unchanged and calls can be nested.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 3 s at 10 frames per second: white, black from 1.0 to 2.0, white; a 440 Hz tone silent from 1.0
// to 2.0 (PCM, so no encoder delay moves it).
std::string black_and_silent_middle() {
    // The clip has three blocks of 10 frames: frame 10, at 1.0 s, is the first black one and frame
    // 20, at 2.0 s, the first white one again. Both edges fall on exact frame times, so the tests
    // can compare black cuts to within 1e-9.
    return vlr::test::ffmpeg_fixture(
               "white_black_white.mkv",
               concat({"-f", "lavfi", "-i",
                       "color=c=white:s=64x48:r=10:d=1[a];color=c=black:s=64x48:r=10:d=1[b];"
                       "color=c=white:s=64x48:r=10:d=1[c];[a][b][c]concat=n=3:v=1:a=0",
                       "-f", "lavfi", "-i", "aevalsrc='if(between(t,1,2),0,0.5*sin(2*PI*440*t))':s=16000:d=3"},
                      concat(H264, {"-c:a", "pcm_s16le", "-t", "3"})))
        .string();
}

// A long clip for cancellation: 60 s of 320x240 video with a black first half.
std::string long_black_clip() {
    // At 25 frames per second this makes 1500 frames, 750 of them black, so a run has work left
    // when a test cancels it or replaces its media.
    return vlr::test::ffmpeg_fixture(
               "long_black.mp4",
               concat({"-f", "lavfi", "-i",
                       "color=c=black:s=320x240:r=25:d=30[a];testsrc2=s=320x240:r=25:d=30[b];[a][b]concat=n=2:v=1:a=0"},
                      H264))
        .string();
}

// The controller gets raw pointers to the project, task manager, detector and undo manager.
// Members are destroyed in reverse order, so the controller, declared last, goes before everything
// it points to. `vad` stays null unless a derived fixture or a test fills it, and the controller
// only sees the value it had when the controller was built.
class AnalysisControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tasks = std::make_unique<vlr::models::TaskManager>();
        controller = std::make_unique<AnalysisController>(&project, tasks.get(), vad.get(), &undo);
    }
    // GoogleTest calls this even when SetUp has skipped, and then neither object may exist, hence
    // the checks.
    void TearDown() override {
        if (controller) controller->cancel_analysis();
        if (tasks) tasks->shutdown();
    }

    // Prepares the analysis audio of every file (and of the first file's track records) at once.
    void load_audio() {
        // Results go to two places: track 0 of each file goes to the join model under the file's
        // position, and each track of the first file goes to its own record, looked up by the
        // container's track index and not by position.
        auto* join = project.join_model();
        const auto entries = join->entries();
        for (std::size_t f = 0; f < entries.size(); ++f) {
            const auto& container = entries[f]->media_container;
            for (std::size_t t = 0; t < container->audio_tracks.size(); ++t) {
                const auto result =
                    vlr::models::MediaModel::load_track_audio(vlr::models::audio_track_ref(container, t));
                // A failed ASSERT leaves only this helper: the calling test is marked as failed
                // but goes on without the remaining audio.
                ASSERT_TRUE(result.succeeded());
                if (t == 0) join->set_file_audio(static_cast<int>(f), result.audio_16k, result.max_tree);
                if (f == 0) {
                    auto record = project.get_analyzed_track(container->audio_tracks[t].index);
                    ASSERT_TRUE(record);
                    record->set_analysis_audio(result.audio_16k, result.max_tree);
                }
            }
        }
    }

    // Generous: a voice-activity pass on a loaded machine takes many seconds.
    bool wait_idle(int timeout_ms = 120000) {
        // Runs the event loop instead of sleeping, so queued signals are delivered during the
        // wait. It returns true at once when the controller is already idle, so a run that never
        // started is noticed only by the checks that follow.
        return vlr::test::spin_until([this] { return !controller->busy(); }, timeout_ms);
    }

    // Cuts in global seconds.
    std::vector<TimeRange> cuts() const { return project.get_cuts(); }

    vlr::models::ProjectModel project;
    vlr::models::UndoManager undo;
    std::unique_ptr<vlr::models::VADModel> vad;
    std::unique_ptr<vlr::models::TaskManager> tasks;
    std::unique_ptr<AnalysisController> controller;
};

void expect_ranges(const std::vector<TimeRange>& got, const std::vector<TimeRange>& want, double tolerance) {
    // Stops on a different count, so the loop below cannot index past the end of `got`.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, tolerance) << i;
        EXPECT_NEAR(got[i].second, want[i].second, tolerance) << i;
    }
}

TEST(AnalysisSections, WhiteSectionsFillTheGapsBetweenBlackOnes) {
    const auto as_pairs = [](const QVariantList& list) {
        std::vector<TimeRange> out;
        for (const auto& v : list) out.emplace_back(v.toList()[0].toDouble(), v.toList()[1].toDouble());
        return out;
    };
    // The black sections are given out of order. Sorted they are 4 to 5 and 10 to 12, which leaves
    // 0 to 4, 5 to 10 and 12 to 20 of the 20 seconds.
    EXPECT_EQ(as_pairs(vlr::controllers::white_sections({{10.0, 12.0}, {4.0, 5.0}}, 20.0)),
              (std::vector<TimeRange>{{0.0, 4.0}, {5.0, 10.0}, {12.0, 20.0}}));
    // 0 to 3 and 2 to 6 overlap, and 6 to 8 touches them. Together they cover all 8 seconds, so
    // not even an empty section may appear where they meet.
    EXPECT_TRUE(vlr::controllers::white_sections({{0.0, 3.0}, {2.0, 6.0}, {6.0, 8.0}}, 8.0).isEmpty());
    EXPECT_EQ(as_pairs(vlr::controllers::white_sections({}, 120.5)), (std::vector<TimeRange>{{0.0, 120.5}}));
    // A zero duration gives no section at all, not one from 0 to 0.
    EXPECT_TRUE(vlr::controllers::white_sections({}, 0.0).isEmpty());
}

TEST(AnalysisSections, PickerColumnsStretchOrTakeTheMaximum) {
    const auto values = [](const QVariantList& list) {
        std::vector<double> out;
        for (const auto& v : list) out.push_back(v.toDouble());
        return out;
    };
    // Fewer samples than columns: the middle column lies halfway between 0 and 1 and is
    // interpolated to 0.5.
    EXPECT_EQ(values(vlr::controllers::threshold_picker_columns({0.0f, 1.0f}, 3)),
              (std::vector<double>{0.0, 0.5, 1.0}));
    // More samples than columns: taking samples at even steps would give 0.2 in the middle, while
    // the maximum keeps the 0.5 peak. The expected values are float literals because 0.1f widened
    // to double is not equal to 0.1.
    EXPECT_EQ(values(vlr::controllers::threshold_picker_columns({0.1f, 0.5f, 0.2f, 0.3f, 0.9f}, 3)),
              (std::vector<double>{0.1f, 0.5f, 0.9f}));
    // A single sample has no neighbour to interpolate towards, so it is repeated.
    EXPECT_EQ(values(vlr::controllers::threshold_picker_columns({0.25f}, 2)), (std::vector<double>{0.25, 0.25}));
    EXPECT_TRUE(vlr::controllers::threshold_picker_columns({0.25f}, 0).isEmpty());
}

TEST(AnalysisSections, SavedBlackDetectionTakesDefaultsAndSkipsShortEntries) {
    // The entry [1.5] has no end and is dropped, and the third number of the other entry is
    // ignored. The area names only its top, so its other sides become 0, and the absent parameters
    // take their defaults.
    const auto cache = vlr::controllers::black_detection_from_json(
        vlr::Json::parse(R"({"segments": [[1.5], [2.0, 3.0, 4.0]], "detection_area": {"top": 10}})"));
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->segments, (TimeRanges{{2.0, 3.0}}));
    EXPECT_EQ(cache->params, vlr::models::BlackDetectionParams{});
    EXPECT_EQ(cache->detection_area, (vlr::models::BlackDetectionArea{10.0, 0.0, 0.0, 0.0}));
    // An empty object and null both mean that no detection was saved, which differs from a saved
    // detection that found nothing.
    EXPECT_FALSE(vlr::controllers::black_detection_from_json(vlr::Json::object()));
    EXPECT_FALSE(vlr::controllers::black_detection_from_json(nullptr));
}

TEST_F(AnalysisControllerTest, RequestsWithoutMediaReportAndStayIdle) {
    QSignalSpy errors(controller.get(), &AnalysisController::errorOccurred);
    controller->runSilenceDetection(-22.0, 0.1, 0.1, 1.0, 1.0, 0);
    controller->runBlackDetectionAndCut(90, 30, 3);
    controller->applyBlackDetectionCuts();
    // The detector is null in this fixture, and that is reported ahead of the missing media.
    controller->runSpeechlessDetection(0.5, 0, 0, 0, 0);
    ASSERT_EQ(errors.count(), 4);
    EXPECT_EQ(errors[0][0].toString(), texts::NO_AUDIO_TRACKS);
    EXPECT_EQ(errors[1][0].toString(), texts::NO_MEDIA);
    EXPECT_EQ(errors[2][0].toString(), texts::NO_BLACK_RESULTS);
    EXPECT_EQ(errors[3][0].toString(), texts::VAD_NOT_AVAILABLE);
    EXPECT_FALSE(controller->busy());
    EXPECT_TRUE(controller->getThresholdPickerWaveform({0}, 10).isEmpty());
    EXPECT_TRUE(controller->tracks().isEmpty());
}

TEST_F(AnalysisControllerTest, SilenceIsCutAsOneUndoStepThatAlsoCoversTheClearedCuts) {
    ASSERT_TRUE(project.open_media(black_and_silent_middle()));
    load_audio();
    // This cut lies outside the silence, so it shows whether the run clears earlier cuts and
    // whether undo brings them back. The undo count is read after it, so only what the detection
    // adds is measured.
    project.cut_range(2.5, 2.8);
    const auto before = project.cuts_model()->build_snapshot();
    const int undo_before = undo.count();

    QSignalSpy applied(controller.get(), &AnalysisController::cuts_applied);
    controller->runSilenceDetection(-22.0, 0.0, 0.0, 0.5, 0.0, 0, true);
    EXPECT_TRUE(controller->busy());
    // A second request while the first runs changes nothing.
    controller->runSilenceDetection(-22.0, 0.0, 0.0, 0.5, 0.0, 0, true);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(applied.count(), 1);
    // These edges come from the audio level and not from frame times, so they may be off by up to
    // 0.05 s.
    expect_ranges(cuts(), {{1.0, 2.0}}, 0.05);
    ASSERT_EQ(undo.count(), undo_before + 1);
    EXPECT_EQ(undo.undo_label(), "Cut silence (1 cut)");

    // A single undo takes back both halves of the step: the silence cut goes and the cut from 2.5
    // to 2.8 returns.
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(*project.cuts_model()->build_snapshot(), *before);
    ASSERT_TRUE(undo.redo());
    expect_ranges(cuts(), {{1.0, 2.0}}, 0.05);

    // The tracks and the threshold picker read the same media.
    ASSERT_EQ(controller->tracks().size(), 1);
    EXPECT_EQ(controller->tracks()[0].toMap()["color"].toString(), vlr::models::timeline::DEFAULT_TRACK_COLOR);
    // 30 columns over 3 s are 0.1 s each. Column 15 starts at 1.5 s in the silence and column 5 at
    // 0.5 s in the tone, whose peak of 0.5 leaves some room above the limit of 0.4.
    const auto picker = controller->getThresholdPickerWaveform({7}, 30);
    ASSERT_EQ(picker.size(), 30);
    EXPECT_EQ(picker[15].toDouble(), 0.0);  // 1.5 s lies in the silence
    EXPECT_GT(picker[5].toDouble(), 0.4);
}

TEST_F(AnalysisControllerTest, BlackFramesAreCachedCutOnceAndTheCacheIsReused) {
    ASSERT_TRUE(project.open_media(black_and_silent_middle()));
    QSignalSpy cache_changed(controller.get(), &AnalysisController::blackDetectionCacheChanged);
    controller->runBlackDetectionAndCut(90, 30, 3);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(cache_changed.count(), 1);
    ASSERT_TRUE(controller->hasBlackDetectionCache());
    expect_ranges(cuts(), {{1.0, 2.0}}, 1e-9);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undo_label(), "Cut black frames (1 cut)");
    // White remains on both sides of the black second: 0 to 1 and 2 to 3.
    ASSERT_EQ(controller->whiteSegments().size(), 2);

    // The second request cuts the cached sections at once, without a run.
    ASSERT_TRUE(undo.undo());
    EXPECT_TRUE(cuts().empty());
    // These parameters differ from those of the cached run, yet the cached sections are still
    // used, and the cuts are there when the call returns.
    controller->runBlackDetectionAndCut(10, 10, 10);
    EXPECT_FALSE(controller->busy());
    expect_ranges(cuts(), {{1.0, 2.0}}, 1e-9);
    EXPECT_EQ(undo.count(), 1);  // the redo tail was replaced by the new entry

    // A change of the area drops the cache; showing sections detects again without cutting.
    controller->setDetectionArea(10.0, 0.0, 0.0, 0.0);
    EXPECT_FALSE(controller->hasBlackDetectionCache());
    controller->showBlackWhiteSections(90, 30, 3);
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(controller->blackVisualizationVisible());
    EXPECT_EQ(project.get_black_detection_cache()->detection_area.top, 10.0);
    // This is still the entry of the second request, since showing the sections adds none.
    EXPECT_EQ(undo.count(), 1);
}

TEST_F(AnalysisControllerTest, CancelledBlackRunStopsSoonAndChangesNothing) {
    ASSERT_TRUE(project.open_media(long_black_clip()));
    // Gives the comparison at the end something to lose: a cancelled run may neither clear this
    // cut nor add others. Cutting through the project directly makes no undo entry, so the count
    // can still be expected to be 0.
    project.cut_range(40.0, 41.0);
    const auto before = project.cuts_model()->build_snapshot();
    controller->runBlackDetectionAndCut(90, 30, 3, true);
    ASSERT_TRUE(controller->busy());
    // Waits for the first progress, so the cancel meets a run in the middle of its work and not
    // one still waiting in the pool.
    ASSERT_TRUE(vlr::test::spin_until([this] { return controller->progress() > 0; }, 10000));
    // Created after the start, so it counts only the change back to idle.
    QSignalSpy busy(controller.get(), &AnalysisController::busyChanged);
    controller->cancel_analysis();
    EXPECT_FALSE(controller->busy());
    EXPECT_EQ(busy.count(), 1);
    // The controller is idle as soon as cancel returns, but the worker has to notice the cancel as
    // well. It gets half a second to leave the pool.
    EXPECT_TRUE(tasks->pool(vlr::models::ANALYSIS_POOL)->waitForDone(500));
    // The condition never holds, so this simply runs the event loop for 100 ms. A late result from
    // the worker gets its chance to arrive; without the wait, the checks below could pass too
    // early.
    vlr::test::spin_until([] { return false; }, 100);
    EXPECT_EQ(*project.cuts_model()->build_snapshot(), *before);
    EXPECT_FALSE(controller->hasBlackDetectionCache());
    EXPECT_EQ(undo.count(), 0);
}

TEST_F(AnalysisControllerTest, RunForMediaThatWasReplacedAppliesNothing) {
    ASSERT_TRUE(project.open_media(long_black_clip()));
    controller->runBlackDetectionAndCut(90, 30, 3);
    ASSERT_TRUE(controller->busy());
    ASSERT_TRUE(project.open_media(black_and_silent_middle()));  // no cancel: the result must be dropped
    ASSERT_TRUE(wait_idle());
    // The first clip is black for 30 s, so a result applied by mistake would show up here as cuts,
    // a cache or an undo entry.
    EXPECT_TRUE(cuts().empty());
    EXPECT_FALSE(controller->hasBlackDetectionCache());
    EXPECT_EQ(undo.count(), 0);
}

TEST_F(AnalysisControllerTest, JoinCutsLandOnEachFilesOwnTimesAsOneStep) {
    const auto file = black_and_silent_middle();
    ASSERT_TRUE(project.open_media(file));
    ASSERT_TRUE(project.add_media(file));
    ASSERT_TRUE(project.add_media(file));
    load_audio();
    // Each file lasts 3 s, so the black second of the file at position n starts at 3n + 1 in
    // global time: 1, 4 and 7.
    const std::vector<TimeRange> expected = {{1.0, 2.0}, {4.0, 5.0}, {7.0, 8.0}};

    QSignalSpy progress(controller.get(), &AnalysisController::progressChanged);
    controller->runBlackDetectionAndCut(90, 30, 3);
    ASSERT_TRUE(wait_idle());
    expect_ranges(cuts(), expected, 1e-9);
    EXPECT_EQ(controller->progress(), 100);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undo_label(), "Cut black frames (3 cuts)");
    // One undo has to remove the cuts of all three files.
    ASSERT_TRUE(undo.undo());
    EXPECT_TRUE(cuts().empty());

    // The black cuts had to be undone first: they cover the same times and would hide a silence
    // run that cut nothing.
    controller->runSilenceDetection(-22.0, 0.0, 0.0, 0.5, 0.0, 0);
    ASSERT_TRUE(wait_idle());
    expect_ranges(cuts(), expected, 0.05);
    EXPECT_EQ(undo.undo_label(), "Cut silence (3 cuts)");
    ASSERT_TRUE(undo.undo());
    EXPECT_TRUE(cuts().empty());
}

// The speech stretches of the sample (whisper.cpp's own figures), shrunk by a margin.
const std::vector<TimeRange> SPEECH_CORES = {{0.45, 2.1}, {3.4, 4.3}, {5.5, 7.5}, {8.3, 10.5}};

class SpeechlessTest : public AnalysisControllerTest {
protected:
    void SetUp() override {
        const auto model_file = vlr::test::shared_file("models/ggml-silero-v6.2.0.bin");
        speech = vlr::test::shared_file("media/jfk.wav");
        // The skip returns before the base SetUp has run, so the task manager and the controller
        // stay null.
        if (model_file.empty() || speech.empty()) GTEST_SKIP() << "shared model or speech sample missing";
        const auto root = vlr::test::scratch_dir(std::string("analysis_vad_") +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // copy_file throws when the target exists, so the scratch folder must not already hold a
        // model. The folder carries the test's name, which keeps the tests of this fixture apart.
        std::filesystem::copy_file(model_file, root / "ggml-silero-v6.2.0.bin");
        // Must come before the base SetUp, which hands this pointer to the controller.
        vad = std::make_unique<vlr::models::VADModel>(root.string());
        AnalysisControllerTest::SetUp();
    }
    // One detection completed and was cut as one undo step, with no cut over the sample's speech,
    // and its speech segments were stored.
    void expect_one_cut_step(const QSignalSpy& completed) {
        ASSERT_EQ(completed.count(), 1);
        const auto ranges = completed[0][0].toList();
        // Four stretches of speech have three pauses between them; sections before the first and
        // after the last may come on top.
        ASSERT_GE(ranges.size(), 3);
        for (const auto& cut : cuts()) {
            // A cut passes when it ends before the stretch starts or starts after it ends. One
            // from 2.3 to 3.2, for example, fits between the stretches ending at 2.1 and starting
            // at 3.4.
            for (const auto& [s, e] : SPEECH_CORES) EXPECT_TRUE(cut.second <= s || cut.first >= e) << cut.first;
        }
        ASSERT_EQ(undo.count(), 1);
        EXPECT_EQ(undo.undo_label(),
                  vlr::models::undo_labels::detection(vlr::models::DetectionKind::Speechless, ranges.size()).text);
        EXPECT_FALSE(project.get_speech_segments().empty());
    }
    std::filesystem::path speech;
};

TEST_F(SpeechlessTest, SpeechlessSectionsAreCutBetweenTheSpeechInAudioAndVideo) {
    // The same speech comes once as a plain audio file and once as AAC beside a blue picture, so
    // both kinds of media must give cuts that spare the same stretches.
    const std::vector<std::string> inputs = {
        speech.string(),
        vlr::test::ffmpeg_fixture("jfk_video.mp4", concat({"-f", "lavfi", "-i", "color=c=blue:s=64x48:r=10", "-i",
                                                           speech.string(), "-shortest"},
                                                          concat(H264, {"-c:a", "aac"})))
            .string()};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input);
        ASSERT_TRUE(project.open_media(input));
        load_audio();
        // Drops what the previous input left, since the project, the controller and the undo
        // manager are shared by both rounds.
        undo.clear();
        // An earlier cut that the run clears and the undo must restore. It adds no undo entry
        // itself, so the detection's step stays the only one.
        project.cut_range(0.0, 0.1);
        const auto before = project.cuts_model()->build_snapshot();
        QSignalSpy completed(controller.get(), &AnalysisController::analysis_completed);
        controller->runSpeechlessDetection(0.5, 0.0, 0.0, 0.0, 0.0, true);
        ASSERT_TRUE(wait_idle());
        expect_one_cut_step(completed);
        ASSERT_TRUE(undo.undo());
        EXPECT_EQ(*project.cuts_model()->build_snapshot(), *before);
    }
}

TEST_F(SpeechlessTest, ChangedThresholdDetectsAgainAndCancelStoresNothing) {
    // The first sentence alone keeps the three passes short.
    ASSERT_TRUE(project.open_media(
        vlr::test::ffmpeg_fixture("jfk_first_sentence.wav", {"-i", speech.string(), "-t", "4.6", "-c:a", "pcm_s16le"})
            .string()));
    load_audio();
    controller->runSpeechlessDetection(0.5, 0.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(wait_idle());
    const auto first = project.get_speech_segments();
    ASSERT_FALSE(first.empty());

    // A stricter threshold is not answered from the stored segments.
    controller->runSpeechlessDetection(0.95, 0.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(wait_idle());
    // An answer from the stored segments would have left them equal to the first result.
    EXPECT_NE(project.get_speech_segments(), first);

    // A cancelled run leaves the cuts, the stored segments and the cache as they were.
    const auto cuts_before = project.cuts_model()->build_snapshot();
    const auto stored = project.get_speech_segments();
    // The two finished runs may have left undo entries, so the count is compared with this value
    // and not with 0.
    const int undo_before = undo.count();
    // The threshold differs from both earlier ones, so the stored segments cannot answer and a run
    // has to start, as the busy check confirms.
    controller->runSpeechlessDetection(0.3, 0.0, 0.0, 0.0, 0.0, true);
    ASSERT_TRUE(controller->busy());
    controller->cancel_analysis();
    EXPECT_FALSE(controller->busy());
    // A pass of the detector is not interrupted; its outcome is dropped once it ends.
    EXPECT_TRUE(tasks->pool(vlr::models::ANALYSIS_POOL)->waitForDone(120000));
    // Lets an outcome posted at the end of the pass arrive before the state is compared.
    vlr::test::spin_until([] { return false; }, 100);
    EXPECT_EQ(*project.cuts_model()->build_snapshot(), *cuts_before);
    EXPECT_EQ(project.get_speech_segments(), stored);
    EXPECT_EQ(undo.count(), undo_before);
}

// A detection asked for right after a cancel (once, and again after a second cancel) starts at
// once, while the cancelled runs wind down, and cuts as a run of its own: one result, one undo
// step, nothing from the cancelled runs.
TEST_F(SpeechlessTest, ARunAskedForRightAfterACancelRunsAndCutsAlone) {
    ASSERT_TRUE(project.open_media(speech.string()));
    load_audio();
    for (const int cancels : {1, 2}) {
        SCOPED_TRACE(cancels);
        // Without this, segments stored in the first round could answer the request of the second.
        project.set_speech_segments({});
        undo.clear();
        QSignalSpy completed(controller.get(), &AnalysisController::analysis_completed);
        QSignalSpy errors(controller.get(), &AnalysisController::errorOccurred);
        QSignalSpy started(vad.get(), &vlr::models::VADModel::processing_started);
        // Starts and cancels follow each other without a turn of the event loop, so the cancelled
        // runs may still be waiting or winding down when the last request is made.
        for (int i = 0; i < cancels; ++i) {
            controller->runSpeechlessDetection(0.3, 0.0, 0.0, 0.0, 0.0, true);
            controller->cancel_analysis();
        }
        // Not the default threshold: the detector runs rather than the track's cache answering.
        controller->runSpeechlessDetection(0.45, 0.0, 0.0, 0.0, 0.0, true);
        EXPECT_TRUE(controller->busy());
        ASSERT_TRUE(wait_idle());
        // Idle speaks only for the last run. Waiting for the pool to empty, and then for the event
        // loop, gives a cancelled run time to deliver a stray result that the checks below would
        // catch.
        EXPECT_TRUE(tasks->pool(vlr::models::ANALYSIS_POOL)->waitForDone(120000));
        vlr::test::spin_until([] { return false; }, 100);
        // A lower limit and not an exact count, because a cancelled run may have reached the
        // detector as well.
        EXPECT_GE(started.count(), 1);
        EXPECT_EQ(errors.count(), 0);
        expect_one_cut_step(completed);
        ASSERT_TRUE(undo.undo());
        // No cuts existed before the run, so undo must leave none; this also gives the next round
        // an empty start.
        EXPECT_TRUE(cuts().empty());
    }
}

TEST_F(AnalysisControllerTest, SpeechlessWithoutTheVoiceModelSaysItIsMissingAndWhere) {
    const auto speech = vlr::test::shared_file("media/jfk.wav");
    if (speech.empty()) GTEST_SKIP() << "shared speech sample missing";
    const auto root = vlr::test::scratch_dir("analysis_vad_missing");
    vad = std::make_unique<vlr::models::VADModel>(root.string());
    // Nothing listens there: the download fails as it does without a network.
    vad->set_download_sources(vlr::whisper_backend::download_sources_below("http://127.0.0.1:9"));
    // SetUp built the controller with a null detector, so it is built again to receive this one.
    controller = std::make_unique<AnalysisController>(&project, tasks.get(), vad.get(), &undo);
    ASSERT_TRUE(project.open_media(speech.string()));
    load_audio();
    QSignalSpy errors(controller.get(), &AnalysisController::errorOccurred);
    controller->runSpeechlessDetection(0.5, 0.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(wait_idle());
    // The missing model and the failed download are reported together: both texts searched for
    // below must be in this one message.
    ASSERT_EQ(errors.count(), 1);
    const std::string message = errors[0][0].toString().toStdString();
    EXPECT_NE(message.find(std::string("Voice activity model missing: ") + (root / "ggml-silero-v6.2.0.bin").string()),
              std::string::npos)
        << message;
    // Only the start of the address is compared, so the test does not depend on the path after the
    // server.
    EXPECT_NE(message.find("its download failed: Failed to download http://127.0.0.1:9/"), std::string::npos)
        << message;
    EXPECT_TRUE(cuts().empty());
    EXPECT_EQ(undo.count(), 0);
}

}  // namespace
