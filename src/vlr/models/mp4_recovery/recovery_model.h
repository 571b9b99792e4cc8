// vlr/models/mp4_recovery: the state of the repair workflow as the scene sees it.
//
// RecoveryModel holds one RecoveryState (the damaged, reference and output paths, the status, the
// error message, the progress of a running repair, the reference's audio track count and the last
// result) and publishes each field as a property with a change signal. It decides two things: when
// a repair may start (canRecover: three paths set and the status "idle" or "error") and which output
// path to propose when the damaged file is chosen (its name with "_fixed" before the extension).
//
// The model is passive: the RecoveryController creates it, moves the status and progress, and
// relays its signals. Every setter stores and signals only a changed value; the three paths and
// the status then re-announce canRecover. GUI thread only.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

#include "vlr/media/mp4_recovery/mp4_recovery_records.h"

Q_DECLARE_METATYPE(vlr::media::RecoveryResult)
Q_DECLARE_METATYPE(vlr::media::RecoveryProgress)

namespace vlr::models {

inline constexpr char RECOVERY_IDLE[] = "idle";
inline constexpr char RECOVERY_RECOVERING[] = "recovering";
inline constexpr char RECOVERY_COMPLETED[] = "completed";
inline constexpr char RECOVERY_ERROR[] = "error";

struct RecoveryState {
    QString corrupt_path;
    QString reference_path;
    QString output_path;
    QString status = RECOVERY_IDLE;
    QString error_message;
    std::optional<media::RecoveryResult> result;
    int progress_percent = 0;
    QString progress_message;
    int reference_audio_track_count = 0;
};

class RecoveryModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString corruptPath READ _get_corrupt_path WRITE set_corrupt_path NOTIFY corrupt_path_changed)
    Q_PROPERTY(QString referencePath READ _get_reference_path WRITE set_reference_path NOTIFY reference_path_changed)
    Q_PROPERTY(QString outputPath READ _get_output_path WRITE set_output_path NOTIFY output_path_changed)
    Q_PROPERTY(QString status READ _get_status NOTIFY status_changed)
    Q_PROPERTY(QString errorMessage READ _get_error_message NOTIFY error_message_changed)
    Q_PROPERTY(bool canRecover READ _get_can_recover NOTIFY can_recover_changed)
    Q_PROPERTY(int progressPercent READ _get_progress_percent NOTIFY progress_percent_changed)
    Q_PROPERTY(QString progressMessage READ _get_progress_message NOTIFY progress_message_changed)
    Q_PROPERTY(
        int referenceAudioTrackCount READ _get_reference_audio_track_count NOTIFY reference_audio_track_count_changed)
    Q_PROPERTY(
        bool hasMultipleAudioTracks READ _get_has_multiple_audio_tracks NOTIFY reference_audio_track_count_changed)

public:
    explicit RecoveryModel(QObject* parent = nullptr);

    QString _get_corrupt_path() const { return state_.corrupt_path; }
    QString _get_reference_path() const { return state_.reference_path; }
    QString _get_output_path() const { return state_.output_path; }
    QString _get_status() const { return state_.status; }
    QString _get_error_message() const { return state_.error_message; }
    bool _get_can_recover() const;
    int _get_progress_percent() const { return state_.progress_percent; }
    QString _get_progress_message() const { return state_.progress_message; }
    int _get_reference_audio_track_count() const { return state_.reference_audio_track_count; }
    bool _get_has_multiple_audio_tracks() const { return state_.reference_audio_track_count > 1; }

    // Also proposes the default output path while none is set.
    void set_corrupt_path(const QString& path);
    void set_reference_path(const QString& path);
    void set_output_path(const QString& path);
    void set_status(const QString& status);
    void set_error_message(const QString& message);
    void set_progress_percent(int percent);
    void set_progress_message(const QString& message);
    void set_reference_audio_track_count(int count);
    // Stores the result (or clears it) without a signal.
    void set_result(std::optional<media::RecoveryResult> result) { state_.result = std::move(result); }
    const std::optional<media::RecoveryResult>& result() const { return state_.result; }

    // Every field back to its default; all nine change signals, in declaration order.
    void reset();

    // The absolute, lexically normal form of the path with "_fixed" before its extension.
    static QString _generate_output_path(const QString& corrupt_path);

signals:
    void corrupt_path_changed(const QString& path);
    void reference_path_changed(const QString& path);
    void output_path_changed(const QString& path);
    void status_changed(const QString& status);
    void error_message_changed(const QString& message);
    void can_recover_changed(bool can_recover);
    void progress_percent_changed(int percent);
    void progress_message_changed(const QString& message);
    void reference_audio_track_count_changed(int count);
    // Part of the scene's interface; the controller's signals of the same names are the ones emitted.
    void recovery_completed(const QVariant& result);
    void recovery_failed(const QString& message);

private:
    void _update_can_recover();

    RecoveryState state_;
};

}  // namespace vlr::models
