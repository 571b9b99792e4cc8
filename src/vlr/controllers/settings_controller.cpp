/*
 * Holds the preview volume and mute state in force, saving changes to the settings model, and
 * keeps the transcription controllers in step with the stored preferences. When a transcription
 * controller is given, construction pushes the stored values into the controllers first and
 * connects the signals afterwards. Model size, GPU mode, backend and cloud provider flow both
 * ways; GPU device, speaker turns and model sources go only from the settings outwards. The
 * handlers for the way back compare with the stored value before writing, which ends the round
 * trip.
 */
#include "vlr/controllers/settings_controller.h"

#include "vlr/controllers/transcription_controller.h"
#include "vlr/core/qml_modules.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/transcription/transcription_model.h"

#include <QtQml>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace vlr::controllers {

using models::SettingsModel;

SettingsController::SettingsController(SettingsModel* settings_model, TranscriptionController* transcription_controller,
                                       CloudTranscriptionController* cloud_controller, QObject* parent)
    : QObject(parent),
      settings_model_(settings_model),
      transcription_controller_(transcription_controller),
      cloud_controller_(cloud_controller) {
    // The cloud controller is wired in the same step, so it is connected only when a transcription
    // controller is present too.
    if (transcription_controller_) _wire_transcription_settings();
}

// Fills the fields directly: nothing is written back and audio_settings_changed is not emitted, so
// whoever shows these values reads them after this call.
void SettingsController::initialize_audio_settings() {
    master_volume_ = settings_model_->preview_master_volume();
    muted_ = settings_model_->preview_muted();
}

void SettingsController::set_master_volume(double volume) {
    // min first, then max: a not-a-number volume falls through both comparisons to 0.0.
    const double value = std::max(0.0, std::min(volume, 1.0));
    // Compared after clamping: with the volume at 1.0, a request for 1.4 becomes 1.0, differs by 0
    // and causes neither a save nor a signal.
    if (std::abs(value - master_volume_) < EPSILON) return;
    master_volume_ = value;
    try {
        settings_model_->set_preview_master_volume(master_volume_);
    } catch (...) {
        // The value in force stays; the settings file may keep the old one.
    }
    // Reached after a failed save as well, since the new volume is in force either way.
    emit audio_settings_changed();
}

void SettingsController::set_muted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    try {
        settings_model_->set_preview_muted(muted_);
    } catch (...) {
        // As for the volume.
    }
    emit audio_settings_changed();
}

void SettingsController::_wire_transcription_settings() {
    SettingsModel* s = settings_model_;
    TranscriptionController* c = transcription_controller_;

    // The stored preferences, before anything can flow back.
    const QString model_size = s->transcription_model_size();
    // An empty stored size means no preference, and the controller keeps the size it has.
    if (!model_size.isEmpty()) c->set_model_size(model_size);
    c->set_gpu_mode(s->transcription_use_gpu());
    c->set_gpu_device(s->transcription_gpu_device());
    c->set_speaker_turns_enabled(s->transcription_use_tinydiarize());
    if (CloudTranscriptionController* cloud = cloud_controller_) {
        cloud->set_transcription_backend(s->transcription_backend());
        cloud->set_cloud_provider(s->transcription_cloud_provider());
    }
    _sync_model_sources();

    // A size changed in the settings reaches the controller here; if the controller announces it
    // through modelSizeChanged, the handler finds it equal to the stored size and stops.
    connect(s, &SettingsModel::transcription_model_size_changed, c, &TranscriptionController::set_model_size);
    connect(s, &SettingsModel::transcription_use_gpu_changed, c, &TranscriptionController::set_gpu_mode);
    connect(s, &SettingsModel::transcription_gpu_device_changed, c, &TranscriptionController::set_gpu_device);
    connect(s, &SettingsModel::transcription_use_tinydiarize_changed, c,
            &TranscriptionController::set_speaker_turns_enabled);
    // One signal serves both sources, so the slot reads the primary and the fallback again each
    // time.
    connect(s, &SettingsModel::model_source_changed, this, &SettingsController::_sync_model_sources);

    connect(c, &TranscriptionController::modelSizeChanged, this,
            &SettingsController::_handle_transcription_model_size_changed);
    connect(c, &TranscriptionController::gpuModeChanged, this,
            &SettingsController::_handle_transcription_gpu_mode_changed);

    if (CloudTranscriptionController* cloud = cloud_controller_) {
        connect(s, &SettingsModel::transcription_backend_changed, cloud,
                &CloudTranscriptionController::set_transcription_backend);
        connect(s, &SettingsModel::transcription_cloud_provider_changed, cloud,
                &CloudTranscriptionController::set_cloud_provider);
        // Connected after the stored backend and provider were applied above, so applying them is
        // not taken for a choice made in the controller.
        connect(cloud, &CloudTranscriptionController::transcriptionBackendChanged, this,
                &SettingsController::_handle_transcription_backend_changed);
        connect(cloud, &CloudTranscriptionController::cloudProviderChanged, this,
                &SettingsController::_handle_cloud_provider_changed);
    }
}

void SettingsController::_handle_transcription_model_size_changed(const QString& size) {
    // An empty size never replaces the stored preference.
    if (size.isEmpty() || size == settings_model_->transcription_model_size()) return;
    settings_model_->set_transcription_model_size(size);
}

void SettingsController::_handle_transcription_gpu_mode_changed(bool enabled) {
    // A bool has no empty state, so equality is the only reason to skip the write here.
    if (enabled == settings_model_->transcription_use_gpu()) return;
    settings_model_->set_transcription_use_gpu(enabled);
}

void SettingsController::_handle_transcription_backend_changed(const QString& backend) {
    if (backend.isEmpty() || backend == settings_model_->transcription_backend()) return;
    settings_model_->set_transcription_backend(backend);
}

void SettingsController::_handle_cloud_provider_changed(const QString& provider) {
    // As for the backend: an empty provider or the stored one is not written.
    if (provider.isEmpty() || provider == settings_model_->transcription_cloud_provider()) return;
    settings_model_->set_transcription_cloud_provider(provider);
}

void SettingsController::_sync_model_sources() {
    // The model belongs to the transcription controller, so without one there is nowhere to put
    // the sources.
    if (!transcription_controller_) return;
    const auto& model = transcription_controller_->transcription_model();
    model->set_model_source_primary(settings_model_->model_source_primary().toStdString());
    model->set_model_source_fallback(settings_model_->model_source_fallback().toStdString());
}

void register_settings_controller_qml_type() {
    static std::once_flag once;
    // Repeated calls, also from several threads, register the type once. Being uncreatable, it can
    // be named in the scene, while an attempt to create one reports the text below.
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlSettingsController>(
            QML_CONTROLLERS_MODULE, settings_controller::QML_IMPORT_MAJOR_VERSION, 0, "SettingsController",
            "SettingsController is created by the workspace");
    });
}

}  // namespace vlr::controllers
