// Joining files: a join cancelled while a cutter works through a piece ends as cancelled (it
// returns normally) and leaves nothing in the output folder; a refusal's message fills its
// places once, in order; files of different containers keep every kept picture in display order
// in every mode; a file whose pictures no mode can put in order is refused before writing.
#include "vlr/models/export/join_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "splicora/cut/cut_checks.h"
#include "support/fixtures.h"

namespace vlr::models {
namespace {

namespace fs = std::filesystem;

TEST(JoinFiles, ACancelInsideAPieceEndsTheJoinAsCancelledWithNothingLeft) {
    // One group of pictures per file: each file's re-encode is one long piece, so the cancel
    // arrives while a cutter works through it.
    const std::vector<std::string> args = {"-f",   "lavfi",   "-i",       "testsrc2=size=1280x720:rate=30:duration=8",
                                           "-c:v", "libx264", "-preset",  "ultrafast",
                                           "-g",   "1000",    "-pix_fmt", "yuv420p"};
    const fs::path a = test::ffmpeg_fixture("join_cancel_a.mp4", args);
    const fs::path b = test::ffmpeg_fixture("join_cancel_b.mp4", args);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    const fs::path dir = test::scratch_dir("join_files_cancel");
    const fs::path out = dir / "joined.mp4";

    splicora::CancelObject cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        cancel.cancelled = true;
    });
    const splicora::VideoSettings recode{splicora::VideoExportMode::RECODE, splicora::VideoExportQuality::NORMAL};
    EXPECT_NO_THROW(
        join_files({a.string(), b.string()}, out.string(), {.video_settings = recode, .cancel_object = &cancel}));
    canceller.join();
    EXPECT_TRUE(cancel.cancelled);
    EXPECT_TRUE(fs::is_empty(dir)) << "a cancelled join leaves no file";
}

// A join names its output's format as a single export does: ".ps" is a program stream too.
TEST(JoinFiles, AProgramStreamIsWrittenByItsName) {
    const std::vector<std::string> args = {
        "-f",   "lavfi",      "-i",   "testsrc2=size=160x120:rate=25:duration=1",
        "-f",   "lavfi",      "-i",   "sine=frequency=440:sample_rate=48000:duration=1",
        "-c:v", "mpeg2video", "-c:a", "mp2"};
    const fs::path a = test::ffmpeg_fixture("join_ps_a.mpg", args);
    const fs::path b = test::ffmpeg_fixture("join_ps_b.mpg", args);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    const fs::path out = test::scratch_dir("join_files_ps") / "joined.PS";
    const splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
    join_files({a.string(), b.string()}, out.string(), {.audio_export_info = &audio});

    const test::ProcessResult probe =
        test::run_process({"ffprobe", "-v", "error", "-show_entries", "format=format_name:stream=codec_name", "-of",
                           "csv=p=0", out.string()});
    EXPECT_EQ(probe.exit_code, 0) << probe.out << probe.err;
    EXPECT_NE(probe.out.find("mpeg2video"), std::string::npos) << probe.out << probe.err;
    EXPECT_NE(probe.out.find("mp2"), std::string::npos) << probe.out << probe.err;
    EXPECT_NE(probe.out.find("mpeg\n"), std::string::npos) << probe.out << probe.err;
}

// H.264 with three B-frames and one-second groups, with AAC, as cameras and screen recorders
// write it; the same stream remuxed into Matroska and MPEG-TS.
std::vector<std::string> bframe_args() {
    return {"-f",   "lavfi",   "-i",       "testsrc2=size=160x90:rate=30:duration=3",
            "-f",   "lavfi",   "-i",       "sine=frequency=440:sample_rate=48000:duration=3",
            "-c:v", "libx264", "-pix_fmt", "yuv420p",
            "-g",   "30",      "-bf",      "3",
            "-c:a", "aac"};
}

fs::path remuxed(const std::string& name, const fs::path& from) {
    return test::ffmpeg_fixture(name, {"-i", from.string(), "-c", "copy"});
}

double seconds(const splicora::Fraction& f) { return f.to_double(); }

// The kept ranges (joined time) as each file's share, file after file, as times of the pictures
// of the MP4 (in seconds from its start). Every file holds the same pictures, but a file's own
// time starts where its earliest stream starts (in Matroska and MPEG-TS the sound's priming, a
// little before the first picture), so its share is moved by where its first picture lies.
std::vector<std::pair<double, double>> mp4_picture_ranges(const std::vector<std::string>& inputs,
                                                          const std::vector<JoinRange>& kept) {
    std::vector<std::pair<double, double>> out;
    splicora::Fraction start;
    for (const std::string& input : inputs) {
        const splicora::MediaContainer mc(input);
        const splicora::Fraction end = start + mc.duration;
        const double shift = seconds(mc.start_time - mc.video_frame_times().front());
        for (const auto& [s, e] : get_file_segments(kept, start, end))
            out.emplace_back(seconds(s) + shift, seconds(e) + shift);
        start = end;
    }
    return out;
}

// MP4, Matroska and MPEG-TS files of one B-frame stream, joined with cuts inside groups of
// pictures and across the files' boundaries: every kept picture is there once, in display order
// (each decoded picture against the source's picture it stands for), with rising times and a
// clean decode, in every mode. A copying mode takes files whose video can go on as it is stored
// (MP4 and Matroska share their configuration; MPEG-TS stores it in the stream), a full
// re-encode any of them.
TEST(JoinFiles, FilesOfDifferentContainersKeepEveryPictureInDisplayOrder) {
    const fs::path mp4 = test::ffmpeg_fixture("join_order.mp4", bframe_args());
    ASSERT_FALSE(mp4.empty());
    const fs::path mkv = remuxed("join_order.mkv", mp4);
    const fs::path ts = remuxed("join_order.ts", mp4);
    ASSERT_FALSE(mkv.empty());
    ASSERT_FALSE(ts.empty());
    using splicora::Fraction;
    using enum splicora::VideoExportMode;
    // 3 s per file: inside the first file's second group, across both boundaries, inside the last
    // file's first group.
    const std::vector<JoinRange> kept = {{Fraction(13, 30), Fraction(41, 30)},
                                         {Fraction(77, 30), Fraction(107, 30)},
                                         {Fraction(161, 30), Fraction(217, 30)},
                                         {Fraction(232, 30), Fraction(250, 30)}};
    const splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
    struct Case {
        splicora::VideoExportMode mode;
        std::vector<fs::path> inputs;
        const char* format;
    };
    const Case cases[] = {{SPLICORA, {mp4, mkv, mp4}, "mp4"},  {SPLICORA, {mkv, mp4, mkv}, "mkv"},
                          {KEYFRAMES, {mp4, mkv, mp4}, "mp4"}, {KEYFRAMES, {mkv, mp4, mkv}, "mkv"},
                          {RECODE, {mp4, mkv, ts}, "mp4"},     {RECODE, {mkv, ts, mp4}, "mkv"},
                          {RECODE, {mp4, ts, mkv}, "ts"}};
    int n = 0;
    for (const Case& c : cases) {
        std::vector<std::string> inputs;
        std::string what = splicora::cut_test::mode_name(c.mode) + " to " + c.format + ":";
        for (const fs::path& p : c.inputs) {
            inputs.push_back(p.string());
            what += " " + p.extension().string();
        }
        SCOPED_TRACE(what);
        const fs::path out = test::scratch_dir("join_order_" + std::to_string(n++)) / (std::string("out.") + c.format);
        join_files(inputs, out.string(),
                   {.audio_export_info = &audio,
                    .video_settings = splicora::VideoSettings{c.mode, splicora::VideoExportQuality::NORMAL},
                    .log_level = "error",
                    .positive_segments = kept});
        ASSERT_TRUE(fs::exists(out));
        EXPECT_EQ(splicora::cut_test::decode_errors(out), "");
        EXPECT_EQ(splicora::cut_test::video_timestamp_faults(out), "");
        const auto ranges = mp4_picture_ranges(inputs, kept);
        // All files hold the same pictures: the source of each is the MP4's.
        const auto matches = splicora::cut_test::compare_frames(out, mp4, ranges);
        ASSERT_TRUE(matches.has_value()) << "the pictures do not line up with the sources' kept ones";
        for (const auto& m : *matches) EXPECT_GE(m.psnr, 30.0) << "picture of source time " << m.source_time;
    }
}

// A file whose B-frames are stored without presentation times (an MP4 without composition
// offsets) makes a join refused in every mode, before anything is written, naming the file, as a
// single export of it is; without that file the same join is written.
TEST(JoinFiles, AFileWithoutPresentationTimesIsRefusedBeforeWriting) {
    const fs::path good = test::ffmpeg_fixture("join_order.mp4", bframe_args());
    ASSERT_FALSE(good.empty());
    const fs::path bad = test::ffmpeg_fixture(
        "join_pts_dts.mp4", {"-i", good.string(), "-c", "copy", "-bsf:v", "setts=pts=DTS", "-use_editlist", "0"});
    ASSERT_FALSE(bad.empty());
    const splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
    const std::vector<JoinRange> kept = {{splicora::Fraction(1, 2), splicora::Fraction(11, 2)}};
    using enum splicora::VideoExportMode;
    for (const auto mode : {SPLICORA, KEYFRAMES, RECODE}) {
        for (const bool bad_first : {false, true}) {
            SCOPED_TRACE(splicora::cut_test::mode_name(mode) + (bad_first ? " bad file first" : " bad file last"));
            const JoinOptions options{
                .audio_export_info = &audio,
                .video_settings = splicora::VideoSettings{mode, splicora::VideoExportQuality::NORMAL},
                .log_level = "error",
                .positive_segments = kept};
            const fs::path dir = test::scratch_dir("join_pts_dts_" + splicora::cut_test::mode_name(mode) +
                                                   (bad_first ? "_first" : "_last"));
            const std::vector<std::string> inputs = bad_first ? std::vector<std::string>{bad.string(), good.string()}
                                                              : std::vector<std::string>{good.string(), bad.string()};
            std::string error;
            try {
                join_files(inputs, (dir / "out.mp4").string(), options);
            } catch (const std::runtime_error& e) {
                error = e.what();
            }
            EXPECT_EQ(error, bad.filename().string() + ": " + splicora::PICTURES_IN_DECODING_ORDER);
            EXPECT_TRUE(fs::is_empty(dir)) << "a refused join writes nothing";
        }
        const fs::path ok = test::scratch_dir("join_pts_dts_ok_" + splicora::cut_test::mode_name(mode)) / "out.mp4";
        EXPECT_NO_THROW(
            join_files({good.string(), good.string()}, ok.string(),
                       {.audio_export_info = &audio,
                        .video_settings = splicora::VideoSettings{mode, splicora::VideoExportQuality::NORMAL},
                        .log_level = "error",
                        .positive_segments = kept}));
        EXPECT_TRUE(fs::exists(ok));
    }
}

// The places are filled in one pass: a name that holds a place marker stays as it is, and a
// pattern's place without a value stays too.
TEST(JoinFiles, ARefusalsMessageFillsItsPlacesOnce) {
    const char* pattern = "Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz";
    EXPECT_EQ((JoinRefusal{pattern, {"b.mp4", "1", "44100", "48000"}}.message()),
              "Cannot join b.mp4: audio track 1 sample rate 44100 Hz differs from 48000 Hz");
    EXPECT_EQ((JoinRefusal{pattern, {"100%2 %1.mp4", "2", "8000", "16000"}}.message()),
              "Cannot join 100%2 %1.mp4: audio track 2 sample rate 8000 Hz differs from 16000 Hz");
    EXPECT_EQ((JoinRefusal{"Cannot join %1: %2", {"c.mp4"}}.message()), "Cannot join c.mp4: %2");
    EXPECT_EQ(JoinRefusal{}.message(), "");
    EXPECT_FALSE(JoinRefusal{});
}

}  // namespace
}  // namespace vlr::models
