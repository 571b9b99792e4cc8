/*
 * Exercises the preview engine with real clips, a real task manager and a shared image cache. The
 * engine turns a container or join model into one record per file with video, runs a decode
 * session for each record once it has a task manager, and sends prefetch hints to an idle session
 * or to the scout. Callers give it a global playhead index; it finds the focus file, steers that
 * session to the local index and parks the others at the end facing the playhead. Decoding runs in
 * tasks, so the tests wait for cache entries instead of reading them straight after a call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "preview_fixtures.h"
#include "support/signal_recorder.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {
namespace {

using namespace vlr::test::preview;
using vlr::test::spin_until;

// The numbers in the names are frame counts: the clips run at 25 frames per second, so 4 seconds
// give 100 frames. The global indices in the tests build on these counts.
std::filesystem::path clip_100() { return clip("engine_h264_4s.mp4", 4, h264_bframes()); }
std::filesystem::path clip_150() { return clip("session_h264_6s.mp4", 6, h264_bframes()); }
std::filesystem::path clip_50() { return clip("engine_h264_2s.mkv", 2, h264_bframes()); }
std::filesystem::path audio_only() {
    return vlr::test::ffmpeg_fixture("engine_audio.m4a", {"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac"});
}

class PreviewEngineTest : public ::testing::Test {
protected:
    // The longest join in these tests has 250 frames, so 512 entries keep every decoded picture
    // and nothing awaited can be evicted.
    PreviewEngineTest() : cache(std::make_shared<FrameImageCache>(512)) {}
    std::unique_ptr<PreviewDecodeEngine> make_engine(DecodeWarningLimiter::Clock clock = {}) {
        auto engine = std::make_unique<PreviewDecodeEngine>(cache, nullptr, std::move(clock));
        // Without a task manager the engine keeps records but makes no sessions, so this must come
        // before any test expects decoding.
        engine->set_task_manager(&tasks);
        return engine;
    }
    void join(std::initializer_list<std::filesystem::path> paths) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        for (const auto& p : paths) ASSERT_TRUE(files.add_container(open_container(p)));
    }

    TaskManager tasks;
    std::shared_ptr<FrameImageCache> cache;
    JoinModel files;
};

TEST_F(PreviewEngineTest, SingleFileTargetsAndRecords) {
    auto engine = make_engine();
    engine->set_media_container(open_container(clip_100()));
    // The session exists as soon as the container is set, before the first playback update.
    ASSERT_EQ(engine->session_indices(), std::vector<int>{0});
    engine->update_playback(10, true);
    EXPECT_EQ(engine->last_center_index(), 10);
    EXPECT_TRUE(engine->last_playing());
    EXPECT_EQ(engine->focus_file_index(), 0);
    EXPECT_EQ(engine->session(0)->center_index(), 10);
    EXPECT_NE(wait_for_frame(*cache, 10), nullptr);

    // Dropping the container takes the record, the session and the cached pictures with it, so no
    // frame of the old file can be shown for a new one.
    engine->set_media_container(nullptr);
    EXPECT_TRUE(engine->records().empty());
    EXPECT_TRUE(engine->session_indices().empty());
    EXPECT_EQ(cache->count(), 0);
}

// File 0 covers global frames 0 to 99 and file 1 covers 100 to 149, so global 120 is local 20 in
// file 1. A file before the focus waits at its last frame and one after it at its first, ready for
// the playhead to cross the join from either side.
TEST_F(PreviewEngineTest, JoinTargetsFollowTheFocusFile) {
    join({clip_100(), clip_50()});
    auto engine = make_engine();
    engine->set_join_model(&files);
    ASSERT_EQ(engine->session_indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(engine->records().at(1)->frame_index_offset, 100);
    engine->update_playback(120, false);
    EXPECT_EQ(engine->focus_file_index(), 1);
    EXPECT_EQ(engine->session(0)->center_index(), 99);
    EXPECT_EQ(engine->session(1)->center_index(), 20);
    EXPECT_NE(wait_for_frame(*cache, 99), nullptr);  // file 0 parked at its last frame
    engine->update_playback(30, false);
    EXPECT_EQ(engine->focus_file_index(), 0);
    EXPECT_EQ(engine->session(0)->center_index(), 30);
    EXPECT_EQ(engine->session(1)->center_index(), 0);
    EXPECT_NE(wait_for_frame(*cache, 100), nullptr);  // file 1 parked at its first frame
}

TEST_F(PreviewEngineTest, FilesWithoutVideoHaveNoRecord) {
    join({clip_100(), audio_only(), clip_50()});
    auto engine = make_engine();
    engine->set_join_model(&files);
    std::vector<int> indices;
    for (const auto& [idx, params] : engine->records()) indices.push_back(idx);
    // Records keep the file's position in the join, so the audio file leaves a gap at 1 and the
    // last clip stays 2. It adds no frames either, which is why that clip starts at 100.
    EXPECT_EQ(indices, (std::vector<int>{0, 2}));
    EXPECT_EQ(engine->records().at(2)->frame_index_offset, 100);
    EXPECT_EQ(tasks.pool_default(VIDEO_POOL), 3);  // one thread per record and one for the scout
    engine->update_playback(100, false);
    // Global 100 is the first frame past file 0 and belongs to file 2, skipping the index without
    // a record.
    EXPECT_EQ(engine->focus_file_index(), 2);

    JoinModel empty;
    engine->set_join_model(&empty);
    EXPECT_TRUE(engine->records().empty());
    engine->update_playback(5, false);
    // With no records left, the focus falls back to 0 instead of keeping the old 2.
    EXPECT_EQ(engine->focus_file_index(), 0);
}

TEST_F(PreviewEngineTest, RestartTable) {
    auto engine = make_engine();
    engine->set_media_container(open_container(clip_100()));
    engine->update_playback(40, true);
    auto first = engine->session(0);

    // Taking the task manager away ends the sessions but keeps the records, so sessions can be
    // rebuilt without setting the container again.
    engine->set_task_manager(nullptr);
    EXPECT_TRUE(engine->session_indices().empty());
    EXPECT_EQ(engine->records().size(), 1u);
    engine->set_task_manager(&tasks);
    ASSERT_NE(engine->session(0), nullptr);
    EXPECT_NE(engine->session(0), first);
    // A session made after the task manager returns has no centre until the next playback update,
    // unlike the restart for a new hardware setting below.
    EXPECT_EQ(engine->session(0)->center_index(), std::nullopt);

    engine->update_playback(40, true);
    auto second = engine->session(0);
    // The decoder setup belongs to a session, so a changed setting replaces the session.
    engine->set_hardware_decoding(std::string("auto"));
    ASSERT_NE(engine->session(0), second);
    EXPECT_EQ(engine->session(0)->center_index(), 40);  // the new session continues at the last centre
    EXPECT_EQ(engine->hardware_decoding(), "auto");

    engine->set_media_container(open_container(audio_only()));
    EXPECT_TRUE(engine->records().empty());
    const auto [active, device] = engine->get_hwaccel_status();
    EXPECT_FALSE(active);
    EXPECT_EQ(device, "");
}

TEST_F(PreviewEngineTest, HardwareSettingWithoutSessionsOnlyReports) {
    auto engine = make_engine();
    vlr::test::SignalRecorder status;
    status.on(engine.get(), &PreviewDecodeEngine::hwaccel_status_changed, "status");
    engine->set_hardware_decoding(std::string("vaapi"));
    // Setting the same value again is no change and must not send a second signal.
    engine->set_hardware_decoding(std::string("vaapi"));
    EXPECT_EQ(status.take().size(), 1u);
    EXPECT_EQ(engine->hardware_decoding(), "vaapi");
}

TEST_F(PreviewEngineTest, DecodeWarningsAreRateLimited) {
    // The engine's clock reads this variable by reference, so the test moves time by assigning to
    // it, without sleeping.
    double now = 100.0;
    auto engine = make_engine([&] { return now; });
    vlr::test::SignalRecorder warnings;
    warnings.on(engine.get(), &PreviewDecodeEngine::decode_warning,
                [](const QString& message) { return message.toStdString(); });
    engine->emit_decode_warning("Video decode error: one");
    // One unit after the first warning is too soon and the message is dropped, not delayed; at
    // 105, five units after the last one sent, the next passes.
    now = 101.0;
    engine->emit_decode_warning("Video decode error: two");
    now = 105.0;
    engine->emit_decode_warning("Video decode error: three");
    EXPECT_EQ(warnings.take(), (std::vector<std::string>{"Video decode error: one", "Video decode error: three"}));
}

TEST_F(PreviewEngineTest, HintsGoToAnIdleSessionOrTheScout) {
    join({clip_100(), clip_150()});
    auto engine = make_engine();
    engine->set_join_model(&files);
    engine->update_playback(0, false);  // focus 0; file 1 parked at its first frame
    ASSERT_EQ(engine->session(1)->center_index(), 0);
    ASSERT_TRUE(spin_until([&] { return !engine->scout_task_running(); }, 3000));  // the first update's backfill
    // Global 140 is local 40 of file 1. That session is idle and can simply move forward, so the
    // engine moves its centre and leaves the scout alone.
    engine->hint_prefetch(140);
    EXPECT_EQ(engine->session(1)->center_index(), 40);
    EXPECT_FALSE(engine->scout_task_running());

    engine->session(1)->update_playback(145, false);
    engine->hint_prefetch(190);  // local 90 < 145 - 10: the session would have to seek back
    ASSERT_NE(engine->scout(), nullptr);
    // The scout fetched this one: it fills the cache without disturbing the session parked at 145.
    EXPECT_NE(wait_for_frame(*cache, 190), nullptr);
    EXPECT_TRUE(spin_until([&] { return !engine->scout_task_running(); }, 3000));
    EXPECT_EQ(engine->scout()->current_file_index(), 1);  // the input stays open for the next hint

    engine->hint_prefetch(190);  // cached: nothing happens
    // The check comes right after the call, so it shows that no task was started at all.
    EXPECT_FALSE(engine->scout_task_running());
}

// After a jump the scout fills pictures behind the new playhead, so frame 64 arrives although the
// playhead stands at 80.
TEST_F(PreviewEngineTest, SeeksHintTheBackfill) {
    auto engine = make_engine();
    engine->set_media_container(open_container(clip_100()));
    // The first update (set_media_container's own) hinted already; a jump back far enough hints again.
    engine->update_playback(80, false);
    EXPECT_NE(wait_for_frame(*cache, 64), nullptr);  // 80 - 16, from the scout's window
    EXPECT_NE(wait_for_frame(*cache, 80), nullptr);
}

TEST_F(PreviewEngineTest, HintsWithoutTaskManagerAreIgnored) {
    auto engine = std::make_unique<PreviewDecodeEngine>(cache);
    engine->hint_prefetch(500);
    // The scout is created only when there is a task manager to run it, so a hint without one is a
    // harmless no-op, even before any file is set.
    EXPECT_EQ(engine->scout(), nullptr);
    engine->set_media_container(open_container(clip_100()));
    EXPECT_EQ(engine->records().size(), 1u);
    EXPECT_TRUE(engine->session_indices().empty());
}

TEST_F(PreviewEngineTest, UnopenableFileIsUnregistered) {
    // Indexed, then gone before the preview opens it.
    const auto dir = vlr::test::scratch_dir("preview_unopenable");
    auto container = open_container(vlr::test::copy_file_to(clip_100(), dir / "preview.mp4"));
    std::filesystem::remove(dir / "preview.mp4");
    auto engine = make_engine();
    engine->set_media_container(container);
    // Opening happens later in a task, so the session is registered at first and disappears once
    // the failed open is reported.
    ASSERT_EQ(engine->session_indices().size(), 1u);
    EXPECT_TRUE(spin_until([&] { return engine->session_indices().empty(); }, 3000));
}

TEST_F(PreviewEngineTest, AFileReplacedBeforeThePreviewOpensItIsReportedAndNotDecoded) {
    // Indexed, then another recording copied over it before the preview opens it.
    const auto dir = vlr::test::scratch_dir("preview_replaced");
    const auto path = vlr::test::copy_file_to(clip_100(), dir / "preview.mp4");
    auto container = open_container(path);
    // The path stays the same while the content changes, so only a comparison with what was
    // indexed can tell the difference.
    std::filesystem::copy_file(clip_50(), path, std::filesystem::copy_options::overwrite_existing);
    auto engine = make_engine();
    std::vector<QString> told;
    // The engine is also the context object, so the lambda runs in the engine's thread and the
    // connection ends with the engine.
    QObject::connect(engine.get(), &PreviewDecodeEngine::source_changed, engine.get(),
                     [&](const QString& changed) { told.push_back(changed); });
    engine->set_media_container(container);
    EXPECT_TRUE(spin_until([&] { return engine->session_indices().empty() && !told.empty(); }, 10000));
    EXPECT_EQ(told, std::vector<QString>{QString::fromStdString(path.string())});
    // The frame table belongs to the old recording, so a picture from the new one would sit under
    // a wrong index; not one may be stored.
    EXPECT_EQ(cache->count(), 0);
}

// Two joined files with the default-sized cache filled by working through the first file, so that
// what the second file decoded at the start has been thrown out since.
class JoinAfterFullCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The longer clip goes first, which puts the join at global frame 150.
        for (const auto& p : {clip_150(), clip_100()}) ASSERT_TRUE(files.add_container(open_container(p)));
        engine = std::make_unique<PreviewDecodeEngine>(cache);
        engine->set_task_manager(&tasks);
        engine->set_join_model(&files);
        for (std::int64_t g = 0; g < FIRST; ++g) {
            engine->update_playback(g, true);
            // Waiting for each frame before moving on makes sure that the whole first file has
            // really passed through the cache.
            ASSERT_NE(wait_for_frame(*cache, g), nullptr) << g;
        }
        // The tests depend on a full cache: only then does each new picture push out an older one.
        ASSERT_EQ(cache->count(), cache->capacity());
    }
    // The right picture is in the cache for a global frame (waiting for it).
    void expect_painted(std::int64_t g) {
        const auto image = wait_for_frame(*cache, g);
        ASSERT_NE(image, nullptr) << "frame " << g;
        const auto& frames = g < FIRST ? first : second;
        // Global 160, for example, is picture 10 of the second clip.
        const std::size_t local = static_cast<std::size_t>(g < FIRST ? g : g - FIRST);
        EXPECT_TRUE(image_bytes(*image) == frames[local]) << "frame " << g;
    }

    static constexpr std::int64_t FIRST = 150;
    TaskManager tasks;
    std::shared_ptr<FrameImageCache> cache = std::make_shared<FrameImageCache>();
    JoinModel files;
    // Members are destroyed in reverse order, so the engine goes before the files, cache and task
    // manager it works with.
    std::unique_ptr<PreviewDecodeEngine> engine;
    const std::vector<std::string> first = reference_frames(clip_150());
    const std::vector<std::string> second = reference_frames(clip_100());
};

TEST_F(JoinAfterFullCacheTest, PlayingAcrossTheJoinPaintsEveryFrame) {
    // At the join the window ahead is decoded before the playhead asks for its frames.
    engine->update_playback(FIRST, true);
    // The playhead does not move during this loop; the whole window has to come from the single
    // update above.
    for (std::int64_t g = FIRST; g <= FIRST + DecodeSession::LOOK_AHEAD; ++g) expect_painted(g);
    for (std::int64_t g = FIRST + 1; g < FIRST + 60; ++g) {
        engine->update_playback(g, true);
        expect_painted(g);
    }
}

TEST_F(JoinAfterFullCacheTest, StripCellsAfterASeekToTheJoinAreFilled) {
    engine->update_playback(40, false);
    expect_painted(40);
    // The window reaches across the join, so the end of file 0 and the start of file 1 must both
    // be decoded. The paused look-ahead was not narrowed here, so pictures are expected as far as
    // LOOK_AHEAD.
    engine->update_playback(FIRST, false);  // the seek; the strip shows the frames around it
    for (std::int64_t g = FIRST - DecodeSession::LOOK_BEHIND; g <= FIRST + DecodeSession::LOOK_AHEAD; ++g)
        expect_painted(g);
}

TEST_F(PreviewEngineTest, ThePausedLookAheadReachesEverySessionAndPlayingTakesTheWholeWindow) {
    join({clip_100(), clip_50()});
    auto engine = make_engine();
    engine->set_paused_look_ahead(DecodeSession::PAUSED_LOOK_AHEAD);
    engine->set_join_model(&files);  // sessions made after the setting take it
    engine->update_playback(40, false);
    ASSERT_NE(wait_for_frame(*cache, 40 + DecodeSession::PAUSED_LOOK_AHEAD), nullptr);
    for (int idx : {0, 1}) EXPECT_EQ(engine->session(idx)->look_ahead(), DecodeSession::PAUSED_LOOK_AHEAD) << idx;

    // The frame strip shows more frames after the playhead: the sessions decode them while paused.
    engine->set_paused_look_ahead(10);
    EXPECT_EQ(engine->paused_look_ahead(), 10);
    EXPECT_EQ(engine->session(0)->look_ahead(), 10);
    EXPECT_NE(wait_for_frame(*cache, 50), nullptr);
    // Values above the playing window are cut to LOOK_AHEAD.
    engine->set_paused_look_ahead(1000);
    EXPECT_EQ(engine->paused_look_ahead(), DecodeSession::LOOK_AHEAD);

    engine->set_paused_look_ahead(DecodeSession::PAUSED_LOOK_AHEAD);
    // While playing, the narrower paused setting is ignored and the session looks ahead the full
    // distance.
    engine->update_playback(41, true);
    EXPECT_EQ(engine->session(0)->look_ahead(), DecodeSession::LOOK_AHEAD);
    EXPECT_NE(wait_for_frame(*cache, 41 + DecodeSession::LOOK_AHEAD), nullptr);
}

TEST_F(PreviewEngineTest, RemovingAFileWhileItDecodes) {
    join({clip_100(), clip_50()});
    auto engine = make_engine();
    engine->set_join_model(&files);
    engine->update_playback(110, true);
    // The result is left unchecked on purpose: the wait only gives file 1 time to start decoding
    // before it is removed.
    wait_for_frame(*cache, 100, 2000);
    ASSERT_TRUE(files.remove_file(1));
    // The engine follows the model's own change: the record is gone on return from remove_file,
    // with no further call to the engine.
    EXPECT_EQ(engine->records().size(), 1u);
    engine->update_playback(50, true);
    EXPECT_NE(wait_for_frame(*cache, 50), nullptr);
    // Clearing the model empties the records in the same way, this time while file 0 is the one in
    // focus.
    files.clear_files();
    EXPECT_TRUE(engine->records().empty());
}

TEST_F(PreviewEngineTest, DestroyingTheEngineWhileItDecodesStopsItsWorkAndLeavesOnlyRightPictures) {
    const auto frames = reference_frames(clip_100());
    auto engine = make_engine();
    engine->set_media_container(open_container(clip_100()));
    engine->update_playback(60, true);
    engine->hint_prefetch(30);
    ASSERT_NE(wait_for_frame(*cache, 60), nullptr);  // playing on from there: still decoding
    // The engine goes away while its tasks may still run; wait_for_all then lets them finish
    // before the cache is examined.
    engine.reset();
    tasks.wait_for_all(5000);
    // Late task outcomes reach nobody, and nothing is decoded into the cache any more.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const int painted = cache->count();
    EXPECT_GE(painted, 1);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(cache->count(), painted);
    EXPECT_TRUE(tasks.active_task_ids().isEmpty()) << tasks.active_task_ids().join(", ").toStdString();
    for (std::int64_t g = 0; g < static_cast<std::int64_t>(frames.size()); ++g) {
        const auto image = cache->imageForIndex(g);
        // Frames that were not reached before the stop are absent and skipped; each one present
        // must match the reference exactly, so no half-written or misplaced picture was left
        // behind.
        if (image) EXPECT_TRUE(image_bytes(*image) == frames[static_cast<std::size_t>(g)]) << "frame " << g;
    }
}

}  // namespace
}  // namespace vlr::models
