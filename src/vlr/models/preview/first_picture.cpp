#include "vlr/models/preview/first_picture.h"

#include <algorithm>
#include <exception>

#include "splicora/splicora.h"
#include "vlr/models/preview/decoded_frames.h"
#include "vlr/models/preview/video_input.h"

namespace vlr::models {

namespace {

// How many pictures are decoded at most before the read packets tell that none later is shown
// before the first one (a decode timestamp past its time). Reordering needs a few; a stream that
// needs more is left to the index.
constexpr int MAX_PICTURES = 64;

// What the packets read so far say about the first picture.
struct PacketsSeen {
    int count = 0;
    bool first_is_keyframe = false;
    std::optional<std::int64_t> start_dts;
    // The earliest presentation time read; false once a packet without one was read.
    std::optional<std::int64_t> earliest_pts;
    bool every_pts_known = true;
    std::optional<std::int64_t> latest_dts;

    void see(const AVPacket& packet) {
        if (count++ == 0) {
            first_is_keyframe = (packet.flags & AV_PKT_FLAG_KEY) != 0;
            if (packet.dts != AV_NOPTS_VALUE) start_dts = packet.dts;
        }
        if (packet.pts == AV_NOPTS_VALUE)
            every_pts_known = false;
        else
            earliest_pts = std::min(earliest_pts.value_or(packet.pts), packet.pts);
        if (packet.dts != AV_NOPTS_VALUE) latest_dts = std::max(latest_dts.value_or(packet.dts), packet.dts);
    }
    // Whether a picture read so far is to be shown before `pts` (one the decoder dropped).
    bool any_before(std::int64_t pts) const { return !every_pts_known || (earliest_pts && *earliest_pts < pts); }
    // Whether every packet still to come is shown after `pts`: decode timestamps only grow, and a
    // picture is never shown before it is decoded.
    bool rest_after(std::int64_t pts) const { return latest_dts && *latest_dts > pts; }
};

}  // namespace

std::optional<FirstPicture> decode_first_picture(const std::string& path, const CancelChecker& is_cancelled,
                                                 std::pair<int, int> bound) {
    try {
        VideoInput input(path, std::nullopt);
        PacketsSeen seen;
        bool refused = false;
        input.observe_packets([&](const AVPacket& packet) { seen.see(packet); });
        const DecodeErrorSink on_error = [&](const std::string&) { refused = true; };
        const auto cancelled = [&] { return is_cancelled && is_cancelled(); };

        const AVFrame* frame = input.next_frame(on_error);
        if (!frame || refused || cancelled() || !seen.first_is_keyframe) return std::nullopt;
        if (frame->pts == AV_NOPTS_VALUE || (frame->flags & AV_FRAME_FLAG_CORRUPT)) return std::nullopt;
        FirstPicture picture;
        picture.path = path;
        picture.pts = frame->pts;
        picture.start_dts = seen.start_dts;
        picture.frame_type = pict_type_to_string(static_cast<int>(frame->pict_type));
        picture.image = input.to_rgb(frame, bound);
        // Reads on until no packet to come can be shown before the picture; the pictures decoded
        // on the way are not needed.
        for (int decoded = 1; !seen.rest_after(picture.pts); ++decoded) {
            if (seen.any_before(picture.pts) || decoded >= MAX_PICTURES || cancelled()) return std::nullopt;
            if (!input.next_frame(on_error)) break;
        }
        if (seen.any_before(picture.pts) || refused) return std::nullopt;
        return picture;
    } catch (const std::exception&) {
        // A file without video or one that does not open: the open itself reports what is wrong.
        return std::nullopt;
    }
}

bool is_frame_zero(const FirstPicture& picture, const SessionParams& params) {
    if (!params.container || params.container->path != picture.path || params.frame_times.empty()) return false;
    // Decoding for frame 0 starts at the first group, and that group is the file's first packet.
    if (params.key_indices.empty() || params.key_indices.front() != 0 || params.gop_start_times_dts.empty() ||
        (!params.gop_needs_priming.empty() && params.gop_needs_priming.front()))
        return false;
    if (picture.start_dts && *picture.start_dts != params.gop_start_times_dts.front()) return false;
    if (compute_seek_dts_for_gop(0, params.key_indices, params.gop_start_times_dts, params.gop_needs_priming,
                                 params.frame_times, params.start_offset,
                                 params.time_base) != params.gop_start_times_dts.front())
        return false;
    return index_for_pts(picture.pts, std::nullopt, params.frame_times, params.start_offset, params.time_base) == 0;
}

}  // namespace vlr::models
