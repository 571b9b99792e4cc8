#include "splicora/media_container.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include <cstring>

namespace splicora {
namespace {

namespace fs = std::filesystem;
using vlr::test::ffmpeg_fixture;

const std::vector<std::string> kVideoSource = {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25"};

std::vector<std::string> with_source(std::vector<std::string> args) {
    std::vector<std::string> all = kVideoSource;
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// 4 s of H.264 at 25 fps with B-frames and closed GOPs of 25 frames.
fs::path h264_closed_mp4() {
    return ffmpeg_fixture("h264_closed.mp4",
                          with_source({"-t", "4", "-c:v", "libx264", "-bf", "2", "-x264-params",
                                       "keyint=25:min-keyint=25:scenecut=0", "-pix_fmt", "yuv420p"}));
}

// Open GOPs: the later keyframes are non-IDR I slices. In MPEG-TS each carries its SPS and PPS.
std::vector<std::string> h264_open_gop_args() {
    return with_source({"-t", "4", "-c:v", "libx264", "-bf", "2", "-x264-params",
                        "keyint=25:min-keyint=25:scenecut=0:open-gop=1", "-pix_fmt", "yuv420p"});
}

fs::path h265_open_gop_mp4() {
    return ffmpeg_fixture("h265_open.mp4",
                          with_source({"-t", "4", "-c:v", "libx265", "-x265-params",
                                       "keyint=25:min-keyint=25:scenecut=0:open-gop=1:bframes=3:log-level=error",
                                       "-pix_fmt", "yuv420p"}));
}

// Three intra frames at 0, 40 and 80 ms in a time base of 1/1000.
fs::path three_frame_mkv(const std::string& offset) {
    std::vector<std::string> args = {"-f",   "lavfi", "-i", "testsrc2=size=64x48:rate=25", "-frames:v", "3", "-c:v",
                                     "ffv1", "-g",    "1"};
    if (!offset.empty()) args.insert(args.end(), {"-output_ts_offset", offset});
    return ffmpeg_fixture("three_frames" + offset + ".mkv", args);
}

fs::path audio_m4a() {
    return ffmpeg_fixture("tone.m4a", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-c:a", "aac"});
}

fs::path write_text(const std::string& name, const std::string& text) {
    const fs::path dir = vlr::test::binary_dir() / "fixtures";
    fs::create_directories(dir);
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

const char* kSrt =
    "1\n00:00:00,500 --> 00:00:01,000\nHello\n\n"
    "2\n00:00:01,500 --> 00:00:02,000\nWorld\n\n";

Fraction F(std::int64_t n, std::int64_t d = 1) { return Fraction(n, d); }

TEST(MediaContainer, H264ClosedGopsWithBFrames) {
    MediaContainer mc(h264_closed_mp4().string());
    ASSERT_NE(mc.video_stream, nullptr);
    EXPECT_EQ(mc.start_time, 0);
    EXPECT_EQ(mc.duration, 4);
    ASSERT_EQ(mc.video_frame_times_pts.size(), 100u);
    EXPECT_TRUE(std::is_sorted(mc.video_frame_times_pts.begin(), mc.video_frame_times_pts.end()));
    EXPECT_EQ(mc.video_frame_times().size(), 100u);
    EXPECT_EQ(mc.video_frame_times()[1], F(1, 25));  // 512 ticks of 1/12800
    EXPECT_EQ(mc.video_gop_indices, (std::vector<int>{0, 25, 50, 75}));
    EXPECT_EQ(mc.video_keyframe_indices, (std::vector<int>{0, 25, 50, 75}));
    EXPECT_EQ(mc.gop_start_times_pts_s, (std::vector<Fraction>{0, 1, 2, 3}));
    EXPECT_EQ(mc.gop_start_times_dts, (std::vector<std::int64_t>{-1024, 11776, 24576, 37376}));
    EXPECT_EQ(mc.gop_needs_priming, (std::vector<bool>{false, false, false, false}));
    ASSERT_EQ(mc.gops.size(), 4u);
    const GOPMetadata second{.start_dts = 11776,
                             .end_dts = 24064,
                             .start_nal_type = 5,
                             .keyframe_pts = 12800,
                             .has_leading = false,
                             .leading_end_dts = std::nullopt,
                             .has_rasl = false,
                             .needs_priming = false};
    EXPECT_EQ(mc.gops[1], second);
    EXPECT_EQ(mc.gops[3].end_dts, 49664);  // the largest video DTS of the file
    EXPECT_EQ(mc.max_dts_offset, 2048);
    EXPECT_EQ(mc.median_frame_duration_pts, 512);
    for (std::int64_t pts : mc.video_frame_times_pts) EXPECT_EQ(mc.video_pts_to_duration(pts), 512) << pts;
    EXPECT_EQ(mc.video_pts_to_duration(1), std::nullopt);  // no frame's PTS
    // NAL types follow the frames into presentation order.
    for (long long i : {0, 25, 50, 75}) EXPECT_EQ(mc.nal_type_at_index(i), 5) << i;
    for (long long i : {1, 24, 26, 99}) EXPECT_EQ(mc.nal_type_at_index(i), 1) << i;
    EXPECT_EQ(mc.nal_type_at_index(100), std::nullopt);
    EXPECT_EQ(mc.gop_index_at_frame(24), 0);
    EXPECT_EQ(mc.gop_index_at_frame(25), 1);
    EXPECT_EQ(mc.gop_index_at_frame(1000), 3);
    EXPECT_TRUE(mc.audio_tracks.empty());
    EXPECT_TRUE(mc.subtitle_tracks.empty());
}

TEST(MediaContainer, H264MpegTsHasStartOffsetAndInbandParameterSets) {
    MediaContainer mc(ffmpeg_fixture("h264_open.ts", h264_open_gop_args()).string());
    // Times are absolute: the stream starts 1.48 s into the transport stream's clock.
    EXPECT_GT(mc.start_time, 1);
    EXPECT_EQ(mc.video_frame_times().front(), F(37, 25));
    ASSERT_EQ(mc.gops.size(), 4u);
    std::vector<std::optional<int>> types;
    for (const auto& g : mc.gops) types.push_back(g.start_nal_type);
    EXPECT_EQ(types, (std::vector<std::optional<int>>{5, 1, 1, 1}));
    EXPECT_EQ(mc.gop_needs_priming, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(mc.video_keyframe_indices, (std::vector<int>{0, 25, 50, 75}));
    EXPECT_EQ(mc.gop_start_times_pts_s.front(), F(37, 25));
    EXPECT_EQ(mc.max_dts_offset, 14400);  // 4 frames of 3600 ticks (1/90000)
    EXPECT_EQ(mc.median_frame_duration_pts, 3600);
    // A frame-local query adds and removes the offset.
    EXPECT_EQ(mc.get_frame_time_at_or_before(F(1, 25) + mc.video_frame_times().front() - mc.start_time),
              mc.video_frame_times()[1] - mc.start_time);
}

TEST(MediaContainer, H264OpenGroupsWithParameterSetsInTheExtradataOnly) {
    // MP4 keeps the parameter sets in the avcC only: the non-IDR I pictures that MP4 marks as
    // sync samples still open groups, and those groups need the previous one for their leading
    // B-pictures, as in MPEG-TS where the parameter sets come in band.
    MediaContainer mc(ffmpeg_fixture("h264_open.mp4", h264_open_gop_args()).string());
    ASSERT_EQ(mc.gops.size(), 4u);
    std::vector<std::optional<int>> types;
    for (const auto& g : mc.gops) types.push_back(g.start_nal_type);
    EXPECT_EQ(types, (std::vector<std::optional<int>>{5, 1, 1, 1}));
    EXPECT_EQ(mc.gop_needs_priming, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(mc.video_keyframe_indices, (std::vector<int>{0, 25, 50, 75}));
}

TEST(MediaContainer, FramesBeforeTheFirstKeyframeBelongToNoGroup) {
    // Copied from the middle of a group: ten frames (two of them without a DTS) precede the first
    // keyframe at 500 ms.
    MediaContainer mc(
        ffmpeg_fixture("h264_mid_gop.mkv", {"-i", h264_closed_mp4().string(), "-ss", "0.5", "-c", "copy", "-copyinkf"})
            .string());
    ASSERT_EQ(mc.video_frame_times_pts.size(), 85u);
    EXPECT_EQ(mc.video_frame_times_pts.front(), 60);
    EXPECT_EQ(mc.video_gop_indices, (std::vector<int>{10, 35, 60}));
    EXPECT_EQ(mc.video_keyframe_indices, (std::vector<int>{10, 35, 60}));
    ASSERT_EQ(mc.gops.size(), 3u);
    EXPECT_EQ(mc.gops[0].start_dts, 420);
    EXPECT_EQ(mc.gops[0].keyframe_pts, 500);
    EXPECT_EQ(mc.gop_start_times_pts_s, (std::vector<Fraction>{F(1, 2), F(3, 2), F(5, 2)}));
    EXPECT_EQ(mc.gop_needs_priming, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(mc.max_dts_offset, 160);
    EXPECT_EQ(mc.gop_index_at_frame(3), 0);
    EXPECT_EQ(mc.gop_index_at_frame(35), 1);
}

TEST(MediaContainer, PicturesAnEditListHidesAreNoFrames) {
    // Trimmed without re-encoding: the edit list starts half a second into the group that opens at
    // 1 s, whose first pictures the file holds (as references) but players never show.
    const fs::path late =
        ffmpeg_fixture("h264_trimmed.mp4", {"-ss", "1.5", "-i", h264_closed_mp4().string(), "-c", "copy"});
    MediaContainer mc(late.string());
    // The frames are the pictures players show, from the first one on, at the times they show them.
    const auto probe = vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "v", "-show_entries",
                                               "frame=best_effort_timestamp", "-of", "csv=p=0", late.string()});
    ASSERT_EQ(probe.exit_code, 0) << probe.err;
    std::vector<std::int64_t> shown;
    std::istringstream lines(probe.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) shown.push_back(std::stoll(line));
    ASSERT_GT(shown.size(), 50u);
    EXPECT_EQ(mc.video_frame_times_pts, shown);
    ASSERT_EQ(mc.video_frame_seconds.size(), shown.size());
    EXPECT_EQ(mc.video_frame_seconds.front(), 0.0);
    // The first group starts at its hidden keyframe, before frame 0; the others at their keyframes,
    // which are the only keyframes among the frames.
    ASSERT_EQ(mc.gops.size(), 3u);
    ASSERT_EQ(mc.video_gop_indices.size(), 3u);
    EXPECT_EQ(mc.video_gop_indices.front(), 0);
    const Fraction tb = *mc.video_time_base();
    EXPECT_LT(mc.gops[0].keyframe_pts, mc.video_frame_times_pts.front());
    EXPECT_EQ(mc.gop_start_times_pts_s.front(), Fraction(mc.gops[0].keyframe_pts) * tb);
    for (std::size_t k = 1; k < 3; ++k) {
        const auto at = static_cast<std::size_t>(mc.video_gop_indices[k]);
        EXPECT_EQ(mc.video_frame_times_pts[at], mc.gops[k].keyframe_pts);
        EXPECT_EQ(mc.gop_start_times_pts_s[k], mc.video_frame_times()[at]);
        EXPECT_EQ(mc.gop_start_times_pts_s[k] - mc.gop_start_times_pts_s.front(), Fraction(static_cast<int>(k)));
    }
    EXPECT_EQ(mc.video_keyframe_indices, (std::vector<int>{mc.video_gop_indices[1], mc.video_gop_indices[2]}));
    EXPECT_EQ(mc.get_frame_time_at_or_before(F(0)), F(0));
}

TEST(MediaContainer, H265OpenGopsWithRaslPictures) {
    MediaContainer mc(h265_open_gop_mp4().string());
    ASSERT_EQ(mc.gops.size(), 4u);
    const auto& first = mc.gops[0];
    EXPECT_TRUE(first.start_nal_type == 19 || first.start_nal_type == 20);
    EXPECT_FALSE(first.has_leading);
    EXPECT_FALSE(first.needs_priming);
    EXPECT_EQ(first.leading_end_dts, std::nullopt);
    for (std::size_t k = 1; k < 4; ++k) {
        const auto& g = mc.gops[k];
        EXPECT_EQ(g.start_nal_type, 21) << k;
        EXPECT_TRUE(g.has_leading) << k;
        EXPECT_TRUE(g.has_rasl) << k;
        EXPECT_TRUE(g.needs_priming) << k;
        ASSERT_TRUE(g.leading_end_dts) << k;
        EXPECT_GT(*g.leading_end_dts, g.start_dts) << k;
        EXPECT_LE(*g.leading_end_dts, g.end_dts) << k;
        EXPECT_EQ(g.keyframe_pts, static_cast<std::int64_t>(k) * 12800) << k;
        // The group's first presented frame is a leading picture, shown before the CRA picture.
        EXPECT_LT(mc.gop_start_times_pts_s[k], F(static_cast<std::int64_t>(k))) << k;
        EXPECT_TRUE(is_rasl_nal_type(mc.nal_type_at_index(mc.video_gop_indices[k]))) << k;
    }
    EXPECT_EQ(mc.video_gop_indices, (std::vector<int>{0, 24, 47, 74}));
    EXPECT_EQ(mc.gop_needs_priming, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(mc.nal_type_at_index(25), 21);
}

TEST(MediaContainer, AudioOnlyFile) {
    MediaContainer mc(audio_m4a().string());
    EXPECT_EQ(mc.video_stream, nullptr);
    EXPECT_TRUE(mc.video_frame_times_pts.empty());
    EXPECT_TRUE(mc.gops.empty());
    EXPECT_EQ(mc.nal_type_at_index(0), std::nullopt);
    EXPECT_EQ(mc.median_frame_duration_pts, 0);
    EXPECT_EQ(mc.duration, 2);
    ASSERT_EQ(mc.audio_tracks.size(), 1u);
    const AudioTrack& a = mc.audio_tracks[0];
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(a.media_container, &mc);
    EXPECT_EQ(a.path, mc.path);
    // 2 s at 44.1 kHz in frames of 1024 samples, plus the encoder's priming frame.
    EXPECT_EQ(a.packets.size(), 88u);
    ASSERT_EQ(a.frame_times_pts.size(), a.packets.size());
    ASSERT_EQ(a.frame_times().size(), a.packets.size());
    EXPECT_EQ(a.frame_times()[0], F(-1024, 44100));
    EXPECT_EQ(a.frame_times()[1], F(0));
    EXPECT_EQ(a.frame_times()[2], F(1024, 44100));
    EXPECT_GT(a.packets[5]->size, 0);
    EXPECT_EQ(a.packets[5]->pts, a.frame_times_pts[5]);
    // Without video, snapping uses the audio packets.
    EXPECT_EQ(mc.get_frame_time_at_or_before(F(1, 20)), F(2048, 44100));
    EXPECT_EQ(mc.get_frame_time_at_or_after(F(1, 20)), F(3072, 44100));
    EXPECT_EQ(mc.get_frame_time_at_or_after(F(10)), 2);
    EXPECT_THROW(mc.get_next_frame_time(F(1)), std::logic_error);
}

TEST(MediaContainer, CoverArtIsNoVideoStream) {
    // An m4a with an attached picture (whose one packet carries no PTS): still an audio file.
    MediaContainer mc(
        ffmpeg_fixture("tone_with_cover.m4a", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-f", "lavfi",
                                               "-i", "color=red:size=32x32:duration=0.04", "-map", "0", "-map", "1",
                                               "-c:a", "aac", "-c:v", "mjpeg", "-disposition:v", "attached_pic"})
            .string());
    EXPECT_EQ(mc.video_stream, nullptr);
    EXPECT_TRUE(mc.gops.empty());
    ASSERT_EQ(mc.audio_tracks.size(), 1u);
    EXPECT_EQ(mc.get_frame_time_at_or_before(F(1, 20)), F(2048, 44100));
    EXPECT_EQ(mc.get_frame_time_at_or_after(F(1, 20)), F(3072, 44100));
}

TEST(MediaContainer, MetadataDropsBytesThatAreNoUtf8) {
    MediaContainer mc(
        ffmpeg_fixture("bad_tags.mkv", {"-f", "lavfi", "-i", "sine=duration=0.5", "-c:a", "flac", "-metadata",
                                        "title=ab\xFF"
                                        "c\xE2\x82"
                                        "d\xC3\xA9",
                                        "-metadata:s:a:0", "language=x\xC3"})
            .string());
    const AVDictionaryEntry* title = av_dict_get(mc.av_container->metadata, "title", nullptr, 0);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->value, "abcd\xC3\xA9");
    ASSERT_EQ(mc.audio_tracks.size(), 1u);
    const AVDictionaryEntry* language = av_dict_get(mc.audio_tracks[0].av_stream->metadata, "language", nullptr, 0);
    ASSERT_NE(language, nullptr);
    EXPECT_STREQ(language->value, "x");
}

struct SnapCase {
    Fraction t;
    Fraction expected;
};

TEST(MediaContainer, SnappingTable) {
    MediaContainer mc(three_frame_mkv("").string());
    ASSERT_EQ(mc.video_frame_times_pts, (std::vector<std::int64_t>{0, 40, 80}));
    ASSERT_EQ(mc.duration, F(3, 25));
    ASSERT_EQ(mc.video_time_base(), F(1, 1000));
    const SnapCase next[] = {
        {F(2, 100), 0},  // halfway: the earlier frame
        {F(21, 1000), F(4, 100)},
        {F(805, 10000), F(8, 100)},   // tick 80.5 rounds to the even 80
        {F(815, 10000), F(12, 100)},  // tick 81.5 rounds to 82: past the last frame
        {F(9, 100), F(12, 100)},
        {F(-1), 0},
    };
    for (const auto& c : next) EXPECT_EQ(mc.get_next_frame_time(c.t), c.expected) << c.t;
    const SnapCase before[] = {{F(5, 100), F(4, 100)}, {F(396, 10000), F(4, 100)}, {F(-1), 0}, {F(1), F(8, 100)}};
    for (const auto& c : before) EXPECT_EQ(mc.get_frame_time_at_or_before(c.t), c.expected) << c.t;
    const SnapCase after[] = {
        {F(5, 100), F(8, 100)}, {F(404, 10000), F(4, 100)}, {F(81, 1000), F(12, 100)}, {F(-1), 0}};
    for (const auto& c : after) EXPECT_EQ(mc.get_frame_time_at_or_after(c.t), c.expected) << c.t;
    // Codecs other than H.264 and H.265: every keyframe starts a group, no NAL types.
    EXPECT_EQ(mc.video_gop_indices, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(mc.gops.size(), 3u);
    EXPECT_EQ(mc.gops[1].start_nal_type, std::nullopt);
    for (long long i = 0; i < 3; ++i) EXPECT_EQ(mc.nal_type_at_index(i), std::nullopt) << i;
}

TEST(MediaContainer, SnappingWithStartOffsetIsFileLocal) {
    MediaContainer mc(three_frame_mkv("1.5").string());
    ASSERT_EQ(mc.start_time, F(3, 2));
    ASSERT_EQ(mc.video_frame_times(), (std::vector<Fraction>{F(3, 2), F(154, 100), F(158, 100)}));
    EXPECT_EQ(mc.gop_start_times_pts_s, (std::vector<Fraction>{F(3, 2), F(154, 100), F(158, 100)}));
    const SnapCase next[] = {{F(2, 100), 0}, {F(21, 1000), F(4, 100)}, {F(805, 10000), F(8, 100)}, {F(-1), 0}};
    for (const auto& c : next) EXPECT_EQ(mc.get_next_frame_time(c.t), c.expected) << c.t;
    EXPECT_EQ(mc.get_frame_time_at_or_before(F(5, 100)), F(4, 100));
    EXPECT_EQ(mc.get_frame_time_at_or_before(F(396, 10000)), F(4, 100));
    EXPECT_EQ(mc.get_frame_time_at_or_after(F(5, 100)), F(8, 100));
    EXPECT_EQ(mc.get_frame_time_at_or_after(F(404, 10000)), F(4, 100));
    // Past the last frame the duration (a length, here up to the end of the file) comes back.
    EXPECT_EQ(mc.get_frame_time_at_or_after(F(81, 1000)), mc.duration);
    EXPECT_EQ(mc.get_next_frame_time(F(9, 100)), mc.duration);
}

TEST(MediaContainer, GopIndexAtFrame) {
    // Groups of 30 intra-coded frames (a generic codec: every keyframe opens a group).
    MediaContainer mc(ffmpeg_fixture("gops_30.mkv", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30", "-frames:v",
                                                     "90", "-c:v", "mpeg4", "-g", "30", "-bf", "0"})
                          .string());
    ASSERT_EQ(mc.video_gop_indices, (std::vector<int>{0, 30, 60}));
    const std::pair<long long, int> cases[] = {{29, 0}, {30, 1}, {59, 1}, {60, 2}, {1000, 2}, {-5, 0}};
    for (const auto& [frame, gop] : cases) EXPECT_EQ(mc.gop_index_at_frame(frame), gop) << frame;
    MediaContainer audio(audio_m4a().string());
    EXPECT_EQ(audio.gop_index_at_frame(5), 0);  // no groups at all
}

// Intra frames at the given presentation times in milliseconds (time base 1/1000).
fs::path frames_at(const std::string& name, const std::string& pts_expr, int count) {
    return ffmpeg_fixture(name, {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=1", "-frames:v", std::to_string(count),
                                 "-vf", "settb=1/1000,setpts=" + pts_expr, "-fps_mode", "passthrough", "-enc_time_base",
                                 "1:1000", "-c:v", "ffv1", "-g", "1"});
}

TEST(MediaContainer, FrameDurationsAndMedian) {
    // Neighbour differences 1000 and 1001: the median 1000.5 is rounded down.
    MediaContainer mc(frames_at("uneven.mkv", "if(eq(N\\,2)\\,2001\\,N*1000)", 3).string());
    ASSERT_EQ(mc.video_frame_times_pts, (std::vector<std::int64_t>{0, 1000, 2001}));
    EXPECT_EQ(mc.median_frame_duration_pts, 1000);
    using Lookup = std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>>;
    const Lookup durations = {{0, 1000}, {1000, 1001}, {2001, 1000}, {500, std::nullopt}, {3000, std::nullopt}};
    for (const auto& [pts, d] : durations) EXPECT_EQ(mc.video_pts_to_duration(pts), d) << pts;
    // Every picture's own decoding time is found by its presentation time.
    for (std::int64_t pts : mc.video_frame_times_pts) EXPECT_TRUE(mc.video_pts_to_dts(pts).has_value()) << pts;

    // A repeated PTS is listed twice and keeps the distance to the next larger PTS.
    MediaContainer rep(frames_at("repeated.mkv", "if(eq(N\\,3)\\,2001\\,if(eq(N\\,2)\\,1000\\,N*1000))", 4).string());
    ASSERT_EQ(rep.video_frame_times_pts, (std::vector<std::int64_t>{0, 1000, 1000, 2001}));
    EXPECT_EQ(rep.median_frame_duration_pts, 1000);  // differences 1000, 0, 1001
    for (const auto& [pts, d] : durations) EXPECT_EQ(rep.video_pts_to_duration(pts), d) << pts;
    // Pictures that share a presentation time are not found by it.
    EXPECT_EQ(rep.video_pts_to_dts(1000), std::nullopt);
    EXPECT_TRUE(rep.video_pts_to_dts(2001).has_value());

    // A single frame has no durations.
    MediaContainer one(frames_at("single.mkv", "N*1000", 1).string());
    EXPECT_EQ(one.video_frame_times_pts.size(), 1u);
    EXPECT_EQ(one.median_frame_duration_pts, 0);
    EXPECT_EQ(one.video_pts_to_duration(0), std::nullopt);
    EXPECT_EQ(one.gops.size(), 1u);
}

TEST(MediaContainer, DecodingTimesAreFoundByPresentationTime) {
    // B-frames in MPEG-TS (90 kHz), once as encoded and once with every presentation time moved 8.3
    // hours (2.7e9 ticks) past its decoding time: each picture's decoding time is the one it was
    // demuxed with.
    for (const std::string shift : {"", "+2700000000"}) {
        SCOPED_TRACE(shift);
        const fs::path path =
            ffmpeg_fixture("bframes_pts" + shift + ".ts",
                           with_source({"-t", "2", "-c:v", "libx264", "-bf", "2", "-x264-params", "keyint=10", "-bsf:v",
                                        "setts=pts=PTS" + shift, "-f", "mpegts"}));
        MediaContainer mc(path.string());
        FormatContextPtr in;
        {
            AVFormatContext* raw = nullptr;
            ASSERT_EQ(avformat_open_input(&raw, path.c_str(), nullptr, nullptr), 0);
            in.reset(raw);
        }
        PacketPtr pkt = make_packet();
        std::size_t pictures = 0;
        std::int64_t largest_offset = 0;
        while (av_read_frame(in.get(), pkt.get()) >= 0) {
            ASSERT_NE(pkt->dts, AV_NOPTS_VALUE);
            EXPECT_EQ(mc.video_pts_to_dts(pkt->pts), pkt->dts) << pkt->pts;
            largest_offset = std::max(largest_offset, pkt->pts - pkt->dts);
            ++pictures;
            av_packet_unref(pkt.get());
        }
        EXPECT_EQ(pictures, mc.video_frame_times_pts.size());
        EXPECT_EQ(mc.max_dts_offset, largest_offset);
        EXPECT_EQ(largest_offset > std::numeric_limits<std::int32_t>::max(), !shift.empty());
    }
}

TEST(MediaContainer, DurationFromPacketsWhenTheContainerHasNone) {
    // A live Matroska stream carries no duration; the packets end 2 s after a start offset of 2 s.
    MediaContainer mc(ffmpeg_fixture("live.mkv", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25", "-t", "2", "-c:v",
                                                  "ffv1", "-live", "1", "-output_ts_offset", "2"})
                          .string());
    EXPECT_EQ(mc.start_time, 2);
    EXPECT_EQ(mc.duration, 4);  // measured from timestamp zero: the start offset is not subtracted
}

TEST(MediaContainer, AudioAndSubtitleTracks) {
    const fs::path srt = write_text("two_cues.srt", kSrt);
    MediaContainer mc(ffmpeg_fixture("tracks.mkv", {"-f",   "lavfi",      "-i",   "testsrc2=size=64x48:rate=10",
                                                    "-f",   "lavfi",      "-i",   "sine=frequency=300",
                                                    "-f",   "lavfi",      "-i",   "sine=frequency=600",
                                                    "-i",   srt.string(), "-map", "0",
                                                    "-map", "1",          "-map", "2",
                                                    "-map", "3",          "-t",   "3",
                                                    "-c:v", "ffv1",       "-c:a", "flac",
                                                    "-c:s", "srt"})
                          .string());
    ASSERT_NE(mc.video_stream, nullptr);
    ASSERT_EQ(mc.audio_tracks.size(), 2u);
    EXPECT_EQ(mc.audio_tracks[0].index, 0);
    EXPECT_EQ(mc.audio_tracks[1].index, 1);
    EXPECT_NE(mc.audio_tracks[0].av_stream, mc.audio_tracks[1].av_stream);
    EXPECT_FALSE(mc.audio_tracks[1].packets.empty());
    ASSERT_EQ(mc.subtitle_tracks.size(), 1u);
    ASSERT_EQ(mc.subtitle_tracks[0].size(), 2u);
    EXPECT_EQ(mc.subtitle_tracks[0][0]->pts, 500);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mc.subtitle_tracks[0][1]->data),
                          static_cast<std::size_t>(mc.subtitle_tracks[0][1]->size)),
              "World");
    // Closing releases the file but keeps the index and the kept packets.
    mc.close();
    EXPECT_TRUE(mc.is_closed());
    EXPECT_EQ(mc.video_frame_times_pts.size(), 30u);
    EXPECT_EQ(mc.audio_tracks[0].av_stream->codecpar->codec_id, AV_CODEC_ID_FLAC);
    EXPECT_EQ(mc.get_frame_time_at_or_before(F(1, 2)), F(1, 2));
    mc.close();  // a second close is harmless
}

TEST(MediaContainer, FileWithoutVideoOrAudioReturnsTimesUnchanged) {
    MediaContainer mc(write_text("only_cues.srt", kSrt).string());
    EXPECT_EQ(mc.video_stream, nullptr);
    EXPECT_TRUE(mc.audio_tracks.empty());
    ASSERT_EQ(mc.subtitle_tracks.size(), 1u);
    EXPECT_EQ(mc.subtitle_tracks[0].size(), 2u);
    EXPECT_EQ(mc.get_frame_time_at_or_before(F(3, 7)), F(3, 7));
    EXPECT_EQ(mc.get_frame_time_at_or_after(F(3, 7)), F(3, 7));
}

TEST(MediaContainer, UnreadableFilesFailWithFfmpegsError) {
    const fs::path dir = vlr::test::scratch_dir("broken");
    const fs::path text = dir / "notes.mp4";
    std::ofstream(text) << "This is not a media file, only some text.\n";
    try {
        MediaContainer mc(text.string());
        FAIL() << "opened a text file";
    } catch (const AvError& e) {
        EXPECT_EQ(e.code(), AVERROR_INVALIDDATA);
        EXPECT_EQ(std::string(e.what()), "Invalid data found when processing input: '" + text.string() + "'");
    }
    const fs::path missing = dir / "missing.mp4";
    EXPECT_THROW(MediaContainer(missing.string()), AvError);

    // The first half of an MP4 whose index sits at the end: no index, so it cannot be opened.
    const fs::path whole = h264_closed_mp4();
    const auto size = fs::file_size(whole);
    const fs::path truncated = dir / "truncated.mp4";
    {
        std::ifstream in(whole, std::ios::binary);
        std::string bytes(size / 2, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(truncated, std::ios::binary) << bytes;
    }
    EXPECT_THROW(MediaContainer(truncated.string()), AvError);

    // An MP4 with its index first, cut short: the index lists more than the file holds. Either
    // the opening fails cleanly or the frames that are there are indexed.
    const fs::path faststart =
        ffmpeg_fixture("h264_faststart.mp4",
                       with_source({"-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart"}));
    const fs::path cut = dir / "cut.mp4";
    {
        std::ifstream in(faststart, std::ios::binary);
        std::string bytes(fs::file_size(faststart) / 2, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(cut, std::ios::binary) << bytes;
    }
    try {
        MediaContainer mc(cut.string());
        EXPECT_LE(mc.video_frame_times_pts.size(), 50u);
    } catch (const AvError&) {}
}

TEST(MediaContainer, APathThatIsNoRegularFileIsRefusedAtOnce) {
    // A named pipe nobody writes to would hold the open forever; a folder or a device is no media
    // either. Each is refused before it is opened, with what it is and its path.
    const fs::path dir = vlr::test::scratch_dir("not_regular");
    const fs::path fifo = dir / "media.mp4";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {fifo.string(), "Not a regular file but a named pipe: '" + fifo.string() + "'"},
        {dir.string(), "Not a regular file but a folder: '" + dir.string() + "'"},
        {"/dev/zero", "Not a regular file but a character device: '/dev/zero'"},
    };
    for (const auto& c : cases) {
        try {
            MediaContainer mc(c.path);
            ADD_FAILURE() << "opened " << c.path;
        } catch (const NotRegularFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(MediaContainer, KeptPacketsAreThePacketsTheFileHolds) {
    // Every kept packet, small or large, with or without side data, is read back as demuxed.
    const fs::path path = ffmpeg_fixture(
        "packets_opus_flac_subs.mkv", {"-f",
                                       "lavfi",
                                       "-i",
                                       "sine=frequency=440:duration=2:sample_rate=48000",
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       "aevalsrc=random(0)*2-1|random(1)*2-1|random(2)*2-1|random(3)*2-1:s=192000:d=2",
                                       "-map",
                                       "0:a",
                                       "-map",
                                       "1:a",
                                       "-c:a:0",
                                       "libopus",
                                       "-c:a:1",
                                       "flac",
                                       "-sample_fmt:a:1",
                                       "s32",
                                       "-compression_level:a:1",
                                       "0",
                                       "-frame_size:a:1",
                                       "65535"});
    MediaContainer mc(path.string());
    ASSERT_EQ(mc.audio_tracks.size(), 2u);
    FormatContextPtr in;
    {
        AVFormatContext* raw = nullptr;
        ASSERT_EQ(avformat_open_input(&raw, path.c_str(), nullptr, nullptr), 0);
        in.reset(raw);
    }
    std::vector<std::size_t> next(mc.audio_tracks.size(), 0);
    PacketPtr pkt = make_packet();
    std::size_t with_side_data = 0;
    std::size_t large = 0;
    while (av_read_frame(in.get(), pkt.get()) >= 0) {
        const auto t = static_cast<std::size_t>(pkt->stream_index);
        ASSERT_LT(t, mc.audio_tracks.size());
        const AudioTrack& track = mc.audio_tracks[t];
        ASSERT_LT(next[t], track.packets.size());
        const PacketView view = track.packets[next[t]++];
        const AVPacket* kept = view.get();
        EXPECT_EQ(kept->pts, pkt->pts);
        EXPECT_EQ(kept->dts, pkt->dts);
        EXPECT_EQ(kept->duration, pkt->duration);
        EXPECT_EQ(kept->flags, pkt->flags);
        EXPECT_EQ(kept->pos, pkt->pos);
        EXPECT_EQ(kept->stream_index, pkt->stream_index);
        ASSERT_EQ(kept->size, pkt->size);
        EXPECT_EQ(std::memcmp(kept->data, pkt->data, static_cast<std::size_t>(pkt->size)), 0);
        ASSERT_EQ(kept->side_data_elems, pkt->side_data_elems);
        for (int k = 0; k < pkt->side_data_elems; ++k) {
            EXPECT_EQ(kept->side_data[k].type, pkt->side_data[k].type);
            ASSERT_EQ(kept->side_data[k].size, pkt->side_data[k].size);
            EXPECT_EQ(std::memcmp(kept->side_data[k].data, pkt->side_data[k].data, pkt->side_data[k].size), 0);
        }
        with_side_data += pkt->side_data_elems > 0;
        large += pkt->size > (1 << 18);
        av_packet_unref(pkt.get());
    }
    for (std::size_t t = 0; t < next.size(); ++t) EXPECT_EQ(next[t], mc.audio_tracks[t].packets.size()) << t;
    EXPECT_GT(with_side_data, 0u);  // Opus pre-skip
    EXPECT_GT(large, 0u);           // FLAC frames of 65535 noisy samples
    // FFmpeg copies a kept packet wherever it keeps one, into a buffer of its own.
    const PacketView first = mc.audio_tracks[1].packets[0];
    const PacketPtr copy = clone_packet(first.get());
    EXPECT_NE(copy->buf, nullptr);
    EXPECT_NE(copy->data, first->data);
    EXPECT_EQ(std::memcmp(copy->data, first->data, static_cast<std::size_t>(first->size)), 0);
}

TEST(MediaContainer, ModuleFunctions) {
    EXPECT_EQ(ts_to_time(1.2345), F(1234, 1000));  // 1234.5 to the even 1234
    EXPECT_EQ(ts_to_time(0.0015), F(2, 1000));
    EXPECT_EQ(ts_to_time(-0.25), F(-1, 4));
    EXPECT_EQ(multiply_array_by_fraction({0, 512, -1024}, F(1, 12800)),
              (std::vector<Fraction>{0, F(1, 25), F(-2, 25)}));
}

// ---- leading-picture tracking ------------------------------------------------------------------

struct TrackerCase {
    const char* what;
    std::vector<std::pair<std::optional<int>, std::int64_t>> packets;  // after the CRA picture
    std::optional<std::int64_t> last_dts;
    LeadingPictureTracker::Result expected;
};

TEST(LeadingPictureTracker, FollowsTheCraGroup) {
    const TrackerCase cases[] = {
        {"RASL, RASL, trailing", {{8, 10}, {9, 11}, {1, 12}}, 20, {true, true, 12}},
        {"RADL, trailing", {{6, 10}, {1, 11}}, 20, {true, false, 11}},
        {"RASL, RADL, trailing", {{8, 10}, {7, 11}, {0, 12}, {8, 13}}, 20, {true, true, 12}},
        {"trailing first, later RASL not counted", {{1, 10}, {8, 11}}, 20, {false, false, std::nullopt}},
        {"ends in leading pictures", {{8, 10}, {9, 11}}, 11, {true, true, 11}},
        {"unreadable type ends tracking", {{std::nullopt, 10}, {8, 11}}, 20, {false, false, std::nullopt}},
        {"unreadable after leading", {{6, 10}, {std::nullopt, 11}}, 20, {true, false, 11}},
    };
    for (const auto& c : cases) {
        LeadingPictureTracker t;
        t.start_cra_gop();
        for (const auto& [type, dts] : c.packets) t.check_h265_packet(type, dts);
        EXPECT_EQ(t.finalize(c.last_dts), c.expected) << c.what;
    }
}

TEST(LeadingPictureTracker, IdleWithoutCra) {
    LeadingPictureTracker t;
    t.check_h265_packet(8, 5);
    EXPECT_EQ(t.finalize(9), (LeadingPictureTracker::Result{false, false, std::nullopt}));
    t.start_cra_gop();
    t.check_h265_packet(8, 5);
    t.reset();
    EXPECT_FALSE(t.active);
    EXPECT_EQ(t.finalize(9), (LeadingPictureTracker::Result{false, false, std::nullopt}));
}

}  // namespace
}  // namespace splicora
