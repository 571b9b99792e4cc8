// vlr/controllers: the scene's face of the repair of a recording whose index is missing.
//
//   RecoveryController repair(task_manager);         // owns its RecoveryModel
//   repair.set_corrupt_path(path);                   // proposes "<name>_fixed.<ext>" as the output
//   repair.set_reference_path(reference);            // counts the reference's audio tracks (LOW)
//   repair.start_recovery();                         // runs the repair on "default" (HIGH)
//   // -> recovery_started, progress..., recovery_completed(output) or recovery_failed(message)
//
// The controller keeps no copy of the workflow's values: every property reads the model, and its
// change signals are the model's, relayed. Progress reaches the model one event-loop turn after the
// worker reports it; reports of a repair that was cancelled or reset are dropped. Cancelling stops
// the running repair at its next poll (well within half a second) and leaves no output file; no new
// repair starts until the cancelled one has ended. A repair is refused when its output would
// replace the damaged file or the reference. GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

#include "vlr/media/mp4_recovery/mp4_recovery_records.h"
#include "vlr/models/mp4_recovery/recovery_model.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::controllers {

inline constexpr char RECOVERY_FAILED[] = "Recovery failed";
inline constexpr char INVALID_RECOVERY_RESULT[] = "Invalid recovery result";

// The task body: the repair of the three paths, reporting RecoveryProgress values through
// `progress` and polling `is_cancelled`. Touches nothing but its arguments.
media::RecoveryResult _run_recovery(const QString& corrupt_path, const QString& reference_path,
                                    const QString& output_path, const ProgressReporter& progress = {},
                                    const CancelChecker& is_cancelled = {});

// The repair a controller runs: _run_recovery, or a stand-in given to the constructor.
using RecoveryFunction = std::function<media::RecoveryResult(
    const QString& corrupt_path, const QString& reference_path, const QString& output_path,
    const ProgressReporter& progress, const CancelChecker& is_cancelled)>;

class RecoveryController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* model READ _get_model CONSTANT)
    Q_PROPERTY(QString corruptPath READ _get_corrupt_path NOTIFY corrupt_path_changed)
    Q_PROPERTY(QString referencePath READ _get_reference_path NOTIFY reference_path_changed)
    Q_PROPERTY(QString outputPath READ _get_output_path NOTIFY output_path_changed)
    Q_PROPERTY(QString status READ _get_status NOTIFY status_changed)
    Q_PROPERTY(QString errorMessage READ _get_error_message NOTIFY error_message_changed)
    // What a completed repair could not recover (it stopped at data it could not read); empty
    // otherwise. Follows the status: set when it becomes "completed", cleared when it leaves it.
    Q_PROPERTY(QString warningMessage READ _get_warning_message NOTIFY status_changed)
    Q_PROPERTY(bool canRecover READ _get_can_recover NOTIFY can_recover_changed)
    Q_PROPERTY(int progressPercent READ _get_progress_percent NOTIFY progress_percent_changed)
    Q_PROPERTY(QString progressMessage READ _get_progress_message NOTIFY progress_message_changed)
    Q_PROPERTY(
        int referenceAudioTrackCount READ _get_reference_audio_track_count NOTIFY reference_audio_track_count_changed)
    Q_PROPERTY(
        bool hasMultipleAudioTracks READ _get_has_multiple_audio_tracks NOTIFY reference_audio_track_count_changed)

public:
    // `repair` runs on a pool thread; absent: _run_recovery.
    explicit RecoveryController(models::TaskManager* task_manager, QObject* parent = nullptr,
                                RecoveryFunction repair = {});
    ~RecoveryController() override;

    models::RecoveryModel* model() const { return model_; }
    QObject* _get_model() const { return model_; }
    QString _get_corrupt_path() const { return model_->_get_corrupt_path(); }
    QString _get_reference_path() const { return model_->_get_reference_path(); }
    QString _get_output_path() const { return model_->_get_output_path(); }
    QString _get_status() const { return model_->_get_status(); }
    QString _get_error_message() const { return model_->_get_error_message(); }
    QString _get_warning_message() const;
    bool _get_can_recover() const { return model_->_get_can_recover(); }
    int _get_progress_percent() const { return model_->_get_progress_percent(); }
    QString _get_progress_message() const { return model_->_get_progress_message(); }
    int _get_reference_audio_track_count() const { return model_->_get_reference_audio_track_count(); }
    bool _get_has_multiple_audio_tracks() const { return model_->_get_has_multiple_audio_tracks(); }

    // Whether a cancelled repair is still winding down on its thread.
    bool cancelled_recovery_running() const { return !winding_down_task_.isEmpty(); }

public slots:
    void set_corrupt_path(const QString& path);
    void set_reference_path(const QString& path);
    void set_output_path(const QString& path);
    void reset();
    // True when a repair was started.
    bool start_recovery();
    void cancel();

signals:
    void recovery_started();
    void recovery_completed(const QString& output_path);
    void recovery_failed(const QString& message);
    void corrupt_path_changed(const QString& path);
    void reference_path_changed(const QString& path);
    void output_path_changed(const QString& path);
    void status_changed(const QString& status);
    void error_message_changed(const QString& message);
    void can_recover_changed(bool can_recover);
    void progress_percent_changed(int percent);
    void progress_message_changed(const QString& message);
    void reference_audio_track_count_changed(int count);
    // Carries one progress report of repair `generation` to the controller's thread.
    void _progressUpdate(int percent, const QString& phase, quint64 generation);

private:
    void _cancel_task();
    void _detect_audio_track_count(const QString& path);
    void _on_track_count_result(const QVariant& result);
    void _on_recovery_result(const QVariant& result);
    void _on_recovery_error(const QVariant& error);
    void _on_progress_update(int percent, const QString& message, quint64 generation);
    void _fail(const QString& message);
    void _on_task_ended(const QString& task_id);

    models::RecoveryModel* model_;
    models::TaskManager* task_manager_;
    RecoveryFunction recovery_;
    std::shared_ptr<models::TaskHandle> task_handle_;
    std::shared_ptr<models::TaskHandle> track_count_task_;
    // The repair whose reports are applied; a cancel or reset moves on to the next.
    quint64 generation_ = 0;
    // Task id of a cancelled repair that has not ended yet (empty when none).
    QString winding_down_task_;
};

}  // namespace vlr::controllers
