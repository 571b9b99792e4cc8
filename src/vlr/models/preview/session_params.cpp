/*
 * Copies the frame times, keyframe positions and timing values out of a media container into one
 * SessionParams record, which also shares ownership of the container.
 */
#include "vlr/models/preview/session_params.h"

#include "splicora/splicora.h"

namespace vlr::models {

SessionParamsPtr extract_session_params(const std::shared_ptr<splicora::MediaContainer>& container,
                                        std::int64_t frame_index_offset) {
    if (!container || !container->video_stream) return nullptr;
    auto params = std::make_shared<SessionParams>();
    params->container = container;
    params->frame_times = container->video_frame_seconds;
    params->key_indices.assign(container->video_gop_indices.begin(), container->video_gop_indices.end());
    params->start_offset = container->start_time.to_double();
    if (auto tb = container->video_time_base()) params->time_base = tb->to_double();
    if (!container->gops.empty()) {
        // Both vectors grow in one pass, so index k means the same group in each; seek_to_frame
        // finds a timestamp's position in the first and reads the priming flag there.
        for (const auto& gop : container->gops) {
            params->gop_start_times_dts.push_back(gop.start_dts);
            params->gop_needs_priming.push_back(gop.needs_priming);
        }
    }
    params->frame_index_offset = frame_index_offset;
    return params;
}

}  // namespace vlr::models
