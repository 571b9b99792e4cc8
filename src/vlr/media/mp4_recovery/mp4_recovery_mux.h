// Writing the repaired file: the recovered video units and audio frames become a new MP4 whose
// streams are cloned from the reference (stream 0 its first video stream, then one audio stream per
// recovered track), with presentation times rebuilt from picture order counts, decoding times
// spaced by exactly one frame duration and IDR units marked as keyframes.
//
//   MuxCounts n = mux_recovered_media(found.video_nals, found.audio_frames, reference, &model,
//                                     reference_path, output_path);
//
// The file is written beside the output as a temporary file and renamed over the output only when
// complete and written to the disk (the folder's new entry too); on failure (a full disk, a failed
// write or flush, each said in the message) or cancel the temporary file is removed and the output
// is left as it was.
// Runs on the calling thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vlr/media/mp4_recovery/mp4_recovery_patterns.h"
#include "vlr/media/mp4_recovery/mp4_recovery_records.h"
#include "vlr/media/mp4_recovery/mp4_recovery_reference.h"
#include "vlr/media/mp4_recovery/mp4_recovery_scan.h"

namespace vlr::media {

inline constexpr const char* ONLY_H264_SUPPORTED = "Only H.264 is supported";
inline constexpr const char* DAMAGED_FILE_CHANGED =
    "The damaged file changed or could not be read while it was being repaired";

// The bytes the repair read from the damaged file are not what the file held: it was shortened,
// changed or failed to read meanwhile.
class SourceChanged : public Mp4RecoveryError {
public:
    using Mp4RecoveryError::Mp4RecoveryError;
};
// The ticks per second of video timestamps when the reference gives none (or too few for a frame).
inline constexpr std::int64_t FALLBACK_VIDEO_TIMESCALE = 90000;

struct VideoTiming {
    std::int64_t timescale = FALLBACK_VIDEO_TIMESCALE;
    std::int64_t frame_duration = 0;  // ticks of one frame, at least 1
    bool operator==(const VideoTiming&) const = default;
};

// The clock of the repaired video. Without `fps` one frame lasts the reference's average frame
// duration (its total duration over its samples, rounded), so the video keeps the reference's exact
// rate and no drift against the audio builds up; with `fps` (which must be positive) it lasts
// timescale / fps ticks, on the first clock of the reference's, 90000, 24000, 30000, 60000, 48000
// and 120000 ticks per second where that is a whole number (else the reference's, rounded to the
// nearest tick). A duration that would be 0 (a timescale coarser than
// the frame rate) moves the clock to 90000 ticks per second.
VideoTiming video_timing(const ReferenceInfo& reference, std::optional<double> fps);

struct MuxCounts {
    std::int64_t video_frames = 0;
    std::int64_t audio_frames = 0;  // over all tracks
    // Why the output's folder could not be written to the disk once the file was renamed into place
    // (the file is there); absent when it was.
    std::optional<std::string> folder_not_synced;
    bool operator==(const MuxCounts&) const = default;
};

// Writes `output_path`; returns the units and frames written. The file carries the reference's
// device tags (make, model and the QuickTime keys naming the device and its software: the same
// camera made both; an MP4 keeps them as QuickTime keys) and its streams' display side data (the
// display matrix that turns a phone's portrait clip upright, stereo and spherical layouts,
// mastering display and light levels) but none of its times or places, which are the reference's own; with
// `timecode_frame` (the damaged recording's own timecode sample, frames since midnight) and a
// reference with a timecode, the video carries that timecode, counted as the reference's is. Units whose rebuilt presentation time
// is negative are left out; tracks without frames, or beyond the reference's audio streams, get no
// stream. NAL units are written with length fields of the reference's width, which its avcC record
// (copied into the output) declares. Throws "Only H.264 is supported" for another codec (before any
// file is touched), RecoveryCancelled when cancelled, SourceChanged when `source_intact` (asked once the
// file is written, before it replaces the output) says the damaged file's bytes were not all read, and
// std::runtime_error for any FFmpeg or file failure.
// Throws std::runtime_error, saying why, when `output_path` cannot be written: its name gives no
// container, or its folder does not take a new file (a temporary is made there and removed, as the
// muxer makes its own).
void check_output_writable(const std::filesystem::path& output_path);

// What keeps the container the output's name gives from holding the reference's video and audio
// (uncompressed sound in an MP4: "a \".mp4\" file cannot hold the recording's uncompressed sound
// (pcm_s16le): save it under a name ending in \".mov\""); absent when it holds them. Throws
// std::runtime_error when the name gives no container or the reference cannot be opened.
std::optional<std::string> output_cannot_hold(const std::filesystem::path& output_path,
                                              const std::filesystem::path& reference_path);

// Whether the file image is a fragmented MP4: its index lies in "moof" boxes beside their
// samples (a "moof" among the first top-level boxes), not in one "moov" written at the end.
bool is_fragmented_mp4(ByteView file);

struct RemuxCounts {
    MuxCounts written;
    std::int64_t left_out = 0;  // packets whose bytes the file does not hold whole (a cut-off fragment)
    VideoCodec video_codec = VideoCodec::UNKNOWN;
    bool operator==(const RemuxCounts&) const = default;
};

// Writes the samples of a fragmented recording into `output_path` as they are, from the index its
// fragments carry: every packet that lies whole in the file, in the streams of its video and audio,
// so that a recording whose last fragment was cut off keeps all it holds before the cut. Written
// through a temporary file as mux_recovered_media writes; throws as it does (RecoveryCancelled,
// std::runtime_error for an FFmpeg or file failure, Mp4RecoveryError when it holds no video).
RemuxCounts remux_fragmented(const std::filesystem::path& input_path, const std::filesystem::path& output_path,
                             const CancelCheck& is_cancelled = {});

MuxCounts mux_recovered_media(const std::vector<RecoveredVideoUnit>& video_nals,
                              const std::vector<RecoveredAudioTrack>& audio_track_frames,
                              const ReferenceInfo& reference, const AudioPatternInfo* pattern_info,
                              const std::filesystem::path& reference_path, const std::filesystem::path& output_path,
                              std::optional<double> fps = {}, const CancelCheck& is_cancelled = {},
                              const std::function<bool()>& source_intact = {},
                              std::optional<std::int64_t> timecode_frame = {});

}  // namespace vlr::media
