// Converts between a time in seconds and a video frame index with one fixed rule, so that every
// frame-index query of the workspace gets the same answer. Built over one media container
// (file-local seconds, the container's own frame numbers) or over the whole join list (global
// seconds, frames numbered over the joined files that have video, as the join list numbers them).
//
// An immutable value once built (only the frame-rate cache is filled on first use); every lookup is
// one binary search.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

class JoinModel;
struct JoinFileEntry;

// The video frames of the join list's files with video, numbered over those files as the join list
// numbers them. Each frame's place on the joined timeline is the exact sum of its file-local time
// and its file's offset, rounded once to the nearest double, so it is the very double that the
// same exact time (a cut's edge on that frame, say) becomes.
struct JoinedFrames {
    std::vector<double> times;
    std::vector<std::int64_t> gop_starts;  // global index of each group's first frame
    std::vector<std::int64_t> keyframes;   // global index of each keyframe
    bool any_video = false;
};
JoinedFrames joined_frames(const std::vector<std::shared_ptr<const JoinFileEntry>>& entries);

class VideoTimelineMapper {
public:
    VideoTimelineMapper(std::vector<double> frame_times, std::vector<std::int64_t> key_indices, double start_offset,
                        double time_base);

    // Over one container in file-local time; absent without a video stream.
    static std::optional<VideoTimelineMapper> from_container(const splicora::MediaContainer& container);
    // Over the join list in global time; absent when no file has a container with video.
    static std::optional<VideoTimelineMapper> from_join_model(const JoinModel& join_model);
    // The same over a listing of the join list's entries (any thread: the entries are immutable).
    static std::optional<VideoTimelineMapper> from_entries(
        const std::vector<std::shared_ptr<const JoinFileEntry>>& entries);

    // The frame whose time is nearest to `t` (halfway: the earlier one); 0 without frames.
    std::int64_t index_at_time(double t) const;
    // The time of a frame, the index clamped into range; 0.0 without frames.
    double time_for_index(std::int64_t index) const;
    // The nearest frame of a stream timestamp (pts, else dts); -1 when both are absent or there are
    // no frames.
    std::int64_t index_for_pts(std::optional<std::int64_t> pts, std::optional<std::int64_t> dts) const;
    // Frames per second from the first and last frame times, clamped to 5..120; 30.0 by default.
    double fps() const;
    std::int64_t frame_count() const { return static_cast<std::int64_t>(frame_times_.size()); }
    // The position in key_indices of the last group start at or before `target_index` (0 if none).
    std::int64_t nearest_keyframe_index(std::int64_t target_index) const;

    const std::vector<double>& frame_times() const { return frame_times_; }
    const std::vector<std::int64_t>& key_indices() const { return key_indices_; }
    double start_offset() const { return start_offset_; }
    double time_base() const { return time_base_; }

private:
    std::int64_t nearest(double value) const;

    std::vector<double> frame_times_;
    std::vector<std::int64_t> key_indices_;
    double start_offset_ = 0.0;
    double time_base_ = 0.0;
    mutable std::optional<double> fps_;
};

}  // namespace vlr::models
