#include <gtest/gtest.h>

#include <cstdlib>

#include "preview_fixtures.h"
#include "vlr/models/preview/decoded_frames.h"
#include "vlr/models/preview/video_input.h"

extern "C" {
#include <libavutil/log.h>
}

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

// An open H.264 group refers to the group before it: a seek into it decodes from that group's
// keyframe, whose own leading pictures and released references lie before it. The decoder says
// nothing of those to FFmpeg's log at error level, and the pictures come in order to the target.
TEST(VideoInputSeek, IntoOpenH264GroupsWithoutReports) {
    const std::vector<std::string> open_groups = {
        "-c:v", "libx264", "-bf", "3", "-x264-params", "keyint=25:min-keyint=25:scenecut=0:open-gop=1"};
    for (const char* ext : {"mp4", "mkv", "ts"}) {
        const auto path = clip(std::string("open_h264.") + ext, 6, open_groups);
        const auto params = extract_session_params(open_container(path), 0);
        ASSERT_GE(params->key_indices.size(), 5u) << ext;
        VideoInput input(path.string(), std::nullopt);
        const int level = av_log_get_level();
        av_log_set_level(AV_LOG_ERROR);
        ::testing::internal::CaptureStderr();
        for (const std::int64_t target : {60, 110, 35, 86}) {
            ASSERT_TRUE(seek_to_frame(input, *params, target, false)) << ext << " " << target;
            std::int64_t last = -1;
            while (last < target) {
                const AVFrame* next = input.next_frame({});
                ASSERT_NE(next, nullptr) << ext << " " << target;
                const std::int64_t at = local_index(*next, *params);
                if (last >= 0) EXPECT_EQ(at, last + 1) << ext << " " << target;
                last = at;
            }
        }
        const std::string reports = ::testing::internal::GetCapturedStderr();
        av_log_set_level(level);
        EXPECT_EQ(reports.find("[h264 @"), std::string::npos) << ext << ": " << reports;
    }
}

// A picture is made no larger than the cache's bound, in its own shape; without a bound, or with one
// larger than the frame, at the decoded size. A bound grown by more than a tenth drops the reduced
// pictures (to be decoded again at the size now shown) and keeps those at the decoded size.
TEST(VideoInputStore, PicturesAreMadeNoLargerThanTheCachesBound) {
    const auto path = clip("acc_h264_bframes.mkv", 3, h264_bframes());  // 160 x 90
    struct Case {
        int bound_width, bound_height, width, height;
        bool reduced;
    } cases[] = {{0, 0, 160, 90, false}, {80, 80, 80, 45, true}, {400, 30, 53, 30, true}, {640, 360, 160, 90, false}};
    for (const Case& c : cases) {
        FrameImageCache cache;
        cache.set_picture_bound(c.bound_width, c.bound_height);
        VideoInput input(path.string(), std::nullopt);
        const AVFrame* frame = input.next_frame({});
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(input.store(cache, cache.generation(), frame, 0, true));
        const FrameImagePtr image = cache.imageForIndex(0);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), c.width) << c.bound_width;
        EXPECT_EQ(image->height(), c.height) << c.bound_width;
        EXPECT_EQ(image->reduced(), c.reduced) << c.bound_width;
        EXPECT_EQ(image->bytes_per_line(), 3 * c.width);
    }

    FrameImageCache cache;
    cache.set_picture_bound(80, 80);
    VideoInput input(path.string(), std::nullopt);
    for (int i = 0; i < 2; ++i) {
        const AVFrame* frame = input.next_frame({});
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(input.store(cache, cache.generation(), frame, i, i == 0));
    }
    auto full = std::make_shared<FrameImage>(160, 90);
    cache.put(2, full);
    cache.set_picture_bound(84, 84);  // a few pixels more: the pictures stay
    EXPECT_EQ(cache.count(), 3);
    cache.set_picture_bound(120, 120);
    EXPECT_EQ(cache.count(), 1);
    EXPECT_EQ(cache.imageForIndex(2), full);
    EXPECT_EQ(cache.frameTypeForIndex(0), std::optional<std::string>("I"));  // only the pictures go
}

// The mean absolute difference of two pictures' bytes, over all of them and over their last column.
struct Difference {
    double all = 0.0;
    double last_column = 0.0;
};
Difference difference(const FrameImage& image, const std::string& reference) {
    Difference d;
    const int line = image.bytes_per_line();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < line; ++x) {
            const double delta = std::abs(static_cast<int>(image.data()[y * line + x]) -
                                          static_cast<unsigned char>(reference[y * line + x]));
            d.all += delta;
            if (x >= line - 3) d.last_column += delta;
        }
    }
    d.all /= static_cast<double>(line) * image.height();
    d.last_column /= 3.0 * image.height();
    return d;
}

// A picture made smaller is scaled in its planes and converted at its size. For every frame of a
// clip with B-frames, in the order shown, it is nearer to the ffmpeg tool's direct conversion of
// that frame to packed RGB at that size than to the conversion of the frames next to it, and within the
// differences the scaler's own options make (its full-chroma mode alone moves these pictures by 8
// levels on average), up to the last column (odd widths and heights too). At the decoded size it
// is the tool's conversion exactly.
TEST(VideoInputStore, PicturesMatchTheDirectConversionOfTheirFrame) {
    const auto path = clip("acc_h264_bframes.mkv", 3, h264_bframes());  // 160 x 90, B-frames
    const auto params = extract_session_params(open_container(path), 0);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{160, 90}, {80, 45}, {123, 69}, {64, 36}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const auto raw = vlr::test::ffmpeg_fixture(
            path.filename().string() + "." + size + ".rgb",
            {"-i", path.string(), "-fps_mode", "passthrough", "-vf",
             "scale=" + std::to_string(width) + ":" + std::to_string(height) + ":flags=bicubic", "-f", "rawvideo",
             "-pix_fmt", "rgb24"});
        const std::string bytes = vlr::test::read_text(raw);
        const std::size_t frame_size = static_cast<std::size_t>(width) * height * 3;
        ASSERT_EQ(bytes.size(), frame_size * static_cast<std::size_t>(params->frame_count())) << size;
        VideoInput input(path.string(), std::nullopt);
        std::int64_t count = 0;
        while (const AVFrame* frame = input.next_frame({})) {
            const std::int64_t at = local_index(*frame, *params);
            const FrameImagePtr image = input.to_rgb(frame, {width, height});
            ASSERT_EQ(image->width(), width);
            ASSERT_EQ(image->height(), height);
            const std::string reference = bytes.substr(static_cast<std::size_t>(at) * frame_size, frame_size);
            if (width == WIDTH && height == HEIGHT) {
                EXPECT_EQ(image_bytes(*image), reference) << at;
            } else {
                const Difference d = difference(*image, reference);
                EXPECT_LT(d.all, 10.0) << size << " frame " << at;
                EXPECT_LT(d.last_column, 16.0) << size << " frame " << at;
                for (std::int64_t other = std::max<std::int64_t>(0, at - 3);
                     other <= std::min(params->frame_count() - 1, at + 3); ++other) {
                    if (other == at) continue;
                    const std::string theirs = bytes.substr(static_cast<std::size_t>(other) * frame_size, frame_size);
                    EXPECT_LT(d.all, difference(*image, theirs).all) << size << " frame " << at << " vs " << other;
                }
            }
            ++count;
        }
        EXPECT_EQ(count, params->frame_count()) << size;
    }
}

}  // namespace
}  // namespace vlr::models
