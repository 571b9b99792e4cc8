/*
 * Keeps decoded pictures in a recency list with a map from frame index to list node, and recycles
 * the byte buffers behind them. Buffers leave the pool through make and return from the image
 * destructor, whichever thread drops the last reference. The pool's shelf and the cache each have
 * their own mutex. In the cache, public members take the lock and the _locked helpers expect it
 * held, since the mutex is not recursive. Emptying advances a generation number, which store_frame
 * compares so that late frames from a decoder are refused.
 */
#include "vlr/models/preview/frame_image_cache.h"

#include <QtQml/qqml.h>

#include <algorithm>
#include <vector>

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

// The buffers an image pool keeps for reuse, all of `byte_count` bytes.
struct FrameImage::Shelf {
    // The mutex guards byte_count and free; max_free never changes. Images hold the shelf only
    // weakly, so the pool alone decides how long it lives.
    explicit Shelf(std::size_t max) : max_free(max) {}
    std::mutex mutex;
    const std::size_t max_free;
    std::size_t byte_count = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> free;
};

namespace {

// The bytes an image of that size allocates (one at least, so that every image has a buffer).
std::size_t allocation_size(int width, int height, int channels) {
    // The first factor is widened before multiplying, so the product is computed in size_t and not
    // in int. Negative sizes count as zero: 1920 x 1080 x 3 gives 6220800 bytes, -1 x 1080 x 3
    // gives 1.
    return std::max<std::size_t>(
        1, static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * std::max(0, channels));
}

}  // namespace

// The empty weak pointer means no pool: the destructor finds no shelf and the buffer is simply
// freed.
FrameImage::FrameImage(int width, int height, int channels)
    : FrameImage(width, height, channels,
                 std::unique_ptr<std::uint8_t[]>(new std::uint8_t[allocation_size(width, height, channels)]), {}) {}

FrameImage::FrameImage(int width, int height, int channels, std::unique_ptr<std::uint8_t[]> data,
                       std::weak_ptr<Shelf> shelf)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      channels_(std::max(0, channels)),
      data_(std::move(data)),
      shelf_(std::move(shelf)) {}

FrameImage::~FrameImage() {
    // Declared before the lock guard, so the mutex is unlocked before this reference goes; it may
    // be the last one if the pool is destroyed meanwhile.
    const std::shared_ptr<Shelf> shelf = shelf_.lock();
    if (!shelf) return;
    // A buffer the shelf does not take is freed with the image, outside the shelf's lock.
    std::lock_guard lock(shelf->mutex);
    // An image made before the pool changed size no longer matches byte_count, so its buffer is
    // not put among those of the new size.
    if (shelf->byte_count == allocation_size(width_, height_, channels_) && shelf->free.size() < shelf->max_free)
        shelf->free.push_back(std::move(data_));
}

FrameImagePool::FrameImagePool(std::size_t max_free) : shelf_(std::make_shared<FrameImage::Shelf>(max_free)) {}

FrameImagePool::~FrameImagePool() = default;

// Only the shelf bookkeeping runs under the lock; allocating a new buffer and freeing outdated
// ones happen outside it, so threads releasing images do not wait for either.
std::shared_ptr<FrameImage> FrameImagePool::make(int width, int height, int channels) {
    const std::size_t size = allocation_size(width, height, channels);
    std::unique_ptr<std::uint8_t[]> data;
    std::vector<std::unique_ptr<std::uint8_t[]>> stale;  // freed outside the lock
    {
        std::lock_guard lock(shelf_->mutex);
        if (shelf_->byte_count != size) {
            stale.swap(shelf_->free);
            shelf_->byte_count = size;
        } else if (!shelf_->free.empty()) {
            // Takes the buffer returned last.
            data = std::move(shelf_->free.back());
            shelf_->free.pop_back();
        }
    }
    if (!data) data.reset(new std::uint8_t[size]);
    // The constructor is private and open to the pool as a friend, which make_shared could not
    // use.
    return std::shared_ptr<FrameImage>(new FrameImage(width, height, channels, std::move(data), shelf_));
}

std::size_t FrameImagePool::free_count() const {
    std::lock_guard lock(shelf_->mutex);
    return shelf_->free.size();
}

FrameImageCache::FrameImageCache(int capacity, QObject* parent)
    : QObject(parent), capacity_(bounded_capacity(capacity)) {}

void FrameImageCache::put(std::int64_t index, FrameImagePtr image) {
    std::lock_guard lock(mutex_);
    put_locked(index, std::move(image));
}

// Needs mutex_ held. The image must not be null, as set_picture_bound dereferences the ones held.
// A replaced entry is removed from both containers first, so each index has exactly one node, and
// the new node goes to the recent end.
void FrameImageCache::put_locked(std::int64_t index, FrameImagePtr image) {
    if (auto it = images_.find(index); it != images_.end()) {
        recency_.erase(it->second);
        images_.erase(it);
    }
    recency_.emplace_back(index, std::move(image));
    images_.emplace(index, std::prev(recency_.end()));
    // The new entry is at the back and the capacity is at least MIN_CAPACITY, so eviction cannot
    // remove the picture just stored.
    evict_locked();
}

std::uint64_t FrameImageCache::generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

bool FrameImageCache::store_frame(std::uint64_t generation, std::int64_t index, FrameImagePtr image,
                                  const std::string& frame_type, bool is_keyframe) {
    std::lock_guard lock(mutex_);
    // Checked under the same lock as the writes: the cache cannot be emptied between the test and
    // the store, so no outdated picture slips in.
    if (generation != generation_) return false;
    put_locked(index, std::move(image));
    frame_types_[index] = frame_type;
    is_keyframe_[index] = is_keyframe;
    return true;
}

FrameImagePtr FrameImageCache::imageForIndex(std::int64_t index) {
    std::lock_guard lock(mutex_);
    auto it = images_.find(index);
    if (it == images_.end()) return nullptr;
    // Splicing moves the node without copying it and keeps its iterator valid, so the map entry
    // needs no update.
    recency_.splice(recency_.end(), recency_, it->second);
    return it->second->second;
}

bool FrameImageCache::contains(std::int64_t index) const {
    std::lock_guard lock(mutex_);
    return images_.count(index) > 0;
}

// Needs no image at that index, and what it stores outlasts the image's eviction.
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
    // Swapped under the same lock as the emptying, so frames decoded for the former container fail
    // the generation test from here on.
    container_ = std::move(container);
    clear_locked();
}

void FrameImageCache::set_capacity(int capacity) {
    const int bounded = bounded_capacity(capacity);
    std::lock_guard lock(mutex_);
    capacity_ = bounded;
    // A smaller capacity takes effect at once, not at the next put.
    evict_locked();
}

void FrameImageCache::evict_locked() {
    while (static_cast<int>(images_.size()) > capacity_) {
        // The map entry goes first, because its key is read from the node that the next line
        // destroys.
        images_.erase(recency_.front().first);
        recency_.pop_front();
    }
}

void FrameImageCache::set_picture_bound(int width, int height) {
    const std::pair<int, int> bound{std::max(0, width), std::max(0, height)};
    std::vector<FrameImagePtr> dropped;  // released outside the lock
    std::lock_guard lock(mutex_);
    if (bound == picture_bound_) return;
    picture_bound_ = bound;
    // A zero on either side means full size, so every reduced picture is then too small, whatever
    // its dimensions.
    const bool unbounded = bound.first == 0 || bound.second == 0;
    for (auto it = recency_.begin(); it != recency_.end();) {
        const FrameImage& image = *it->second;
        // Smaller by a tenth or more each way: not a picture one pixel off the shape of the view.
        const bool too_small =
            image.reduced() &&
            (unbounded || (image.width() * 10 < bound.first * 9 && image.height() * 10 < bound.second * 9));
        // With a bound of 1000 x 500, a reduced 800 x 400 picture is dropped (8000 < 9000 and 4000
        // < 4500), while 800 x 450 stays because 4500 is not below 4500.
        if (!too_small) {
            ++it;
            continue;
        }
        // Only the image goes: its type and keyframe flag stay, and the generation is unchanged,
        // so running decoders can store the frame again.
        images_.erase(it->first);
        dropped.push_back(std::move(it->second));
        it = recency_.erase(it);
    }
}

std::pair<int, int> FrameImageCache::picture_bound() const {
    std::lock_guard lock(mutex_);
    return picture_bound_;
}

// Needs mutex_ held. The map holds iterators into the list, so the two are cleared together. The
// generation grows even when nothing was held; capacity and picture bound are kept.
void FrameImageCache::clear_locked() {
    ++generation_;
    images_.clear();
    recency_.clear();
    frame_types_.clear();
    is_keyframe_.clear();
}

void register_frame_image_cache_qml_type() {
    // Repeated or simultaneous calls register the type a single time.
    static std::once_flag once;
    std::call_once(once, [] { qmlRegisterType<QmlFrameImageCache>(QML_MODULE, 1, 0, "FrameImageCache"); });
}

}  // namespace vlr::models

#include "frame_image_cache.moc"
