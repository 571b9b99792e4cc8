// vlr/media/audio: the sound output stream and the ring buffer it plays.
//
// Sound output through one PortAudio output stream fed from a NativeRingBuffer.
//
// The GUI thread opens, starts, stops and closes the stream and sets the volume; the audio preview
// engine's producer thread writes frames into `buffer()`; PortAudio's callback thread plays them
// (vlr/media/audio/native_audio.h). The stream object itself has no lock: its user stops the producer
// before clearing the buffer on a seek and before stop()/close() at shutdown.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include <portaudio.h>

#include "vlr/media/audio/native_audio.h"

namespace vlr::audio {

inline constexpr PaSampleFormat PA_FLOAT32 = paFloat32;
inline constexpr PaError PA_NO_ERROR = paNoError;

inline constexpr const char* NO_DEFAULT_OUTPUT_DEVICE_MESSAGE = "No default output device available";
inline constexpr const char* INVALID_DEVICE_INDEX_MESSAGE = "Invalid device index: ";
inline constexpr const char* OPEN_STREAM_FAILED_MESSAGE = "Pa_OpenStream failed: ";
inline constexpr const char* STREAM_CLOSED_MESSAGE = "Stream is closed";
inline constexpr const char* START_STREAM_FAILED_MESSAGE = "Pa_StartStream failed: ";

// The PortAudio calls the stream makes. `portaudio_api()` is the real library (initialised once
// for the process on first use and terminated at exit); tests hand in their own table.
struct PortAudioApi {
    PaDeviceIndex (*get_default_output_device)();
    const PaDeviceInfo* (*get_device_info)(PaDeviceIndex device);
    PaError (*open_stream)(PaStream** stream, const PaStreamParameters* input, const PaStreamParameters* output,
                           double sample_rate, unsigned long frames_per_buffer, PaStreamFlags flags,
                           PaStreamCallback* callback, void* user_data);
    PaError (*start_stream)(PaStream* stream);
    PaError (*stop_stream)(PaStream* stream);
    PaError (*abort_stream)(PaStream* stream);
    PaError (*close_stream)(PaStream* stream);
    const PaStreamInfo* (*get_stream_info)(PaStream* stream);
    const char* (*get_error_text)(PaError error);
};
const PortAudioApi& portaudio_api();

struct NativeOutputStreamOptions {
    std::optional<int> samplerate;  // none: the device's default rate (44100 when it gives none)
    int channels = 2;
    double buffer_seconds = 2.0;  // ring buffer capacity
    std::optional<int> device;    // none: the default output device
    double latency = 0.1;         // suggested output latency, seconds
};

class NativeOutputStream {
public:
    using Options = NativeOutputStreamOptions;

    // Opens the stream (not started). Throws std::runtime_error with the messages above. A stream
    // that fails to open registers nothing; one that opens registers its ring buffer process-wide.
    explicit NativeOutputStream(const Options& options = {}, const PortAudioApi& api = portaudio_api());
    ~NativeOutputStream();  // close(); errors swallowed
    NativeOutputStream(const NativeOutputStream&) = delete;
    NativeOutputStream& operator=(const NativeOutputStream&) = delete;

    int samplerate() const { return samplerate_; }
    int channels() const { return channels_; }
    int device() const { return device_; }
    NativeRingBuffer& buffer() { return *buffer_; }
    bool active() const { return active_; }
    bool closed() const { return stream_ == nullptr; }
    // The output latency PortAudio reports for the open stream; 0.0 when closed or unknown.
    double latency() const;

    void start();  // throws "Stream is closed" after close(); nothing when already active
    void stop();   // lets PortAudio play out what it holds; nothing when closed or not active
    void abort();  // drops what PortAudio holds; nothing when closed
    void close();  // releases the stream and this stream's registration; nothing when closed

    // The process-wide output gain, clamped to 0.0 .. 1.0; works in any state.
    void set_volume(double volume);

private:
    const PortAudioApi& api_;
    int samplerate_ = 0;
    int channels_ = 0;
    int device_ = -1;
    std::unique_ptr<NativeRingBuffer> buffer_;
    PaStream* stream_ = nullptr;
    bool active_ = false;
};

}  // namespace vlr::audio
