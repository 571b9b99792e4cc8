/*
 * Plays a ring buffer through one PortAudio output stream, making its PortAudio calls through a
 * function table handed in at construction. The constructor settles device and rate, allocates the
 * buffer, opens the stream and then registers the buffer; close() undoes the last two steps. A
 * null stream_ marks the closed state, and active_ records whether a start succeeded since the
 * last stop or abort. Failures to open or start throw, while failures to stop, abort or close are
 * logged and the state moves on regardless.
 */
#include "vlr/media/audio/native_stream.h"

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>

#include "splicora/splicora.h"

namespace vlr::audio {

namespace {

const splicora::logging::Logger log("vlr.audio.native_stream");

constexpr int FALLBACK_SAMPLE_RATE = 44100;

// PortAudio is initialised once for the process, before the first stream, and terminated at exit.
void ensure_portaudio() {
    static std::once_flag once;
    // Pa_Terminate is queued only after a successful Pa_Initialize, because PortAudio wants the
    // two paired. A failed attempt also uses up the flag, so it is not repeated and later
    // PortAudio calls return their own errors.
    std::call_once(once, [] {
        if (Pa_Initialize() == paNoError) std::atexit([] { Pa_Terminate(); });
    });
}

PaDeviceIndex real_default_output_device() {
    ensure_portaudio();
    return Pa_GetDefaultOutputDevice();
}
const PaDeviceInfo* real_device_info(PaDeviceIndex device) {
    ensure_portaudio();
    return Pa_GetDeviceInfo(device);
}
PaError real_open_stream(PaStream** stream, const PaStreamParameters* input, const PaStreamParameters* output,
                         double sample_rate, unsigned long frames_per_buffer, PaStreamFlags flags,
                         PaStreamCallback* callback, void* user_data) {
    ensure_portaudio();
    return Pa_OpenStream(stream, input, output, sample_rate, frames_per_buffer, flags, callback, user_data);
}

std::size_t capacity_frames(int samplerate, double buffer_seconds) {
    const double frames = static_cast<double>(samplerate) * buffer_seconds;
    // The negated test also catches NaN, which like a negative value has no defined conversion to
    // an unsigned integer. Fractions of a frame are cut off: 11025 Hz for 0.5 s is 5512.5, giving
    // 5512 frames.
    if (!(frames > 0.0)) return 0;
    return static_cast<std::size_t>(std::trunc(frames));
}

}  // namespace

const PortAudioApi& portaudio_api() {
    // The first three entries initialise PortAudio because they can be the first call made; the
    // stream functions need a stream that only a successful open provides.
    static const PortAudioApi api{
        &real_default_output_device,
        &real_device_info,
        &real_open_stream,
        &Pa_StartStream,
        &Pa_StopStream,
        &Pa_AbortStream,
        &Pa_CloseStream,
        &Pa_GetStreamInfo,
        &Pa_GetErrorText,
    };
    return api;
}

NativeOutputStream::NativeOutputStream(const Options& options, const PortAudioApi& api) : api_(api) {
    PaDeviceIndex device = 0;
    if (options.device) {
        device = *options.device;
    } else {
        device = api_.get_default_output_device();
        // PortAudio reports both "no device" and its error codes as negative values, so one sign
        // test covers them.
        if (device < 0) throw std::runtime_error(NO_DEFAULT_OUTPUT_DEVICE_MESSAGE);
    }
    const PaDeviceInfo* info = api_.get_device_info(device);
    if (!info) throw std::runtime_error(INVALID_DEVICE_INDEX_MESSAGE + std::to_string(device));

    int samplerate = 0;
    if (options.samplerate) {
        samplerate = *options.samplerate;
    } else {
        const double rate = info->defaultSampleRate;
        // The range is checked before the cast because converting a NaN or a double beyond int is
        // undefined. A rate of 0.5 becomes 0 here and then takes the fallback.
        samplerate = (std::isfinite(rate) && rate >= 1.0 && rate < 2147483648.0) ? static_cast<int>(rate) : 0;
        if (samplerate <= 0) samplerate = FALLBACK_SAMPLE_RATE;
    }
    samplerate_ = samplerate;
    channels_ = options.channels;
    device_ = device;
    // The buffer must exist before the open, since its address becomes the callback's user data;
    // it keeps that address until this object is destroyed.
    buffer_ = std::make_unique<NativeRingBuffer>(capacity_frames(samplerate, options.buffer_seconds), channels_);

    PaStreamParameters output{};
    output.device = device;
    output.channelCount = channels_;
    output.sampleFormat = PA_FLOAT32;
    output.suggestedLatency = options.latency;
    output.hostApiSpecificStreamInfo = nullptr;

    // The callback plays this stream's own buffer (its user data), never the registration.
    auto* callback = reinterpret_cast<PaStreamCallback*>(get_callback_address());
    void* user_data = reinterpret_cast<void*>(get_buffer_address(buffer_.get()));
    PaStream* stream = nullptr;
    const PaError err = api_.open_stream(&stream, nullptr, &output, static_cast<double>(samplerate),
                                         paFramesPerBufferUnspecified, paNoFlag, callback, user_data);
    if (err != PA_NO_ERROR)
        throw std::runtime_error(OPEN_STREAM_FAILED_MESSAGE + std::string(api_.get_error_text(err)));
    stream_ = stream;
    // Registered only once the stream is open, so a failed open leaves no dangling registration.
    set_global_buffer(buffer_.get());
    active_ = false;
    log.debug("Native audio stream opened: %dHz, %dch, device=%d, buffer=%.1fs", samplerate_, channels_, device_,
              options.buffer_seconds);
}

NativeOutputStream::~NativeOutputStream() {
    try {
        close();
    } catch (...) {}
}

double NativeOutputStream::latency() const {
    if (!stream_) return 0.0;
    const PaStreamInfo* info = api_.get_stream_info(stream_);
    return info ? info->outputLatency : 0.0;
}

void NativeOutputStream::start() {
    if (!stream_) throw std::runtime_error(STREAM_CLOSED_MESSAGE);
    // PortAudio reports an error when a running stream is started again, which would otherwise
    // surface as an exception.
    if (active_) return;
    const PaError err = api_.start_stream(stream_);
    if (err != PA_NO_ERROR)
        throw std::runtime_error(START_STREAM_FAILED_MESSAGE + std::string(api_.get_error_text(err)));
    active_ = true;
    log.debug("Native audio stream started");
}

void NativeOutputStream::stop() {
    if (!stream_ || !active_) return;
    const PaError err = api_.stop_stream(stream_);
    if (err != PA_NO_ERROR) log.warning("Pa_StopStream failed: %s", api_.get_error_text(err));
    // Cleared even after a failure, so a later start() reaches PortAudio instead of returning
    // early.
    active_ = false;
    log.debug("Native audio stream stopped");
}

void NativeOutputStream::abort() {
    if (!stream_) return;
    // Unlike stop(), this does not look at active_, so an idle stream is passed on too and a
    // refusal ends up as a warning.
    const PaError err = api_.abort_stream(stream_);
    if (err != PA_NO_ERROR) log.warning("Pa_AbortStream failed: %s", api_.get_error_text(err));
    active_ = false;
}

void NativeOutputStream::close() {
    if (!stream_) return;
    if (active_) abort();
    const PaError err = api_.close_stream(stream_);
    if (err != PA_NO_ERROR) log.warning("Pa_CloseStream failed: %s", api_.get_error_text(err));
    // Set to null even if closing failed, so close() never hands the same handle to PortAudio
    // twice. The buffer itself stays allocated, and buffer() remains usable until destruction.
    stream_ = nullptr;
    clear_global_buffer(buffer_.get());
    log.debug("Native audio stream closed");
}

void NativeOutputStream::set_volume(double volume) {
    double v = volume;
    // NaN fails the comparison and becomes 0.0. Clamping happens in double because a value such as
    // 1e300 does not fit the float it is narrowed to.
    if (!(v >= 0.0)) v = 0.0;
    if (v > 1.0) v = 1.0;
    ::vlr::audio::set_volume(static_cast<float>(v));
}

}  // namespace vlr::audio
