// The editing workspace: creates and wires every editing model and controller once, follows media
// as it is attached and removed, turns the scene's selection, cut, join-list and undo commands into
// model calls and exposes its children and the workspace state to QML.
//
//     models::SettingsModel settings(path);
//     QQmlApplicationEngine engine;
//     AppWorkspaceController workspace(&engine, &settings);
//     workspace.openMedia(QVariant(QStringLiteral("/clips/talk.mp4")));  // indexed in the background
//     // mediaStatus: "loading" -> "ready"; then addCutRange(1.5, 3.25) is the undo entry
//     // "Add cut 1.50-3.25"
//     workspace.shutdown();  // once at quit; harmless to repeat
//
// GUI thread only. The children are built in the constructor, in a fixed order that fixes the order
// in which they react to a media change (the timeline backend first, then the transcription,
// analysis, export and export form controllers, then this controller, the audio preview engine and
// the hint feeding), and are never replaced.
//
// Media status: "idle", "loading", "ready" or "error". "loading" and "error" are set directly;
// otherwise the status follows the timeline backend, and once "error" it changes only by a direct
// set (a new load, a join-list addition, the removal of the media or a successful attach).
//
// The join list: editing it (adding, removing, reordering files, choosing the hero file) keeps the
// cuts, the undo history and the transcript of the files still present; only replacing the media
// (opening other media or a project, clearing the list) resets them.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vlr/controllers/startup_workspace.h"
#include "vlr/core/json_io.h"

class QQmlApplicationEngine;

namespace splicora {
class MediaContainer;
struct AudioExportSettings;
}  // namespace splicora

namespace vlr::models {
class AppModel;
class AudioPreviewEngine;
class CloudTokenProvider;
class ExportConfigurationModel;
class ExportExecutionModel;
class ExportFormModel;
class FrameImageCache;
class GlobalCutList;
class HintManager;
class PlaybackModel;
class PreviewDecodeEngine;
class PreviewStatusModel;
class ProjectModel;
class SettingsModel;
class TaskHandle;
class TimelineSection;
class TaskManager;
class TimelineBackend;
class UndoManager;
class VideoTimelineMapper;
}  // namespace vlr::models

namespace vlr::controllers {

class AnalysisController;
class CutWorkspaceController;
class ExportController;
class ExportFormController;
class ProjectIOController;
class QmlTranscriptionController;
class RecoveryController;
class SettingsController;

inline constexpr char WORKSPACE_QML_IMPORT_NAME[] = "VLR.Controllers";
inline constexpr int WORKSPACE_QML_IMPORT_MAJOR_VERSION = 1;
// A time range from the transcript: (start, end).
inline constexpr int TIME_RANGE_SIZE = 2;

// The audio decision: audio preview is off for these platform plugins (compared exactly) ...
bool audio_disabled_by_platform(const QString& qt_qpa_platform);
// ... and when VLR_AUDIO_DISABLE, trimmed and lower-cased, is "1", "true", "yes" or "on".
bool audio_disabled_by_flag(const QString& vlr_audio_disable);
// Both environment variables read now (unset: "" and "0").
bool audio_enabled_from_environment();

// The hint rules: the view shows less than 99 % of the timeline (never without a view width or a
// duration); a local speech model that is not English-only ("*.en") is selected.
bool timeline_zoomed_in(int view_width, double duration, double seconds_per_pixel);
bool multilingual_selection(const QString& backend, const QString& model_size);

// A location from the scene as a file path: a local-file QUrl or a text (a file URL, a path, or a
// Windows path with a drive letter); none for other URLs and other values. The path is neither made
// absolute nor checked for existence.
std::optional<QString> resolve_local_path(const QVariant& source);

class AppWorkspaceController : public QObject, public StartupWorkspace {
    Q_OBJECT
    // --- child objects (constant) ---
    Q_PROPERTY(QObject* projectModel READ _get_projectModel CONSTANT)
    Q_PROPERTY(QObject* appModel READ _get_appModel CONSTANT)
    Q_PROPERTY(QObject* timelineBackend READ _get_timelineBackend CONSTANT)
    Q_PROPERTY(double playbackPosition READ _get_playbackPosition NOTIFY playbackPositionChanged)
    Q_PROPERTY(QObject* frameCache READ _get_frameCache CONSTANT)
    Q_PROPERTY(QObject* previewStatus READ _get_previewStatus CONSTANT)
    Q_PROPERTY(QObject* playbackController READ _get_playbackController CONSTANT)
    Q_PROPERTY(bool loopEnabled READ _get_loopEnabled NOTIFY loopEnabledChanged)
    Q_PROPERTY(QVariantList loopRange READ _get_loopRange NOTIFY loopRangeChanged)
    Q_PROPERTY(bool skipCutsEnabled READ _get_skipCutsEnabled NOTIFY skipCutsEnabledChanged)
    Q_PROPERTY(QObject* cutWorkspaceController READ _get_cutWorkspaceController CONSTANT)
    Q_PROPERTY(QObject* exportController READ _get_exportController CONSTANT)
    Q_PROPERTY(QObject* exportFormController READ _get_exportFormController CONSTANT)
    Q_PROPERTY(QObject* projectIOController READ _get_projectIOController CONSTANT)
    Q_PROPERTY(QObject* settingsController READ _get_settingsController CONSTANT)
    Q_PROPERTY(QObject* settingsModel READ _get_settingsModel CONSTANT)
    Q_PROPERTY(QObject* transcriptionController READ _get_transcriptionController CONSTANT)
    Q_PROPERTY(QObject* analysisController READ _get_analysisController CONSTANT)
    Q_PROPERTY(QObject* recoveryController READ _get_recoveryController CONSTANT)
    Q_PROPERTY(QObject* hintManager READ _get_hintManager CONSTANT)
    Q_PROPERTY(bool audioEnabled READ _get_audioEnabled CONSTANT)
    Q_PROPERTY(double masterVolume READ _get_masterVolume NOTIFY audioSettingsChanged)
    Q_PROPERTY(bool muted READ _get_muted NOTIFY audioSettingsChanged)
    Q_PROPERTY(QObject* exportFormModel READ _get_exportFormModel CONSTANT)
    Q_PROPERTY(QObject* exportExecutionModel READ _get_exportExecutionModel CONSTANT)
    Q_PROPERTY(QObject* exportConfigurationModel READ _get_exportConfigurationModel CONSTANT)
    Q_PROPERTY(QObject* taskManager READ _get_taskManager CONSTANT)
    Q_PROPERTY(bool canUndo READ _get_canUndo NOTIFY undoStackChanged)
    Q_PROPERTY(bool canRedo READ _get_canRedo NOTIFY undoStackChanged)
    Q_PROPERTY(QString undoLabel READ _get_undoLabel NOTIFY undoStackChanged)
    Q_PROPERTY(QString redoLabel READ _get_redoLabel NOTIFY undoStackChanged)
    Q_PROPERTY(QString lastUndoNotification READ _get_lastUndoNotification NOTIFY undoNotification)
    Q_PROPERTY(QVariantList undoHistory READ _get_undoHistory NOTIFY undoStackChanged)
    Q_PROPERTY(int undoCurrentIndex READ _get_undoCurrentIndex NOTIFY undoStackChanged)
    Q_PROPERTY(bool isDevMode READ _get_isDevMode CONSTANT)
    Q_PROPERTY(QString appVersion READ _get_appVersion CONSTANT)
    Q_PROPERTY(bool playing READ _get_playing NOTIFY playbackStateChanged)
    Q_PROPERTY(double playbackSpeed READ _get_playbackSpeed NOTIFY playbackSpeedChanged)
    Q_PROPERTY(QString mediaStatus READ _get_mediaStatus NOTIFY mediaStatusChanged)
    Q_PROPERTY(double loadingProgress READ _get_loadingProgress NOTIFY loadingProgressChanged)
    Q_PROPERTY(QString mediaDisplayName READ _get_mediaDisplayName NOTIFY mediaMetadataChanged)
    Q_PROPERTY(double mediaDuration READ _get_mediaDuration NOTIFY mediaMetadataChanged)
    Q_PROPERTY(bool hasVideo READ _get_hasVideo NOTIFY mediaMetadataChanged)
    Q_PROPERTY(bool hwaccelActive READ _get_hwaccelActive NOTIFY hwaccel_status_changed)
    Q_PROPERTY(QString hwaccelDevice READ _get_hwaccelDevice NOTIFY hwaccel_status_changed)
    Q_PROPERTY(bool frameStripShowFrameTypes READ _get_frameStripShowFrameTypes NOTIFY frameStripShowFrameTypesChanged)
    Q_PROPERTY(bool timecodeShowFrameTypes READ _get_timecodeShowFrameTypes NOTIFY timecodeShowFrameTypesChanged)
    Q_PROPERTY(int frameStripContextFrames READ _get_frameStripContextFrames NOTIFY frameStripContextFramesChanged)
    Q_PROPERTY(double videoAspectRatio READ _get_videoAspectRatio NOTIFY mediaMetadataChanged)
    Q_PROPERTY(QString mediaError READ _get_mediaError NOTIFY mediaErrorChanged)
    Q_PROPERTY(QString projectPath READ _get_projectPath NOTIFY projectPathChanged)
    Q_PROPERTY(QString projectSaveError READ _get_projectSaveError NOTIFY projectSaveErrorChanged)
    Q_PROPERTY(bool projectDirty READ _get_projectDirty NOTIFY projectDirtyChanged)
    Q_PROPERTY(QString projectFileExtension READ _get_projectFileExtension CONSTANT)
    Q_PROPERTY(QObject* joinModel READ _get_joinModel CONSTANT)
    Q_PROPERTY(bool hasCuts READ _get_hasCuts NOTIFY cutsChanged)
    Q_PROPERTY(QVariantList cuts READ _get_cuts NOTIFY cutsChanged)

public:
    // `engine` is passed to the cut workspace controller and not kept; `settings_model` is the
    // shell's and outlives the controller. `audio_enabled` overrides the environment's decision.
    AppWorkspaceController(QQmlApplicationEngine* engine, models::SettingsModel* settings_model,
                           QObject* parent = nullptr, std::optional<bool> audio_enabled = std::nullopt);
    ~AppWorkspaceController() override;

    // Pauses, cancels the pending media load, analysis, transcription and export, releases the
    // recognition model and shuts the task manager down. Keeps no flag: a repeated call finds nothing
    // left to cancel.
    void shutdown() override;

    // StartupWorkspace: the file named on the command line, as an absolute path.
    void openMedia(const QString& path) override;
    void loadProjectFrom(const QString& path) override;
    QObject* app_workspace_controller() const override;
    QObject* transcription_controller() const override;
    QObject* cut_workspace_controller() const override;

    // --- children (for program code and tests) ---
    models::AppModel* app_model() const { return app_model_.get(); }
    models::TaskManager* task_manager() const;
    models::ProjectModel* project_model() const { return project_model_.get(); }
    models::TimelineBackend* timeline_backend() const { return timeline_backend_.get(); }
    models::FrameImageCache* frame_image_cache() const { return frame_image_cache_.get(); }
    models::PreviewDecodeEngine* preview_decode_engine() const { return preview_decode_engine_; }
    models::UndoManager* undo_manager() const { return undo_manager_.get(); }
    models::CloudTokenProvider* token_provider() const { return token_provider_; }
    CutWorkspaceController* cut_workspace() const { return cut_workspace_controller_; }
    models::ExportExecutionModel* export_execution_model() const { return export_execution_model_; }
    models::ExportConfigurationModel* export_config_model() const { return export_config_model_.get(); }
    models::ExportFormModel* export_form_model() const { return export_form_model_; }
    ExportFormController* export_form_controller() const { return export_form_controller_; }
    ExportController* export_controller() const { return export_controller_; }
    ProjectIOController* project_io_controller() const { return project_io_controller_; }
    QmlTranscriptionController* transcription() const { return transcription_controller_; }
    AnalysisController* analysis_controller() const { return analysis_controller_; }
    RecoveryController* recovery_controller() const { return recovery_controller_; }
    SettingsController* settings_controller() const { return settings_controller_; }
    models::HintManager* hint_manager() const { return hint_manager_; }
    models::AudioPreviewEngine* audio_engine() const { return audio_engine_; }
    models::PlaybackModel* playback_model() const { return playback_model_; }
    models::PreviewStatusModel* preview_status_model() const { return preview_status_model_; }
    models::SettingsModel* settings_model() const { return settings_model_; }
    // The time-to-frame mapper of the attached media; null without video frames.
    const models::VideoTimelineMapper* video_mapper() const { return video_mapper_.get(); }

    // The three time and frame conversions for program code: std::runtime_error naming the slot
    // ("frameIndexAtTime() called without loaded video frames") without video frames. The slots of
    // the same names log the error, raise it in the scene's script and answer 0.
    int frame_index_at_time(double t) const;
    double frame_time_for_index(int index) const;
    int frame_count() const;

    // --- property getters ---
    QObject* _get_projectModel() const;
    QObject* _get_appModel() const;
    QObject* _get_timelineBackend() const;
    double _get_playbackPosition() const;
    QObject* _get_frameCache() const;
    QObject* _get_previewStatus() const;
    QObject* _get_playbackController() const;
    bool _get_loopEnabled() const;
    QVariantList _get_loopRange() const;
    bool _get_skipCutsEnabled() const;
    QObject* _get_cutWorkspaceController() const;
    QObject* _get_exportController() const;
    QObject* _get_exportFormController() const;
    QObject* _get_projectIOController() const;
    QObject* _get_settingsController() const;
    QObject* _get_settingsModel() const;
    QObject* _get_transcriptionController() const;
    QObject* _get_analysisController() const;
    QObject* _get_recoveryController() const;
    QObject* _get_hintManager() const;
    bool _get_audioEnabled() const { return audio_engine_ != nullptr; }
    double _get_masterVolume() const;
    bool _get_muted() const;
    QObject* _get_exportFormModel() const;
    QObject* _get_exportExecutionModel() const;
    QObject* _get_exportConfigurationModel() const;
    QObject* _get_taskManager() const;
    bool _get_canUndo() const;
    bool _get_canRedo() const;
    QString _get_undoLabel() const;
    QString _get_redoLabel() const;
    QString _get_lastUndoNotification() const { return last_undo_message_; }
    QVariantList _get_undoHistory() const;
    int _get_undoCurrentIndex() const;
    bool _get_isDevMode() const;
    QString _get_appVersion() const;
    bool _get_playing() const;
    double _get_playbackSpeed() const;
    QString _get_mediaStatus() const { return media_status_; }
    double _get_loadingProgress() const;
    QString _get_mediaDisplayName() const { return media_name_; }
    double _get_mediaDuration() const { return media_duration_; }
    bool _get_hasVideo() const;
    bool _get_hwaccelActive() const;
    QString _get_hwaccelDevice() const;
    bool _get_frameStripShowFrameTypes() const;
    bool _get_timecodeShowFrameTypes() const;
    int _get_frameStripContextFrames() const;
    double _get_videoAspectRatio() const;
    QString _get_mediaError() const { return media_error_; }
    QString _get_projectPath() const;
    QString _get_projectSaveError() const;
    bool _get_projectDirty() const;
    QString _get_projectFileExtension() const;
    QObject* _get_joinModel() const;
    bool _get_hasCuts() const;
    QVariantList _get_cuts() const;

public slots:
    // --- project file ---
    QString suggestedProjectFileName();

    // --- preview audio level ---
    void setMasterVolume(double volume);
    void setMuted(bool muted);
    void toggleMuted();

    // --- selection and cuts ---
    void clearSelection();
    void markIn();
    void markOut();
    void markOutExclusive();
    void selectAll();
    void selectToStart();
    void selectToEnd();
    void cutBeforePlayhead();
    void cutAfterPlayhead();
    void addCutRange(double start, double end);
    void removeCutRange(double start, double end);

    // --- undo history ---
    void undo();
    void redo();
    void jumpToHistoryIndex(int index);

    // --- join list ---
    bool addMedia(const QVariant& source);
    bool removeMedia(int index);
    bool reorderMedia(int from_index, int to_index);
    void clearMedia();
    bool setHeroFile(int index);
    int joinFileCount();

    // --- frame queries (global frame indices across the join list) ---
    // The first three throw std::runtime_error without video frames (reported to the scene).
    int frameIndexAtTime(double t);
    double frameTimeForIndex(int index);
    int frameCount();
    bool isFrameCut(int frame_index);
    bool isFrameInSelection(int frame_index);
    QString frameTypeAtIndex(int frame_index);
    QString nalTypeAtIndex(int frame_index);
    int gopIndexAtFrame(int frame_index);
    int fileIndexAtFrame(int frame_index);

    // --- background work ---
    void cancelBackgroundWork();

    // --- media loading, project open/save, transport and export ---
    // (slots; bodies in app_workspace_loading.cpp, app_workspace_project.cpp,
    // app_workspace_transport.cpp and app_workspace_export.cpp)
public slots:
    bool openMedia(const QVariant& source);
    void closeMedia();
    bool saveProject();
    bool saveProjectTo(const QVariant& destination);
    bool loadProjectFrom(const QVariant& source);
    bool play();
    bool pause();
    void togglePlayback();
    void restart();
    void seekToTime(double time_value);
    void seekRelative(const QString& amount_type, int direction);
    void seekRelative(const QString& amount_type, int direction, const QString& modifier);
    void setPlaybackSpeed(double speed);
    void loopSelectionRange(double start, double end);
    void clearLoop();
    void setLoopEnabled(bool enabled);
    void setSkipCutsEnabled(bool enabled);
    void toggleSkipCuts();
    void setSelectionRange(double start, double end) override;
    bool beginExport();
    void cancelExport();
    bool exportTimelineXml();

private:
    // Media loading (app_workspace_loading.cpp).
    void cancel_pending_media_load();
    // Task body: opens and indexes the file; the result is QVariant of a QVariantList
    // [std::shared_ptr<MediaContainer> as QVariant, path text].
    static QVariant create_media_container(const QString& media_path);
    void on_media_container_created(const QVariant& result);
    void on_media_container_error(const QVariant& error);
    void on_join_container_created(const QVariant& result);
    void on_join_container_error(const QVariant& error);
    // Join-list additions: submit_join_add starts the container creation of `path` on "default" at
    // NORMAL priority with the two callbacks above and returns its handle (a result or error of an
    // addition given up since is dropped); cancel_pending_join_add gives up the addition in flight
    // (its task cancelled, both pending fields emptied, so the next addition is accepted).
    std::shared_ptr<models::TaskHandle> submit_join_add(const QString& path);
    void cancel_pending_join_add();
    // Project open (app_workspace_project.cpp).
    void handle_project_media_load_requested(const QString& media_path, const Json& deferred_state);
    void on_media_container_created_with_state(const QVariant& result);
    void on_media_container_error_with_state(const QVariant& error);
    void apply_deferred_project_state(const Json& state);
    // Export (app_workspace_export.cpp).
    bool begin_join_export();
    splicora::AudioExportSettings get_mix_export_settings(const splicora::MediaContainer& container) const;
    splicora::AudioExportSettings get_auto_mix_export_settings_for_format(
        const QString& output_format, const splicora::MediaContainer& container) const;

    // State of these four areas beyond the fields below, defined by the loading and export work in
    // its own sources (app_workspace_flows.h); created by make_flows_state().
    struct FlowsState;
    struct FlowsStateDeleter {
        void operator()(FlowsState* state) const;
    };
    static std::unique_ptr<FlowsState, FlowsStateDeleter> make_flows_state();
    // Helpers of the four areas with access to the controller's members (each defined in one file).
    struct LoadingOps;
    struct ProjectOps;
    struct TransportOps;
    struct ExportOps;
    friend struct LoadingOps;
    friend struct ProjectOps;
    friend struct TransportOps;
    friend struct ExportOps;

    std::shared_ptr<models::TaskHandle> pending_media_load_handle_;
    std::optional<QString> pending_media_path_;
    std::optional<Json> deferred_project_state_;
    std::shared_ptr<models::TaskHandle> pending_join_add_handle_;
    std::optional<QString> pending_join_add_path_;
    std::unique_ptr<FlowsState, FlowsStateDeleter> flows_;
    // --- end ---

signals:
    void cutsChanged(const QVariantList& cuts);
    void playbackStateChanged();
    void mediaStatusChanged();
    void mediaMetadataChanged();
    void mediaErrorChanged();
    void loadingProgressChanged();
    void playbackPositionChanged(double position);
    void loopEnabledChanged();
    void loopRangeChanged();
    void playbackSpeedChanged();
    void skipCutsEnabledChanged();
    void projectPathChanged();
    void projectSaveErrorChanged();
    void projectDirtyChanged();
    void projectSaved(const QString& path);
    void projectSaveFailed(const QString& message);
    void audioSettingsChanged();
    void undoStackChanged();
    void undoNotification(const QString& text);
    void requestFitToView();
    void corrupt_mp4_detected(const QString& path);
    void hwaccel_status_changed();
    void decode_warning(const QString& message);
    void frameStripShowFrameTypesChanged();
    void timecodeShowFrameTypesChanged();
    void frameStripContextFramesChanged();

private:
    // --- media attachment and status ---
    void wire_project_signals();
    void handle_media_changed(const std::shared_ptr<splicora::MediaContainer>& container_obj);
    void handle_timeline_media_ready();
    // The time-to-frame mapper over the join list as it is now (none when no file has video).
    void rebuild_video_mapper();
    void sync_media_status();
    void set_media_status(const QString& value);
    // The status the timeline and the attached media give: "loading", "idle" or "ready".
    QString derived_media_status() const;
    void apply_media_error(const QString& message);
    double resolve_duration() const;
    void handle_timeline_state_loaded(const Json& timeline_state);
    void apply_pending_timeline_state();
    void handle_time_range_selected(const QVariant& time_range);
    static std::optional<QString> resolve_media_path(const QVariant& source);
    // A change of the join list that keeps the media (add, remove, reorder, hero file), as opposed to
    // replacing it; set around those edits so the media-change handler keeps cuts, undo and transcript.
    bool editing_join_list_ = false;

public:
    // Appends a container to the end of the join list as an edit of the list (cuts, undo history and
    // transcript kept). The join-list addition's result lands here.
    void append_to_join_list(const std::shared_ptr<splicora::MediaContainer>& container, const QString& path);

private:
    // --- undo facade, join list, hints ---
    void wire_undo_signals();
    void performed(const QString& kind, const QString& label);
    void wire_join_model();
    void wire_hint_manager();
    void update_zoom_state();
    void update_multilingual_state();
    void update_frame_strip_visibility(const QString& workspace_key, const QVariantMap& flags);

    // The global frame time of a frame (presentation time in its file minus the container's start,
    // plus the file's offset); none when the frame is not a video frame of an attached file.
    std::optional<double> global_frame_time(int frame_index) const;
    // Runs `edit` (true when the list changed) as an edit of the join list: the media-change
    // handler keeps the undo history and the transcript, whose segments then move with their files.
    template <typename Edit>
    bool edit_join_list(Edit&& edit);
    // A query slot's answer; a failure is logged, raised in the scene's script and answered with
    // the result type's default.
    template <typename Query>
    auto answer_scene(Query&& query) -> decltype(query());

    models::SettingsModel* settings_model_;
    std::unique_ptr<models::AppModel> app_model_;
    std::unique_ptr<models::ProjectModel> project_model_;
    std::unique_ptr<models::TimelineBackend> timeline_backend_;
    std::shared_ptr<models::FrameImageCache> frame_image_cache_;
    models::PreviewDecodeEngine* preview_decode_engine_ = nullptr;
    std::unique_ptr<models::UndoManager> undo_manager_;
    std::unique_ptr<models::TimelineSection> timeline_section_;  // the timeline as the project file sees it
    models::CloudTokenProvider* token_provider_ = nullptr;       // a child QObject of the controller
    CutWorkspaceController* cut_workspace_controller_ = nullptr;
    models::ExportExecutionModel* export_execution_model_ = nullptr;
    std::unique_ptr<models::ExportConfigurationModel> export_config_model_;
    models::ExportFormModel* export_form_model_ = nullptr;
    ExportFormController* export_form_controller_ = nullptr;
    ExportController* export_controller_ = nullptr;
    ProjectIOController* project_io_controller_ = nullptr;
    QmlTranscriptionController* transcription_controller_ = nullptr;
    AnalysisController* analysis_controller_ = nullptr;
    RecoveryController* recovery_controller_ = nullptr;
    SettingsController* settings_controller_ = nullptr;
    models::HintManager* hint_manager_ = nullptr;
    models::AudioPreviewEngine* audio_engine_ = nullptr;
    models::PlaybackModel* playback_model_ = nullptr;
    models::PreviewStatusModel* preview_status_model_ = nullptr;

    std::optional<Json> pending_timeline_state_;
    QString last_undo_message_;
    std::unique_ptr<models::VideoTimelineMapper> video_mapper_;
    QString media_status_ = QStringLiteral("idle");
    QString media_error_;
    QString media_name_;
    double media_duration_ = 0.0;
    bool audio_enabled_config_ = true;
};

// The QML element "AppWorkspaceController" of "VLR.Controllers" 1 (not creatable from the scene).
class QmlAppWorkspaceController : public AppWorkspaceController {
    Q_OBJECT
public:
    using AppWorkspaceController::AppWorkspaceController;
};
void register_app_workspace_controller_qml_type();

}  // namespace vlr::controllers
