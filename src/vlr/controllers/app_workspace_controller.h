// The editing workspace: creates every editing model and controller once, in a fixed order, wires
// them together, hands them to the scene as constant properties and shuts them down. It holds no
// command: the scene talks to the child that owns each one. The media and the join list are the
// media session's ("mediaSession"), play, seeks and the loop the transport's ("transport"), cut,
// selection and undo commands the cut workspace's ("cutWorkspaceController"), frame queries
// FrameQueries' ("frames"), exports the export controller's and project files the project I/O
// controller's. The settings dialog's pages are one object each ("generalSettings",
// "editingSettings", "transcriptionSettings", "shortcutSettings"), over the shell's settings store
// ("settingsModel").
//
//     models::SettingsModel settings(path);
//     QQmlApplicationEngine engine;
//     AppWorkspaceController workspace(&engine, &settings);
//     workspace.media_session()->openMedia(QStringLiteral("/clips/talk.mp4"));  // indexed in the background
//     // mediaStatus: "loading" -> "ready"; then cuts()->cutRange(1.5, 3.25) is the undo entry
//     // "Add cut 1.50-3.25"
//     workspace.shutdown();  // once at quit; harmless to repeat
//
// GUI thread only. The children are never replaced. A media change reaches the timeline backend
// (which follows the project itself), then the media session's attach(), which runs the other
// children's reactions in its written order.
#pragma once

#include <QObject>
#include <QVariant>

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
#include "vlr/models/settings/editing_settings.h"
#include "vlr/models/settings/general_settings.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/shortcut_settings.h"
#include "vlr/models/settings/transcription_settings.h"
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
    RecoveryFunction repair;
};

class AppWorkspaceController : public QObject, public StartupWorkspace {
    Q_OBJECT
    // --- the children the scene talks to (constant; the audio engine is null without sound) ---
    Q_PROPERTY(QObject* transport READ _get_transport CONSTANT)
    Q_PROPERTY(QObject* mediaSession READ _get_mediaSession CONSTANT)
    Q_PROPERTY(QObject* projectIOController READ _get_projectIOController CONSTANT)
    Q_PROPERTY(QObject* cutWorkspaceController READ _get_cutWorkspaceController CONSTANT)
    Q_PROPERTY(QObject* frames READ _get_frames CONSTANT)
    Q_PROPERTY(QObject* exportController READ _get_exportController CONSTANT)
    Q_PROPERTY(QObject* exportExecutionModel READ _get_exportExecutionModel CONSTANT)
    Q_PROPERTY(QObject* transcriptionController READ _get_transcriptionController CONSTANT)
    Q_PROPERTY(QObject* transcriptController READ _get_transcriptController CONSTANT)
    Q_PROPERTY(QObject* subtitlesController READ _get_subtitlesController CONSTANT)
    Q_PROPERTY(QObject* cloudTranscriptionController READ _get_cloudTranscriptionController CONSTANT)
    Q_PROPERTY(QObject* analysisController READ _get_analysisController CONSTANT)
    Q_PROPERTY(QObject* recoveryController READ _get_recoveryController CONSTANT)
    Q_PROPERTY(QObject* settingsModel READ _get_settingsModel CONSTANT)
    Q_PROPERTY(QObject* generalSettings READ _get_generalSettings CONSTANT)
    Q_PROPERTY(QObject* editingSettings READ _get_editingSettings CONSTANT)
    Q_PROPERTY(QObject* transcriptionSettings READ _get_transcriptionSettings CONSTANT)
    Q_PROPERTY(QObject* shortcutSettings READ _get_shortcutSettings CONSTANT)
    Q_PROPERTY(QObject* hintManager READ _get_hintManager CONSTANT)
    Q_PROPERTY(QObject* timelineBackend READ _get_timelineBackend CONSTANT)
    Q_PROPERTY(QObject* joinModel READ _get_joinModel CONSTANT)
    Q_PROPERTY(QObject* frameCache READ _get_frameCache CONSTANT)
    Q_PROPERTY(QObject* playbackController READ _get_playbackController CONSTANT)
    Q_PROPERTY(QObject* previewDecoder READ _get_previewDecoder CONSTANT)
    Q_PROPERTY(QObject* audioEngine READ _get_audioEngine CONSTANT)

public:
    // `engine` is passed to the cut workspace controller and not kept; `settings_model` is the
    // shell's and outlives the controller.
    AppWorkspaceController(QQmlApplicationEngine* engine, models::SettingsModel* settings_model,
                           QObject* parent = nullptr, WorkspaceOptions options = {});
    ~AppWorkspaceController() override;

    // --- lifecycle ---
    // Pauses, cancels the pending media loads, analysis, transcription and export, releases the
    // recognition model and shuts the task manager down. Keeps no flag: a repeated call finds nothing
    // left to cancel.
    void shutdown() override;
    // Finishes the pending saves, cancels the export and every task and waits for them; the media
    // session then forgets the opens that were cancelled.
    void cancelBackgroundWork();

    // StartupWorkspace: what start-up hands to the children.
    void openMedia(const QString& path) override { media_session_->openMedia(QVariant(path)); }
    // A project that cannot be loaded says why in the window, as a file that cannot be opened does.
    void loadProjectFrom(const QString& path) override {
        if (!project_io_controller_->load_from(QVariant(path)))
            media_session_->show_open_failure(project_io_controller_->project_save_error());
    }
    void setSelectionRange(double start, double end) override {
        cut_workspace_controller_->setSelectionRange(start, end);
    }
    QObject* app_workspace_controller() const override { return const_cast<AppWorkspaceController*>(this); }
    QObject* transcription_controller() const override { return transcription_controller_; }
    QObject* transcript_controller() const override { return transcript_controller_; }
    QObject* cut_workspace_controller() const { return cut_workspace_controller_; }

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
    FrameQueries* frames() const { return frames_; }
    TransportController* transport() const { return transport_; }
    CutWorkspaceController* cuts() const { return cut_workspace_controller_; }
    models::GeneralSettings* general_settings() const { return general_settings_; }
    models::EditingSettings* editing_settings() const { return editing_settings_; }
    models::TranscriptionSettings* transcription_settings() const { return transcription_settings_; }
    models::ShortcutSettings* shortcut_settings() const { return shortcut_settings_; }

    // --- property getters ---
    QObject* _get_transport() const { return transport_; }
    QObject* _get_mediaSession() const { return media_session_; }
    QObject* _get_projectIOController() const { return project_io_controller_; }
    QObject* _get_cutWorkspaceController() const { return cut_workspace_controller_; }
    QObject* _get_frames() const { return frames_; }
    QObject* _get_exportController() const { return export_controller_; }
    QObject* _get_exportExecutionModel() const { return export_execution_model_; }
    QObject* _get_transcriptionController() const { return transcription_controller_; }
    QObject* _get_transcriptController() const { return transcript_controller_; }
    QObject* _get_subtitlesController() const { return subtitles_controller_; }
    QObject* _get_cloudTranscriptionController() const { return cloud_transcription_controller_; }
    QObject* _get_analysisController() const { return analysis_controller_; }
    QObject* _get_recoveryController() const { return recovery_controller_; }
    QObject* _get_settingsModel() const { return settings_model_; }
    QObject* _get_generalSettings() const { return general_settings_; }
    QObject* _get_editingSettings() const { return editing_settings_; }
    QObject* _get_transcriptionSettings() const { return transcription_settings_; }
    QObject* _get_shortcutSettings() const { return shortcut_settings_; }
    QObject* _get_hintManager() const { return hint_manager_; }
    QObject* _get_timelineBackend() const { return timeline_backend_.get(); }
    QObject* _get_joinModel() const { return project_model_->join_model(); }
    QObject* _get_frameCache() const { return frame_image_cache_.get(); }
    QObject* _get_playbackController() const { return playback_model_; }
    QObject* _get_previewDecoder() const { return preview_decode_engine_; }
    QObject* _get_audioEngine() const;

private:
    // The few reactions between children that no child makes by itself.
    void wire_children();

    models::SettingsModel* settings_model_;
    // The settings dialog's pages, each reading and writing through the settings store.
    models::GeneralSettings* general_settings_ = nullptr;
    models::EditingSettings* editing_settings_ = nullptr;
    models::TranscriptionSettings* transcription_settings_ = nullptr;
    models::ShortcutSettings* shortcut_settings_ = nullptr;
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
    FrameQueries* frames_ = nullptr;
    MediaSessionController* media_session_ = nullptr;
};

// The QML element "AppWorkspaceController" of "VLR.Controllers" 1 (not creatable from the scene).
class QmlAppWorkspaceController : public AppWorkspaceController {
    Q_OBJECT
public:
    using AppWorkspaceController::AppWorkspaceController;
};
void register_app_workspace_controller_qml_type();

}  // namespace vlr::controllers
