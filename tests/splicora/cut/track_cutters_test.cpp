// Passthrough audio and subtitle cutters on the packet index of a generated file.
#include "splicora/track_cutters.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace splicora {
namespace {

namespace fs = std::filesystem;

Fraction F(std::int64_t n, std::int64_t d = 1) { return Fraction(n, d); }

CutSegment piece(Fraction s, Fraction e) { return CutSegment{false, std::move(s), std::move(e)}; }

// The packets of `more` after those of `packets` (the cutter holds the last packets of a segment
// back until it knows what follows them).
PacketList then(PacketList packets, PacketList more) {
    for (auto& p : more) packets.push_back(std::move(p));
    return packets;
}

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

    PacketList first = cutter.segment(piece(F(10), F(20)));
    first = then(std::move(first), cutter.finish());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()->pts, 256);             // source 480256, the first not below 480000
    EXPECT_EQ(first.back()->pts, 959488 - 480000);  // the last below 960000
    EXPECT_EQ(first.front()->stream_index, st->index);
    EXPECT_EQ(first.front()->dts, AV_NOPTS_VALUE);
    EXPECT_EQ(cutter.segment_start_in_output, F(10));

    // Timestamps that would not advance past the previous packet move one tick after it.
    PassthruAudioCutter seeded(mc, st, 0, F(0), 1000);
    PacketList second = seeded.segment(piece(F(10), F(11)));
    second = then(std::move(second), seeded.finish());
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

// 25 s of 48 kHz AAC in 1024-sample packets on a 1024 grid.
// A tone with a little noise, whose packets coded again never come out as the source's bytes (a
// steady tone's may).
fs::path audio_25s() {
    return vlr::test::ffmpeg_fixture(
        "cut_audio_25s.m4a",
        {"-f", "lavfi", "-i", "aevalsrc=0.12*sin(2*PI*440*t)+0.01*(random(0)-0.5):s=48000:d=25", "-c:a", "aac"});
}

// Whether a packet carries the payload of the source packet with presentation time `pts`.
bool is_source_packet(const AudioTrack& track, const AVPacket* p, std::int64_t pts) {
    const auto& times = track.frame_times_pts;
    const auto it = std::find(times.begin(), times.end(), pts);
    if (it == times.end()) return false;
    const PacketView view = track.packets[static_cast<std::size_t>(it - times.begin())];
    const AVPacket* src = view.get();
    return src->size == p->size && std::equal(p->data, p->data + p->size, src->data);
}

// At a cut the sound goes on where the last packet ends, from the source packet nearest to the
// kept time that lands there (a tie goes to the earlier one): whole packets one after another,
// the offset they leave carried on.
TEST(PassthruAudioCutter, GoesOnAtTheNearestPacketAfterACut) {
    MediaContainer mc(audio_25s().string());
    const AudioTrack& track = mc.audio_tracks[0];
    OutputContainer out((vlr::test::scratch_dir("audio_cutter_seam") / "out.m4a").string());
    AVStream* st = create_audio_output_stream(mc, out, 0);
    // 10-20 s keeps the packets at 480256 ... 959488 (the last plays its first half before 20 s):
    // the sound goes on at 480512, where the kept time 22 s + 512 ticks + `delta` lands for a
    // segment from 22 s + delta. 1055744 is a packet start.
    const std::int64_t grid = 1055744 - 22 * 48000 - 512;
    struct Case {
        std::int64_t delta_halves;  // half ticks after 22 s + grid
        std::int64_t first_packet;
    };
    for (const Case& c : std::vector<Case>{{0, 1055744},
                                           {2 * 511, 1055744},
                                           {2 * 512, 1055744},
                                           {2 * 512 + 1, 1056768},
                                           {2 * 1023, 1056768},
                                           {-2 * 511, 1055744},
                                           {-2 * 512, 1054720},
                                           {-2 * 512 - 1, 1054720}}) {
        SCOPED_TRACE(c.delta_halves);
        PassthruAudioCutter cutter(mc, st, 0);
        cutter.set_frame_duration(F(0));  // no packet past the end
        PacketList all = cutter.segment(piece(F(10), F(20)));
        const Fraction start = F(22) + F(2 * grid + c.delta_halves, 96000);
        all = then(std::move(all), cutter.segment(piece(start, start + F(1))));
        all = then(std::move(all), cutter.finish());
        const auto seam = std::find_if(all.begin(), all.end(), [](const PacketPtr& p) { return p->pts >= 480512; });
        ASSERT_NE(seam, all.begin());
        EXPECT_EQ((*(seam - 1))->pts + (*(seam - 1))->duration, 480512);
        const PacketList second(std::make_move_iterator(seam), std::make_move_iterator(all.end()));
        ASSERT_GT(second.size(), PassthruAudioCutter::SEAM_PACKETS);
        // The packets right after the seam are encoded again; the copies go on after them.
        const auto k = static_cast<std::int64_t>(PassthruAudioCutter::SEAM_PACKETS);
        EXPECT_TRUE(
            is_source_packet(track, second[PassthruAudioCutter::SEAM_PACKETS].get(), c.first_packet + k * 1024));
        for (std::size_t i = 0; i < second.size(); ++i) {
            EXPECT_EQ(second[i]->pts, 480512 + static_cast<std::int64_t>(i) * 1024);
            EXPECT_EQ(second[i]->duration, 1024);
        }
        // It ends within half a packet of 11 s.
        EXPECT_LE(std::abs(second.back()->pts + 1024 - 11 * 48000), 512);
    }
}

// Where the sound jumps to another place of the source, the packets on each side of the jump are
// encoded again in their places; where it goes on where it stopped (the pieces of one kept
// range), and everywhere else, the packets are the source's.
TEST(PassthruAudioCutter, EncodesThePacketsAroundAJumpAgain) {
    MediaContainer mc(audio_25s().string());
    const AudioTrack& track = mc.audio_tracks[0];
    OutputContainer out((vlr::test::scratch_dir("audio_cutter_jump") / "out.m4a").string());
    AVStream* st = create_audio_output_stream(mc, out, 0);
    struct Case {
        const char* name;
        std::vector<CutSegment> segments;
        std::size_t encoded;
    };
    const std::size_t k = PassthruAudioCutter::SEAM_PACKETS;
    for (const Case& c :
         std::vector<Case>{{"one range in two pieces", {piece(F(10), F(15)), piece(F(15), F(20))}, 0},
                           {"a jump", {piece(F(10), F(15)), piece(F(17), F(20))}, 2 * k},
                           {"two jumps",
                            {piece(F(3), F(5)), piece(F(10), F(15)), piece(F(15), F(16)), piece(F(21), F(24))},
                            4 * k}}) {
        SCOPED_TRACE(c.name);
        PassthruAudioCutter cutter(mc, st, 0);
        PacketList all;
        for (const CutSegment& s : c.segments) all = then(std::move(all), cutter.segment(s));
        all = then(std::move(all), cutter.finish());
        ASSERT_GT(all.size(), 4 * k);
        // Each packet right behind the one before, a whole packet long; count those that are not
        // a source packet's bytes.
        std::size_t encoded = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->duration, 1024);
            if (i > 0) EXPECT_EQ(all[i]->pts, all[i - 1]->pts + 1024);
            bool copied = false;
            for (std::size_t j = 0; j < track.packets.size() && !copied; ++j) {
                const PacketView view = track.packets[j];
                copied =
                    view->size == all[i]->size && std::equal(all[i]->data, all[i]->data + all[i]->size, view->data);
            }
            if (!copied) {
                ++encoded;
                EXPECT_GT(all[i]->size, 0);
                EXPECT_TRUE(all[i]->flags & AV_PKT_FLAG_KEY);
            }
        }
        EXPECT_EQ(encoded, c.encoded);
    }
}

// The sound's last packet: the one that holds the end of the last segment, unless it would end
// more than a frame after it.
TEST(PassthruAudioCutter, EndsWithinAFrameOfThePicture) {
    MediaContainer mc(audio_25s().string());
    OutputContainer out((vlr::test::scratch_dir("audio_cutter_end") / "out.m4a").string());
    AVStream* st = create_audio_output_stream(mc, out, 0);
    // 10 s to 19.995 s: the packets go at 256 + 1024 k; the one at 479488 starts before the end
    // (479760) and ends 752 ticks (15.7 ms) after it.
    struct Case {
        std::optional<Fraction> frame;
        bool kept;
    };
    for (const Case& c : std::vector<Case>{{std::nullopt, true}, {F(1, 60), true}, {F(1, 100), false}}) {
        PassthruAudioCutter cutter(mc, st, 0);
        if (c.frame) cutter.set_frame_duration(*c.frame);
        PacketList packets = cutter.segment(piece(F(10), F(3999, 200)));
        packets = then(std::move(packets), cutter.finish());
        ASSERT_GT(packets.size(), 2u);
        const std::size_t last = packets.size() - 1;
        EXPECT_EQ(packets[c.kept ? last - 1 : last]->pts, 478464);
        if (c.kept) {
            EXPECT_EQ(packets[last]->pts, 479488);
            EXPECT_EQ(packets[last]->duration, 1024);
        }
        EXPECT_TRUE(cutter.finish().empty());
    }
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
