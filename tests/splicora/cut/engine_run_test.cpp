// Engine runs around the cutting itself: segment mode, audio-only and subtitle sources, output
// containers that cannot hold a stream, progress, cancellation, failures and damaged input.
#include "cut_checks.h"

#include "splicora/splicora_cut.h"
#include "splicora/video_cutter.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern "C" {
#include <libavutil/log.h>
}

namespace splicora {
namespace {

namespace fs = std::filesystem;
using namespace cut_test;

constexpr double FPS = 30.0;
constexpr double AUDIO_FRAME = 1024.0 / 48000.0;

const int quiet_ffmpeg = [] {
    av_log_set_level(AV_LOG_ERROR);
    return 0;
}();

Fraction F(std::int64_t n, std::int64_t d = 1) { return Fraction(n, d); }

fs::path h264_source() { return h264_aac_mp4(); }

AudioExportInfo passthru_all(const MediaContainer& mc) {
    AudioExportInfo info;
    for (std::size_t i = 0; i < mc.audio_tracks.size(); ++i)
        info.output_tracks.push_back(AudioExportSettings{"passthru"});
    return info;
}

class Recorder : public ProgressCallback {
public:
    std::vector<long long> values;
    std::function<void(long long)> hook;
    void emit(long long v) override {
        values.push_back(v);
        if (hook) hook(v);
    }
};

std::size_t files_in(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(EngineRun, SegmentModeWritesOneFilePerRange) {
    const fs::path source = h264_source();
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    const fs::path dir = vlr::test::scratch_dir("cut_segment_mode");
    const AudioExportInfo audio = passthru_all(mc);
    Recorder progress;
    std::map<std::string, long long> stats;
    const std::vector<TimeRange> ranges = {{F(1, 2), F(17, 5)}, {F(21, 5), mc.duration}};
    splicora_cut(mc, ranges, (dir / "part_#.mp4").string(),
                 {.audio_export_info = &audio, .progress = &progress, .segment_mode = true, .stats_out = &stats});
    ASSERT_EQ(files_in(dir), 2u);
    const std::vector<std::pair<fs::path, long long>> want = {{dir / "part_1.mp4", 87}, {dir / "part_2.mp4", 54}};
    for (const auto& [file, frames] : want) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(decode_errors(file), "");
        EXPECT_NEAR(decoded_frame_count(file, "v"), frames, 1);
        const auto v = stream_span(file, "v");
        const auto a = stream_span(file, "a");
        ASSERT_TRUE(v && a);
        EXPECT_NEAR(*v, frames / FPS, 1.0 / FPS + 1e-3);
        EXPECT_NEAR(*a, *v, AUDIO_FRAME + 1e-3);
    }
    // Planned: GOP 0 (recode), 1, 2 (whole), 3 (recode) | 4 (recode), 5 (whole) = 6 pieces.
    const std::vector<long long> want_progress = {6, 0, 1, 2, 3, 4, 6, 4, 5, 6};
    EXPECT_EQ(progress.values, want_progress);
    // Both files' cutters: the first re-encodes two pieces and copies two groups, the second
    // re-encodes one piece (24 frames) and copies one group (30 packets); every one of the 141
    // pictures written is counted once.
    EXPECT_EQ(stats["recoded_frames"], 41);
    EXPECT_EQ(stats["remuxed_packets"], 100);
}

TEST(EngineRun, KeyframeModeSegmentWritesSharedGroupIntoBothFiles) {
    const fs::path source = h264_source();
    MediaContainer mc(source.string());
    const fs::path dir = vlr::test::scratch_dir("cut_keyframes_segments");
    // Both ranges touch group 2 (2-3 s): each file holds it, the second one from its keyframe on.
    const std::vector<TimeRange> ranges = {{F(1, 2), F(21, 10)}, {F(27, 10), F(4)}};
    Recorder progress;
    splicora_cut(mc, ranges, (dir / "clip.mkv").string(),
                 {.progress = &progress,
                  .video_settings = VideoSettings{VideoExportMode::KEYFRAMES, VideoExportQuality::NORMAL},
                  .segment_mode = true});
    ASSERT_TRUE(fs::exists(dir / "clip1.mkv"));
    ASSERT_TRUE(fs::exists(dir / "clip2.mkv"));
    EXPECT_EQ(decode_errors(dir / "clip1.mkv"), "");
    EXPECT_EQ(decode_errors(dir / "clip2.mkv"), "");
    EXPECT_EQ(decoded_frame_count(dir / "clip1.mkv", "v"), 90);
    EXPECT_EQ(decoded_frame_count(dir / "clip2.mkv", "v"), 60);
    // Groups 0, 1, 2 | 2, 3: five pieces, counted across the files.
    const std::vector<long long> want_progress = {5, 0, 1, 2, 3, 5, 3, 4, 5};
    EXPECT_EQ(progress.values, want_progress);
    EXPECT_EQ(stream_count(dir / "clip1.mkv", "a"), 0);  // no audio plan: no audio streams
    EXPECT_EQ(format_tag(dir / "clip1.mkv", "ENCODED_BY"), "Vellaro 2.0.3");
}

TEST(EngineRun, AudioOnlySourceAndAudioOnlyOutputs) {
    const fs::path m4a = vlr::test::ffmpeg_fixture(
        "cut_audio_only.m4a", {"-f", "lavfi", "-i", "sine=frequency=300:sample_rate=48000:duration=5", "-c:a", "aac"});
    ASSERT_FALSE(m4a.empty());
    MediaContainer mc(m4a.string());
    ASSERT_EQ(mc.video_stream, nullptr);
    const fs::path dir = vlr::test::scratch_dir("cut_audio_only");
    const AudioExportInfo audio = passthru_all(mc);
    const std::vector<TimeRange> ranges = {{F(1, 2), F(11, 5)}, {F(3), mc.duration}};
    std::map<std::string, long long> stats = {{"untouched", 1}};
    splicora_cut(mc, ranges, (dir / "out.m4a").string(), {.audio_export_info = &audio, .stats_out = &stats});
    const fs::path out = dir / "out.m4a";
    EXPECT_EQ(decode_errors(out), "");
    const auto a = stream_span(out, "a");
    ASSERT_TRUE(a);
    const double want = 1.7 + (mc.duration.to_double() - 3.0);
    EXPECT_NEAR(*a, want, 2 * AUDIO_FRAME + 1e-3);
    EXPECT_EQ(stats.size(), 1u);

    // A video source written to an audio-only container: no video stream, stats untouched.
    MediaContainer video(h264_source().string());
    const AudioExportInfo video_audio = passthru_all(video);
    splicora_cut(video, {{F(1), F(2)}}, (dir / "audio.m4a").string(),
                 {.audio_export_info = &video_audio, .stats_out = &stats});
    EXPECT_EQ(stream_count(dir / "audio.m4a", "v"), 0);
    EXPECT_EQ(stream_count(dir / "audio.m4a", "a"), 1);
    EXPECT_EQ(stats.size(), 1u);
}

TEST(EngineRun, SubtitlesAreCutAndLeftOutWhereTheyCannotGo) {
    const fs::path srt_dir = vlr::test::scratch_dir("cut_subtitle_source");
    const fs::path srt = srt_dir / "cues.srt";
    std::ofstream(srt) << "1\n00:00:00,500 --> 00:00:01,500\nfirst\n\n2\n00:00:02,500 --> 00:00:03,000\nsecond\n\n"
                          "3\n00:00:04,500 --> 00:00:05,500\nthird\n\n";
    const fs::path source = vlr::test::ffmpeg_fixture(
        "cut_mov_text.mp4", {"-f",   "lavfi",      "-i",       "testsrc2=size=320x240:rate=30:duration=6",
                             "-f",   "lavfi",      "-i",       "sine=sample_rate=48000:duration=6",
                             "-i",   srt.string(), "-map",     "0:v",
                             "-map", "1:a",        "-map",     "2:s",
                             "-c:v", "libx264",    "-pix_fmt", "yuv420p",
                             "-g",   "30",         "-c:a",     "aac",
                             "-c:s", "mov_text"});
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    ASSERT_EQ(mc.subtitle_tracks.size(), 1u);
    const fs::path dir = vlr::test::scratch_dir("cut_subtitles");
    const AudioExportInfo audio = passthru_all(mc);
    // Cue 2 (2.5 s) lies in the cut-out part; cues 1 and 3 are kept.
    const std::vector<TimeRange> ranges = {{F(0), F(2)}, {F(4), mc.duration}};
    splicora_cut(mc, ranges, (dir / "out.mp4").string(), {.audio_export_info = &audio});
    const fs::path out = dir / "out.mp4";
    EXPECT_EQ(decode_errors(out), "");
    EXPECT_EQ(stream_count(out, "s"), 1);
    const auto r = vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "s", "-show_entries",
                                           "packet=pts_time,size", "-of", "csv=p=0", out.string()});
    // Text cues (mov_text fills the gaps with empty two-byte samples).
    std::vector<double> cues;
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        const auto comma = line.find(',');
        if (comma != std::string::npos && std::stoi(line.substr(comma + 1)) > 2) cues.push_back(std::stod(line));
    }
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_NEAR(cues[0], 0.5, 0.01);
    EXPECT_NEAR(cues[1], 2.5, 0.01);  // cue 3 at 4.5 s moves to 2.5 s; cue 2 is cut out

    // One file per kept range: the cues that run past a range's end end with it, and so does the
    // file (no duration beyond its last frame).
    const fs::path parts = vlr::test::scratch_dir("cut_subtitle_segments");
    splicora_cut(mc, {{F(0), F(1)}, {F(4), F(5)}}, (parts / "part_#.mp4").string(),
                 {.audio_export_info = &audio, .segment_mode = true});
    for (const char* name : {"part_1.mp4", "part_2.mp4"}) {
        SCOPED_TRACE(name);
        const fs::path file = parts / name;
        EXPECT_EQ(decode_errors(file), "");
        const auto probe =
            vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "s", "-show_entries",
                                    "packet=pts_time,duration_time,size", "-of", "csv=p=0", file.string()});
        std::vector<std::pair<double, double>> shown;
        std::istringstream lines(probe.out);
        for (std::string row; std::getline(lines, row);) {
            double pts = 0, duration = 0;
            int size = 0;
            if (std::sscanf(row.c_str(), "%lf,%lf,%d", &pts, &duration, &size) == 3 && size > 2)
                shown.emplace_back(pts, pts + duration);
        }
        ASSERT_EQ(shown.size(), 1u) << probe.out;
        EXPECT_NEAR(shown[0].first, 0.5, 0.01);
        EXPECT_NEAR(shown[0].second, 1.0, 0.01);
        const auto format = vlr::test::run_process(
            {"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file.string()});
        EXPECT_LT(std::stod(format.out), 1.0 + 1.5 / 30) << format.out;
    }

    // Matroska cannot hold mov_text: the cues go into it as SubRip, trimmed the same way.
    splicora_cut(mc, ranges, (dir / "out.mkv").string(), {.audio_export_info = &audio});
    EXPECT_EQ(decode_errors(dir / "out.mkv"), "");
    EXPECT_EQ(stream_count(dir / "out.mkv", "v"), 1);
    ASSERT_EQ(stream_count(dir / "out.mkv", "s"), 1);
    const auto converted =
        vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "s", "-show_entries",
                                "stream=codec_name:packet=pts_time", "-of", "csv=p=0", (dir / "out.mkv").string()});
    EXPECT_NE(converted.out.find("subrip"), std::string::npos) << converted.out;
    EXPECT_NE(converted.out.find("0.5"), std::string::npos) << converted.out;
    EXPECT_NE(converted.out.find("2.5"), std::string::npos) << converted.out;
}

TEST(EngineRun, ProgramStreamOutputsUseTheMpegMuxer) {
    MediaContainer mc(h264_source().string());
    const fs::path dir = vlr::test::scratch_dir("cut_program_stream");
    const AudioExportInfo audio = passthru_all(mc);
    // MPEG program streams cannot carry AAC: a copied AAC track fails the export, naming the
    // track and the container, and leaves no file (the export form converts such tracks).
    try {
        splicora_cut(mc, {{F(1, 2), F(5, 2)}}, (dir / "out.ps").string(), {.audio_export_info = &audio});
        ADD_FAILURE() << "AAC was copied into an MPEG program stream";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "The audio track 1 (aac) cannot be written to the mpeg container");
    }
    EXPECT_FALSE(fs::exists(dir / "out.ps"));
    splicora_cut(mc, {{F(1, 2), F(5, 2)}}, (dir / "out.ps").string());
    const auto r = vlr::test::run_process(
        {"ffprobe", "-v", "error", "-show_entries", "format=format_name", "-of", "csv=p=0", (dir / "out.ps").string()});
    EXPECT_EQ(r.out, "mpeg\n");
    EXPECT_EQ(stream_count(dir / "out.ps", "v"), 1);
    EXPECT_EQ(stream_count(dir / "out.ps", "a"), 0);
    EXPECT_NEAR(decoded_frame_count(dir / "out.ps", "v"), 60, 1);
    // Nothing at all can go into an mp3 file from this source: a clear error and no file.
    EXPECT_THROW(splicora_cut(mc, {{F(1, 2), F(5, 2)}}, (dir / "out.mp3").string(), {.audio_export_info = &audio}),
                 std::runtime_error);
    EXPECT_FALSE(fs::exists(dir / "out.mp3"));
}

// The groups of an MPEG-2 file's video: closed_gop, broken_link, the temporal reference of the
// group's first picture (its I-picture) and the number of pictures.
struct Mpeg2Group {
    bool closed = false;
    bool broken = false;
    int first_temporal_reference = -1;
    int pictures = 0;
    bool operator==(const Mpeg2Group&) const = default;
};
void PrintTo(const Mpeg2Group& g, std::ostream* os) {
    *os << (g.closed ? "closed" : "open") << (g.broken ? " broken" : "") << " from " << g.first_temporal_reference
        << ", " << g.pictures << " pictures";
}
std::vector<Mpeg2Group> mpeg2_groups(const fs::path& file) {
    std::vector<Mpeg2Group> out;
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0) return out;
    FormatContextPtr ctx(raw);
    if (avformat_find_stream_info(ctx.get(), nullptr) < 0) return out;
    const int video = av_find_best_stream(ctx.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    PacketPtr pkt(av_packet_alloc());
    while (av_read_frame(ctx.get(), pkt.get()) >= 0) {
        const std::uint8_t* d = pkt->data;
        for (int i = 0; pkt->stream_index == video && i + 7 < pkt->size; ++i) {
            if (d[i] != 0 || d[i + 1] != 0 || d[i + 2] != 1) continue;
            if (d[i + 3] == 0xB8) {
                out.push_back({(d[i + 7] & 0x40) != 0, (d[i + 7] & 0x20) != 0});
            } else if (d[i + 3] == 0 && !out.empty()) {
                if (out.back().pictures++ == 0) out.back().first_temporal_reference = (d[i + 4] << 2) | (d[i + 5] >> 6);
            }
        }
        av_packet_unref(pkt.get());
    }
    return out;
}

TEST(EngineRun, CopiedMpeg2OpenGroupsShowTheirIPictureFirstAfterACut) {
    // Open groups of 15 pictures shown from their two leading B-pictures on (I-picture at 2).
    const fs::path source =
        vlr::test::ffmpeg_fixture("cut_mpeg2_open.mpg", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=3",
                                                         "-c:v", "mpeg2video", "-g", "15", "-bf", "2", "-b:v", "600k"});
    MediaContainer mc(source.string());
    const fs::path dir = vlr::test::scratch_dir("cut_mpeg2_groups");
    // The leading B-pictures of a group after a cut are re-encoded in front of it; the copied rest
    // (13 pictures) is numbered from its I-picture and refers to nothing before it.
    const Mpeg2Group copied{true, false, 0, 13};
    splicora_cut(mc, {{F(1, 10), F(3, 10)}, {F(17, 10), F(19, 10)}}, (dir / "keyframes.mpg").string(),
                 {.video_settings = VideoSettings{VideoExportMode::KEYFRAMES, VideoExportQuality::NORMAL}});
    EXPECT_EQ(decode_errors(dir / "keyframes.mpg"), "");
    const std::vector<Mpeg2Group> keyframes = {{true, false, 0, 13}, {true, false, 0, 2}, copied};
    EXPECT_EQ(mpeg2_groups(dir / "keyframes.mpg"), keyframes);
    // MXF places the pictures by their temporal references.
    splicora_cut(mc, {{F(1, 10), F(3, 10)}, {F(17, 10), F(19, 10)}}, (dir / "keyframes.mxf").string(),
                 {.video_settings = VideoSettings{VideoExportMode::KEYFRAMES, VideoExportQuality::NORMAL}});
    EXPECT_EQ(decode_errors(dir / "keyframes.mxf"), "");
    EXPECT_EQ(video_timestamp_faults(dir / "keyframes.mxf"), "");
    EXPECT_EQ(decoded_frame_count(dir / "keyframes.mxf", "v"), 28);

    splicora_cut(mc, {{F(1, 5), F(14, 10)}}, (dir / "smart.mpg").string(),
                 {.video_settings = VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL}});
    EXPECT_EQ(decode_errors(dir / "smart.mpg"), "");
    const auto smart = mpeg2_groups(dir / "smart.mpg");
    ASSERT_GE(smart.size(), 2u);
    EXPECT_EQ(smart[0], (Mpeg2Group{true, false, 0, 9}));  // pictures 6..14
    EXPECT_EQ(smart[1], copied);
}

TEST(EngineRun, CutsInOpenH264GroupsDecodeWithoutReports) {
    // Open groups of 25 pictures with three B-frames, most with leading pictures: the decoder
    // next to a cut starts at the keyframe of the group before (or of its own group), whose
    // pictures may refer to pictures before that keyframe. Ranges of pictures, by their numbers.
    const std::vector<std::pair<int, int>> frames = {{3, 20}, {30, 45}, {52, 60}, {77, 100}, {130, 140}};
    for (const char* file : {"cut_open_h264.mkv", "cut_open_h264.mp4", "cut_open_h264.ts"}) {
        const fs::path source = vlr::test::ffmpeg_fixture(
            file, {"-f", "lavfi", "-i", "testsrc2=size=160x96:rate=30:duration=6", "-c:v", "libx264", "-pix_fmt",
                   "yuv420p", "-bf", "3", "-x264-params", "keyint=25:min-keyint=25:scenecut=0:open-gop=1"});
        ASSERT_FALSE(source.empty());
        MediaContainer mc(source.string());
        const auto times = mc.video_frame_times();
        std::vector<TimeRange> ranges;
        for (const auto& [a, b] : frames)
            ranges.emplace_back(times[static_cast<std::size_t>(a)] - mc.start_time,
                                times[static_cast<std::size_t>(b)] - mc.start_time);
        for (const VideoExportMode mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES}) {
            SCOPED_TRACE(std::string(file) + " " + mode_name(mode));
            const fs::path out =
                vlr::test::scratch_dir("cut_open_h264_reports") / ("out" + source.extension().string());
            const int level = av_log_get_level();
            av_log_set_level(AV_LOG_ERROR);
            ::testing::internal::CaptureStderr();
            const CutOutcome outcome = splicora_cut(
                mc, ranges, out.string(), {.video_settings = VideoSettings{mode, VideoExportQuality::NORMAL}});
            const std::string reports = ::testing::internal::GetCapturedStderr();
            av_log_set_level(level);
            ASSERT_EQ(outcome, CutOutcome::COMPLETED);
            EXPECT_EQ(reports.find("[h264 @"), std::string::npos) << reports;
            EXPECT_EQ(decode_errors(out), "");
            if (mode == VideoExportMode::SPLICORA) {
                // The kept pictures, in order, are the source's.
                const std::vector<DecodedPicture> got = decoded_pictures(out);
                const std::vector<DecodedPicture> want = decoded_pictures(source);
                std::vector<std::size_t> kept;
                for (const auto& [a, b] : frames)
                    for (int k = a; k < b; ++k) kept.push_back(static_cast<std::size_t>(k));
                ASSERT_EQ(got.size(), kept.size());
                for (std::size_t i = 0; i < kept.size(); ++i)
                    EXPECT_GE(picture_psnr(got[i], want[kept[i]]), 35.0) << "source picture " << kept[i];
            }
        }
    }
}

// With video, range bounds move on to the first picture at or after them (30 fps from 0 s here):
// the same pictures kept, a whole number of them.
TEST(AdjustedSegmentTimes, BoundsMoveOnToTheNextPicture) {
    MediaContainer mc(h264_aac_mp4().string());
    const Fraction t0 = mc.start_time;
    ASSERT_EQ(mc.video_frame_times().front(), t0);
    struct Case {
        const char* name;
        std::vector<TimeRange> ranges;
        std::vector<TimeRange> want;  // file-local
    };
    const std::vector<Case> cases = {
        {"off the pictures", {{F(201, 1000), F(1001, 1000)}}, {{F(7, 30), F(31, 30)}}},
        {"on the pictures", {{F(1, 5), F(1)}}, {{F(1, 5), F(1)}}},
        {"open start and end stay open",
         {{F(0), F(1301, 1000)}, {F(4), F(100)}},
         {{F(-10), F(40, 30)}, {F(4), mc.duration + F(10)}}},
        {"ranges that come to touch are joined", {{F(1, 2), F(1001, 1000)}, {F(1002, 1000), F(2)}}, {{F(1, 2), F(2)}}},
        {"a range without pictures stays", {{F(1001, 1000), F(1002, 1000)}}, {{F(1001, 1000), F(1002, 1000)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = make_adjusted_segment_times(c.ranges, mc);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, c.want[i].first + t0);
            EXPECT_EQ(got[i].second, c.want[i].second + t0);
        }
    }
}

// Two source files written one after another into one output, as the joined export does.
void join_two(VideoExportMode mode, const fs::path& out_path) {
    MediaContainer first(h264_source().string());
    MediaContainer second(h264_source().string());
    const VideoSettings settings{mode, VideoExportQuality::NORMAL};
    OutputContainer out(out_path.string());
    const VideoStreamSetup setup = create_video_output_stream(first, out, settings);
    auto plan = [&](const MediaContainer& mc) {
        auto pieces = make_cut_segments(mc, make_adjusted_segment_times({{F(1, 2), F(5, 2)}}, mc));
        if (mode == VideoExportMode::RECODE)
            for (auto& p : pieces) p.require_recode = true;
        return pieces;
    };
    auto a = std::make_unique<VideoCutter>(first, setup, out, settings, std::nullopt);
    a->set_keep_encoder_open_at_finish(true);
    out.write_header({{"max_interleave_delta", "0"}});
    for (const auto& c : plan(first))
        for (auto& p : a->segment(c)) out.mux(std::move(p));
    for (auto& p : a->finish()) out.mux(std::move(p));
    VideoCutter b(second, setup, out, settings, std::nullopt, a->segment_start_in_output, a->prev_dts());
    for (const auto& c : plan(second))
        for (auto& p : b.segment(c)) out.mux(std::move(p));
    for (auto& p : b.finish()) out.mux(std::move(p));
    out.close();
}

TEST(EngineRun, FullRecodeToAnotherCodecKeepsThatCodecsTag) {
    // The H.264/H.265 tag rules of the output container follow the codec that is written, not the
    // source's: an H.265 source re-encoded to H.264 must not be tagged "hev1".
    const fs::path src = vlr::test::ffmpeg_fixture(
        "cut_hevc_small.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=30:duration=2", "-c:v", "libx265",
                               "-pix_fmt", "yuv420p", "-x265-params", "log-level=error"});
    MediaContainer mc(src.string());
    const fs::path out = vlr::test::scratch_dir("cut_recode_other_codec") / "out.mp4";
    splicora_cut(mc, {{F(1, 2), F(3, 2)}}, out.string(),
                 {.video_settings = VideoSettings{VideoExportMode::RECODE, VideoExportQuality::NORMAL, "libx264"}});
    const auto r = vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "v", "-show_entries",
                                           "stream=codec_name,codec_tag_string", "-of", "csv=p=0", out.string()});
    EXPECT_EQ(r.out, "h264,avc1\n");
    EXPECT_EQ(decode_errors(out), "");
    EXPECT_NEAR(decoded_frame_count(out, "v"), 30, 1);
}

TEST(EngineRun, JoinedSourcesContinueOneVideoStream) {
    const fs::path dir = vlr::test::scratch_dir("cut_join");
    for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::RECODE}) {
        const fs::path out = dir / (std::to_string(static_cast<int>(mode)) + ".mp4");
        join_two(mode, out);
        SCOPED_TRACE(out.string());
        EXPECT_EQ(decode_errors(out), "");
        EXPECT_NEAR(decoded_frame_count(out, "v"), 120, 1);
        const auto v = stream_span(out, "v");
        ASSERT_TRUE(v);
        EXPECT_NEAR(*v, 4.0, 1.0 / FPS + 1e-3);
    }
}

TEST(EngineRun, CancellationLeavesNoFile) {
    MediaContainer mc(h264_source().string());
    const fs::path dir = vlr::test::scratch_dir("cut_cancel");
    const AudioExportInfo audio = passthru_all(mc);
    CancelObject cancel;
    Recorder progress;
    progress.hook = [&](long long v) {
        if (progress.values.size() == 3) cancel.cancelled = true;  // after the second segment started
    };
    std::map<std::string, long long> stats;
    EXPECT_EQ(splicora_cut(
                  mc, {{F(1, 2), F(17, 5)}, {F(21, 5), mc.duration}}, (dir / "out.mp4").string(),
                  {.audio_export_info = &audio, .progress = &progress, .cancel_object = &cancel, .stats_out = &stats}),
              CutOutcome::CANCELLED);
    EXPECT_EQ(files_in(dir), 0u);
    // The run stops inside the piece it was cancelled in: no later piece, no final count, and no
    // counters of a file that was not written.
    const std::vector<long long> want = {6, 0, 1};
    EXPECT_EQ(progress.values, want);
    EXPECT_EQ(stats.count("remuxed_packets"), 0u);

    // Cancelled before the start: nothing is opened or emitted.
    Recorder none;
    EXPECT_EQ(splicora_cut(mc, {{F(1), F(2)}}, (dir / "out.mp4").string(),
                           {.audio_export_info = &audio, .progress = &none, .cancel_object = &cancel}),
              CutOutcome::CANCELLED);
    EXPECT_TRUE(none.values.empty());
    EXPECT_EQ(files_in(dir), 0u);
}

TEST(EngineRun, CancelInsideAnyPieceOfAnyModeStopsThere) {
    // Six pieces (re-encoded, copied and whole-group pieces); the flag is set as piece k starts, so
    // the engine finds it inside that piece, while it reads or encodes.
    MediaContainer mc(h264_source().string());
    const fs::path dir = vlr::test::scratch_dir("cut_cancel_pieces");
    const AudioExportInfo audio = passthru_all(mc);
    for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE}) {
        for (std::size_t piece = 0; piece < 5; ++piece) {
            SCOPED_TRACE(mode_name(mode) + " piece " + std::to_string(piece));
            CancelObject cancel;
            Recorder progress;
            progress.hook = [&](long long) {
                if (progress.values.size() == piece + 2) cancel.cancelled = true;
            };
            const CutOutcome outcome =
                splicora_cut(mc, {{F(1, 2), F(17, 5)}, {F(21, 5), mc.duration}}, (dir / "out.mp4").string(),
                             {.audio_export_info = &audio,
                              .progress = &progress,
                              .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL},
                              .cancel_object = &cancel});
            EXPECT_EQ(outcome, CutOutcome::CANCELLED);
            EXPECT_EQ(progress.values.size(), piece + 2);
            EXPECT_EQ(files_in(dir), 0u);
        }
    }
}

// AV1 and VP9 encoders code each picture inside one long call, which the run waits for on a
// thread of its own so that a cancel need not: with a cancel object that is never set every kept
// picture is written; cancelled as a piece starts, the run stops there and leaves no file, and the
// encoder calls it gave up end by themselves.
TEST(EngineRun, AnAv1OrVp9ReEncodeWritesEveryPictureAndStopsAtACancel) {
    MediaContainer mc(h264_source().string());
    const AudioExportInfo audio = passthru_all(mc);
    const std::vector<TimeRange> ranges = {{F(1, 2), F(17, 10)}, {F(21, 5), F(47, 10)}};
    for (const char* codec : {"av1", "libvpx-vp9"}) {
        SCOPED_TRACE(codec);
        const fs::path dir = vlr::test::scratch_dir(std::string("cut_long_calls_") + codec);
        const fs::path out = dir / "out.mkv";
        const VideoSettings video{VideoExportMode::RECODE, VideoExportQuality::NORMAL, codec};
        CancelObject never;
        ASSERT_EQ(splicora_cut(mc, ranges, out.string(),
                               {.audio_export_info = &audio, .video_settings = video, .cancel_object = &never}),
                  CutOutcome::COMPLETED);
        EXPECT_EQ(decode_errors(out), "");
        EXPECT_EQ(decoded_frame_count(out, "v"), 36 + 15);
        fs::remove(out);
        for (std::size_t piece = 0; piece < 2; ++piece) {
            SCOPED_TRACE("piece " + std::to_string(piece));
            CancelObject cancel;
            Recorder progress;
            progress.hook = [&](long long) {
                if (progress.values.size() == piece + 2) cancel.cancelled = true;
            };
            EXPECT_EQ(splicora_cut(mc, ranges, out.string(),
                                   {.audio_export_info = &audio,
                                    .progress = &progress,
                                    .video_settings = video,
                                    .cancel_object = &cancel}),
                      CutOutcome::CANCELLED);
            EXPECT_EQ(files_in(dir), 0u);
        }
    }
}

TEST(EngineRun, ProgressMovesInsideALongReEncodedPiece) {
    // One group of pictures: the kept range is one piece of 60 re-encoded pictures.
    const fs::path source = vlr::test::ffmpeg_fixture(
        "cut_progress_one_group.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=3", "-c:v",
                                       "libx264", "-g", "1000", "-pix_fmt", "yuv420p"});
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    ASSERT_EQ(mc.gops.size(), 1u);
    const fs::path dir = vlr::test::scratch_dir("cut_progress_piece");
    for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::RECODE}) {
        SCOPED_TRACE(mode_name(mode));
        Recorder progress;
        std::map<std::string, long long> stats;
        EXPECT_EQ(splicora_cut(mc, {{F(1, 2), F(5, 2)}}, (dir / "out.mp4").string(),
                               {.progress = &progress,
                                .progress_steps_per_segment = 100,
                                .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL},
                                .stats_out = &stats}),
                  CutOutcome::COMPLETED);
        ASSERT_EQ(stats["recoded_frames"], 60);
        // The total and the start of the piece, a step for every picture or two, the end.
        ASSERT_GE(progress.values.size(), 4u);
        EXPECT_EQ(progress.values.front(), 100);
        EXPECT_EQ(progress.values[1], 0);
        EXPECT_EQ(progress.values.back(), 100);
        const std::vector<long long> inside(progress.values.begin() + 2, progress.values.end() - 1);
        EXPECT_GE(inside.size(), 50u);
        for (std::size_t i = 0; i < inside.size(); ++i) {
            EXPECT_GT(inside[i], i == 0 ? 0 : inside[i - 1]);
            EXPECT_LT(inside[i], 100);
        }
    }
}

TEST(EngineRun, APieceAfterTheCopiedStartOfItsGroupDecodesFromTheGroupStart) {
    // No B-frames, one-second groups: the first range's piece of group 0 is copied whole (its
    // pictures decode before every later one), and the second range starts in the same group.
    const fs::path source = vlr::test::ffmpeg_fixture(
        "cut_copied_group_start.mp4", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=2", "-c:v", "libx264",
                                       "-preset", "veryfast", "-g", "25", "-bf", "0", "-pix_fmt", "yuv420p"});
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    const fs::path out = vlr::test::scratch_dir("cut_copied_group_start") / "out.mp4";
    std::map<std::string, long long> stats;
    EXPECT_EQ(splicora_cut(mc, {{F(0), F(2, 5)}, {F(4, 5), mc.duration}}, out.string(), {.stats_out = &stats}),
              CutOutcome::COMPLETED);
    EXPECT_EQ(decode_errors(out), "");
    EXPECT_EQ(decoded_frame_count(out, "v"), 40);
    EXPECT_EQ(stats["recoded_frames"], 5);  // 0.8 s to the second group
}

TEST(EngineRun, FailuresLeaveNoFileAndTheSourceIsNeverOverwritten) {
    const fs::path dir = vlr::test::scratch_dir("cut_failures");
    const fs::path source = dir / "source.mp4";
    fs::copy_file(h264_source(), source);
    const auto size = fs::file_size(source);
    MediaContainer mc(source.string());
    EXPECT_THROW(splicora_cut(mc, {{F(1), F(2)}}, (dir / "." / "source.mp4").string()), std::runtime_error);
    EXPECT_EQ(fs::file_size(source), size);

    VideoSettings bad{VideoExportMode::RECODE, VideoExportQuality::NORMAL, "no_such_encoder"};
    EXPECT_THROW(splicora_cut(mc, {{F(1), F(2)}}, (dir / "out.mp4").string(), {.video_settings = bad}),
                 std::runtime_error);
    EXPECT_FALSE(fs::exists(dir / "out.mp4"));
    EXPECT_EQ(files_in(dir), 1u);  // only the source: no temporary file either

    EXPECT_THROW(splicora_cut(mc, {}, (dir / "out.mp4").string()), std::runtime_error);
    EXPECT_EQ(files_in(dir), 1u);
}

// The streams beside the video (sound, subtitles, the application's own) make their packets of a
// segment on a thread of their own while the video's are cut: one that fails in any segment fails
// the export with its message as before, no later segment is asked of it, and no file is left.
TEST(EngineRun, AFailureOfAStreamBesideTheVideoFailsTheExport) {
    class FailingStream : public StreamGenerator {
    public:
        FailingStream(int fail_at, int& calls) : fail_at_(fail_at), calls_(calls) {}
        PacketList segment(const CutSegment&) override {
            if (++calls_ == fail_at_) throw std::runtime_error("the stream beside failed");
            return {};
        }
        PacketList finish() override { return {}; }

    private:
        int fail_at_;
        int& calls_;
    };
    MediaContainer mc(h264_source().string());
    const fs::path dir = vlr::test::scratch_dir("cut_side_stream_failure");
    const AudioExportInfo audio = passthru_all(mc);
    for (const int fail_at : {1, 3}) {
        SCOPED_TRACE(fail_at);
        int calls = 0;
        const std::vector<StreamGeneratorFactory> factories = {
            [&](OutputContainer&) { return std::make_unique<FailingStream>(fail_at, calls); }};
        try {
            splicora_cut(mc, {{F(1, 2), F(17, 5)}, {F(21, 5), mc.duration}}, (dir / "out.mp4").string(),
                         {.audio_export_info = &audio, .external_generator_factories = &factories});
            ADD_FAILURE() << "the export did not fail";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "the stream beside failed");
        }
        EXPECT_EQ(calls, fail_at);
        EXPECT_EQ(files_in(dir), 0u);
    }
}

// Scrambled bytes inside the group at 2-3 s: in a transport stream, in the payload of a stretch of
// its packets; in MP4 (whose copied packets keep their unit lengths), across a stretch of samples.
TEST(EngineRun, DamagedPacketsAreSkipped) {
    const std::vector<std::string> h264 = {
        "-f",       "lavfi",   "-i",           "testsrc2=size=320x240:rate=30:duration=6", "-c:v", "libx264",
        "-pix_fmt", "yuv420p", "-x264-params", "keyint=30:min-keyint=30:scenecut=0"};
    for (const std::string ext : {".ts", ".mp4"}) {
        SCOPED_TRACE(ext);
        const fs::path source = vlr::test::ffmpeg_fixture("cut_damage_source" + ext, h264);
        ASSERT_FALSE(source.empty());
        const fs::path dir = vlr::test::scratch_dir("cut_damaged" + ext);
        const fs::path damaged = dir / ("damaged" + ext);
        fs::copy_file(source, damaged);
        {
            std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
            const auto size = static_cast<std::streamoff>(fs::file_size(damaged));
            const std::streamoff start = (size * 5 / 12) / 188 * 188;
            for (std::streamoff pkt = start; pkt < start + 188 * 40; pkt += 188) {
                f.seekp(pkt + 8);
                for (int i = 0; i < 150; ++i) f.put(static_cast<char>((i * 37 + pkt) & 0xff));
            }
        }
        MediaContainer mc(damaged.string());
        const fs::path out = dir / "out.mp4";
        EXPECT_NO_THROW(splicora_cut(mc, {{F(1, 2), F(27, 10)}, {F(4), mc.duration}}, out.string()));
        ASSERT_TRUE(fs::exists(out));
        EXPECT_GT(decoded_frame_count(out, "v"), 90);
    }
}

}  // namespace
}  // namespace splicora
