/*
 * Runs the background work of a transcription and finds the speech in its audio. Completing the
 * options settles one models folder, then fills each gap with an object or factory built on it, so
 * callers can share the result. Submitted work is held in a set of active handles until its
 * result, error or finish arrives, and a cancel of the whole set goes through the same handles.
 * Detection runs on a pool thread: it polls until the audio is loaded, mixes the tracks or takes
 * the joined files' audio, and hands back samples, segments and the detector's error in one
 * outcome. A cancel there ends in a plain return, while audio that stays unloaded too long ends in
 * an exception.
 */
#include "vlr/controllers/transcription_tasks.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>

#include "splicora/splicora.h"
#include "vlr/core/file_logger.h"
#include "vlr/core/paths.h"
#include "vlr/media/audio_utils.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/media/analyzed_audio_track.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/transcription/cloud_transcription_model.h"
#include "vlr/models/transcription/cloud_translation_model.h"

namespace vlr::controllers {

namespace {

const splicora::logging::Logger& LOG = transcription_log();

// "30.0", "0.3": a real number as the messages print it.
std::string real_text(double value) {
    char buf[64];
    // 30 gives "30.0", which reads back equal and is kept; 0.25 comes out 0.05 away from its
    // one-decimal text, so it becomes "0.250000".
    std::snprintf(buf, sizeof buf, "%.1f", value);
    std::string text = buf;
    // Keep more digits when one decimal would not show the value.
    if (std::abs(std::stod(text) - value) > 1e-9) text = std::to_string(value);
    return text;
}

void sleep_poll_step() {
    // The step is cut to whole milliseconds, so a step constant below 0.001 would turn the polling
    // loops into busy loops.
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(AUDIO_POLL_STEP_SECONDS * 1000)));
}

}  // namespace

const splicora::logging::Logger& transcription_log() {
    // Built at the first call, so code that runs during another file's static initialisation can
    // already log through it.
    static const splicora::logging::Logger logger("vlr.controllers.transcription_controller");
    return logger;
}

// Order and repeats drop out: {2, 0, 2} and {0, 2} both give the key {0, 2}, so the same choice of
// tracks finds the same cached segments.
std::set<int> track_key(const std::vector<int>& indices) { return {indices.begin(), indices.end()}; }

// Fills in what is empty and leaves the rest, so completing the same options a second time keeps
// the recogniser, the detector and the factories already in them.
TranscriptionControllerOptions complete_transcription_options(TranscriptionControllerOptions options) {
    std::filesystem::path models_root_path = options.models_root;
    if (models_root_path.empty()) {
        try {
            models_root_path = paths::get_app_data_dir() / paths::MODELS_DIR_NAME;
        } catch (const std::exception& e) {
            // Nothing can be kept: the start-up notice says so, and a download names the folder.
            transcription_log().warning("No folder for speech models: %s", e.what());
            models_root_path = paths::preferred_app_data_dir() / paths::MODELS_DIR_NAME;
        }
    }
    // A folder that cannot be created (a read-only home) must not stop the program: models are
    // looked for there, and a download into it fails with its reason.
    std::error_code ec;
    // With the error code this call reports a failure instead of throwing, and a folder that is
    // already there counts as success.
    std::filesystem::create_directories(models_root_path, ec);
    if (ec)
        transcription_log().warning("Cannot create the speech models folder %s: %s", models_root_path.string().c_str(),
                                    ec.message().c_str());
    options.models_root = models_root_path.string();
    // The recogniser and the detector get the folder settled above, so both look for their model
    // files in the same place.
    if (!options.transcription_model)
        options.transcription_model = std::make_shared<models::TranscriptionModel>(models_root_path.string());
    if (!options.vad_model) options.vad_model = std::make_shared<models::VADModel>(models_root_path.string());
    if (!options.cloud_transcription_factory) {
        // The cloud models are made when the factory is called, since the token provider is known
        // only then.
        options.cloud_transcription_factory = [](models::CloudTokenProvider* provider) {
            return std::make_shared<models::CloudTranscriptionModel>(provider);
        };
    }
    if (!options.cloud_translation_factory) {
        options.cloud_translation_factory = [](models::CloudTokenProvider* provider) {
            return std::make_shared<models::CloudTranslationModel>(provider);
        };
    }
    if (!options.diagnostic_log) options.diagnostic_log = [](const std::string& line) { file_logger::log(line); };
    return options;
}

void write_diagnostic(const TranscriptionControllerOptions& options, const std::string& message) {
    try {
        // An empty diagnostic_log throws std::bad_function_call, which is caught below as well:
        // with options that were not completed, the message is replaced by a warning.
        options.diagnostic_log(message);
    } catch (const std::exception& e) {
        LOG.warning("Could not write the diagnostic log: %s", e.what());
    }
}

// --- tasks ----------------------------------------------------------------------------------------------

TranscriptionTasks::TranscriptionTasks(models::TaskManager* task_manager, QObject* context)
    : task_manager_(task_manager), context_(context) {}

TranscriptionTasks::~TranscriptionTasks() { cancel_all(); }

std::shared_ptr<models::TaskHandle> TranscriptionTasks::submit(std::function<void(const TaskContext&)> work,
                                                               const char* pool, TaskCallback on_result,
                                                               TaskCallback on_error, TaskCallback on_progress) {
    // The callbacks are built before the handle exists, so they share this box, which is filled
    // after the submit. It holds a weak pointer, so callbacks kept with the task do not keep its
    // handle alive.
    auto holder = std::make_shared<std::weak_ptr<models::TaskHandle>>();
    models::SubmitOptions options;
    options.pool_name = QString::fromLatin1(pool);
    options.priority = models::TaskPriority::NORMAL;
    options.result_callback = [this, holder, on_result](const QVariant& value) {
        // The handle leaves the set before the caller's callback runs: the callback sees a count
        // without this task, and a cancel_all() made from it does not reach the task that has just
        // ended.
        if (auto handle = holder->lock()) active_tasks_.erase(handle);
        if (on_result) on_result(value);
    };
    options.error_callback = [this, holder, on_error](const QVariant& error) {
        if (auto handle = holder->lock()) active_tasks_.erase(handle);
        if (on_error) on_error(error);
    };
    options.progress_callback = std::move(on_progress);
    QStringList named{QString::fromLatin1(IS_CANCELLED_ARG)};
    // The moved-to member is tested here, because on_progress was emptied by the move above. Work
    // submitted without a progress callback does not ask for the progress argument.
    if (options.progress_callback) named.push_back(QString::fromLatin1(PROGRESS_ARG));
    models::Task task([work = std::move(work)](const TaskContext& context) { work(context); },
                      models::TaskSignature{named});
    auto handle = task_manager_->submit(std::move(task), std::move(options));
    *holder = handle;
    active_tasks_.insert(handle);
    // Removes the handle also when neither callback ran; erasing it a second time does nothing.
    // The weak capture matters because the connection belongs to the handle itself, and a strong
    // one would keep it alive through its own connection.
    QObject::connect(handle.get(), &models::TaskHandle::finished, context_, [this, weak = std::weak_ptr(handle)] {
        if (auto h = weak.lock()) active_tasks_.erase(h);
    });
    return handle;
}

void TranscriptionTasks::cancel_all() {
    // The loop runs over a copy, because a finished signal emitted during cancel() erases from
    // active_tasks_ and would invalidate the iteration. The copy also keeps each handle alive
    // through its own cancel.
    const std::vector snapshot(active_tasks_.begin(), active_tasks_.end());
    for (const auto& handle : snapshot) handle->cancel();
    active_tasks_.clear();
}

// --- detection (pool thread) ------------------------------------------------------------------------------

std::shared_ptr<const std::vector<float>> get_mixed_audio_for_tracks(const DetectionSource& source,
                                                                     const std::vector<int>& track_indices,
                                                                     double max_wait, const CancelChecker& cancelled) {
    std::vector<std::vector<float>> arrays;
    // One wait budget for the whole list, not one per track: with a limit of 30 s, a first track
    // that took 20 s leaves 10 s for the others. It adds up the sleep steps rather than reading a
    // clock.
    double waited = 0.0;
    for (int index : track_indices) {
        const auto analysed = source.project->get_analyzed_track(index);
        if (!analysed) {
            LOG.warning("Track %d not found, skipping", index);
            continue;
        }
        models::SampleBuffer audio = analysed->audio_16k();
        while (!audio) {
            if (cancelled()) return nullptr;
            if (const auto error = analysed->error_msg()) {
                LOG.error("Audio track %d has error: %s", index, error->c_str());
                // Leaves the wait with audio still null, so this track is left out and the others
                // are still mixed.
                break;
            }
            if (waited >= max_wait) {
                LOG.error("Audio track %d: audio_16k not loaded after %.1fs", index, waited);
                throw std::runtime_error("Audio track " + std::to_string(index) + " audio_16k not loaded after " +
                                         real_text(max_wait) + "s");
            }
            sleep_poll_step();
            waited += AUDIO_POLL_STEP_SECONDS;
            audio = analysed->audio_16k();
        }
        if (audio) arrays.push_back(audio->floats());
    }
    // Null stands for "nothing to mix", whether no track was given, none was found or all had
    // failed; a cancel during the wait returns null too.
    if (arrays.empty()) return nullptr;
    return std::make_shared<const std::vector<float>>(media::mix_audio(std::move(arrays)));
}

DetectionOutcome segment_tracks_with_vad(const DetectionSource& source, const std::vector<int>& track_indices,
                                         const CancelChecker& cancelled) {
    DetectionOutcome outcome;
    auto* join = source.project->join_model();
    const bool join_mode = join->file_count() > 1;
    const auto key = track_key(track_indices);
    const double limit = source.wait_limit;
    // The cache key holds track indices alone. Segments of joined files or of a changed threshold
    // would be mistaken for those of the plain tracks, so neither is read from or written to the
    // cache.
    const bool use_cache = !join_mode && source.vad->is_using_default_threshold();
    if (use_cache) {
        if (auto cached = source.project->get_cached_vad_segments(key)) {
            // The cache holds segments without samples, so the mixed audio is still needed on a
            // hit.
            outcome.audio = get_mixed_audio_for_tracks(source, track_indices, limit, cancelled);
            outcome.segments = std::move(*cached);
            return outcome;
        }
    }
    if (join_mode) {
        double waited = 0.0;
        while (!join->is_all_audio_loaded()) {
            if (cancelled()) return outcome;
            if (waited >= limit) {
                int loaded = 0;
                for (const auto& entry : join->entries())
                    if (entry->audio_16k) ++loaded;
                LOG.error("Join audio not fully loaded after %.1fs. Files loaded: %d/%d", waited, loaded,
                          join->file_count());
                throw std::runtime_error("Join audio not fully loaded after " + real_text(limit) +
                                         "s - audio loading may have failed silently");
            }
            sleep_poll_step();
            waited += AUDIO_POLL_STEP_SECONDS;
        }
        if (auto audio = join->get_concatenated_audio_16k())
            outcome.audio = std::make_shared<const std::vector<float>>(std::move(*audio));
    } else {
        outcome.audio = get_mixed_audio_for_tracks(source, track_indices, limit, cancelled);
    }
    if (!outcome.audio) {
        // Null audio after a cancel is expected and is not logged as an error.
        if (!cancelled()) LOG.error("No audio available for VAD");
        return outcome;
    }

    // Hear the detector's errors of this detection only: it reports them on the detecting thread.
    std::mutex error_mutex;
    std::optional<std::string> error;
    const auto this_thread = std::this_thread::get_id();
    // The direct connection runs the slot on the emitting thread, which is what makes the thread
    // comparison tell this detection's errors from those of another one using the same detector.
    auto connection = QObject::connect(
        source.vad.get(), &models::VADModel::error_occurred, source.vad.get(),
        [&, this_thread](const QString& message) {
            if (std::this_thread::get_id() != this_thread) return;
            std::lock_guard lock(error_mutex);
            // The first message is kept; later ones of the same detection do not replace it.
            if (!error) error = message.toStdString();
        },
        Qt::DirectConnection);
    auto segments = source.vad->detect_speech_segments(std::span<const float>(*outcome.audio), 0, 0.0, cancelled);
    QObject::disconnect(connection);
    {
        std::lock_guard lock(error_mutex);
        outcome.detector_error = error;
    }
    // Segments of a failed or cancelled detection may be incomplete, and once cached they would be
    // served as the full result for these tracks. The cache is filled before the move below
    // empties the list.
    if (!outcome.detector_error && !cancelled() && use_cache) source.project->cache_vad_segments(key, segments);
    outcome.segments = std::move(segments);
    return outcome;
}

}  // namespace vlr::controllers
