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

// FFmpeg's guessed frame rate of the first video stream, in lowest terms, taken as the whole or
// 1000/1001 rate it lies within 1/10000 of; absent without a video stream or when no rate can be
// guessed.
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

// Timelines count in whole frames at one rate. A kept stretch of a file with pictures holds the
// pictures the video export keeps of it, counted from the file's first picture whatever its
// presentation time (readers count a file's frames from its first picture); elsewhere the
// stretch's times are rounded to frames.
struct TimelineFile {
    const splicora::MediaContainer* media = nullptr;  // none: times are rounded
    splicora::Fraction offset;                        // where the file starts on the joined timeline
    splicora::Fraction duration;
};
struct FramePiece {
    int file_index = 0;
    std::int64_t first = 0, end = 0;  // the file's frames [first, end)
    std::int64_t position = 0;        // the timeline frame it starts at when the gaps are kept
    std::size_t number = 0;           // its position among the pieces given, from 1
    std::int64_t length() const { return end - first; }
};
// t × rate, rounded half to even.
std::int64_t frames_at(const splicora::Fraction& t, const splicora::Fraction& rate);
// The file's frames [first, end) that a stretch of it (file-local seconds) keeps.
std::pair<std::int64_t, std::int64_t> kept_frames(const TimelineFile& file, const splicora::Fraction& start,
                                                  const splicora::Fraction& end, const splicora::Fraction& rate);
// How many frames the file holds: its pictures, or its duration in frames without any.
std::int64_t file_frames(const TimelineFile& file, const splicora::Fraction& rate);
// The pieces in frames, in order; a piece that keeps no frame is left out.
std::vector<FramePiece> frame_pieces(const std::vector<FileSegment>& pieces, const std::vector<TimelineFile>& files,
                                     const splicora::Fraction& rate);
// The one file of a single-source timeline, and its kept segments as pieces of it.
std::vector<TimelineFile> single_timeline_file(const splicora::MediaContainer& media);
std::vector<FileSegment> segments_as_pieces(const std::vector<KeptSegment>& segments);
// The files of a join.
std::vector<TimelineFile> joined_timeline_files(const JoinEntryList& file_entries);
// The length of the pieces laid end to end, and the end of the last one when the gaps are kept.
std::int64_t frame_pieces_length(const std::vector<FramePiece>& pieces);
std::int64_t frame_pieces_end(const std::vector<FramePiece>& pieces);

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
