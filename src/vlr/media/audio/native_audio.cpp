/*
 * Passes sound from a writing thread to the PortAudio callback through a ring buffer without
 * locks. Both positions count frames and only grow: their difference is the fill level, and the
 * remainder by the capacity gives the slot. write() advances write_, while read() and clear()
 * compete for read_ by compare-exchange. device_callback drains the buffer passed as its user
 * data, applies the global volume and pads with silence.
 */
#include "vlr/media/audio/native_audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vlr::audio {

namespace {

std::atomic<NativeRingBuffer*> g_buffer{nullptr};
std::atomic<float> g_volume{1.0f};

// A read that a clear overtakes is retried this often before the callback gives up for this period.
constexpr int READ_ATTEMPTS = 4;

}  // namespace

NativeRingBuffer::NativeRingBuffer(std::size_t capacity_frames, int channels)
    : capacity_(capacity_frames), channels_(channels) {
    if (channels <= 0) throw std::invalid_argument("channels must be positive");
    const std::size_t count = capacity_frames * static_cast<std::size_t>(channels);
    // At least one element is allocated, so a capacity of 0 is valid; write() and read() then
    // return before the modulo by capacity_.
    samples_.reset(new std::atomic<float>[count > 0 ? count : 1]());
}

std::size_t NativeRingBuffer::write(const float* frames, std::size_t frame_count) {
    if (capacity_ == 0 || frame_count == 0) return 0;
    // Only one thread may write at a time: write_ is stored without an exchange, so two would fill
    // the same slots. With capacity 8, w = 13 and r = 7, two frames are free; of four offered, two
    // go to slots 5 and 6.
    const std::uint64_t w = write_.load(std::memory_order_relaxed);
    const std::uint64_t r = read_.load(std::memory_order_acquire);
    const std::size_t free_frames = capacity_ - static_cast<std::size_t>(w - r);
    const std::size_t n = std::min(frame_count, free_frames);
    const std::size_t ch = static_cast<std::size_t>(channels_);
    std::size_t slot = static_cast<std::size_t>(w % capacity_);
    const float* src = frames;
    for (std::size_t i = 0; i < n; ++i) {
        std::atomic<float>* dst = &samples_[slot * ch];
        for (std::size_t c = 0; c < ch; ++c) dst[c].store(*src++, std::memory_order_relaxed);
        if (++slot == capacity_) slot = 0;
    }
    // Released after the samples, so a reader that sees the new position also sees its frames.
    write_.store(w + n, std::memory_order_release);
    return n;
}

std::size_t NativeRingBuffer::available() const {
    const std::uint64_t r = read_.load(std::memory_order_acquire);
    const std::uint64_t w = write_.load(std::memory_order_acquire);
    return w > r ? static_cast<std::size_t>(w - r) : 0;
}

std::size_t NativeRingBuffer::clear() {
    std::uint64_t r = read_.load(std::memory_order_acquire);
    for (;;) {
        const std::uint64_t w = write_.load(std::memory_order_acquire);
        if (r >= w) return 0;
        // A failed exchange reloads r, and the next round takes a fresh w. The samples stay
        // untouched.
        if (read_.compare_exchange_weak(r, w, std::memory_order_acq_rel, std::memory_order_acquire))
            return static_cast<std::size_t>(w - r);
    }
}

std::size_t NativeRingBuffer::read(float* out, std::size_t frame_count) {
    if (capacity_ == 0 || frame_count == 0) return 0;
    const std::size_t ch = static_cast<std::size_t>(channels_);
    for (int attempt = 0; attempt < READ_ATTEMPTS; ++attempt) {
        // read_ is loaded before write_; in the other order a concurrent clear could put r past w
        // and wrap the unsigned difference.
        std::uint64_t r = read_.load(std::memory_order_acquire);
        const std::uint64_t w = write_.load(std::memory_order_acquire);
        const std::size_t n = std::min(frame_count, static_cast<std::size_t>(w - r));
        if (n == 0) return 0;
        std::size_t slot = static_cast<std::size_t>(r % capacity_);
        float* dst = out;
        for (std::size_t i = 0; i < n; ++i) {
            const std::atomic<float>* src = &samples_[slot * ch];
            for (std::size_t c = 0; c < ch; ++c) *dst++ = src[c].load(std::memory_order_relaxed);
            if (++slot == capacity_) slot = 0;
        }
        // Publishing the new read position fails only when a clear moved it meanwhile: what was
        // copied may then be stale or overwritten, so it is thrown away.
        if (read_.compare_exchange_strong(r, r + n, std::memory_order_acq_rel, std::memory_order_acquire)) return n;
    }
    return 0;
}

void set_global_buffer(NativeRingBuffer* buffer) { g_buffer.store(buffer, std::memory_order_release); }

// A given pointer is cleared only while it is still the registered one, so a late owner cannot
// remove its successor.
void clear_global_buffer(NativeRingBuffer* buffer) {
    if (!buffer) {
        g_buffer.store(nullptr, std::memory_order_release);
        return;
    }
    NativeRingBuffer* expected = buffer;
    g_buffer.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

NativeRingBuffer* global_buffer() { return g_buffer.load(std::memory_order_acquire); }

int device_callback(const void* /*input*/, void* output, unsigned long frame_count,
                    const PaStreamCallbackTimeInfo* /*time_info*/, PaStreamCallbackFlags /*status_flags*/,
                    void* user_data) {
    auto* out = static_cast<float*>(output);
    auto* buffer = static_cast<NativeRingBuffer*>(user_data);
    if (!out) return paContinue;
    if (!buffer) return paContinue;  // nothing to play; PortAudio's buffer cannot be sized here
    const std::size_t ch = static_cast<std::size_t>(buffer->channels());
    const std::size_t got = buffer->read(out, frame_count);
    const float gain = g_volume.load(std::memory_order_relaxed);
    if (gain != 1.0f)
        for (std::size_t i = 0; i < got * ch; ++i) out[i] *= gain;
    // With 256 stereo frames requested and 100 read, samples 200 to 511 become silence. This also
    // overwrites what an abandoned read left behind, as that returns 0.
    std::fill(out + got * ch, out + static_cast<std::size_t>(frame_count) * ch, 0.0f);
    return paContinue;
}

std::uintptr_t get_callback_address() { return reinterpret_cast<std::uintptr_t>(&device_callback); }

// The number does not keep the buffer alive.
std::uintptr_t get_buffer_address(NativeRingBuffer* buffer) { return reinterpret_cast<std::uintptr_t>(buffer); }

// Values are clamped, so 1.5 becomes 1.0 and the gain cannot amplify. Relaxed order is enough
// because no other data is published through the volume.
void set_volume(float volume) {
    float v = volume;
    if (!(v >= 0.0f)) v = 0.0f;  // also NaN
    if (v > 1.0f) v = 1.0f;
    g_volume.store(v, std::memory_order_relaxed);
}

float volume() { return g_volume.load(std::memory_order_relaxed); }

}  // namespace vlr::audio
