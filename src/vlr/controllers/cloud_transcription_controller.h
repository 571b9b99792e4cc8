// Recognition by a cloud service and what it costs: whether runs use the local recogniser or the
// cloud one, the cloud provider and its options, the cloud recognition client (made the first time
// the cloud is chosen, then kept), and the credit estimate of transcribing the chosen tracks.
//
//     CloudTranscriptionController cloud(&project, tasks, options);
//     cloud.set_tracks(&runs);                    // which tracks an estimate is for
//     cloud.set_transcription_backend("cloud");  // the client is made here, once
//     cloud.calculate_cost_estimate();           // isCalculatingEstimate, then estimatedCredits
//
// GUI thread only; the estimate's detection runs on the "audio" pool.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vlr/controllers/transcription_tasks.h"

namespace vlr::models {
class CloudTranscriptionModel;
class ProjectModel;
}  // namespace vlr::models

namespace vlr::controllers {

class CloudTranscriptionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString transcriptionBackend READ transcriptionBackend NOTIFY transcriptionBackendChanged)
    Q_PROPERTY(QString cloudProvider READ cloudProvider NOTIFY cloudProviderChanged)
    Q_PROPERTY(bool disfluencies READ disfluencies NOTIFY disfluenciesChanged)
    Q_PROPERTY(bool hasVadSegments READ hasVadSegments NOTIFY hasVadSegmentsChanged)
    Q_PROPERTY(double estimatedCredits READ estimatedCredits NOTIFY estimatedCreditsChanged)
    Q_PROPERTY(bool isCalculatingEstimate READ isCalculatingEstimate NOTIFY isCalculatingEstimateChanged)
    Q_PROPERTY(double speechDuration READ speechDuration NOTIFY speechDurationChanged)

public:
    // `options` are complete (complete_transcription_options): the estimate detects with their
    // detector, the client comes from their factory with their token provider.
    CloudTranscriptionController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                                 TranscriptionControllerOptions options, QObject* parent = nullptr);
    ~CloudTranscriptionController() override;

    QString transcriptionBackend() const { return QString::fromStdString(transcription_backend_); }
    QString cloudProvider() const { return QString::fromStdString(cloud_provider_); }
    bool disfluencies() const { return disfluencies_; }
    bool hasVadSegments() const { return speech_duration_ > 0.0; }
    double estimatedCredits() const { return estimated_credits_; }
    bool isCalculatingEstimate() const { return is_calculating_estimate_; }
    double speechDuration() const { return speech_duration_; }

    const std::string& backend() const { return transcription_backend_; }
    // Whether runs go to the cloud: the cloud is chosen (and so its client made).
    bool use_cloud() const;
    // Absent until the cloud is first chosen.
    const std::shared_ptr<models::CloudTranscriptionModel>& cloud_transcription_model() const {
        return cloud_transcription_model_;
    }
    // Cancels the tasks under way (a stop or a reset of the run does).
    void cancel_tasks() { tasks_.cancel_all(); }
    // Where the chosen tracks come from (the run controller); not owned.
    void set_tracks(TranscriptTracks* tracks) { tracks_ = tracks; }
    // Drops the estimate when it was made for other tracks than the ones chosen now.
    void check_estimate_validity();

public slots:
    void set_transcription_backend(const QString& backend);
    void set_cloud_provider(const QString& provider);
    void set_disfluencies(bool enabled);
    void calculate_cost_estimate();
    void reset_cost_estimate() { reset_estimate_state(); }

signals:
    void transcriptionBackendChanged(const QString& backend);
    void cloudProviderChanged(const QString& provider);
    void disfluenciesChanged(bool enabled);
    void hasVadSegmentsChanged(bool has_segments);
    void estimatedCreditsChanged(double credits);
    // The speech could not be measured for the estimate (the message says why).
    void estimateFailed(const QString& message);
    void isCalculatingEstimateChanged(bool calculating);
    void speechDurationChanged(double seconds);
    // The cloud recognition client was made (before transcriptionBackendChanged announces the cloud).
    void cloud_model_made();

private:
    const std::vector<int>& selected_track_indices() const;
    DetectionSource detection_source() const { return {project_model_, options_.vad_model, options_.audio_wait_limit}; }
    void compute_and_emit_estimate(const std::vector<models::SpeechSegment>& segments);
    void on_estimate_vad_complete(const DetectionOutcome& outcome);
    void on_estimate_vad_error(const std::string& error);
    void reset_estimate_state();
    void recalculate_estimate_for_provider();
    void on_speech_segments_changed();
    double credits_for(double speech, double packaged) const;

    models::ProjectModel* project_model_;
    TranscriptionControllerOptions options_;
    TranscriptionTasks tasks_;
    TranscriptTracks* tracks_ = nullptr;
    std::shared_ptr<models::CloudTranscriptionModel> cloud_transcription_model_;
    std::string transcription_backend_ = transcription_texts::BACKEND_LOCAL;
    std::string cloud_provider_ = "assemblyai";
    bool disfluencies_ = false;
    double estimated_credits_ = 0.0;
    double speech_duration_ = 0.0;
    double packaged_duration_ = 0.0;
    bool is_calculating_estimate_ = false;
    std::optional<std::set<int>> last_estimate_track_key_;
};

}  // namespace vlr::controllers
