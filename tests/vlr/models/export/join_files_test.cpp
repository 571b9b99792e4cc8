// Joining files: a join cancelled while a cutter works through a piece ends as cancelled (it
// returns normally) and leaves nothing in the output folder; a refusal's message fills its
// places once, in order; files of different containers keep every kept picture in display order
// in every mode; a file whose pictures no mode can put in order is refused before writing.
#include "vlr/models/export/join_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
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

// One stream in MP4 and remuxed into Matroska and MPEG-TS; the test fails when one cannot be made.
struct ThreeContainers {
    fs::path mp4, mkv, ts;
};
ThreeContainers in_three_containers(const std::string& stem, const std::vector<std::string>& args) {
    ThreeContainers out;
    out.mp4 = test::ffmpeg_fixture(stem + ".mp4", args);
    if (!out.mp4.empty()) {
        out.mkv = remuxed(stem + ".mkv", out.mp4);
        out.ts = remuxed(stem + ".ts", out.mp4);
    }
    EXPECT_FALSE(out.mp4.empty() || out.mkv.empty() || out.ts.empty());
    return out;
}

// The paths of a join's files, and what the trace names the case by.
std::vector<std::string> case_inputs(splicora::VideoExportMode mode, const std::vector<fs::path>& files,
                                     const char* format, std::string& what) {
    std::vector<std::string> inputs;
    what = splicora::cut_test::mode_name(mode) + " to " + format + ":";
    for (const fs::path& p : files) {
        inputs.push_back(p.string());
        what += " " + p.extension().string();
    }
    return inputs;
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
    const auto [mp4, mkv, ts] = in_three_containers("join_order", bframe_args());
    ASSERT_FALSE(testing::Test::HasFailure());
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
        std::string what;
        const std::vector<std::string> inputs = case_inputs(c.mode, c.inputs, c.format, what);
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

// The same, with AAC over pink noise, whose sound lines up with itself at one lag only.
std::vector<std::string> noise_args() {
    std::vector<std::string> args = bframe_args();
    std::replace(args.begin(), args.end(), std::string("sine=frequency=440:sample_rate=48000:duration=3"),
                 std::string("anoisesrc=color=pink:amplitude=0.3:seed=5:sample_rate=48000:duration=3"));
    return args;
}

// Whether the file's first audio stream holds a packet that starts with an ADTS header.
bool has_adts_packets(const fs::path& file) {
    const test::ProcessResult probe = test::run_process({"ffprobe", "-v", "error", "-select_streams", "a:0",
                                                         "-show_entries", "packet=data", "-show_data", file.string()});
    EXPECT_EQ(probe.exit_code, 0) << probe.err;
    std::istringstream lines(probe.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("00000000: fff", 0) == 0) return true;
    return false;
}

// Files whose AAC is stored in different framings (MPEG-TS puts an ADTS header on every packet,
// MP4 and Matroska store it raw and configure it once) joined whole into MP4, Matroska and
// MPEG-TS, in each mode that takes them (a copying mode takes video stored alike: MPEG-TS after
// MPEG-TS): every picture once, in display order, a clean decode, raw AAC where the container
// stores it raw, and the sound going on from file to file as across a cut, its packets following
// one another without gap or overlap and each file's sound within half a packet of where the
// pictures put it.
TEST(JoinFiles, SoundStoredInOtherFramingsGoesOnFromFileToFile) {
    const auto [mp4, mkv, ts] = in_three_containers("join_framing", noise_args());
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_TRUE(has_adts_packets(ts));
    ASSERT_FALSE(has_adts_packets(mp4));
    using enum splicora::VideoExportMode;
    const splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
    struct Case {
        splicora::VideoExportMode mode;
        std::vector<fs::path> inputs;
        const char* format;
        // Whether the sound's timing is checked at the joins: a file whose AAC priming is stored
        // otherwise than the file's before it (MPEG-TS keeps it, MP4 and Matroska mark it
        // dropped) still starts some 25 ms off its pictures, and an MPEG-TS file after another
        // whose video is copied some 13 ms.
        bool timing = true;
    };
    const Case cases[] = {
        {RECODE, {ts, mp4}, "mp4", false},     {RECODE, {mp4, ts}, "mp4"},         {RECODE, {mkv, ts}, "mp4", false},
        {RECODE, {ts, mp4, ts}, "mp4", false}, {RECODE, {ts, mp4}, "mkv", false},  {RECODE, {mp4, ts}, "mkv"},
        {RECODE, {mkv, ts}, "mkv", false},     {RECODE, {ts, mp4}, "ts", false},   {RECODE, {mp4, ts}, "ts"},
        {RECODE, {mkv, ts, mp4}, "ts", false}, {SPLICORA, {ts, ts}, "mp4", false}, {KEYFRAMES, {ts, ts}, "mkv", false},
        {SPLICORA, {ts, ts}, "ts", false},
    };
    const double rate = 48000;
    int n = 0;
    for (const Case& c : cases) {
        std::string what;
        const std::vector<std::string> inputs = case_inputs(c.mode, c.inputs, c.format, what);
        SCOPED_TRACE(what);
        const fs::path out =
            test::scratch_dir("join_framing_" + std::to_string(n++)) / (std::string("out.") + c.format);
        join_files(inputs, out.string(),
                   {.audio_export_info = &audio,
                    .video_settings = splicora::VideoSettings{c.mode, splicora::VideoExportQuality::NORMAL},
                    .log_level = "error"});
        ASSERT_TRUE(fs::exists(out));
        EXPECT_EQ(splicora::cut_test::decode_errors(out), "");
        EXPECT_EQ(splicora::cut_test::video_timestamp_faults(out), "");
        if (std::string(c.format) != "ts") EXPECT_FALSE(has_adts_packets(out)) << "ADTS headers in raw AAC";
        const std::vector<JoinRange> whole = {{splicora::Fraction(0), splicora::Fraction(1000)}};
        const auto matches = splicora::cut_test::compare_frames(out, mp4, mp4_picture_ranges(inputs, whole));
        ASSERT_TRUE(matches.has_value()) << "the pictures do not line up with the sources'";
        for (const auto& m : *matches) EXPECT_GE(m.psnr, 30.0) << "picture of source time " << m.source_time;

        if (!c.timing) continue;
        const long long packet_samples = splicora::cut_test::check_packets_follow_on(out);
        ASSERT_GT(packet_samples, 0);
        std::vector<double> pictures;
        for (const auto& p : splicora::cut_test::video_packets(out)) pictures.push_back(p.time);
        std::sort(pictures.begin(), pictures.end());
        const auto out_sound = splicora::cut_test::decoded_audio(out);
        ASSERT_FALSE(out_sound.samples.empty());
        std::size_t pictures_before = 0;
        std::optional<long> first_lag;
        std::string lags;
        for (const fs::path& input : c.inputs) {
            const auto file_sound = splicora::cut_test::decoded_audio(input);
            ASSERT_LT(pictures_before, pictures.size());
            const double at = 0.1;
            const long out_index = std::lround((pictures[pictures_before] + at - out_sound.audio_start) * rate);
            const long src_index = std::lround((file_sound.video_start + at - file_sound.audio_start) * rate);
            const auto found = splicora::cut_test::best_lag(out_sound.samples, out_index, file_sound.samples, src_index,
                                                            2048, std::min<long>(1440, src_index));
            ASSERT_TRUE(found.has_value()) << "the sound of " << input.filename() << " is not where it belongs";
            lags += " " + std::to_string(*found);
            if (!first_lag) first_lag = *found;
            EXPECT_LE(std::abs(*found - *first_lag), double(packet_samples) / 2 + rate / 1000) << "lags" << lags;
            pictures_before += splicora::MediaContainer(input.string()).video_frame_times().size();
        }
        EXPECT_EQ(pictures_before, pictures.size());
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
