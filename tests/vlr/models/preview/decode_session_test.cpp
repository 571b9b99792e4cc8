#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "preview_fixtures.h"
#include "vlr/models/preview/decode_session.h"

namespace vlr::models {
namespace {

using namespace vlr::test::preview;

SessionParamsPtr frames_only(int count) {
    auto params = std::make_shared<SessionParams>();
    for (int i = 0; i < count; ++i) params->frame_times.push_back(i / 25.0);
    return params;
}

// A cache that already holds frames [first, last], as the decoder leaves it around a centre.
std::shared_ptr<FrameImageCache> holding(std::int64_t first, std::int64_t last) {
    auto cache = std::make_shared<FrameImageCache>(1000);
    auto marker = std::make_shared<FrameImage>(1, 1);
    for (std::int64_t i = first; i <= last; ++i) cache->put(i, marker);
    return cache;
}

TEST(DecodeSessionCentre, SeekThresholdTable) {
    struct Row {
        std::int64_t request;
        std::int64_t centre;
        std::optional<std::int64_t> seek_target;
    };
    for (const auto& row : std::vector<Row>{{490, 500, std::nullopt},
                                            {489, 489, 485},
                                            {600, 600, std::nullopt},
                                            {601, 601, 597},
                                            {500, 500, std::nullopt},
                                            {5000, 999, 995},
                                            {-7, 0, 0}}) {
        DecodeSession session(frames_only(1000), holding(484, 524));
        session.update_playback(500, false);
        ASSERT_EQ(session.pull_pending_seek(), 496);
        session.update_playback(row.request, true);
        EXPECT_EQ(session.center_index(), row.centre) << row.request;
        EXPECT_EQ(session.pull_pending_seek(), row.seek_target) << row.request;
    }
}

TEST(DecodeSessionCentre, AStepBackToAFrameTheCacheLostSeeks) {
    // Within the backward threshold, but the frame is gone (evicted): only a seek brings it back.
    DecodeSession session(frames_only(1000), holding(497, 524));
    session.update_playback(500, false);
    session.pull_pending_seek();
    session.update_playback(497, false);
    EXPECT_FALSE(session.pending_seek());
    session.update_playback(495, false);
    EXPECT_EQ(session.center_index(), 495);
    EXPECT_EQ(session.pull_pending_seek(), 491);
}

TEST(DecodeSessionCentre, FirstRequestSeeksAndPendingSeeksCoalesce) {
    DecodeSession session(frames_only(1000), holding(180, 200));
    session.update_playback(0, false);
    EXPECT_TRUE(session.pending_seek());
    session.update_playback(300, false);
    session.update_playback(2, false);  // while pending: only the centre moves
    EXPECT_EQ(session.center_index(), 2);
    EXPECT_EQ(session.pull_pending_seek(), 0);
    EXPECT_EQ(session.pull_pending_seek(), std::nullopt);
    // Small steps back add up against the recorded centre.
    session.update_playback(200, false);
    session.pull_pending_seek();
    for (std::int64_t c : {195, 191, 190}) {
        session.update_playback(c, false);
        EXPECT_FALSE(session.pending_seek()) << c;
    }
    session.update_playback(189, false);
    EXPECT_TRUE(session.pending_seek());

    DecodeSession empty(frames_only(0), std::make_shared<FrameImageCache>());
    empty.update_playback(5, false);
    EXPECT_EQ(empty.center_index(), std::nullopt);
    EXPECT_FALSE(empty.pending_seek());
}

class DecodeSessionRun : public ::testing::Test {
protected:
    void SetUp() override {
        path = clip("session_h264_6s.mp4", 6, h264_bframes());
        ASSERT_FALSE(path.empty());
        params = extract_session_params(open_container(path), 0);
        ASSERT_EQ(params->frame_count(), 150);
    }
    // The session under test; it outlives the worker thread that runs it.
    DecodeSession& make(std::shared_ptr<FrameImageCache> cache, DecoderCallbacks callbacks = {}) {
        session = std::make_unique<DecodeSession>(params, std::move(cache), "off", std::move(callbacks));
        return *session;
    }
    void start(DecodeSession& s) {
        worker = std::thread([&s, this] {
            try {
                s.run([this] { return cancelled.load(); });
            } catch (const std::exception& e) {
                failure = e.what();
            }
        });
    }
    void TearDown() override {
        if (worker.joinable()) {
            cancelled = true;
            worker.join();
        }
        EXPECT_EQ(failure, "");
    }
    // Whether the cache gets an image for the index (the bound only ends the wait of a test that
    // fails).
    static bool arrives(FrameImageCache& cache, std::int64_t index, int ms = 60000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            if (cache.imageForIndex(index)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Waits until the session has begun to rest twice from now on: it has nothing left to decode
    // for the centre it was last given. False only when it never rests (the bound ends the wait).
    static bool settles(const DecodeSession& s) {
        const std::uint64_t from = s.rests();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (s.rests() < from + 2) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::filesystem::path path;
    SessionParamsPtr params;
    std::unique_ptr<DecodeSession> session;
    std::thread worker;
    std::atomic<bool> cancelled{false};
    std::string failure;
};

TEST_F(DecodeSessionRun, WindowAroundTheCentre) {
    auto cache = std::make_shared<FrameImageCache>(1000);
    std::atomic<int> probed{0};
    DecodeSession& session = make(cache, {[&] { ++probed; }, {}});
    session.update_playback(100, false);
    start(session);
    ASSERT_TRUE(arrives(*cache, 124));
    ASSERT_TRUE(settles(session));
    EXPECT_EQ(cache->imageForIndex(125), nullptr);
    for (int i = 0; i < 84; ++i) EXPECT_EQ(cache->imageForIndex(i), nullptr) << i;
    for (int i = 90; i <= 124; ++i) EXPECT_NE(cache->imageForIndex(i), nullptr) << i;  // from the GOP at 90
    EXPECT_EQ(probed, 1);
    EXPECT_FALSE(session.hwaccel_active());
    EXPECT_EQ(session.hwaccel_device(), "");
    EXPECT_EQ(cache->isKeyframeForIndex(90), true);
    EXPECT_EQ(cache->isKeyframeForIndex(91), false);
    EXPECT_EQ(cache->frameTypeForIndex(90), "I");

    session.update_playback(101, false);
    EXPECT_TRUE(arrives(*cache, 125));
    ASSERT_TRUE(settles(session));
    EXPECT_EQ(cache->imageForIndex(126), nullptr);
}

TEST_F(DecodeSessionRun, APausedWindowEndsAtTheLookAheadSetAndPlayingFillsTheWholeWindow) {
    auto cache = std::make_shared<FrameImageCache>(1000);
    DecodeSession& session = make(cache);
    session.set_paused_look_ahead(DecodeSession::PAUSED_LOOK_AHEAD);
    session.update_playback(100, false);
    start(session);
    const std::int64_t paused_end = 100 + DecodeSession::PAUSED_LOOK_AHEAD;
    ASSERT_TRUE(arrives(*cache, paused_end));
    ASSERT_TRUE(settles(session));
    EXPECT_EQ(session.look_ahead(), DecodeSession::PAUSED_LOOK_AHEAD);
    EXPECT_FALSE(cache->contains(paused_end + 1));
    // The frames behind the centre are kept as before (from the GOP at 90): a step back shows a
    // picture at once.
    for (std::int64_t i = 90; i <= paused_end; ++i) EXPECT_TRUE(cache->contains(i)) << i;
    const int paused_count = cache->count();

    // Play from there: the decoder goes on to the whole window without a seek.
    session.update_playback(100, true);
    EXPECT_FALSE(session.pending_seek());
    ASSERT_TRUE(arrives(*cache, 100 + DecodeSession::LOOK_AHEAD));
    ASSERT_TRUE(settles(session));
    EXPECT_FALSE(cache->contains(100 + DecodeSession::LOOK_AHEAD + 1));
    EXPECT_EQ(cache->count(), paused_count + DecodeSession::LOOK_AHEAD - DecodeSession::PAUSED_LOOK_AHEAD);

    // Paused again, one step on: the window has it all already and nothing more is decoded.
    session.update_playback(101, false);
    ASSERT_TRUE(settles(session));
    EXPECT_FALSE(cache->contains(100 + DecodeSession::LOOK_AHEAD + 1));
    EXPECT_EQ(session.look_ahead(), DecodeSession::PAUSED_LOOK_AHEAD);
}

TEST_F(DecodeSessionRun, TheCentresFrameIsStoredBeforeTheFramesBehindIt) {
    // Centre 50: the seek starts at the GOP at 30, the window is 34..74. The frames 34..49 come out
    // of the decoder first but reach the cache after 50.
    auto cache = std::make_shared<FrameImageCache>(1000);
    DecodeSession& session = make(cache);
    session.update_playback(50, false);
    start(session);
    // Waiting by the count leaves the cache's recency order alone.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (cache->count() < 41 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(cache->count(), 41);
    ASSERT_TRUE(settles(session));
    EXPECT_EQ(cache->imageForIndex(75), nullptr);
    EXPECT_EQ(cache->count(), 41);
    // The least recently stored frame is the one dropped first: the centre's.
    cache->set_capacity(40);
    EXPECT_EQ(cache->imageForIndex(50), nullptr);
    for (int i = 34; i <= 74; ++i) {
        if (i != 50) EXPECT_NE(cache->imageForIndex(i), nullptr) << i;
    }
    for (int i = 30; i < 34; ++i) EXPECT_EQ(cache->imageForIndex(i), nullptr) << i;
}

TEST_F(DecodeSessionRun, FramesTheCacheThrowsOutOfTheWindowAreDecodedAgain) {
    // Centre 100, window 84..124 (from the GOP at 90). Shrinking the cache keeps only the 16 frames
    // stored last, 109..124; the centre stays where it is.
    auto cache = std::make_shared<FrameImageCache>(1000);
    DecodeSession& session = make(cache);
    session.update_playback(100, false);
    start(session);
    ASSERT_TRUE(arrives(*cache, 124));
    cache->set_capacity(FrameImageCache::MIN_CAPACITY);
    ASSERT_EQ(cache->imageForIndex(100), nullptr);
    cache->set_capacity(1000);
    // Without a new centre, the decoder sees the holes and decodes them again.
    for (int i = 100; i <= 124; ++i) EXPECT_TRUE(arrives(*cache, i)) << i;
    EXPECT_EQ(session.center_index(), 100);
}

TEST_F(DecodeSessionRun, CachedFramesAreSkipped) {
    auto cache = std::make_shared<FrameImageCache>(1000);
    auto marker = std::make_shared<FrameImage>(1, 1);
    for (int i = 84; i <= 130; ++i) cache->put(i, marker);
    DecodeSession& session = make(cache);
    session.update_playback(100, false);
    start(session);
    ASSERT_TRUE(arrives(*cache, 131));
    ASSERT_TRUE(settles(session));
    EXPECT_EQ(cache->imageForIndex(132), nullptr);
    for (int i = 84; i <= 130; ++i) EXPECT_EQ(cache->imageForIndex(i), marker) << i;
}

TEST_F(DecodeSessionRun, ASessionMadeBeforeTheCacheWasEmptiedStoresNothing) {
    // The media was replaced (the cache emptied) while a stopped session of the old media still ran.
    auto cache = std::make_shared<FrameImageCache>(1000);
    DecodeSession& session = make(cache);
    cache->clear();
    session.update_playback(10, false);
    start(session);
    ASSERT_TRUE(settles(session));
    EXPECT_EQ(cache->imageForIndex(10), nullptr);
    EXPECT_EQ(cache->count(), 0);
    EXPECT_EQ(cache->frameTypeForIndex(10), std::nullopt);
}

TEST_F(DecodeSessionRun, StopEndsTheLoopQuickly) {
    auto cache = std::make_shared<FrameImageCache>();
    DecodeSession& session = make(cache);
    session.update_playback(10, false);
    start(session);
    ASSERT_TRUE(arrives(*cache, 34));
    session.stop();
    EXPECT_TRUE(session.wait_finished(30000));
    worker.join();
}

TEST_F(DecodeSessionRun, UnreadableFileFailsTheRun) {
    auto broken = std::make_shared<SessionParams>(*params);
    auto dir = vlr::test::scratch_dir("preview_broken");
    // Indexed while it was a video; replaced by something else before the session reads it.
    auto container = open_container(vlr::test::copy_file_to(path, dir / "broken.mp4"));
    vlr::test::write_text(dir / "broken.mp4", "not a video");
    broken->container = container;
    DecodeSession session(broken, std::make_shared<FrameImageCache>());
    EXPECT_ANY_THROW(session.run());
    EXPECT_TRUE(session.wait_finished(0));
}

// A file that another file took the place of, before the session opens it or while it decodes:
// the session stores none of the other file's pictures, tells it once and ends with the reason.
TEST_F(DecodeSessionRun, AFileReplacedSinceItWasOpenedIsNotDecoded) {
    const auto other = clip("session_h264_other_3s.mp4", 3, h264_bframes(), {"-vf", "negate"});
    ASSERT_FALSE(other.empty());
    const auto dir = vlr::test::scratch_dir("preview_replaced");
    const auto copied_over = [&](const std::filesystem::path& p) {
        std::filesystem::copy_file(other, p, std::filesystem::copy_options::overwrite_existing);
    };
    const auto moved_in = [&](const std::filesystem::path& p) {
        std::filesystem::copy_file(other, dir / "moved.mp4", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(dir / "moved.mp4", p);
    };
    // The same size and time stamps: only the blocks the fingerprint reads tell it.
    const auto rewritten = [](const std::filesystem::path& p) {
        struct stat before {};
        ASSERT_EQ(::stat(p.c_str(), &before), 0);
        std::string bytes = vlr::test::read_text(p);
        for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
        std::fstream(p, std::ios::in | std::ios::out | std::ios::binary).write(bytes.data(), bytes.size());
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
    };
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> replace;
        bool while_decoding;
    };
    for (const Case& c : {Case{"the same size and time stamps, before", rewritten, false},
                          Case{"another length copied over it, before", copied_over, false},
                          Case{"another length copied over it, while decoding", copied_over, true},
                          Case{"another file moved into its place, while decoding", moved_in, true}}) {
        SCOPED_TRACE(c.what);
        const auto source = vlr::test::copy_file_to(path, dir / "source.mp4");
        auto replaced = std::make_shared<SessionParams>(*params);
        replaced->container = open_container(source);
        auto cache = std::make_shared<FrameImageCache>(1000);
        std::atomic<int> told{0};
        DecoderCallbacks callbacks;
        callbacks.on_source_changed = [&] { ++told; };
        session = std::make_unique<DecodeSession>(replaced, cache, "off", callbacks);
        session->update_playback(10, false);
        std::size_t stored_before = 0;
        if (c.while_decoding) {
            start(*session);
            ASSERT_TRUE(arrives(*cache, 34));
            ASSERT_TRUE(settles(*session));
            stored_before = cache->count();
            c.replace(source);
            // Ahead within reach of sequential decoding: pictures read on from where it stopped.
            session->update_playback(60, false);
        } else {
            c.replace(source);
            start(*session);
        }
        ASSERT_TRUE(session->wait_finished(60000));
        worker.join();
        EXPECT_EQ(std::exchange(failure, ""), source.string() + " has changed since it was opened");
        EXPECT_TRUE(session->source_changed());
        EXPECT_EQ(told, 1);
        EXPECT_EQ(cache->count(), stored_before);
        for (std::int64_t i = 35; i < 150; ++i) EXPECT_EQ(cache->imageForIndex(i), nullptr) << i;
        session.reset();
    }
}

}  // namespace
}  // namespace vlr::models
