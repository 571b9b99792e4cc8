// Several source files written one after another into one output file, keeping only the kept
// segments and cutting them with the keyframe-aware cutting engine's pieces.
//
//     join_files({"a.mp4", "b.mp4", "c.mp4"}, "joined.mp4",
//                {.audio_export_info = &audio, .cancel_object = &cancel, .positive_segments = kept});
//
// The first file is the template of every output stream; each file then gets its own generators
// (video cutter, copied or re-encoded audio tracks, copied or converted subtitle tracks, mixed
// tracks) writing into those streams, and what keeps the output continuous is carried from one
// file's generators to the next: output positions, the last video DTS (rescaled when the output
// time base differs), the last audio and subtitle PTS and the next PTS of each encoded track. An
// embedded transcript stream runs across the whole output.
//
// The streams follow the plan of a single-file export (export_stream_plan): an audio entry that
// names an encoder instead of "passthru" is decoded from each file and encoded into one stream
// (tagged like the first file's track), and a text subtitle track the container cannot hold is
// written in its text format (mov_text for MP4, WebVTT for WebM). Video the container cannot hold
// without re-encoding, and subtitles it cannot take in any form, fail the join before it writes.
//
// Before anything is written every later input is probed: a file whose streams cannot continue
// the first file's (codec, codec configuration, resolution, pixel format, audio format, frame
// timing the output time base cannot hold) is refused with a message naming it. The output is
// written beside the target and renamed when complete; a failed or cancelled join leaves nothing
// at the output path (an earlier file of that name stays as it was). Runs on the calling thread.
#pragma once

#include "splicora/splicora.h"
#include "vlr/media/export/subtitles.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlr::models {

using JoinRange = std::pair<splicora::Fraction, splicora::Fraction>;

// One mixed output audio track: its encoding and one level per source audio track index (a
// track takes part when its level is above 0 and the file has it).
struct MixAudioConfig {
    splicora::AudioExportSettings export_settings;
    std::vector<double> track_levels;
};

struct JoinOptions {
    // Per source audio track: "passthru" copies it, an encoder's settings re-encode it, none leaves it out.
    const splicora::AudioExportInfo* audio_export_info = nullptr;
    // Per subtitle track of the first file: false leaves it out; a track without a flag is written.
    std::vector<bool> subtitle_tracks{};
    std::optional<splicora::VideoSettings> video_settings{};  // none: SPLICORA mode, NORMAL quality
    splicora::ProgressCallback* progress = nullptr;           // N, then each file's index, then N
    const splicora::CancelObject* cancel_object = nullptr;    // read per packet and re-encoded picture
    std::optional<std::string> log_level{};
    std::optional<std::vector<JoinRange>> positive_segments{};  // global time; none: every file whole
    std::vector<MixAudioConfig> mix_audio_config{};
    // Transcript entries on the joined output timeline, embedded as one subtitle stream.
    std::shared_ptr<const std::vector<SubtitleSegment>> subtitle_segments{};
    std::string encoded_by = splicora::DEFAULT_ENCODED_BY;
    // The files already opened and indexed, by input: each is read as it is (other threads may read
    // it meanwhile). A file without one here (or whose container is of another path, or closed) is
    // opened and indexed by the join, a long one in parts side by side with `index_helpers` where
    // they run parts.
    std::vector<std::shared_ptr<const splicora::MediaContainer>> containers{};
    splicora::IndexHelpers index_helpers{};
    // Set to why the output's folder could not be written to the disk after the joined file was
    // renamed into place (splicora::commit_written_file): the file is saved, but a power cut before
    // the system writes the folder could still lose it. Left as it is when the folder was written.
    std::optional<std::string>* folder_not_synced = nullptr;
};

// Writes `input_paths` (at least one) as one file at `output_path`. Throws std::invalid_argument
// for an empty list, std::runtime_error for inputs that cannot be joined, and whatever the media
// layer throws. Returns normally after a cancellation (nothing is left at the output path); the
// caller tells it apart from success by its cancel object.
void join_files(const std::vector<std::string>& input_paths, const std::string& output_path,
                const JoinOptions& options = {});

// The kept segments (global time) that fall within one file, in file-local time; a segment only
// touching the file at a boundary belongs to the neighbour; none gives the whole file.
std::vector<JoinRange> get_file_segments(const std::optional<std::vector<JoinRange>>& global_segments,
                                         const splicora::Fraction& file_start, const splicora::Fraction& file_end);

// Why a file cannot be one of the files of a join (a FailureKind::Join... failure whose first value
// is the file's name); none: the file can join.
using JoinRefusal = splicora::Failure;

// Why `other` cannot continue the output whose streams come from `first` (none when it can).
// `copy_video` is false when the whole video is re-encoded (sizes and formats may then differ).
JoinRefusal join_incompatibility(const std::string& first_path, const std::string& other_path, bool copy_video,
                                 const splicora::AudioExportInfo* audio_export_info);

}  // namespace vlr::models
