/*
 * Checks the cache of decoded preview pictures and the pool that recycles their buffers. The cache
 * evicts the least recently used image, keeps picture types and keyframe flags apart from the
 * images, and uses a generation number to refuse frames decoded before it was emptied. Images are
 * shared, so a buffer returns to the pool only when its last holder lets go, be that the cache or
 * a reader. The later tests run both together, as eviction is what feeds the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "vlr/models/preview/frame_image_cache.h"

namespace vlr::models {
namespace {

// Each call makes a new object, so comparing pointers tells a replaced image from the old one.
FrameImagePtr image(int width = 2, int height = 1) { return std::make_shared<FrameImage>(width, height); }

// Both ends are included, and a higher index is a more recent put.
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
    // 129 puts into the default capacity of 128: just frame 0 has to go.
    fill(cache, 0, 128);
    EXPECT_EQ(cache.imageForIndex(0), nullptr);
    EXPECT_NE(cache.imageForIndex(1), nullptr);
    EXPECT_EQ(cache.count(), 128);

    FrameImageCache used;
    fill(used, 0, 127);
    ASSERT_NE(used.imageForIndex(0), nullptr);  // a read is a use
    // The read above made 1 the oldest, so this put evicts 1 instead of 0.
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
    // A miss must neither take a slot nor disturb the order: the next put still evicts 0, and the
    // count stays 16.
    EXPECT_EQ(cache.imageForIndex(99), nullptr);
    cache.put(16, image());
    EXPECT_EQ(cache.imageForIndex(0), nullptr);
    EXPECT_EQ(cache.count(), 16);
}

TEST(FrameImageCache, SetCapacityEvictsAtOnce) {
    FrameImageCache cache;
    fill(cache, 0, 127);
    // The 20 most recent of 0 to 127 stay, which are 108 to 127.
    cache.set_capacity(20);
    EXPECT_EQ(cache.count(), 20);
    EXPECT_EQ(cache.imageForIndex(107), nullptr);
    EXPECT_NE(cache.imageForIndex(108), nullptr);
    // Raised to the floor of 16, which still evicts four more images at once.
    cache.set_capacity(0);
    EXPECT_EQ(cache.capacity(), 16);
    EXPECT_EQ(cache.count(), 16);
}

TEST(FrameImageCache, TypesAndKeyframesSurviveEviction) {
    FrameImageCache cache(16);
    cache.put(7, image());
    cache.putFrameType(7, "B");
    cache.putIsKeyframe(7, false);
    // Sixteen newer images fill the whole capacity and push out 7, while its type and keyframe
    // flag stay.
    fill(cache, 100, 115);
    EXPECT_EQ(cache.imageForIndex(7), nullptr);
    EXPECT_EQ(cache.frameTypeForIndex(7), "B");
    EXPECT_EQ(cache.isKeyframeForIndex(7), false);
    EXPECT_EQ(cache.isKeyframeForIndex(8), std::nullopt);

    cache.putFrameType(500, "I");  // without an image: no count, no change of order
    cache.putIsKeyframe(500, true);
    EXPECT_EQ(cache.count(), 16);
    // Evicts 100, the oldest image, which shows that the entries for 500 took no place in the
    // order.
    cache.put(200, image());
    EXPECT_EQ(cache.imageForIndex(100), nullptr);
}

TEST(FrameImageCache, ClearAndSetMediaContainerEmptyEverything) {
    // Both ways of emptying must behave alike: images, types and flags go, the capacity stays.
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

TEST(FrameImageCache, AFrameDecodedBeforeTheCacheWasEmptiedIsDropped) {
    for (bool via_container : {false, true}) {
        FrameImageCache cache;
        // A decoder takes the generation before it starts and hands it back with the frame, so a
        // frame that arrives after the cache was emptied can be told from a current one.
        const std::uint64_t before = cache.generation();
        EXPECT_TRUE(cache.store_frame(before, 7, image(), "B", false));
        EXPECT_EQ(cache.frameTypeForIndex(7), "B");
        EXPECT_EQ(cache.isKeyframeForIndex(7), false);
        if (via_container)
            cache.set_media_container(nullptr);
        else
            cache.clear();
        // Refused as a whole: neither the image nor its type nor its flag may appear under the new
        // contents.
        EXPECT_FALSE(cache.store_frame(before, 8, image(), "I", true));
        EXPECT_EQ(cache.imageForIndex(8), nullptr);
        EXPECT_EQ(cache.frameTypeForIndex(8), std::nullopt);
        EXPECT_EQ(cache.isKeyframeForIndex(8), std::nullopt);
        EXPECT_TRUE(cache.store_frame(cache.generation(), 8, image(), "I", true));
        EXPECT_NE(cache.imageForIndex(8), nullptr);
        // Capacity changes and eviction are no emptying.
        const std::uint64_t now = cache.generation();
        cache.set_capacity(16);
        fill(cache, 100, 140);
        EXPECT_EQ(cache.generation(), now);
    }
}

// Fills the image with one byte value, as a decoder would fill it before sharing.
std::shared_ptr<FrameImage> stamped(FrameImagePool& pool, std::uint8_t stamp, int width = 4, int height = 2) {
    std::shared_ptr<FrameImage> made = pool.make(width, height);
    std::fill_n(made->mutable_data(), made->byte_count(), stamp);
    return made;
}

bool holds_only(const FrameImage& image, std::uint8_t stamp) {
    return std::all_of(image.data(), image.data() + image.byte_count(), [&](std::uint8_t b) { return b == stamp; });
}

TEST(FrameImagePool, ABufferStillHeldByAReaderIsNeverReused) {
    FrameImagePool pool;
    FrameImageCache cache(16);
    FrameImagePtr painted = stamped(pool, 0xA0);
    const std::uint8_t* painted_bytes = painted->data();
    cache.put(0, painted);
    // The cache drops the painted image while the reader still holds it.
    for (int i = 1; i <= 40; ++i) {
        // Frame 0 is evicted when 16 is put. From then on only the reader holds its buffer, and
        // the remaining rounds would be handed it if eviction alone released it.
        FrameImagePtr next = stamped(pool, static_cast<std::uint8_t>(i));
        EXPECT_NE(next->data(), painted_bytes) << i;
        cache.put(i, std::move(next));
    }
    EXPECT_EQ(cache.imageForIndex(0), nullptr);
    EXPECT_TRUE(holds_only(*painted, 0xA0));
    // Once the reader lets go, its buffer is there for the next image.
    painted.reset();
    // Another free buffer already waits here, left by the last eviction, so this also expects the
    // most recently returned buffer to be handed out first.
    EXPECT_EQ(pool.make(4, 2)->data(), painted_bytes);
}

TEST(FrameImagePool, CachedImagesComeBackOnlyWhenEvicted) {
    FrameImagePool pool;
    FrameImageCache cache(16);
    for (int i = 0; i < 16; ++i) cache.put(i, stamped(pool, static_cast<std::uint8_t>(i)));
    EXPECT_EQ(pool.free_count(), 0u);
    // Each new image past the capacity takes the buffer of the one evicted before it.
    cache.put(16, stamped(pool, 16));
    EXPECT_EQ(pool.free_count(), 1u);
    cache.put(17, stamped(pool, 17));
    EXPECT_EQ(pool.free_count(), 1u);
    for (int i = 2; i <= 17; ++i) {
        FrameImagePtr held = cache.imageForIndex(i);
        ASSERT_NE(held, nullptr) << i;
        EXPECT_TRUE(holds_only(*held, static_cast<std::uint8_t>(i))) << i;
    }
}

TEST(FrameImagePool, KeepsAtMostMaxFreeBuffersOfTheLastSize) {
    FrameImagePool pool(3);
    std::vector<std::shared_ptr<FrameImage>> images;
    // All eight are alive together, so they need eight buffers; of those released below, only
    // three are kept.
    for (int i = 0; i < 8; ++i) images.push_back(pool.make(4, 2));
    images.clear();
    EXPECT_EQ(pool.free_count(), 3u);
    // Another size drops the waiting buffers; an image of the old size released later is not kept.
    std::shared_ptr<FrameImage> old_size = pool.make(4, 2);
    // The 4x2 image above took one of the three waiting buffers; asking for 8x4 drops the other
    // two. The new buffer has 8 * 4 * 3 = 96 bytes, three for each pixel.
    std::shared_ptr<FrameImage> larger = pool.make(8, 4);
    EXPECT_EQ(larger->byte_count(), 96u);
    EXPECT_EQ(pool.free_count(), 0u);
    old_size.reset();
    EXPECT_EQ(pool.free_count(), 0u);
    larger.reset();
    EXPECT_EQ(pool.free_count(), 1u);
}

TEST(FrameImagePool, ImagesOutliveTheirPool) {
    std::shared_ptr<FrameImage> survivor;
    {
        FrameImagePool pool;
        survivor = stamped(pool, 0x5C);
    }
    // The pool is gone by now, so neither reading the image nor releasing it may depend on the
    // pool object.
    EXPECT_TRUE(holds_only(*survivor, 0x5C));
    survivor.reset();  // frees the buffer: the sanitizer build sees no leak nor use after free
}

// One thread makes and caches images while two others read them, so the last hold on a buffer may
// end on a reader's thread while the writer asks the pool for the next one.
TEST(FrameImagePool, ReadersOnOtherThreadsNeverSeeTheirImageChange) {
    FrameImagePool pool;
    auto cache = std::make_shared<FrameImageCache>(16);
    constexpr int FRAMES = 3000;
    std::atomic<int> written{0};
    std::atomic<bool> changed{false};
    std::thread writer([&] {
        for (int i = 0; i < FRAMES; ++i) {
            cache->put(i, stamped(pool, static_cast<std::uint8_t>(i), 64, 8));
            // Published after the put, so a reader that sees i can expect the frame to have been
            // cached. The initial 0 is the exception: the lookup may come before the first put and
            // find nothing.
            written = i;
        }
    });
    std::vector<std::thread> readers;
    for (int r = 0; r < 2; ++r) {
        readers.emplace_back([&] {
            while (written.load() < FRAMES - 1) {
                const int index = written.load();
                FrameImagePtr held = cache->imageForIndex(index);
                // The writer may already have evicted this index; the reader then tries again with
                // a newer one.
                if (!held) continue;
                // Held past its eviction: its bytes stay the frame's own.
                for (int k = 0; k < 20 && !changed; ++k) {
                    if (!holds_only(*held, static_cast<std::uint8_t>(index))) changed = true;
                }
            }
        });
    }
    // Both sides must have ended before the result is read and before the pool and the flags they
    // use go out of scope.
    writer.join();
    for (auto& t : readers) t.join();
    EXPECT_FALSE(changed.load());
}

}  // namespace
}  // namespace vlr::models
