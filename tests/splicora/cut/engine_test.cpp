// End-to-end runs of the cutting engine on generated media.
#include "cut_checks.h"

#include "splicora/splicora_cut.h"
#include "splicora/track_cutters.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace splicora {
namespace {

namespace fs = std::filesystem;
using namespace cut_test;

// Must match the rate=30 in video_input: the checks use it to turn frame counts into seconds and
// back.
constexpr double FPS = 30.0;
// Length of one AAC packet, 1024 samples at 48 kHz or about 21.3 ms. The sync checks use it as
// their unit of tolerance.
constexpr double AUDIO_FRAME = 1024.0 / 48000.0;

Fraction F(std::int64_t n, std::int64_t d = 1) { return Fraction(n, d); }

// Six seconds, 30 fps, one-second groups of pictures; kept: 0.5-3.4 s and 4.2 s to the end.
std::vector<TimeRange> kept_ranges(const MediaContainer& mc) { return {{F(1, 2), F(17, 5)}, {F(21, 5), mc.duration}}; }
// The kept_ranges values again as doubles, for the frame count and the PSNR check. The last end is
// written out as 6.0 where kept_ranges takes mc.duration, so a change of fixture length or of a
// range has to be made in both.
const std::vector<std::pair<double, double>> RANGES_D = {{0.5, 3.4}, {4.2, 6.0}};
// Groups of pictures wholly inside those ranges.
const std::vector<int> WHOLE_GOPS = {1, 2, 5};

std::vector<std::string> video_input(double seconds, const std::string& size = "320x240") {
    return {"-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=30:duration=" + std::to_string(seconds)};
}
std::vector<std::string> audio_input(double seconds) {
    return {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + std::to_string(seconds)};
}
// Order matters to ffmpeg, which applies options to the next file named: both inputs have to come
// before the codec options, or those would be read as input options.
std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Fixture {
    // Becomes part of the GoogleTest case name, so only letters, digits and underscores fit here.
    std::string name;
    std::string file;
    std::vector<std::string> args;
    std::string out_ext;
    bool has_video = true;
    // Turns on the picture comparison with the source, which runs in SPLICORA mode only.
    bool check_psnr = false;
    // Compares the packets of the groups in WHOLE_GOPS with the source's, also in SPLICORA mode
    // only. It needs a source with exactly six groups.
    bool check_gops = true;
};

// A fixed interval of 30 frames without scene-cut key frames puts a group start on each whole
// second. WHOLE_GOPS and the count of 180 in expected_frames depend on that.
const std::vector<std::string> X264 = {"-c:v", "libx264", "-pix_fmt",     "yuv420p",
                                       "-bf",  "2",       "-x264-params", "keyint=30:min-keyint=30:scenecut=0"};

// Tests pick entries by index, so the Range in the instantiation below has to cover the length of
// this list. Fields left out at the end of an entry keep the defaults of Fixture.
std::vector<Fixture> fixtures() {
    return {
        {"h264_aac_mp4", "cut_h264_aac.mp4", h264_aac_mp4_args(), ".mp4", true, true},
        // The slower encoders get smaller pictures.
        {"hevc_open_gop", "cut_hevc_open_gop.mp4",
         join({video_input(6, "160x120"),
               audio_input(6),
               {"-c:v", "libx265", "-pix_fmt", "yuv420p", "-x265-params",
                "keyint=30:min-keyint=30:scenecut=0:open-gop=1:bframes=3:log-level=error", "-c:a", "aac"}}),
         ".mp4", true, true},
        {"vp9_opus_webm", "cut_vp9_opus.webm",
         join({video_input(6, "160x120"),
               audio_input(6),
               {"-c:v", "libvpx-vp9", "-g", "30", "-keyint_min", "30", "-deadline", "realtime", "-cpu-used", "8",
                "-b:v", "400k", "-c:a", "libopus"}}),
         ".webm"},
        {"mpegts_offset", "cut_h264_offset.ts",
         join({video_input(6), audio_input(6), X264, {"-c:a", "aac", "-output_ts_offset", "10"}}), ".ts"},
    };
}

struct Run {
    fs::path out;
    std::map<std::string, long long> stats;
    std::vector<long long> progress;
};

class Recorder : public ProgressCallback {
public:
    // Kept in the order of arrival, because the test reads meaning from the first and the last
    // value.
    std::vector<long long> values;
    void emit(long long v) override { values.push_back(v); }
};

// One entry per audio track of the source, so that each track is copied, not re-encoded.
AudioExportInfo passthru_all(const MediaContainer& mc) {
    AudioExportInfo info;
    for (std::size_t i = 0; i < mc.audio_tracks.size(); ++i)
        info.output_tracks.push_back(AudioExportSettings{"passthru", std::nullopt, std::nullopt, std::nullopt});
    return info;
}

// Counts the frames whose start time i/30 lies in a kept range, start included and end excluded.
long long expected_frames(VideoExportMode mode) {
    // 0.5-3.4 s touches groups 0 to 3 and 4.2-6 s touches 4 and 5: six groups of 30 frames.
    if (mode == VideoExportMode::KEYFRAMES) return 180;  // every group overlaps a kept range
    long long n = 0;
    // 0.5-3.4 s gives 102 - 15 = 87 frames and 4.2-6 s gives 180 - 126 = 54, so 141 in all.
    // Without the 1e-9, a product such as 3.4 * 30 that rounds to just above 102 would be raised
    // to 103.
    for (const auto& [s, e] : RANGES_D) n += std::llround(std::ceil(e * FPS - 1e-9) - std::ceil(s * FPS - 1e-9));
    return n;
}

// Checks that hold in each mode. A failed ASSERT here leaves only this helper, and the calling
// test goes on with its own checks.
void check_output(const Fixture& fx, const fs::path& source, const fs::path& out, VideoExportMode mode,
                  long long want_frames, int ranges_in_file) {
    SCOPED_TRACE(out.string());
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(decode_errors(out), "");
    if (fx.out_ext == ".webm") EXPECT_EQ(format_tag(out, "ENCODED_BY"), "Vellaro 2.0.3");
    const long long frames = decoded_frame_count(out, "v");
    EXPECT_EQ(frames, want_frames);
    const auto v = stream_span(out, "v");
    const auto a = stream_span(out, "a");
    ASSERT_TRUE(v && a);
    // One frame of slack, plus 1 ms because Matroska and WebM store times in milliseconds by
    // default.
    EXPECT_NEAR(*v, want_frames / FPS, 1.0 / FPS + 1e-3);
    // Copied audio can only be cut between packets, so each range may add up to a packet of
    // difference. Two ranges allow 2 * 21.3 + 1, or about 43.7 ms.
    EXPECT_NEAR(*a, *v, ranges_in_file * AUDIO_FRAME + 1e-3) << "audio out of sync";
}

// The parameter is an index into fixtures() and the export mode.
class EngineModes : public ::testing::TestWithParam<std::tuple<int, VideoExportMode>> {};

TEST_P(EngineModes, WritesKeptRanges) {
    const Fixture fx = fixtures()[std::get<0>(GetParam())];
    const VideoExportMode mode = std::get<1>(GetParam());
    const fs::path source = vlr::test::ffmpeg_fixture(fx.file, fx.args);
    ASSERT_FALSE(source.empty());
    MediaContainer mc(source.string());
    // A folder for each fixture and mode, since the test later counts the files in it.
    const fs::path dir = vlr::test::scratch_dir("cut_" + fx.name + "_" + std::to_string(static_cast<int>(mode)));
    const fs::path out = dir / ("out" + fx.out_ext);
    const AudioExportInfo audio = passthru_all(mc);
    Recorder progress;
    std::map<std::string, long long> stats;
    // The options hold pointers to audio, progress and stats, so these three have to live until
    // the call returns.
    splicora_cut(mc, kept_ranges(mc), out.string(),
                 {.audio_export_info = &audio,
                  .log_level = "error",
                  .progress = &progress,
                  .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL},
                  .stats_out = &stats});

    check_output(fx, source, out, mode, expected_frames(mode), 2);
    // Progress: the total, one value per segment, the final count.
    ASSERT_GE(progress.values.size(), 2u);
    const long long total = progress.values.front();
    EXPECT_EQ(progress.values.back(), total);
    // Six segments, for example, give eight values: 6 first, one for each segment, and 6 again at
    // the end.
    EXPECT_EQ(static_cast<long long>(progress.values.size()), total + 2);
    // No temporary files stay behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    if (mode == VideoExportMode::SPLICORA) {
        // Copied packets are counted under one of two keys, depending on whether their group was
        // copied whole or in part, so only the sum is tested. A counter that was never set reads
        // as 0 through operator[].
        EXPECT_GT(stats["remuxed_packets"] + stats["hybrid_recode_remuxed_packets"], 0);
        EXPECT_GT(stats["recoded_frames"], 0);
        if (fx.name == "hevc_open_gop") {
            // Groups opened by a CRA picture after a cut: only their leading pictures are re-encoded.
            ASSERT_TRUE(mc.gops.size() > 5 && mc.gops[5].has_rasl);
            // Leading pictures may refer to the group before the CRA picture. Group 5 follows a
            // piece cut at 4.2 s, where the original references are no longer in the output, so
            // copying these pictures would break their decoding.
            EXPECT_GT(stats["hybrid_recode_leading_frames"], 0);
            EXPECT_GT(stats["hybrid_recode_remuxed_packets"], 0);
        }
        if (fx.check_gops) {
            const auto src_gops = gops_of(video_packets(source));
            const auto out_packets = video_packets(out);
            // Has to stop the test on a mismatch, as the loop below indexes up to group 5.
            ASSERT_EQ(src_gops.size(), 6u);
            for (int g : WHOLE_GOPS) {
                // Groups opened after a cut lose their leading pictures in H.265: compare the rest.
                std::vector<VideoPacket> gop = src_gops[g];
                // Groups 1 and 5 follow a re-encoded piece. Group 2 follows group 1, which is
                // itself copied, so its references are intact and it is compared with its leading
                // pictures included.
                if (stats["hybrid_recode_leading_frames"] > 0 && g != 2) {
                    // Packets are in decoding order: the key picture comes first, and the leading
                    // pictures after it carry earlier times. Dropping what is shown before the key
                    // picture therefore removes just those.
                    const double key_time = gop.front().time;
                    std::vector<VideoPacket> kept;
                    for (const auto& p : gop)
                        if (p.time >= key_time - 1e-9) kept.push_back(p);
                    gop = kept;
                }
                EXPECT_TRUE(contains_run(out_packets, gop)) << "group " << g << " not copied unchanged";
            }
        }
        if (fx.check_psnr) {
            // Measured over the kept ranges only. A missing result fails the test and does not
            // count as a pass.
            const auto psnr = min_psnr(out, source, RANGES_D);
            ASSERT_TRUE(psnr.has_value());
            EXPECT_GE(*psnr, 35.0);
        }
    } else if (mode == VideoExportMode::KEYFRAMES) {
        EXPECT_EQ(stats["recoded_frames"], 0);
        // The same 180 as in expected_frames: whole groups are kept and each packet is copied.
        EXPECT_EQ(stats["remuxed_packets"] + stats["hybrid_recode_remuxed_packets"], 180);
    } else {
        EXPECT_EQ(stats["remuxed_packets"], 0);
        // All 141 kept frames pass through the encoder, including those of groups that SPLICORA
        // mode would copy.
        EXPECT_EQ(stats["recoded_frames"], expected_frames(mode));
    }
}

// GoogleTest needs these names to be unique; fixture name and mode together identify a case.
std::string case_name(const ::testing::TestParamInfo<std::tuple<int, VideoExportMode>>& info) {
    return fixtures()[std::get<0>(info.param)].name + "_" + mode_name(std::get<1>(info.param));
}

// Range leaves out its upper end, so this runs indices 0 to 3 in three modes, 12 cases. A fixture
// added to the list does not run until the 4 is raised.
INSTANTIATE_TEST_SUITE_P(Fixtures, EngineModes,
                         ::testing::Combine(::testing::Range(0, 4),
                                            ::testing::Values(VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES,
                                                              VideoExportMode::RECODE)),
                         case_name);

// An MP4 trimmed without re-encoding (`-ss 1.3 -c copy`): its edit list starts inside a group of
// pictures, whose earlier pictures the file holds as references but players never show. A range
// kept from the file's start brings none of them back, and picture and sound start at 0.
class TrimmedMp4Test : public ::testing::Test {
protected:
    void SetUp() override {
        // With -ss ahead of -i, ffmpeg seeks to the key picture at 1 s and copies from there; the
        // edit list hides the 0.3 s before the requested start.
        late = vlr::test::ffmpeg_fixture("cut_trimmed_1_3.mp4",
                                         {"-ss", "1.3", "-i", h264_aac_mp4().string(), "-c", "copy"});
        ASSERT_FALSE(late.empty());
        mc = std::make_unique<MediaContainer>(late.string());
        // The index must list only the pictures a player shows. If it counted the hidden ones too,
        // the ranges built from it in the tests would mean something else. A failure in SetUp
        // keeps the test body from running.
        ASSERT_EQ(static_cast<long long>(mc->video_frame_times().size()), decoded_frame_count(late, "v"));
        ASSERT_EQ(mc->video_frame_seconds.front(), 0.0);
    }
    // The output holds the source's shown pictures from 0 to `kept_end`, with its sound beside them.
    void check(const fs::path& out, double kept_end, int ranges_in_file) const {
        SCOPED_TRACE(out.string());
        EXPECT_EQ(decode_errors(out), "");
        const auto matches = compare_frames(out, late, {{0.0, kept_end}});
        ASSERT_TRUE(matches.has_value()) << decoded_frame_count(out, "v") << " pictures for "
                                         << std::llround(kept_end * FPS);
        // Whole frame counts: 2.5 s is 75 pictures, 2.7 s is 81. Rounding absorbs the
        // floating-point error of the product.
        ASSERT_EQ(static_cast<long long>(matches->size()), std::llround(kept_end * FPS));
        for (const auto& m : *matches) EXPECT_GE(m.psnr, 35.0) << "picture at " << m.source_time;
        // Picture and sound start together; before the picture at most the encoder's priming
        // packet (which Matroska keeps in front of it, every stream moved on by a frame for it),
        // none of the trimmed-away sound.
        const DecodedAudio sound = decoded_audio(out);
        // A video frame (33.3 ms) is longer than an audio packet (21.3 ms), so the limit is about
        // 34.3 ms.
        EXPECT_LE(sound.video_start, std::max(AUDIO_FRAME, 1.0 / FPS) + 1e-3);
        EXPECT_NEAR(sound.audio_start, sound.video_start, AUDIO_FRAME + 1e-3);
        const auto v = stream_span(out, "v");
        const auto a = stream_span(out, "a");
        ASSERT_TRUE(v && a);
        EXPECT_NEAR(*v, kept_end, 1.0 / FPS + 1e-3);
        // One packet more than the cuts account for, to leave room for the priming packet.
        EXPECT_NEAR(*a, *v, (ranges_in_file + 1) * AUDIO_FRAME + 1e-3) << "audio out of sync";
    }
    // The result points to `audio` and to this fixture's stats, so the caller has to keep `audio`
    // in a variable until the export is done.
    CutOptions options(const AudioExportInfo& audio, VideoExportMode mode, bool segments = false) {
        return {.audio_export_info = &audio,
                .log_level = "error",
                .video_settings = VideoSettings{mode, VideoExportQuality::NORMAL},
                .segment_mode = segments,
                .stats_out = &stats};
    }

    fs::path late;
    std::unique_ptr<MediaContainer> mc;
    // GoogleTest builds a new fixture object for each test, so the counters start empty.
    std::map<std::string, long long> stats;
};
class TrimmedMp4 : public TrimmedMp4Test,
                   public ::testing::WithParamInterface<std::tuple<VideoExportMode, std::string>> {};
// Parameters come in through WithParamInterface, which lets both suites share SetUp and check
// although their parameter types differ.
class TrimmedMp4Segments : public TrimmedMp4Test, public ::testing::WithParamInterface<VideoExportMode> {};

// "Keyframes only" keeps whole groups: the shown pictures of the groups a range overlaps (the
// source's groups start at 1 s, 2 s and 3 s: 0.7 s, 1.7 s and 2.7 s into the trimmed file).
double kept_end_of(VideoExportMode mode, double end, double group_end) {
    return mode == VideoExportMode::KEYFRAMES ? group_end : end;
}

TEST_P(TrimmedMp4, ARangeFromItsStartKeepsOnlyThePicturesPlayersShow) {
    const auto [mode, ext] = GetParam();
    const fs::path out = vlr::test::scratch_dir("cut_trimmed_" + mode_name(mode) + "_" + ext) / ("out." + ext);
    const AudioExportInfo audio = passthru_all(*mc);
    splicora_cut(*mc, {{mc->start_time, mc->start_time + F(5, 2)}}, out.string(), options(audio, mode));
    // In source time the range ends at 2.5 + 1.3 = 3.8 s, inside the group from 3 s to 4 s.
    // Keyframe mode keeps that group to its end, 4 - 1.3 = 2.7 s.
    check(out, kept_end_of(mode, 2.5, 2.7), 1);
    if (mode == VideoExportMode::RECODE) EXPECT_EQ(stats["remuxed_packets"], 0);
}

TEST_P(TrimmedMp4Segments, TheFirstFileKeepsOnlyThePicturesPlayersShow) {
    const VideoExportMode mode = GetParam();
    const fs::path dir = vlr::test::scratch_dir("cut_trimmed_segments_" + mode_name(mode));
    const AudioExportInfo audio = passthru_all(*mc);
    const std::vector<TimeRange> ranges = {{mc->start_time, mc->start_time + F(1)},
                                           {mc->start_time + F(2), mc->start_time + F(5, 2)}};
    splicora_cut(*mc, ranges, (dir / "part_#.mp4").string(), options(audio, mode, true));
    // Only the first file starts at the edit list's start. Its range ends at 2.3 s in source time,
    // so keyframe mode runs on to 3 s, which is 1.7 s here.
    check(dir / "part_1.mp4", kept_end_of(mode, 1.0, 1.7), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, TrimmedMp4,
                         ::testing::Combine(::testing::Values(VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES,
                                                              VideoExportMode::RECODE),
                                            ::testing::Values(std::string("mp4"), std::string("mkv"))),
                         [](const auto& info) {
                             // The extension is passed without its dot, which a GoogleTest name
                             // could not contain.
                             return mode_name(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });
INSTANTIATE_TEST_SUITE_P(Modes, TrimmedMp4Segments,
                         ::testing::Values(VideoExportMode::SPLICORA, VideoExportMode::KEYFRAMES,
                                           VideoExportMode::RECODE),
                         [](const auto& info) { return mode_name(info.param); });

}  // namespace
}  // namespace splicora
