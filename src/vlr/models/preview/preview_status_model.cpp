/*
 * Relays the state of playback, frame cache and decode engine to QML without keeping a copy.
 * Change signals of the playback notifier and the engine are all forwarded to statusChanged, after
 * which the scene calls the getters again. The cache and hardware getters fall back to neutral
 * values when their source is absent or throws, while the playback getters call straight through.
 */
#include "vlr/models/preview/preview_status_model.h"

#include <QtQml/qqml.h>

#include <mutex>

#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/preview_decode_engine.h"

namespace vlr::models {

namespace {

constexpr char QML_MODULE[] = "VLR.Models";

// Adds nothing to its base and exists for the QML registration. Its Q_OBJECT sits in a .cpp file,
// which is why the .moc file is included at the end.
class QmlPreviewStatusModel : public PreviewStatusModel {
    Q_OBJECT
public:
    using PreviewStatusModel::PreviewStatusModel;
};

}  // namespace

// The engine is tracked by a QPointer, but the frame cache is a plain pointer and must outlive
// this model.
PreviewStatusModel::PreviewStatusModel(PlaybackStatusSource playback_controller,
                                       PreviewDecodeEngine* preview_decode_engine, FrameImageCache* frame_cache,
                                       QObject* audio_engine, QObject* parent)
    : QObject(parent),
      playback_(std::move(playback_controller)),
      engine_(preview_decode_engine),
      frame_cache_(frame_cache),
      has_audio_engine_(audio_engine != nullptr) {
    // Connected by name: the playback model is known here only by its signals.
    if (QObject* notifier = playback_.notifier) {
        // String-based connections are checked at run time only: a renamed signal still compiles,
        // and the overlay then misses those updates.
        connect(notifier, SIGNAL(playback_state_changed()), this, SIGNAL(statusChanged()));
        connect(notifier, SIGNAL(playback_position_changed(double)), this, SIGNAL(statusChanged()));
        connect(notifier, SIGNAL(playback_speed_changed()), this, SIGNAL(statusChanged()));
    }
    // The engine can emit this from a decoding thread; the automatic connection type then queues
    // it to this object's thread.
    if (preview_decode_engine)
        connect(preview_decode_engine, &PreviewDecodeEngine::hwaccel_status_changed, this,
                &PreviewStatusModel::statusChanged);
}

// These four getters need every function of the source to be set, since calling an empty
// std::function throws and nothing here catches it.
bool PreviewStatusModel::_get_playing() const { return playback_.is_playing(); }
double PreviewStatusModel::_get_playbackSpeed() const { return playback_.playback_speed(); }
double PreviewStatusModel::_get_targetFps() const { return playback_.target_fps(); }
int PreviewStatusModel::_get_droppedFrames() const { return playback_.dropped_frame_count(); }

int PreviewStatusModel::_get_cacheCount() const {
    // Exceptions end here as 0, so they do not escape into the QML property read.
    try {
        return frame_cache_ ? frame_cache_->count() : 0;
    } catch (...) {
        return 0;
    }
}

bool PreviewStatusModel::_get_hwaccelActive() const {
    try {
        return engine_ ? engine_->get_hwaccel_status().first : false;
    } catch (...) {
        return false;
    }
}

QString PreviewStatusModel::_get_hwaccelDevice() const {
    try {
        return engine_ ? QString::fromStdString(engine_->get_hwaccel_status().second) : QString();
    } catch (...) {
        return {};
    }
}

void register_preview_status_model_qml_type() {
    // Repeated or concurrent calls register the type a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlPreviewStatusModel>(QML_MODULE, 1, 0, "PreviewStatusModel",
                                                          "PreviewStatusModel is created by the workspace");
    });
}

}  // namespace vlr::models

#include "preview_status_model.moc"
