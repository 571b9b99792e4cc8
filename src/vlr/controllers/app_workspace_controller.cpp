/*
 * Builds the workspace's object graph, connects it and takes it down again. The constructor runs
 * by dependency: settings pages and models first, then the controllers that take their pointers,
 * then playback, and late in the sequence the media session, which is handed most of what came
 * before. Signals are connected once both ends exist. Raw pointer fields made here are Qt children
 * of the controller, the smart pointer fields own the rest, and the destructor relies on that
 * split. Both stopping methods finish project saves before they cancel anything.
 */
#include "vlr/controllers/app_workspace_controller.h"

#include <QQmlApplicationEngine>
#include <QtQml>

#include <algorithm>
#include <exception>
#include <mutex>

#include "splicora/splicora.h"
#include "vlr/controllers/workspace_hints.h"
#include "vlr/core/qml_modules.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/playback/audio_preview_engine.h"
#include "vlr/models/project/project_sections.h"

namespace vlr::controllers {
namespace {

const splicora::logging::Logger log("vlr.controllers.app_workspace_controller");

}  // namespace

// --- construction: the children in their order, then the wiring ---------------------------------------

AppWorkspaceController::AppWorkspaceController(QQmlApplicationEngine* engine, models::SettingsModel* settings_model,
                                               QObject* parent, WorkspaceOptions options)
    : QObject(parent), settings_model_(settings_model) {
    general_settings_ = new models::GeneralSettings(settings_model_, this);
    editing_settings_ = new models::EditingSettings(settings_model_, this);
    transcription_settings_ = new models::TranscriptionSettings(settings_model_, this);
    shortcut_settings_ = new models::ShortcutSettings(settings_model_, this);
    app_model_ = std::make_unique<models::AppModel>();
    project_model_ = std::make_unique<models::ProjectModel>();
    timeline_backend_ = std::make_unique<models::TimelineBackend>();
    timeline_backend_->set_settings_model(settings_model_);

    // The decode engine is handed the shared pointer; the status model, the frame queries and the
    // media session get the bare address, which stays valid because this field outlives the Qt
    // children.
    frame_image_cache_ = std::make_shared<models::FrameImageCache>();
    preview_decode_engine_ = new models::PreviewDecodeEngine(frame_image_cache_, this);
    undo_manager_ = std::make_unique<models::UndoManager>();
    auto* token_provider = new AnonymousTokenProvider(this);

    models::TaskManager* tasks = app_model_->task_manager();
    preview_decode_engine_->set_task_manager(tasks);
    // Sets the starting value by hand; the connection in wire_children() only reports later
    // changes.
    preview_decode_engine_->set_hardware_decoding(settings_model_->hardware_decoding());
    timeline_backend_->set_task_manager(tasks);
    cut_workspace_controller_ = new CutWorkspaceController(
        project_model_.get(), timeline_backend_.get(),
        {.engine = engine, .undo_manager = undo_manager_.get(), .settings_model = settings_model_, .parent = this});

    export_execution_model_ = new models::ExportExecutionModel(this, tasks);
    export_config_model_ = std::make_unique<models::ExportConfigurationModel>();
    export_form_model_ = new models::ExportFormModel(this);
    export_form_controller_ =
        new ExportFormController(export_form_model_, export_config_model_.get(), settings_model_, this);
    export_controller_ =
        new ExportController(export_execution_model_, export_config_model_.get(), export_form_model_, this);
    // The form controller has to exist before this call, and both export controllers work on the
    // same configuration and form models.
    export_controller_->set_form_controller(export_form_controller_);

    project_io_controller_ =
        new ProjectIOController(project_model_.get(), export_form_controller_, timeline_backend_.get(),
                                undo_manager_.get(), nullptr, settings_model_, this);
    // The transcription controller does not exist yet, so project I/O receives it further down
    // through set_transcription_controller().
    project_io_controller_->set_task_manager(tasks);

    TranscriptionControllerOptions transcription_options;
    transcription_options.token_provider = token_provider;
    transcription_options.settings_model = settings_model_;
    transcription_options.undo_manager = undo_manager_.get();
    // The hook runs after the workspace's own values are filled in, so it can replace any of them,
    // and before complete_transcription_options(), so that step sees the caller's choices.
    if (options.transcription) options.transcription(transcription_options);
    transcription_options = complete_transcription_options(std::move(transcription_options));
    transcript_controller_ = new TranscriptController(project_model_.get(), transcription_options, this);
    subtitles_controller_ =
        new SubtitlesController(project_model_.get(), tasks, transcript_controller_, transcription_options, this);
    cloud_transcription_controller_ =
        new CloudTranscriptionController(project_model_.get(), tasks, transcription_options, this);
    // Comes last of the four transcription controllers: it takes the other three, and it moves the
    // options away, so nothing after this may read them.
    transcription_controller_ =
        new QmlTranscriptionController(project_model_.get(), tasks, timeline_backend_.get(),
                                       {transcript_controller_, subtitles_controller_, cloud_transcription_controller_},
                                       std::move(transcription_options), this);
    project_io_controller_->set_transcription_controller(transcription_controller_);

    // Borrows the voice activity model from the transcription controller, which therefore has to
    // be built first.
    analysis_controller_ = new AnalysisController(
        project_model_.get(), tasks, transcription_controller_->vad_model().get(), undo_manager_.get(), this);
    recovery_controller_ = new RecoveryController(tasks, this, std::move(options.repair));
    settings_controller_ =
        new SettingsController(settings_model_, transcription_controller_, cloud_transcription_controller_, this);
    hint_manager_ = new models::HintManager(settings_model_, this);
    hint_manager_->register_hints();

    // The export controller and the export form follow the project's cuts from here on; its media
    // changes reach them through the media session's attach().
    export_controller_->register_with_project(project_model_.get());
    export_controller_->set_workspace_sources(
        {settings_model_, transcript_controller_->state_model(), timeline_backend_.get()});
    export_form_controller_->register_with_project(project_model_.get());
    export_form_controller_->set_timeline_backend(timeline_backend_.get());

    settings_controller_->initialize_audio_settings();
    // An explicit option wins: false gives no audio engine whatever the environment says. Without
    // the engine audio_engine_ stays null, and the calls made on it below are guarded for that.
    if (options.audio_enabled.value_or(audio_enabled_from_environment())) {
        audio_engine_ = new models::AudioPreviewEngine(this);
        audio_engine_->set_enabled(true);
        audio_engine_->set_audio_tracks_model(timeline_backend_->audio_tracks_model());
    }
    // Playback and audio refer to each other, so the model takes the engine, possibly null, in its
    // constructor, and the engine gets the model in the next step.
    playback_model_ = new models::PlaybackModel(project_model_.get(), preview_decode_engine_, audio_engine_, this);
    if (audio_engine_) audio_engine_->set_playback_model(playback_model_);
    transport_ = new TransportController({playback_model_, settings_model_, settings_controller_, audio_engine_}, this);
    preview_status_model_ =
        new models::PreviewStatusModel(models::playback_status_source(playback_model_), preview_decode_engine_,
                                       frame_image_cache_.get(), audio_engine_, this);
    timeline_backend_->set_playback_model(playback_model_);

    frames_ = new FrameQueries(project_model_.get(), frame_image_cache_.get(), this);
    // Takes pointers to children from every stage above, so it can only be built once they all
    // exist; a child created later could not be passed in here.
    media_session_ = new MediaSessionController(
        {project_model_.get(), timeline_backend_.get(), tasks, undo_manager_.get(), playback_model_,
         preview_decode_engine_, frame_image_cache_.get(), hint_manager_, transport_, analysis_controller_,
         transcription_controller_, transcript_controller_, project_io_controller_, recovery_controller_, frames_,
         export_controller_, export_form_controller_, audio_engine_},
        this);

    // One join list, owned by the project model, is shared by sound, decoding, playback and
    // timeline, so all of them work from the same source files.
    models::JoinModel* join_model = project_model_->join_model();
    if (audio_engine_) audio_engine_->set_join_model(join_model);
    preview_decode_engine_->set_join_model(join_model);
    playback_model_->set_join_model(join_model);
    timeline_backend_->set_join_model(join_model);

    // The hooks let project I/O reach analysis and playback, which are built after it. They look
    // the children up through this when called, not when installed.
    project_io_controller_->set_restore_hooks(
        {[this](const Json& section) { analysis_controller_->restore_black_detection(section); },
         [this](double position) { playback_model_->seek_to_time(position); },
         [this] { return analysis_controller_->blackVisualizationVisible(); }});
    wire_children();
    feed_hints({hint_manager_, project_model_.get(), timeline_backend_.get(), transcription_controller_,
                transcript_controller_, cloud_transcription_controller_, playback_model_, settings_model_, transport_,
                export_execution_model_});
}

// The reactions between children that no child makes by itself.
void AppWorkspaceController::wire_children() {
    // The settings store outlives this controller, so the decode engine is given as the context
    // object: Qt drops the connection when the engine is deleted, and the lambda cannot run on a
    // dead one.
    connect(settings_model_, &models::SettingsModel::hardware_decoding_changed, preview_decode_engine_,
            [this](const QString& value) { preview_decode_engine_->set_hardware_decoding(value); });
    // A paused preview keeps only a few pictures decoded ahead of the playhead, and at least those
    // the frame strip shows after it.
    const auto paused_look_ahead = [this](int strip_context) {
        // A strip context below PAUSED_LOOK_AHEAD leaves that constant in force, a larger one
        // raises the look-ahead to match. The type is spelled out because std::max needs both
        // operands to have one type.
        preview_decode_engine_->set_paused_look_ahead(
            std::max<std::int64_t>(models::DecodeSession::PAUSED_LOOK_AHEAD, strip_context));
    };
    connect(settings_model_, &models::SettingsModel::frame_strip_context_frames_changed, preview_decode_engine_,
            paused_look_ahead);
    // Applies the stored setting once, since the signal fires only on a change.
    paused_look_ahead(settings_model_->frame_strip_context_frames());
    connect(timeline_backend_.get(), &models::TimelineBackend::seekRequested, transport_,
            &TransportController::seekToTime);
    connect(undo_manager_.get(), &models::UndoManager::contentModified, project_io_controller_,
            [this] { project_io_controller_->mark_dirty(); });
    // This is a plain callback, with no receiver whose deletion would disconnect it. It therefore
    // captures a QPointer, which turns null when the project I/O controller is deleted.
    transcription_controller_->set_transcript_changed_callback(
        [project_io = QPointer<ProjectIOController>(project_io_controller_)] {
            if (project_io) project_io->mark_dirty();
        });
}

// Defined here because the header only forward-declares AudioPreviewEngine, and converting its
// pointer to QObject* needs the full class.
QObject* AppWorkspaceController::_get_audioEngine() const { return audio_engine_; }

// The children with the controller as Qt parent go first (in reverse order of creation, as QObject
// deletes them), while the models they follow still exist; the others follow with the fields.
AppWorkspaceController::~AppWorkspaceController() {
    // Iterates over a copy, because each deleted child removes itself from the live list. Left to
    // the QObject base destructor, which runs after the fields are destroyed, the children would
    // outlive the models they point to.
    const auto children = this->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) delete *it;
}

// --- stopping ---------------------------------------------------------------------------------------

void AppWorkspaceController::cancelBackgroundWork() {
    // Saves are completed first so that cancel_all() cannot cut one short.
    project_io_controller_->finish_saves();
    export_controller_->cancel_export();
    models::TaskManager* tasks = task_manager();
    if (!tasks) return;
    tasks->cancel_all();
    // Blocks the calling thread. The media session may forget its cancelled loads only after this,
    // when the tasks have stopped.
    tasks->wait_for_all();
    media_session_->forget_cancelled_loads();
}

void AppWorkspaceController::shutdown() {
    // A project file asked for is written before anything stops.
    project_io_controller_->finish_saves();
    // The order matters from here: playback stops, then each kind of work is cancelled, and
    // cleanup() releases the recognition model only after transcription was told to stop. The task
    // manager goes last because the steps before it may still need it.
    transport_->pause();
    media_session_->cancel_pending_loads();
    analysis_controller_->cancel_analysis();
    transcription_controller_->cancel_transcription();
    export_controller_->cancel_export();
    transcription_controller_->cleanup();
    try {
        app_model_->shutdown();
    } catch (const std::exception& error) {
        // A failure here is only logged, so that quitting carries on.
        log.warning("Task manager shutdown failed: %s", error.what());
    }
}

// --- QML ------------------------------------------------------------------------------------------

void register_app_workspace_controller_qml_type() {
    // QML type registration is process-wide, so call_once makes repeated calls harmless, also from
    // several threads.
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlAppWorkspaceController>(
            QML_CONTROLLERS_MODULE, WORKSPACE_QML_IMPORT_MAJOR_VERSION, 0, "AppWorkspaceController",
            "AppWorkspaceController is created by the application");
    });
}

}  // namespace vlr::controllers
