// The native side of sound output: a lock-free float32 frame ring buffer, the process-wide
// registration of the buffer being played, the PortAudio device callback and the output gain.
//
// Threads: one producer writes frames, the device callback (PortAudio's thread) reads them, and a
// third thread (the GUI) may clear the buffer at any time; none of them ever waits for another.
// Frames are interleaved float32, `channels` values each.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <portaudio.h>

namespace vlr::audio {

class NativeRingBuffer {
public:
    // A buffer for `capacity_frames` frames of `channels` channels. Throws std::invalid_argument
    // when channels is not positive.
    NativeRingBuffer(std::size_t capacity_frames, int channels);
    NativeRingBuffer(const NativeRingBuffer&) = delete;
    NativeRingBuffer& operator=(const NativeRingBuffer&) = delete;

    std::size_t capacity() const { return capacity_; }
    int channels() const { return channels_; }

    // Producer side. Appends up to `frame_count` interleaved frames (frame_count * channels floats)
    // and returns how many frames were taken: a write larger than the free space keeps its first
    // frames and drops the rest.
    std::size_t write(const float* frames, std::size_t frame_count);

    // Frames queued and not yet played.
    std::size_t available() const;

    // Drops every frame queued at the time of the call; returns how many were dropped. Safe to call
    // from any thread while the producer writes and the callback reads.
    std::size_t clear();

    // Consumer side (the device callback). Copies up to `frame_count` frames into `out`, oldest
    // first, and returns how many were copied; frames dropped by a concurrent clear are never
    // handed out.
    std::size_t read(float* out, std::size_t frame_count);

private:
    std::size_t capacity_;
    int channels_;
    // Frame counters that only grow; slot of frame k is k % capacity. read_ is advanced by the
    // consumer and by clear() (compare-and-swap, so a read overtaken by a clear is discarded);
    // write_ only by the producer.
    alignas(64) std::atomic<std::uint64_t> write_{0};
    alignas(64) std::atomic<std::uint64_t> read_{0};
    // Samples are relaxed atomics: a consumer may look at a slot that a clear has just released to
    // the producer; it then discards what it saw (its compare-and-swap fails).
    std::unique_ptr<std::atomic<float>[]> samples_;
};

// The process-wide buffer registration.
void set_global_buffer(NativeRingBuffer* buffer);
// Removes the registration when `buffer` is the registered one (so closing an older stream never
// unregisters a newer stream's buffer); nullptr removes any registration.
void clear_global_buffer(NativeRingBuffer* buffer = nullptr);
NativeRingBuffer* global_buffer();

// The device callback: PortAudio's stream-callback signature. Its user data is the
// NativeRingBuffer to play (its own buffer, never the registration). It fills the output with
// queued frames times the gain and pads with silence when too few are queued; always continues.
int device_callback(const void* input, void* output, unsigned long frame_count,
                    const PaStreamCallbackTimeInfo* time_info, PaStreamCallbackFlags status_flags, void* user_data);

// The address of device_callback and of a buffer, as PortAudio takes them.
std::uintptr_t get_callback_address();
std::uintptr_t get_buffer_address(NativeRingBuffer* buffer);

// The process-wide output gain applied by the callback, clamped to 0.0 .. 1.0 (NaN gives 0.0).
void set_volume(float volume);
float volume();

}  // namespace vlr::audio
