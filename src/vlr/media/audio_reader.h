// vlr/media: reading, decoding, resampling and mixing the audio of source files.
//
// Random-access decoding of any time range of one audio track into a planar float32 sample matrix
// at the track's own rate.
//
// Every read stands on its own: it goes back to the packet one second before the start, decodes
// the packets the media container keeps in memory (no file access) with the reader's own decoder,
// places each frame on an absolute sample grid and copies what overlaps the range into a result of
// exactly the requested length. Consecutive reads of one reader place shared frames identically, so
// chunked reads join without gaps or overlaps. Samples that skip-samples side data marks as encoder
// delay are dropped by the decoder, which also moves the frame's time stamp to its first kept
// sample, so the frame is placed where that sample belongs; a codec delay that the demuxer took off
// the time stamps instead (Opus in Matroska) is not counted a second time. A reader is used by one thread at a
// time; readers on different threads may decode the same track at once (they only read its packets).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "splicora/ffmpeg_raii.h"
#include "splicora/fraction.h"
#include "splicora/media_container.h"
#include "vlr/media/audio_decoding.h"
#include "vlr/media/audio_utils.h"

namespace vlr::media {

// The largest jump (seconds) between the end of one frame and the time stamp of the next that still
// counts as continuous audio.
inline constexpr double AUDIO_PTS_GAP_THRESHOLD = 0.04;

inline constexpr const char* AUDIO_PTS_GAP_TEXT = "Skipping a gap in audio pts track: ";

class AudioReader {
public:
    // The track (and its container) must outlive the reader. Throws splicora::AvError when the
    // decoder cannot be made.
    explicit AudioReader(const splicora::AudioTrack& track);
    AudioReader(const AudioReader&) = delete;
    AudioReader& operator=(const AudioReader&) = delete;

    // The samples of file-local seconds [start, end): [channels, round_half_even(rate * (end - start))]
    // (both times moved by the container start offset first); columns no decoded audio reaches are
    // 0.0. Throws std::invalid_argument when end lies before start or a time is not a number, and
    // std::out_of_range when the length is infinite.
    SampleMatrix read(double start, double end);
    // The same into `result`, reusing its storage (for callers that read many ranges).
    void read_into(SampleMatrix& result, double start, double end);
    // The values of fold_to_mono(read(start, end)) written into `out` (resized to the length),
    // reusing its storage; the channels are folded frame by frame as they are placed. Throws
    // UnsupportedChannelsError for a channel count fold_to_mono refuses.
    void read_mono_into(std::vector<float>& out, double start, double end);

    const splicora::AudioTrack& track;
    AVStream* const stream;
    const int rate;
    const splicora::Fraction time_base;

private:
    bool is_frame_valid(const AVFrame* frame) const;
    // Decodes and places the frames of [start, end): `sink.begin(channels, length)` first, then
    // `sink.put(column, planes, skip, count)` for every placed piece (planes[c] + skip holds
    // `count` samples of channel c for the columns from `column` on).
    template <typename Sink>
    void read_range(double start, double end, Sink& sink);

    double time_base_seconds_;
    int expected_channels_;
    splicora::CodecContextPtr codec_;
    FltpConverter resampler_;
    DecodedFrames frames_;
    std::unordered_map<std::int64_t, std::int64_t> pts_to_samples_;
    // The demuxer took a codec delay off the time stamps (see the constructor).
    bool delay_taken_off_pts_ = false;
    double delay_offset_seconds_ = 0.0;  // the delay, added to the start offset
};

}  // namespace vlr::media
