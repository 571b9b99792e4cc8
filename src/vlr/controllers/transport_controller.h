// Transport of the editing workspace: play, pause, seeks (the relative steps taken from the seek
// settings), speed, the loop, skip-cut playback and the preview's volume and mute, over the
// workspace's playback model. Records the usage milestones of playback ("play_with_skip_cuts",
// "loop_playback").
//
//     TransportController transport({&playback, &settings, &audio_sync, engine}, workspace);
//     transport.seekRelative("medium", 1);   // 3 seconds forward with the default seek settings
//     transport.loopSelectionRange(4.0, 2.0); // the loop 2-4 s, played from 2 s
//
// The scene reaches it as the workspace's "transport"; its notify signals relay the playback
// model's and the audio settings' own. GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <utility>

namespace vlr::models {
class AudioPreviewEngine;
class PlaybackModel;
class SettingsModel;
}  // namespace vlr::models

namespace vlr::controllers {

class SettingsController;

inline constexpr char MILESTONE_PLAY_WITH_SKIP_CUTS[] = "play_with_skip_cuts";
inline constexpr char MILESTONE_LOOP_PLAYBACK[] = "loop_playback";

// The amount and unit of one relative seek step ("small", "medium" or "large") from the seek
// settings: the modifier's variant where it is set, else the base step, the amount and the unit
// each on its own; 0 "seconds" for any other step name.
std::pair<double, QString> seek_step(const QVariantMap& seek_settings, const QString& amount_type,
                                     const QString& modifier);

// The audio decision: audio preview is off for these platform plugins (compared exactly) ...
bool audio_disabled_by_platform(const QString& qt_qpa_platform);
// ... and when VLR_AUDIO_DISABLE, trimmed and lower-cased, is "1", "true", "yes" or "on".
bool audio_disabled_by_flag(const QString& vlr_audio_disable);
// Both environment variables read now (unset: "" and "0").
bool audio_enabled_from_environment();

class TransportController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool playing READ _get_playing NOTIFY playbackStateChanged)
    Q_PROPERTY(double playbackSpeed READ _get_playbackSpeed NOTIFY playbackSpeedChanged)
    Q_PROPERTY(double playbackPosition READ _get_playbackPosition NOTIFY playbackPositionChanged)
    Q_PROPERTY(bool loopEnabled READ _get_loopEnabled NOTIFY loopEnabledChanged)
    Q_PROPERTY(QVariantList loopRange READ _get_loopRange NOTIFY loopRangeChanged)
    Q_PROPERTY(bool skipCutsEnabled READ _get_skipCutsEnabled NOTIFY skipCutsEnabledChanged)
    Q_PROPERTY(double masterVolume READ _get_masterVolume NOTIFY audioSettingsChanged)
    Q_PROPERTY(bool muted READ _get_muted NOTIFY audioSettingsChanged)

public:
    // Every object is the workspace's and outlives the controller; `audio_engine` is null when
    // audio output is off, else it starts at the stored volume and mute.
    struct Parts {
        models::PlaybackModel* playback_model;
        models::SettingsModel* settings_model;
        SettingsController* audio_settings;
        models::AudioPreviewEngine* audio_engine;
    };
    explicit TransportController(Parts parts, QObject* parent = nullptr);

    bool _get_playing() const;
    double _get_playbackSpeed() const;
    double _get_playbackPosition() const;
    bool _get_loopEnabled() const;
    QVariantList _get_loopRange() const;
    bool _get_skipCutsEnabled() const;
    double _get_masterVolume() const;
    bool _get_muted() const;
    // The sound preview; null when audio output is off.
    models::AudioPreviewEngine* audio_engine() const { return parts_.audio_engine; }

public slots:
    bool play();
    bool pause();
    void togglePlayback();
    void restart();
    void seekToTime(double time_value);
    void seekRelative(const QString& amount_type, int direction, const QString& modifier = QString());
    void setPlaybackSpeed(double speed);
    void loopSelectionRange(double start, double end);
    void clearLoop();
    void setLoopEnabled(bool enabled);
    void setSkipCutsEnabled(bool enabled);
    void toggleSkipCuts();
    void setMasterVolume(double volume);
    void setMuted(bool muted);
    void toggleMuted();

signals:
    void playbackStateChanged();
    void playbackSpeedChanged();
    void playbackPositionChanged(double position);
    void loopEnabledChanged();
    void loopRangeChanged();
    void skipCutsEnabledChanged();
    void audioSettingsChanged();

private:
    void record_skip_cuts_play();

    Parts parts_;
};

}  // namespace vlr::controllers
