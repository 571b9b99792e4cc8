// Passthrough audio and subtitle cutters on the packet index of a generated file.
#include "splicora/track_cutters.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <fstream>

namespace splicora {
namespace {

namespace fs = std::filesystem;

Fraction F(std::int64_t n, std::int64_t d = 1) { return Fraction(n, d); }

CutSegment piece(Fraction s, Fraction e) { return CutSegment{false, std::move(s), std::move(e)}; }

TEST(PassthruAudioCutter, SelectsAndRetimesByPacketTime) {
    const fs::path m4a = vlr::test::ffmpeg_fixture(
        "cut_audio_25s.m4a", {"-f", "lavfi", "-i", "sine=sample_rate=48000:duration=25", "-c:a", "aac"});
    MediaContainer mc(m4a.string());
    ASSERT_EQ(mc.audio_tracks.size(), 1u);
    const AudioTrack& track = mc.audio_tracks[0];
    ASSERT_EQ(track.av_stream->time_base.den, 48000);
    ASSERT_EQ(track.frame_times_pts.front() % 1024, 0);  // 1024-sample packets on a 1024 grid
    OutputContainer out((vlr::test::scratch_dir("audio_cutter") / "out.m4a").string());
    AVStream* st = create_audio_output_stream(mc, out, 0);
    PassthruAudioCutter cutter(mc, st, 0);

    const PacketList first = cutter.segment(piece(F(10), F(20)));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()->pts, 256);             // source 480256, the first not below 480000
    EXPECT_EQ(first.back()->pts, 959488 - 480000);  // the last below 960000
    EXPECT_EQ(first.front()->stream_index, st->index);
    EXPECT_EQ(first.front()->dts, AV_NOPTS_VALUE);
    EXPECT_EQ(cutter.segment_start_in_output, F(10));

    // Timestamps that would not advance past the previous packet move one tick after it.
    PassthruAudioCutter seeded(mc, st, 0, F(0), 1000);
    const PacketList second = seeded.segment(piece(F(10), F(11)));
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[0]->pts, 1001);  // 256 would not advance
    EXPECT_EQ(second[1]->pts, 1280);  // 1280 does
    EXPECT_EQ(seeded.prev_pts, second.back()->pts);
    EXPECT_TRUE(cutter.finish().empty());

    // The source index is unchanged: a new cutter from 0 s takes the first packet as it is.
    PassthruAudioCutter again(mc, st, 0);
    const PacketList from_start = again.segment(piece(F(-10), F(1)));
    ASSERT_FALSE(from_start.empty());
    EXPECT_EQ(from_start.front()->pts, track.frame_times_pts.front() + 10 * 48000);
    PassthruAudioCutter at_zero(mc, st, 0);
    EXPECT_EQ(at_zero.segment(piece(F(0), F(1))).front()->pts, track.frame_times_pts.front());
    EXPECT_EQ(track.packets[0]->pts, track.frame_times_pts.front());
}

TEST(PassthruAudioCutter, BoundariesRoundHalfToEven) {
    const fs::path m4a = vlr::test::ffmpeg_fixture(
        "cut_audio_25s.m4a", {"-f", "lavfi", "-i", "sine=sample_rate=48000:duration=25", "-c:a", "aac"});
    MediaContainer mc(m4a.string());
    OutputContainer out((vlr::test::scratch_dir("audio_cutter_round") / "out.m4a").string());
    AVStream* st = create_audio_output_stream(mc, out, 0);
    // 480256 is a packet start. 480255.5 rounds to 480256 (even): the packet is included.
    PassthruAudioCutter a(mc, st, 0);
    const PacketList pa = a.segment(piece(F(4802555, 480000), F(11)));
    ASSERT_FALSE(pa.empty());
    EXPECT_EQ(pa.front()->pts, 0);
    // 480256.5 rounds to 480256 too (even): still included.
    PassthruAudioCutter b(mc, st, 0);
    const PacketList pb = b.segment(piece(F(4802565, 480000), F(11)));
    ASSERT_FALSE(pb.empty());
    EXPECT_EQ(pb.front()->pts, 0);
    // 480257.5 rounds to 480258: the packet at 480256 is left out.
    PassthruAudioCutter c(mc, st, 0);
    const PacketList pc = c.segment(piece(F(4802575, 480000), F(11)));
    ASSERT_FALSE(pc.empty());
    EXPECT_EQ(pc.front()->pts, 480256 + 1024 - 480258);
}

TEST(SubtitleCutter, EachCueKeepsItsStretchInsideTheKeptPieces) {
    const fs::path dir = vlr::test::scratch_dir("subtitle_cutter_source");
    const fs::path srt = dir / "cues.srt";
    std::ofstream(srt) << "1\n00:00:09,500 --> 00:00:12,500\nbefore\n\n2\n00:00:12,000 --> 00:00:13,000\nin\n\n"
                          "3\n00:00:19,000 --> 00:00:22,000\nlate\n\n4\n00:00:20,000 --> 00:00:21,000\nnext\n\n"
                          "5\n00:00:25,000 --> 00:00:26,000\ngap\n\n6\n00:00:31,000 --> 00:00:32,000\nlast\n\n"
                          "7\n00:00:38,000 --> 00:00:52,000\nacross\n\n";
    const fs::path mkv = vlr::test::ffmpeg_fixture("cut_subtitles_long.mkv", {"-i", srt.string(), "-c:s", "srt"});
    ASSERT_FALSE(mkv.empty());
    MediaContainer mc(mkv.string());
    ASSERT_EQ(mc.subtitle_tracks.size(), 1u);
    ASSERT_EQ(mc.subtitle_tracks[0].size(), 7u);
    OutputContainer out((vlr::test::scratch_dir("subtitle_cutter") / "out.mkv").string());
    AVStream* st = create_subtitle_output_stream(mc, out, 0);
    SubtitleCutter cutter(mc, st, 0);
    auto times = [](const PacketList& packets) {
        std::vector<std::pair<std::int64_t, std::int64_t>> out;
        for (const auto& p : packets) out.emplace_back(p->pts, p->duration);
        return out;
    };
    using Times = std::vector<std::pair<std::int64_t, std::int64_t>>;

    // Kept 10-20 s: the cue begun at 9.5 s shows from the piece's start, the one running to 22 s
    // ends with the piece; the one at 20 s is not in it.
    const PacketList a = cutter.segment(piece(F(10), F(20)));
    EXPECT_EQ(times(a), (Times{{0, 2500}, {2000, 1000}, {9000, 1000}}));
    EXPECT_EQ(a[0]->dts, AV_NOPTS_VALUE);
    EXPECT_EQ(a[0]->stream_index, st->index);

    // Kept 21.5-22 s: the part of the cue from 19 s that lies there; the cue at 25 s is in no piece.
    const PacketList b = cutter.segment(piece(F(43, 2), F(22)));
    EXPECT_EQ(times(b), (Times{{10000, 500}}));
    // Kept 30-40 s and 50-60 s: the long cue shows twice, each time its kept stretch only.
    const PacketList c = cutter.segment(piece(F(30), F(40)));
    EXPECT_EQ(times(c), (Times{{11500, 1000}, {18500, 2000}}));
    const PacketList d = cutter.segment(piece(F(50), F(60)));
    EXPECT_EQ(times(d), (Times{{20500, 2000}}));
    EXPECT_EQ(cutter.segment_start_in_output, F(61, 2));

    // With the plan of the run, the pieces of one kept range are one stretch: a cue that goes on
    // into the next piece shows once, whole.
    SubtitleCutter planned(mc, st, 0);
    planned.set_cut_segments({piece(F(10), F(11)), piece(F(11), F(20)), piece(F(30), F(35))});
    EXPECT_EQ(times(planned.segment(piece(F(10), F(11)))), (Times{{0, 2500}}));
    EXPECT_EQ(times(planned.segment(piece(F(11), F(20)))), (Times{{2000, 1000}, {9000, 1000}}));
    EXPECT_EQ(times(planned.segment(piece(F(30), F(35)))), (Times{{11000, 1000}}));

    // A cue that would go back in time is moved after the previous one.
    SubtitleCutter back(mc, st, 0, F(0), 50000);
    const PacketList e = back.segment(piece(F(10), F(20)));
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->pts, 50001);
    EXPECT_EQ(e[1]->pts, 50002);
}

}  // namespace
}  // namespace splicora
