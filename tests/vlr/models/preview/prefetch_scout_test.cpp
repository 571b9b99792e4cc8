/*
 * Checks the scout that decodes frames around a hinted position into the shared image cache. A
 * hint carries a global index, a file index, an index local to that file and the file's session
 * parameters. hint() stores it and tells the caller whether to start a task, run() serves waiting
 * hints until none is left, and prefetch_around() does the decoding for one hint. The tests cover
 * the window bounds, which hint survives, what lands in the cache and when the input is opened or
 * closed.
 */
#include <gtest/gtest.h>

#include "preview_fixtures.h"
#include "vlr/models/preview/prefetch_scout.h"

namespace vlr::models {
namespace {

using namespace vlr::test::preview;

// The window runs from 8 frames before the hint to 30 after it, both ends included, and is cut to
// 0 and the last frame: 100 gives 92 to 130, and 999 of 1000 stops at 999.
TEST(PrefetchScoutWindow, WindowBounds) {
    EXPECT_EQ(PrefetchScout::window(100, 1000), (std::pair<std::int64_t, std::int64_t>{92, 130}));
    EXPECT_EQ(PrefetchScout::window(3, 20), (std::pair<std::int64_t, std::int64_t>{0, 19}));
    EXPECT_EQ(PrefetchScout::window(999, 1000), (std::pair<std::int64_t, std::int64_t>{991, 999}));
}

TEST(PrefetchScoutHints, LatestWinsWhileNoPrefetchRuns) {
    PrefetchScout scout(std::make_shared<FrameImageCache>());
    EXPECT_TRUE(scout.hint({600, 0, 600, nullptr}));
    // The smaller index replaces the greater one here, since no prefetch is running yet.
    EXPECT_TRUE(scout.hint({400, 0, 400, nullptr}));
    EXPECT_EQ(scout.pending_hint(), 400);
    // A task serves the hint (a file without record: dropped) and ends idle.
    scout.run();
    EXPECT_FALSE(scout.has_pending_hint());
    EXPECT_FALSE(scout.active());
}

class PrefetchScoutDecode : public ::testing::Test {
protected:
    void SetUp() override {
        params = extract_session_params(open_container(clip("session_h264_6s.mp4", 6, h264_bframes())), 0);
        ASSERT_EQ(params->frame_count(), 150);
    }
    int stored_between(std::int64_t first, std::int64_t last) {
        int n = 0;
        // Marker images are left out, so the count covers only pictures the scout decoded itself.
        for (auto i = first; i <= last; ++i) n += cache->imageForIndex(i) && cache->imageForIndex(i) != marker;
        return n;
    }
    SessionParamsPtr params;
    // Room for far more frames than the tests store, so a missing picture means it was not
    // decoded, not that it was evicted.
    std::shared_ptr<FrameImageCache> cache = std::make_shared<FrameImageCache>(1000);
    FrameImagePtr marker = std::make_shared<FrameImage>(1, 1);
};

TEST_F(PrefetchScoutDecode, SkipsAWindowThatIsMostlyCached) {
    // Window 92..130 is 39 frames; 32 cached (>= 31.2) skips the hint, 31 do not.
    for (auto [cached_last, expect_decoded] : {std::pair{123, false}, {122, true}}) {
        cache->clear();
        for (std::int64_t i = 92; i <= cached_last; ++i) cache->put(i, marker);
        PrefetchScout scout(cache);
        scout.prefetch_around({100, 0, 100, params});
        EXPECT_EQ(stored_between(92, 130) > 0, expect_decoded) << cached_last;
        // With 92 to 122 cached, exactly the 8 missing frames 123 to 130 are added.
        if (expect_decoded) EXPECT_EQ(stored_between(92, 130), 130 - cached_last);
        EXPECT_EQ(stored_between(131, 149), 0);
        // The same pointers must still be there: the scout fills gaps and does not replace cached
        // pictures.
        for (std::int64_t i = 92; i <= cached_last; ++i) EXPECT_EQ(cache->imageForIndex(i), marker);
    }
}

TEST_F(PrefetchScoutDecode, WhileAPrefetchRunsTheGreatestHintWaits) {
    PrefetchScout scout(cache);
    ASSERT_TRUE(scout.hint({100, 0, 100, nullptr}));
    // The scout's first check for cancellation comes once it has taken that hint: the prefetch runs.
    bool hinted = false;
    std::vector<std::pair<bool, std::optional<std::int64_t>>> steps;
    const auto hint_meanwhile = [&](PrefetchHint h) {
        const bool start_task = scout.hint(std::move(h));
        steps.emplace_back(start_task, scout.pending_hint());
    };
    scout.run([&] {
        // The callback is asked again and again during the run; the flag posts the hints once, or
        // every check would queue new work.
        if (!hinted) {
            hinted = true;
            EXPECT_TRUE(scout.active());
            hint_meanwhile({500, 0, 500, nullptr});
            hint_meanwhile({400, 0, 400, nullptr});  // smaller: dropped
            hint_meanwhile({600, 0, 600, nullptr});  // greater: waits instead
            // Equal: dropped too (were it taken, the scout would open this file for it).
            hint_meanwhile({600, 3, 120, params});
        }
        // False means not cancelled, so the run goes on to the waiting hint.
        return false;
    });
    using Step = std::pair<bool, std::optional<std::int64_t>>;
    // Each step holds hint()'s answer and the waiting index. The answer stays false because the
    // running task will pick up whatever waits.
    EXPECT_EQ(steps, (std::vector<Step>{{false, 500}, {false, 500}, {false, 600}, {false, 600}}));
    // The run served the waiting hint (600, without a record) and ended idle.
    EXPECT_EQ(scout.current_file_index(), -1);
    EXPECT_EQ(stored_between(0, 149), 0);
    EXPECT_FALSE(scout.has_pending_hint());
    EXPECT_FALSE(scout.active());
}

TEST_F(PrefetchScoutDecode, WindowAndFileChangesAndStop) {
    // A copy, so that the offset does not leak into the parameters still used for file 0.
    auto offset_params = std::make_shared<SessionParams>(*params);
    offset_params->frame_index_offset = 1000;
    PrefetchScout scout(cache);
    scout.prefetch_around({149, 0, 149, params});
    EXPECT_EQ(stored_between(141, 149), 9);  // the last 9 frames
    // Frame 141 is no key frame, so decoding has to begin earlier; the frames passed on the way
    // must not be stored.
    EXPECT_EQ(stored_between(0, 140), 0);
    EXPECT_EQ(scout.current_file_index(), 0);
    EXPECT_EQ(cache->isKeyframeForIndex(141), false);

    scout.prefetch_around({1005, 1, 5, offset_params});
    EXPECT_EQ(scout.current_file_index(), 1);
    // Local frame 5 gives the local window 0 to 35, stored under 1000 to 1035 by the file's
    // offset.
    EXPECT_EQ(stored_between(1000, 1035), 36);
    EXPECT_EQ(cache->isKeyframeForIndex(1000), true);
    EXPECT_EQ(cache->frameTypeForIndex(1000), "I");

    scout.prefetch_around({7, 2, 7, nullptr});  // no record: the input closes
    EXPECT_EQ(scout.current_file_index(), -1);
    scout.prefetch_around({50, 0, 50, params});
    EXPECT_EQ(scout.current_file_index(), 0);
    scout.stop();  // idle: closes at once
    EXPECT_EQ(scout.current_file_index(), -1);
}

}  // namespace
}  // namespace vlr::models
