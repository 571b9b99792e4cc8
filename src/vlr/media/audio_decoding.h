// What the two audio readers share: a decoder context of their own for a track, sending one packet
// and collecting its frames, the conversion of decoded frames to planar float32, and the one-line
// diagnostics they print on standard output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/media/audio_utils.h"

namespace vlr::media {

inline constexpr const char* SKIPPING_CORRUPTED_PACKET_TEXT = "Skipping corrupted audio packet at index ";
inline constexpr const char* SKIPPING_CORRUPTED_FRAME_TEXT = "Skipping corrupted audio frame at pts ";

// How the decoder treats skip-samples side data (encoder delay such as Opus pre-skip or the MP3
// encoder padding): it always drops those samples; with MOVE_PTS it also moves the frame's time
// stamp past them, with KEEP_PTS the caller accounts for them.
enum class SkippedSampleTimestamps { MOVE_PTS, KEEP_PTS };

// A new decoder context for the track's stream (the decoder of the stream's codec, given the
// stream's sample rate, channel layout, sample format, extradata and bit rate; no threading).
// Throws splicora::AvError when the decoder cannot be found or opened.
splicora::CodecContextPtr open_track_decoder(const splicora::AudioTrack& track, SkippedSampleTimestamps skipped);

// Decoded frames of one packet; the frame objects are kept and reused from packet to packet.
class DecodedFrames {
public:
    std::size_t size() const { return count_; }
    AVFrame* operator[](std::size_t i) const { return frames_[i].get(); }
    // Releases the frames' data, keeping the frame objects.
    void clear() { truncate(0); }
    void truncate(std::size_t count);
    // An empty frame to receive into; counted once committed.
    AVFrame* next_slot();
    void commit() { ++count_; }

private:
    std::vector<splicora::FramePtr> frames_;
    std::size_t count_ = 0;
};

// Sends `packet` (nullptr: end of stream) and appends every frame the decoder hands out. Returns 0,
// or the FFmpeg error of the send or of a receive (the frames of that packet are then dropped).
int decode_into(AVCodecContext* codec, const AVPacket* packet, DecodedFrames& frames);

// Channel count of a frame's layout (0 without a layout).
int frame_channel_count(const AVFrame* frame);

// Converts decoded frames to planar float32 at their own rate and layout. Frames already in "fltp"
// are copied as they are; others go through one resampler made for the first such frame and kept.
class FltpConverter {
public:
    FltpConverter() = default;
    ~FltpConverter() { av_channel_layout_uninit(&in_layout_); }
    FltpConverter(const FltpConverter&) = delete;
    FltpConverter& operator=(const FltpConverter&) = delete;

    // The frame as [channels, samples]; absent when the resampler hands out nothing. Throws
    // std::runtime_error (FFmpeg's text) when the conversion fails.
    std::optional<SampleMatrix> convert(const AVFrame* frame);
    bool has_resampler() const { return static_cast<bool>(resampler_); }

private:
    splicora::SwrContextPtr resampler_;
    AVChannelLayout in_layout_{};
    int in_rate_ = 0;
    int in_format_ = -1;
};

// The printed form of a time in seconds with one decimal.
std::string one_decimal(double seconds);

}  // namespace vlr::media
