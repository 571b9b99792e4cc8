/*
 * Paints one picture from a frame cache as a Qt Quick item, chosen by a frame index. Setting the
 * index or the cache looks the picture up at once; each controller tick repeats the lookup, so a
 * picture decoded later still appears. A hit is wrapped as a QImage and marks the texture stale,
 * and updatePaintNode uploads it at the next scene graph sync. On a miss the old picture stays
 * until a grace period has run out, which avoids flicker while decoding catches up.
 */
#include "vlr/models/preview/video_texture_item.h"

#include <QtQml/qqml.h>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <chrono>
#include <cmath>
#include <mutex>

namespace vlr::qt {

namespace {

constexpr char QML_MODULE[] = "VLR.Components";
constexpr char QML_NAME[] = "VideoTextureItem";

// The QML type is registered from this subclass; its Q_OBJECT in a source file is why the .moc is
// included at the end.
class QmlVideoTextureItem : public VideoTextureItem {
    Q_OBJECT
public:
    using VideoTextureItem::VideoTextureItem;
};

// A steady clock, so changes to the system time neither shorten nor stretch the grace period.
double monotonic_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Releases the frame image an QImage wrapped.
void release_frame(void* holder) { delete static_cast<vlr::models::FrameImagePtr*>(holder); }

}  // namespace

VideoTextureItem::VideoTextureItem(QQuickItem* parent) : QQuickItem(parent), clock_(monotonic_seconds) {
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents, true);
}

// Gives null for no object and for an object of another type, so callers check the result before
// using it.
vlr::models::FrameImageCache* VideoTextureItem::cache() const {
    return qobject_cast<vlr::models::FrameImageCache*>(frame_cache_.data());
}

int VideoTextureItem::frameIndex() const {
    return frame_index_override_ ? static_cast<int>(*frame_index_override_) : -1;
}

void VideoTextureItem::setFrameIndex(int index) {
    // Any negative index means no frame and reads back as -1.
    const std::optional<std::int64_t> value = index < 0 ? std::nullopt : std::optional<std::int64_t>(index);
    if (value == frame_index_override_) return;
    frame_index_override_ = value;
    emit frameIndexChanged();
    refresh_from_model();
}

void VideoTextureItem::setFrameCache(QObject* cache) {
    if (cache == frame_cache_.data()) return;
    frame_cache_ = cache;
    // The new cache learns the size before the lookup, without waiting for the next resize.
    tell_picture_bound();
    if (!cache) clear_frame();
    refresh_from_model();
}

void VideoTextureItem::setPlaybackController(QObject* controller) {
    // Dropping the old connection first keeps a replaced controller from ticking this item.
    if (tick_connection_) QObject::disconnect(tick_connection_);
    tick_connection_ = {};
    playback_controller_ = controller;
    if (!controller) return;
    // Connected by name: the playback model is known here only by its frame_tick signal.
    if (controller->metaObject()->indexOfSignal("frame_tick()") < 0) return;
    tick_connection_ = QObject::connect(controller, SIGNAL(frame_tick()), this, SLOT(on_frame_tick()));
}

void VideoTextureItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) {
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) tell_picture_bound();
}

void VideoTextureItem::setBoundsPictures(bool value) {
    if (value == bounds_pictures_) return;
    bounds_pictures_ = value;
    tell_picture_bound();
}

void VideoTextureItem::tell_picture_bound() {
    auto* cache = this->cache();
    if (!cache || !bounds_pictures_) return;
    // The bound is in device pixels, rounded up: an item of 400 x 225 at a ratio of 1.5 asks for
    // 600 x 338.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int w = static_cast<int>(std::ceil(width() * ratio));
    const int h = static_cast<int>(std::ceil(height() * ratio));
    // Before the item has a size the pictures keep the decoded size.
    if (w <= 0 || h <= 0) return;
    cache->set_picture_bound(w, h);
}

int VideoTextureItem::imageWidth() const { return image_ && !image_->isNull() ? image_->width() : 0; }
int VideoTextureItem::imageHeight() const { return image_ && !image_->isNull() ? image_->height() : 0; }

// A miss only starts the grace period here; taking the old picture down is left to on_frame_tick.
void VideoTextureItem::refresh_from_model() {
    auto* cache = this->cache();
    if (!cache || !frame_index_override_) {
        start_grace_period();
        return;
    }
    auto frame = cache->imageForIndex(*frame_index_override_);
    if (!frame) {
        start_grace_period();
        return;
    }
    // Set before set_frame_array, which looks up the frame type and keyframe flag by this index.
    current_frame_index_ = frame_index_override_;
    painted_generation_ = cache->generation();
    set_frame_array(frame);
}

// A tick repaints only when it changes the picture: a paused preview ticks ten times a second, and
// painting the same picture again would redraw the whole window each time for nothing. A picture
// painted before the cache was last emptied is looked up again: it may belong to media that is gone.
void VideoTextureItem::on_frame_tick() {
    auto* cache = this->cache();
    if (!cache || !frame_index_override_) return;
    // Read before the lookup: if the cache is emptied in between, the older number is remembered
    // and the next tick looks again.
    const std::uint64_t generation = cache->generation();
    if (current_frame_index_ && current_frame_index_ == frame_index_override_ && image_ && !image_->isNull() &&
        painted_generation_ == generation)
        return;
    if (auto frame = cache->imageForIndex(*frame_index_override_)) {
        current_frame_index_ = frame_index_override_;
        painted_generation_ = generation;
        set_frame_array(frame);
        return;
    }
    const double now = clock_();
    // The first miss records the time and later ones compare with it. With a period of 0.5 s and a
    // first miss at 10.0, the picture goes at the first tick from 10.5 on. The start time stays
    // set afterwards, so further misses come back here, and `painted` keeps them from requesting a
    // repaint.
    if (!no_frame_since_) {
        no_frame_since_ = now;
    } else if (now - *no_frame_since_ >= grace_period_) {
        const bool painted = image_.has_value();
        image_.reset();
        current_frame_index_.reset();
        set_has_frame(false);
        emit imageSizeChanged();
        if (painted) show_image_change();
    }
}

// Keeps a start time that is already running, so repeated misses cannot postpone the end of the
// period.
void VideoTextureItem::start_grace_period() {
    if (!no_frame_since_) no_frame_since_ = clock_();
}

void VideoTextureItem::set_frame_array(const vlr::models::FrameImagePtr& frame) {
    if (!frame || frame->channels() != 3) return;
    no_frame_since_.reset();
    // QImage wraps the pixels without copying them. The heap-allocated pointer holds a reference
    // to the frame until the last QImage sharing the data is gone, when release_frame deletes it.
    // The row length is passed because QImage would otherwise assume rows padded to four bytes.
    QImage image(frame->data(), frame->width(), frame->height(), frame->bytes_per_line(), QImage::Format_RGB888,
                 release_frame, new vlr::models::FrameImagePtr(frame));
    if (image.isNull()) {
        clear_frame();
        return;
    }
    image_ = std::move(image);
    set_has_frame(true);
    update_frame_type();
    update_is_keyframe();
    emit imageSizeChanged();
    show_image_change();
}

void VideoTextureItem::clear_frame() {
    if (!image_) return;
    image_.reset();
    current_frame_index_.reset();
    set_has_frame(false);
    set_frame_type(QString());
    set_is_keyframe(false);
    emit imageSizeChanged();
    show_image_change();
}

// update() only schedules a repaint; the flag tells updatePaintNode that the picture itself
// changed, not just the geometry.
void VideoTextureItem::show_image_change() {
    texture_stale_ = true;
    update();
}

void VideoTextureItem::update_frame_type() {
    auto* cache = this->cache();
    std::optional<std::string> type;
    if (cache && current_frame_index_) type = cache->frameTypeForIndex(*current_frame_index_);
    set_frame_type(type ? QString::fromStdString(*type) : QString());
}

void VideoTextureItem::update_is_keyframe() {
    auto* cache = this->cache();
    std::optional<bool> key;
    if (cache && current_frame_index_) key = cache->isKeyframeForIndex(*current_frame_index_);
    // A frame the cache knows nothing about counts as no keyframe.
    set_is_keyframe(key.value_or(false));
}

// Like the two setters below, signals only a real change, so QML bindings are not evaluated again
// for each picture.
void VideoTextureItem::set_has_frame(bool value) {
    if (value == has_frame_) return;
    has_frame_ = value;
    emit hasFrameChanged();
}

void VideoTextureItem::set_frame_type(const QString& value) {
    if (value == frame_type_) return;
    frame_type_ = value;
    emit frameTypeChanged();
}

void VideoTextureItem::set_is_keyframe(bool value) {
    if (value == is_keyframe_) return;
    is_keyframe_ = value;
    emit isKeyframeChanged();
}

// Runs on the render thread with the threaded render loop, while the GUI thread is blocked, so the
// members can be read without a lock.
QSGNode* VideoTextureItem::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old_node);
    if (!image_ || image_->isNull() || width() <= 0 || height() <= 0 || !window()) {
        // Returning null after deleting the node leaves the item without one; the next paint with
        // a picture builds a new node and texture.
        delete node;
        texture_stale_ = true;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its texture when another is set or when it is destroyed itself, so
        // replaced textures need no cleanup here.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        texture_stale_ = true;
    }
    if (texture_stale_) {
        // The texture keeps its own reference to the image until the renderer has uploaded it.
        QSGTexture* texture = window()->createTextureFromImage(*image_, QQuickWindow::TextureIsOpaque);
        // The stale flag stays set on this path, so a later paint tries the upload again.
        if (!texture) {
            delete node;
            return nullptr;
        }
        texture->setFiltering(QSGTexture::Linear);
        node->setTexture(texture);
        texture_stale_ = false;
    }
    // Applied on every paint, so a resize stretches the existing texture without a new upload.
    node->setRect(boundingRect());
    return node;
}

void register_video_texture_item_qml_type() {
    static std::once_flag once;
    // Later calls, from any thread, do nothing, so the type is registered once per process.
    std::call_once(once, [] { qmlRegisterType<QmlVideoTextureItem>(QML_MODULE, 1, 0, QML_NAME); });
}

}  // namespace vlr::qt

#include "video_texture_item.moc"
