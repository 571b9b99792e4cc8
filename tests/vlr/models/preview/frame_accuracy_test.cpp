// The frame the cache holds for a global index is the frame the ffmpeg tool decodes at that index.
#include <gtest/gtest.h>

#include <random>

#include "preview_fixtures.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::models {
namespace {

using namespace vlr::test::preview;

// One fixture to encode. The extension in the name picks the container, and codec and filter are
// ffmpeg arguments handed on to clip().
struct Clip {
    std::string name;
    std::vector<std::string> codec;
    std::vector<std::string> filter;
    // Frames of the 3 s clip at 25 fps: 75, or 59 with every fourth frame after the eighth dropped.
    std::size_t frames = 75;
};

// The sum acts as an OR: a frame stays if its number mod 4 is not 3, or if it is below 8. Frames 3
// and 7 therefore stay and 11, 15, ... 71 go, which is 16 of 75 and leaves 59. The vfr mode keeps
// ffmpeg from filling the gaps with repeated frames.
std::vector<std::string> vfr_filter() {
    return {"-vf", "select='not(eq(mod(n\\,4)\\,3))+lt(n\\,8)'", "-fps_mode", "vfr"};
}

// Only describes the clips, since the list is built when the suite is registered; the test body
// makes the files.
std::vector<Clip> clips() {
    std::vector<Clip> all;
    for (const char* ext : {"mp4", "mkv"}) {
        all.push_back({std::string("acc_h264_bframes.") + ext, h264_bframes(), {}});
        all.push_back({std::string("acc_h265_open_gop.") + ext, h265_open_gop(), {}});
        all.push_back({std::string("acc_h264_vfr.") + ext, h264_bframes(), vfr_filter(), 59});
    }
    // MPEG-TS: no index in the file, timestamps that start well after zero.
    all.push_back({"acc_h264_bframes.ts", h264_bframes(), {}});
    all.push_back({"acc_h265_open_gop.ts", h265_open_gop(), {}});
    return all;
}

// Random global indexes in [0, count), the same every run.
std::vector<std::int64_t> random_indexes(std::int64_t count, int n, unsigned seed) {
    // The count must be at least 1, as an upper bound of -1 is not a valid range for the
    // distribution. An index may be drawn more than once.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::int64_t> pick(0, count - 1);
    std::vector<std::int64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(pick(rng));
    return out;
}

// Jumps to 50 random frames and compares each cached picture with the reference at the same index.
// The jumps go backwards as well as forwards, so a frame is not merely reached by decoding on from
// the last one. A failed ASSERT leaves this helper only, not the test that called it.
void expect_frames_match(PreviewDecodeEngine& engine, FrameImageCache& cache, const std::vector<std::string>& reference,
                         unsigned seed) {
    for (std::int64_t index : random_indexes(static_cast<std::int64_t>(reference.size()), 50, seed)) {
        engine.update_playback(index, false);
        const auto image = wait_for_frame(cache, index);
        ASSERT_NE(image, nullptr) << "frame " << index << " never arrived";
        ASSERT_EQ(image->width(), WIDTH);
        ASSERT_EQ(image->height(), HEIGHT);
        // Compared inside EXPECT_TRUE so that a mismatch reports the index rather than dumping two
        // whole pictures.
        EXPECT_TRUE(image_bytes(*image) == reference[static_cast<std::size_t>(index)]) << "frame " << index;
    }
}

class FrameAccuracy : public ::testing::TestWithParam<Clip> {};

TEST_P(FrameAccuracy, CachedFramesEqualTheToolsFrames) {
    const Clip& c = GetParam();
    const auto path = clip(c.name, 3, c.codec, c.filter);
    ASSERT_FALSE(path.empty());
    const auto decode = vlr::test::run_process({"ffmpeg", "-v", "error", "-i", path.string(), "-f", "null", "-"});
    ASSERT_EQ(decode.exit_code, 0);
    // ffmpeg can log decoding errors and still exit with 0, so its error output must be empty too.
    // Otherwise the reference itself could hold damaged pictures.
    EXPECT_EQ(decode.err, "") << "the fixture decodes clean";
    const auto reference = reference_frames(path);
    // The three counts must agree before any picture is compared: one frame more or less would
    // shift each later index onto its neighbour.
    ASSERT_EQ(reference.size(), c.frames);
    auto container = open_container(path);
    ASSERT_EQ(container->video_frame_times().size(), c.frames);
    ASSERT_EQ(container->video_frame_seconds.size(), c.frames);

    // Declared before the engine, which gets its address, so that it is destroyed after the
    // engine.
    TaskManager tasks;
    auto cache = std::make_shared<FrameImageCache>();
    PreviewDecodeEngine engine(cache);
    engine.set_task_manager(&tasks);
    engine.set_media_container(container);
    expect_frames_match(engine, *cache, reference, 17);
}

INSTANTIATE_TEST_SUITE_P(Clips, FrameAccuracy, ::testing::ValuesIn(clips()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (ch == '.') ch = '_';
    }
    return name;
});

TEST(FrameAccuracyEditList, ATrimmedMp4ShowsThePicturesPlayersShow) {
    // Trimmed without re-encoding: the edit list starts inside a group whose first pictures the
    // file holds as references only.
    const auto source = clip("acc_h264_bframes.mp4", 3, h264_bframes());
    const auto late =
        vlr::test::ffmpeg_fixture("acc_h264_trimmed.mp4", {"-ss", "1.9", "-i", source.string(), "-c", "copy"});
    ASSERT_FALSE(late.empty());
    const auto reference = reference_frames(late);
    auto container = open_container(late);
    ASSERT_EQ(container->video_frame_times().size(), reference.size());
    // From 1.9 s on, about 75 - 1.9 * 25 = 27 pictures are left to show. Were the edit list
    // ignored, there would be 45, so the bound proves that the fixture really is trimmed.
    ASSERT_LT(reference.size(), 30u);  // of the 45 pictures from the group at 1.2 s on
    EXPECT_EQ(container->video_frame_seconds.front(), 0.0);

    TaskManager tasks;
    auto cache = std::make_shared<FrameImageCache>();
    PreviewDecodeEngine engine(cache);
    engine.set_task_manager(&tasks);
    engine.set_media_container(container);
    // Every frame, first and last included, reachable and its own picture.
    for (std::int64_t index = 0; index < static_cast<std::int64_t>(reference.size()); ++index) {
        engine.update_playback(index, false);
        const auto image = wait_for_frame(*cache, index);
        ASSERT_NE(image, nullptr) << "frame " << index << " never arrived";
        EXPECT_TRUE(image_bytes(*image) == reference[static_cast<std::size_t>(index)]) << "frame " << index;
    }
}

TEST(FrameAccuracyJoin, ThreeFilesOnOneTimeline) {
    const std::vector<std::filesystem::path> paths = {clip("acc_h264_bframes.mp4", 3, h264_bframes()),
                                                      clip("acc_h265_open_gop.mkv", 3, h265_open_gop()),
                                                      clip("acc_h264_vfr.mp4", 3, h264_bframes(), vfr_filter())};
    // The references are joined in the order the files are added, so a position here is the global
    // index: 0 to 74, 75 to 149, then 150 to 208 for the shorter variable-rate clip. The random
    // jumps thus cross between codecs and containers.
    std::vector<std::string> reference;
    JoinModel files;
    for (const auto& p : paths) {
        auto frames = reference_frames(p);
        reference.insert(reference.end(), frames.begin(), frames.end());
        ASSERT_TRUE(files.add_container(open_container(p)));
    }
    ASSERT_EQ(files.total_frame_count(), static_cast<std::int64_t>(reference.size()));

    TaskManager tasks;
    auto cache = std::make_shared<FrameImageCache>();
    PreviewDecodeEngine engine(cache);
    engine.set_task_manager(&tasks);
    engine.set_join_model(&files);
    expect_frames_match(engine, *cache, reference, 29);
}

}  // namespace
}  // namespace vlr::models
