#include <gtest/gtest.h>

#include <memory>

#include "vlr/models/preview/frame_image_cache.h"

namespace vlr::models {
namespace {

FrameImagePtr image(int width = 2, int height = 1) { return std::make_shared<FrameImage>(width, height); }

void fill(FrameImageCache& cache, int first, int last) {
    for (int i = first; i <= last; ++i) cache.put(i, image());
}

TEST(FrameImageCache, NewCacheHoldsNothing) {
    FrameImageCache cache;
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.imageForIndex(0), nullptr);
    EXPECT_EQ(cache.frameTypeForIndex(0), std::nullopt);
    EXPECT_EQ(cache.isKeyframeForIndex(0), std::nullopt);
}

TEST(FrameImageCache, CapacityHasAFloorOfSixteen) {
    for (auto [asked, kept] : {std::pair{5, 16}, {0, 16}, {-3, 16}, {1000, 1000}, {128, 128}}) {
        EXPECT_EQ(FrameImageCache(asked).capacity(), kept) << asked;
    }
}

TEST(FrameImageCache, EvictsLeastRecentlyUsed) {
    FrameImageCache cache;
    fill(cache, 0, 128);
    EXPECT_EQ(cache.imageForIndex(0), nullptr);
    EXPECT_NE(cache.imageForIndex(1), nullptr);
    EXPECT_EQ(cache.count(), 128);

    FrameImageCache used;
    fill(used, 0, 127);
    ASSERT_NE(used.imageForIndex(0), nullptr);  // a read is a use
    used.put(128, image());
    EXPECT_NE(used.imageForIndex(0), nullptr);
    EXPECT_EQ(used.imageForIndex(1), nullptr);
}

TEST(FrameImageCache, RepeatedPutReplacesAndRefreshes) {
    FrameImageCache cache(16);
    fill(cache, 0, 15);
    auto second = image(4, 4);
    cache.put(5, second);
    EXPECT_EQ(cache.count(), 16);
    EXPECT_EQ(cache.imageForIndex(5), second);
    cache.put(0, image());  // already cached: nothing evicted
    EXPECT_EQ(cache.count(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_NE(cache.imageForIndex(i), nullptr) << i;
    // 5 was refreshed after 1..4 and 6..15 were read above in order; the next put drops the oldest (0).
    cache.put(100, image());
    EXPECT_EQ(cache.imageForIndex(0), nullptr);
}

TEST(FrameImageCache, AbsentLookupChangesNothing) {
    FrameImageCache cache(16);
    fill(cache, 0, 15);
    EXPECT_EQ(cache.imageForIndex(99), nullptr);
    cache.put(16, image());
    EXPECT_EQ(cache.imageForIndex(0), nullptr);
    EXPECT_EQ(cache.count(), 16);
}

TEST(FrameImageCache, SetCapacityEvictsAtOnce) {
    FrameImageCache cache;
    fill(cache, 0, 127);
    cache.set_capacity(20);
    EXPECT_EQ(cache.count(), 20);
    EXPECT_EQ(cache.imageForIndex(107), nullptr);
    EXPECT_NE(cache.imageForIndex(108), nullptr);
    cache.set_capacity(0);
    EXPECT_EQ(cache.capacity(), 16);
    EXPECT_EQ(cache.count(), 16);
}

TEST(FrameImageCache, TypesAndKeyframesSurviveEviction) {
    FrameImageCache cache(16);
    cache.put(7, image());
    cache.putFrameType(7, "B");
    cache.putIsKeyframe(7, false);
    fill(cache, 100, 115);
    EXPECT_EQ(cache.imageForIndex(7), nullptr);
    EXPECT_EQ(cache.frameTypeForIndex(7), "B");
    EXPECT_EQ(cache.isKeyframeForIndex(7), false);
    EXPECT_EQ(cache.isKeyframeForIndex(8), std::nullopt);

    cache.putFrameType(500, "I");  // without an image: no count, no change of order
    cache.putIsKeyframe(500, true);
    EXPECT_EQ(cache.count(), 16);
    cache.put(200, image());
    EXPECT_EQ(cache.imageForIndex(100), nullptr);
}

TEST(FrameImageCache, ClearAndSetMediaContainerEmptyEverything) {
    for (bool via_container : {false, true}) {
        FrameImageCache cache(40);
        fill(cache, 0, 30);
        cache.putFrameType(3, "P");
        cache.putIsKeyframe(3, true);
        auto held = cache.imageForIndex(2);
        if (via_container)
            cache.set_media_container(nullptr);
        else
            cache.clear();
        EXPECT_EQ(cache.count(), 0);
        EXPECT_EQ(cache.frameTypeForIndex(3), std::nullopt);
        EXPECT_EQ(cache.isKeyframeForIndex(3), std::nullopt);
        EXPECT_EQ(cache.capacity(), 40);
        ASSERT_NE(held, nullptr);  // a holder keeps its image
        EXPECT_EQ(held->width(), 2);
    }
}

}  // namespace
}  // namespace vlr::models
