// Read-only facts of the preview for the scene's debug overlay: playing state, speed, target frame
// rate and dropped frames of the playback model, the frame cache's fill, whether audio preview
// exists, and the focus session's hardware decoding. Nothing is stored: every property asks its
// source when read; one signal, statusChanged, tells the scene to read them again (on playback
// start/pause, every position change, speed changes and hardware-status changes). GUI thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace vlr::models {

class FrameImageCache;
class PreviewDecodeEngine;

// What the status model reads of the playback model: the object whose signals
// playback_state_changed(), playback_position_changed(double) and playback_speed_changed() it
// follows, and its four getters.
struct PlaybackStatusSource {
    QObject* notifier = nullptr;
    std::function<bool()> is_playing;
    std::function<double()> playback_speed;
    std::function<double()> target_fps;
    std::function<int()> dropped_frame_count;
};

// The source for a playback model with is_playing(), playback_speed(), target_fps() and
// dropped_frame_count().
template <typename Playback>
PlaybackStatusSource playback_status_source(Playback* playback) {
    return {playback, [playback] { return static_cast<bool>(playback->is_playing()); },
            [playback] { return static_cast<double>(playback->playback_speed()); },
            [playback] { return static_cast<double>(playback->target_fps()); },
            [playback] { return static_cast<int>(playback->dropped_frame_count()); }};
}

class PreviewStatusModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool playing READ _get_playing NOTIFY statusChanged)
    Q_PROPERTY(double playbackSpeed READ _get_playbackSpeed NOTIFY statusChanged)
    Q_PROPERTY(double targetFps READ _get_targetFps NOTIFY statusChanged)
    Q_PROPERTY(int droppedFrames READ _get_droppedFrames NOTIFY statusChanged)
    Q_PROPERTY(int cacheCount READ _get_cacheCount NOTIFY statusChanged)
    Q_PROPERTY(bool audioEnabled READ _get_audioEnabled CONSTANT)
    Q_PROPERTY(bool hwaccelActive READ _get_hwaccelActive NOTIFY statusChanged)
    Q_PROPERTY(QString hwaccelDevice READ _get_hwaccelDevice NOTIFY statusChanged)

public:
    // `audio_engine` may be null (audio preview disabled); only its presence is used.
    PreviewStatusModel(PlaybackStatusSource playback_controller, PreviewDecodeEngine* preview_decode_engine,
                       FrameImageCache* frame_cache, QObject* audio_engine, QObject* parent = nullptr);

    bool _get_playing() const;
    double _get_playbackSpeed() const;
    double _get_targetFps() const;
    int _get_droppedFrames() const;
    int _get_cacheCount() const;
    bool _get_audioEnabled() const { return has_audio_engine_; }
    bool _get_hwaccelActive() const;
    QString _get_hwaccelDevice() const;

signals:
    void statusChanged();

private:
    PlaybackStatusSource playback_;
    QPointer<PreviewDecodeEngine> engine_;
    FrameImageCache* frame_cache_;
    bool has_audio_engine_;
};

// Registers PreviewStatusModel as the uncreatable element "PreviewStatusModel" 1.0 of "VLR.Models"
// (the scene uses the workspace's instance); once.
void register_preview_status_model_qml_type();

}  // namespace vlr::models
