// A PortAudio without a device, for the audio preview tests: opening, starting and stopping always
// succeed and nothing drains the ring. The test plays the device's part: it reads the ring of the
// stream that was opened last (its callback's user data) and moves its clock as it goes.
#pragma once

#include <portaudio.h>

#include <atomic>

#include "vlr/media/audio/native_stream.h"

namespace vlr::models::playback_test {

struct NullDevice {
    PaDeviceInfo info{};
    PaStreamInfo stream_info{};
    std::atomic<audio::NativeRingBuffer*> ring{nullptr};
    std::atomic<int> opened{0};
    std::atomic<int> started{0};
    std::atomic<int> stopped{0};
};

inline NullDevice& null_device() {
    static NullDevice device;
    return device;
}

inline const audio::PortAudioApi& null_portaudio() {
    static int handle;
    static const audio::PortAudioApi api{
        []() -> PaDeviceIndex { return 0; },
        [](PaDeviceIndex) -> const PaDeviceInfo* { return &null_device().info; },
        [](PaStream** stream, const PaStreamParameters*, const PaStreamParameters*, double, unsigned long,
           PaStreamFlags, PaStreamCallback*, void* user_data) -> PaError {
            null_device().ring.store(static_cast<audio::NativeRingBuffer*>(user_data));
            ++null_device().opened;
            *stream = &handle;
            return paNoError;
        },
        [](PaStream*) -> PaError {
            ++null_device().started;
            return paNoError;
        },
        [](PaStream*) -> PaError {
            ++null_device().stopped;
            return paNoError;
        },
        [](PaStream*) -> PaError { return paNoError; },
        [](PaStream*) -> PaError {
            null_device().ring.store(nullptr);
            return paNoError;
        },
        [](PaStream*) -> const PaStreamInfo* { return &null_device().stream_info; },
        [](PaError) -> const char* { return "null device"; },
    };
    return api;
}

// A fresh device at `rate` Hz with no output latency.
inline void reset_null_device(double rate = 48000.0) {
    NullDevice& d = null_device();
    d.info = PaDeviceInfo{};
    d.info.defaultSampleRate = rate;
    d.stream_info = PaStreamInfo{};
    d.ring.store(nullptr);
    d.opened = 0;
    d.started = 0;
    d.stopped = 0;
}

}  // namespace vlr::models::playback_test
