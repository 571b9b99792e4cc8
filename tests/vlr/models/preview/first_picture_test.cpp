// The first picture decoded before the index is the picture the preview stores for frame 0 once
// the file is indexed, or none where it could be another.
#include "vlr/models/preview/first_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "preview_fixtures.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {
namespace {

using namespace vlr::test::preview;
namespace fs = std::filesystem;

// The preview's frame 0 of the indexed file and its picture type; no image when the preview never
// stores one (it stores the frames after it all the same).
struct FrameZero {
    FrameImagePtr image;
    std::optional<std::string> frame_type;
};

// `until`: the frame to wait for (the window's end by default); `bound`: the size pictures are
// shown at (the decoded size by default).
FrameZero preview_frame_zero(const std::shared_ptr<splicora::MediaContainer>& container,
                             std::optional<std::int64_t> until = std::nullopt, std::pair<int, int> bound = {0, 0}) {
    TaskManager tasks;
    auto cache = std::make_shared<FrameImageCache>();
    cache->set_picture_bound(bound.first, bound.second);
    PreviewDecodeEngine engine(cache);
    engine.set_task_manager(&tasks);
    engine.set_media_container(container);
    // Frames come in display order; the session stops at frame 0's window end, or at its first
    // group's keyframe when that lies beyond.
    const auto& groups = container->video_gop_indices;
    const std::int64_t first_group = groups.empty() ? 0 : groups.front();
    const std::int64_t count = static_cast<std::int64_t>(container->video_frame_seconds.size());
    const std::int64_t last = until.value_or(std::min(count - 1, std::max(DecodeSession::LOOK_AHEAD, first_group)));
    EXPECT_NE(wait_for_frame(*cache, last), nullptr) << "frame " << last << " never arrived";
    return {cache->imageForIndex(0), cache->frameTypeForIndex(0)};
}

fs::path copied(const fs::path& source, const std::string& name, const std::vector<std::string>& input_args,
                const std::vector<std::string>& output_args = {}) {
    std::vector<std::string> args = input_args;
    args.insert(args.end(), {"-i", source.string(), "-c", "copy"});
    args.insert(args.end(), output_args.begin(), output_args.end());
    return vlr::test::ffmpeg_fixture(name, args);
}

// The bytes of a file from `fraction` of its length on, cut at a 188-byte MPEG-TS packet.
fs::path tail_of(const fs::path& source, double fraction, const std::string& name) {
    const std::string bytes = vlr::test::read_text(source);
    const std::size_t from = static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction) / 188 * 188;
    const fs::path out = vlr::test::scratch_dir("first_picture") / name;
    vlr::test::write_text(out, bytes.substr(from));
    return out;
}

struct Case {
    std::string name;
    fs::path file;
    // Whether the picture must be there before the index (else it may be missing, never wrong).
    bool shown_early;
};

std::vector<Case> cases() {
    const fs::path h265 = clip("first_h265_open.mkv", 3, h265_open_gop());
    const fs::path h264_ts = clip("first_h264_bframes.ts", 3, h264_bframes());
    std::vector<std::string> open_gop = h264_bframes();
    open_gop.insert(open_gop.end(), {"-x264-params", "open-gop=1"});
    return {
        {"H.264 with B-frames in MP4 (an edit list)", clip("first_h264_bframes.mp4", 3, h264_bframes()), true},
        {"H.264 with B-frames in Matroska", clip("first_h264_bframes.mkv", 3, h264_bframes()), true},
        {"H.264 with B-frames in MPEG-TS", h264_ts, true},
        {"H.264 with open groups in Matroska", clip("first_h264_open_gop.mkv", 3, open_gop), true},
        {"H.264 with open groups in MP4", clip("first_h264_open_gop.mp4", 3, open_gop), true},
        {"H.265 with open groups, closed first", h265, true},
        {"MP4 starting at 5 s",
         copied(clip("first_h264_bframes.mp4", 3, h264_bframes()), "first_offset.mp4", {}, {"-output_ts_offset", "5"}),
         true},
        // Copied from within a group: an edit list leaves out the pictures before the start.
        {"MP4 whose edit list starts in a group",
         copied(clip("first_h264_bframes.mp4", 3, h264_bframes()), "first_mid_group.mp4", {"-ss", "1.5"}), false},
        // Copied from the open group at 1.2 s: its leading pictures refer to the group before.
        {"H.265 whose first group is open",
         copied(clip("first_h265_open.mp4", 3, h265_open_gop()), "first_h265_rasl.ts", {"-ss", "1.3"}), false},
        {"MPEG-TS whose first packets are no keyframe", tail_of(h264_ts, 0.45, "first_mid_group.ts"), false},
    };
}

TEST(FirstPicture, IsThePreviewsFrameZeroOrNone) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.empty());
        const std::optional<FirstPicture> early = decode_first_picture(c.file.string());
        auto container = open_container(c.file);
        const FrameZero indexed = preview_frame_zero(container);
        if (c.shown_early) {
            ASSERT_TRUE(early.has_value());
            ASSERT_NE(indexed.image, nullptr);
        }
        if (!early) continue;
        ASSERT_NE(indexed.image, nullptr) << "a picture shown early for a frame the preview never shows";
        ASSERT_NE(early->image, nullptr);
        EXPECT_EQ(early->image->width(), indexed.image->width());
        EXPECT_EQ(early->image->height(), indexed.image->height());
        EXPECT_TRUE(image_bytes(*early->image) == image_bytes(*indexed.image)) << "another picture";
        EXPECT_EQ(early->frame_type, indexed.frame_type.value_or(""));
        EXPECT_TRUE(is_frame_zero(*early, *extract_session_params(container, 0)));
    }
}

// Made no larger than the size it is shown at, the picture is still the preview's frame 0 there.
TEST(FirstPicture, AtTheSizeShownIsThePreviewsFrameZeroThere) {
    const fs::path file = clip("first_h264_bframes.mp4", 3, h264_bframes());
    const std::pair<int, int> bound{101, 40};
    const std::optional<FirstPicture> early = decode_first_picture(file.string(), {}, bound);
    ASSERT_TRUE(early.has_value());
    const FrameZero indexed = preview_frame_zero(open_container(file), std::nullopt, bound);
    ASSERT_NE(indexed.image, nullptr);
    EXPECT_TRUE(early->image->reduced());
    EXPECT_LE(early->image->width(), bound.first);
    EXPECT_LE(early->image->height(), bound.second);
    EXPECT_EQ(early->image->width(), indexed.image->width());
    EXPECT_EQ(early->image->height(), indexed.image->height());
    EXPECT_TRUE(image_bytes(*early->image) == image_bytes(*indexed.image)) << "another picture";
}

TEST(FirstPicture, IsNotTakenForAnotherFilesOrAnotherFrame) {
    const fs::path a = clip("first_h264_bframes.mp4", 3, h264_bframes());
    const fs::path b = clip("first_h264_bframes.mkv", 3, h264_bframes());
    const std::optional<FirstPicture> early = decode_first_picture(a.string());
    ASSERT_TRUE(early.has_value());
    EXPECT_TRUE(is_frame_zero(*early, *extract_session_params(open_container(a), 0)));
    EXPECT_FALSE(is_frame_zero(*early, *extract_session_params(open_container(b), 0)));
    FirstPicture later = *early;
    later.pts += 3 * 512;  // three frames later (MP4 time base 1/12800 at 25 fps)
    EXPECT_FALSE(is_frame_zero(later, *extract_session_params(open_container(a), 0)));
}

TEST(FirstPicture, NoneWithoutPictures) {
    const fs::path audio = vlr::test::ffmpeg_fixture(
        "first_audio_only.m4a", {"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "aac"});
    EXPECT_FALSE(decode_first_picture(audio.string()).has_value());
    EXPECT_FALSE(decode_first_picture("/no/such/file.mp4").has_value());
    EXPECT_FALSE(decode_first_picture(clip("first_h264_bframes.mkv", 3, h264_bframes()).string(), [] { return true; })
                     .has_value())
        << "a cancelled decode gives nothing";
}

// Cut short and damaged files: nothing crashes, and a picture given is still the preview's frame 0.
TEST(FirstPicture, SurvivesTruncatedAndDamagedFiles) {
    for (const char* ext : {"mp4", "mkv", "ts"}) {
        const fs::path source = clip(std::string("first_h264_bframes.") + ext, 3, h264_bframes());
        const std::string bytes = vlr::test::read_text(source);
        for (const double keep : {0.002, 0.01, 0.05, 0.3}) {
            const fs::path cut = vlr::test::scratch_dir("first_picture") / ("cut_" + std::to_string(keep) + "." + ext);
            vlr::test::write_text(cut,
                                  bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * keep)));
            (void)decode_first_picture(cut.string());
        }
        for (unsigned seed = 1; seed <= 6; ++seed) {
            std::string damaged = bytes;
            for (std::size_t i = 0; i < 24; ++i) {
                const std::size_t at = (seed * 7919u + i * 104729u) % std::min<std::size_t>(damaged.size(), 20000);
                damaged[at] = static_cast<char>(damaged[at] ^ (0x5a + seed));
            }
            const fs::path path =
                vlr::test::scratch_dir("first_picture") / ("damaged_" + std::to_string(seed) + "." + ext);
            vlr::test::write_text(path, damaged);
            const std::optional<FirstPicture> early = decode_first_picture(path.string());
            if (!early) continue;
            std::shared_ptr<splicora::MediaContainer> container;
            try {
                container = open_container(path);
            } catch (const std::exception&) {
                continue;  // the open fails: the picture is never shown past it
            }
            if (!container->video_stream || container->video_frame_seconds.empty()) continue;
            const auto params = extract_session_params(container, 0);
            if (!is_frame_zero(*early, *params)) continue;
            const FrameZero indexed = preview_frame_zero(container, 0);
            ASSERT_NE(indexed.image, nullptr) << path;
            EXPECT_TRUE(image_bytes(*early->image) == image_bytes(*indexed.image)) << path;
        }
    }
}

}  // namespace
}  // namespace vlr::models
