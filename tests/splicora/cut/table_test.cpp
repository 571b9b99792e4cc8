// The engine over sources people have (container x codec x group structure) into each output
// container, in every mode, with two kept ranges that start and end inside groups of pictures.
#include "cut_checks.h"

#include "splicora/splicora_cut.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>

extern "C" {
#include <libavutil/log.h>
}

namespace splicora {
namespace {

namespace fs = std::filesystem;
using namespace cut_test;

const int quiet_ffmpeg = [] {
    av_log_set_level(AV_LOG_ERROR);
    return 0;
}();

// Three seconds at 30 fps in half-second groups (six groups); both ranges start and end between
// frames inside a group and hold one whole group each (1, 4).
const std::vector<TimeRange> RANGES = {{Fraction(13, 60), Fraction(81, 60)}, {Fraction(97, 60), Fraction(169, 60)}};

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
const std::vector<std::string> VIDEO = {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=3"};
const std::vector<std::string> AUDIO = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=3"};
std::vector<std::string> x264(bool open_gop, int keyint = 15) {
    const std::string k = std::to_string(keyint);
    return {"-c:v",         "libx264",
            "-pix_fmt",     "yuv420p",
            "-bf",          "3",
            "-x264-params", "keyint=" + k + ":min-keyint=" + k + ":scenecut=0" + (open_gop ? ":open-gop=1" : "")};
}
std::vector<std::string> x265(bool open_gop) {
    return {
        "-c:v",
        "libx265",
        "-pix_fmt",
        "yuv420p",
        "-x265-params",
        std::string("keyint=15:min-keyint=15:scenecut=0:bframes=3:log-level=error:open-gop=") + (open_gop ? "1" : "0")};
}
const std::vector<std::string> MPEG2_VIDEO = {"-c:v", "mpeg2video", "-g", "15", "-bf", "2", "-b:v", "600k"};
const std::vector<std::string> MPEG2 = join({MPEG2_VIDEO, {"-c:a", "mp2"}});
const std::vector<std::string> AAC = {"-c:a", "aac"};

struct Source {
    std::string name;
    std::string file;
    std::vector<std::string> args;
};

const std::vector<Source>& sources() {
    static const std::vector<Source> all = {
        {"h264_mp4", "table_h264.mp4", join({VIDEO, AUDIO, x264(false), AAC})},
        {"h264_mkv", "table_h264.mkv", join({VIDEO, AUDIO, x264(false), AAC})},
        // Every fifth frame dropped: frame durations of 1/30 s and 1/15 s, groups of 12 frames.
        {"h264_vfr_mkv", "table_h264_vfr.mkv",
         join({VIDEO, AUDIO, {"-vf", "select=not(eq(mod(n\\,5)\\,3))", "-fps_mode", "vfr"}, x264(false, 12), AAC})},
        {"h264_ts", "table_h264.ts", join({VIDEO, AUDIO, x264(false), AAC})},
        {"h264_open_ts", "table_h264_open.ts", join({VIDEO, AUDIO, x264(true), AAC})},
        {"hevc_mp4", "table_hevc.mp4", join({VIDEO, AUDIO, x265(false), {"-tag:v", "hvc1"}, AAC})},
        {"hevc_open_mp4", "table_hevc_open.mp4", join({VIDEO, AUDIO, x265(true), {"-tag:v", "hvc1"}, AAC})},
        {"hevc_mkv", "table_hevc.mkv", join({VIDEO, AUDIO, x265(false), AAC})},
        {"hevc_open_mkv", "table_hevc_open.mkv", join({VIDEO, AUDIO, x265(true), AAC})},
        {"mpeg2_open_ts", "table_mpeg2_open.ts", join({VIDEO, AUDIO, MPEG2})},
        {"mpeg2_open_ps", "table_mpeg2_open.mpg", join({VIDEO, AUDIO, MPEG2})},
        // MXF holds PCM audio only.
        {"mpeg2_open_pcm_mkv", "table_mpeg2_open_pcm.mkv", join({VIDEO, AUDIO, MPEG2_VIDEO, {"-c:a", "pcm_s16le"}})},
        {"h264_flv", "table_h264.flv", join({VIDEO, AUDIO, x264(false), AAC})},
        // The AV1 encoder is the slowest by far: the smallest pictures.
        {"av1_mkv", "table_av1.mkv",
         join({{"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30:duration=3"},
               AUDIO,
               {"-c:v", "libaom-av1", "-cpu-used", "8", "-row-mt", "1", "-g", "15", "-keyint_min", "15", "-b:v", "200k",
                "-pix_fmt", "yuv420p", "-c:a", "libopus"}})},
    };
    return all;
}

struct Case {
    int source;
    std::string out_ext;
    VideoExportMode mode;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << sources()[static_cast<std::size_t>(c.source)].name << " -> " << c.out_ext << " mode "
        << static_cast<int>(c.mode);
}

std::vector<Case> cases() {
    const std::vector<std::pair<std::string, std::vector<std::string>>> outputs = {
        {"h264_mp4", {".mp4", ".avi"}},
        {"h264_mkv", {".mkv", ".mp4"}},
        {"h264_vfr_mkv", {".mkv"}},
        {"h264_ts", {".ts"}},
        {"h264_open_ts", {".ts", ".mp4"}},
        {"hevc_mp4", {".mp4"}},
        {"hevc_open_mp4", {".mp4", ".mkv"}},
        {"hevc_mkv", {".mkv"}},
        {"hevc_open_mkv", {".mkv"}},
        {"mpeg2_open_ts", {".ts", ".mpg"}},
        {"mpeg2_open_ps", {".mpg", ".mkv"}},
        {"mpeg2_open_pcm_mkv", {".mxf"}},
        {"h264_flv", {".mp4"}},
        {"av1_mkv", {".mkv"}},
    };
    std::vector<Case> out;
    for (const auto& [name, exts] : outputs) {
        int index = 0;
        while (sources()[static_cast<std::size_t>(index)].name != name) ++index;
        for (const auto& ext : exts)
            for (const auto mode : {VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES, VideoExportMode::RECODE})
                out.push_back({index, ext, mode});
    }
    return out;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return sources()[static_cast<std::size_t>(info.param.source)].name + "_to_" + info.param.out_ext.substr(1) + "_" +
           mode_name(info.param.mode);
}

// What the index says the output must hold: the kept spans of the source (file-local seconds) and,
// among them, the spans whose pictures are copied and so must decode to the source's very pictures.
struct Expectation {
    std::vector<std::pair<double, double>> kept;
    std::vector<std::pair<double, double>> copied;
    long long frames = 0;
};

Expectation expectation(const MediaContainer& mc, VideoExportMode mode) {
    Expectation e;
    const Fraction start = mc.start_time;
    const auto& starts = mc.gop_start_times_pts_s;
    const Fraction tb = *mc.video_time_base();
    auto gop_end = [&](std::size_t k) { return k + 1 < starts.size() ? starts[k + 1] - start : mc.duration; };
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const Fraction gs = starts[k] - start;
        const Fraction ge = gop_end(k);
        const Fraction key = Fraction(mc.gops[k].keyframe_pts) * tb - start;
        for (const auto& [s, en] : RANGES) {
            const bool overlaps = gs < en && ge > s;
            const bool whole = gs >= s && ge <= en;
            if (mode == VideoExportMode::KEYFRAMES && overlaps) {
                e.kept.emplace_back(gs.to_double(), ge.to_double());
                e.copied.emplace_back(key.to_double(), ge.to_double());
            } else if (mode == VideoExportMode::SPLICORA && whole) {
                e.copied.emplace_back(key.to_double(), ge.to_double());
            }
        }
    }
    if (mode != VideoExportMode::KEYFRAMES)
        for (const auto& [s, en] : RANGES) e.kept.emplace_back(s.to_double(), en.to_double());
    for (const Fraction& t : mc.video_frame_times()) {
        const double local = (t - start).to_double();
        for (const auto& [s, en] : e.kept)
            if (local >= s - 1e-9 && local < en - 1e-9) ++e.frames;
    }
    return e;
}

class EngineTable : public ::testing::TestWithParam<Case> {};

TEST_P(EngineTable, KeepsEveryFrameOfTheRanges) {
    const Case c = GetParam();
    const Source& src = sources()[static_cast<std::size_t>(c.source)];
    const fs::path source = vlr::test::ffmpeg_fixture(src.file, src.args);
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    ASSERT_NE(mc.video_stream, nullptr);
    ASSERT_GE(mc.gops.size(), 6u);  // MPEG-2 ends on a one-picture group
    const fs::path dir = vlr::test::scratch_dir("table_" + case_name({c, 0}));
    const fs::path out = dir / ("out" + c.out_ext);
    AudioExportInfo audio;
    audio.output_tracks.push_back(AudioExportSettings{"passthru"});
    splicora_cut(mc, RANGES, out.string(),
                 {.audio_export_info = &audio,
                  .log_level = "error",
                  .video_settings = VideoSettings{c.mode, VideoExportQuality::NORMAL}});
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    const Expectation want = expectation(mc, c.mode);
    EXPECT_EQ(decode_errors(out), "");
    EXPECT_EQ(decoded_frame_count(out, "v"), want.frames);
    EXPECT_EQ(video_timestamp_faults(out), "");

    const auto matches = compare_frames(out, source, want.kept);
    ASSERT_TRUE(matches.has_value()) << "pictures do not line up with the source's";
    // x265's frame-parallel rate control (cu-tree over the lookahead) does not give the same
    // quantisers twice when its threads are held up, so one re-encoded picture may come out some
    // 3 dB below the rest (the ffmpeg tool alone shows it). For x265 the 35 dB holds for the mean
    // of the re-encoded pictures, and each must still stay well above what a neighbouring picture
    // scores (22-28 dB here), which is what a misplaced picture or a wrong reference gives.
    const bool x265_rate_control = src.name.rfind("hevc", 0) == 0;
    double recoded_psnr_sum = 0;
    int recoded = 0;
    for (const auto& m : *matches) {
        bool copied = false;
        for (const auto& [s, e] : want.copied)
            copied = copied || (m.source_time >= s - 1e-6 && m.source_time < e - 1e-6);
        if (copied) {
            EXPECT_TRUE(std::isinf(m.psnr)) << "copied picture at " << m.source_time << " differs: " << m.psnr << " dB";
        } else {
            EXPECT_GE(m.psnr, x265_rate_control ? 31.0 : 35.0) << "picture at " << m.source_time;
            recoded_psnr_sum += std::min(m.psnr, 100.0);
            ++recoded;
        }
    }
    if (recoded > 0) EXPECT_GE(recoded_psnr_sum / recoded, 35.0) << "mean of the re-encoded pictures";

    const auto v = stream_span(out, "v");
    const auto a = stream_span(out, "a");
    ASSERT_TRUE(v && a);
    const double audio_frame = 1152.0 / 48000.0;  // the longest frame of these sources (MP2)
    EXPECT_NEAR(*a, *v, 2 * audio_frame + 1e-3) << "audio out of step with the video";
}

INSTANTIATE_TEST_SUITE_P(Sources, EngineTable, ::testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace splicora
