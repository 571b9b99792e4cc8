// The editing workspace: creates every editing model and controller once, in a fixed order, wires
// them together and exposes them and the workspace state to QML. It does no work of its own: the
// media and the join list are the media session's (media_session_controller.h), transport is the
// transport controller's, cut and selection commands are the cut workspace's, frame queries are
// FrameQueries', export start is the export controller's and project files are the project I/O
// controller's; its slots and properties forward to them under the names the scene uses.
//
//     models::SettingsModel settings(path);
//     QQmlApplicationEngine engine;
//     AppWorkspaceController workspace(&engine, &settings);
//     workspace.openMedia(QVariant(QStringLiteral("/clips/talk.mp4")));  // indexed in the background
//     // mediaStatus: "loading" -> "ready"; then addCutRange(1.5, 3.25) is the undo entry
//     // "Add cut 1.50-3.25"
//     workspace.shutdown();  // once at quit; harmless to repeat
//
// GUI thread only. The children are never replaced. A media change reaches the timeline backend
// (which follows the project itself), then the media session's attach(), which runs the other
// children's reactions in its written order.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/cut_workspace_controller.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/frame_queries.h"
#include "vlr/controllers/media_session_controller.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/controllers/settings_controller.h"
#include "vlr/controllers/startup_workspace.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/controllers/transport_controller.h"
#include "vlr/core/runtime.h"
#include "vlr/core/version.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/preview/preview_status_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"

class QQmlApplicationEngine;

namespace vlr::models {
class AudioPreviewEngine;
}  // namespace vlr::models

namespace vlr::controllers {

inline constexpr int WORKSPACE_QML_IMPORT_MAJOR_VERSION = 1;

// What a workspace is built with besides its engine and settings; the defaults are the program's.
struct WorkspaceOptions {
    // Overrides the environment's decision on audio output.
    std::optional<bool> audio_enabled;
    // Adjusts the transcription controllers' options (their models folder, their recognisers)
    // before the controllers are made.
    std::function<void(TranscriptionControllerOptions&)> transcription;
    // The repair the recovery controller runs; absent: the real one.
    RepairFunction repair;
};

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
    Q_PROPERTY(QObject* transcriptController READ _get_transcriptController CONSTANT)
    Q_PROPERTY(QObject* subtitlesController READ _get_subtitlesController CONSTANT)
    Q_PROPERTY(QObject* cloudTranscriptionController READ _get_cloudTranscriptionController CONSTANT)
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
    // shell's and outlives the controller.
    AppWorkspaceController(QQmlApplicationEngine* engine, models::SettingsModel* settings_model,
                           QObject* parent = nullptr, WorkspaceOptions options = {});
    ~AppWorkspaceController() override;

    // Pauses, cancels the pending media loads, analysis, transcription and export, releases the
    // recognition model and shuts the task manager down. Keeps no flag: a repeated call finds nothing
    // left to cancel.
    void shutdown() override;

    // StartupWorkspace: the file named on the command line, as an absolute path.
    void openMedia(const QString& path) override { openMedia(QVariant(path)); }
    void loadProjectFrom(const QString& path) override { loadProjectFrom(QVariant(path)); }
    QObject* app_workspace_controller() const override { return const_cast<AppWorkspaceController*>(this); }
    QObject* transcription_controller() const override { return transcription_controller_; }
    QObject* transcript_controller() const override { return transcript_controller_; }
    QObject* cut_workspace_controller() const override { return cut_workspace_controller_; }

    // --- children (for program code and tests) ---
    models::TaskManager* task_manager() const { return app_model_->task_manager(); }
    models::ProjectModel* project_model() const { return project_model_.get(); }
    models::TimelineBackend* timeline_backend() const { return timeline_backend_.get(); }
    models::UndoManager* undo_manager() const { return undo_manager_.get(); }
    models::ExportExecutionModel* export_execution_model() const { return export_execution_model_; }
    ExportFormController* export_form_controller() const { return export_form_controller_; }
    ExportController* export_controller() const { return export_controller_; }
    ProjectIOController* project_io_controller() const { return project_io_controller_; }
    QmlTranscriptionController* transcription() const { return transcription_controller_; }
    TranscriptController* transcript() const { return transcript_controller_; }
    SubtitlesController* subtitles() const { return subtitles_controller_; }
    CloudTranscriptionController* cloud_transcription() const { return cloud_transcription_controller_; }
    AnalysisController* analysis_controller() const { return analysis_controller_; }
    RecoveryController* recovery_controller() const { return recovery_controller_; }
    models::AudioPreviewEngine* audio_engine() const { return audio_engine_; }
    MediaSessionController* media_session() const { return media_session_; }
    FrameQueries* frames() const { return frames_.get(); }

    // --- property getters ---
    QObject* _get_projectModel() const { return project_model_.get(); }
    QObject* _get_appModel() const { return app_model_.get(); }
    QObject* _get_timelineBackend() const { return timeline_backend_.get(); }
    double _get_playbackPosition() const { return transport_->_get_playbackPosition(); }
    QObject* _get_frameCache() const { return frame_image_cache_.get(); }
    QObject* _get_previewStatus() const { return preview_status_model_; }
    QObject* _get_playbackController() const { return playback_model_; }
    bool _get_loopEnabled() const { return transport_->_get_loopEnabled(); }
    QVariantList _get_loopRange() const { return transport_->_get_loopRange(); }
    bool _get_skipCutsEnabled() const { return transport_->_get_skipCutsEnabled(); }
    QObject* _get_cutWorkspaceController() const { return cut_workspace_controller_; }
    QObject* _get_exportController() const { return export_controller_; }
    QObject* _get_exportFormController() const { return export_form_controller_; }
    QObject* _get_projectIOController() const { return project_io_controller_; }
    QObject* _get_settingsController() const { return settings_controller_; }
    QObject* _get_settingsModel() const { return settings_model_; }
    QObject* _get_transcriptionController() const { return transcription_controller_; }
    QObject* _get_transcriptController() const { return transcript_controller_; }
    QObject* _get_subtitlesController() const { return subtitles_controller_; }
    QObject* _get_cloudTranscriptionController() const { return cloud_transcription_controller_; }
    QObject* _get_analysisController() const { return analysis_controller_; }
    QObject* _get_recoveryController() const { return recovery_controller_; }
    QObject* _get_hintManager() const { return hint_manager_; }
    bool _get_audioEnabled() const { return audio_engine_ != nullptr; }
    double _get_masterVolume() const { return transport_->_get_masterVolume(); }
    bool _get_muted() const { return transport_->_get_muted(); }
    QObject* _get_exportFormModel() const { return export_form_model_; }
    QObject* _get_exportExecutionModel() const { return export_execution_model_; }
    QObject* _get_exportConfigurationModel() const { return export_config_model_.get(); }
    QObject* _get_taskManager() const { return app_model_->task_manager(); }
    bool _get_canUndo() const { return undo_manager_->can_undo(); }
    bool _get_canRedo() const { return undo_manager_->can_redo(); }
    QString _get_undoLabel() const { return QString::fromStdString(undo_manager_->undo_label()); }
    QString _get_redoLabel() const { return QString::fromStdString(undo_manager_->redo_label()); }
    QString _get_lastUndoNotification() const { return last_undo_message_; }
    QVariantList _get_undoHistory() const {
        return models::UndoManager::history_to_variant_list(undo_manager_->history_entries(models::UNDO_HISTORY_LIMIT));
    }
    int _get_undoCurrentIndex() const { return undo_manager_->current_index(); }
    bool _get_isDevMode() const { return !PACKAGED; }
    QString _get_appVersion() const { return QString::fromLatin1(APP_VERSION); }
    bool _get_playing() const { return transport_->_get_playing(); }
    double _get_playbackSpeed() const { return transport_->_get_playbackSpeed(); }
    QString _get_mediaStatus() const { return media_session_->_get_mediaStatus(); }
    double _get_loadingProgress() const { return timeline_backend_->_get_loadingProgress(); }
    QString _get_mediaDisplayName() const { return media_session_->_get_mediaDisplayName(); }
    double _get_mediaDuration() const { return media_session_->_get_mediaDuration(); }
    bool _get_hasVideo() const { return media_session_->has_video(); }
    bool _get_hwaccelActive() const { return preview_decode_engine_->get_hwaccel_status().first; }
    QString _get_hwaccelDevice() const {
        return QString::fromStdString(preview_decode_engine_->get_hwaccel_status().second);
    }
    bool _get_frameStripShowFrameTypes() const { return settings_model_->frame_strip_show_frame_types(); }
    bool _get_timecodeShowFrameTypes() const { return settings_model_->timecode_show_frame_types(); }
    int _get_frameStripContextFrames() const { return settings_model_->frame_strip_context_frames(); }
    double _get_videoAspectRatio() const { return media_session_->video_aspect_ratio(); }
    QString _get_mediaError() const { return media_session_->_get_mediaError(); }
    QString _get_projectPath() const { return project_io_controller_->project_path(); }
    QString _get_projectSaveError() const { return project_io_controller_->project_save_error(); }
    bool _get_projectDirty() const { return project_io_controller_->project_dirty(); }
    QString _get_projectFileExtension() const { return project_io_controller_->project_file_extension(); }
    QObject* _get_joinModel() const { return project_model_->join_model(); }
    bool _get_hasCuts() const { return !project_model_->cuts_model()->get_cuts().empty(); }
    QVariantList _get_cuts() const { return cut_workspace_controller_->cut_ranges(); }

public slots:
    // --- project file ---
    QString suggestedProjectFileName() { return project_io_controller_->suggested_project_file_name(); }
    bool saveProject() { return project_io_controller_->save(); }
    bool saveProjectTo(const QVariant& destination) { return project_io_controller_->save_to(destination); }
    bool loadProjectFrom(const QVariant& source) { return project_io_controller_->load_from(source); }
    // The project whose media file was not found, opened again with `replacement` in its place
    // (see MediaSessionController::relinkProjectMedia).
    bool relinkProjectMedia(const QString& missing_path, const QVariant& replacement) {
        return media_session_->relinkProjectMedia(missing_path, replacement);
    }

    // --- media and the join list ---
    bool openMedia(const QVariant& source) { return media_session_->openMedia(source); }
    void closeMedia() { media_session_->closeMedia(); }
    bool addMedia(const QVariant& source) { return media_session_->addMedia(source); }
    bool removeMedia(int index) { return media_session_->removeMedia(index); }
    bool reorderMedia(int from, int to) { return media_session_->reorderMedia(from, to); }
    void clearMedia() { media_session_->clearMedia(); }
    bool setHeroFile(int index) { return media_session_->setHeroFile(index); }
    int joinFileCount() { return media_session_->joinFileCount(); }

    // --- transport and the preview audio level ---
    bool play() { return transport_->play(); }
    bool pause() { return transport_->pause(); }
    void togglePlayback() { transport_->togglePlayback(); }
    void restart() { transport_->restart(); }
    void seekToTime(double time_value) { transport_->seekToTime(time_value); }
    void seekRelative(const QString& amount_type, int direction) { transport_->seekRelative(amount_type, direction); }
    void seekRelative(const QString& amount_type, int direction, const QString& modifier) {
        transport_->seekRelative(amount_type, direction, modifier);
    }
    void setPlaybackSpeed(double speed) { transport_->setPlaybackSpeed(speed); }
    void loopSelectionRange(double start, double end) { transport_->loopSelectionRange(start, end); }
    void clearLoop() { transport_->clearLoop(); }
    void setLoopEnabled(bool enabled) { transport_->setLoopEnabled(enabled); }
    void setSkipCutsEnabled(bool enabled) { transport_->setSkipCutsEnabled(enabled); }
    void toggleSkipCuts() { transport_->toggleSkipCuts(); }
    void setMasterVolume(double volume) { transport_->setMasterVolume(volume); }
    void setMuted(bool muted) { transport_->setMuted(muted); }
    void toggleMuted() { transport_->toggleMuted(); }

    // --- selection and cuts ---
    void setSelectionRange(double start, double end) override {
        cut_workspace_controller_->set_selection_range(start, end);
    }
    void clearSelection() { project_model_->clear_selection(); }
    void markIn() { project_model_->mark_in(); }
    void markOut() { project_model_->mark_out(); }
    void markOutExclusive() { project_model_->mark_out_exclusive(); }
    void selectAll() {
        project_model_->select_all();
        emit requestFitToView();
    }
    void selectToStart() { project_model_->select_to_start(); }
    void selectToEnd() { project_model_->select_to_end(); }
    void cutBeforePlayhead() { cut_workspace_controller_->cut_before_playhead(); }
    void cutAfterPlayhead() { cut_workspace_controller_->cut_after_playhead(); }
    void addCutRange(double start, double end) { cut_workspace_controller_->add_cut_range(start, end); }
    void removeCutRange(double start, double end) { cut_workspace_controller_->remove_cut_range(start, end); }

    // --- undo history ---
    void undo() { undo_manager_->undo(); }
    void redo() { undo_manager_->redo(); }
    void jumpToHistoryIndex(int index) { undo_manager_->jump_to_index(index); }

    // --- frame queries (global frame indices across the join list) ---
    // The first three raise an error in the scene's script without video frames and answer 0.
    int frameIndexAtTime(double t) { return frames_->scene_frame_index_at_time(t); }
    double frameTimeForIndex(int index) { return frames_->scene_frame_time_for_index(index); }
    int frameCount() { return frames_->scene_frame_count(); }
    bool isFrameCut(int frame_index) { return frames_->is_frame_cut(frame_index); }
    bool isFrameInSelection(int frame_index) { return frames_->is_frame_in_selection(frame_index); }
    QString frameTypeAtIndex(int frame_index) { return frames_->frame_type_at_index(frame_index); }
    QString nalTypeAtIndex(int frame_index) { return frames_->nal_type_at_index(frame_index); }
    int gopIndexAtFrame(int frame_index) { return frames_->gop_index_at_frame(frame_index); }
    int fileIndexAtFrame(int frame_index) { return frames_->file_index_at_frame(frame_index); }

    // --- export and background work ---
    bool beginExport() { return export_controller_->begin_export(); }
    void cancelExport() { export_controller_->cancel_export(); }
    bool exportTimelineXml() { return export_controller_->export_timeline_xml(); }
    void cancelBackgroundWork();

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
    // A file for the join list was not added: the message says why.
    void joinAddFailed(const QString& message);
    // A file of the join list was moved or deleted while open.
    void mediaFileMissing(const QString& path, const QString& message);
    // The opened project's media file is not where it says (reason empty) or the file given in its
    // place is another recording (reason says how): the scene offers to look for it.
    void projectMediaMissing(const QString& path, const QString& reason);
    void hwaccel_status_changed();
    void decode_warning(const QString& message);
    // No sound device: the preview plays without sound.
    void soundUnavailable();
    void frameStripShowFrameTypesChanged();
    void timecodeShowFrameTypesChanged();
    void frameStripContextFramesChanged();

private:
    void relay_signals();

    models::SettingsModel* settings_model_;
    std::unique_ptr<models::AppModel> app_model_;
    std::unique_ptr<models::ProjectModel> project_model_;
    std::unique_ptr<models::TimelineBackend> timeline_backend_;
    std::shared_ptr<models::FrameImageCache> frame_image_cache_;
    models::PreviewDecodeEngine* preview_decode_engine_ = nullptr;
    std::unique_ptr<models::UndoManager> undo_manager_;
    CutWorkspaceController* cut_workspace_controller_ = nullptr;
    models::ExportExecutionModel* export_execution_model_ = nullptr;
    std::unique_ptr<models::ExportConfigurationModel> export_config_model_;
    models::ExportFormModel* export_form_model_ = nullptr;
    ExportFormController* export_form_controller_ = nullptr;
    ExportController* export_controller_ = nullptr;
    ProjectIOController* project_io_controller_ = nullptr;
    TranscriptController* transcript_controller_ = nullptr;
    SubtitlesController* subtitles_controller_ = nullptr;
    CloudTranscriptionController* cloud_transcription_controller_ = nullptr;
    QmlTranscriptionController* transcription_controller_ = nullptr;
    AnalysisController* analysis_controller_ = nullptr;
    RecoveryController* recovery_controller_ = nullptr;
    SettingsController* settings_controller_ = nullptr;
    models::HintManager* hint_manager_ = nullptr;
    models::AudioPreviewEngine* audio_engine_ = nullptr;
    models::PlaybackModel* playback_model_ = nullptr;
    models::PreviewStatusModel* preview_status_model_ = nullptr;
    TransportController* transport_ = nullptr;
    std::unique_ptr<FrameQueries> frames_;
    MediaSessionController* media_session_ = nullptr;
    QString last_undo_message_;
};

// The QML element "AppWorkspaceController" of "VLR.Controllers" 1 (not creatable from the scene).
class QmlAppWorkspaceController : public AppWorkspaceController {
    Q_OBJECT
public:
    using AppWorkspaceController::AppWorkspaceController;
};
void register_app_workspace_controller_qml_type();

}  // namespace vlr::controllers
