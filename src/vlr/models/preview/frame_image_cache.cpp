#include "vlr/models/preview/frame_image_cache.h"

#include <QtQml/qqml.h>

#include <algorithm>

namespace vlr::models {

namespace {

constexpr char QML_MODULE[] = "VLR.Models";

class QmlFrameImageCache : public FrameImageCache {
    Q_OBJECT
public:
    explicit QmlFrameImageCache(QObject* parent = nullptr) : FrameImageCache(DEFAULT_CAPACITY, parent) {}
};

int bounded_capacity(int capacity) { return std::max(FrameImageCache::MIN_CAPACITY, capacity); }

}  // namespace

FrameImage::FrameImage(int width, int height, int channels)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      channels_(std::max(0, channels)),
      data_(new std::uint8_t[std::max<std::size_t>(1, byte_count())]) {}

FrameImageCache::FrameImageCache(int capacity, QObject* parent)
    : QObject(parent), capacity_(bounded_capacity(capacity)) {}

void FrameImageCache::put(std::int64_t index, FrameImagePtr image) {
    std::lock_guard lock(mutex_);
    if (auto it = images_.find(index); it != images_.end()) {
        recency_.erase(it->second);
        images_.erase(it);
    }
    recency_.emplace_back(index, std::move(image));
    images_.emplace(index, std::prev(recency_.end()));
    evict_locked();
}

FrameImagePtr FrameImageCache::imageForIndex(std::int64_t index) {
    std::lock_guard lock(mutex_);
    auto it = images_.find(index);
    if (it == images_.end()) return nullptr;
    recency_.splice(recency_.end(), recency_, it->second);
    return it->second->second;
}

void FrameImageCache::putFrameType(std::int64_t index, const std::string& frame_type) {
    std::lock_guard lock(mutex_);
    frame_types_[index] = frame_type;
}

void FrameImageCache::putIsKeyframe(std::int64_t index, bool is_keyframe) {
    std::lock_guard lock(mutex_);
    is_keyframe_[index] = is_keyframe;
}

std::optional<std::string> FrameImageCache::frameTypeForIndex(std::int64_t index) const {
    std::lock_guard lock(mutex_);
    auto it = frame_types_.find(index);
    if (it == frame_types_.end()) return std::nullopt;
    return it->second;
}

std::optional<bool> FrameImageCache::isKeyframeForIndex(std::int64_t index) const {
    std::lock_guard lock(mutex_);
    auto it = is_keyframe_.find(index);
    if (it == is_keyframe_.end()) return std::nullopt;
    return it->second;
}

int FrameImageCache::count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(images_.size());
}

int FrameImageCache::capacity() const {
    std::lock_guard lock(mutex_);
    return capacity_;
}

void FrameImageCache::clear() {
    std::lock_guard lock(mutex_);
    clear_locked();
}

void FrameImageCache::set_media_container(std::shared_ptr<splicora::MediaContainer> container) {
    std::lock_guard lock(mutex_);
    container_ = std::move(container);
    clear_locked();
}

void FrameImageCache::set_capacity(int capacity) {
    const int bounded = bounded_capacity(capacity);
    std::lock_guard lock(mutex_);
    capacity_ = bounded;
    evict_locked();
}

void FrameImageCache::evict_locked() {
    while (static_cast<int>(images_.size()) > capacity_) {
        images_.erase(recency_.front().first);
        recency_.pop_front();
    }
}

void FrameImageCache::clear_locked() {
    images_.clear();
    recency_.clear();
    frame_types_.clear();
    is_keyframe_.clear();
}

void register_frame_image_cache_qml_type() {
    static std::once_flag once;
    std::call_once(once, [] { qmlRegisterType<QmlFrameImageCache>(QML_MODULE, 1, 0, "FrameImageCache"); });
}

}  // namespace vlr::models

#include "frame_image_cache.moc"
