// One writer, one reader and one clearer on a NativeRingBuffer at once. Shared by the unit test and
// the ThreadSanitizer program in tsan/ (which builds without GoogleTest or Qt).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "vlr/media/audio/native_audio.h"

namespace vlr::test {

struct RingStressResult {
    std::size_t written = 0;  // frames accepted by write()
    std::size_t read = 0;     // frames handed to the reader
    std::size_t cleared = 0;  // frames dropped by clear()
    std::size_t clears = 0;   // clear() calls
    std::string error;        // first broken invariant, empty when all held
};

// Frame k carries (k, -k) in a two-channel buffer; the reader checks that every frame is intact and
// that frame numbers only increase (nothing duplicated or reordered); the counts must add up
// (nothing lost): written == read + cleared.
inline RingStressResult run_ring_buffer_stress(std::size_t total_frames, std::size_t capacity) {
    audio::NativeRingBuffer ring(capacity, 2);
    RingStressResult result;
    std::atomic<bool> writer_done{false};
    std::atomic<bool> reader_done{false};
    std::size_t cleared = 0, clears = 0;

    std::thread writer([&] {
        std::vector<float> block;
        std::size_t next = 0;
        std::uint32_t step = 1;
        while (next < total_frames) {
            step = step * 1103515245u + 12345u;
            const std::size_t want = std::min<std::size_t>(1 + (step >> 16) % 700, total_frames - next);
            block.resize(want * 2);
            for (std::size_t i = 0; i < want; ++i) {
                block[2 * i] = static_cast<float>(next + i);
                block[2 * i + 1] = -static_cast<float>(next + i);
            }
            const std::size_t taken = ring.write(block.data(), want);
            next += taken;
            if (taken < want) std::this_thread::yield();
        }
        result.written = next;
        writer_done.store(true, std::memory_order_release);
    });

    std::thread clearer([&] {
        std::size_t spins = 0;
        while (!reader_done.load(std::memory_order_acquire)) {
            if (++spins % 1024 == 0) {
                cleared += ring.clear();
                ++clears;
            }
            std::this_thread::yield();
        }
    });

    std::thread reader([&] {
        std::vector<float> out(512 * 2);
        double last = -1.0;
        std::uint32_t step = 7;
        for (;;) {
            const bool finished = writer_done.load(std::memory_order_acquire);
            step = step * 1103515245u + 12345u;
            const std::size_t want = 1 + (step >> 16) % 512;
            const std::size_t got = ring.read(out.data(), want);
            for (std::size_t i = 0; i < got && result.error.empty(); ++i) {
                const float id = out[2 * i];
                if (out[2 * i + 1] != -id)
                    result.error = "torn frame " + std::to_string(id);
                else if (static_cast<double>(id) <= last)
                    result.error = "frame " + std::to_string(id) + " after " + std::to_string(last);
                last = id;
            }
            result.read += got;
            if (finished && got == 0 && ring.available() == 0) break;
        }
        reader_done.store(true, std::memory_order_release);
    });

    writer.join();
    reader.join();
    clearer.join();
    result.cleared = cleared;
    result.clears = clears;
    if (result.error.empty() && result.written != result.read + result.cleared)
        result.error = "written " + std::to_string(result.written) + " != read " + std::to_string(result.read) +
                       " + cleared " + std::to_string(result.cleared);
    return result;
}

}  // namespace vlr::test
