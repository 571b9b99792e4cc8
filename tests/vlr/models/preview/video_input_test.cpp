#include <gtest/gtest.h>

#include "preview_fixtures.h"
#include "vlr/models/preview/decoded_frames.h"
#include "vlr/models/preview/video_input.h"

namespace vlr::models {
namespace {

using namespace vlr::test::preview;

std::int64_t local_index(const AVFrame& frame, const SessionParams& p) {
    return index_for_pts(frame.pts != AV_NOPTS_VALUE ? std::optional<std::int64_t>(frame.pts) : std::nullopt,
                         frame.pkt_dts != AV_NOPTS_VALUE ? std::optional<std::int64_t>(frame.pkt_dts) : std::nullopt,
                         p.frame_times, p.start_offset, p.time_base);
}

// MP4 and Matroska seek by presentation time and would land a whole group of pictures before the
// decode timestamp asked for; the frames of that group must not be decoded on the way.
TEST(VideoInputSeek, DecodingStartsAtTheTargetsGroupOfPictures) {
    for (const char* ext : {"mp4", "mkv", "ts"}) {
        const auto path = clip(std::string("acc_h264_bframes.") + ext, 3, h264_bframes());
        const auto params = extract_session_params(open_container(path), 0);
        ASSERT_EQ(params->key_indices, (std::vector<std::int64_t>{0, 30, 60})) << ext;
        VideoInput input(path.string(), std::nullopt);
        for (const auto& [target, gop_start] : std::vector<std::pair<std::int64_t, std::int64_t>>{
                 {35, 30}, {65, 60}, {10, 0}, {30, 30}, {74, 60}, {59, 30}}) {
            ASSERT_TRUE(seek_to_frame(input, *params, target, false)) << ext << " " << target;
            const AVFrame* first = input.next_frame({});
            ASSERT_NE(first, nullptr) << ext << " " << target;
            EXPECT_EQ(local_index(*first, *params), gop_start) << ext << " " << target;
            // The sequence goes on in order from there up to the target.
            std::int64_t last = gop_start;
            while (last < target) {
                const AVFrame* next = input.next_frame({});
                ASSERT_NE(next, nullptr) << ext << " " << target;
                EXPECT_EQ(local_index(*next, *params), last + 1) << ext << " " << target;
                last = local_index(*next, *params);
            }
        }
    }
}

}  // namespace
}  // namespace vlr::models
