// What the parts of transcription share beneath the scene: their options, the set of background
// tasks each part keeps, which tracks a transcription is made of, and the speech detection that a
// run and the credit estimate both do.
//
//     TranscriptionControllerOptions options = complete_transcription_options({});  // one detector
//     TranscriptionTasks tasks(task_manager, controller);
//     tasks.submit([](const TaskContext&) { ... }, models::AUDIO_POOL, on_result, on_error);
//     tasks.cancel_all();  // at a stop; the destructor does the same
//
// GUI thread only, except the detection functions, which run on a pool thread and read only what
// their DetectionSource holds.
#pragma once

#include <QObject>
#include <QVariant>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/controllers/transcription_texts.h"
#include "vlr/core/workers.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/transcription/transcription_model.h"

namespace vlr::models {
class CloudTokenProvider;
class CloudTranscriptionModel;
class CloudTranslationModel;
class ProjectModel;
class SettingsModel;
class TaskHandle;
class TaskManager;
class UndoManager;
}  // namespace vlr::models

namespace vlr::controllers {

// What the transcription controllers take besides their required collaborators; everything may be
// absent.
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

// The one logger of every part of transcription ("vlr.controllers.transcription_controller").
const splicora::logging::Logger& transcription_log();

// The options with what is absent filled in: the models folder (created here with its parents; a
// failure throws the file-system error), the recogniser and the detector on it, the program's cloud
// clients and the daily diagnostic log. The parts of one transcription are given the same completed
// options, so they share one recogniser and one detector.
TranscriptionControllerOptions complete_transcription_options(TranscriptionControllerOptions options);

// Writes a line to the options' diagnostic log; a failure to write is logged, never thrown.
void write_diagnostic(const TranscriptionControllerOptions& options, const std::string& message);

// The background tasks one controller has under way. Each is submitted at priority NORMAL and kept
// until it finished; its callbacks arrive on the GUI thread with `context` as their receiver.
class TranscriptionTasks {
public:
    using TaskCallback = std::function<void(const QVariant&)>;

    TranscriptionTasks(models::TaskManager* task_manager, QObject* context);
    TranscriptionTasks(const TranscriptionTasks&) = delete;
    TranscriptionTasks& operator=(const TranscriptionTasks&) = delete;
    ~TranscriptionTasks();

    // The work may poll its context's is_cancelled and, when on_progress is given, report progress.
    std::shared_ptr<models::TaskHandle> submit(std::function<void(const TaskContext&)> work, const char* pool,
                                               TaskCallback on_result = {}, TaskCallback on_error = {},
                                               TaskCallback on_progress = {});
    void cancel_all();
    std::size_t size() const { return active_tasks_.size(); }

private:
    models::TaskManager* task_manager_;
    QObject* context_;
    std::set<std::shared_ptr<models::TaskHandle>> active_tasks_;
};

// Which tracks a transcription is made of: the run keeps the choice, the credit estimate reads it.
class TranscriptTracks {
public:
    virtual ~TranscriptTracks() = default;
    // Collects the tracks chosen for transcription.
    virtual void update_selected_track() = 0;
    virtual const std::vector<int>& selected_track_indices() const = 0;
};

// --- speech detection (pool thread) ---

// The key of the project's cache of detections: the tracks detected on, in order.
std::set<int> track_key(const std::vector<int>& indices);

// What a detection task reads; it holds no reference to a controller, which a stop may outlive the
// task by.
struct DetectionSource {
    models::ProjectModel* project;
    std::shared_ptr<models::VADModel> vad;
    double wait_limit;
};

// What a detection task hands back to the GUI thread.
struct DetectionOutcome {
    std::optional<std::vector<models::SpeechSegment>> segments;  // absent: no audio to detect on
    std::shared_ptr<const std::vector<float>> audio;             // the audio detected on
    std::optional<std::string> detector_error;                   // reported by the detector itself
};

// Detects speech on the chosen tracks' mixed analysis audio (or the joined files' audio), waiting
// for audio still being prepared up to the source's limit (then throws); cached detections of the
// default threshold are reused and new ones cached. The detector's errors of this detection only
// are reported, in the outcome.
DetectionOutcome segment_tracks_with_vad(const DetectionSource& source, const std::vector<int>& track_indices,
                                         const CancelChecker& cancelled);
std::shared_ptr<const std::vector<float>> get_mixed_audio_for_tracks(const DetectionSource& source,
                                                                     const std::vector<int>& track_indices,
                                                                     double max_wait, const CancelChecker& cancelled);

}  // namespace vlr::controllers
