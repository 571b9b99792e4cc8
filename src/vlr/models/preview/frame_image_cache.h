// The one store of decoded preview frames, shared by the background decoders (writers, on "video"
// pool threads) and the GUI thread (the video item, the status model, the workspace).
//
// Frames are RGB images keyed by global frame index, at most `capacity` of them, the least recently
// used dropped first; every successful look-up counts as a use. Beside the images the cache keeps
// each frame's picture-type letters and keyframe flag; those two maps are never evicted and are
// emptied only by clear() and set_media_container().
//
// Threads: every member takes the cache's one mutex for a few map operations only. Images are
// shared, never copied, and never changed once put, so a holder may paint one after the cache has
// dropped it.
#pragma once

#include <QObject>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

// One decoded video frame: height rows of width pixels, three bytes R, G, B per pixel, rows top to
// bottom back to back (stride exactly channels * width). Immutable once made.
class FrameImage {
public:
    // An image of that size whose bytes the maker fills before sharing it.
    FrameImage(int width, int height, int channels = 3);
    // Gives the bytes back to the pool that lent them, when it still wants them.
    ~FrameImage();
    FrameImage(const FrameImage&) = delete;
    FrameImage& operator=(const FrameImage&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }
    int bytes_per_line() const { return width_ * channels_; }
    std::size_t byte_count() const { return static_cast<std::size_t>(bytes_per_line()) * height_; }
    const std::uint8_t* data() const { return data_.get(); }
    // Writable only before the image is shared.
    std::uint8_t* mutable_data() { return data_.get(); }
    // Whether the picture was made smaller than the frame decoded (to the size it is shown at).
    bool reduced() const { return reduced_; }
    void set_reduced(bool reduced) { reduced_ = reduced; }

private:
    friend class FrameImagePool;
    struct Shelf;

    FrameImage(int width, int height, int channels, std::unique_ptr<std::uint8_t[]> data, std::weak_ptr<Shelf> shelf);

    int width_;
    int height_;
    int channels_;
    std::unique_ptr<std::uint8_t[]> data_;
    std::weak_ptr<Shelf> shelf_;
    bool reduced_ = false;
};

// Reuses the byte buffers of one decoder's images. An image made here gives its buffer back when
// its last holder lets go of it (the cache evicting it, the painted item moving on), never earlier;
// the next image of the same size takes that buffer instead of a fresh allocation (a fresh block of
// megabytes comes from the kernel page by page, each page faulted in and zeroed).
//
// At most `max_free` buffers wait for reuse, all of the size last asked for; asking for another
// size drops them. Thread-safe: images may be released on any thread, also after the pool is gone
// (their buffers are then freed).
class FrameImagePool {
public:
    static constexpr std::size_t DEFAULT_MAX_FREE = 4;

    explicit FrameImagePool(std::size_t max_free = DEFAULT_MAX_FREE);
    ~FrameImagePool();
    FrameImagePool(const FrameImagePool&) = delete;
    FrameImagePool& operator=(const FrameImagePool&) = delete;

    // An image of that size for the caller to fill before sharing it; its bytes are undefined.
    std::shared_ptr<FrameImage> make(int width, int height, int channels = 3);
    // The number of buffers waiting for reuse.
    std::size_t free_count() const;

private:
    std::shared_ptr<FrameImage::Shelf> shelf_;
};
using FrameImagePtr = std::shared_ptr<const FrameImage>;

class FrameImageCache : public QObject {
    Q_OBJECT
public:
    static constexpr int DEFAULT_CAPACITY = 128;
    static constexpr int MIN_CAPACITY = 16;

    explicit FrameImageCache(int capacity = DEFAULT_CAPACITY, QObject* parent = nullptr);

    // Stores the image as the most recently used entry (replacing one of the same index), then
    // drops the least recently used images beyond the capacity.
    void put(std::int64_t index, FrameImagePtr image);
    // The image, made the most recently used; nullptr (and no change) when absent.
    FrameImagePtr imageForIndex(std::int64_t index);
    // Whether an image is held; no effect on recency.
    bool contains(std::int64_t index) const;
    void putFrameType(std::int64_t index, const std::string& frame_type);
    void putIsKeyframe(std::int64_t index, bool is_keyframe);
    // How many times the cache has been emptied. A decoder notes it when it starts: frames it is still
    // storing after the next emptying belong to media or a file list that is gone.
    std::uint64_t generation() const;
    // put, putFrameType and putIsKeyframe in one step, unless the cache was emptied since `generation`
    // was read (the frame is then dropped and false returned).
    bool store_frame(std::uint64_t generation, std::int64_t index, FrameImagePtr image, const std::string& frame_type,
                     bool is_keyframe);
    // No effect on recency.
    std::optional<std::string> frameTypeForIndex(std::int64_t index) const;
    std::optional<bool> isKeyframeForIndex(std::int64_t index) const;
    // The number of images held.
    int count() const;
    int capacity() const;
    // Empties images, picture types and keyframe flags in one step.
    void clear();
    // Replaces the container reference and empties everything, in one step.
    void set_media_container(std::shared_ptr<splicora::MediaContainer> container);
    void set_capacity(int capacity);

    // The size in pixels that pictures are shown at, for the decoders to make them no larger than
    // that (keeping their shape); 0 x 0 (the default) for the decoded size. A bound more than a tenth
    // larger each way than a reduced picture held drops that picture, so that it is decoded again
    // at the size now shown.
    void set_picture_bound(int width, int height);
    std::pair<int, int> picture_bound() const;

private:
    using Recency = std::list<std::pair<std::int64_t, FrameImagePtr>>;

    void put_locked(std::int64_t index, FrameImagePtr image);
    void evict_locked();
    void clear_locked();

    mutable std::mutex mutex_;
    int capacity_;
    Recency recency_;  // front: least recently used
    std::unordered_map<std::int64_t, Recency::iterator> images_;
    std::unordered_map<std::int64_t, std::string> frame_types_;
    std::unordered_map<std::int64_t, bool> is_keyframe_;
    std::shared_ptr<splicora::MediaContainer> container_;
    std::uint64_t generation_ = 0;
    std::pair<int, int> picture_bound_{0, 0};
};

// Registers FrameImageCache as the creatable element "FrameImageCache" 1.0 of "VLR.Models"; once.
void register_frame_image_cache_qml_type();

}  // namespace vlr::models
