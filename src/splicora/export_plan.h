// Plain records of one export plan: how the video and an output audio stream are produced, the
// audio plan of one source file, and one planned segment of the output.
#pragma once

#include "splicora/export_formats.h"
#include "splicora/fraction.h"

// The records are aggregates: build them positionally (CutSegment{false, start, end}) or by
// name with designated initialisers ({.codec = "aac", .bitrate = 192000}).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace splicora {

// The video part of an export job.
struct VideoSettings {
    VideoExportMode mode;
    VideoExportQuality quality;
    std::string codec_override = "copy";
};

// How one output audio stream is produced. `codec` is the value of an AudioCodec (an FFmpeg
// encoder name, or "passthru": the source track's packets are copied unchanged).
struct AudioExportSettings {
    std::string codec;
    std::optional<std::string> channels{};  // value of an AudioChannels; absent: the consumer's default
    std::optional<std::int64_t> bitrate{};  // bits per second; absent: the encoder's default
    std::optional<int> sample_rate{};       // Hz; absent: the consumer's default
    int denoise = -1;

    bool operator==(const AudioExportSettings&) const = default;
};

// The audio plan of one export of one source file: entry i describes the source container's
// audio_tracks[i] (by position); an absent entry drops that track.
struct AudioExportInfo {
    std::vector<std::optional<AudioExportSettings>> output_tracks{};

    bool operator==(const AudioExportInfo&) const = default;
};

// One segment of the output as the cutting engine plans it. Times are on the file's own timeline
// (the container's start time included). The group fields are -1 when the segment is tied to no
// group of pictures.
struct CutSegment {
    bool require_recode = false;
    Fraction start_time;
    Fraction end_time;
    std::int64_t gop_start_dts = -1;
    std::int64_t gop_end_dts = -1;
    int gop_index = -1;
    // Its length on the output's timeline where that is a whole number of frames of a source
    // whose pictures keep one frame rate: the source's rounded times (Matroska's milliseconds)
    // would add their rounding up over many ranges, moving the sound off the pictures.
    std::optional<Fraction> frames_length{};

    Fraction output_length() const { return frames_length ? *frames_length : end_time - start_time; }

    bool operator==(const CutSegment&) const = default;
};

}  // namespace splicora
