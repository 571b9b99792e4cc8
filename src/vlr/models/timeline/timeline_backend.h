// vlr/models/timeline: the timeline backend the scene draws from, its view model, the waveform
// column rows and the interface of the playback model it follows.
//
// The timeline as the QML scene sees and drives it: one waveform row per audio track of the
// attached media, the loading status and progress of the tracks' analysis audio, the timeline
// duration and the boundaries between joined files, the viewport (view width, track height, time
// offset, seconds per pixel), float copies of the selection, playhead, loop range and cut ranges,
// the per-track controls and the overrides of the exported mixed audio.
//
//     TimelineBackend timeline;                     // one per process, no parent
//     timeline.set_settings_model(&settings);
//     timeline.set_task_manager(&tasks);            // the "audio" pool prepares the tracks
//     timeline.set_project_model(&project);         // follows media, selection and cuts
//     timeline.set_playback_model(&playback);       // follows playhead and loop
//     timeline.set_join_model(project.join_model()); // duration, boundaries, joined waveforms
//
// Media attach: one TrackState per audio stream (labelled from the stream's "title", "handler_name"
// or "name"), the analysis audio of every track requested at once on the "audio" pool, status
// "loading" until every answer is in, then "ready"; "idle" without media. Each request carries a
// token kept in the backend and in the track's analysis record, so answers for an older attach are
// dropped. Files joined after the first get the analysis audio of their first audio track on the
// "audio" pool as well; nothing here decodes on the GUI thread. Without a task manager the backend
// makes one of its own for this work.
//
// Change signals carry no arguments (listeners re-read the property) except seekRequested and
// centerOnRangeRequested. Copies of other models' values and the viewport signal only when the stored
// value changed (pairs and lists exactly; positions and viewport values by more than 1e-06); a
// media attach, the no-media reset and every rebuild of the rows signal without comparing.
//
// Threads: GUI thread only; task outcomes arrive there as queued deliveries.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "vlr/models/media/analyzed_audio_track.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/media/partial_max_tree.h"
#include "vlr/models/project/project_sections.h"
#include "vlr/models/timeline/playback_source.h"
#include "vlr/models/timeline/timeline_model.h"
#include "vlr/models/timeline/timeline_track_names.h"
#include "vlr/models/timeline/timeline_waveform.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

class JoinModel;
class ProjectModel;
class SettingsModel;
class TaskManager;
class TaskHandle;

namespace timeline {
// Smallest change of seconds per pixel, time offset, duration or playhead that is taken over.
inline constexpr double EPSILON_ZOOM_OFFSET = 1e-06;
// Shortest selection that is set or centred on, seconds.
inline constexpr double EPSILON_SELECTION = 0.001;
// Lowest seconds per pixel.
inline constexpr double MIN_SECONDS_PER_PIXEL = 1e-06;
inline constexpr double ZOOM_STEP = 1.5;
inline constexpr int DEFAULT_TRACK_HEIGHT = 68;
// While the tracks load, their progress and the waveform made so far are shown at most this often
// (ms): the first report at once, later ones together at the end of the interval. Every change
// shown is a frame the window draws, and a frame asked for before the one before it is drawn holds
// the GUI thread until it is.
inline constexpr int PROGRESS_SHOW_INTERVAL_MS = 100;
inline constexpr const char* QML_IMPORT_NAME = "features.timeline";
inline constexpr int QML_IMPORT_MAJOR_VERSION = 1;
inline constexpr const char* CUT_QML_IMPORT_NAME = "features.cut";
inline constexpr const char* UNCREATABLE_REASON = "Use CutWorkspaceController.timelineBackend";

inline constexpr const char* STATUS_IDLE = "idle";
inline constexpr const char* STATUS_LOADING = "loading";
inline constexpr const char* STATUS_READY = "ready";

// The colour of a track without one of its own: the scene's accent colour (Theme.accent, the last
// of Theme.trackColors), written here once for the C++ side.
inline constexpr const char* DEFAULT_TRACK_COLOR = "#4c94ff";
inline constexpr const char* UNKNOWN_ERROR = "Unknown error";
inline constexpr const char* UNKNOWN_AUDIO_ERROR = "Unknown audio error";
inline constexpr const char* TRACK_MODE_FIRST = "first";

inline constexpr const char* MILESTONE_ZOOM_CONTROLS = "zoom_controls";
inline constexpr const char* MILESTONE_WAVEFORM_SELECTION = "waveform_selection";

// Keys of a track row, in the order inserted.
namespace row_keys {
inline constexpr char INDEX[] = "index";
inline constexpr char LABEL[] = "label";
inline constexpr char COLOR[] = "color";
inline constexpr char MUTED[] = "muted";
inline constexpr char VOLUME[] = "volume";
inline constexpr char COLLAPSED[] = "collapsed";
inline constexpr char WAVEFORM[] = "waveform";
inline constexpr char ERROR[] = "error";
inline constexpr char LOADING[] = "loading";
}  // namespace row_keys
}  // namespace timeline

class TimelineBackend : public TimelineTrackNames, public TimelineSection {
    Q_OBJECT
    Q_PROPERTY(QVariantList trackData READ _get_trackData NOTIFY trackDataChanged)
    Q_PROPERTY(QString status READ _get_status NOTIFY statusChanged)
    Q_PROPERTY(double loadingProgress READ _get_loadingProgress NOTIFY loadingProgressChanged)
    Q_PROPERTY(double duration READ _get_duration NOTIFY durationChanged)
    Q_PROPERTY(QVariantList selectionRange READ _get_selectionRange NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList loopRange READ _get_loopRange NOTIFY loopRangeChanged)
    Q_PROPERTY(double playheadTime READ _get_playheadTime NOTIFY playheadChanged)
    Q_PROPERTY(double timeOffset READ _get_timeOffset NOTIFY viewChanged)
    Q_PROPERTY(double secondsPerPixel READ _get_secondsPerPixel NOTIFY viewChanged)
    Q_PROPERTY(QVariantList cutRanges READ _get_cutRanges NOTIFY cutsChanged)
    Q_PROPERTY(QVariantList fileBoundaries READ _get_fileBoundaries NOTIFY fileBoundariesChanged)
    Q_PROPERTY(QObject* audioTracksModel READ _get_audioTracksModel CONSTANT)
    Q_PROPERTY(QString mixMode READ _get_mix_mode NOTIFY mixSettingsChanged)
    Q_PROPERTY(QString mixCodec READ _get_mix_codec NOTIFY mixSettingsChanged)
    Q_PROPERTY(int mixSampleRate READ _get_mix_sample_rate NOTIFY mixSettingsChanged)
    Q_PROPERTY(QString mixChannels READ _get_mix_channels NOTIFY mixSettingsChanged)
    Q_PROPERTY(int mixBitrate READ _get_mix_bitrate NOTIFY mixSettingsChanged)
    Q_PROPERTY(QVariantList validAudioCodecs READ _get_valid_audio_codecs CONSTANT)
    Q_PROPERTY(QVariantList sampleRateOptions READ _get_sample_rate_options CONSTANT)
    Q_PROPERTY(QVariantList channelOptions READ _get_channel_options CONSTANT)
    Q_PROPERTY(QVariantList bitrateOptions READ _get_bitrate_options CONSTANT)

public:
    using Range = std::pair<double, double>;

    explicit TimelineBackend(QObject* parent = nullptr);
    ~TimelineBackend() override;

    // --- wiring (GUI thread) ---

    // Handed on to the media model; null is ignored (the earlier one stays).
    void set_task_manager(TaskManager* task_manager);
    void set_settings_model(SettingsModel* settings_model);
    // Follows the project's media, selection and cuts and takes over their current values at once;
    // null applies the no-media state. The model already attached changes nothing.
    void set_project_model(ProjectModel* project_model);
    // Follows the playhead and the loop and takes over their current values; null keeps the copies.
    void set_playback_model(PlaybackSource* playback_model);
    // Follows the join list: duration, file boundaries and the joined files' analysis audio.
    void set_join_model(JoinModel* join_model);

    // --- read accessors ---

    TimelineModel* timeline_model() const { return timeline_model_.get(); }
    // Also the project file's "timeline" section.
    AudioTracksModel* audio_tracks_model() const override { return audio_tracks_model_.get(); }
    MediaModel* media_model() const { return media_model_.get(); }
    int view_width() const { return view_width_; }
    int track_height() const { return track_height_; }
    // The project's analysis record of that track; null without a project model.
    std::shared_ptr<AnalyzedAudioTrack> get_analyzed_track(int track_index) const;
    // The custom name of that track; none without a track state or for the default label.
    std::optional<std::string> get_track_name(int track_index) const override;

    // --- property getters ---

    QVariantList _get_trackData() const { return track_data_; }
    QString _get_status() const { return status_; }
    // The mean progress of the pending tracks; -1.0 when none is pending.
    double _get_loadingProgress() const;
    double _get_duration() const { return duration_; }
    QVariantList _get_selectionRange() const { return range_to_list(selection_); }
    QVariantList _get_loopRange() const { return range_to_list(loop_range_); }
    double _get_playheadTime() const { return playhead_; }
    double _get_timeOffset() const { return time_offset_; }
    double _get_secondsPerPixel() const { return seconds_per_pixel_; }
    QVariantList _get_cutRanges() const;
    QVariantList _get_fileBoundaries() const;
    QObject* _get_audioTracksModel() const { return audio_tracks_model_.get(); }
    QString _get_mix_mode() const;
    QString _get_mix_codec() const;
    int _get_mix_sample_rate() const;
    QString _get_mix_channels() const;
    int _get_mix_bitrate() const;
    // Rows {"label", "value"}; a new copy on every read.
    static QVariantList _get_valid_audio_codecs();
    static QVariantList _get_sample_rate_options();
    static QVariantList _get_channel_options();
    static QVariantList _get_bitrate_options();

public slots:
    // Export mix overrides ("" and 0 mean automatic).
    void setMixMode(const QString& mode);
    void setMixCodec(const QString& codec);
    void setMixSampleRate(int rate);
    void setMixChannels(const QString& channels);
    void setMixBitrate(int bitrate);

    // The scene's geometry and window, clamped to the media; true when anything changed (then the
    // rows are rebuilt and viewChanged emitted). A pending fit-to-view shows the whole timeline.
    bool setViewParameters(int width, int track_height, double time_offset, double seconds_per_pixel);
    void zoomIn();
    void zoomOut();
    void centerOnSelection();

    void setSelection(double start, double end);
    void clearSelection();
    // Asks for a seek (seekRequested) to the time clamped to the timeline; the playhead follows
    // the playback model.
    void setPlayheadTime(double time_value);

    void setTrackName(int track_index, const QString& name);
    void setTrackMuted(int track_index, bool muted);
    void setTrackVolume(int track_index, double volume);
    void setTrackCollapsed(int track_index, bool collapsed);
    void resetAllTracks();

signals:
    // trackDataChanged() comes from TimelineTrackNames.
    void statusChanged();
    void durationChanged();
    void selectionChanged();
    void loopRangeChanged();
    void playheadChanged();
    void viewChanged();
    void mediaReady();
    // Declared for the scene; nothing emits it (a failed track shows its error in its row).
    void errorOccurred(const QString& message);
    void cutsChanged();
    void seekRequested(double time);
    void centerOnRangeRequested(double start, double end);
    void fileBoundariesChanged();
    void loadingProgressChanged();
    void mixSettingsChanged();

private:
    static QVariantList range_to_list(const std::optional<Range>& range);

    // media attach and track audio
    void on_project_media_changed(const std::shared_ptr<splicora::MediaContainer>& container);
    void set_media_container(const std::shared_ptr<splicora::MediaContainer>& container);
    void apply_no_media_state();
    void update_processing_status();
    void set_status(const QString& value);
    void handle_track_audio_processed(int track_index, const TrackAudioResult& result);
    void handle_track_audio_progress(int track_index, double progress);
    void handle_track_audio_failed(int track_index, const QString& error);
    void finish_track(int track_index, AnalyzedAudioTrack& analyzed);
    // Shows the progress and waveforms reported since the last time they were shown.
    void show_track_progress();
    void apply_default_track_selection();
    // The task manager of the media model, made here when none was given.
    TaskManager* tasks();

    // rows
    void rebuild_track_data();

    // viewport
    double visible_duration() const;
    double max_seconds_per_pixel() const;
    double clamp_seconds_per_pixel(double raw_value) const;
    double clamp_time_offset(double raw_value) const;
    void zoom_by(double factor);

    // selection, playhead, loop, cuts
    void on_project_selection_changed(const std::optional<Range>& selection);
    void on_project_cuts_changed(const std::vector<Range>& cuts);
    void sync_cut_ranges();
    void set_cut_ranges(std::vector<Range> ranges);
    void update_playhead(double value);
    void sync_loop_range();
    void store_selection(const std::optional<Range>& selection);
    void disconnect_project_model();

    // joined files
    void on_join_files_changed();
    void update_file_boundaries();
    void update_duration_from_join();
    void load_audio_for_new_files();
    void cancel_join_loads();

    std::unique_ptr<TimelineModel> timeline_model_;
    std::unique_ptr<AudioTracksModel> audio_tracks_model_;
    std::shared_ptr<splicora::MediaContainer> media_container_;
    QPointer<ProjectModel> project_model_;
    QPointer<PlaybackSource> playback_model_;
    QPointer<JoinModel> join_model_;
    std::vector<double> file_boundaries_;
    // Declared before the media model, which must go first (it cancels its tasks on the way).
    std::unique_ptr<TaskManager> own_task_manager_;
    TaskManager* task_manager_ = nullptr;
    std::unique_ptr<MediaModel> media_model_;
    QVariantList track_data_;
    QString status_ = timeline::STATUS_IDLE;
    double duration_ = 0.0;
    std::optional<Range> selection_;
    std::optional<Range> loop_range_;
    double playhead_ = 0.0;
    std::vector<Range> cut_ranges_;
    int view_width_ = 0;
    int track_height_ = timeline::DEFAULT_TRACK_HEIGHT;
    double time_offset_ = 0.0;
    double seconds_per_pixel_ = 1.0;
    bool fit_to_view_pending_ = false;
    // Whether the rows have been made since set_media_container asked the view for its size.
    bool rows_made_ = false;
    std::set<int> pending_tracks_;
    std::map<int, AsyncToken> track_tokens_;
    std::map<int, double> track_progress_;
    // The waveform of each pending track's analysis audio as far as it has been made, drawn until
    // the whole tree arrives.
    std::map<int, std::shared_ptr<PartialMaxTree>> partial_trees_;
    // Holds progress reports back for PROGRESS_SHOW_INTERVAL_MS after one was shown.
    QTimer progress_interval_;
    // Whether a report came in while the interval ran.
    bool progress_held_ = false;
    QPointer<SettingsModel> settings_model_;
    // Preparations of joined files' first tracks, by the file's container.
    std::map<const splicora::MediaContainer*, std::shared_ptr<TaskHandle>> join_loads_;
    std::vector<QMetaObject::Connection> project_connections_;
    std::vector<QMetaObject::Connection> playback_connections_;
    QMetaObject::Connection join_connection_;
};

// The QML element "TimelineBackend" of "features.timeline" 1.
class QmlTimelineBackend : public TimelineBackend {
    Q_OBJECT
public:
    using TimelineBackend::TimelineBackend;
};
// Registers QmlTimelineBackend (creatable, "features.timeline" 1.0) and TimelineBackend
// (uncreatable, "features.cut" 1.0); once per process.
void register_timeline_backend_qml_types();

}  // namespace vlr::models
