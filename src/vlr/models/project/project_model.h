// The editing state of the one open project: the ordered source files (a JoinModel), the cut ranges
// (a CutsModel), the path of the first file, the stored playback position, the frame-snapped edit
// selection, the A/B loop range, one analysed-track record per audio track of the first file and the
// caches of analysis results (voice activity per track set, speech, speechless, black frames).
//
//     ProjectModel project;                   // one per workspace, for the life of the process
//     project.attach_media_container(c, p);   // media_changed(c); position, selection, loop reset
//     project.mark_in(); project.mark_out();  // selection_changed
//     project.cut_selection();                // cuts_changed, export_duration_changed
//     Json state = project.save_state();      // the model's keys of the project file
//
// Every change of the join list runs one reaction, after the cuts model has pruned its cuts: the
// analysed-track records are rebuilt for the first file, the voice-activity and black-frame caches
// are emptied, the speech and speechless stores are emptied (each announcing it when it held
// anything), and media_changed is emitted once. The model does no background work: containers opened
// elsewhere are attached, or files are opened synchronously by open_media and add_media.
//
// Threads: created and changed on the GUI thread; signals emitted there reach GUI-thread slots
// synchronously, in connection order, before the call returns. Detection tasks on pool threads may
// call get_analyzed_track, join_model (whose reads are thread-safe) and the cache operations
// (get/cache_vad_segments, get/set_speech_segments, get_speechless_segments): those take the model's
// lock for one indivisible step each and hand out shared records or whole copies, never a partly
// rebuilt map. set_speech_segments called on a pool thread emits there; GUI listeners receive it
// queued.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"
#include "vlr/models/analysis/analysis_model.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/media/analyzed_audio_track.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

inline constexpr const char* OPEN_MEDIA_FAILED_MESSAGE = "Failed to open media file";
inline constexpr const char* ADD_MEDIA_FAILED_MESSAGE = "Failed to add media file";
// Before the path of a project's media file that does not exist.
inline constexpr const char* MEDIA_NOT_FOUND_PREFIX = "Media file not found: ";
// Before the message of a failure of load_state, on standard output.
inline constexpr const char* LOAD_STATE_ERROR_PREFIX = "Error loading project state: ";
// How far the duration of a media file found elsewhere may differ from the project's record.
inline constexpr double MEDIA_DURATION_TOLERANCE = 0.05;
// The span that stands in for a frame in a file without video, seconds.
inline constexpr double FRAME_SPAN_WITHOUT_VIDEO = 0.1;
// Denominator limit of floating-point times entering the selection.
inline constexpr std::int64_t SELECTION_MAX_DENOMINATOR = 1000000;

// Keys of the model's section of the project file, in the order written.
namespace project_keys {
inline constexpr char MEDIA_PATH[] = "media_path";
inline constexpr char JOIN_FILES[] = "join_files";
// What each file of the media is, in the order of the files: {"duration": seconds, "streams":
// {"video", "audio", "subtitle"}: counts}; what a file found elsewhere must match.
inline constexpr char MEDIA_FILES[] = "media_files";
inline constexpr char MEDIA_DURATION[] = "duration";
inline constexpr char MEDIA_STREAMS[] = "streams";
inline constexpr char PLAYBACK_POSITION[] = "playback_position";
inline constexpr char SELECTION[] = "selection";
inline constexpr char LOOP_RANGE[] = "loop_range";
inline constexpr char LOOP_ENABLED[] = "loop_enabled";
inline constexpr char CUTS[] = "cuts";
inline constexpr char SPEECH_SEGMENTS[] = "speech_segments";
inline constexpr char SPEECHLESS_SEGMENTS[] = "speechless_segments";
inline constexpr char BLACK_DETECTION[] = "black_detection";
// Members of a speech segment.
inline constexpr char SEGMENT_START[] = "start";
inline constexpr char SEGMENT_END[] = "end";
// Members of "black_detection" and of its "params" and "detection_area".
inline constexpr char BLACK_SEGMENTS[] = "segments";
inline constexpr char BLACK_PARAMS[] = "params";
inline constexpr char BLACK_DETECTION_AREA[] = "detection_area";
// Whether the sections were drawn on the timeline when the project was saved (absent: drawn).
inline constexpr char BLACK_SHOWN[] = "shown";
inline constexpr char BLACK_AVG_BRIGHTNESS[] = "avg_brightness";
inline constexpr char BLACK_MAX_BRIGHTNESS[] = "max_brightness";
inline constexpr char BLACK_MIN_FRAMES[] = "min_frames";
inline constexpr char AREA_TOP[] = "top";
inline constexpr char AREA_LEFT[] = "left";
inline constexpr char AREA_RIGHT[] = "right";
inline constexpr char AREA_BOTTOM[] = "bottom";
}  // namespace project_keys

// The record of a media file a project keeps ("media_files" entries): its duration and its count of
// video, audio and subtitle streams.
Json media_signature(const splicora::MediaContainer& container);
// Why a file is not the one a saved record describes (its streams or, beyond
// MEDIA_DURATION_TOLERANCE, its duration differ); none when it matches or the record says nothing.
std::optional<std::string> media_signature_mismatch(const Json& saved, const splicora::MediaContainer& container);

using OptionalTimeRange = std::optional<TimeRange>;
// The selection in exact global seconds.
using ExactRange = std::pair<splicora::Fraction, splicora::Fraction>;
// The key of the voice-activity cache: the audio track indices analysed together (order and
// repetition make no difference).
using TrackIndexSet = std::set<int>;
using SpeechSegments = std::vector<SpeechSegment>;

// Facts about the first file.
struct MediaInfo {
    std::string path;
    splicora::Fraction duration;  // the first file only, not the joined total
    bool has_video = false;
    bool has_audio = false;
    int audio_tracks = 0;
    std::optional<int> width;  // none without a video stream
    std::optional<int> height;

    friend bool operator==(const MediaInfo&, const MediaInfo&) = default;
};

class ProjectModel : public QObject {
    Q_OBJECT

public:
    explicit ProjectModel(QObject* parent = nullptr);
    ~ProjectModel() override;

    // --- source files and media (GUI thread) ---

    // The owned join list (created here, never replaced) and cut list.
    JoinModel* join_model() const { return join_model_; }
    CutsModel* cuts_model() const { return cuts_model_.get(); }
    // The first file's container; null without media.
    std::shared_ptr<splicora::MediaContainer> media_container() const;
    // The first file's path; none without media.
    const std::optional<std::string>& media_path() const { return media_path_; }

    // Closes everything, then opens and appends this one file (blocking). False, with last_error
    // "Failed to open media file" (or the error's text), when it cannot be opened: the old media is
    // closed by then. Never throws. A long file's index is read in parts with `helpers` where they
    // run parts (JoinModel::add_file).
    bool open_media(const std::string& path, const splicora::IndexHelpers& helpers = {});
    // Appends one file (blocking); false with "Failed to add media file" (or the error's text).
    // Position, selection, loop and cuts are untouched.
    bool add_media(const std::string& path, const splicora::IndexHelpers& helpers = {});
    // JoinModel::remove_file / move_file; false (and no signal) for indices out of range.
    bool remove_media(int index);
    bool reorder_media(int from_index, int to_index);
    // Replaces the join list by one opened container (the list takes it over). Entry path:
    // `media_path` when not empty, else the container's path. Then position 0.0, no selection, loop
    // off and no loop range, without signals (media_changed listeners still see the old values).
    // Cuts set after the call stay.
    void attach_media_container(std::shared_ptr<splicora::MediaContainer> container,
                                const std::optional<std::string>& media_path = std::nullopt);
    // The same with several opened containers joined in order, as one change of the list (one
    // media_changed with the whole list after the one for the emptied list).
    void attach_media_containers(std::vector<JoinModel::OpenedContainer> containers);
    // Closes all files; position, selection, loop and every cache back to empty without their
    // signals; the cuts model is reset (cuts_changed with an empty list, export_duration_changed 0).
    void close_media();
    // close_media, then the basic fields once more.
    void reset();

    const std::optional<std::string>& last_error() const { return last_error_; }
    bool has_media() const { return media_container() != nullptr; }
    // The joined total, 0 without files.
    splicora::Fraction get_media_duration() const;
    std::optional<MediaInfo> get_media_info() const;
    // The record of that audio track of the first file; null without one. Any thread; the record
    // stays valid for the caller after the model has replaced it.
    std::shared_ptr<AnalyzedAudioTrack> get_analyzed_track(int track_index) const;
    // The records of every audio track of the first file. Any thread.
    std::vector<std::shared_ptr<AnalyzedAudioTrack>> analyzed_tracks() const;

    // --- analysis result caches (GUI thread; the ones named in the header comment also on pools) ---

    std::optional<SpeechSegments> get_cached_vad_segments(const TrackIndexSet& track_indices) const;
    // Replaces the entry of that key; no signal.
    void cache_vad_segments(const TrackIndexSet& track_indices, SpeechSegments segments);
    void clear_vad_cache();
    // Stores a copy; always emits speech_segments_changed.
    void set_speech_segments(SpeechSegments segments);
    SpeechSegments get_speech_segments() const;
    // Stores a copy; always emits speechless_segments_changed.
    void set_speechless_segments(TimeRanges segments);
    TimeRanges get_speechless_segments() const;
    // Each stored pair as a two-element list of doubles.
    QVariantList get_speechless_segments_for_qml() const;
    // Empties the speech store, then the speechless store; emits speech_segments_changed, then
    // speechless_segments_changed, also when both were empty.
    void clear_vad_results();
    std::optional<BlackDetectionCache> get_black_detection_cache() const;
    // No signal; none empties the cache.
    void set_black_detection_cache(std::optional<BlackDetectionCache> cache);
    void clear_black_detection_cache();

    // --- selection (GUI thread) ---

    // Sets the selection (bounds in either order) or, when a bound is absent, clears it; always
    // emits selection_changed. Bounds become the nearest rationals with a denominator of at most
    // 1,000,000; with media they are clamped to the timeline and snapped outwards to frame starts
    // (start: the frame at or before, end: the frame at or after, or the end of the file). A bound
    // that is not finite throws std::invalid_argument before anything changes.
    void set_selection(std::optional<double> start, std::optional<double> end);
    void clear_selection() { set_selection(std::nullopt, std::nullopt); }
    OptionalTimeRange get_selection() const;
    // The stored selection, exact.
    const std::optional<ExactRange>& selection() const { return selection_; }
    // (start of the frame nearest to `position`, start of the next frame or the end of its file),
    // global seconds; ties go to the earlier frame. Without media (p, p); in a file without video
    // (p, min(p + 0.1, total duration)). Used by the mark commands.
    TimeRange get_frame_bounds(double position) const;
    // The marks use the stored playback position when `position` is absent; without media they do
    // nothing. mark_in: the selection starts at the frame at the position, keeping that frame inside.
    void mark_in(std::optional<double> position = std::nullopt);
    // The selection ends after the frame at the position, keeping that frame inside.
    void mark_out(std::optional<double> position = std::nullopt);
    // The selection ends at the start of the frame at the position (only with a selection, and only
    // when that frame starts after the selection's start).
    void mark_out_exclusive(std::optional<double> position = std::nullopt);
    void select_all();
    void select_to_start(std::optional<double> position = std::nullopt);
    void select_to_end(std::optional<double> position = std::nullopt);
    // Whether the frame with that global index starts inside the selection (start inclusive, end
    // exclusive, compared exactly); false without selection, without media or without video.
    bool is_frame_index_in_selection(std::int64_t frame_index) const;

    // --- playback position and loop (GUI thread) ---

    // Stores the position; no signal (the workspace emits playback_position_changed itself when it
    // restores a project).
    void set_playback_position(double position) { playback_position_ = position; }
    double get_playback_position() const { return playback_position_; }
    // Switching on needs a stored loop range; emits loop_enabled_changed on a change only.
    void set_loop_enabled(bool enabled);
    // Absent bound: clears the range (loop_range_changed with none when one was stored), then
    // switches looping off (loop_enabled_changed). Otherwise the bounds in order, clamped to the
    // timeline when it has a length, never snapped; loop_range_changed when the pair changed. A
    // bound that is not finite throws std::invalid_argument before anything changes.
    void set_loop_range(std::optional<double> start, std::optional<double> end);
    void clear_loop() { set_loop_range(std::nullopt, std::nullopt); }
    const OptionalTimeRange& get_loop_range() const { return loop_range_; }
    bool is_loop_enabled() const { return loop_enabled_; }

    // --- cut commands (GUI thread; undo scopes are opened by the callers) ---

    // add_cut with the selection's exact bounds; nothing without a selection.
    void cut_selection();
    // Keeps only the selection: cuts (0, start) and (end, total) as two separate edits.
    void cut_unselected();
    void uncut_selection();
    void cut_range(double start, double end);
    void cut_ranges(const TimeRanges& ranges);
    void uncut_range(double start, double end);
    void clear_cuts();
    std::vector<TimeRange> get_cuts() const;
    splicora::Fraction get_export_duration() const;
    splicora::Fraction update_export_duration();
    std::optional<TimeRange> current_or_next_cut(double timestamp) const;

    // --- the model's section of the project file ---

    // "media_path", "join_files", "playback_position", "selection", "loop_range", "loop_enabled",
    // "cuts", and when not empty "speech_segments", "speechless_segments", "black_detection".
    // Emits project_saved after the map is complete.
    Json save_state();
    // Sections of a map whose JSON form is made later: the key and a function, owning a frozen copy
    // of the values, that makes it on any thread.
    using DeferredSections = std::vector<std::pair<std::string, std::function<Json()>>>;
    // The same map with "cuts" (the costly one) as a placeholder that `deferred` fills in.
    Json save_state(DeferredSections& deferred);
    // Applies such a map: every file of "join_files" (more than one) in order, else "media_path";
    // then position, selection, loop, cuts, speech and speechless segments, each only when present.
    // A missing media file stops it with last_error "Media file not found: " + its path; a file that
    // does not open stops it with the open failure. A value of the wrong form is skipped and reported
    // on standard output after "Error loading project state: ". True (and project_loaded) when every
    // present key was applied.
    bool load_state(const Json& state);

signals:
    void media_changed(const std::shared_ptr<splicora::MediaContainer>& container);
    void playback_position_changed(double position);
    void selection_changed(const vlr::models::OptionalTimeRange& selection);
    void loop_range_changed(const vlr::models::OptionalTimeRange& loop_range);
    void loop_enabled_changed(bool enabled);
    void cuts_changed(const vlr::models::GlobalCutList& cuts);
    void export_duration_changed(const splicora::Fraction& duration);
    void project_loaded();
    void project_saved();
    void speech_segments_changed();
    void speechless_segments_changed();

private:
    void on_join_files_changed();
    void init_analyzed_tracks(const std::shared_ptr<splicora::MediaContainer>& container);
    // Empties both segment stores; announces each store that held anything.
    void drop_segment_stores();
    void clear_basic_fields();

    JoinModel* join_model_;  // child of this object
    std::unique_ptr<CutsModel> cuts_model_;
    std::optional<std::string> media_path_;
    double playback_position_ = 0.0;
    std::optional<ExactRange> selection_;
    std::optional<std::string> last_error_;
    bool loop_enabled_ = false;
    OptionalTimeRange loop_range_;

    // Guards the records and the caches below, which pool threads read.
    mutable std::mutex mutex_;
    std::map<int, std::shared_ptr<AnalyzedAudioTrack>> analyzed_tracks_;
    std::map<TrackIndexSet, SpeechSegments> vad_segment_cache_;
    SpeechSegments speech_segments_;
    TimeRanges speechless_segments_;
    std::optional<BlackDetectionCache> black_detection_cache_;
};

// The QML element "ProjectModel" of "VLR.Models" 1.
class QmlProjectModel : public ProjectModel {
    Q_OBJECT
public:
    using ProjectModel::ProjectModel;
};
void register_project_model_qml_type();

}  // namespace vlr::models
