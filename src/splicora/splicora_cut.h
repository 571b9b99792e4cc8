// The entry of the cutting engine: writes the kept time ranges of one indexed source file to a new
// file (or one file per kept range), copying whole groups of pictures and re-encoding only around
// cuts; plus the segment planning it runs first.
//
// Usage: index the source once, plan nothing by hand, cut:
//     splicora::MediaContainer source("in.mp4");                  // one demuxing pass
//     splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
//     splicora::splicora_cut(source, {{Fraction(1, 2), Fraction(17, 5)}, {Fraction(5), source.duration}},
//                            "out.mp4", {.audio_export_info = &audio});
// make_cut_segments shows the plan the run follows (which pieces are copied, which re-encoded).
#pragma once

#include "splicora/export_plan.h"
#include "splicora/fraction.h"
#include "splicora/media_container.h"
#include "splicora/output_format.h"
#include "splicora/stream_generator.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace splicora {

using TimeRange = std::pair<Fraction, Fraction>;

// The kept ranges (file-local) moved to absolute stream time; ranges touching the file's start or
// end (within one microsecond) are opened to -10 s and duration + 10 s. With video, the bounds of a
// range that holds pictures then move on to the first picture at or after them (the range keeps
// the same pictures, and lasts a whole number of them), and ranges that come to touch are joined.
// In a file whose container hides the pictures before its first shown one (an MP4 edit list that
// starts inside a group), no range starts before that picture: nothing hidden comes back.
std::vector<TimeRange> make_adjusted_segment_times(const std::vector<TimeRange>& positive_segments,
                                                   const MediaContainer& media_container);

// Splits the (absolute) kept ranges along the groups of pictures; files without video are split
// into chunks of about 20 s. Throws for a source with neither video nor audio frame times.
std::vector<CutSegment> make_cut_segments(const MediaContainer& media_container,
                                          const std::vector<TimeRange>& positive_segments, bool keyframe_mode = false);

// Plain data version of the planning, used by make_cut_segments and by the table tests.
struct PlanningInput {
    bool has_video = false;
    Fraction start_time;
    Fraction duration;
    std::vector<Fraction> gop_start_times;                          // absolute seconds, per GOP
    std::vector<std::pair<std::int64_t, std::int64_t>> gop_dts;     // (start_dts, end_dts), per GOP
    std::optional<std::pair<Fraction, Fraction>> first_audio_span;  // first and last audio frame time
    // The first shown picture when the first group starts before it with pictures the container
    // hides: that group is never copied whole (in "Keyframes only" too its shown part is
    // re-encoded).
    std::optional<Fraction> first_shown_picture;
};
std::vector<TimeRange> make_adjusted_segment_times(const std::vector<TimeRange>& positive_segments,
                                                   const Fraction& start_time, const Fraction& duration);
std::vector<CutSegment> make_cut_segments(const PlanningInput& input, const std::vector<TimeRange>& positive_segments,
                                          bool keyframe_mode = false);

// The file names of segment mode: the index replaces the last "#" of the file name, or goes
// before its last ".", or is appended; folders are never touched.
std::string segment_output_path(const std::string& out_path, std::size_t index, std::size_t count);
// How many files segment mode writes: one per range as make_adjusted_segment_times gives them
// (ranges that come to touch on whole pictures are one file).
std::size_t segment_file_count(const std::vector<TimeRange>& positive_segments, const MediaContainer& media_container);

// One file of a run: where it goes, the kept ranges it holds (as make_adjusted_segment_times
// gives them) and its cut segments (all marked for re-encoding in RECODE mode).
struct OutputFilePlan {
    std::string target;
    std::vector<TimeRange> ranges;
    std::vector<CutSegment> cut_segments;
};
// The files a run of these kept ranges (file-local) to `out_path` writes in that video mode: one,
// or in segment mode one per adjusted range (segment_output_path names them), each planned from
// its own range alone. Throws when a single file would hold no range.
std::vector<OutputFilePlan> plan_output_files(const MediaContainer& media_container,
                                              const std::vector<TimeRange>& positive_segments,
                                              const std::string& out_path, bool segment_mode, VideoExportMode mode);

// The refusal of a source whose video no mode can cut right: its pictures are shown in another
// order than they are stored, and it gives them no presentation times.
inline constexpr char PICTURES_IN_DECODING_ORDER[] =
    "The video track cannot be cut: its pictures are shown in another order than they are stored, but the "
    "file gives them no presentation times (every picture's time is its decoding time)";
// Whether the file's video is such a stream (found from the first pictures, decoded); an export
// of it is refused with PICTURES_IN_DECODING_ORDER. Throws when the file cannot be opened.
bool pictures_shown_out_of_stored_order(const std::string& path);

// Makes the output stream and generator of a source audio track that is re-encoded (its
// AudioExportSettings name an encoder instead of "passthru"); called before the header is written.
using AudioTrackEncoderFactory = std::function<std::unique_ptr<StreamGenerator>(
    OutputContainer& output, int track_index, const AudioExportSettings& settings)>;

// The optional inputs and outputs of one export; every member has its default, so callers set
// only what they use:
//     splicora_cut(mc, ranges, "out.mp4", {.audio_export_info = &audio, .progress = &progress});
struct CutOptions {
    const AudioExportInfo* audio_export_info = nullptr;  // none: no audio stream is written by the engine
    // Re-encodes the tracks whose settings are not "passthru" (required when there are such).
    const AudioTrackEncoderFactory* audio_track_encoder = nullptr;
    std::optional<std::string> log_level{};  // handed to the segment encoders
    ProgressCallback* progress = nullptr;
    // Progress values per cut segment: every value emitted is multiplied by it; above 1, a
    // re-encoded piece also reports the steps it has done (the share of its pictures encoded).
    long long progress_steps_per_segment = 1;
    std::optional<VideoSettings> video_settings{};  // none: SPLICORA mode, NORMAL quality
    bool segment_mode = false;                      // one file per kept range
    const CancelObject* cancel_object = nullptr;
    const std::vector<StreamGeneratorFactory>* external_generator_factories = nullptr;
    // Per source subtitle track: false leaves it out (none, or a track without a flag: written).
    const std::vector<bool>* subtitle_tracks = nullptr;
    std::map<std::string, long long>* stats_out = nullptr;  // the video cutters' counters, summed over the files
    std::string encoded_by = DEFAULT_ENCODED_BY;            // container metadata "ENCODED_BY"
    // The streams the output gets, planned by the caller for `out_path` with these options (none:
    // planned here the same way). The run follows it and decides no stream of its own.
    const OutputStreamPlan* stream_plan = nullptr;
    // The files of the run, planned by the caller with plan_output_files for these ranges, path,
    // segment mode and video mode (none: planned here the same way).
    const std::vector<OutputFilePlan>* output_files = nullptr;
    // Each file the run completed, in the order written (the output file, or the numbered files of
    // segment mode).
    std::vector<std::string>* written_files = nullptr;
    // Set to why the folder of a file the run completed could not be written to the disk after the
    // file was renamed into place (the first such reason of the run; see commit_written_file): the
    // file is saved, but a power cut before the system writes the folder could still lose it. Left
    // as it is when every folder was written.
    std::optional<std::string>* folder_not_synced = nullptr;
};

enum class CutOutcome { COMPLETED, CANCELLED };

// Runs one export on the calling thread. Each output is written to a temporary file beside the
// target, flushed to the disk and renamed when complete (a flush or rename that fails throws, naming
// the target, and leaves an older file of its name as it was); failed or cancelled outputs leave no
// file. In segment mode each file holds what an export of its range alone would hold: a group of
// pictures that two ranges share is written into both files. The streams go out in
// this order: video, the audio tracks (source order), the external generators' streams, the
// source's subtitle tracks (text subtitles converted where the container needs another format).
// Nothing chosen is ever left out: a stream the container cannot carry, or a video or audio stream
// that gets no packet while its source has frames in the kept ranges, fails the export, naming the
// stream and the container. The cancel flag is
// read for every packet and every re-encoded picture: once it is set the run stops there, without
// flushing an encoder or finishing a file, and returns CANCELLED (outputs already complete in
// segment mode stay). Throws when the export fails, also when it would write no video frame where
// the source has pictures in the kept ranges, or (H.264, H.265, MPEG-2) fewer pictures than its
// plan keeps from a source found undamaged.
CutOutcome splicora_cut(const MediaContainer& media_container, const std::vector<TimeRange>& positive_segments,
                        const std::string& out_path, const CutOptions& options = {});

}  // namespace splicora
