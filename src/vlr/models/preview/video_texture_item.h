// The Qt Quick item that shows the preview picture: the cached frame image of one global frame
// index, drawn as a texture stretched over the item's rectangle (the scene keeps the proportions
// from imageWidth and imageHeight). A new picture is handed to the scene graph as it is: the
// renderer uploads it, and scales it as it draws (no painting of the picture beforehand, which would
// hold the GUI thread while the scene is synchronised). It never decodes and never waits: it asks the frame cache when its
// index or cache changes and on every frame_tick of the playback model. A missing frame keeps the
// last one painted for a grace period of 0.24 s, then the item paints nothing until it arrives.
// Pixels are never copied here: the QImage handed over wraps the shared frame image and holds a
// reference to it. GUI thread only, but for updatePaintNode (the scene graph's thread, while the
// GUI thread waits).
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "vlr/models/preview/frame_image_cache.h"

namespace vlr::qt {

class VideoTextureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
    Q_PROPERTY(QString frameType READ frameType NOTIFY frameTypeChanged)
    Q_PROPERTY(bool isKeyframe READ isKeyframe NOTIFY isKeyframeChanged)
    Q_PROPERTY(QObject* frameCache READ frameCache WRITE setFrameCache)
    Q_PROPERTY(QObject* playbackController READ playbackController WRITE setPlaybackController)
    Q_PROPERTY(int frameIndex READ frameIndex WRITE setFrameIndex NOTIFY frameIndexChanged)
    Q_PROPERTY(int imageWidth READ imageWidth NOTIFY imageSizeChanged)
    Q_PROPERTY(int imageHeight READ imageHeight NOTIFY imageSizeChanged)
    // Whether this item's size bounds the size the cache makes its pictures at (the main preview's
    // does; small views of the same cache, such as the frame strip's cells, show those pictures
    // scaled down and leave the bound alone).
    Q_PROPERTY(bool boundsPictures READ boundsPictures WRITE setBoundsPictures)

public:
    static constexpr double GRACE_PERIOD = 0.24;

    explicit VideoTextureItem(QQuickItem* parent = nullptr);

    bool hasFrame() const { return has_frame_; }
    QString frameType() const { return frame_type_; }
    bool isKeyframe() const { return is_keyframe_; }
    QObject* frameCache() const { return frame_cache_; }
    void setFrameCache(QObject* cache);
    QObject* playbackController() const { return playback_controller_; }
    void setPlaybackController(QObject* controller);
    int frameIndex() const;
    void setFrameIndex(int index);
    int imageWidth() const;
    int imageHeight() const;
    bool boundsPictures() const { return bounds_pictures_; }
    void setBoundsPictures(bool value);

    // The picture shown (a null image when none), as it is handed to the scene graph.
    QImage shown_image() const { return image_ ? *image_ : QImage(); }

    // The clock of the grace period, monotonic seconds (tests replace it).
    void set_clock(std::function<double()> clock) { clock_ = std::move(clock); }

protected:
    // The item's size in device pixels becomes the cache's picture bound (when it bounds
    // pictures): the pictures are made no larger than they are shown.
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;

signals:
    void hasFrameChanged();
    void frameIndexChanged();
    void imageSizeChanged();
    void frameTypeChanged();
    void isKeyframeChanged();

private slots:
    void on_frame_tick();

private:
    void refresh_from_model();
    void set_frame_array(const vlr::models::FrameImagePtr& frame);
    void clear_frame();
    void update_frame_type();
    void update_is_keyframe();
    void set_has_frame(bool value);
    void set_frame_type(const QString& value);
    void set_is_keyframe(bool value);
    void start_grace_period();
    void show_image_change();
    vlr::models::FrameImageCache* cache() const;
    void tell_picture_bound();

    QPointer<QObject> frame_cache_;
    QPointer<QObject> playback_controller_;
    QMetaObject::Connection tick_connection_;
    std::optional<std::int64_t> frame_index_override_;
    std::optional<std::int64_t> current_frame_index_;
    // The cache's generation when the painted picture was taken from it.
    std::uint64_t painted_generation_ = 0;
    std::optional<QImage> image_;
    // Whether the scene graph has yet to get image_ as a texture.
    bool texture_stale_ = true;
    bool bounds_pictures_ = true;
    bool has_frame_ = false;
    QString frame_type_;
    bool is_keyframe_ = false;
    std::optional<double> no_frame_since_;
    double grace_period_ = GRACE_PERIOD;
    std::function<double()> clock_;
};

// Registers VideoTextureItem as the creatable element "VideoTextureItem" 1.0 of "VLR.Components";
// once.
void register_video_texture_item_qml_type();

}  // namespace vlr::qt
