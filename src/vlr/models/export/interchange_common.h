// What the interchange writers share: the facts they read of media containers and join lists,
// the per-file pieces' aggregates, path forms and the final atomic write.
#pragma once

#include "splicora/splicora.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/export/otio_export.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace splicora {
class MediaContainer;
struct AudioTrack;
}  // namespace splicora

namespace vlr::models::exporters {

// The audio sample depth stated in Final Cut Pro 7 XML, whatever the source's sample format.
inline constexpr char DEPTH[] = "16";

inline constexpr char FRAME_RATE_REQUIRED[] = "Video stream must have frame rate";

// The file name of a path: the text after its last "/" or "\", with a drive prefix ("C:") split
// off as well ("D:\Footage\take 3.mp4" and "C:take 3.mp4" give "take 3.mp4").
std::string path_final_component(const std::string& path);
// The path made absolute against the current directory with symbolic links resolved as far as
// the path exists.
std::string resolved_absolute_path(const std::string& path);
// The path made absolute against the current directory and normalised (no "." or "..", no
// doubled separators); links are kept.
std::string normalised_absolute_path(const std::string& path);

// FFmpeg's guessed frame rate of the first video stream, in lowest terms; absent without a video
// stream or when no rate can be guessed.
std::optional<splicora::Fraction> guessed_rate(const splicora::MediaContainer& media);
// The frame size and guessed rate of the first video stream. Throws std::runtime_error with
// `no_video_message` without a video stream, and FRAME_RATE_REQUIRED without a rate.
struct VideoFormat {
    int width = 0;
    int height = 0;
    splicora::Fraction rate;
};
VideoFormat video_format(const splicora::MediaContainer& media, const char* no_video_message);
// Facts of an audio track's stream.
int sample_rate(const splicora::AudioTrack& track);
int channel_count(const splicora::AudioTrack& track);
std::string channel_layout_name(const splicora::AudioTrack& track);  // "stereo", "5.1(side)", ...

// Whether a join list asks for the per-file layout: present with more than one entry.
bool is_multi_file(const std::optional<JoinEntryList>& file_entries);

// Where a piece starts on the joined timeline: its file's cumulative offset plus its local start.
// Throws std::out_of_range for a file index outside the list.
splicora::Fraction get_global_position(const FileSegment& seg, const JoinEntryList& file_entries);
// The largest audio track count of the files (0 for none).
int max_audio_track_count(const JoinEntryList& file_entries);
bool any_file_has_video(const JoinEntryList& file_entries);
// The summed length of the kept segments.
splicora::Fraction kept_duration(const std::vector<KeptSegment>& segments);
// The summed length of the pieces.
splicora::Fraction pieces_duration(const std::vector<FileSegment>& pieces);

// One name per file of the join: its file name, and for a later file whose name an earlier
// different file already uses, the name followed by " (2)", " (3)", ... so that no two files of a
// join share an id.
std::vector<std::string> unique_file_ids(const JoinEntryList& file_entries);
// One reference target per file of the join: its file name, or its resolved absolute path when
// another file of the join at a different path has the same file name.
std::vector<std::string> unique_reference_targets(const JoinEntryList& file_entries);

// Replaces `file_path` with `bytes` through a temporary file and a rename. Throws
// std::runtime_error("Could not write timeline file: <path>") when that fails.
void write_timeline_bytes(const std::string& file_path, std::string_view bytes);

}  // namespace vlr::models::exporters
