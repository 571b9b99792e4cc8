// Exports that cannot succeed: an encoder that will not open, a source that shrank after it was
// indexed, timestamps at the edge of the integer range. Each fails clearly and leaves no file.
#include "cut_checks.h"

#include "splicora/splicora_cut.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace splicora {
namespace {

namespace fs = std::filesystem;
using namespace cut_test;

std::size_t files_in(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Runs the export and returns the error text ("" when it succeeded).
std::string export_error(const MediaContainer& mc, const std::vector<TimeRange>& ranges, const fs::path& out,
                         const CutOptions& options = {}) {
    try {
        splicora_cut(mc, ranges, out.string(), options);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(EngineFailure, EncoderThatCannotOpenFailsWithItsName) {
    const fs::path src =
        vlr::test::ffmpeg_fixture("fail_h264.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=2",
                                                    "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "15"});
    MediaContainer mc(src.string());
    const fs::path dir = vlr::test::scratch_dir("fail_encoder_open");
    const fs::path out = dir / "out.mp4";
    // H.261 only takes 176x144 and 352x288 pictures: its encoder refuses to open at header time.
    const std::string error =
        export_error(mc, {{Fraction(1, 2), Fraction(3, 2)}}, out,
                     {.video_settings = VideoSettings{VideoExportMode::RECODE, VideoExportQuality::NORMAL, "h261"}});
    EXPECT_NE(error.find("Cannot open encoder 'h261'"), std::string::npos) << error;
    EXPECT_EQ(files_in(dir), 0u);
}

// A B-frame stream muxed without presentation times (an MP4 without composition offsets, as
// simple muxers and some screen recorders write it): its times are its decoding order, which no
// mode can show right. The export is refused before anything is written, in every mode and in
// segment mode; the same pictures with their presentation times, and a stream without B-frames
// whose times are also its decoding times, export.
TEST(EngineFailure, PicturesWithoutPresentationTimesAreRefused) {
    auto video = [](const std::string& bframes) {
        return std::vector<std::string>{"-f",   "lavfi",   "-i",       "testsrc2=size=160x90:rate=30:duration=4",
                                        "-f",   "lavfi",   "-i",       "sine=sample_rate=48000:duration=4",
                                        "-c:v", "libx264", "-pix_fmt", "yuv420p",
                                        "-g",   "30",      "-bf",      bframes,
                                        "-c:a", "aac"};
    };
    auto without_presentation_times = [](const std::string& name, const fs::path& from) {
        return vlr::test::ffmpeg_fixture(
            name, {"-i", from.string(), "-c", "copy", "-bsf:v", "setts=pts=DTS", "-use_editlist", "0"});
    };
    const fs::path with_times = vlr::test::ffmpeg_fixture("fail_bframes.mp4", video("3"));
    ASSERT_FALSE(with_times.empty());
    const fs::path without = without_presentation_times("fail_bframes_pts_dts.mp4", with_times);
    const fs::path in_order = without_presentation_times("fail_no_bframes_pts_dts.mp4",
                                                         vlr::test::ffmpeg_fixture("fail_no_bframes.mp4", video("0")));
    ASSERT_FALSE(without.empty());
    ASSERT_FALSE(in_order.empty());
    const std::vector<TimeRange> ranges = {{Fraction(1, 2), Fraction(3, 2)}, {Fraction(2), Fraction(3)}};
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE}) {
        for (const bool segments : {false, true}) {
            SCOPED_TRACE(mode_name(mode) + (segments ? " segments" : ""));
            const CutOptions options{.audio_export_info = &audio,
                                     .log_level = "error",
                                     .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL},
                                     .segment_mode = segments};
            const fs::path dir = vlr::test::scratch_dir("fail_pts_dts_" + mode_name(mode) + (segments ? "_seg" : ""));
            EXPECT_NE(export_error(MediaContainer(without.string()), ranges, dir / "out.mp4", options)
                          .find("the file gives them no presentation times"),
                      std::string::npos);
            EXPECT_EQ(files_in(dir), 0u);
            for (const fs::path& good : {with_times, in_order}) {
                const fs::path ok_dir = vlr::test::scratch_dir("fail_pts_dts_ok_" + mode_name(mode) +
                                                               (segments ? "_seg_" : "_") + good.stem().string());
                EXPECT_EQ(export_error(MediaContainer(good.string()), ranges, ok_dir / "out.mp4", options), "")
                    << good.filename();
                EXPECT_EQ(files_in(ok_dir), segments ? 2u : 1u);
            }
        }
    }
}

TEST(EngineFailure, SourceThatShrankAfterIndexingFailsNamingFileAndTime) {
    const fs::path ts =
        vlr::test::ffmpeg_fixture("fail_shrink.ts", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=3",
                                                     "-c:v", "libx264", "-pix_fmt", "yuv420p", "-bf", "2", "-g", "15"});
    const fs::path dir = vlr::test::scratch_dir("fail_shrink");
    const fs::path source = dir / "source.ts";
    fs::copy_file(ts, source);
    MediaContainer mc(source.string());
    fs::resize_file(source, fs::file_size(source) / 2 / 188 * 188);
    for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE}) {
        const fs::path out = dir / ("out" + std::to_string(static_cast<int>(mode)) + ".mp4");
        const std::string error = export_error(mc, {{Fraction(1, 5), Fraction(14, 5)}}, out,
                                               {.video_settings = VideoSettings{mode, VideoExportQuality::NORMAL}});
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_NE(error.find("Cannot read '" + source.string() + "' at "), std::string::npos) << error;
        EXPECT_NE(error.find("the file ends early or is damaged"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(out));
    }
    EXPECT_EQ(files_in(dir), 1u);  // the source only
}

TEST(EngineFailure, TimestampsAtTheEdgeOfTheIntegerRange) {
    const fs::path plain = vlr::test::ffmpeg_fixture(
        "fail_extreme.mp4", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30:duration=2", "-c:v", "libx264",
                             "-pix_fmt", "yuv420p", "-bf", "2", "-g", "15"});
    ASSERT_FALSE(plain.empty());
    // Timestamps moved to within a few per cent of the largest int64 (ticks of 1/61440 s), and the
    // same file with bytes of its packet headers pushed further (every 97th byte after the header
    // set). Either the export fails with an error and leaves no file, or it writes a file with
    // rising timestamps (and, from the intact file, every kept frame, decoding cleanly).
    const std::string offset = "9000000000000000000";
    const fs::path nut = vlr::test::ffmpeg_fixture(
        "fail_extreme.nut",
        {"-i", plain.string(), "-c", "copy", "-bsf:v", "setts=pts=PTS+" + offset + ":dts=DTS+" + offset});
    ASSERT_FALSE(nut.empty());
    const fs::path dir = vlr::test::scratch_dir("fail_extreme");
    const std::string bytes = vlr::test::read_text(nut);
    for (int variant = 0; variant < 3; ++variant) {
        std::string data = bytes;
        if (variant > 0) {
            for (std::size_t i = 200 + static_cast<std::size_t>(variant); i < data.size(); i += 97) data[i] = '\x7f';
        }
        const fs::path source = dir / ("source" + std::to_string(variant) + ".nut");
        vlr::test::write_text(source, data);
        std::unique_ptr<MediaContainer> mc;
        try {
            mc = std::make_unique<MediaContainer>(source.string());
        } catch (const std::exception&) {
            continue;  // refused at opening: fine
        }
        if (!mc->video_stream) continue;
        for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE}) {
            SCOPED_TRACE("variant " + std::to_string(variant) + " mode " + mode_name(mode));
            // The intact file into two containers, the damaged ones into one.
            for (const std::string ext :
                 variant == 0 ? std::vector<std::string>{".mp4", ".mkv"} : std::vector<std::string>{".mkv"}) {
                const fs::path out = dir / ("out" + std::to_string(variant) + mode_name(mode) + ext);
                const std::string error =
                    export_error(*mc, {{Fraction(1, 3), Fraction(3, 2)}}, out,
                                 {.video_settings = VideoSettings{mode, VideoExportQuality::NORMAL}});
                if (!error.empty()) {
                    EXPECT_FALSE(fs::exists(out)) << error;
                    continue;
                }
                EXPECT_EQ(video_timestamp_faults(out), "") << ext;
                if (variant == 0) {
                    // Groups of 15 frames at 30 fps: keyframe mode keeps the groups from 0 s to 1.5 s.
                    EXPECT_EQ(decode_errors(out), "") << ext;
                    EXPECT_EQ(decoded_frame_count(out, "v"), mode == VideoExportMode::KEYFRAMES ? 45 : 35) << ext;
                }
            }
        }
    }
}

}  // namespace
}  // namespace splicora
