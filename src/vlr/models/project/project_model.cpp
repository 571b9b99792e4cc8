/*
 * Holds the state of one open project (media, playback position, selection, loop, cuts and
 * analysis results) and turns it into JSON and back. Media changes go through the join list, whose
 * files_changed signal leads to on_join_files_changed; that gives the cut list its new container
 * and drops results found in the former files. The selection is kept as exact fractions, fitted to
 * frame times when media is open, and handed out as doubles. Analysis results are guarded by
 * mutex_, and their signals go out after the lock is released. Loading opens the media first,
 * because opening clears the values restored after it.
 */
#include "vlr/models/project/project_model.h"

#include <QQmlEngine>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "splicora/splicora.h"
#include "vlr/models/cuts/cut_edits.h"
#include "vlr/models/project/loop_rules.h"
#include "vlr/models/project/project_values.h"

namespace vlr::models {

using splicora::Fraction;
using splicora::MediaContainer;

namespace {

const splicora::logging::Logger log("vlr.models.project_model");

constexpr char QML_MODULE[] = "VLR.Models";

// Throws std::invalid_argument for NaN and infinities. NaN has to be caught by its own test, since
// comparisons such as s > e are false for it and would let it pass through ordering and clamping.
void check_finite(double value, const char* what) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(std::string(what) + " is not a finite number");
    }
}

bool is_finite_pair(const TimeRange& pair) { return std::isfinite(pair.first) && std::isfinite(pair.second); }

Json pair_json(const OptionalTimeRange& pair) {
    if (!pair) {
        return nullptr;
    }
    return Json::array({pair->first, pair->second});
}

// Gives a list of two-element lists, such as [[1.0, 2.5], [4.0, 5.0]]. Starting from Json::array()
// makes an empty input come out as an empty list and not as null.
Json pairs_json(const TimeRanges& pairs) {
    Json out = Json::array();
    for (const auto& [start, end] : pairs) {
        out.push_back(Json::array({start, end}));
    }
    return out;
}

Json black_detection_json(const BlackDetectionCache& cache) {
    namespace k = project_keys;
    Json params = Json::object();
    params[k::BLACK_AVG_BRIGHTNESS] = cache.params.avg_brightness_threshold;
    params[k::BLACK_MAX_BRIGHTNESS] = cache.params.max_brightness_threshold;
    params[k::BLACK_MIN_FRAMES] = cache.params.min_black_frames;
    Json area = Json::object();
    area[k::AREA_TOP] = cache.detection_area.top;
    area[k::AREA_LEFT] = cache.detection_area.left;
    area[k::AREA_RIGHT] = cache.detection_area.right;
    area[k::AREA_BOTTOM] = cache.detection_area.bottom;
    Json out = Json::object();
    out[k::BLACK_SEGMENTS] = pairs_json(cache.segments);
    out[k::BLACK_PARAMS] = std::move(params);
    out[k::BLACK_DETECTION_AREA] = std::move(area);
    return out;
}

// All or nothing: one entry that is no object, lacks a bound or has a bound json_seconds refuses
// makes the whole result empty, so the caller never stores part of a list. An empty array is valid
// and gives an empty list.
std::optional<SpeechSegments> speech_segments_from_json(const Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    SpeechSegments out;
    out.reserve(value.size());
    for (const auto& entry : value) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        const auto start = entry.find(project_keys::SEGMENT_START);
        const auto end = entry.find(project_keys::SEGMENT_END);
        if (start == entry.end() || end == entry.end()) {
            return std::nullopt;
        }
        const auto s = json_seconds(*start);
        const auto e = json_seconds(*end);
        if (!s || !e) {
            return std::nullopt;
        }
        SpeechSegment segment;
        segment.start = *s;
        segment.end = *e;
        out.push_back(segment);
    }
    return out;
}

// The error_code overload reports a failed lookup as false where the other one would throw, so a
// path that cannot be examined counts as missing.
bool file_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(path), ec);
}

}  // namespace

ProjectModel::ProjectModel(QObject* parent)
    : QObject(parent), join_model_(new JoinModel(this)), cuts_model_(std::make_unique<CutsModel>()) {
    connect(cuts_model_.get(), &CutsModel::export_duration_changed, this, &ProjectModel::export_duration_changed);
    connect(cuts_model_.get(), &CutsModel::cuts_changed, this, &ProjectModel::cuts_changed);
    // The cuts model reacts to a change of the join list before this model does.
    cuts_model_->set_join_model(join_model_);
    connect(join_model_, &JoinModel::files_changed, this, &ProjectModel::on_join_files_changed);
}

ProjectModel::~ProjectModel() {
    // The cut list lets go of the join list before the join list (a child) is destroyed.
    cuts_model_->set_join_model(nullptr);
}

std::shared_ptr<MediaContainer> ProjectModel::media_container() const { return join_model_->primary_container(); }

// ---------------------------------------------------------------------------------------------
// Source files and media.

void ProjectModel::on_join_files_changed() {
    auto container = join_model_->primary_container();
    if (container) {
        if (auto first = join_model_->get_file(0)) {
            media_path_ = first->path;
        }
        cuts_model_->set_media_container(container);
        init_analyzed_tracks(container);
    } else {
        media_path_.reset();
        cuts_model_->set_media_container(nullptr);
        // The lock ends with this block, before drop_segment_stores below takes mutex_ itself.
        std::lock_guard lock(mutex_);
        analyzed_tracks_.clear();
        vad_segment_cache_.clear();
        black_detection_cache_.reset();
    }
    // Speech found in another file set must not be taken for this one's.
    drop_segment_stores();
    emit media_changed(container);
}

// Builds the new track map without the lock and holds mutex_ only to put it in place, so readers
// meet either the old map or the complete new one. Both caches are emptied under the same lock, as
// their results belong to the former tracks.
void ProjectModel::init_analyzed_tracks(const std::shared_ptr<MediaContainer>& container) {
    std::map<int, std::shared_ptr<AnalyzedAudioTrack>> tracks;
    for (std::size_t i = 0; i < container->audio_tracks.size(); ++i) {
        auto ref = audio_track_ref(container, i);
        // Read before ref is moved from: the right side of an assignment is evaluated first, so
        // tracks[ref->index] on the next line could read a pointer already emptied. The key is the
        // track's own index, which need not equal the loop counter i.
        const int index = ref->index;
        tracks[index] = std::make_shared<AnalyzedAudioTrack>(std::move(ref));
    }
    std::lock_guard lock(mutex_);
    analyzed_tracks_ = std::move(tracks);
    vad_segment_cache_.clear();
    black_detection_cache_.reset();
}

// Empties both segment lists and signals only for a list that held something. What was there is
// noted under the lock and the signals follow after it, because a directly connected slot may call
// a getter that locks mutex_ again.
void ProjectModel::drop_segment_stores() {
    bool had_speech = false;
    bool had_speechless = false;
    {
        std::lock_guard lock(mutex_);
        had_speech = !speech_segments_.empty();
        had_speechless = !speechless_segments_.empty();
        speech_segments_.clear();
        speechless_segments_.clear();
    }
    if (had_speech) {
        emit speech_segments_changed();
    }
    if (had_speechless) {
        emit speechless_segments_changed();
    }
}

// Replaces the current media with one file. A refusal by the join list and an exception both end
// as false with last_error_ set; on success last_error_ stays empty.
bool ProjectModel::open_media(const std::string& path, const splicora::IndexHelpers& helpers) {
    last_error_.reset();
    try {
        // Closing comes before the new file is tried, so after a failed open the former media is
        // gone too.
        close_media();
        if (!join_model_->add_file(path, helpers)) {
            last_error_ = OPEN_MEDIA_FAILED_MESSAGE;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        log.warning("Opening %s failed: %s", path.c_str(), e.what());
        last_error_ = e.what();
        return false;
    }
}

// Appends to the join list without closing anything, so position, selection and loop are not reset
// here as they are by open_media. Failures are reported in the same way, through false and
// last_error_.
bool ProjectModel::add_media(const std::string& path, const splicora::IndexHelpers& helpers) {
    last_error_.reset();
    try {
        if (!join_model_->add_file(path, helpers)) {
            last_error_ = ADD_MEDIA_FAILED_MESSAGE;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        log.warning("Adding %s failed: %s", path.c_str(), e.what());
        last_error_ = e.what();
        return false;
    }
}

bool ProjectModel::remove_media(int index) { return join_model_->remove_file(index); }

bool ProjectModel::reorder_media(int from_index, int to_index) { return join_model_->move_file(from_index, to_index); }

// Wraps the single container in a list of one, so that both ways of attaching share the same
// clearing and resetting.
void ProjectModel::attach_media_container(std::shared_ptr<MediaContainer> container,
                                          const std::optional<std::string>& media_path) {
    std::vector<JoinModel::OpenedContainer> one;
    one.push_back({std::move(container), media_path});
    attach_media_containers(std::move(one));
}

// Takes over containers that are already open, in place of the current list. The fields are reset
// by direct assignment, so this method itself emits no selection or loop signal.
void ProjectModel::attach_media_containers(std::vector<JoinModel::OpenedContainer> containers) {
    join_model_->clear_files();
    // Refused containers are left out (all refused: the list stays empty); nothing more to report.
    join_model_->add_containers(std::move(containers));
    playback_position_ = 0.0;
    selection_.reset();
    loop_enabled_ = false;
    loop_range_.reset();
}

void ProjectModel::clear_basic_fields() {
    media_path_.reset();
    playback_position_ = 0.0;
    selection_.reset();
}

// Clears the join list first and then the values that refer to its times or tracks. The lock
// covers only the analysis results and is released before the cut list is reset, so no call into
// another model is made while mutex_ is held.
void ProjectModel::close_media() {
    join_model_->clear_files();
    clear_basic_fields();
    loop_enabled_ = false;
    loop_range_.reset();
    {
        std::lock_guard lock(mutex_);
        analyzed_tracks_.clear();
        vad_segment_cache_.clear();
        speech_segments_.clear();
        speechless_segments_.clear();
        black_detection_cache_.reset();
    }
    cuts_model_->reset();
}

void ProjectModel::reset() {
    close_media();
    clear_basic_fields();
}

// The length of the whole joined sequence, unlike the duration in get_media_info, which is that of
// the primary container alone.
Fraction ProjectModel::get_media_duration() const { return join_model_->total_duration(); }

std::optional<MediaInfo> ProjectModel::get_media_info() const {
    const auto container = media_container();
    if (!container) {
        return std::nullopt;
    }
    MediaInfo info;
    info.path = media_path_.value_or(std::string());
    info.duration = container->duration;
    info.has_video = container->video_stream != nullptr;
    info.audio_tracks = static_cast<int>(container->audio_tracks.size());
    info.has_audio = info.audio_tracks > 0;
    // Without a video stream or its codec parameters, width and height keep the defaults of
    // MediaInfo.
    if (container->video_stream && container->video_stream->codecpar) {
        info.width = container->video_stream->codecpar->width;
        info.height = container->video_stream->codecpar->height;
    }
    return info;
}

// The index is the track's own, as set by init_analyzed_tracks; an unknown one gives null. The
// shared pointer keeps the track alive for the caller even if a media change replaces the map
// meanwhile.
std::shared_ptr<AnalyzedAudioTrack> ProjectModel::get_analyzed_track(int track_index) const {
    std::lock_guard lock(mutex_);
    const auto it = analyzed_tracks_.find(track_index);
    return it == analyzed_tracks_.end() ? nullptr : it->second;
}

// Copies the pointers under the lock, in ascending order of track index because the map is sorted
// by it. The caller can then walk the result without holding mutex_.
std::vector<std::shared_ptr<AnalyzedAudioTrack>> ProjectModel::analyzed_tracks() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<AnalyzedAudioTrack>> tracks;
    tracks.reserve(analyzed_tracks_.size());
    for (const auto& [index, track] : analyzed_tracks_) tracks.push_back(track);
    return tracks;
}

// ---------------------------------------------------------------------------------------------
// Analysis result caches.

std::optional<SpeechSegments> ProjectModel::get_cached_vad_segments(const TrackIndexSet& track_indices) const {
    // The whole set of tracks is the key: a result stored for tracks 1 and 2 is not found when
    // asking for track 1 alone. No value means nothing is stored, while an empty list is a stored
    // result without speech.
    std::lock_guard lock(mutex_);
    const auto it = vad_segment_cache_.find(track_indices);
    if (it == vad_segment_cache_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void ProjectModel::cache_vad_segments(const TrackIndexSet& track_indices, SpeechSegments segments) {
    std::lock_guard lock(mutex_);
    vad_segment_cache_[track_indices] = std::move(segments);
}

// Forgets the results kept per track set but leaves the current speech and speechless segments
// alone; clear_vad_results does the opposite.
void ProjectModel::clear_vad_cache() {
    std::lock_guard lock(mutex_);
    vad_segment_cache_.clear();
}

// The inner block ends the lock before the signal, so a slot that calls get_speech_segments at
// once can take mutex_. The signal is sent even when the new list equals the old one.
void ProjectModel::set_speech_segments(SpeechSegments segments) {
    {
        std::lock_guard lock(mutex_);
        speech_segments_ = std::move(segments);
    }
    emit speech_segments_changed();
}

// Returns a copy made under the lock, so a later replacement of the list cannot disturb a caller
// still reading it.
SpeechSegments ProjectModel::get_speech_segments() const {
    std::lock_guard lock(mutex_);
    return speech_segments_;
}

void ProjectModel::set_speechless_segments(TimeRanges segments) {
    {
        std::lock_guard lock(mutex_);
        speechless_segments_ = std::move(segments);
    }
    emit speechless_segments_changed();
}

TimeRanges ProjectModel::get_speechless_segments() const {
    std::lock_guard lock(mutex_);
    return speechless_segments_;
}

QVariantList ProjectModel::get_speechless_segments_for_qml() const {
    QVariantList out;
    for (const auto& [start, end] : get_speechless_segments()) {
        // The explicit QVariant keeps each pair nested. Appending a QVariantList directly would
        // pick the overload that joins lists, and two pairs would come out as four plain numbers.
        out.append(QVariant(QVariantList{start, end}));
    }
    return out;
}

// Signals both lists even if they were already empty, unlike drop_segment_stores.
void ProjectModel::clear_vad_results() {
    {
        std::lock_guard lock(mutex_);
        speech_segments_.clear();
        speechless_segments_.clear();
    }
    emit speech_segments_changed();
    emit speechless_segments_changed();
}

std::optional<BlackDetectionCache> ProjectModel::get_black_detection_cache() const {
    std::lock_guard lock(mutex_);
    return black_detection_cache_;
}

void ProjectModel::set_black_detection_cache(std::optional<BlackDetectionCache> cache) {
    std::lock_guard lock(mutex_);
    black_detection_cache_ = std::move(cache);
}

void ProjectModel::clear_black_detection_cache() { set_black_detection_cache(std::nullopt); }

// ---------------------------------------------------------------------------------------------
// Selection.

void ProjectModel::set_selection(std::optional<double> start, std::optional<double> end) {
    // One absent bound is enough to remove the selection. The signal goes out in this case too,
    // even if there was no selection before.
    if (!start || !end) {
        selection_.reset();
        emit selection_changed(get_selection());
        return;
    }
    double s = *start;
    double e = *end;
    if (s > e) {
        std::swap(s, e);
    }
    Fraction fs = Fraction::from_seconds(s, SELECTION_MAX_DENOMINATOR);
    Fraction fe = Fraction::from_seconds(e, SELECTION_MAX_DENOMINATOR);
    // Without media the total is zero, and the range is stored ordered but neither clamped nor
    // moved to frame times.
    const Fraction total = join_model_->total_duration();
    if (total > 0) {
        fs = splicora::max(Fraction(0), splicora::min(fs, total));
        fe = splicora::max(Fraction(0), splicora::min(fe, total));
        // The range grows outwards to frame times: the start goes to one at or before it, the end
        // to one at or after it. At 25 frames per second, 0.05 to 0.07 becomes 0.04 to 0.08.
        // Clamping comes first so that the lookups get times within the media.
        fs = join_model_->get_frame_time_at_or_before(fs);
        fe = join_model_->get_frame_time_at_or_after(fe);
    }
    selection_ = ExactRange{std::move(fs), std::move(fe)};
    emit selection_changed(get_selection());
}

// The conversion to double may round, so code that decides whether a frame lies inside must
// compare with selection_ itself, as is_frame_index_in_selection does.
OptionalTimeRange ProjectModel::get_selection() const {
    if (!selection_) {
        return std::nullopt;
    }
    return TimeRange{selection_->first.to_double(), selection_->second.to_double()};
}

// Gives the global start and end of the frame whose start is nearest to the position, which need
// not be the frame showing at that moment. Without media, or if the file entry has no container,
// both values are the position itself, a range of no length.
TimeRange ProjectModel::get_frame_bounds(double position) const {
    const auto primary = media_container();
    if (!primary) {
        return {position, position};
    }
    std::shared_ptr<MediaContainer> container;
    Fraction local;
    Fraction offset;
    // With several files the position is first mapped into one of them, and that file's offset is
    // added back to the bounds at the end. With a single file, local and global time are the same
    // and offset keeps its initial value.
    if (join_model_->file_count() > 1) {
        const auto [file_index, local_time] = join_model_->global_to_local_time(position);
        const auto entry = join_model_->get_file(file_index);
        if (!entry || !entry->media_container) {
            return {position, position};
        }
        container = entry->media_container;
        local = local_time;
        offset = entry->cumulative_offset;
    } else {
        container = primary;
        local = Fraction::from_seconds(position, SELECTION_MAX_DENOMINATOR);
    }
    const auto& times = container->video_frame_times();
    // A video stream without frame times has no frame to offer: the file counts as audio-only.
    if (!container->video_stream || times.empty()) {
        // Offers a span of FRAME_SPAN_WITHOUT_VIDEO from the position, cut off at the end of the
        // whole sequence, so that marking works for audio too.
        const double total = join_model_->total_duration().to_double();
        return {position, std::min(position + FRAME_SPAN_WITHOUT_VIDEO, total)};
    }
    const double x = local.to_double();
    // Frame k starts at times[k] - start_time; comparing times[k] with x + start_time is exact.
    const Fraction shifted_x = Fraction::from_double(x) + container->start_time;
    const auto n = static_cast<std::ptrdiff_t>(times.size());
    // Finds the first frame that does not start before x; this needs the frame times in ascending
    // order. The result is n when x lies after the last frame's start.
    std::ptrdiff_t idx = std::lower_bound(times.begin(), times.end(), shifted_x) - times.begin();
    auto relative = [&](std::ptrdiff_t k) {
        return (times[static_cast<std::size_t>(k)] - container->start_time).to_double();
    };
    // Steps back if the earlier frame is at least as near, so a tie goes to the earlier one. With
    // frames at 0, 0.04 and 0.08, x = 0.05 finds index 2 and steps back to 1 (0.01 against 0.03),
    // while x = 0.07 stays at 2. Testing idx >= n first keeps relative(idx) from reading past the
    // end.
    if (idx > 0 && (idx >= n || x - relative(idx - 1) <= relative(idx) - x)) {
        --idx;
    }
    idx = std::clamp<std::ptrdiff_t>(idx, 0, n - 1);
    // Global bounds: the exact file-local times plus the file's offset, rounded once.
    const auto global = [&](std::ptrdiff_t k) {
        return (times[static_cast<std::size_t>(k)] - container->start_time + offset).to_double();
    };
    const double frame_start = global(idx);
    // A frame ends where the next one starts, which also holds for uneven frame spacing. The last
    // frame has no successor and ends with its file.
    const double frame_end = idx + 1 < n ? global(idx + 1) : (container->duration + offset).to_double();
    return {frame_start, frame_end};
}

// Moves the start of the selection to the frame at the position, or at the playback position if
// none is given. The end stays unless the frame ends later: with 2 to 5 selected at 25 frames per
// second, marking at 7 gives 7.00 to 7.04. Without a selection, the one frame is selected.
void ProjectModel::mark_in(std::optional<double> position) {
    if (!has_media()) {
        return;
    }
    const auto [frame_start, frame_end] = get_frame_bounds(position.value_or(playback_position_));
    if (selection_) {
        set_selection(frame_start, std::max(selection_->second.to_double(), frame_end));
    } else {
        set_selection(frame_start, frame_end);
    }
}

// The mirror of mark_in: the marked frame is included, and the start gives way if the frame begins
// earlier. With 2 to 5 selected at 25 frames per second, marking at 1 gives 1.00 to 1.04.
void ProjectModel::mark_out(std::optional<double> position) {
    if (!has_media()) {
        return;
    }
    const auto [frame_start, frame_end] = get_frame_bounds(position.value_or(playback_position_));
    if (selection_) {
        set_selection(std::min(selection_->first.to_double(), frame_start), frame_end);
    } else {
        set_selection(frame_start, frame_end);
    }
}

// Ends the selection where the frame at the position starts, so that frame is left out. It needs
// an existing selection, as there is no start to keep otherwise.
void ProjectModel::mark_out_exclusive(std::optional<double> position) {
    if (!has_media() || !selection_) {
        return;
    }
    const double frame_start = get_frame_bounds(position.value_or(playback_position_)).first;
    const double new_start = std::min(selection_->first.to_double(), frame_start);
    // Holds only if the frame starts after the selection does; otherwise the result would be empty
    // and the selection stays as it is. With 2 to 5 selected, a frame at 3 gives 2 to 3, and a
    // frame at 1 changes nothing.
    if (frame_start > new_start) {
        set_selection(new_start, frame_start);
    }
}

void ProjectModel::select_all() {
    const Fraction total = join_model_->total_duration();
    if (total <= 0) {
        return;
    }
    set_selection(0.0, total.to_double());
}

// Selects from 0 to the position, replacing any earlier selection. At position 0 there is nothing
// to select, and the current selection is kept.
void ProjectModel::select_to_start(std::optional<double> position) {
    if (!has_media()) {
        return;
    }
    const double pos = position.value_or(playback_position_);
    if (pos > 0) {
        set_selection(0.0, pos);
    }
}

// Selects from the position to the end of the joined sequence. A position at or past the end
// leaves the current selection as it is.
void ProjectModel::select_to_end(std::optional<double> position) {
    const Fraction total = join_model_->total_duration();
    if (total <= 0) {
        return;
    }
    const double pos = position.value_or(playback_position_);
    const double end = total.to_double();
    if (pos < end) {
        set_selection(pos, end);
    }
}

// Works out the frame's exact global start and tests it against the exact selection. An index
// without a frame, or a file without video, gives false.
bool ProjectModel::is_frame_index_in_selection(std::int64_t frame_index) const {
    const auto primary = media_container();
    // Negative indexes are refused here, before the conversion to std::size_t below would turn
    // them into huge ones.
    if (!selection_ || !primary || frame_index < 0) {
        return false;
    }
    Fraction frame_time;
    if (join_model_->file_count() > 1) {
        const auto [file_index, local_frame] = join_model_->global_frame_to_local(frame_index);
        const auto entry = join_model_->get_file(file_index);
        if (!entry || !entry->media_container || !entry->media_container->video_stream) {
            return false;
        }
        const auto& times = entry->media_container->video_frame_times();
        if (local_frame < 0 || local_frame >= static_cast<std::int64_t>(times.size())) {
            return false;
        }
        frame_time = times[static_cast<std::size_t>(local_frame)] - entry->media_container->start_time +
                     entry->cumulative_offset;
    } else {
        const auto& times = primary->video_frame_times();
        if (!primary->video_stream || frame_index >= static_cast<std::int64_t>(times.size())) {
            return false;
        }
        frame_time = times[static_cast<std::size_t>(frame_index)] - primary->start_time;
    }
    // The end is exclusive: with 2 to 5 selected, the frame starting at exactly 5 is outside.
    // Fractions keep this boundary exact, where rounded doubles could put the frame on the wrong
    // side.
    return selection_->first <= frame_time && frame_time < selection_->second;
}

// ---------------------------------------------------------------------------------------------
// Playback position and loop.

void ProjectModel::set_loop_enabled(bool enabled) {
    apply_loop_enabled(loop_range_, loop_enabled_, enabled, [this](bool on) { emit loop_enabled_changed(on); });
}

void ProjectModel::set_loop_range(std::optional<double> start, std::optional<double> end) {
    // Checked only if both bounds are given, since one absent bound means removal. The throw comes
    // before any change, so a refused range leaves the stored loop untouched.
    if (start && end) {
        check_finite(*start, "Loop start");
        check_finite(*end, "Loop end");
    }
    // A total of zero is passed on as 0.0, which tells apply_loop_range not to clamp. On media of
    // 10 s, a range given as 12 to 3 is stored as 3 to 10.
    const Fraction total = join_model_->total_duration();
    apply_loop_range(
        loop_range_, loop_enabled_, start, end, total > 0 ? total.to_double() : 0.0,
        [this](const OptionalTimeRange& range) { emit loop_range_changed(range); },
        [this](bool on) { emit loop_enabled_changed(on); });
}

// ---------------------------------------------------------------------------------------------
// Cut commands.

void ProjectModel::cut_selection() { cut_edits::cut_selection(*cuts_model_, nullptr, selection_); }

void ProjectModel::cut_unselected() { cut_edits::keep_only_selection(*cuts_model_, nullptr, selection_); }

void ProjectModel::uncut_selection() { cut_edits::restore_selection(*cuts_model_, nullptr, selection_); }

void ProjectModel::cut_range(double start, double end) { cuts_model_->add_cut(start, end); }

// Hands the ranges over in a single call to the cut list, in place of one add_cut for each.
void ProjectModel::cut_ranges(const TimeRanges& ranges) {
    std::vector<CutTimeRange> converted;
    converted.reserve(ranges.size());
    for (const auto& [start, end] : ranges) {
        converted.emplace_back(start, end);
    }
    cuts_model_->add_cuts_batch(converted);
}

void ProjectModel::uncut_range(double start, double end) { cuts_model_->remove_cut(start, end); }

void ProjectModel::clear_cuts() { cuts_model_->clear_cuts(); }

std::vector<TimeRange> ProjectModel::get_cuts() const { return cuts_model_->get_cuts(); }

Fraction ProjectModel::get_export_duration() const { return cuts_model_->get_export_duration(); }

Fraction ProjectModel::update_export_duration() {
    cuts_model_->update_export_duration();
    return cuts_model_->get_export_duration();
}

std::optional<TimeRange> ProjectModel::current_or_next_cut(double timestamp) const {
    return cuts_model_->current_or_next_cut(timestamp);
}

// ---------------------------------------------------------------------------------------------
// The project file section.

Json media_signature(const splicora::MediaContainer& container) {
    namespace k = project_keys;
    // The saved mark by which a file can be recognised: its length in seconds and its stream
    // counts, with video counted as 0 or 1. media_signature_mismatch builds the same form for an
    // opened file, so a change of keys or kinds must be made in both.
    return Json{{k::MEDIA_DURATION, container.duration.to_double()},
                {k::MEDIA_STREAMS,
                 {{"video", container.video_stream ? 1 : 0},
                  {"audio", container.audio_tracks.size()},
                  {"subtitle", container.subtitle_tracks.size()}}}};
}

// Returns the reason why the container differs from the saved signature, or no value if nothing
// differs. Parts that are absent or of the wrong type are not compared, so a signature without
// them counts as a match.
std::optional<std::string> media_signature_mismatch(const Json& saved, const splicora::MediaContainer& container) {
    namespace k = project_keys;
    if (!saved.is_object()) return std::nullopt;
    const Json found = media_signature(container);
    // Writes the counts in a fixed order, as in "1 video, 2 audio, 0 subtitle", so that equal
    // texts mean equal counts and the same text serves the message. A count that is absent or no
    // integer is taken as 0.
    const auto streams_text = [](const Json& streams) {
        std::string text;
        for (const char* kind : {"video", "audio", "subtitle"}) {
            const auto it = streams.find(kind);
            const long long count = it != streams.end() && it->is_number_integer() ? it->get<long long>() : 0;
            text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
        }
        return text;
    };
    if (const auto it = saved.find(k::MEDIA_STREAMS); it != saved.end() && it->is_object()) {
        const std::string want = streams_text(*it);
        const std::string have = streams_text(found.at(k::MEDIA_STREAMS));
        if (want != have) return "it has " + have + " streams, the project's media " + want;
    }
    if (const auto it = saved.find(k::MEDIA_DURATION); it != saved.end() && it->is_number()) {
        const double want = it->get<double>();
        const double have = found.at(k::MEDIA_DURATION).get<double>();
        // A difference up to and including the tolerance is accepted. A saved duration that is not
        // finite is passed over, since an infinite one would differ from any real length.
        if (std::isfinite(want) && std::abs(have - want) > MEDIA_DURATION_TOLERANCE) {
            // A number keeps its unit on its line (no-break spaces).
            char text[128];
            // snprintf stays within the buffer and cuts off a text that would be longer, as an
            // extremely large duration could produce.
            std::snprintf(text, sizeof text, "it runs %.2f\u00a0s, the project's media %.2f\u00a0s", have, want);
            return std::string(text);
        }
    }
    return std::nullopt;
}

// Makes the deferred sections at once for callers that want the complete state; each result takes
// the place of its key's value, so the null put in for the cuts is overwritten.
Json ProjectModel::save_state() {
    DeferredSections deferred;
    Json state = save_state(deferred);
    for (auto& [key, make] : deferred) state[key] = make();
    return state;
}

// Gathers the state but leaves costly sections to the caller, as functions in deferred. Until
// those have run and their results are stored under their keys, the returned state is incomplete.
Json ProjectModel::save_state(DeferredSections& deferred) {
    namespace k = project_keys;
    const auto paths = join_model_->get_file_paths();
    Json state = Json::object();
    state[k::MEDIA_PATH] = media_path_ ? Json(*media_path_) : Json(nullptr);
    // Written only for two or more files; null sends load_state to the single media path instead.
    state[k::JOIN_FILES] = paths.size() > 1 ? Json(paths) : Json(nullptr);
    Json files = Json::array();
    for (const auto& entry : join_model_->entries())
        if (entry->media_container) files.push_back(media_signature(*entry->media_container));
    if (!files.empty()) state[k::MEDIA_FILES] = std::move(files);
    state[k::PLAYBACK_POSITION] = playback_position_;
    state[k::SELECTION] = pair_json(get_selection());
    state[k::LOOP_RANGE] = pair_json(loop_range_);
    state[k::LOOP_ENABLED] = loop_enabled_;
    // Holds the key's place until the deferred function's result replaces it. That function
    // captures the cuts by value and does not use this model, so it can run later and elsewhere.
    state[k::CUTS] = nullptr;
    // The global view is worked out where it is first read: by the writer.
    deferred.emplace_back(k::CUTS, [cuts = cuts_model_->cuts()] { return pairs_json(cuts.to_doubles()); });
    const auto speech = get_speech_segments();
    if (!speech.empty()) {
        Json segments = Json::array();
        for (const auto& segment : speech) {
            Json entry = Json::object();
            entry[k::SEGMENT_START] = segment.start;
            entry[k::SEGMENT_END] = segment.end;
            segments.push_back(std::move(entry));
        }
        state[k::SPEECH_SEGMENTS] = std::move(segments);
    }
    const auto speechless = get_speechless_segments();
    if (!speechless.empty()) {
        state[k::SPEECHLESS_SEGMENTS] = pairs_json(speechless);
    }
    if (const auto cache = get_black_detection_cache()) {
        state[k::BLACK_DETECTION] = black_detection_json(*cache);
    }
    // Sent once the state is gathered; the deferred sections are made after it.
    emit project_saved();
    return state;
}

// Failing to find or open media ends the load at once with false. A malformed value is only
// reported and skipped: the rest is still applied, and the result is false at the end.
bool ProjectModel::load_state(const Json& state) {
    namespace k = project_keys;
    bool applied = true;
    auto report = [&applied](const std::string& message) {
        std::cout << LOAD_STATE_ERROR_PREFIX << message << std::endl;
        applied = false;
    };
    auto malformed = [&report](const char* key) { report(std::string("invalid value of \"") + key + "\""); };
    if (!state.is_object()) {
        report("the project state is not a map");
        return false;
    }
    // Gives a pointer into state, or null for an absent key, so that callers can tell an absent
    // key from one stored as null.
    auto find = [&state](const char* key) -> const Json* {
        const auto it = state.find(key);
        return it == state.end() ? nullptr : &*it;
    };
    // Returns true if the file is missing and then leaves the reason in last_error_, so the user
    // learns which path was not found.
    auto missing_file = [this](const std::string& path) {
        if (file_exists(path)) {
            return false;
        }
        last_error_ = MEDIA_NOT_FOUND_PREFIX + path;
        return true;
    };

    // 1. Media: every joined file in order, else the one media file.
    std::optional<std::vector<std::string>> join_paths;
    if (const Json* v = find(k::JOIN_FILES); v && !v->is_null()) {
        join_paths = join_paths_from_json(*v);
        // An array of at most one entry that yields no join list is not an error, as one file
        // needs no joining. In that case, and after a malformed value, the single media path below
        // decides.
        if (!join_paths && !(v->is_array() && v->size() <= 1)) {
            malformed(k::JOIN_FILES);
        }
    }
    if (join_paths) {
        for (std::size_t i = 0; i < join_paths->size(); ++i) {
            const std::string& path = (*join_paths)[i];
            if (missing_file(path)) {
                return false;
            }
            // Only the first file goes through open_media, which closes the former project; using
            // it for the later ones would throw away those already joined. If a later file fails,
            // the earlier ones stay open.
            if (!(i == 0 ? open_media(path) : add_media(path))) {
                return false;
            }
        }
    } else if (const Json* v = find(k::MEDIA_PATH); v && !v->is_null()) {
        if (!v->is_string()) {
            malformed(k::MEDIA_PATH);
        } else if (const auto& path = v->get_ref<const std::string&>(); !path.empty()) {
            // The existence test runs first, and a missing file skips open_media, which would
            // otherwise reset last_error_ and close the current media.
            if (missing_file(path) || !open_media(path)) {
                return false;
            }
        }
    }

    // 2-8. The other values, each only when present and of its form.
    if (const Json* v = find(k::PLAYBACK_POSITION)) {
        if (const auto position = json_seconds(*v)) {
            set_playback_position(*position);
        } else {
            malformed(k::PLAYBACK_POSITION);
        }
    }
    // Null and an empty array both stand for no selection and are not reported as malformed.
    if (const Json* v = find(k::SELECTION); v && !v->is_null() && !(v->is_array() && v->empty())) {
        const auto pair = json_time_pair(*v);
        if (pair && is_finite_pair(*pair)) {
            // Goes through set_selection, so the saved seconds are ordered, clamped and fitted to
            // the frames of the media opened above; before that, the total would not be known.
            set_selection(pair->first, pair->second);
        } else {
            malformed(k::SELECTION);
        }
    }
    if (const Json* v = find(k::LOOP_RANGE)) {
        if (v->is_null()) {
            loop_range_.reset();
        } else if (const auto pair = json_time_pair(*v)) {
            loop_range_ = *pair;
        } else {
            malformed(k::LOOP_RANGE);
        }
    }
    if (const Json* v = find(k::LOOP_ENABLED)) {
        if (v->is_boolean()) {
            loop_enabled_ = v->get<bool>();
        } else {
            malformed(k::LOOP_ENABLED);
        }
    }
    if (const Json* v = find(k::CUTS)) {
        const auto cuts = json_time_pairs(*v);
        // A single pair with a bound that is not finite rejects the whole list, and the cut list
        // is then left as it was.
        if (cuts && std::all_of(cuts->begin(), cuts->end(), is_finite_pair)) {
            std::vector<CutTimeRange> ranges;
            ranges.reserve(cuts->size());
            for (const auto& [start, end] : *cuts) {
                ranges.emplace_back(start, end);
            }
            cuts_model_->set_cuts(ranges);
        } else {
            malformed(k::CUTS);
        }
    }
    if (const Json* v = find(k::SPEECH_SEGMENTS)) {
        if (auto segments = speech_segments_from_json(*v)) {
            std::lock_guard lock(mutex_);
            speech_segments_ = std::move(*segments);
        } else {
            malformed(k::SPEECH_SEGMENTS);
        }
    }
    if (const Json* v = find(k::SPEECHLESS_SEGMENTS)) {
        if (auto segments = json_time_pairs(*v)) {
            std::lock_guard lock(mutex_);
            speechless_segments_ = std::move(*segments);
        } else {
            malformed(k::SPEECHLESS_SEGMENTS);
        }
    }
    // The signal tells of a complete load only. After a malformed value it is not sent, although
    // the values that were accepted stay in place.
    if (applied) {
        emit project_loaded();
    }
    return applied;
}

void register_project_model_qml_type() {
    // The flag is shared by all calls, so repeated calls, even from several threads at once,
    // register the type a single time.
    static std::once_flag once;
    std::call_once(once, [] { qmlRegisterType<QmlProjectModel>(QML_MODULE, 1, 0, "ProjectModel"); });
}

}  // namespace vlr::models
