/*
 * Switches between the local and the cloud backend, sets up the cloud client on first use and
 * turns detected speech into a credit figure. An estimate starts in calculate_cost_estimate, takes
 * its segments from the project's cache or from a detection task, and ends in
 * compute_and_emit_estimate; a change of the project's speech segments enters there too. The two
 * durations kept from the last estimate let a provider switch reprice it without detecting again.
 * is_calculating_estimate_ admits one detection at a time, so both completion callbacks have to
 * lower it.
 */
#include "vlr/controllers/cloud_transcription_controller.h"

#include "splicora/splicora.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/transcription/audio_packaging.h"
#include "vlr/models/transcription/cloud_transcription_model.h"
#include "vlr/models/transcription/cloud_utils.h"

namespace vlr::controllers {

using namespace transcription_texts;

namespace {

const splicora::logging::Logger& LOG = transcription_log();

}  // namespace

// --- construction -------------------------------------------------------------------------------------

CloudTranscriptionController::CloudTranscriptionController(models::ProjectModel* project_model,
                                                           models::TaskManager* task_manager,
                                                           TranscriptionControllerOptions options, QObject* parent)
    : QObject(parent), project_model_(project_model), options_(std::move(options)), tasks_(task_manager, this) {
    connect(project_model_, &models::ProjectModel::speech_segments_changed, this,
            [this] { on_speech_segments_changed(); });
}

// The tasks go first because their callbacks capture this. The client is held by shared_ptr and
// may outlive the member, so its transcription is cancelled explicitly.
CloudTranscriptionController::~CloudTranscriptionController() {
    tasks_.cancel_all();
    if (cloud_transcription_model_) cloud_transcription_model_->cancel_transcription();
}

bool CloudTranscriptionController::use_cloud() const {
    return transcription_backend_ == BACKEND_CLOUD && cloud_transcription_model_ != nullptr;
}

const std::vector<int>& CloudTranscriptionController::selected_track_indices() const {
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::vector<int> none;
    return tracks_ ? tracks_->selected_track_indices() : none;
}

// --- the cloud service's choices ----------------------------------------------------------------------------

void CloudTranscriptionController::set_transcription_backend(const QString& backend_text) {
    const std::string backend = backend_text.toStdString();
    if (backend != BACKEND_LOCAL && backend != BACKEND_CLOUD) return;
    if (backend == transcription_backend_) return;
    transcription_backend_ = backend;
    // Going back to local keeps the client, so choosing the cloud again skips this block. Provider
    // and disfluencies may have been chosen before the client existed; they are handed over here,
    // and later changes reach it through their setters.
    if (backend == BACKEND_CLOUD && !cloud_transcription_model_) {
        cloud_transcription_model_ = options_.cloud_transcription_factory(options_.token_provider);
        cloud_transcription_model_->set_provider(cloud_provider_);
        cloud_transcription_model_->set_assemblyai_disfluencies(disfluencies_);
        cloud_transcription_model_->set_language(options_.transcription_model->current_language());
        emit cloud_model_made();
    }
    emit transcriptionBackendChanged(backend_text);
}

void CloudTranscriptionController::set_cloud_provider(const QString& provider_text) {
    const std::string provider = provider_text.toStdString();
    if (provider != models::PROVIDER_ASSEMBLYAI && provider != models::PROVIDER_ELEVENLABS) return;
    if (provider == cloud_provider_) return;
    cloud_provider_ = provider;
    if (cloud_transcription_model_) cloud_transcription_model_->set_provider(provider);
    recalculate_estimate_for_provider();
    emit cloudProviderChanged(provider_text);
}

void CloudTranscriptionController::set_disfluencies(bool enabled) {
    if (enabled == disfluencies_) return;
    disfluencies_ = enabled;
    if (cloud_transcription_model_) cloud_transcription_model_->set_assemblyai_disfluencies(enabled);
    emit disfluenciesChanged(enabled);
}

// --- credit estimate ---------------------------------------------------------------------------------------------

double CloudTranscriptionController::credits_for(double speech, double packaged) const {
    // The providers are priced on different lengths: with 60 s of speech packaged as 66 s,
    // ElevenLabs counts 60 and AssemblyAI 66.
    return cloud_provider_ == models::PROVIDER_ELEVENLABS ? speech * ELEVENLABS_CREDITS_PER_SECOND
                                                          : packaged * ASSEMBLYAI_CREDITS_PER_SECOND;
}

void CloudTranscriptionController::calculate_cost_estimate() {
    if (is_calculating_estimate_) return;
    if (!tracks_) return;
    tracks_->update_selected_track();
    if (selected_track_indices().empty()) return;
    if (auto cached = project_model_->get_cached_vad_segments(track_key(selected_track_indices()))) {
        compute_and_emit_estimate(*cached);
        return;
    }
    // Raised before the task is submitted, so a repeated call returns at the top until a callback
    // or a reset lowers it.
    is_calculating_estimate_ = true;
    emit isCalculatingEstimateChanged(true);
    const auto indices = selected_track_indices();
    // The worker fills this object and the completion callback reads it; shared ownership keeps it
    // alive for both lambdas. The indices are copied as well, so the worker does not read tracks_.
    auto outcome = std::make_shared<DetectionOutcome>();
    // Only the task's own cancellation ends it: a stop of a transcription run does not.
    tasks_.submit(
        [source = detection_source(), indices, outcome](const TaskContext& context) {
            *outcome = segment_tracks_with_vad(source, indices, [&] { return context.cancelled(); });
        },
        models::AUDIO_POOL, [this, outcome](const QVariant&) { on_estimate_vad_complete(*outcome); },
        [this](const QVariant& error) { on_estimate_vad_error(error.toString().toStdString()); });
}

// A detector failure recorded in the outcome arrives through the normal completion path and is
// passed to the error handler, which lowers the flag itself. With neither an error nor segments
// only the flag changes, and the previous estimate stays.
void CloudTranscriptionController::on_estimate_vad_complete(const DetectionOutcome& outcome) {
    if (outcome.detector_error) {
        on_estimate_vad_error(*outcome.detector_error);
        return;
    }
    is_calculating_estimate_ = false;
    emit isCalculatingEstimateChanged(false);
    if (outcome.segments) compute_and_emit_estimate(*outcome.segments);
}

void CloudTranscriptionController::on_estimate_vad_error(const std::string& error) {
    LOG.error("Cost estimate VAD error: %s", error.c_str());
    is_calculating_estimate_ = false;
    emit isCalculatingEstimateChanged(false);
    emit estimateFailed(QString::fromStdString(error));
}

void CloudTranscriptionController::compute_and_emit_estimate(const std::vector<models::SpeechSegment>& segments) {
    speech_duration_ = models::VADModel::compute_total_speech_duration(segments);
    emit speechDurationChanged(speech_duration_);
    packaged_duration_ = models::estimate_packaged_duration(segments);
    estimated_credits_ = credits_for(speech_duration_, packaged_duration_);
    emit estimatedCreditsChanged(estimated_credits_);
    last_estimate_track_key_ = track_key(selected_track_indices());
    emit hasVadSegmentsChanged(hasVadSegments());
}

void CloudTranscriptionController::recalculate_estimate_for_provider() {
    if (speech_duration_ <= 0.0) return;
    estimated_credits_ = credits_for(speech_duration_, packaged_duration_);
    emit estimatedCreditsChanged(estimated_credits_);
}

void CloudTranscriptionController::check_estimate_validity() {
    // Without a remembered key there is no estimate to drop. The key is a set, so choosing tracks
    // 2 and 1 instead of 1 and 2 keeps the estimate.
    if (last_estimate_track_key_ && *last_estimate_track_key_ != track_key(selected_track_indices()))
        reset_estimate_state();
}

void CloudTranscriptionController::on_speech_segments_changed() {
    const auto segments = project_model_->get_speech_segments();
    // An empty list is skipped, which leaves the current estimate in place.
    if (!segments.empty()) compute_and_emit_estimate(segments);
}

// The fields are cleared before the first signal, so a handler of any of them reads the reset
// state throughout, including hasVadSegments, which is derived from speech_duration_.
void CloudTranscriptionController::reset_estimate_state() {
    estimated_credits_ = 0.0;
    speech_duration_ = 0.0;
    packaged_duration_ = 0.0;
    last_estimate_track_key_.reset();
    is_calculating_estimate_ = false;
    emit estimatedCreditsChanged(0.0);
    emit speechDurationChanged(0.0);
    emit hasVadSegmentsChanged(false);
    emit isCalculatingEstimateChanged(false);
}

}  // namespace vlr::controllers
