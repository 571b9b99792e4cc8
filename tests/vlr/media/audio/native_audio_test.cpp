/*
 * Checks the ring buffer that carries interleaved frames from a writer to the sound device, then
 * the device callback that drains it. The callback is reached as PortAudio would reach it, through
 * an integer address cast back to a function pointer and a user data pointer. Volume and the
 * registered buffer are process-wide state, so tests that change them put them back before they
 * end.
 */
#include "vlr/media/audio/native_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vlr/media/audio/ring_buffer_stress.h"

namespace vlr::audio {
namespace {

std::vector<float> frames(std::initializer_list<float> values) { return values; }

TEST(NativeRingBuffer, WriteReadAvailableClearAndWrapAround) {
    NativeRingBuffer ring(4, 2);
    EXPECT_EQ(ring.capacity(), 4u);
    EXPECT_EQ(ring.channels(), 2);
    EXPECT_EQ(ring.available(), 0u);

    auto in = frames({1, -1, 2, -2, 3, -3});
    EXPECT_EQ(ring.write(in.data(), 3), 3u);
    EXPECT_EQ(ring.available(), 3u);

    std::vector<float> out(4, 0.0f);
    EXPECT_EQ(ring.read(out.data(), 2), 2u);
    EXPECT_EQ(out, frames({1, -1, 2, -2}));
    EXPECT_EQ(ring.available(), 1u);

    // Over the end of the storage; only the free space (3 frames) is taken.
    auto more = frames({4, -4, 5, -5, 6, -6, 7, -7});
    EXPECT_EQ(ring.write(more.data(), 4), 3u);
    EXPECT_EQ(ring.available(), 4u);
    out.assign(8, 0.0f);
    // Ten frames are asked for but four are queued, so `out` needs room for just 8 floats. Frame
    // 3, left over from the first write, comes out ahead of the wrapped ones.
    EXPECT_EQ(ring.read(out.data(), 10), 4u);
    EXPECT_EQ(out, frames({3, -3, 4, -4, 5, -5, 6, -6}));

    EXPECT_EQ(ring.write(in.data(), 3), 3u);
    EXPECT_EQ(ring.clear(), 3u);
    EXPECT_EQ(ring.available(), 0u);
    EXPECT_EQ(ring.read(out.data(), 4), 0u);
    EXPECT_EQ(ring.clear(), 0u);
    // After a clear the whole capacity is free again at once.
    EXPECT_EQ(ring.write(more.data(), 4), 4u);
}

TEST(NativeRingBuffer, ZeroCapacityTakesNothingAndBadChannelCountIsRefused) {
    NativeRingBuffer ring(0, 2);
    auto in = frames({1, 1});
    EXPECT_EQ(ring.write(in.data(), 1), 0u);
    EXPECT_EQ(ring.available(), 0u);
    EXPECT_THROW(NativeRingBuffer(10, 0), std::invalid_argument);
}

TEST(NativeRingBuffer, OneWriterOneReaderOneClearerLoseAndDuplicateNothing) {
    // Capacity 3 forces partial writes and constant wrapping, while 4096 takes whole blocks. One
    // million stays below 2^24, so each frame number is exact as a float.
    for (std::size_t capacity : {3u, 4096u}) {
        const auto r = test::run_ring_buffer_stress(1000000, capacity);
        EXPECT_EQ(r.error, "") << "capacity " << capacity;
        EXPECT_EQ(r.written, 1000000u);
        EXPECT_EQ(r.read + r.cleared, 1000000u);
    }
}

TEST(DeviceCallback, PlaysItsOwnBufferAtTheVolumeAndPadsWithSilence) {
    NativeRingBuffer own(16, 2);
    NativeRingBuffer other(16, 2);
    set_global_buffer(&other);  // the callback must not look at the registration
    auto in = frames({0.5f, -0.5f, 1.0f, -1.0f});
    own.write(in.data(), 2);
    other.write(in.data(), 2);

    set_volume(0.5f);
    // The 9s show that the callback writes the silence itself: two queued frames are halved (0.5
    // to 0.25, 1.0 to 0.5) and the other two become zeros.
    std::vector<float> out(8, 9.0f);
    auto* callback = reinterpret_cast<PaStreamCallback*>(get_callback_address());
    void* user_data = reinterpret_cast<void*>(get_buffer_address(&own));
    EXPECT_EQ(callback(nullptr, out.data(), 4, nullptr, 0, user_data), paContinue);
    EXPECT_EQ(out, frames({0.25f, -0.25f, 0.5f, -0.5f, 0, 0, 0, 0}));
    EXPECT_EQ(own.available(), 0u);
    EXPECT_EQ(other.available(), 2u);

    // Nothing queued: silence, and still continuing.
    out.assign(4, 9.0f);
    EXPECT_EQ(callback(nullptr, out.data(), 2, nullptr, 0, user_data), paContinue);
    EXPECT_EQ(out, frames({0, 0, 0, 0}));
    set_volume(1.0f);
    clear_global_buffer();
}

TEST(NativeAudio, VolumeIsClampedToTheUnitRange) {
    // NaN fails every ordered comparison, so it needs its own case; it must end as silence.
    const struct { float in, stored; } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        set_volume(c.in);
        EXPECT_EQ(volume(), c.stored) << c.in;
    }
    set_volume(1.0f);
}

TEST(NativeAudio, ClearingTheRegistrationOfAnOlderBufferKeepsTheNewerOne) {
    NativeRingBuffer older(4, 2), newer(4, 2);
    set_global_buffer(&older);
    set_global_buffer(&newer);
    // Clearing with a pointer removes the registration only while it still names that buffer.
    clear_global_buffer(&older);
    EXPECT_EQ(global_buffer(), &newer);
    clear_global_buffer(&newer);
    EXPECT_EQ(global_buffer(), nullptr);
}

}  // namespace
}  // namespace vlr::audio
