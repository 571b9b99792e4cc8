// Black-frame detection on generated clips (25 fps, 64x48).
#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/models/analysis/analysis_model.h"
#include "vlr/models/cuts/join_model.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

using vlr::models::AnalysisModel;
using vlr::models::AnalysisType;
using vlr::models::BlackDetectionArea;
using vlr::models::BlackDetectionParams;
using vlr::models::BlackFrameInput;
using vlr::models::TimeRange;
using vlr::models::TimeRanges;

namespace {

// An opened file as black-frame detection reads it.
class OpenedFile {
public:
    // Opens the file with FFmpeg and fills the input a detection needs, with times converted to
    // seconds.
    explicit OpenedFile(const std::filesystem::path& path) {
        AVFormatContext* raw = nullptr;
        // On failure avformat_open_input frees the context itself, so nothing is left to release
        // before the throw.
        if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) throw std::runtime_error("open failed");
        // fmt_ owns the context from here on; input.format merely points to it, so the input must
        // not be used after this object is gone.
        fmt_.reset(raw);
        avformat_find_stream_info(raw, nullptr);
        input.format = raw;
        input.video_stream_index = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        // av_find_best_stream returns negative error codes when it finds no video. They are folded
        // into -1, the state AudioOnlyFileHasNoVideo depends on.
        if (input.video_stream_index < 0) input.video_stream_index = -1;
        // FFmpeg counts these times in units of 1/AV_TIME_BASE second, and AV_NOPTS_VALUE marks an
        // unknown start, taken as 0.
        input.start_time = raw->start_time == AV_NOPTS_VALUE ? 0.0 : raw->start_time / double(AV_TIME_BASE);
        input.duration = raw->duration / double(AV_TIME_BASE);
        // Assumes the 25 fps of the generated clips: 3 s give 75 frames. It serves as an estimate
        // and tests may overwrite it.
        input.frame_count = static_cast<std::int64_t>(std::llround(input.duration * 25));
    }
    BlackFrameInput input;

private:
    splicora::FormatContextPtr fmt_;
};

// Builds FFmpeg arguments that join single-colour parts into one clip. For three parts the graph
// reads "[0:v][1:v][2:v]concat=n=3:v=1:a=0[v]".
std::vector<std::string> color_clip(const std::vector<std::pair<std::string, double>>& parts,
                                    const std::vector<std::string>& tail) {
    std::vector<std::string> args;
    std::string graph;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        args.insert(args.end(), {"-f", "lavfi", "-i",
                                 "color=c=" + parts[i].first + ":s=64x48:r=25:d=" + std::to_string(parts[i].second)});
        graph += "[" + std::to_string(i) + ":v]";
    }
    graph += "concat=n=" + std::to_string(parts.size()) + ":v=1:a=0[v]";
    // At most 12 frames between keyframes and up to two B-frames, so a range can start between
    // keyframes and frames are stored out of display order.
    args.insert(args.end(), {"-filter_complex", graph, "-map", "[v]", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g",
                             "12", "-bf", "2"});
    // Appended last because FFmpeg uses the last of a repeated option: a "-bf 3" in the tail
    // replaces the "-bf 2" above.
    args.insert(args.end(), tail.begin(), tail.end());
    return args;
}

// 75 frames, of which numbers 25 to 49 are black, at 1.00 to 1.96 s. The black part ends at 2.0,
// the time of the first yellow frame.
std::filesystem::path white_black_white() {
    return vlr::test::ffmpeg_fixture("wbw.mp4", color_clip({{"white", 1}, {"black", 1}, {"yellow", 1}}, {}));
}

void expect_ranges_near(const TimeRanges& actual, const TimeRanges& expected, const std::string& what) {
    // Guards the indexing below, and returns from this helper only, not from the test.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-6) << what << " #" << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-6) << what << " #" << i;
    }
}

}  // namespace

TEST(BlackFrames, ColourBlackColourAndTimeRanges) {
    const auto path = white_black_white();
    ASSERT_FALSE(path.empty());
    OpenedFile file(path);
    AnalysisModel m;
    std::vector<AnalysisType> started;
    std::vector<int> progress;
    QObject::connect(&m, &AnalysisModel::analysis_started, [&](AnalysisType t) { started.push_back(t); });
    QObject::connect(&m, &AnalysisModel::analysis_progress, [&](int p) { progress.push_back(p); });

    expect_ranges_near(m.detect_black_frames(file.input), {{1.0, 2.0}}, "whole file");
    EXPECT_EQ(started, std::vector<AnalysisType>{AnalysisType::BLACK});
    // One progress report per analysed frame, 3 s at 25 fps.
    ASSERT_EQ(progress.size(), 75u);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FALSE(m.is_analyzing());

    // A range starting inside the black part, and one ending inside it (closed at the range end).
    expect_ranges_near(m.detect_black_frames(file.input, {}, {}, {}, std::make_pair(1.4, 2.5)), {{1.4, 2.0}}, "late");
    // The early range stops with the run still open, so its end is 1.5, not the 2.0 at which the
    // black part ends.
    expect_ranges_near(m.detect_black_frames(file.input, {}, {}, {}, std::make_pair(0.5, 1.5)), {{1.0, 1.5}}, "early");
    // A frame exactly at the range end is analysed: 1.08 is the third black frame.
    expect_ranges_near(m.detect_black_frames(file.input, {}, {}, {}, std::make_pair(0.0, 1.08)), {{1.0, 1.08}}, "edge");
    // Up to 1.07 only the frames at 1.00 and 1.04 are seen, one fewer than the default minimum of
    // three.
    EXPECT_TRUE(m.detect_black_frames(file.input, {}, {}, {}, std::make_pair(0.0, 1.07)).empty());

    // The run length rule: 25 black frames are not enough for 26; below 1 counts as 1.
    BlackDetectionParams strict;
    strict.min_black_frames = 26;
    EXPECT_TRUE(m.detect_black_frames(file.input, strict).empty());
    EXPECT_EQ(m.black_params().min_black_frames, 26);  // stored for later calls
    BlackDetectionParams zero;
    zero.min_black_frames = 0;
    // Passing parameters also replaces the 26 stored by the strict call.
    expect_ranges_near(m.detect_black_frames(file.input, zero), {{1.0, 2.0}}, "zero run");
}

TEST(BlackFrames, FileEndingDarkAndLowFrameEstimate) {
    const auto path = vlr::test::ffmpeg_fixture("wb.mp4", color_clip({{"white", 1}, {"black", 1}}, {}));
    ASSERT_FALSE(path.empty());
    OpenedFile file(path);
    // Progress is computed from this estimate, so the tenth frame already reaches 100 and the
    // other forty must stay there.
    file.input.frame_count = 10;  // far too low an estimate
    AnalysisModel m;
    std::vector<int> progress;
    const auto ranges = m.detect_black_frames(file.input, {}, {}, [&](int p) { progress.push_back(p); });
    // No bright frame closes the last run, so it ends at the file's duration.
    expect_ranges_near(ranges, {{1.0, file.input.duration}}, "ends dark");
    ASSERT_EQ(progress.size(), 50u);
    EXPECT_EQ(progress[9], 100);
    EXPECT_EQ(progress.back(), 100);
}

TEST(BlackFrames, DetectionAreaCropsRows) {
    // Black with a white bar over the top 8 of 48 rows, then white.
    std::vector<std::string> args = {
        "-f",
        "lavfi",
        "-i",
        "color=c=black:s=64x48:r=25:d=2",
        "-f",
        "lavfi",
        "-i",
        "color=c=white:s=64x48:r=25:d=1",
        "-filter_complex",
        "[0:v]drawbox=x=0:y=0:w=64:h=8:color=white:t=fill[a];[a][1:v]concat=n=2:v=1:a=0[v]",
        "-map",
        "[v]",
        "-c:v",
        "libx264",
        "-pix_fmt",
        "yuv420p",
        "-g",
        "12"};
    const auto path = vlr::test::ffmpeg_fixture("bar.mp4", args);
    ASSERT_FALSE(path.empty());
    OpenedFile file(path);
    AnalysisModel m;
    // The bar fills a sixth of the frame, so the mean stays under its limit of 90. The limit of 30
    // on the brightest pixel is what rejects these frames.
    EXPECT_TRUE(m.detect_black_frames(file.input).empty());
    BlackDetectionArea top;
    // 20 % of 48 rows is 9.6, so nine rows are skipped. The bar ends at row 7, which leaves a
    // spare row against compression blur at its edge.
    top.top = 20.0;  // rows 9.. are measured
    expect_ranges_near(m.detect_black_frames(file.input, {}, top), {{0.0, 2.0}}, "cropped");
    BlackDetectionArea all;
    all.top = 50.0;
    all.bottom = 50.0;  // nothing left: the whole frame is measured
    EXPECT_TRUE(m.detect_black_frames(file.input, {}, all).empty());
    BlackDetectionArea bottom_half;
    bottom_half.top = 10.0;
    // 10 % of 48 is 4.8, so four rows go at each side, and rows 4 to 7 of the bar remain in view.
    bottom_half.bottom = 10.0;  // rows 4..43 still include the bar
    EXPECT_TRUE(m.detect_black_frames(file.input, {}, bottom_half).empty());
}

TEST(BlackFrames, AudioOnlyFileHasNoVideo) {
    const auto path = vlr::test::ffmpeg_fixture("tone.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=1"});
    ASSERT_FALSE(path.empty());
    OpenedFile file(path);
    AnalysisModel m;
    bool started = false;
    std::vector<QString> errors;
    QObject::connect(&m, &AnalysisModel::analysis_started, [&](AnalysisType) { started = true; });
    QObject::connect(&m, &AnalysisModel::analysis_error, [&](QString e) { errors.push_back(e); });
    // The missing stream is noticed before the detection starts, so an error arrives without a
    // started signal.
    EXPECT_TRUE(m.detect_black_frames(file.input).empty());
    EXPECT_EQ(errors, std::vector<QString>{"No video stream available"});
    EXPECT_FALSE(started);
    EXPECT_FALSE(m.is_analyzing());
}

TEST(BlackFrames, CancelClosesTheOpenRunAtTheRangeEnd) {
    const auto path = white_black_white();
    ASSERT_FALSE(path.empty());
    OpenedFile file(path);
    AnalysisModel m;
    int frames = 0;
    // Cancel after the 40th analysed frame (1.56 s, inside the black part).
    const auto ranges = m.detect_black_frames(file.input, {}, {}, [&](int) {
        // The callback runs within the detection, after a frame has been analysed, so the request
        // is seen before the next frame and the count stops at 40.
        if (++frames == 40) m.cancel_analysis();
    });
    EXPECT_EQ(frames, 40);
    // The open run is closed at the end of the range, here the whole file, and not at 1.56 where
    // the analysis stopped. A cancelled result may therefore cover frames that were not examined.
    expect_ranges_near(ranges, {{1.0, file.input.duration}}, "cancelled");
    EXPECT_FALSE(m.is_analyzing());
}

TEST(BlackFrames, TransportStreamWithStartOffsetGivesFileLocalTimes) {
    const auto path = vlr::test::ffmpeg_fixture(
        "wbw_offset.ts", color_clip({{"white", 1}, {"black", 1}, {"yellow", 1}}, {"-output_ts_offset", "7"}));
    ASSERT_FALSE(path.empty());
    OpenedFile file(path);
    // Makes sure the clip really has its offset; with a start near zero the checks below would
    // pass without any conversion of times.
    ASSERT_GT(file.input.start_time, 6.9);
    AnalysisModel m;
    expect_ranges_near(m.detect_black_frames(file.input), {{1.0, 2.0}}, "ts");
    // Requested ranges are file-local too: 1.4 means 1.4 s after start_time, a stream time of more
    // than 8.3 s.
    expect_ranges_near(m.detect_black_frames(file.input, {}, {}, {}, std::make_pair(1.4, 2.5)), {{1.4, 2.0}},
                       "ts late");

    // The same through the indexed media container of the file.
    auto container = std::make_shared<splicora::MediaContainer>(path.string());
    ASSERT_GT(container->start_time.to_double(), 6.9);
    // The overload taking a container must apply the same offset and give the same ranges as the
    // input filled by hand.
    expect_ranges_near(m.detect_black_frames(container), {{1.0, 2.0}}, "container");
    expect_ranges_near(m.detect_black_frames(container, {}, {}, {}, std::make_pair(1.4, 2.5)), {{1.4, 2.0}},
                       "container late");
    container->close();
}

// Open H.264 groups of pictures (three B-frames, one-second groups whose leading pictures refer to
// the group before): a detection over a time range seeks into such a group and starts decoding at
// its keyframe, without a report of the decoder in FFmpeg's log, and finds what a detection of the
// whole file finds within the range (a run cut by the range starts at its first frame inside it and
// ends at the range's end).
TEST(BlackFrames, RangesInOpenH264GroupsFindWhatTheWholeFileFindsWithoutReports) {
    const std::vector<std::string> open_groups = {"-bf", "3", "-x264-params",
                                                  "keyint=25:min-keyint=25:scenecut=0:open-gop=1"};
    // Black from 2 to 4 s and from 6 s to the end at 8 s, so the file holds one run closed by a
    // bright frame and one left open.
    const auto parts = color_clip({{"white", 2}, {"black", 2}, {"yellow", 2}, {"black", 2}}, open_groups);
    // The containers index and seek differently, so each one may land on another keyframe.
    for (const char* ext : {"mp4", "mkv", "ts"}) {
        const auto path = vlr::test::ffmpeg_fixture(std::string("wbyb_open.") + ext, parts);
        ASSERT_FALSE(path.empty()) << ext;
        OpenedFile file(path);
        AnalysisModel m;
        const TimeRanges whole = m.detect_black_frames(file.input);
        expect_ranges_near(whole, {{2.0, 4.0}, {6.0, file.input.duration}}, std::string(ext) + " whole");
        const int level = av_log_get_level();
        // Error messages have to be printed for the capture to catch them, so the level is set
        // explicitly and the previous one restored afterwards.
        av_log_set_level(AV_LOG_ERROR);
        ::testing::internal::CaptureStderr();
        std::vector<std::pair<TimeRange, TimeRanges>> found;
        // The first range starts inside one black run and ends inside the next; the second starts
        // in white and the third in yellow, and both end inside black.
        for (const TimeRange range : {TimeRange{2.5, 7.3}, TimeRange{1.3, 3.1}, TimeRange{4.7, 6.5}})
            found.emplace_back(range, m.detect_black_frames(file.input, {}, {}, {}, range));
        const std::string reports = ::testing::internal::GetCapturedStderr();
        av_log_set_level(level);
        // FFmpeg prefixes messages of its H.264 decoder with this text, so its absence means the
        // decoder reported nothing at this level.
        EXPECT_EQ(reports.find("[h264 @"), std::string::npos) << ext << ": " << reports;
        for (const auto& [range, ranges] : found) {
            TimeRanges expected;
            for (const auto& [start, end] : whole) {
                // The first frame inside the range is found by rounding up to a multiple of 1/25
                // s: 2.5 * 25 = 62.5 becomes 63, or 2.52 s. For 2.5 to 7.3 the expected ranges are
                // thus 2.52 to 4.0 and 6.0 to 7.3.
                const double first = std::max(start, std::ceil(range.first * 25.0) / 25.0);
                // Leaves out runs that lie outside the range: for 4.7 to 6.5 the first run would
                // go from 4.72 to 4.0.
                if (first < std::min(end, range.second)) expected.emplace_back(first, std::min(end, range.second));
            }
            expect_ranges_near(
                ranges, expected,
                std::string(ext) + " " + std::to_string(range.first) + "-" + std::to_string(range.second));
        }
    }
}

TEST(BlackFrames, RunsBesideAnExportAndARemovalFromTheJoinList) {
    // 6 s: black from 2 to 4 s. The detection runs on a worker while the GUI thread removes the file
    // from the join list, or while an export of the same file runs; it must finish with the whole
    // result or report an error, and never read the container's own input.
    const auto path =
        vlr::test::ffmpeg_fixture("wbw_6s.mp4", color_clip({{"white", 2}, {"black", 2}, {"yellow", 2}}, {}));
    ASSERT_FALSE(path.empty());
    for (const bool export_meanwhile : {false, true}) {
        SCOPED_TRACE(export_meanwhile ? "export" : "removal");
        vlr::models::JoinModel join;
        ASSERT_TRUE(join.add_container(std::make_shared<splicora::MediaContainer>(path.string())));
        // Shares ownership with the join list, so the removal below does not destroy the container
        // while the detection has it.
        std::shared_ptr<const splicora::MediaContainer> held = join.get_file(0)->media_container;
        const splicora::MediaContainer& container = *held;

        AnalysisModel m;
        std::vector<QString> errors;
        QObject::connect(&m, &AnalysisModel::analysis_error, [&](QString e) { errors.push_back(e); });
        std::atomic<bool> running{false};
        TimeRanges found;
        // The pointer is moved into the worker and from there into the detection; the lambda is
        // mutable since a const capture could only be copied. This thread keeps just a reference,
        // used in the export pass alone, where the join list still owns the container.
        std::thread worker([&, held = std::move(held)]() mutable {
            found = m.detect_black_frames(std::move(held), {}, {}, [&](int) {
                running = true;
                // At 150 frames this stretches the run to at least 0.3 s, so that the export or
                // the removal overlaps with it.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));  // keep the run going meanwhile
            });
        });
        while (!running.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (export_meanwhile) {
            const auto out = vlr::test::scratch_dir("black_beside_export") / "out.mp4";
            // Reads the same container from 1 to 5 s, across the black part the worker is looking
            // for.
            splicora::splicora_cut(container, {{splicora::Fraction(1), splicora::Fraction(5)}}, out.string());
            EXPECT_TRUE(std::filesystem::exists(out));
        } else {
            EXPECT_TRUE(join.remove_file(0));
        }
        // Both found and errors are written on the worker, so they may be read only after the
        // join.
        worker.join();
        if (errors.empty())
            expect_ranges_near(found, {{2.0, 4.0}}, "beside");
        else
            EXPECT_TRUE(found.empty());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
    }
}

TEST(BlackFrames, BrightnessThresholdsAndRunLength) {
    // Lossless grey frames: 25 frames all 30; 25 frames of 30 with one pixel of 31; 2 frames of 0;
    // the rest 200.
    const auto path = vlr::test::ffmpeg_fixture(
        "grey_levels.mkv", {"-f", "lavfi", "-i",
                            "color=c=black:s=64x48:r=25:d=3,format=gray,"
                            "geq=lum='if(lt(N,25),30,if(lt(N,50),if(eq(X,5)*eq(Y,5),31,30),if(lt(N,52),0,200)))'",
                            "-c:v", "ffv1", "-pix_fmt", "gray"});
    ASSERT_FALSE(path.empty());
    OpenedFile file(path);
    AnalysisModel m;
    // A brightest pixel of exactly 30 passes. Frames 25 to 49 fail through their single pixel of
    // 31, and the two frames of 0 are too short a run for the default of three.
    expect_ranges_near(m.detect_black_frames(file.input), {{0.0, 1.0}}, "defaults");
    BlackDetectionParams two;
    two.min_black_frames = 2;
    // Frames 50 and 51 now suffice; their range ends at 2.08, the time of frame 52.
    expect_ranges_near(m.detect_black_frames(file.input, two), {{0.0, 1.0}, {2.0, 2.08}}, "two frames");
    BlackDetectionParams brighter;
    brighter.max_brightness_threshold = 31;
    brighter.avg_brightness_threshold = 29;  // the mean of 30 is now too bright
    // The frames of 0 still pass both limits, but there are only two of them.
    EXPECT_TRUE(m.detect_black_frames(file.input, brighter).empty());
    // 3072 is 64 * 48, the pixel count. The mean must not be truncated to a whole number, or
    // frames 25 to 49 would pass as well.
    brighter.avg_brightness_threshold = 30;  // a mean of exactly 30 passes, 30 + 1/3072 does not
    expect_ranges_near(m.detect_black_frames(file.input, brighter), {{0.0, 1.0}}, "mean 30");
    brighter.avg_brightness_threshold = 31;
    // With both limits at 31 the three dark groups form one run of 52 frames, 0.0 to 2.08 s.
    expect_ranges_near(m.detect_black_frames(file.input, brighter), {{0.0, 2.08}}, "max 31");
}

TEST(BlackFrames, DecodingErrorFailsWithoutPartialResult) {
    // Black PNG frames; the signature of the sixth frame is destroyed, so its decoding fails.
    const auto clean = vlr::test::ffmpeg_fixture(
        "black_png.avi", {"-f", "lavfi", "-i", "color=c=black:s=64x48:r=25:d=1", "-c:v", "png"});
    ASSERT_FALSE(clean.empty());
    std::ifstream in(clean, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string signature = "\x89PNG\r\n\x1a\n";
    std::size_t at = 0;
    for (int i = 0; i < 6; ++i) {
        // Each search starts one byte after the previous hit, so six passes end at the sixth
        // frame's signature.
        at = bytes.find(signature, i == 0 ? 0 : at + 1);
        ASSERT_NE(at, std::string::npos);
    }
    // The replacement has the same length, so sizes and offsets stored in the AVI file stay valid
    // and the damage is confined to one frame.
    bytes.replace(at, signature.size(), std::string(signature.size(), '\0'));
    const auto broken = vlr::test::scratch_dir("black_decode_error") / "broken.avi";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened below.
    std::ofstream(broken, std::ios::binary) << bytes;

    OpenedFile file(broken);
    AnalysisModel m;
    std::vector<QString> errors;
    bool started = false;
    QObject::connect(&m, &AnalysisModel::analysis_started, [&](AnalysisType) { started = true; });
    QObject::connect(&m, &AnalysisModel::analysis_error, [&](QString e) { errors.push_back(e); });
    // The five frames before the damaged one are black and would already form a run of the minimum
    // length, yet the failed detection returns nothing.
    EXPECT_TRUE(m.detect_black_frames(file.input).empty());
    // Unlike a missing video stream, a decoding error comes after the start, so a receiver gets a
    // started signal followed by an error.
    EXPECT_TRUE(started);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].isEmpty());
    EXPECT_FALSE(m.is_analyzing());
    EXPECT_FALSE(m.current_analysis().has_value());
}
