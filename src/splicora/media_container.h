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
#include "splicora/fraction.h"
#include "splicora/nal_tools.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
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

// One audio stream of the indexed file. `packets` holds every packet of the stream with a PTS, in
// file order, with its payload; they live as long as the container.
struct AudioTrack {
    MediaContainer* media_container = nullptr;  // the owning container (non-owning back reference)
    AVStream* av_stream = nullptr;              // stream of the container's input
    std::string path;
    int index = 0;  // position among all audio streams of the file (skipped streams keep a number)
    std::vector<PacketPtr> packets{};
    std::vector<std::int64_t> frame_times_pts{};  // PTS of each packet, file order
    std::vector<Fraction> frame_times{};          // absolute seconds, same order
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

class MediaContainer {
public:
    // Opens and indexes the file. Throws AvError when the file cannot be opened or a packet
    // cannot be read; nothing stays open then. Blocking: run it on a background thread.
    explicit MediaContainer(const std::string& path);
    ~MediaContainer();  // closes the input when close() was not called
    MediaContainer(const MediaContainer&) = delete;
    MediaContainer& operator=(const MediaContainer&) = delete;

    // Closes the file. The index stays readable and the stream descriptions (codec parameters,
    // time bases) stay valid until the container is destroyed, but no packet can be read any more.
    // An error FFmpeg reports while closing is thrown as AvError.
    void close();
    bool is_closed() const { return closed_; }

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

    // Recomputes video_frame_seconds from video_frame_times and start_time.
    void refresh_frame_seconds();

    // The video stream's time base as an exact rational; absent without video or time base.
    std::optional<Fraction> video_time_base() const;

    // The open demuxer. Decoders opened for its video stream and audio tracks use frame-level
    // threading (thread_type = FF_THREAD_FRAME).
    FormatContextPtr av_container;
    AVStream* video_stream = nullptr;  // first video stream that is not cover art; nullptr when none
    std::string path;
    std::vector<std::int64_t> video_frame_times_pts{};  // ascending (presentation order), absolute ticks
    std::vector<Fraction> video_frame_times{};          // absolute seconds, parallel to the ticks
    // video_frame_times - start_time, each the nearest double: the frame times the preview, playback
    // and frame look-ups work in, made once with the index (refresh_frame_seconds after changing either).
    std::vector<double> video_frame_seconds{};
    std::vector<int> video_gop_indices{};           // per GOP: frames before its keyframe (decode order)
    std::vector<int> video_keyframe_indices{};      // per keyframe packet: position in the ticks
    std::vector<Fraction> gop_start_times_pts_s{};  // per GOP: video_frame_times at video_gop_indices
    std::vector<std::int64_t> gop_start_times_dts{};
    std::vector<bool> gop_needs_priming{};
    std::unordered_map<std::int64_t, std::int64_t> video_pts_to_duration;
    // Decoding time of each picture by its presentation time (pictures sharing a presentation time
    // are left out): stored by the file or, where it stores none, inferred from the decoding order.
    std::unordered_map<std::int64_t, std::int64_t> video_pts_to_dts;
    // Presentation times the file does not store (AVI keeps none for the reference pictures of a
    // stream with B-frames), inferred from the decoding order, by the picture's decoding time.
    std::unordered_map<std::int64_t, std::int64_t> video_dts_to_inferred_pts;
    std::int64_t median_frame_duration_pts = 0;
    std::int64_t max_dts_offset = 0;
    std::vector<GOPMetadata> gops{};
    std::unordered_map<long long, int> frame_nal_types;  // presentation index -> NAL type
    std::vector<AudioTrack> audio_tracks{};
    std::vector<std::vector<PacketPtr>> subtitle_tracks{};
    Fraction duration;    // seconds (a length)
    Fraction start_time;  // seconds

private:
    void index_file();
    bool closed_ = false;
};

// Seconds to the exact rational n/1000, n = round-half-even(ts * 1000).
Fraction ts_to_time(double ts);

// Element-wise products of timestamps with a time base, in order.
std::vector<Fraction> multiply_array_by_fraction(const std::vector<std::int64_t>& timestamps,
                                                 const Fraction& time_base);

}  // namespace splicora
