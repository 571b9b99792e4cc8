// Joining files: a join cancelled while a cutter works through a piece ends as cancelled (it
// returns normally) and leaves nothing in the output folder; a refusal's message fills its
// places once, in order; files of different containers keep every kept picture in display order
// in every mode; a file whose pictures no mode can put in order is refused before writing.
#include "vlr/models/export/join_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "splicora/cut/cut_checks.h"
#include "support/fixtures.h"
#include "support/index_parts.h"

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
        // Whether the packets' stamps must follow on exactly: copied from a Matroska first file
        // they keep its millisecond stamps (steps of 21 and 22 ms), which MP4 and MPEG-TS store
        // as they are; the sound is still checked to follow its pictures.
        bool exact_stamps = true;
    };
    const Case cases[] = {
        {RECODE, {ts, mp4}, "mp4"},        {RECODE, {mp4, ts}, "mp4"},
        {RECODE, {mkv, ts}, "mp4", false}, {RECODE, {ts, mp4, ts}, "mp4"},
        {RECODE, {ts, mp4}, "mkv"},        {RECODE, {mp4, ts}, "mkv"},
        {RECODE, {mkv, ts}, "mkv"},        {RECODE, {ts, mp4}, "ts"},
        {RECODE, {mp4, ts}, "ts"},         {RECODE, {mkv, ts, mp4}, "ts", false},
        {SPLICORA, {ts, ts}, "mp4"},       {KEYFRAMES, {ts, ts}, "mkv"},
        {SPLICORA, {ts, ts}, "ts"},
    };
    const double rate = 48000;
    constexpr long long AAC_FRAME_SAMPLES = 1024;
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

        const long long packet_samples =
            c.exact_stamps ? splicora::cut_test::check_packets_follow_on(out) : AAC_FRAME_SAMPLES;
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

// A subtitle stream's packets as the file stores them: start, length and size in the stream's ticks.
struct StoredCue {
    long long pts = 0;
    long long duration = 0;
    long long size = 0;
};
struct StoredCues {
    splicora::Fraction time_base;
    std::string codec;
    std::vector<StoredCue> cues;
};
StoredCues stored_cues(const fs::path& file) {
    StoredCues out;
    const test::ProcessResult stream =
        test::run_process({"ffprobe", "-v", "error", "-select_streams", "s:0", "-show_entries",
                           "stream=codec_name,time_base", "-of", "csv=p=0", file.string()});
    EXPECT_EQ(stream.exit_code, 0) << stream.err;
    const auto comma = stream.out.find(',');
    const auto slash = stream.out.find('/');
    if (comma == std::string::npos || slash == std::string::npos) return out;
    out.codec = stream.out.substr(0, comma);
    out.time_base =
        splicora::Fraction(std::stoll(stream.out.substr(comma + 1)), std::stoll(stream.out.substr(slash + 1)));
    const test::ProcessResult packets =
        test::run_process({"ffprobe", "-v", "error", "-select_streams", "s:0", "-show_entries",
                           "packet=pts,duration,size", "-of", "csv=p=0", file.string()});
    EXPECT_EQ(packets.exit_code, 0) << packets.err;
    std::istringstream lines(packets.out);
    for (std::string line; std::getline(lines, line);) {
        StoredCue cue;
        if (std::sscanf(line.c_str(), "%lld,%lld,%lld", &cue.pts, &cue.duration, &cue.size) == 3)
            out.cues.push_back(cue);
    }
    return out;
}

// The texts of the file's first subtitle track, cue after cue, as FFmpeg reads them.
std::vector<std::string> cue_texts(const fs::path& file) {
    const test::ProcessResult srt =
        test::run_process({"ffmpeg", "-v", "error", "-i", file.string(), "-map", "0:s:0", "-f", "srt", "-"});
    EXPECT_EQ(srt.exit_code, 0) << srt.err;
    EXPECT_EQ(srt.err, "");
    std::vector<std::string> out;
    std::istringstream lines(srt.out);
    bool text_next = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (text_next && !line.empty()) out.push_back(line);
        text_next = line.find(" --> ") != std::string::npos;
    }
    return out;
}

// Files whose subtitle streams count in other ticks (MP4's text tracks in the source's own, here
// microseconds and 1/90000 s; Matroska's in milliseconds) joined whole, their cues copied or
// converted to the output container's text format: each cue of each file shows in the output with
// its text, from its place on the joined timeline to its end, exact to the output's tick.
TEST(JoinFiles, SubtitleCuesKeepTheirPlacesFromFileToFile) {
    const fs::path srt = test::binary_dir() / "join_subtitle_cues.srt";
    test::write_text(srt, "1\n00:00:00,500 --> 00:00:01,200\nfirst\n\n2\n00:00:01,700 --> 00:00:02,600\nsecond\n");
    // Cues in every file's ticks: [start, end) in seconds from the file's start.
    const std::vector<std::pair<splicora::Fraction, splicora::Fraction>> source_cues = {
        {splicora::Fraction(1, 2), splicora::Fraction(6, 5)}, {splicora::Fraction(17, 10), splicora::Fraction(13, 5)}};
    const std::vector<std::string> cue_text = {"first", "second"};
    const std::vector<std::string> video = {"-f",       "lavfi",      "-i",   "testsrc2=size=160x90:rate=30:duration=3",
                                            "-i",       srt.string(), "-c:v", "libx264",
                                            "-g",       "30",         "-bf",  "3",
                                            "-pix_fmt", "yuv420p"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = video;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    const fs::path mp4_us = test::ffmpeg_fixture("join_subtitles_us.mp4", with({"-c:s", "mov_text"}));
    const fs::path mp4_90k =
        test::ffmpeg_fixture("join_subtitles_90k.mp4", with({"-c:s", "mov_text", "-time_base:s", "1:90000"}));
    const fs::path mkv = test::ffmpeg_fixture("join_subtitles.mkv", with({"-c:s", "srt"}));
    ASSERT_FALSE(mp4_us.empty() || mp4_90k.empty() || mkv.empty());
    ASSERT_EQ(stored_cues(mp4_us).time_base, splicora::Fraction(1, 1000000));
    ASSERT_EQ(stored_cues(mp4_90k).time_base, splicora::Fraction(1, 90000));
    ASSERT_EQ(stored_cues(mkv).time_base, splicora::Fraction(1, 1000));

    struct Case {
        std::vector<fs::path> inputs;
        const char* format;
    };
    const Case cases[] = {
        {{mp4_us, mp4_90k, mp4_us}, "mp4"},  // copied, finer ticks before coarser ones and back
        {{mp4_90k, mkv, mp4_us}, "mp4"},     // stored in two codecs: each file's cues converted
        {{mkv, mp4_us, mkv}, "mp4"},         // converted to the container's text format
        {{mp4_us, mkv, mp4_90k}, "mkv"},    {{mkv, mp4_90k, mkv}, "mkv"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string what;
        const std::vector<std::string> inputs =
            case_inputs(splicora::VideoExportMode::SPLICORA, c.inputs, c.format, what);
        SCOPED_TRACE(what);
        const fs::path out =
            test::scratch_dir("join_subtitles_" + std::to_string(n++)) / (std::string("out.") + c.format);
        join_files(inputs, out.string(), {.log_level = "error"});
        ASSERT_TRUE(fs::exists(out));
        EXPECT_EQ(splicora::cut_test::decode_errors(out), "");

        std::vector<std::pair<splicora::Fraction, splicora::Fraction>> expected;
        std::vector<std::string> expected_texts;
        splicora::Fraction file_start;
        for (const std::string& input : inputs) {
            const splicora::MediaContainer mc(input);
            for (std::size_t i = 0; i < source_cues.size(); ++i) {
                expected.emplace_back(file_start + source_cues[i].first, file_start + source_cues[i].second);
                expected_texts.push_back(cue_text[i]);
            }
            file_start += mc.duration;
        }
        EXPECT_EQ(cue_texts(out), expected_texts);
        const StoredCues written = stored_cues(out);
        ASSERT_TRUE(written.time_base > splicora::Fraction(0));
        // Text tracks of MP4 fill the gaps between cues with empty samples (two bytes long).
        std::vector<std::pair<splicora::Fraction, splicora::Fraction>> shown;
        for (const StoredCue& cue : written.cues)
            if (cue.size > (written.codec == "mov_text" ? 2 : 0))
                shown.emplace_back(splicora::Fraction(cue.pts) * written.time_base,
                                   splicora::Fraction(cue.pts + cue.duration) * written.time_base);
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, expected[i].first)
                << "start of cue " << i << ", ticks of " << written.time_base.to_string();
            EXPECT_EQ(shown[i].second, expected[i].second) << "end of cue " << i;
        }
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
    const auto rate = splicora::FailureKind::JoinAudioRateDiffers;
    EXPECT_EQ((JoinRefusal{rate, {"b.mp4", "1", "44100", "48000"}}.message()),
              "Cannot join b.mp4: audio track 1 sample rate 44100 Hz differs from 48000 Hz");
    EXPECT_EQ((JoinRefusal{rate, {"100%2 %1.mp4", "2", "8000", "16000"}}.message()),
              "Cannot join 100%2 %1.mp4: audio track 2 sample rate 8000 Hz differs from 16000 Hz");
    EXPECT_EQ((JoinRefusal{rate, {"c.mp4"}}.message()),
              "Cannot join c.mp4: audio track %2 sample rate %3 Hz differs "
              "from %4 Hz");
    EXPECT_EQ(JoinRefusal{}.message(), "");
    EXPECT_FALSE(JoinRefusal{});
}

// Every long file of a join is indexed in parts side by side where the helpers run parts, and the
// joined file is packet for packet the one a join of files indexed in one read writes; files given
// with their indexes are not indexed again and join alike.
TEST(JoinFiles, LongFilesAreIndexedInPartsAndJoinAsFilesReadInOneGo) {
    const fs::path a = test::parted_index_clip("join_parts_a.mkv", "300");
    const fs::path b = test::parted_index_clip("join_parts_b.mkv", "500");
    using splicora::Fraction;
    // Inside the first file's groups, across the border, inside the second file's groups.
    const std::vector<JoinRange> kept = {{Fraction(77, 30), Fraction(221, 30)}, {Fraction(551, 30), Fraction(797, 30)}};
    const splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
    std::atomic<int> parted_reads{0};
    splicora::IndexHelpers helpers = test::parts_of(a, 4);
    helpers.run_parts = [run = helpers.run_parts, &parted_reads](std::size_t count,
                                                                 const std::function<void(std::size_t)>& job) {
        if (count > 1) ++parted_reads;
        run(count, job);
    };
    enum class Index { ONE_READ, IN_PARTS, GIVEN };
    std::vector<std::string> packets;
    for (const Index index : {Index::ONE_READ, Index::IN_PARTS, Index::GIVEN}) {
        SCOPED_TRACE(static_cast<int>(index));
        parted_reads = 0;
        const fs::path out = test::scratch_dir("join_parts_" + std::to_string(static_cast<int>(index))) / "out.mp4";
        JoinOptions options{.audio_export_info = &audio, .log_level = "error", .positive_segments = kept};
        if (index != Index::ONE_READ) options.index_helpers = helpers;
        if (index == Index::GIVEN)
            options.containers = {std::make_shared<const splicora::MediaContainer>(a.string()),
                                  std::make_shared<const splicora::MediaContainer>(b.string())};
        join_files({a.string(), b.string()}, out.string(), options);
        ASSERT_TRUE(fs::exists(out));
        EXPECT_EQ(splicora::cut_test::decode_errors(out), "");
        EXPECT_EQ(parted_reads.load(), index == Index::IN_PARTS ? 2 : 0);
        packets.push_back(test::run_process({"ffmpeg", "-v", "error", "-i", out.string(), "-map", "0", "-c", "copy",
                                             "-f", "framemd5", "-"})
                              .out);
    }
    EXPECT_GT(packets[0].size(), 1000u);
    EXPECT_EQ(packets[0], packets[1]);
    EXPECT_EQ(packets[0], packets[2]);
}

// A recording as cameras and dash cams write it, split into pieces by the ffmpeg tool's segment
// muxer without encoding again (MP4 pieces whose times start again at zero, MPEG-TS pieces whose
// times go on, Matroska pieces with Opus), joined whole: the join is what the unsplit recording
// is. The same pictures, each step the frame duration; the sound's packets following one
// another without hole or overlap; the sound's lag against the picture at every join within
// half a packet of its lag at the start; and as much sound as the recording has.
TEST(JoinFiles, ARecordingSplitIntoPiecesJoinsBackAsTheUnsplitRecording) {
    const std::vector<std::string> picture = {
        "-f",   "lavfi",   "-i",       "testsrc2=size=160x90:rate=30:duration=9",
        "-f",   "lavfi",   "-i",       "anoisesrc=color=pink:amplitude=0.3:seed=3:sample_rate=48000:duration=9",
        "-c:v", "libx264", "-bf",      "3",
        "-g",   "30",      "-pix_fmt", "yuv420p"};
    auto with = [&](std::vector<std::string> audio) {
        std::vector<std::string> args = picture;
        args.insert(args.end(), audio.begin(), audio.end());
        return args;
    };
    const fs::path mp4 = test::ffmpeg_fixture("split_recording.mp4", with({"-c:a", "aac", "-b:a", "128k"}));
    ASSERT_FALSE(mp4.empty());
    const fs::path ts = remuxed("split_recording.ts", mp4);
    const fs::path mkv = test::ffmpeg_fixture("split_recording_opus.mkv", with({"-c:a", "libopus", "-b:a", "96k"}));
    ASSERT_FALSE(ts.empty() || mkv.empty());
    // The pieces of a recording, every three seconds.
    const auto split = [](const fs::path& recording, const std::string& name, bool reset) {
        const fs::path dir = test::scratch_dir("split_" + name);
        std::vector<std::string> argv = {"ffmpeg",           "-nostdin",      "-v", "error", "-y",   "-i",
                                         recording.string(), "-map",          "0",  "-c",    "copy", "-f",
                                         "segment",          "-segment_time", "3"};
        if (reset) argv.insert(argv.end(), {"-reset_timestamps", "1"});
        argv.push_back((dir / ("part%d" + recording.extension().string())).string());
        const test::ProcessResult r = test::run_process(argv);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        std::vector<fs::path> parts;
        for (int i = 0; fs::exists(dir / ("part" + std::to_string(i) + recording.extension().string())); ++i)
            parts.push_back(dir / ("part" + std::to_string(i) + recording.extension().string()));
        EXPECT_EQ(parts.size(), 3u) << name;
        return parts;
    };
    const std::vector<fs::path> mp4_parts = split(mp4, "mp4", true);
    const std::vector<fs::path> ts_parts = split(ts, "ts", false);
    const std::vector<fs::path> mkv_parts = split(mkv, "mkv", true);
    ASSERT_FALSE(testing::Test::HasFailure());
    using enum splicora::VideoExportMode;
    struct Case {
        splicora::VideoExportMode mode;
        fs::path recording;
        std::vector<fs::path> parts;
        const char* format;
    };
    const std::vector<Case> cases = {
        {SPLICORA, mp4, mp4_parts, "mp4"},
        {KEYFRAMES, mp4, mp4_parts, "mkv"},
        {RECODE, mp4, mp4_parts, "mp4"},
        {SPLICORA, ts, ts_parts, "ts"},
        {RECODE, ts, {ts_parts[0], mp4_parts[1], mp4_parts[2]}, "mp4"},
        {SPLICORA, mkv, mkv_parts, "mkv"},
        // The same stream as MPEG-TS stores it (Annex B) and as MP4 does (avcC): one configuration.
        {SPLICORA, mp4, {ts_parts[0], mp4_parts[1], mp4_parts[2]}, "mp4"},
        {KEYFRAMES, mp4, {mp4_parts[0], ts_parts[1], ts_parts[2]}, "mkv"},
    };
    const splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
    const double rate = 48000;
    int n = 0;
    for (const Case& c : cases) {
        std::string what;
        const std::vector<std::string> inputs = case_inputs(c.mode, c.parts, c.format, what);
        SCOPED_TRACE(what);
        const fs::path out = test::scratch_dir("split_join_" + std::to_string(n++)) / (std::string("out.") + c.format);
        join_files(inputs, out.string(),
                   {.audio_export_info = &audio,
                    .video_settings = splicora::VideoSettings{c.mode, splicora::VideoExportQuality::NORMAL},
                    .log_level = "error"});
        ASSERT_TRUE(fs::exists(out));
        EXPECT_EQ(splicora::cut_test::decode_errors(out), "");
        EXPECT_EQ(splicora::cut_test::video_timestamp_faults(out), "");
        // The recording's pictures, one after another a frame apart (within a tick of the
        // output's and of the recording's time base).
        const auto matches =
            splicora::cut_test::compare_frames(out, c.recording, {{0.0, seconds(splicora::Fraction(1000))}});
        ASSERT_TRUE(matches.has_value()) << "the pictures do not line up with the recording's";
        for (const auto& m : *matches) EXPECT_GE(m.psnr, 30.0) << "picture of source time " << m.source_time;
        std::vector<double> pictures;
        for (const auto& p : splicora::cut_test::video_packets(out)) pictures.push_back(p.time);
        std::sort(pictures.begin(), pictures.end());
        std::vector<double> recorded;
        for (const auto& p : splicora::cut_test::video_packets(c.recording)) recorded.push_back(p.time);
        std::sort(recorded.begin(), recorded.end());
        ASSERT_EQ(pictures.size(), recorded.size());
        const double tick = std::string(c.format) == "mkv" || c.recording.extension() == ".mkv" ? 0.0011 : 0.0001;
        for (std::size_t i = 1; i < pictures.size(); ++i)
            EXPECT_NEAR(pictures[i] - pictures[i - 1], recorded[i] - recorded[i - 1], tick) << "step to picture " << i;

        // The sound: packets end to end, and at each join where the recording has it.
        const long long packet_samples = splicora::cut_test::check_packets_follow_on(out);
        ASSERT_GT(packet_samples, 0);
        const auto out_sound = splicora::cut_test::decoded_audio(out);
        const auto recorded_sound = splicora::cut_test::decoded_audio(c.recording);
        ASSERT_FALSE(out_sound.samples.empty() || recorded_sound.samples.empty());
        std::size_t first_picture = 0;
        std::optional<long> first_lag;
        std::string lags;
        for (const fs::path& part : c.parts) {
            for (const double at : {0.1, 2.5}) {
                const long out_index = std::lround((pictures[first_picture] + at - out_sound.audio_start) * rate);
                const long rec_index = std::lround((recorded[first_picture] + at - recorded_sound.audio_start) * rate);
                const auto found = splicora::cut_test::best_lag(out_sound.samples, out_index, recorded_sound.samples,
                                                                rec_index, 2048, std::min<long>(1440, rec_index));
                ASSERT_TRUE(found.has_value()) << "the sound of " << part.filename() << " is not where it belongs";
                lags += " " + std::to_string(*found);
                if (!first_lag) first_lag = *found;
                EXPECT_LE(std::abs(*found - *first_lag), double(packet_samples) / 2 + rate / 1000) << "lags" << lags;
            }
            first_picture += splicora::MediaContainer(part.string()).video_frame_times().size();
        }
        EXPECT_EQ(first_picture, pictures.size());
        EXPECT_NEAR(double(out_sound.samples.size()), double(recorded_sound.samples.size()), double(packet_samples))
            << "samples of sound";
    }
}

}  // namespace
}  // namespace vlr::models
