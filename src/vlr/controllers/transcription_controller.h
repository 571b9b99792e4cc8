// The controller of transcription runs: it runs a transcription of the chosen audio tracks (voice
// activity detection, packaging, local or cloud recognition, sentence records in the transcript),
// keeps the run's state for the scene, the local recogniser's choices, its model download and the
// models folder, and the project file's "transcript" section. The transcript itself, its edits and
// decisions are the TranscriptController's (transcript_controller.h), the cloud service and its
// cost the CloudTranscriptionController's, subtitles and translation the SubtitlesController's;
// the workspace makes the four with the same completed options.
//
//     auto options = complete_transcription_options({.settings_model = &settings, .undo_manager = &undo});
//     TranscriptController transcript(&project, options);
//     SubtitlesController subtitles(&project, tasks, &transcript, options);
//     CloudTranscriptionController cloud(&project, tasks, options);
//     TranscriptionController tc(&project, tasks, &timeline, {&transcript, &subtitles, &cloud}, options);
//     tc.start_transcription();     // "preparing" -> "transcribing" -> "ready" (or "error")
//     tc.stop_transcription();      // keeps what was recognised
//     Json section = tc.save_state();
//
// A run: detection of the chosen tracks' mixed analysis audio (or the joined files' audio) on the
// "audio" pool, and for the local recogniser its model initialisation on the "transcription" pool,
// in parallel; the speech segments become packages that the active recogniser works through on the
// "transcription" pool; every recognised speech segment is split into sentences, each one record
// with status "done" that the transcript document draws at once.
//
// Every run carries a generation. A fatal error (of the recogniser, the detector or the queue), a
// stop and a reset end the run's generation: what the run's tasks still deliver afterwards, and the
// recogniser's queued per-segment signals, change nothing, so an error is never overwritten by
// "ready" or "no speech". The detector is shared with the analysis workflow; the controller only
// hears the detector's errors of its own detections (each detection catches the errors emitted on
// its own thread).
//
// Threads: every member runs on the GUI thread. The recognisers and the detector are shared with
// the tasks that use them (std::shared_ptr), so a task outliving a stop never touches a freed object.
// Task results reach the GUI thread through the task manager; the recognisers' signals arrive queued.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vlr/controllers/cloud_transcription_controller.h"
#include "vlr/controllers/subtitles_controller.h"
#include "vlr/controllers/transcript_controller.h"
#include "vlr/controllers/transcription_tasks.h"
#include "vlr/core/json_io.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/project/project_sections.h"
#include "vlr/models/transcription/cloud_utils.h"
#include "vlr/models/transcription/transcription_model.h"

namespace vlr::models {
class CloudTokenProvider;
class CloudTranscriptionModel;
class ProjectModel;
class SettingsModel;
class TaskHandle;
class TaskManager;
class TimelineBackend;
class TranscriptDocumentManager;
class TranscriptionStateModel;
class UndoManager;
}  // namespace vlr::models

namespace vlr::controllers {

// The other parts of one transcription, made before the run controller (not owned).
struct TranscriptionParts {
    TranscriptController* transcript;
    SubtitlesController* subtitles;
    CloudTranscriptionController* cloud;
};

class TranscriptionController : public QObject, public models::TranscriptSection, public TranscriptTracks {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY statusChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString downloadMessage READ downloadMessage NOTIFY downloadMessageChanged)
    Q_PROPERTY(QVariantList tracks READ tracks NOTIFY tracksChanged)
    Q_PROPERTY(QString modelSize READ modelSize NOTIFY modelSizeChanged)
    Q_PROPERTY(bool gpuMode READ gpuMode NOTIFY gpuModeChanged)
    Q_PROPERTY(bool gpuBackendAvailable READ gpuBackendAvailable CONSTANT)
    Q_PROPERTY(QVariantList gpuDeviceNames READ gpuDeviceNames CONSTANT)
    Q_PROPERTY(QVariantList availableGpuDevices READ availableGpuDevices CONSTANT)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QVariantList modelOptions READ modelOptions CONSTANT)
    Q_PROPERTY(QString modelsDirectory READ modelsDirectory CONSTANT)
    Q_PROPERTY(bool needsDownload READ needsDownload NOTIFY needsDownloadChanged)
    // The file the chosen model needs in the models folder, and the voice-activity model's.
    Q_PROPERTY(QString modelFileName READ modelFileName NOTIFY needsDownloadChanged)
    Q_PROPERTY(QString vadModelFileName READ vadModelFileName CONSTANT)
    Q_PROPERTY(bool vadModelMissing READ vadModelMissing NOTIFY needsDownloadChanged)
    // The chosen model's file is there but is no usable model (recognition cannot start with it).
    Q_PROPERTY(bool modelFileDamaged READ modelFileDamaged NOTIFY needsDownloadChanged)
    Q_PROPERTY(bool downloadingModel READ downloadingModel NOTIFY downloadingModelChanged)
    Q_PROPERTY(bool hasLegacyModelsFolder READ hasLegacyModelsFolder NOTIFY hasLegacyModelsFolderChanged)
    Q_PROPERTY(bool noSpeechDetected READ noSpeechDetected NOTIFY noSpeechDetectedChanged)

public:
    // The options are completed here (complete_transcription_options: the models folder is created
    // with its parents; a failure throws the file-system error); the parts are given the same.
    TranscriptionController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                            models::TimelineBackend* timeline_backend, TranscriptionParts parts,
                            TranscriptionControllerOptions options = {}, QObject* parent = nullptr);
    ~TranscriptionController() override;

    // --- property getters ---
    QString status() const { return QString::fromStdString(status_); }
    bool busy() const { return is_transcribing_; }
    int progress() const { return progress_; }
    QString downloadMessage() const;
    QVariantList tracks() const;
    QString modelSize() const;
    bool gpuMode() const;
    bool gpuBackendAvailable() const;
    QVariantList gpuDeviceNames() const;
    QVariantList availableGpuDevices() const;
    QString language() const;
    QVariantList modelOptions() const;
    QString modelsDirectory() const { return QString::fromStdString(models_root_path_.string()); }
    bool needsDownload() const;
    QString modelFileName() const;
    QString vadModelFileName() const;
    bool vadModelMissing() const;
    bool modelFileDamaged() const;
    bool downloadingModel() const { return downloading_model_; }
    bool hasLegacyModelsFolder() const;
    bool noSpeechDetected() const { return no_speech_detected_; }

    // --- collaborators other subsystems read ---
    const std::shared_ptr<models::TranscriptionModel>& transcription_model() const { return transcription_model_; }
    const std::shared_ptr<models::VADModel>& vad_model() const { return vad_model_; }
    const std::filesystem::path& models_root_path() const { return models_root_path_; }
    const std::vector<int>& selected_track_indices() const override { return selected_track_indices_; }
    std::size_t active_task_count() const { return tasks_.size(); }

    // --- plain operations ---
    // The reaction to a change of the project's media, whatever it is: reset_transcription(), then
    // the track list is built again. Called by the media session's attach().
    void on_project_media_changed();
    // Cancels the tasks, waits 0.1 s and frees the local recogniser's model. Once, at shutdown.
    void cleanup();
    // While a run replaces a transcript: the section of the transcript it replaces.
    Json save_state() const override;
    void load_state(const Json& data) override;
    // Puts a saved transcript ({"segments", ..., "speechless_segments"}) in place: the values of
    // the undo step of a run that replaced a transcript.
    models::UndoApplier transcript_undo_applier() override;
    // The transcript's decisions are the transcript controller's: its applier.
    models::UndoApplier decision_undo_applier() override;
    // Collects the tracks chosen for transcription and hands the first to the state model.
    void update_selected_track() override;

public slots:
    void record_milestone(const QString& milestone);
    void refresh_tracks() { update_tracks_cache(); }
    void set_track_selected(int track_index, bool selected);
    void select_single_track(int track_index);
    void set_model_size(const QString& size);
    void set_gpu_mode(bool enabled);
    void set_gpu_device(int device);
    void set_speaker_turns_enabled(bool enabled);
    void set_language(const QString& lang_code);
    // Whether a file manager was found to show the folder in.
    bool reveal_models_directory();
    void delete_legacy_models_folder();
    void download_model();
    void start_transcription();
    // Recognises one sentence's stretch again ({"track": {"index"}, "time": [start, end],
    // "chunk_time"}) and adds what it recognises; runs with the status and progress of a run, and
    // says so when nothing was recognised. Nothing while a run is under way.
    void retranscribe_transcript_segment(const QVariant& segment_data);
    void reset_transcription();
    void stop_transcription();
    void reset_transcript();
    void cancel_transcription() { stop_transcription(); }

signals:
    void statusChanged(const QString& status);
    void progressChanged(int progress);
    void downloadMessageChanged(const QString& message);
    void tracksChanged();
    void modelSizeChanged(const QString& size);
    void gpuModeChanged(bool enabled);
    void languageChanged(const QString& language);
    void needsDownloadChanged(bool needs_download);
    void downloadingModelChanged(bool downloading);
    void hasLegacyModelsFolderChanged(bool exists);
    void noSpeechDetectedChanged(bool no_speech);

public:
    // Runs when the user's action changed the project's transcript: a run that ended with words (the
    // first transcript, or a sentence recognised again) or a transcript cleared.
    void set_transcript_changed_callback(std::function<void()> callback) { transcript_changed_ = std::move(callback); }

private:
    // Takes the message of a failed subtitle save off the message line (when it is still there).
    void forget_subtitle_error();
    using TaskCallback = TranscriptionTasks::TaskCallback;
    std::function<void()> transcript_changed_;

    // State setters (each emits only on a real change).
    void update_status(const std::string& value);
    void update_busy(bool busy);
    void set_progress(double value);
    void set_download_message(const std::string& message);
    void set_no_speech_detected(bool value);
    void set_speechless_segments(const std::vector<models::TimeRange>& values);

    void update_tracks_cache();
    // The signals the local and the cloud recogniser share, wired to the same handlers.
    template <class Model>
    void connect_recognition_signals(Model* model);
    void connect_model_signals();
    void connect_cloud_model_signals();
    void connect_state_model_signals();

    std::shared_ptr<models::TaskHandle> submit_task(std::function<void(const TaskContext&)> work, const char* pool,
                                                    TaskCallback on_result = {}, TaskCallback on_error = {},
                                                    TaskCallback on_progress = {}) {
        return tasks_.submit(std::move(work), pool, std::move(on_result), std::move(on_error), std::move(on_progress));
    }
    // The tasks of every part of the transcription: a stop or a reset ends the estimate's and the
    // translation's too.
    void cancel_active_tasks();
    void diag(const std::string& message) const { write_diagnostic(options_, message); }

    DetectionSource detection_source() const { return {project_model_, vad_model_, options_.audio_wait_limit}; }
    // A cancel of the task (closing, quitting) stops a model download under way; `replace_unusable`
    // downloads over a file that is no model.
    static bool initialize_transcription_model(const std::shared_ptr<models::TranscriptionModel>& model,
                                               const TaskContext& context, bool replace_unusable = false);

    // The run.
    void on_model_downloading(int percent);
    void on_model_ready();
    void on_model_error(const models::TranscriptionError& error);
    void on_model_init_complete(bool result, std::uint64_t generation);
    void ensure_model_initialized();
    void submit_model_initialization();
    void on_vad_task_success(DetectionOutcome outcome);
    void on_vad_task_error(const std::string& error);
    void on_vad_error(const std::string& error_message);
    void end_run_with_detection_error(const char* log_label, const std::string& text);
    void finalize_vad_results();
    void process_transcription_queue();
    void on_transcription_queue_complete();
    void on_transcription_queue_error(const std::string& error);
    void on_vad_transcription_progress(int vad_index, const models::TranscriptionSegment& segment);
    void on_vad_transcription_done(int vad_index);
    void update_transcription_progress();
    void on_transcription_complete();
    // Ends the run's generation after a fatal error, a stop or a reset.
    void end_run_generation();
    // Cancels the tasks, the recognisers and the run's detection, and ends the run's generation.
    void cancel_all_work();
    bool use_cloud() const { return cloud_->use_cloud(); }
    const std::string& transcription_backend() const { return cloud_->backend(); }
    double active_total_duration() const;
    double active_transcribed_duration() const;
    void reset_estimate_state() { cloud_->reset_cost_estimate(); }
    void check_estimate_validity() { cloud_->check_estimate_validity(); }

    // Download.
    // The notice of a model to download for the current choice. An error stays, unless `new_choice`:
    // once another model or backend is chosen, the error of the one before no longer holds.
    void refresh_download_notice(bool new_choice = false);
    void on_download_model_complete();
    void on_download_model_error(const std::string& error);
    void finish_download_announcement();

    // Replacing a transcript. A run that starts over a transcript keeps it aside: a run that fails,
    // finds no speech or words, or is stopped puts it back as it was; one that ends with words
    // replaces it in one undo step.
    struct ReplacedTranscript {
        Json value;  // transcript_value() of the transcript replaced
        std::vector<models::SpeechSegment> speech;
    };
    void keep_replaced_transcript();
    void restore_replaced_transcript();
    void commit_replaced_transcript();

    models::ProjectModel* project_model_;
    models::TimelineBackend* timeline_backend_;
    models::SettingsModel* settings_model_;
    models::UndoManager* undo_manager_;
    TranscriptionControllerOptions options_;
    TranscriptController* transcript_;
    SubtitlesController* subtitles_;
    CloudTranscriptionController* cloud_;
    TranscriptionTasks tasks_;
    std::filesystem::path models_root_path_;
    std::shared_ptr<models::TranscriptionModel> transcription_model_;
    // The cloud recogniser once the cloud controller made it (its signals are wired here then).
    std::shared_ptr<models::CloudTranscriptionModel> cloud_transcription_model_;
    std::shared_ptr<models::VADModel> vad_model_;
    models::TranscriptionStateModel* state_model_;
    models::TranscriptDocumentManager* document_manager_;

    std::string status_ = transcription_texts::STATUS_IDLE;
    int progress_ = 0;
    std::string download_message_;
    // The message line's text of the last failed subtitle save, until a save succeeds or the
    // media changes.
    std::string subtitle_error_;
    // The line that tells why the model file in the folder is unusable, while it is shown: it is
    // a notice like the one of a missing file, replaced when the folder or the choice changes.
    std::string file_problem_message_;
    bool is_transcribing_ = false;
    bool no_speech_detected_ = false;
    std::vector<models::SpeechSegment> vad_segments_;
    std::shared_ptr<const std::vector<float>> mixed_audio_;
    std::vector<int> selected_track_indices_;
    bool processing_queue_ = false;
    // While a reset empties the track list and fills it again, the list's changes are said once, at its end.
    bool holding_tracks_ = false;
    std::size_t queued_segment_count_ = 0;  // speech segments queued since the last queue task
    bool model_init_in_flight_ = false;
    bool downloading_model_ = false;
    bool download_error_seen_ = false;
    bool download_waits_for_init_ = false;
    std::map<int, models::TranscriptionSegment> transcription_results_;

    // The run generation and whether the recognisers' per-segment signals are heard.
    std::uint64_t run_generation_ = 0;
    bool recogniser_events_open_ = true;
    // Set by stop and reset; the run's detection polls it.
    std::shared_ptr<std::atomic<bool>> vad_cancelled_;
    // How many records the transcript had when one sentence's run started; absent otherwise.
    std::optional<std::size_t> records_before_sentence_run_;
    // The transcript that the run under way is to replace.
    std::optional<ReplacedTranscript> replaced_transcript_;
    // Watches the models folder, so a model file put there by hand shows at once.
    QFileSystemWatcher* models_watcher_ = nullptr;
};

// The account-token provider of a workspace without a cloud account: its requests carry no token.
class AnonymousTokenProvider : public QObject, public models::CloudTokenProvider {
public:
    explicit AnonymousTokenProvider(QObject* parent) : QObject(parent) {}
    std::optional<std::string> get_cloud_token() override { return std::nullopt; }
};

// The QML element "QmlTranscriptionController" of "VLR.Controllers" 1.
class QmlTranscriptionController : public TranscriptionController {
    Q_OBJECT
public:
    using TranscriptionController::TranscriptionController;
};

// Registers QmlTranscriptionController and TranscriptionController, and the transcript, subtitles
// and cloud controllers, all uncreatable (each needs its collaborators): the scene reaches the
// workspace's instances, as the reasons say.
inline constexpr char TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON[] =
    "Use AppWorkspaceController.transcriptionController";
inline constexpr char TRANSCRIPT_CONTROLLER_UNCREATABLE_REASON[] = "Use AppWorkspaceController.transcriptController";
inline constexpr char SUBTITLES_CONTROLLER_UNCREATABLE_REASON[] = "Use AppWorkspaceController.subtitlesController";
inline constexpr char CLOUD_TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON[] =
    "Use AppWorkspaceController.cloudTranscriptionController";
void register_transcription_controller_qml_type();

}  // namespace vlr::controllers
