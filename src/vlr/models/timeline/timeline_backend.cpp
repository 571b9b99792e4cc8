/*
 * Feeds the timeline view: it requests the analysis of the media's audio tracks, gathers results
 * by track index and turns them into waveform rows for the current size, zoom and offset. Project,
 * playback and join models push their changes in through signal connections, and connecting one
 * also reads state it already has. A request lives in pending_tracks_, track_tokens_ and
 * partial_trees_ until finish_track removes it; the status and loading progress are derived from
 * what is pending. rebuild_track_data remakes the whole row list from the container, the analyzed
 * records and the view, so state has to be stored before it is called. Selections made with a
 * project and seeks go out as requests and show here once the owning model reports them back.
 */
#include "vlr/models/timeline/timeline_backend.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <QtQml/qqml.h>
#include <QColor>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <sstream>

#include "splicora/splicora.h"
#include "vlr/media/stream_names.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {

using namespace timeline;

namespace {

const splicora::logging::Logger log("vlr.models.timeline_backend");

// The analysis audio and tree of a record, read and written as one pair.
MaxTreeBuffer tree_of(const AnalyzedAudioTrack& analyzed) { return analyzed.analysis_audio().max_tree; }
// Two null buffers clear the pair, which is how a failed track loses an analysis it had before.
void store_analysis(AnalyzedAudioTrack& analyzed, SampleBuffer audio, MaxTreeBuffer tree) {
    analyzed.set_analysis_audio(std::move(audio), std::move(tree));
}

// The first value of "title", "handler_name" and "name" of the stream's tags that names it (a
// muxer's default handler name does not).
QString stream_title(const splicora::AudioTrack& track) {
    const char* name = media::stream_name(track.av_stream, {"title", "handler_name", "name"});
    return name ? QString::fromUtf8(name) : QString();
}

// Text for the log: a buffer of 48000 elements gives "(48000,)", a null one "None".
template <class Buffer>
std::string shape_of(const Buffer& buffer) {
    return buffer ? "(" + std::to_string(buffer->size()) + ",)" : "None";
}

// A std::set iterates in ascending order, so tracks 2 and 0 read "{0, 2}".
std::string index_set_text(const std::set<int>& indices) {
    std::ostringstream out;
    out << "{";
    bool first = true;
    for (int i : indices) {
        out << (first ? "" : ", ") << i;
        first = false;
    }
    out << "}";
    return out.str();
}

// Makes the label and value maps behind the mix option lists. The "Auto" rows carry an empty
// string or 0, which the mix setters turn back into an unset option.
QVariantList option_rows(std::initializer_list<std::pair<const char*, QVariant>> rows) {
    QVariantList list;
    for (const auto& [label, value] : rows) {
        QVariantMap row;
        row.insert("label", QString(label));
        row.insert("value", value);
        list.append(row);
    }
    return list;
}

}  // namespace

// --- construction and wiring ---

TimelineBackend::TimelineBackend(QObject* parent)
    : TimelineTrackNames(parent),
      timeline_model_(std::make_unique<TimelineModel>()),
      audio_tracks_model_(std::make_unique<AudioTracksModel>()),
      media_model_(std::make_unique<MediaModel>()) {
    connect(audio_tracks_model_.get(), &AudioTracksModel::mix_settings_changed, this,
            &TimelineBackend::mixSettingsChanged);
    connect(media_model_.get(), &MediaModel::track_audio_processed, this,
            &TimelineBackend::handle_track_audio_processed);
    connect(media_model_.get(), &MediaModel::track_audio_failed, this, &TimelineBackend::handle_track_audio_failed);
    connect(media_model_.get(), &MediaModel::track_audio_progress, this, &TimelineBackend::handle_track_audio_progress);
    // Spaces out the redraws caused by progress. show_track_progress starts the timer; if it runs
    // out with nothing held back, it stays stopped and the next progress is shown at once.
    progress_interval_.setSingleShot(true);
    progress_interval_.setInterval(timeline::PROGRESS_SHOW_INTERVAL_MS);
    connect(&progress_interval_, &QTimer::timeout, this, [this] {
        if (progress_held_) show_track_progress();
    });
}

TimelineBackend::~TimelineBackend() {
    // Cancelled handles deliver no result or error, so the loads' callbacks do not come back to a
    // backend that is going away.
    cancel_join_loads();
    // Destroyed in the body, while the other members, own_task_manager_ among them, still exist,
    // whatever order they are declared in.
    media_model_.reset();
}

// Null is ignored, so a manager once given can be replaced but not taken back. It goes before
// own_task_manager_ in tasks(); an own manager made earlier is kept, as its tasks may still be
// running.
void TimelineBackend::set_task_manager(TaskManager* task_manager) {
    if (!task_manager) return;
    task_manager_ = task_manager;
    media_model_->set_task_manager(task_manager);
}

void TimelineBackend::set_settings_model(SettingsModel* settings_model) { settings_model_ = settings_model; }

// Makes an own manager on first need when none was given, and hands it to the media model so that
// both submit to the same pools.
TaskManager* TimelineBackend::tasks() {
    if (task_manager_) return task_manager_;
    if (!own_task_manager_) {
        own_task_manager_ = std::make_unique<TaskManager>();
        media_model_->set_task_manager(own_task_manager_.get());
    }
    return own_task_manager_.get();
}

void TimelineBackend::set_project_model(ProjectModel* project_model) {
    // Setting the same model again changes nothing. Null against null still goes on while
    // connections are recorded, so that the view is emptied of the former project's media.
    if (project_model == project_model_.data() && (project_model || project_connections_.empty())) return;
    if (!project_connections_.empty()) disconnect_project_model();
    project_model_ = project_model;
    if (!project_model) {
        apply_no_media_state();
        return;
    }
    project_connections_.push_back(
        connect(project_model, &ProjectModel::media_changed, this, &TimelineBackend::on_project_media_changed));
    project_connections_.push_back(connect(project_model, &ProjectModel::selection_changed, this,
                                           [this](const OptionalTimeRange& s) { on_project_selection_changed(s); }));
    project_connections_.push_back(
        connect(project_model, &ProjectModel::cuts_changed, this,
                [this](const GlobalCutList& cuts) { on_project_cuts_changed(cuts.to_doubles()); }));
    // The signals report later changes, so the present state is read once here. Media comes first:
    // attaching it resets the selection, and having none also clears the cuts, so the other order
    // would lose what the project holds.
    on_project_media_changed(project_model->media_container());
    on_project_selection_changed(project_model->get_selection());
    sync_cut_ranges();
}

void TimelineBackend::disconnect_project_model() {
    for (const auto& c : project_connections_) disconnect(c);
    project_connections_.clear();
}

void TimelineBackend::set_playback_model(PlaybackSource* playback_model) {
    if (playback_model == playback_model_.data() && (playback_model || playback_connections_.empty())) return;
    for (const auto& c : playback_connections_) disconnect(c);
    playback_connections_.clear();
    playback_model_ = playback_model;
    if (!playback_model) return;
    playback_connections_.push_back(
        connect(playback_model, &PlaybackSource::playback_position_changed, this, &TimelineBackend::update_playhead));
    // What is shown depends on the range and the on/off state together, so both signals lead to
    // the same recomputation.
    playback_connections_.push_back(
        connect(playback_model, &PlaybackSource::loop_range_changed, this, [this] { sync_loop_range(); }));
    playback_connections_.push_back(
        connect(playback_model, &PlaybackSource::loop_enabled_changed, this, [this] { sync_loop_range(); }));
    update_playhead(playback_model->get_playback_position());
    sync_loop_range();
}

std::shared_ptr<AnalyzedAudioTrack> TimelineBackend::get_analyzed_track(int track_index) const {
    return project_model_ ? project_model_->get_analyzed_track(track_index) : nullptr;
}

// --- media attach and track audio ---

void TimelineBackend::on_project_media_changed(const std::shared_ptr<splicora::MediaContainer>& container) {
    if (container)
        set_media_container(container);
    else
        apply_no_media_state();
}

void TimelineBackend::apply_no_media_state() {
    // The fields are reset before the emits below, so a slot that reads several properties at once
    // finds them all in the empty state.
    media_container_.reset();
    pending_tracks_.clear();
    track_tokens_.clear();
    partial_trees_.clear();
    progress_interval_.stop();
    progress_held_ = false;
    media_model_->clear_media();
    audio_tracks_model_->clear_tracks();
    track_data_ = {};
    selection_.reset();
    loop_range_.reset();
    playhead_ = 0.0;
    duration_ = 0.0;
    time_offset_ = 0.0;
    seconds_per_pixel_ = 1.0;
    cut_ranges_.clear();
    file_boundaries_.clear();
    set_status(STATUS_IDLE);
    emit trackDataChanged();
    emit selectionChanged();
    emit loopRangeChanged();
    emit playheadChanged();
    emit durationChanged();
    emit viewChanged();
    emit cutsChanged();
    emit fileBoundariesChanged();
}

void TimelineBackend::set_media_container(const std::shared_ptr<splicora::MediaContainer>& container) {
    media_container_ = container;
    audio_tracks_model_->clear_tracks();
    selection_.reset();
    emit selectionChanged();
    playhead_ = 0.0;
    emit playheadChanged();
    const double d = container->duration.to_double();
    // An unknown length that converts to infinity or NaN becomes 0, which the viewport code takes
    // as "no duration": no upper zoom limit and an offset of 0.
    duration_ = std::isfinite(d) ? d : 0.0;
    emit durationChanged();
    // Stays set until setViewParameters runs with a positive width and duration, which then shows
    // the whole media.
    fit_to_view_pending_ = true;
    media_model_->set_media_container(container);
    // Entries of the former media have to go before the requests below, because both use track
    // indices as keys.
    pending_tracks_.clear();
    track_tokens_.clear();
    partial_trees_.clear();
    progress_interval_.stop();
    progress_held_ = false;

    const bool has_tracks = !container->audio_tracks.empty();
    if (has_tracks && project_model_) tasks();  // an "audio" pool for the requests below
    for (const splicora::AudioTrack& track : container->audio_tracks) {
        const int index = track.index;
        std::shared_ptr<TrackState> state = audio_tracks_model_->add_track(index);
        const QString name = stream_title(track);
        if (!name.isEmpty()) state->_set_label(name);
        // The analysis is kept in the project's record of the track. Without a project the track
        // still gets its state and label, but no audio is requested.
        if (!project_model_) continue;
        std::shared_ptr<AnalyzedAudioTrack> analyzed = project_model_->get_analyzed_track(index);
        if (!analyzed) continue;
        analyzed->set_timeline_state(state);
        // The waveform fills in as the audio is made: the tree being made is the one drawn.
        auto partial = std::make_shared<PartialMaxTree>();
        std::shared_ptr<TaskHandle> handle =
            media_model_->request_track_audio(index, TaskPriority::NORMAL, nullptr, nullptr, partial);
        // A track without a handle is not counted as pending, so it cannot hold the status at
        // loading.
        if (!handle) continue;
        partial_trees_[index] = std::move(partial);
        // The same token is kept here and in the record. A result is matched by comparing the two,
        // so a record that has been given another token in the meantime no longer accepts this
        // request's outcome.
        AsyncToken token = make_async_token();
        pending_tracks_.insert(index);
        track_tokens_[index] = token;
        track_progress_[index] = 0.0;
        analyzed->set_async_token(token);
        emit loadingProgressChanged();
    }
    apply_default_track_selection();
    time_offset_ = 0.0;
    timeline_model_->set_scroll_position(time_offset_);
    // The zoom of the former media is kept but held to the new duration, until the pending fit
    // replaces it.
    seconds_per_pixel_ = clamp_seconds_per_pixel(seconds_per_pixel_);
    timeline_model_->set_zoom_level(seconds_per_pixel_);
    // The view answers the new media with its size (setViewParameters), which makes the rows; they
    // are made here only when it did not.
    rows_made_ = false;
    emit mediaReady();
    emit viewChanged();
    if (!rows_made_) rebuild_track_data();
    update_processing_status();
    sync_cut_ranges();
}

// Derives the status from the container and the pending set. A failed track leaves that set as
// well, so "ready" means that no request is open, not that every row has a waveform; media without
// audio tracks is ready at once.
void TimelineBackend::update_processing_status() {
    if (!media_container_) {
        set_status(STATUS_IDLE);
    } else if (!pending_tracks_.empty()) {
        log.debug("Timeline status: loading (pending tracks: %s)", index_set_text(pending_tracks_).c_str());
        set_status(STATUS_LOADING);
    } else {
        log.info("Timeline status: ready (all audio tracks processed)");
        set_status(STATUS_READY);
    }
}

void TimelineBackend::set_status(const QString& value) {
    if (value == status_) return;
    status_ = value;
    emit statusChanged();
}

void TimelineBackend::apply_default_track_selection() {
    if (!settings_model_) return;
    // Any mode other than TRACK_MODE_FIRST selects all tracks. With tracks 0, 1 and 2, that mode
    // selects 0 and deselects 1 and 2.
    const bool select_all = settings_model_->default_track_mode() != TRACK_MODE_FIRST;
    std::vector<int> indices;
    // The indices are copied first, so the loop that calls the model's setter does not walk the
    // model's own container.
    for (const auto& [index, state] : audio_tracks_model_->track_states()) indices.push_back(index);
    for (int index : indices) audio_tracks_model_->set_track_transcript_selection(index, select_all || index == 0);
}

// Takes over a finished analysis if it still belongs to the current media and request. Results
// that do not belong are dropped without touching the record or the pending set.
void TimelineBackend::handle_track_audio_processed(int track_index, const TrackAudioResult& result) {
    const AudioTrackRef current_track = media_model_->get_track(track_index);
    if (!current_track || !project_model_) return;
    std::shared_ptr<AnalyzedAudioTrack> analyzed = project_model_->get_analyzed_track(track_index);
    if (!analyzed) return;

    // A refusal carries its text without buffers; a success both buffers.
    const AudioTrackRef& processed_track = result.track;
    std::optional<std::string> error_message = result.error;
    // A result with neither an error nor both buffers is treated as a failure, so the success
    // branch is not entered with half a pair.
    if (!error_message && (!result.audio_16k || !result.max_tree)) error_message = UNKNOWN_ERROR;

    const auto it = track_tokens_.find(track_index);
    const AsyncToken expected_token = it == track_tokens_.end() ? nullptr : it->second;
    const AsyncToken processed_token = processed_track ? analyzed->async_token() : nullptr;
    // The result was made for another track object than the one the media model has now. It is
    // accepted only when the tokens prove it is the awaited request, and the record then takes
    // over that track object.
    if (processed_track && processed_track.get() != current_track.get()) {
        if (!(expected_token && processed_token == expected_token)) return;
        analyzed->set_track(processed_track);
    }
    // Both tokens exist and differ, so the record belongs to another request. With token A awaited
    // here and B in the record the result is dropped; with A in both it goes on.
    if (expected_token && processed_token && expected_token != processed_token) return;

    if (error_message && !error_message->empty()) {
        log.warning("Audio track %d processing failed: %s", track_index, error_message->c_str());
        analyzed->set_error_msg(*error_message);
        store_analysis(*analyzed, nullptr, nullptr);
    } else {
        log.info("Audio track %d processed: audio_16k=%s, max_tree=%s", track_index, shape_of(result.audio_16k).c_str(),
                 shape_of(result.max_tree).c_str());
        analyzed->set_error_msg(std::nullopt);
        store_analysis(*analyzed, result.audio_16k, result.max_tree);
        // The join list's first file gets its audio from here, as load_audio_for_new_files starts
        // at the second. The first track to succeed fills it, and the check for a tree keeps later
        // tracks from replacing it.
        if (join_model_ && join_model_->file_count() > 0) {
            const JoinEntryPtr primary = join_model_->get_file(0);
            if (primary && !primary->max_tree) join_model_->set_file_audio(0, result.audio_16k, result.max_tree);
        }
    }
    finish_track(track_index, *analyzed);
}

void TimelineBackend::handle_track_audio_failed(int track_index, const QString& error) {
    if (!media_model_->get_track(track_index) || !project_model_) return;
    std::shared_ptr<AnalyzedAudioTrack> analyzed = project_model_->get_analyzed_track(track_index);
    if (!analyzed) return;
    const auto it = track_tokens_.find(track_index);
    // When a token is recorded for the track, the record must still hold the same one; otherwise
    // the failure belongs to a request that was replaced and must not clear the newer analysis.
    if (it != track_tokens_.end() && analyzed->async_token() != it->second) return;
    store_analysis(*analyzed, nullptr, nullptr);
    analyzed->set_error_msg(error.isNull() ? std::string(UNKNOWN_AUDIO_ERROR) : error.toStdString());
    finish_track(track_index, *analyzed);
}

// Closes a request after success or failure alike. The caller must have stored the analysis or the
// error before, since the partial tree goes away here and the rebuilt row draws from the record.
// The pending entry goes before the rebuild, or the row would still be marked as loading.
void TimelineBackend::finish_track(int track_index, AnalyzedAudioTrack& analyzed) {
    pending_tracks_.erase(track_index);
    track_tokens_.erase(track_index);
    track_progress_.erase(track_index);
    partial_trees_.erase(track_index);
    analyzed.set_async_token(nullptr);
    rebuild_track_data();
    update_processing_status();
    emit loadingProgressChanged();
}

void TimelineBackend::handle_track_audio_progress(int track_index, double progress) {
    // Progress may still arrive after a request has ended, as cancelled tasks keep reporting it.
    // Without this check it would create a progress entry for a track that is no longer pending.
    if (!pending_tracks_.count(track_index)) return;
    track_progress_[track_index] = progress;
    if (progress_interval_.isActive()) {
        // The new value is already stored, so holding back delays the redraw and loses nothing:
        // the timeout shows the latest values of all tracks in one go.
        progress_held_ = true;
        return;
    }
    show_track_progress();
}

void TimelineBackend::show_track_progress() {
    progress_held_ = false;
    if (pending_tracks_.empty()) return;
    // Restarted at every showing, which keeps progress redraws at least one interval apart however
    // often the tasks report.
    progress_interval_.start();
    emit loadingProgressChanged();
    // More of the tracks' waveforms is there.
    if (!partial_trees_.empty()) rebuild_track_data();
}

// Averages over the pending tracks alone. Two tracks at 0.9 and 0.3 give 0.6; when the first
// finishes, the value falls to 0.3, so it is not monotonic. -1 means that nothing is pending.
double TimelineBackend::_get_loadingProgress() const {
    if (pending_tracks_.empty()) return -1.0;
    double sum = 0.0;
    for (int index : pending_tracks_) {
        const auto it = track_progress_.find(index);
        sum += it == track_progress_.end() ? 0.0 : it->second;
    }
    return sum / static_cast<double>(pending_tracks_.size());
}

// --- track rows and controls ---

void TimelineBackend::rebuild_track_data() {
    // Builds a complete new list from the present state, so callers need not say what changed.
    // Without media the list is empty.
    if (!media_container_) {
        track_data_ = {};
        emit trackDataChanged();
        return;
    }
    // With two or more joined files each row draws the composite of the files' audio instead of
    // its own track's tree. A list of one file is drawn like plain media.
    const bool several_files = join_model_ && join_model_->file_count() > 1;
    const JoinEntryList entries = several_files ? join_model_->entries() : JoinEntryList{};
    bool join_loading = false;
    // One joined file that has audio but no tree yet is enough to mark every row as loading,
    // because each row draws all files.
    for (const auto& entry : entries) {
        if (!entry->max_tree && entry->media_container && !entry->media_container->audio_tracks.empty()) {
            join_loading = true;
            break;
        }
    }
    const WaveformView view{view_width_, track_height_, time_offset_, seconds_per_pixel_};

    QVariantList rows;
    for (const splicora::AudioTrack& track : media_container_->audio_tracks) {
        const std::shared_ptr<AnalyzedAudioTrack> analyzed =
            project_model_ ? project_model_->get_analyzed_track(track.index) : nullptr;
        // Without a record or a state the row falls back to defaults: default label and colour,
        // volume and level 1.0, not muted, not collapsed.
        const std::shared_ptr<TrackState> state = analyzed ? analyzed->timeline_state() : nullptr;
        const QColor color = state ? state->_get_color() : QColor();
        const double level = state ? state->level_ignoring_mute : 1.0;

        QVariantMap row;
        row.insert(row_keys::INDEX, track.index);
        row.insert(row_keys::LABEL, state ? state->_get_label() : default_track_label(track.index));
        row.insert(row_keys::COLOR, color.isValid() ? color.name() : QString(DEFAULT_TRACK_COLOR));
        row.insert(row_keys::MUTED, state ? state->_get_muted() : false);
        row.insert(row_keys::VOLUME, state ? state->_get_volume() : 1.0);
        row.insert(row_keys::COLLAPSED, state ? state->_get_collapsed() : false);
        QVariantList waveform;
        std::optional<std::string> error = analyzed ? analyzed->error_msg() : std::nullopt;
        QString error_text = error && !error->empty() ? QString::fromStdString(*error) : QString("");
        // Before the view has reported a width there is nothing to draw on; the rows still carry
        // their labels, settings and errors.
        if (view_width_ > 0) {
            if (several_files) {
                waveform = waveform_to_variant_list(composite_waveform(entries, view, level));
            } else if (analyzed) {
                // The finished tree goes before the partial one, which is drawn only while the
                // record has none.
                if (const MaxTreeBuffer tree = tree_of(*analyzed)) {
                    // A drawing failure becomes the error text of this one row. The other rows are
                    // still made, and the record's own error is left as it was.
                    try {
                        waveform = waveform_to_variant_list(single_file_waveform(*tree, view, level));
                    } catch (const std::exception& e) {
                        error_text = QString::fromUtf8(e.what());
                        waveform.clear();
                    }
                } else if (const auto partial = partial_trees_.find(track.index); partial != partial_trees_.end()) {
                    // Still being prepared: what has arrived, silence after it.
                    waveform = waveform_to_variant_list(partial->second->draw(
                        [&](const MaxTree& tree) { return single_file_waveform(tree, view, level); }));
                }
            }
        }
        row.insert(row_keys::WAVEFORM, waveform);
        row.insert(row_keys::ERROR, error_text);
        row.insert(row_keys::LOADING, pending_tracks_.count(track.index) > 0 || join_loading);
        rows.append(row);
    }
    track_data_ = std::move(rows);
    rows_made_ = true;
    emit trackDataChanged();
}

// Gives a name only when it differs from the default label, so callers can tell named tracks from
// unnamed ones. An unknown index gives none too.
std::optional<std::string> TimelineBackend::get_track_name(int track_index) const {
    const std::shared_ptr<TrackState> state = audio_tracks_model_->get_track_state(track_index);
    if (!state) return std::nullopt;
    const QString label = state->_get_label();
    if (label == default_track_label(track_index)) return std::nullopt;
    return label.toStdString();
}

void TimelineBackend::setTrackName(int track_index, const QString& name) {
    // A name of blanks puts the default label back, after which get_track_name reports no name
    // again.
    const QString trimmed = name.trimmed();
    audio_tracks_model_->set_track_label(track_index, trimmed.isEmpty() ? default_track_label(track_index) : trimmed);
    rebuild_track_data();
}

// The rows hold copies of the track states, so this setter and the ones below rebuild them to make
// the change visible.
void TimelineBackend::setTrackMuted(int track_index, bool muted) {
    audio_tracks_model_->set_track_muted(track_index, muted);
    rebuild_track_data();
}

void TimelineBackend::setTrackVolume(int track_index, double volume) {
    audio_tracks_model_->set_track_volume(track_index, volume);
    rebuild_track_data();
}

void TimelineBackend::setTrackCollapsed(int track_index, bool collapsed) {
    audio_tracks_model_->set_track_collapsed(track_index, collapsed);
    rebuild_track_data();
}

void TimelineBackend::resetAllTracks() {
    audio_tracks_model_->reset_all_tracks();
    rebuild_track_data();
}

// --- viewport ---

double TimelineBackend::visible_duration() const { return seconds_per_pixel_ * std::max(view_width_, 1); }

// The zoom at which the whole duration just fills the width. Infinity stands for "no limit" while
// either of the two is missing.
double TimelineBackend::max_seconds_per_pixel() const {
    if (duration_ <= 0 || view_width_ <= 0) return INFINITY;
    return duration_ / view_width_;
}

// Keeps the zoom between the minimum and the point where the whole media fits. With 120 s on 800
// pixels the limit is 0.15 s per pixel, so a request of 0.5 becomes 0.15.
double TimelineBackend::clamp_seconds_per_pixel(double raw_value) const {
    // The requested value first, so that a NaN passes through (and is then not taken over).
    double value = std::max(raw_value, MIN_SECONDS_PER_PIXEL);
    double max_value = max_seconds_per_pixel();
    if (std::isfinite(max_value)) {
        // For very short media the fitting zoom can lie below the minimum. Raising the limit to
        // the minimum keeps the two bounds in order, and the minimum wins.
        max_value = std::max(MIN_SECONDS_PER_PIXEL, max_value);
        value = std::min(value, max_value);
    }
    return value;
}

// Keeps the right edge of the view inside the media. With 100 s of media and 400 pixels at 0.1 s
// each, 40 s are visible, so the offset ends at 60 and a request of 75 becomes 60. It reads the
// stored width and zoom, so both must be up to date first.
double TimelineBackend::clamp_time_offset(double raw_value) const {
    if (duration_ <= 0) return 0.0;
    const double visible = visible_duration();
    if (visible >= duration_) return 0.0;
    const double max_offset = std::max(duration_ - visible, 0.0);
    return std::min(std::max(raw_value, 0.0), max_offset);
}

// Applies what the view asks for and returns whether anything changed. The order matters: the zoom
// limit reads the stored width, and the offset limit reads the stored width and zoom.
bool TimelineBackend::setViewParameters(int width, int track_height, double time_offset, double seconds_per_pixel) {
    width = std::max(0, width);
    track_height = std::max(1, track_height);
    double requested_seconds = seconds_per_pixel;
    // A pending fit overrides the requested zoom and offset once: 300 s on 1000 pixels gives 0.3 s
    // per pixel from the start. While width or duration is still 0 the flag stays set for a later
    // call.
    if (fit_to_view_pending_ && width > 0 && duration_ > 0) {
        fit_to_view_pending_ = false;
        requested_seconds = duration_ / width;
        time_offset = 0.0;
    }
    bool changed = false;
    if (width != view_width_) {
        view_width_ = width;
        changed = true;
    }
    if (track_height != track_height_) {
        track_height_ = track_height;
        changed = true;
    }
    const double clamped_seconds = clamp_seconds_per_pixel(requested_seconds);
    // Differences within the epsilon count as no change, which spares a redraw for mere rounding.
    // A NaN also fails this comparison, so the stored zoom is kept.
    if (std::abs(clamped_seconds - seconds_per_pixel_) > EPSILON_ZOOM_OFFSET) {
        seconds_per_pixel_ = clamped_seconds;
        changed = true;
    }
    const double clamped_offset = clamp_time_offset(time_offset);
    if (std::abs(clamped_offset - time_offset_) > EPSILON_ZOOM_OFFSET) {
        time_offset_ = clamped_offset;
        changed = true;
    } else {
        // Matters when the requested offset is NaN: the comparison above is then false and the
        // stored offset stays, but the new width or zoom may have put it out of range.
        const double reclamped = clamp_time_offset(time_offset_);
        if (std::abs(reclamped - time_offset_) > EPSILON_ZOOM_OFFSET) {
            time_offset_ = reclamped;
            changed = true;
        }
    }
    if (!changed) return false;
    timeline_model_->set_scroll_position(time_offset_);
    timeline_model_->set_zoom_level(seconds_per_pixel_);
    rebuild_track_data();
    emit viewChanged();
    return true;
}

// Passes the stored size and offset back in, so the left edge stays in place unless the new zoom
// forces the offset to be clamped.
void TimelineBackend::zoom_by(double factor) {
    setViewParameters(view_width_, track_height_, time_offset_, seconds_per_pixel_ * factor);
}

// Fewer seconds per pixel show more detail, hence the inverse of the step. Before the view has a
// width the call does nothing.
void TimelineBackend::zoomIn() {
    if (view_width_ <= 0) return;
    zoom_by(1.0 / ZOOM_STEP);
    if (settings_model_) settings_model_->record_milestone(MILESTONE_ZOOM_CONTROLS);
}

void TimelineBackend::zoomOut() {
    if (view_width_ <= 0) return;
    zoom_by(ZOOM_STEP);
}

// Does not move the view itself but sends the range out as a signal. A selection shorter than the
// epsilon is treated like none.
void TimelineBackend::centerOnSelection() {
    if (!selection_) return;
    const auto [start, end] = *selection_;
    if (std::abs(end - start) < EPSILON_SELECTION) return;
    emit centerOnRangeRequested(start, end);
}

// --- selection, playhead, loop and cut ranges ---

QVariantList TimelineBackend::range_to_list(const std::optional<Range>& range) {
    // No range becomes an empty list; a range from 2 s to 5 s becomes [2, 5].
    if (!range) return {};
    return {range->first, range->second};
}

QVariantList TimelineBackend::_get_cutRanges() const {
    QVariantList list;
    // The QVariant around the pair is needed: append also takes a list and would join its elements
    // on, giving [1, 2, 5, 6] where [[1, 2], [5, 6]] is wanted.
    for (const auto& [start, end] : cut_ranges_) list.append(QVariant(QVariantList{start, end}));
    return list;
}

// The two ends may come in either order, as when dragging to the left. With a duration of 60 s, a
// call with 70 and 50 selects 50 to 60. A range below the epsilon, or media without a duration,
// clears the selection.
void TimelineBackend::setSelection(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    std::optional<Range> selection;
    if (duration_ > 0) {
        const double lo = std::max(std::min(start, end), 0.0);
        const double hi = std::min(std::max(start, end), duration_);
        if (!(std::abs(hi - lo) < EPSILON_SELECTION)) selection = Range{lo, hi};
    }
    // With a project, the project owns the selection. Nothing is stored here; the new value
    // returns through selection_changed and on_project_selection_changed.
    if (project_model_) {
        if (!selection) {
            project_model_->clear_selection();
            return;
        }
        project_model_->set_selection(selection->first, selection->second);
        if (settings_model_) settings_model_->record_milestone(MILESTONE_WAVEFORM_SELECTION);
        return;
    }
    if (selection == selection_) return;
    store_selection(selection);
    if (selection && settings_model_) settings_model_->record_milestone(MILESTONE_WAVEFORM_SELECTION);
}

void TimelineBackend::clearSelection() {
    if (project_model_) {
        project_model_->clear_selection();
        return;
    }
    store_selection(std::nullopt);
}

// Every selection change but the resets on attaching or losing media ends here. An equal value
// emits nothing, so a value reported back unchanged causes no further signal.
void TimelineBackend::store_selection(const std::optional<Range>& selection) {
    if (selection == selection_) return;
    selection_ = selection;
    emit selectionChanged();
}

void TimelineBackend::on_project_selection_changed(const std::optional<Range>& selection) {
    store_selection(selection);
}

// Asks for a seek and leaves playhead_ alone; the playhead moves when the playback model reports
// its new position to update_playhead. Without a known duration the time goes out unclamped.
void TimelineBackend::setPlayheadTime(double time_value) {
    const double t = duration_ > 0 ? std::max(0.0, std::min(time_value, duration_)) : time_value;
    emit seekRequested(t);
}

void TimelineBackend::update_playhead(double value) {
    double v = value;
    if (duration_ > 0) v = std::max(0.0, std::min(v, duration_));
    // Compares with the last value shown, not the last one received, so steps below the epsilon
    // add up until they are shown.
    if (std::abs(v - playhead_) > EPSILON_ZOOM_OFFSET) {
        playhead_ = v;
        emit playheadChanged();
    }
}

void TimelineBackend::sync_loop_range() {
    std::optional<Range> range;
    // A range that is set but switched off is shown as none.
    if (playback_model_ && playback_model_->is_loop_enabled()) range = playback_model_->get_loop_range();
    if (range == loop_range_) return;
    loop_range_ = range;
    emit loopRangeChanged();
}

void TimelineBackend::sync_cut_ranges() {
    if (!project_model_) {
        set_cut_ranges({});
        return;
    }
    set_cut_ranges(project_model_->get_cuts());
}

void TimelineBackend::on_project_cuts_changed(const std::vector<Range>& cuts) { set_cut_ranges(cuts); }

void TimelineBackend::set_cut_ranges(std::vector<Range> ranges) {
    if (ranges == cut_ranges_) return;
    cut_ranges_ = std::move(ranges);
    emit cutsChanged();
}

// --- joined files ---

QVariantList TimelineBackend::_get_fileBoundaries() const {
    QVariantList list;
    for (double b : file_boundaries_) list.append(b);
    return list;
}

void TimelineBackend::set_join_model(JoinModel* join_model) {
    if (join_connection_) disconnect(join_connection_);
    join_connection_ = {};
    // The loads belong to the former list, so they are ended before the pointer changes.
    cancel_join_loads();
    join_model_ = join_model;
    if (!join_model) return;
    join_connection_ = connect(join_model, &JoinModel::files_changed, this, &TimelineBackend::on_join_files_changed);
    // Connecting brings over the boundaries alone; the duration, the audio loads and the rows
    // follow with the next files_changed.
    update_file_boundaries();
}

void TimelineBackend::on_join_files_changed() {
    update_file_boundaries();
    update_duration_from_join();
    load_audio_for_new_files();
    rebuild_track_data();
    // The rows above were made at the present zoom. The fit to the new total waits for the next
    // setViewParameters call.
    fit_to_view_pending_ = true;
}

void TimelineBackend::update_file_boundaries() {
    if (!join_model_ || join_model_->file_count() <= 1) {
        if (!file_boundaries_.empty()) {
            file_boundaries_.clear();
            emit fileBoundariesChanged();
        }
        return;
    }
    // Holds the start of every file but the first: files of 10, 20 and 5 s give 10 and 30, without
    // 0 and without the end at 35. An entry without a container adds no time, so the boundary
    // after it repeats the one before.
    std::vector<double> boundaries;
    double cumulative_time = 0.0;
    const JoinEntryList entries = join_model_->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) boundaries.push_back(cumulative_time);
        if (entries[i] && entries[i]->media_container)
            cumulative_time += entries[i]->media_container->duration.to_double();
    }
    if (boundaries != file_boundaries_) {
        file_boundaries_ = std::move(boundaries);
        emit fileBoundariesChanged();
    }
}

void TimelineBackend::update_duration_from_join() {
    // An empty list leaves the duration that came with the media container.
    if (!join_model_ || join_model_->file_count() == 0) return;
    const double total = join_model_->total_duration().to_double();
    if (std::abs(total - duration_) > EPSILON_ZOOM_OFFSET) {
        duration_ = total;
        emit durationChanged();
    }
}

void TimelineBackend::cancel_join_loads() {
    // Cancelling emits the handle's signals at once, so the map is moved out first: a slot that
    // gets back to join_loads_ cannot disturb this loop. The clear that follows is needed because
    // a moved-from map has no guaranteed content.
    const auto loads = std::move(join_loads_);
    join_loads_.clear();
    for (const auto& [container, handle] : loads)
        if (handle) handle->cancel();
}

void TimelineBackend::load_audio_for_new_files() {
    if (!join_model_) return;
    const JoinEntryList entries = join_model_->entries();

    // Files that left the list need no audio any more.
    for (auto it = join_loads_.begin(); it != join_loads_.end();) {
        // The first file is skipped here as in the loop below, since its audio comes from the
        // media's own tracks. The min keeps the start within an empty list.
        const bool listed = std::any_of(entries.begin() + std::min<std::size_t>(1, entries.size()), entries.end(),
                                        [&](const JoinEntryPtr& e) { return e->media_container.get() == it->first; });
        if (listed) {
            ++it;
        } else {
            // A cancelled handle calls neither callback, so the entry has to be removed here.
            if (it->second) it->second->cancel();
            it = join_loads_.erase(it);
        }
    }

    for (std::size_t idx = 1; idx < entries.size(); ++idx) {
        const JoinEntryPtr& entry = entries[idx];
        if (entry->max_tree || !entry->media_container || entry->media_container->audio_tracks.empty()) continue;
        // Loads are identified by the container and not by the position in the list, which can
        // change while a load runs. Two entries that share a container share one load.
        const splicora::MediaContainer* key = entry->media_container.get();
        if (join_loads_.count(key)) continue;  // already under way
        // A joined file is represented by the first of its audio tracks.
        AudioTrackRef track = audio_track_ref(entry->media_container, 0);

        SubmitOptions options;
        options.pool_name = AUDIO_POOL;
        options.priority = TaskPriority::NORMAL;
        // The callbacks are kept with the task and may run after this object is gone; the guarded
        // pointer is null by then.
        QPointer<TimelineBackend> self(this);
        options.result_callback = [self, key](const QVariant& value) {
            if (!self) return;
            // Removed before the result is looked at, so that a refused file can be tried again at
            // the next change of the list.
            self->join_loads_.erase(key);
            const TrackAudioResult result = value.value<TrackAudioResult>();
            if (!result.succeeded() || !result.max_tree || !self->join_model_) return;
            // The list may have been edited since the task was submitted, so the entry is searched
            // by its container. One that has gained a tree in the meantime is passed over.
            const JoinEntryList now = self->join_model_->entries();
            for (std::size_t i = 1; i < now.size(); ++i) {
                if (now[i]->media_container.get() != key || now[i]->max_tree) continue;
                self->join_model_->set_file_audio(static_cast<int>(i), result.audio_16k, result.max_tree);
                self->rebuild_track_data();
                return;
            }
        };
        // A failure leaves the file without a tree; the next change of the list tries again.
        options.error_callback = [self, key](const QVariant&) {
            if (self) self->join_loads_.erase(key);
        };
        // Fetched here because the manager's members belong to the GUI thread, while the task body
        // runs on a pool thread. The pointer is null when no pool of that name exists.
        QThreadPool* helpers = tasks()->pool(AUDIO_CHUNK_POOL);
        Task task(
            [track, helpers](const TaskContext& context) {
                const MediaModel::CancelCheck cancelled = [&context] { return context.cancelled(); };
                return MediaModel::load_track_audio(track, cancelled, nullptr, helpers);
            },
            TaskSignature{{IS_CANCELLED_ARG}});
        // Stored after submitting without a race: outcomes reach this thread as queued deliveries,
        // so no callback can look for the entry before it is there.
        join_loads_[key] = tasks()->submit(std::move(task), std::move(options));
    }
}

// --- export mix settings ---

QString TimelineBackend::_get_mix_mode() const { return audio_tracks_model_->mix_ui_settings().mode; }
// An unset option reads as an empty string or 0, the same value as its "Auto" row, so the view can
// find the matching row.
QString TimelineBackend::_get_mix_codec() const { return audio_tracks_model_->mix_ui_settings().codec.value_or(""); }
int TimelineBackend::_get_mix_sample_rate() const {
    return audio_tracks_model_->mix_ui_settings().sample_rate.value_or(0);
}
QString TimelineBackend::_get_mix_channels() const {
    return audio_tracks_model_->mix_ui_settings().channels.value_or("");
}
int TimelineBackend::_get_mix_bitrate() const { return audio_tracks_model_->mix_ui_settings().bitrate.value_or(0); }

QVariantList TimelineBackend::_get_valid_audio_codecs() {
    // The labels are for display; the values are FFmpeg encoder names and are what setMixCodec
    // receives.
    return option_rows({{"Auto", QString("")},
                        {"AAC", QString("aac")},
                        {"MP3", QString("libmp3lame")},
                        {"Opus", QString("libopus")},
                        {"FLAC (Lossless)", QString("flac")},
                        {"PCM (Uncompressed)", QString("pcm_s16le")}});
}

QVariantList TimelineBackend::_get_sample_rate_options() {
    return option_rows({{"Auto", 0}, {"44.1 kHz", 44100}, {"48 kHz", 48000}, {"96 kHz", 96000}});
}

QVariantList TimelineBackend::_get_channel_options() {
    return option_rows({{"Auto", QString("")},
                        {"Mono", QString("mono")},
                        {"Stereo", QString("stereo")},
                        {"5.1 Surround", QString("5.1")}});
}

QVariantList TimelineBackend::_get_bitrate_options() {
    // The values are in bits per second, so 128 kbps is 128000.
    return option_rows({{"Auto", 0},
                        {"64 kbps", 64000},
                        {"128 kbps", 128000},
                        {"192 kbps", 192000},
                        {"256 kbps", 256000},
                        {"320 kbps", 320000}});
}

void TimelineBackend::setMixMode(const QString& mode) { audio_tracks_model_->set_mix_mode(mode); }

// The reverse of the getter: the empty "Auto" value becomes an unset option. The mix setters emit
// nothing themselves; mixSettingsChanged is forwarded from the tracks model.
void TimelineBackend::setMixCodec(const QString& codec) {
    audio_tracks_model_->set_mix_codec(codec.isEmpty() ? std::nullopt : std::optional<QString>(codec));
}

void TimelineBackend::setMixSampleRate(int rate) {
    // Zero, the "Auto" value, and negative rates both leave the option unset.
    audio_tracks_model_->set_mix_sample_rate(rate > 0 ? std::optional<int>(rate) : std::nullopt);
}

void TimelineBackend::setMixChannels(const QString& channels) {
    audio_tracks_model_->set_mix_channels(channels.isEmpty() ? std::nullopt : std::optional<QString>(channels));
}

void TimelineBackend::setMixBitrate(int bitrate) {
    audio_tracks_model_->set_mix_bitrate(bitrate > 0 ? std::optional<int>(bitrate) : std::nullopt);
}

void register_timeline_backend_qml_types() {
    static std::once_flag once;
    // Repeated calls, also from several threads, register the types once.
    std::call_once(once, [] {
        qmlRegisterType<QmlTimelineBackend>(timeline::QML_IMPORT_NAME, timeline::QML_IMPORT_MAJOR_VERSION, 0,
                                            "TimelineBackend");
        // Under this module QML can refer to the type but not create it; an attempt reports the
        // given reason.
        qmlRegisterUncreatableType<TimelineBackend>(CUT_QML_IMPORT_NAME, 1, 0, "TimelineBackend", UNCREATABLE_REASON);
    });
}

}  // namespace vlr::models
