/*
 * Tests reading an audio track frame by frame, with the start time and decoded samples of each
 * frame. Fixtures are made with the ffmpeg tool, opened as a container, and their first track is
 * handed to the reader. A full read through read_all serves as the reference for seeks, and other
 * tests derive start times from packet stamps, skip counts and gaps. The last ones remove or
 * damage a packet to see how reading goes on. The container is kept alive for as long as its track
 * is read.
 */
#include "vlr/media/streaming_audio_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "audio_fixtures.h"

namespace vlr::media {
namespace {

std::shared_ptr<splicora::MediaContainer> open(const std::filesystem::path& path) {
    return std::make_shared<splicora::MediaContainer>(path.string());
}

// Reads until the reader has nothing more and leaves it at the end, so a test that wants more
// frames afterwards has to seek first.
std::vector<StreamedFrame> read_all(StreamingAudioReader& reader) {
    std::vector<StreamedFrame> frames;
    while (auto f = reader.read_next_frame()) frames.push_back(std::move(*f));
    return frames;
}

// Finds the first packet with at least four bytes of skip data and assembles its leading count in
// little-endian order; 0 means none was found.
std::uint32_t first_skip_samples(const splicora::AudioTrack& track) {
    for (const auto& p : track.packets) {
        std::size_t size = 0;
        const uint8_t* d = av_packet_get_side_data(p.get(), AV_PKT_DATA_SKIP_SAMPLES, &size);
        // The top byte is widened to unsigned before the shift: as a plain int, a value of 128 or
        // more would move into the sign bit.
        if (d && size >= 4) return d[0] | (d[1] << 8) | (d[2] << 16) | (uint32_t(d[3]) << 24);
    }
    return 0;
}

TEST(StreamingAudioReader, DecodesTheWholeTrackLikeTheFfmpegTool) {
    const struct {
        const char* name;
        const char* codec;
        int rate, channels;
    } cases[] = {
        {"sine_aac_stereo.m4a", "aac", 44100, 2},        {"sine_opus_stereo.opus", "libopus", 48000, 2},
        {"sine_mp3_stereo.mp3", "libmp3lame", 44100, 2}, {"sine_flac_stereo.flac", "flac", 44100, 2},
        {"sine_pcm_mono.wav", "pcm_s16le", 16000, 1},    {"sine_pcm_51.wav", "pcm_s16le", 48000, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path =
            test::sine_fixture(c.name, c.codec, c.rate, c.channels, 3.0,
                               std::string(c.codec) == "aac" ? std::vector<std::string>{"-b:a", "128k", "-aac_pns", "0"}
                                                             : std::vector<std::string>{});
        auto mc = open(path);
        StreamingAudioReader reader(mc->audio_tracks[0]);
        const auto frames = read_all(reader);
        std::size_t total = 0;
        for (const auto& f : frames) {
            EXPECT_EQ(f.samples.channels, c.channels);
            total += f.samples.samples;
        }
        // The reader counts samples per channel, while the tool's output is interleaved, hence the
        // multiplication by the channel count.
        EXPECT_EQ(total * c.channels, test::ffmpeg_decode(path).size());
        // Start times increase frame by frame.
        for (std::size_t i = 1; i < frames.size(); ++i) ASSERT_GT(frames[i].start_time, frames[i - 1].start_time);
        // Asked twice, because the end must be lasting: a further call must not start again or
        // fail.
        EXPECT_FALSE(reader.read_next_frame());
        EXPECT_FALSE(reader.read_next_frame());
    }
}

TEST(StreamingAudioReader, SeekLandsOnTheFirstFrameStartingAtOrAfterTheTarget) {
    // Perceptual noise substitution is off because it makes the decoder fill bands with
    // pseudo-random noise, which could differ between a full read and a read after a seek.
    const auto path =
        test::sine_fixture("sine_aac_stereo.m4a", "aac", 44100, 2, 3.0, {"-b:a", "128k", "-aac_pns", "0"});
    auto mc = open(path);
    StreamingAudioReader reader(mc->audio_tracks[0]);
    const auto frames = read_all(reader);
    // 0.0 positions at the first packet at or after 0.0 (the priming packet before it is not sent).
    reader.seek(0.0);
    const auto at_zero = reader.read_next_frame();
    ASSERT_TRUE(at_zero);
    EXPECT_EQ(at_zero->start_time, 0.0);
    // An AAC frame lasts 1024 / 44100 s, about 23 ms, so these targets generally fall inside a
    // frame and the next one has to be chosen. Even 2.9 leaves several frames before the end, so
    // the following frame can be checked too.
    for (double t : {0.5, 1.0, 1.2345, 2.9}) {
        reader.seek(t);
        const auto first = reader.read_next_frame();
        ASSERT_TRUE(first) << t;
        const auto expected =
            std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.start_time >= t; });
        ASSERT_NE(expected, frames.end());
        EXPECT_EQ(first->start_time, expected->start_time) << t;
        // Decoded after a flush with 0.05 s of pre-roll: the same audio up to the codec's overlap.
        ASSERT_EQ(first->samples.samples, expected->samples.samples);
        double worst = 0;
        for (std::size_t i = 0; i < first->samples.data.size(); ++i)
            worst = std::max(worst, double(std::fabs(first->samples.data[i] - expected->samples.data[i])));
        EXPECT_LT(worst, 1e-3) << t;
        // The second read shows that decoding carries on from there, with no frame repeated or
        // left out.
        const auto next = reader.read_next_frame();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->start_time, (expected + 1)->start_time);
    }
    // Beyond the last packet: nothing, until the next seek.
    reader.seek(100.0);
    EXPECT_FALSE(reader.read_next_frame());
    EXPECT_FALSE(reader.read_next_frame());
    // Having reached the end must not stick: a new seek makes the reader deliver again.
    reader.seek(0.0);
    ASSERT_TRUE(reader.read_next_frame());
}

TEST(StreamingAudioReader, SeekTimesAreFileLocal) {
    const auto path = test::sine_fixture("sine_flac_offset.mka", "flac", 44100, 2, 4.0, {"-output_ts_offset", "2.5"});
    auto mc = open(path);
    StreamingAudioReader reader(mc->audio_tracks[0]);
    reader.seek(1.0);
    const auto f = reader.read_next_frame();
    ASSERT_TRUE(f);
    // The seek time counts from the start of the file, but start_time keeps the offset: 1.0 + 2.5
    // = 3.5. The upper limit is one FLAC frame later, 4608 / 44100 s or about 0.104 s, so the
    // first suitable frame must have been taken.
    EXPECT_GE(f->start_time, 3.5);
    EXPECT_LT(f->start_time, 3.5 + 4608.0 / 44100);
}

TEST(StreamingAudioReader, SkipSamplesMoveTheFirstFrameStart) {
    // Opus carries its pre-skip (312 samples at 48 kHz) as skip-samples side data on the first packet;
    // the decoder drops those samples and the reported start moves by the same amount.
    const auto path = test::sine_fixture("sine_opus_stereo.opus", "libopus", 48000, 2, 3.0);
    auto mc = open(path);
    const auto& track = mc->audio_tracks[0];
    const std::uint32_t skip = first_skip_samples(track);
    ASSERT_EQ(skip, 312u);
    StreamingAudioReader reader(track);
    const auto first = reader.read_next_frame();
    const auto second = reader.read_next_frame();
    ASSERT_TRUE(first && second);
    const double pts0 = double(track.packets[0]->pts) * av_q2d(track.av_stream->time_base);
    // 312 / 48000 s is 6.5 ms. Start and length have to change together: the 20 ms frame of 960
    // samples keeps 648, and so still ends where the second frame begins.
    EXPECT_DOUBLE_EQ(first->start_time, pts0 + 312.0 / 48000);
    EXPECT_EQ(first->samples.samples, 960u - 312u);
    const double pts1 = double(track.packets[1]->pts) * av_q2d(track.av_stream->time_base);
    EXPECT_DOUBLE_EQ(second->start_time, pts1);
}

TEST(StreamingAudioReader, SkipCountsFromShortSideDataAndFramesWithoutStamps) {
    // FLAC frames of 4608 samples at 44100 Hz in mka (millisecond stamps), one packet per frame.
    const auto path = test::sine_fixture("sine_flac_mono.mka", "flac", 44100, 1, 3.0);
    auto mc = open(path);
    const splicora::AudioTrack& source = mc->audio_tracks[0];
    // Packets 3, 5 and 6 are altered below, so the track must reach well beyond them.
    ASSERT_GT(source.packets.size(), 8u);
    // The container's packets are read-only: the reader gets a track of altered copies.
    // Side data the decoder itself ignores (shorter than its 10 bytes): the reader still moves the
    // start of the frame by a 4-byte count (little-endian), and takes a 3-byte one as 0.
    splicora::AudioTrack track(source.media_container, source.av_stream, source.path, source.index);
    for (std::size_t i = 0; i < source.packets.size(); ++i) {
        const splicora::PacketView view = source.packets[i];
        splicora::PacketPtr p = splicora::clone_packet(view.get());
        // The bytes 00 04 00 00 read in little-endian order give 0x0400, or 1024.
        const uint8_t four[4] = {0x00, 0x04, 0x00, 0x00};  // 1024
        if (i == 5) std::memcpy(av_packet_new_side_data(p.get(), AV_PKT_DATA_SKIP_SAMPLES, 4), four, 4);
        // The filler is not zero on purpose: taken as a count, 0x7f7f7f would move the start by
        // 8355711 samples, about 189 s.
        if (i == 6) std::memset(av_packet_new_side_data(p.get(), AV_PKT_DATA_SKIP_SAMPLES, 3), 0x7f, 3);
        if (i == 3) p->pts = AV_NOPTS_VALUE;
        track.packets.append(*p);
    }
    const auto& packets = track.packets;
    const double pts5 = packets[5]->pts / 1000.0, pts6 = packets[6]->pts / 1000.0;

    StreamingAudioReader reader(track);
    const auto frames = read_all(reader);
    // Equal counts make frame i belong to packet i, which the indexes below rely on.
    ASSERT_EQ(frames.size(), packets.size());
    // A frame whose packet has no stamp reports 0.0; its time is not worked out from its
    // neighbours.
    EXPECT_EQ(frames[3].start_time, 0.0);
    EXPECT_DOUBLE_EQ(frames[5].start_time, pts5 + 1024.0 / 44100);
    // The length stays whole because the decoder ignored the short side data; only the reported
    // start moved, by 1024 / 44100 s or about 23 ms.
    EXPECT_EQ(frames[5].samples.samples, 4608u);
    EXPECT_DOUBLE_EQ(frames[6].start_time, pts6);
}

TEST(StreamingAudioReader, ADroppedPacketIsSkippedAndTimesFollowTheStamps) {
    const auto path =
        test::sine_fixture("sine_flac_dropped.mka", "flac", 44100, 1, 3.0, {"-bsf:a", "noise=drop=eq(n\\,10)"});
    auto mc = open(path);
    std::vector<std::string> warnings;
    StreamingAudioReader reader(mc->audio_tracks[0], [&](const std::string& w) { warnings.push_back(w); });
    const auto frames = read_all(reader);
    // Packet 10, counted from 0, is missing, so frames[10] comes from what was packet 11. The gap
    // is two frames, about 0.209 s, which shows that times come from the stamps and not from a
    // running sample count. Two stamps rounded to milliseconds can be off by 1 ms together.
    ASSERT_GT(frames.size(), 11u);
    // FLAC frames of 4608 samples; the stamps of the mka file are whole milliseconds.
    EXPECT_NEAR(frames[10].start_time - frames[9].start_time, 2 * 4608.0 / 44100, 1e-3);
    // A missing packet is no decoding error, so nothing is reported.
    EXPECT_TRUE(warnings.empty());
}

TEST(StreamingAudioReader, ACorruptedPacketIsSkippedWithItsLine) {
    const auto path = test::sine_fixture("sine_flac_corrupt.mka", "flac", 44100, 1, 3.0,
                                         {"-bsf:a", "noise=amount=if(eq(n\\,10)\\,1\\,0)"});
    auto mc = open(path);
    // No callback is given here, so the message goes to standard output, where the test captures
    // it.
    StreamingAudioReader reader(mc->audio_tracks[0]);
    testing::internal::CaptureStdout();
    const auto frames = read_all(reader);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Skipping corrupted audio packet at index 10: Invalid data found when processing input\n");
    // Only the damaged packet costs a frame: the reader carries on with the packets after it
    // instead of ending there.
    EXPECT_EQ(frames.size(), mc->audio_tracks[0].packets.size() - 1);
}

}  // namespace
}  // namespace vlr::media
