// splicora: the media container model and the keyframe-aware cutting engine; no Qt.
//
// The index of one media file, built in one demultiplexing pass: the video stream's frame times
// (ticks and exact seconds), groups of pictures with their decoding hazards, keyframes, H.264/H.265
// NAL unit types, and every audio and subtitle packet, kept for the life of the container.
//
// Stored times are absolute (they include start_time); the query methods take and return times
// relative to start_time.
#pragma once

#include "splicora/ffmpeg_raii.h"
#include "splicora/file_fingerprint.h"
#include "splicora/fraction.h"
#include "splicora/nal_tools.h"
#include "splicora/packet_store.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace splicora {

class MediaContainer;

// Metadata for a single GOP (Group of Pictures). Times are ticks of the video stream's time base.
struct GOPMetadata {
    std::int64_t start_dts = 0;                     // DTS of the opening keyframe (inferred when the file has none)
    std::int64_t end_dts = 0;                       // largest video DTS up to the group's end
    std::optional<int> start_nal_type{};            // NAL type of the opening keyframe (H.264/H.265 only)
    std::int64_t keyframe_pts = 0;                  // PTS of the opening keyframe
    bool has_leading = false;                       // an H.265 CRA group with RADL/RASL pictures
    std::optional<std::int64_t> leading_end_dts{};  // DTS where the leading pictures end
    bool has_rasl = false;                          // leading pictures include RASL pictures
    bool needs_priming = false;                     // decoding must start in the previous group

    bool operator==(const GOPMetadata&) const = default;
};

// The exact times in seconds of a list of ticks of one time base, each made when it is asked for
// (nothing is stored beside the ticks). Empty without a time base. Valid as long as the ticks.
class TickTimes {
public:
    TickTimes() = default;
    TickTimes(const std::vector<std::int64_t>& ticks, std::optional<Fraction> time_base)
        : ticks_(time_base ? ticks.data() : nullptr),
          size_(time_base ? ticks.size() : 0),
          time_base_(std::move(time_base).value_or(Fraction(0))) {}
    TickTimes(const PtsList& ticks, std::optional<Fraction> time_base)
        : store_(time_base ? &ticks.store() : nullptr),
          size_(time_base ? ticks.size() : 0),
          time_base_(std::move(time_base).value_or(Fraction(0))) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size() == 0; }
    std::int64_t tick(std::size_t i) const { return store_ ? store_->pts(i) : ticks_[i]; }
    Fraction operator[](std::size_t i) const { return Fraction(tick(i)) * time_base_; }
    Fraction front() const { return (*this)[0]; }
    Fraction back() const { return (*this)[size() - 1]; }
    std::vector<Fraction> to_vector() const;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Fraction;
        using difference_type = std::ptrdiff_t;
        using reference = Fraction;
        using pointer = void;
        const_iterator() = default;
        const_iterator(const TickTimes* times, std::size_t i) : times_(times), i_(i) {}
        Fraction operator*() const { return (*times_)[i_]; }
        Fraction operator[](difference_type d) const { return (*times_)[i_ + static_cast<std::size_t>(d)]; }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return {times_, i_++}; }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) { return {times_, i_--}; }
        const_iterator& operator+=(difference_type d) { return i_ += static_cast<std::size_t>(d), *this; }
        const_iterator& operator-=(difference_type d) { return i_ -= static_cast<std::size_t>(d), *this; }
        friend const_iterator operator+(const_iterator a, difference_type d) { return a += d; }
        friend const_iterator operator-(const_iterator a, difference_type d) { return a -= d; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

    private:
        const TickTimes* times_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const TickTimes& a, const std::vector<Fraction>& b);

private:
    const std::int64_t* ticks_ = nullptr;  // the ticks, or
    const PacketStore* store_ = nullptr;   // the store whose packets' PTS they are
    std::size_t size_ = 0;
    Fraction time_base_;
};

// One audio stream of the indexed file. `packets` holds every packet of the stream with a PTS, in
// file order, with its payload (in memory, or for a long file in a scratch file, see
// IndexHelpers); they live as long as the container. Read-only once indexed.
struct AudioTrack {
    AudioTrack() = default;
    AudioTrack(MediaContainer* container, AVStream* stream, std::string track_path, int track_index)
        : media_container(container), av_stream(stream), path(std::move(track_path)), index(track_index) {}
    // A moved track reads the PTS from its own packets.
    AudioTrack(AudioTrack&& other) noexcept
        : media_container(other.media_container),
          av_stream(other.av_stream),
          path(std::move(other.path)),
          index(other.index),
          packets(std::move(other.packets)) {}
    AudioTrack& operator=(AudioTrack&& other) noexcept {
        media_container = other.media_container;
        av_stream = other.av_stream;
        path = std::move(other.path);
        index = other.index;
        packets = std::move(other.packets);
        return *this;
    }

    MediaContainer* media_container = nullptr;  // the owning container (non-owning back reference)
    AVStream* av_stream = nullptr;              // stream of the container's input
    std::string path;
    int index = 0;  // position among all audio streams of the file (skipped streams keep a number)
    PacketStore packets{};
    const PtsList frame_times_pts{packets};  // PTS of each packet, file order (read from `packets`)
    // Absolute seconds of frame_times_pts, same order.
    TickTimes frame_times() const;
};

// Follows the pictures after an H.265 CRA picture in decode order: are there leading pictures,
// is one of them RASL, and at which DTS do they end.
class LeadingPictureTracker {
public:
    struct Result {
        bool has_leading = false;
        bool has_rasl = false;
        std::optional<std::int64_t> leading_end_dts{};
        bool operator==(const Result&) const = default;
    };

    LeadingPictureTracker() { reset(); }
    void reset();
    void start_cra_gop();
    void check_h265_packet(std::optional<int> nal_type, std::int64_t packet_dts);
    Result finalize(std::optional<std::int64_t> last_dts);

    bool active = false;
    bool has_leading = false;
    bool has_rasl = false;
    std::optional<std::int64_t> leading_end_dts{};
};

// How a long file may be indexed in parts side by side (a Matroska file with cues: each part read
// by a demuxer of its own, the results the same as those of one read).
struct IndexHelpers {
    // Runs job(0) ... job(count - 1) side by side where it can and returns when all have ended. The
    // jobs throw nothing. None: the file is read in one go.
    std::function<void(std::size_t count, const std::function<void(std::size_t)>& job)> run_parts;
    // The least size of a part.
    std::int64_t part_bytes = std::int64_t{256} << 20;
    // The most parts: as many as run_parts runs at once.
    std::size_t max_parts = 8;
    // The sound's payloads of a long file go to a scratch file in this folder (the system's
    // temporary folder when empty) once the index holds more than `keep_payload_bytes` of them
    // (see PayloadSpill); a shorter file's stay in memory.
    std::string scratch_directory;
    std::size_t keep_payload_bytes = PayloadSpill::DEFAULT_KEEP_IN_MEMORY;
};

// Everything is set once by the constructor and only read afterwards (the fields are const), so
// a container shared between threads can be read from any of them. Only close() changes it.
class MediaContainer {
    // Declared first, so that it goes last: a long file's index, which holds a great many small
    // blocks of the allocator's arenas, gives their memory back to the system when it goes, not only
    // once the process ends.
    struct ReleaseFreedMemory {
        bool wanted = false;
        ~ReleaseFreedMemory();
    } release_on_destruction_;

public:
    // Opens and indexes the file. Throws AvError when the file cannot be opened or a packet
    // cannot be read, and std::runtime_error when the path is no regular file (a named pipe or a
    // device would block the open or never end); nothing stays open then. Blocking: run it on a
    // background thread.
    explicit MediaContainer(const std::string& path, const IndexHelpers& helpers = {});
    ~MediaContainer();  // closes the input when close() was not called
    MediaContainer(const MediaContainer&) = delete;
    MediaContainer& operator=(const MediaContainer&) = delete;

    // Closes the file. The index stays readable and the stream descriptions (codec parameters,
    // time bases) stay valid until the container is destroyed, but no packet can be read any more.
    // An error FFmpeg reports while closing is thrown as AvError.
    void close();
    bool is_closed() const { return closed_; }
    // In how many parts side by side the file was read (1: in one go).
    std::size_t index_parts() const { return index_parts_; }

    // The start of the video frame nearest to t (file-local seconds; halfway goes to the earlier
    // frame); `duration` past the last frame (and for a stream without frames). Throws
    // std::logic_error without a video stream; the argument unchanged when the stream has no
    // time base (no frame times).
    Fraction get_next_frame_time(const Fraction& t) const;
    // Snap down / up to a frame start of the video stream, or of the first audio track in a file
    // without video. Times within half a tick of a frame count as on it. Snapping up past the last
    // frame gives `duration`. The argument comes back unchanged when there is nothing to snap to:
    // no video and no audio track, a stream without a time base, or (snapping down) no frames.
    Fraction get_frame_time_at_or_before(const Fraction& t) const;
    Fraction get_frame_time_at_or_after(const Fraction& t) const;
    // NAL unit type of a frame (presentation order, file-local index); absent when none recorded.
    std::optional<int> nal_type_at_index(long long frame_index) const;
    // The group of pictures that holds a frame (0 when there are none).
    int gop_index_at_frame(long long frame_index) const;

    // The video stream's time base as an exact rational; absent without video or time base.
    std::optional<Fraction> video_time_base() const;

    // The exact absolute seconds of video_frame_times_pts, same order; empty without a time base.
    TickTimes video_frame_times() const { return TickTimes(video_frame_times_pts, video_time_base()); }
    // For every video frame PTS, the ticks to the next larger one; the largest maps to
    // median_frame_duration_pts. Absent for a PTS that is no frame's and with fewer than two frames.
    std::optional<std::int64_t> video_pts_to_duration(std::int64_t pts) const;
    // Decoding time of a picture by its presentation time (absent where pictures share a
    // presentation time): stored by the file or, where it stores none, inferred from the decoding
    // order.
    std::optional<std::int64_t> video_pts_to_dts(std::int64_t pts) const;
    // Presentation time of a picture by its decoding time, for the pictures whose presentation
    // time the file does not store (AVI keeps none for the reference pictures of a stream with
    // B-frames), inferred from the decoding order; absent for every other picture.
    std::optional<std::int64_t> video_dts_to_inferred_pts(std::int64_t dts) const;

    // The open demuxer. Decoders opened for its video stream and audio tracks use frame-level
    // threading (thread_type = FF_THREAD_FRAME).
    const FormatContextPtr av_container;
    AVStream* const video_stream;  // first video stream that is not cover art; nullptr when none
    const std::string path;
    // The pictures the file shows, ascending (presentation order), absolute ticks. Pictures the
    // container hides (an MP4 edit list that starts inside a group) are no frames: they are
    // decoded as references for the frames after them, never counted, shown or cut.
    const std::vector<std::int64_t> video_frame_times_pts;
    // video_frame_times - start_time, each the nearest double: the frame times the preview, playback
    // and frame look-ups work in, made once with the index.
    const std::vector<double> video_frame_seconds;
    const std::vector<int> video_gop_indices;       // per GOP: frames before its keyframe (decode order)
    const std::vector<int> video_keyframe_indices;  // per keyframe packet: position in the ticks
    // Per GOP: video_frame_times at video_gop_indices; for a group opened by a hidden keyframe,
    // that keyframe's time (before the group's first frame).
    const std::vector<Fraction> gop_start_times_pts_s;
    const std::vector<std::int64_t> gop_start_times_dts;
    const std::vector<bool> gop_needs_priming;
    const std::int64_t median_frame_duration_pts;
    const std::int64_t max_dts_offset;
    const std::vector<GOPMetadata> gops;
    const std::vector<AudioTrack> audio_tracks;
    const std::vector<PacketStore> subtitle_tracks;
    const Fraction duration;    // seconds (a length)
    const Fraction start_time;  // seconds

    // The file as it was when it was opened (none when it could not be read for that).
    const std::optional<FileFingerprint> opened_fingerprint;
    // Whether the file at `path` is no longer the one that was opened: replaced, rewritten, grown or
    // shortened. A file that is gone altogether is not "changed" (the caller says it is gone).
    bool source_changed() const;
    // The same from the file's status alone (identity, size, modification time): cheap enough to
    // ask for each picture read from it. A rewrite that keeps all three shows only in the above.
    bool source_status_changed() const;

private:
    struct Index;
    explicit MediaContainer(Index&& index);
    static Index index_file(const std::string& path, MediaContainer* self, const IndexHelpers& helpers);

    // Per presentation-order frame: its NAL unit type, -1 for none; empty for other codecs.
    const std::vector<std::int8_t> frame_nal_types_;
    // Per presentation-order frame: its presentation time less its decoding time, or WIDE_DTS_OFFSET
    // where that does not fit (the decoding time is in video_wide_dts_ then).
    static constexpr std::int32_t WIDE_DTS_OFFSET = std::numeric_limits<std::int32_t>::min();
    const std::vector<std::int32_t> video_dts_offsets_;
    const std::vector<std::pair<std::size_t, std::int64_t>> video_wide_dts_;  // (frame, decoding time), ascending
    // (decoding time, inferred presentation time) of the pictures stored without one, ascending.
    const std::vector<std::pair<std::int64_t, std::int64_t>> video_inferred_pts_;
    const std::size_t index_parts_;
    bool closed_ = false;
};

// The subtitle stream at `track_index` among the subtitle streams of the source (stream order).
const AVStream* source_subtitle_stream(const MediaContainer& media_container, int track_index);

// Seconds to the exact rational n/1000, n = round-half-even(ts * 1000).
Fraction ts_to_time(double ts);

// Element-wise products of timestamps with a time base, in order.
std::vector<Fraction> multiply_array_by_fraction(const std::vector<std::int64_t>& timestamps,
                                                 const Fraction& time_base);

}  // namespace splicora
