// Sequential decoding of one audio track for playback: a seek positions the reader once, and each
// read_next_frame hands out the next decoded frame as planar float32 at the track's own rate with
// its absolute start time (container start offset included). Decoder state is kept between calls.
//
// Decodes the packets the media container keeps in memory with a decoder of its own. Not locked:
// one thread at a time (the preview's producer thread, or the GUI thread while the producer is
// stopped). The track (and its container) must outlive the reader.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/media/audio_decoding.h"
#include "vlr/media/audio_utils.h"

namespace vlr::media {

inline constexpr double STREAMING_SEEK_PRE_ROLL = 0.05;
inline constexpr const char* INVALID_AUDIO_FRAME_TEXT = "Invalid audio frame: ";
inline constexpr const char* AUDIO_DECODE_ERROR_TEXT = "Audio decode error: ";

// One decoded frame: [channels, m] samples and the absolute start time in seconds.
struct StreamedFrame {
    SampleMatrix samples;
    double start_time = 0.0;
};

class StreamingAudioReader {
public:
    using WarningCallback = std::function<void(const std::string&)>;

    // Throws splicora::AvError when the decoder cannot be made.
    explicit StreamingAudioReader(const splicora::AudioTrack& track, WarningCallback on_decode_warning = nullptr);
    StreamingAudioReader(const StreamingAudioReader&) = delete;
    StreamingAudioReader& operator=(const StreamingAudioReader&) = delete;

    // Positions at file-local `time` seconds: flushes the decoder, goes back 0.05 s, and drops the
    // frames that start before the target from the next reads.
    void seek(double time);

    // The next frame, or absent when the track is exhausted (until the next seek). Throws on
    // errors that are not a damaged packet or frame (for example while draining the decoder).
    std::optional<StreamedFrame> read_next_frame();

    const splicora::AudioTrack& track;
    AVStream* const stream;
    const int rate;
    const std::optional<splicora::Fraction> time_base;  // absent when the stream has none

private:
    void flush_and_seek(double time_abs);
    std::optional<StreamedFrame> decode_next_frame();
    std::optional<StreamedFrame> process_frame(const AVFrame* frame, std::uint32_t skip_samples);
    bool is_frame_valid(const AVFrame* frame) const;

    WarningCallback on_decode_warning_;
    int expected_channels_;
    splicora::CodecContextPtr codec_;
    FltpConverter resampler_;
    std::size_t current_packet_index_ = 0;
    // Frames of the last packet sent (or of the drain) not handed out yet; `has_pending_` false
    // when the next packet is due.
    DecodedFrames pending_frames_;
    std::size_t next_pending_ = 0;
    bool has_pending_ = false;
    std::optional<double> target_seek_time_;
    std::uint32_t pending_skip_samples_ = 0;
};

}  // namespace vlr::media
