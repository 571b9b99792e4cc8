// The decode description of one source file, built once from its media container and never changed
// afterwards, so any thread may read it without a lock.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

struct SessionParams {
    // The file to open (its path) and its video stream. Shared: the container stays valid while
    // any decoder still reads it, also after its file has left the join list.
    std::shared_ptr<splicora::MediaContainer> container;
    // Presentation-order frame times in seconds from the file's start; its length is the frame count.
    std::vector<double> frame_times;
    // Local frame indexes at which groups of pictures start, ascending.
    std::vector<std::int64_t> key_indices;
    // The file's start time in seconds.
    double start_offset = 0.0;
    // Seconds per tick of the video stream's time base; 0.0 when unknown.
    double time_base = 0.0;
    // Per group of pictures (decode order): the decode timestamp of its first packet, and whether a
    // seek into it has to start at the group before. Parallel to key_indices; both empty or neither.
    std::vector<std::int64_t> gop_start_times_dts;
    std::vector<bool> gop_needs_priming;
    // The global frame index of the file's first frame.
    std::int64_t frame_index_offset = 0;

    std::int64_t frame_count() const { return static_cast<std::int64_t>(frame_times.size()); }
};
using SessionParamsPtr = std::shared_ptr<const SessionParams>;

// The record of a container with a video stream (none without one).
SessionParamsPtr extract_session_params(const std::shared_ptr<splicora::MediaContainer>& container,
                                        std::int64_t frame_index_offset);

}  // namespace vlr::models
