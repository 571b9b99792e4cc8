/*
 * Turns frame times into frame numbers and back by binary search over one list of times. The
 * factories fill that list either from one container or, through joined_frames, from a whole join
 * list, and give no mapper when there is no video. Lookups by seconds and by stream timestamp both
 * end in nearest, so they share one rounding rule. The searches rely on the frame times and group
 * starts being in ascending order; nothing here sorts them.
 */
#include "vlr/models/cuts/video_timeline_mapper.h"

#include <algorithm>

#include "splicora/splicora.h"
#include "vlr/models/cuts/join_model.h"

namespace vlr::models {

namespace {
constexpr double FPS_MIN = 5.0;
constexpr double FPS_MAX = 120.0;
constexpr double FPS_DEFAULT = 30.0;
}  // namespace

JoinedFrames joined_frames(const std::vector<std::shared_ptr<const JoinFileEntry>>& entries) {
    JoinedFrames out;
    std::int64_t running = 0;
    for (const auto& entry : entries) {
        // An entry without video adds neither times nor frame numbers, so the next file with video
        // continues the numbering directly.
        if (!entry || !entry->media_container || !entry->media_container->video_stream) {
            continue;
        }
        const splicora::MediaContainer& mc = *entry->media_container;
        // Set before the frames are counted, so a video stream with zero frames still yields a
        // mapper, whose lookups then take their empty-list answers.
        out.any_video = true;
        const std::size_t count = mc.video_frame_times().size();
        if (const auto tb = mc.video_time_base()) {
            // tick × time base − start time + offset, exact, then rounded once.
            const splicora::TickSeconds seconds(*tb, mc.start_time - entry->cumulative_offset);
            out.times.reserve(out.times.size() + count);
            for (std::size_t i = 0; i < count; ++i) {
                out.times.push_back(seconds(mc.video_frame_times_pts[i]));
            }
        }
        // File-local frame numbers become global by adding the frames of the earlier files: after
        // a file of 100 frames, group start 12 is stored as 112. This is why running grows only
        // after both loops.
        for (const int g : mc.video_gop_indices) {
            out.gop_starts.push_back(g + running);
        }
        for (const int k : mc.video_keyframe_indices) {
            out.keyframes.push_back(k + running);
        }
        running += static_cast<std::int64_t>(count);
    }
    return out;
}

VideoTimelineMapper::VideoTimelineMapper(std::vector<double> frame_times, std::vector<std::int64_t> key_indices,
                                         double start_offset, double time_base)
    : frame_times_(std::move(frame_times)),
      key_indices_(std::move(key_indices)),
      start_offset_(start_offset),
      time_base_(time_base) {}

std::optional<VideoTimelineMapper> VideoTimelineMapper::from_container(const splicora::MediaContainer& container) {
    if (!container.video_stream) {
        return std::nullopt;
    }
    std::vector<double> times = container.video_frame_seconds;
    std::vector<std::int64_t> keys(container.video_gop_indices.begin(), container.video_gop_indices.end());
    const auto tb = container.video_time_base();
    return VideoTimelineMapper(std::move(times), std::move(keys), container.start_time.to_double(),
                               tb ? tb->to_double() : 0.0);
}

std::optional<VideoTimelineMapper> VideoTimelineMapper::from_join_model(const JoinModel& join_model) {
    return from_entries(join_model.entries());
}

std::optional<VideoTimelineMapper> VideoTimelineMapper::from_entries(
    const std::vector<std::shared_ptr<const JoinFileEntry>>& entries) {
    if (entries.empty()) {
        return std::nullopt;
    }
    JoinedFrames frames = joined_frames(entries);
    if (!frames.any_video) {
        return std::nullopt;
    }
    // With offset 0.0 and time base 1.0, index_for_pts reads a timestamp on this mapper as whole
    // seconds of the joined timeline.
    return VideoTimelineMapper(std::move(frames.times), std::move(frames.gop_starts), 0.0, 1.0);
}

// Finds the first frame at or after the value, then compares it with the one before. For times 0,
// 1, 2 the value 1.7 gives idx 2 and stays there (0.7 against 0.3), while 0.5 ties and goes to
// frame 0. Values outside the list go to the first or last frame.
std::int64_t VideoTimelineMapper::nearest(double value) const {
    const auto n = frame_count();
    const auto idx = static_cast<std::int64_t>(std::lower_bound(frame_times_.begin(), frame_times_.end(), value) -
                                               frame_times_.begin());
    if (idx <= 0) {
        return 0;
    }
    if (idx >= n) {
        return n - 1;
    }
    const double before = frame_times_[static_cast<std::size_t>(idx - 1)];
    const double after = frame_times_[static_cast<std::size_t>(idx)];
    return value - before <= after - value ? idx - 1 : idx;
}

std::int64_t VideoTimelineMapper::index_at_time(double t) const {
    if (frame_times_.empty()) {
        return 0;
    }
    return nearest(t);
}

double VideoTimelineMapper::time_for_index(std::int64_t index) const {
    if (frame_times_.empty()) {
        return 0.0;
    }
    const auto i = std::max<std::int64_t>(0, std::min(index, frame_count() - 1));
    return frame_times_[static_cast<std::size_t>(i)];
}

std::int64_t VideoTimelineMapper::index_for_pts(std::optional<std::int64_t> pts,
                                                std::optional<std::int64_t> dts) const {
    // Tests presence, not value, so a pts of 0 is used and does not fall through to dts.
    const auto ts = pts ? pts : dts;
    if (!ts || frame_times_.empty()) {
        return -1;
    }
    const double time_value = static_cast<double>(*ts) * time_base_ - start_offset_;
    return nearest(time_value);
}

double VideoTimelineMapper::fps() const {
    if (fps_) {
        return *fps_;
    }
    if (frame_times_.size() > 1) {
        const double start = frame_times_.front();
        const double end = frame_times_.back();
        if (end > start) {
            // N frames span N - 1 intervals: 101 frames from 0 to 4 s give 100 / 4 = 25. A single
            // frame, or times that do not advance, would leave nothing to divide by and take the
            // default.
            const double raw = static_cast<double>(frame_times_.size() - 1) / (end - start);
            fps_ = std::clamp(raw, FPS_MIN, FPS_MAX);
            return *fps_;
        }
    }
    fps_ = FPS_DEFAULT;
    return *fps_;
}

std::int64_t VideoTimelineMapper::nearest_keyframe_index(std::int64_t target_index) const {
    if (key_indices_.empty()) {
        return 0;
    }
    // upper_bound finds the first group start after the target, so one step back is the last start
    // at or before it. With starts 0, 12, 24 and target 12 it finds position 2, giving 1. A target
    // before the first start gives -1, which is raised to 0.
    const auto pos =
        static_cast<std::int64_t>(std::upper_bound(key_indices_.begin(), key_indices_.end(), target_index) -
                                  key_indices_.begin()) -
        1;
    return std::max<std::int64_t>(0, pos);
}

}  // namespace vlr::models
