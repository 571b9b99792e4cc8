// Keeps the transcription preferences and the preview audio level in step with the settings.
//
// Transcription: at construction the stored preferences are pushed into the transcription
// controller (and the download sources into its local transcription model); from then on every
// change in the settings reaches the controller, and the four values the controller reports (model
// size, GPU mode, backend, cloud provider) flow back into the settings when they differ from what is
// stored. The connections back are made last, so the start-up push writes nothing. An echo ends by
// itself: a value the settings already hold is not written again.
//
//     SettingsController sync(&settings, &transcription, workspace);
//     sync.initialize_audio_settings();   // volume and mute flag from the settings
//     sync.set_master_volume(0.4);        // stored, persisted, audio_settings_changed
//
// Preview audio: the master volume (0.0 to 1.0) and the mute flag are loaded once and then change
// only through the setters here, which persist them; the values flow one way, into the settings. A
// settings write that fails is dropped: the value in force stays changed and the signal is emitted.
//
// Neither collaborator is owned; both must outlive the controller. GUI thread only: every
// connection is direct, so a change runs as one nested chain inside the call that made it.
#pragma once

#include <QObject>
#include <QString>

namespace vlr::models {
class SettingsModel;
}

namespace vlr::controllers {

class CloudTranscriptionController;
class TranscriptionController;

class SettingsController : public QObject {
    Q_OBJECT

public:
    // A volume change smaller than this is no change.
    static constexpr double EPSILON = 1e-06;

    // Wires the local recogniser's preferences when `transcription_controller` is given, and the
    // backend and cloud provider when `cloud_controller` is given too.
    explicit SettingsController(models::SettingsModel* settings_model,
                                TranscriptionController* transcription_controller = nullptr,
                                CloudTranscriptionController* cloud_controller = nullptr, QObject* parent = nullptr);

    // Takes the stored volume and mute flag as they are; no signal, nothing written.
    void initialize_audio_settings();
    double get_master_volume() const { return master_volume_; }
    bool get_muted() const { return muted_; }
    // Clamps to 0.0..1.0 (not-a-number gives 0.0); a change below EPSILON of the value in force is
    // ignored; otherwise stores, persists and emits audio_settings_changed.
    void set_master_volume(double volume);
    // An equal value is ignored; otherwise stores, persists and emits audio_settings_changed.
    void set_muted(bool muted);

    // What the transcription controller reports, written into the settings when it differs from the
    // stored value (the string handlers ignore an empty value).
    void _handle_transcription_model_size_changed(const QString& size);
    void _handle_transcription_gpu_mode_changed(bool enabled);
    void _handle_transcription_backend_changed(const QString& backend);
    void _handle_cloud_provider_changed(const QString& provider);
    // Copies both model download sources into the transcription model.
    void _sync_model_sources();

signals:
    void audio_settings_changed();

private:
    void _wire_transcription_settings();

    models::SettingsModel* settings_model_;
    TranscriptionController* transcription_controller_;
    CloudTranscriptionController* cloud_controller_;
    double master_volume_ = 1.0;
    bool muted_ = false;
};

// The QML element "SettingsController" of "VLR.Controllers" 1 (the instance is the workspace's).
class QmlSettingsController : public SettingsController {
    Q_OBJECT
public:
    using SettingsController::SettingsController;
};

namespace settings_controller {
inline constexpr int QML_IMPORT_MAJOR_VERSION = 1;
}  // namespace settings_controller

// Registers QmlSettingsController as "SettingsController", uncreatable (it needs the settings model);
// usable as a property type. Made once per process.
void register_settings_controller_qml_type();

}  // namespace vlr::controllers
