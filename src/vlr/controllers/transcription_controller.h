// The transcript panel's controller: it runs a transcription of the chosen audio tracks (voice
// activity detection, packaging, local or cloud recognition, sentence records in the transcript),
// keeps the run's state for the scene, and owns the transcript's decisions, translations, cost
// estimate, model download, subtitle export, pause cutting and the project file's "transcript"
// section.
//
//     TranscriptionController tc(&project, tasks, &timeline, {.settings_model = &settings,
//                                                             .undo_manager = &undo});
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
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"
#include "vlr/core/workers.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/project/project_sections.h"
#include "vlr/models/transcription/cloud_utils.h"
#include "vlr/models/transcription/transcription_model.h"

namespace vlr::models {
class CloudTokenProvider;
class CloudTranscriptionModel;
class CloudTranslationModel;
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

inline constexpr double MAX_CLOUD_PACKAGE_DURATION = 300.0;
inline constexpr double TARGET_LOCAL_PACKAGE_DURATION = 0;
inline constexpr double ASSEMBLYAI_CREDITS_PER_SECOND = 0.375;
inline constexpr double ELEVENLABS_CREDITS_PER_SECOND = 1.0;
// How long detection waits for analysis audio that is still being prepared, and how often it looks.
inline constexpr double AUDIO_WAIT_LIMIT_SECONDS = 30.0;
inline constexpr double AUDIO_POLL_STEP_SECONDS = 0.1;

namespace transcription_texts {
inline constexpr char STATUS_IDLE[] = "idle";
inline constexpr char STATUS_PREPARING[] = "preparing";
inline constexpr char STATUS_DOWNLOADING[] = "downloading";
inline constexpr char STATUS_TRANSCRIBING[] = "transcribing";
inline constexpr char STATUS_READY[] = "ready";
inline constexpr char STATUS_ERROR[] = "error";
inline constexpr char TRANSLATION_TRANSLATING[] = "translating";
inline constexpr char BACKEND_LOCAL[] = "local";
inline constexpr char BACKEND_CLOUD[] = "cloud";
// The texts of the message line are kept in English and shown in the interface's language
// (`downloadMessage`), in the translation context of the controller.
inline constexpr char MESSAGE_TRANSLATION_CONTEXT[] = "TranscriptionController";
inline constexpr char DOWNLOADING_MESSAGE[] = QT_TRANSLATE_NOOP(
    "TranscriptionController", "Downloading transcription model...\nThis only happens the first time a model is used.");
// Shown while local recognition lacks its model (%1: the model's size).
inline constexpr char NEEDS_DOWNLOAD_MESSAGE[] =
    QT_TRANSLATE_NOOP("TranscriptionController", "Model needs to be downloaded. Size: %1");
inline constexpr char SELECT_TRACK_MESSAGE[] =
    QT_TRANSLATE_NOOP("TranscriptionController", "Select an audio track to transcribe.");
inline constexpr char NO_AUDIO_MESSAGE[] =
    QT_TRANSLATE_NOOP("TranscriptionController", "No audio available for transcription.");
inline constexpr char NO_WORDS_MESSAGE[] = QT_TRANSLATE_NOOP("TranscriptionController", "No speech was recognised");
// A sentence recognised again without a word.
inline constexpr char NOTHING_RECOGNISED_IN_SENTENCE_MESSAGE[] =
    QT_TRANSLATE_NOOP("TranscriptionController", "Nothing was recognised in this sentence");
// A failure: the prefix followed by its text; shown as the translated pattern (%1: the text).
inline constexpr char ERROR_PREFIX[] = "Error: ";
inline constexpr char ERROR_PATTERN[] = QT_TRANSLATE_NOOP("TranscriptionController", "Error: %1");
inline constexpr char DOWNLOAD_FAILED_PREFIX[] = "Download failed: ";
inline constexpr char DOWNLOAD_FAILED_PATTERN[] = QT_TRANSLATE_NOOP("TranscriptionController", "Download failed: %1");
inline constexpr char TRACK_LABEL_PREFIX[] = "Track ";
inline constexpr char TRANSLATION_MODEL_MISSING[] = "Translation model not initialized";
inline constexpr char DEFAULT_SUBTITLE_FILE[] = "subtitles.srt";
inline constexpr char SUBTITLE_WRITE_FAILED_PREFIX[] = "Could not write subtitles to ";
inline constexpr char MILESTONE_START_TRANSCRIPTION[] = "start_transcription";
inline constexpr char MILESTONE_DOWNLOAD_MODEL[] = "download_model";
inline constexpr char MILESTONE_TRANSCRIPT_SELECTION[] = "transcript_selection";
// Keys of the project file's "transcript" section.
inline constexpr char KEY_SEGMENTS[] = "segments";
inline constexpr char KEY_EMBED_SUBTITLES[] = "embed_subtitles";
inline constexpr char KEY_CURRENT_TRANSLATION_VIEW[] = "current_translation_view";
inline constexpr char KEY_SPEECHLESS_SEGMENTS[] = "speechless_segments";
inline constexpr char KEY_SPEAKER_TURNS[] = "speakerTurns";
// The undo step of a run that replaced a transcript.
inline constexpr char REPLACE_TRANSCRIPT_UNDO_LABEL[] = "Transcribe again";
}  // namespace transcription_texts

// The kept ranges between the cuts over [0, duration]: cuts sorted by start, each bound the nearest
// rational with a denominator of at most 1000; touching or overlapping cuts leave no range between.
std::vector<std::pair<splicora::Fraction, splicora::Fraction>> calculate_positive_segments(
    std::vector<std::pair<double, double>> cuts, const splicora::Fraction& duration);

// What the constructor takes besides its three required collaborators; everything may be absent.
struct TranscriptionControllerOptions {
    models::CloudTokenProvider* token_provider = nullptr;
    models::SettingsModel* settings_model = nullptr;
    models::UndoManager* undo_manager = nullptr;
    // The models folder; empty: the application's models folder.
    std::string models_root;
    // Created on the models folder when absent.
    std::shared_ptr<models::TranscriptionModel> transcription_model;
    std::shared_ptr<models::VADModel> vad_model;
    // Make the cloud clients on first use; the program's clients when absent.
    std::function<std::shared_ptr<models::CloudTranscriptionModel>(models::CloudTokenProvider*)>
        cloud_transcription_factory;
    std::function<std::shared_ptr<models::CloudTranslationModel>(models::CloudTokenProvider*)>
        cloud_translation_factory;
    // Where the diagnostic lines go; the daily diagnostic log when absent.
    std::function<void(const std::string&)> diagnostic_log;
    // The longest wait for analysis audio still being prepared.
    double audio_wait_limit = AUDIO_WAIT_LIMIT_SECONDS;
};

class TranscriptionController : public QObject, public models::TranscriptSection {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY statusChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString downloadMessage READ downloadMessage NOTIFY downloadMessageChanged)
    Q_PROPERTY(QVariantList tracks READ tracks NOTIFY tracksChanged)
    Q_PROPERTY(QVariantList transcriptSegments READ transcriptSegments NOTIFY transcriptSegmentsChanged)
    Q_PROPERTY(QVariantList speechlessSegments READ speechlessSegments NOTIFY speechlessSegmentsChanged)
    Q_PROPERTY(QString modelSize READ modelSize NOTIFY modelSizeChanged)
    Q_PROPERTY(bool gpuMode READ gpuMode NOTIFY gpuModeChanged)
    Q_PROPERTY(bool gpuBackendAvailable READ gpuBackendAvailable CONSTANT)
    Q_PROPERTY(QVariantList gpuDeviceNames READ gpuDeviceNames CONSTANT)
    Q_PROPERTY(QVariantList availableGpuDevices READ availableGpuDevices CONSTANT)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QVariantList modelOptions READ modelOptions CONSTANT)
    Q_PROPERTY(QString modelsDirectory READ modelsDirectory CONSTANT)
    Q_PROPERTY(QObject* documentManager READ documentManager CONSTANT)
    Q_PROPERTY(bool needsDownload READ needsDownload NOTIFY needsDownloadChanged)
    // The file the chosen model needs in the models folder, and the voice-activity model's.
    Q_PROPERTY(QString modelFileName READ modelFileName NOTIFY needsDownloadChanged)
    Q_PROPERTY(QString vadModelFileName READ vadModelFileName CONSTANT)
    Q_PROPERTY(bool vadModelMissing READ vadModelMissing NOTIFY needsDownloadChanged)
    Q_PROPERTY(bool downloadingModel READ downloadingModel NOTIFY downloadingModelChanged)
    Q_PROPERTY(bool hasLegacyModelsFolder READ hasLegacyModelsFolder NOTIFY hasLegacyModelsFolderChanged)
    Q_PROPERTY(bool embedSubtitles READ embedSubtitles NOTIFY embedSubtitlesChanged)
    Q_PROPERTY(QString transcriptionBackend READ transcriptionBackend NOTIFY transcriptionBackendChanged)
    Q_PROPERTY(QString cloudProvider READ cloudProvider NOTIFY cloudProviderChanged)
    Q_PROPERTY(bool disfluencies READ disfluencies NOTIFY disfluenciesChanged)
    Q_PROPERTY(bool hasVadSegments READ hasVadSegments NOTIFY hasVadSegmentsChanged)
    Q_PROPERTY(double estimatedCredits READ estimatedCredits NOTIFY estimatedCreditsChanged)
    Q_PROPERTY(bool isCalculatingEstimate READ isCalculatingEstimate NOTIFY isCalculatingEstimateChanged)
    Q_PROPERTY(double speechDuration READ speechDuration NOTIFY speechDurationChanged)
    Q_PROPERTY(QString translationStatus READ translationStatus NOTIFY translationStatusChanged)
    Q_PROPERTY(int translationProgress READ translationProgress NOTIFY translationProgressChanged)
    // Why the last translation failed; empty unless translationStatus is "error".
    Q_PROPERTY(QString translationError READ translationError NOTIFY translationStatusChanged)
    Q_PROPERTY(QVariantList availableTranslations READ availableTranslations NOTIFY availableTranslationsChanged)
    Q_PROPERTY(QString currentTranslationView READ currentTranslationView NOTIFY currentTranslationViewChanged)
    Q_PROPERTY(bool noSpeechDetected READ noSpeechDetected NOTIFY noSpeechDetectedChanged)

public:
    // The models folder is created (with its parents) here; a failure throws the file-system error.
    TranscriptionController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                            models::TimelineBackend* timeline_backend, TranscriptionControllerOptions options = {},
                            QObject* parent = nullptr);
    ~TranscriptionController() override;

    // --- property getters ---
    QString status() const { return QString::fromStdString(status_); }
    bool busy() const { return is_transcribing_; }
    int progress() const { return progress_; }
    QString downloadMessage() const;
    QVariantList tracks() const;
    QVariantList transcriptSegments() const;
    QVariantList speechlessSegments() const;
    QString modelSize() const;
    bool gpuMode() const;
    bool gpuBackendAvailable() const;
    QVariantList gpuDeviceNames() const;
    QVariantList availableGpuDevices() const;
    QString language() const;
    QVariantList modelOptions() const;
    QString modelsDirectory() const { return QString::fromStdString(models_root_path_.string()); }
    QObject* documentManager() const;
    bool needsDownload() const;
    QString modelFileName() const;
    QString vadModelFileName() const;
    bool vadModelMissing() const;
    bool downloadingModel() const { return downloading_model_; }
    bool hasLegacyModelsFolder() const;
    bool embedSubtitles() const;
    QString transcriptionBackend() const { return QString::fromStdString(transcription_backend_); }
    QString cloudProvider() const { return QString::fromStdString(cloud_provider_); }
    bool disfluencies() const { return disfluencies_; }
    bool hasVadSegments() const { return speech_duration_ > 0.0; }
    double estimatedCredits() const { return estimated_credits_; }
    bool isCalculatingEstimate() const { return is_calculating_estimate_; }
    double speechDuration() const { return speech_duration_; }
    QString translationStatus() const { return QString::fromStdString(translation_status_); }
    int translationProgress() const { return translation_progress_; }
    QString translationError() const { return QString::fromStdString(translation_error_); }
    QVariantList availableTranslations() const;
    QString currentTranslationView() const { return QString::fromStdString(current_translation_view_); }
    bool noSpeechDetected() const { return no_speech_detected_; }
    // Whether a new run would replace decisions or cut words: a sentence decided, or a word cut.
    Q_INVOKABLE bool transcriptHasEdits() const;

    // --- collaborators other subsystems read ---
    models::TranscriptionStateModel* state_model() const { return state_model_; }
    models::TranscriptDocumentManager* document_manager() const { return document_manager_; }
    const std::shared_ptr<models::TranscriptionModel>& transcription_model() const { return transcription_model_; }
    const std::shared_ptr<models::VADModel>& vad_model() const { return vad_model_; }
    const std::shared_ptr<models::CloudTranscriptionModel>& cloud_transcription_model() const {
        return cloud_transcription_model_;
    }
    const std::shared_ptr<models::CloudTranslationModel>& cloud_translation_model() const {
        return cloud_translation_model_;
    }
    const std::filesystem::path& models_root_path() const { return models_root_path_; }
    const std::vector<int>& selected_track_indices() const { return selected_track_indices_; }
    std::size_t active_task_count() const { return active_tasks_.size(); }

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
    // Puts a segment's saved decision ({"start", "end", "decision"}) back on the segment with that
    // start and end; nothing when the transcript no longer has it.
    models::UndoApplier decision_undo_applier() override;
    // Collects the tracks chosen for transcription and hands the first to the state model.
    void update_selected_track();
    std::vector<models::TimeRange> get_speechless_segments() const;
    bool is_speech_segments_done() const;

public slots:
    void record_milestone(const QString& milestone);
    void refresh_tracks() { update_tracks_cache(); }
    void set_track_selected(int track_index, bool selected);
    void select_single_track(int track_index);
    void select_transcript_segment_range(int record_id);
    // Cuts the words between start and end (seconds, either order) out to whole frames: from the
    // frame holding start to the end of the frame holding end. One undo step.
    void cut_transcript_range(double start, double end);
    // "Keep sentence": uncuts the span "Cut sentence" cuts for the segment (its range out to whole
    // frames) and marks it "rejected". One undo step for the cut change and the decision together;
    // none when neither changes.
    void reject_transcript_segment(int record_id);
    // "Clear decision": uncuts an "accepted" segment's span, as above, and marks it "pending". One
    // undo step, as above.
    void clear_transcript_segment_decision(int record_id);
    void set_model_size(const QString& size);
    void set_gpu_mode(bool enabled);
    void set_gpu_device(int device);
    void set_speaker_turns_enabled(bool enabled);
    void set_embed_subtitles(bool enabled);
    void set_language(const QString& lang_code);
    void set_transcription_backend(const QString& backend);
    void set_cloud_provider(const QString& provider);
    void set_disfluencies(bool enabled);
    void calculate_cost_estimate();
    void reset_cost_estimate() { reset_estimate_state(); }
    void start_translation(const QString& target_language);
    void set_translation_view(const QString& lang_code);
    // Whether a file manager was found to show the folder in.
    bool reveal_models_directory();
    void delete_legacy_models_folder();
    void export_subtitles();
    // True once the file is written; false for an empty path, no transcript or a failure (the
    // failure also on the message line), so the scene never reports a file that was not saved.
    bool export_subtitles_to_path(const QString& file_path);
    // Cuts the transcript's pauses of a kind ("all", "long", "short") in one undo step, each in to
    // whole frames: no cut takes a frame of a word. The number of pauses cut (0: the transcript has
    // none of that kind).
    int cut_pauses(const QString& pause_type);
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
    void handle_time_range_selection(double start, double end);

signals:
    void statusChanged(const QString& status);
    void progressChanged(int progress);
    void downloadMessageChanged(const QString& message);
    void tracksChanged();
    void transcriptSegmentsChanged();
    void speechlessSegmentsChanged();
    void modelSizeChanged(const QString& size);
    void gpuModeChanged(bool enabled);
    void languageChanged(const QString& language);
    void needsDownloadChanged(bool needs_download);
    void downloadingModelChanged(bool downloading);
    void hasLegacyModelsFolderChanged(bool exists);
    void embedSubtitlesChanged(bool enabled);
    void transcriptionBackendChanged(const QString& backend);
    void cloudProviderChanged(const QString& provider);
    void disfluenciesChanged(bool enabled);
    void hasVadSegmentsChanged(bool has_segments);
    void estimatedCreditsChanged(double credits);
    // The speech could not be measured for the estimate (the message says why).
    void estimateFailed(const QString& message);
    void isCalculatingEstimateChanged(bool calculating);
    void speechDurationChanged(double seconds);
    void translationStatusChanged(const QString& status);
    void translationProgressChanged(int progress);
    void availableTranslationsChanged();
    void currentTranslationViewChanged(const QString& lang_code);
    void noSpeechDetectedChanged(bool no_speech);
    // One value: the list [start, end] in seconds, start first.
    void time_range_selected(const QVariant& range);
    void exportSubtitlesRequested(const QString& suggested_path);

private:
    using TaskCallback = std::function<void(const QVariant&)>;
    // What a detection task hands back to the GUI thread.
    struct DetectionOutcome {
        std::optional<std::vector<models::SpeechSegment>> segments;  // absent: no audio to detect on
        std::shared_ptr<const std::vector<float>> audio;             // the audio detected on
        std::optional<std::string> detector_error;                   // reported by the detector itself
    };

    // State setters (each emits only on a real change).
    void update_status(const std::string& value);
    void update_busy(bool busy);
    void set_progress(double value);
    void set_download_message(const std::string& message);
    void set_no_speech_detected(bool value);
    void set_speechless_segments(const std::vector<models::TimeRange>& values);

    void update_tracks_cache();
    void on_project_cuts_changed(const std::vector<std::pair<double, double>>& cuts);
    // The signals the local and the cloud recogniser share, wired to the same handlers.
    template <class Model>
    void connect_recognition_signals(Model* model);
    void connect_model_signals();
    void connect_cloud_model_signals();
    void connect_state_model_signals();
    void on_transcript_segment_completed(int segment_id);
    void render_transcript_segments();
    void on_transcript_show_speaker_turns_changed(bool enabled);
    void on_speech_segments_changed();

    // Submits at priority NORMAL and keeps the handle among the active tasks until it finished. The
    // work may poll its context's is_cancelled and, when on_progress is given, report progress.
    std::shared_ptr<models::TaskHandle> submit_task(std::function<void(const TaskContext&)> work, const char* pool,
                                                    TaskCallback on_result = {}, TaskCallback on_error = {},
                                                    TaskCallback on_progress = {});
    void cancel_active_tasks();
    void diag(const std::string& message) const;

    // What a detection task reads; it holds no reference to the controller, which a stop may
    // outlive the task by.
    struct DetectionSource {
        models::ProjectModel* project;
        std::shared_ptr<models::VADModel> vad;
        double wait_limit;
    };
    DetectionSource detection_source() const { return {project_model_, vad_model_, options_.audio_wait_limit}; }

    // Detection and model initialisation (pool thread).
    static DetectionOutcome segment_tracks_with_vad(const DetectionSource& source,
                                                    const std::vector<int>& track_indices,
                                                    const CancelChecker& cancelled);
    static std::shared_ptr<const std::vector<float>> get_mixed_audio_for_tracks(const DetectionSource& source,
                                                                                const std::vector<int>& track_indices,
                                                                                double max_wait,
                                                                                const CancelChecker& cancelled);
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
    bool use_cloud() const;
    double active_total_duration() const;
    double active_transcribed_duration() const;

    // Estimate.
    void compute_and_emit_estimate(const std::vector<models::SpeechSegment>& segments);
    void on_estimate_vad_complete(const DetectionOutcome& outcome);
    void on_estimate_vad_error(const std::string& error);
    void reset_estimate_state();
    void check_estimate_validity();
    void recalculate_estimate_for_provider();
    double credits_for(double speech, double packaged) const;

    // Translation.
    void on_translation_progress(int current, int total);
    void on_translation_complete(const std::vector<std::string>& translations, const std::string& target_language);
    void on_translation_error(const std::string& error);

    // Download.
    // The "needs to be downloaded" notice, shown while local recognition lacks its model.
    // The notice of a model to download for the current choice. An error stays, unless `new_choice`:
    // once another model or backend is chosen, the error of the one before no longer holds.
    void refresh_download_notice(bool new_choice = false);
    void on_download_model_complete();
    void on_download_model_error(const std::string& error);
    void finish_download_announcement();

    // The span that cutting the words between start and end cuts: out to whole frames.
    std::pair<double, double> words_cut_span(double start, double end) const;
    // The span that cutting a pause cuts: in to whole frames (none when no whole frame is left).
    std::optional<std::pair<double, double>> pause_cut_span(double start, double end) const;

    // Replacing a transcript. A run that starts over a transcript keeps it aside: a run that fails,
    // finds no speech or words, or is stopped puts it back as it was; one that ends with words
    // replaces it in one undo step.
    struct ReplacedTranscript {
        Json value;  // transcript_value() of the transcript replaced
        std::vector<models::SpeechSegment> speech;
    };
    // The project file's section of the transcript held (empty without segments).
    Json transcript_section() const;
    // The section with the speechless stretches: the value of the replacing run's undo step.
    Json transcript_value() const;
    void keep_replaced_transcript();
    void restore_replaced_transcript();
    void commit_replaced_transcript();

    // Decisions.
    // Sets a segment's decision, uncutting its range first (always, or only when it was "accepted"),
    // as one undo step labelled label(start, end).
    void decide_segment(int record_id, const char* decision, bool uncut_when_accepted_only,
                        std::string (*label)(double, double));

    models::ProjectModel* project_model_;
    models::TaskManager* task_manager_;
    models::TimelineBackend* timeline_backend_;
    models::CloudTokenProvider* token_provider_;
    models::SettingsModel* settings_model_;
    models::UndoManager* undo_manager_;
    TranscriptionControllerOptions options_;
    std::filesystem::path models_root_path_;
    std::shared_ptr<models::TranscriptionModel> transcription_model_;
    std::shared_ptr<models::CloudTranscriptionModel> cloud_transcription_model_;
    std::shared_ptr<models::VADModel> vad_model_;
    std::string transcription_backend_ = transcription_texts::BACKEND_LOCAL;
    std::string cloud_provider_ = "assemblyai";
    bool disfluencies_ = false;
    std::shared_ptr<models::CloudTranslationModel> cloud_translation_model_;
    std::string translation_status_ = transcription_texts::STATUS_IDLE;
    int translation_progress_ = 0;
    std::string translation_error_;
    std::string current_translation_view_;
    models::TranscriptionStateModel* state_model_;
    models::TranscriptDocumentManager* document_manager_;

    std::string status_ = transcription_texts::STATUS_IDLE;
    int progress_ = 0;
    std::string download_message_;
    // The line that tells why the model file in the folder is unusable, while it is shown: it is
    // a notice like the one of a missing file, replaced when the folder or the choice changes.
    std::string file_problem_message_;
    bool is_transcribing_ = false;
    bool no_speech_detected_ = false;
    std::vector<models::SpeechSegment> vad_segments_;
    std::shared_ptr<const std::vector<float>> mixed_audio_;
    std::vector<int> selected_track_indices_;
    bool processing_queue_ = false;
    std::size_t queued_segment_count_ = 0;  // speech segments queued since the last queue task
    bool model_init_in_flight_ = false;
    bool downloading_model_ = false;
    bool download_error_seen_ = false;
    bool download_waits_for_init_ = false;
    std::set<std::shared_ptr<models::TaskHandle>> active_tasks_;
    std::map<int, models::TranscriptionSegment> transcription_results_;
    double estimated_credits_ = 0.0;
    double speech_duration_ = 0.0;
    double packaged_duration_ = 0.0;
    bool is_calculating_estimate_ = false;
    std::optional<std::set<int>> last_estimate_track_key_;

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

// Registers QmlTranscriptionController, and TranscriptionController, both uncreatable (the
// controller needs its collaborators) with "Use AppWorkspaceController.transcriptionController".
// Why the scene cannot create either class: it reaches the workspace's instance.
inline constexpr char TRANSCRIPTION_CONTROLLER_UNCREATABLE_REASON[] =
    "Use AppWorkspaceController.transcriptionController";
void register_transcription_controller_qml_type();

}  // namespace vlr::controllers
