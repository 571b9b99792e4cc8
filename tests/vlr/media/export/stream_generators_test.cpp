// The mixed-audio and transcript-subtitle stream generators against real output containers.
#include "vlr/media/export/audio_mix_generator.h"
#include "vlr/media/export/subtitle_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "splicora/splicora.h"
#include "support/fixtures.h"

namespace vlr::exporting {
namespace {

using splicora::CutSegment;
using splicora::Fraction;
using splicora::OutputContainer;

CutSegment cut(Fraction start, Fraction end) { return CutSegment{false, std::move(start), std::move(end)}; }

// Two constant (DC 0.25) tracks of 12 s: 48 kHz stereo and 44.1 kHz mono, as 16-bit PCM.
std::filesystem::path two_rate_source() {
    return vlr::test::ffmpeg_fixture("mix_two_rates.mkv",
                                     {"-f", "lavfi", "-i", "aevalsrc=0.25|0.25:s=48000:d=12", "-f", "lavfi", "-i",
                                      "aevalsrc=0.25:s=44100:d=12", "-map", "0", "-map", "1", "-c:a", "pcm_s16le"});
}

TEST(MixAudioGenerator, BuffersFiveSecondsMixesMixedRatesAndKeepsTheLevels) {
    const auto source_path = two_rate_source();
    // Fatal, so that an empty path is never opened as a container.
    ASSERT_FALSE(source_path.empty());
    splicora::MediaContainer source(source_path.string());
    ASSERT_EQ(source.audio_tracks.size(), 2u);
    // The generator is given pointers to these readers, so they are declared outside its scope and
    // outlive it.
    media::AudioReader r48(source.audio_tracks[0]);
    media::AudioReader r441(source.audio_tracks[1]);

    const auto out_path = vlr::test::scratch_dir("mix_generator") / "mix.wav";
    {
        // The inner scope ends the output container and the generator before the same file is
        // opened again for reading.
        OutputContainer out(out_path.string());
        // The stream has to exist before write_header(), and the header has to be written before
        // the first packet is muxed.
        auto setup = create_mix_audio_stream(out, {"pcm_f32le", "mono", 0, 48000});
        EXPECT_EQ(setup.sample_rate, 48000);
        MixAudioGenerator mix(setup, {{&r48, 1.0}, {&r441, 0.5}}, 0, true);
        out.write_header({});
        std::vector<std::size_t> packet_counts;
        for (int i = 0; i < 3; ++i) {
            // The segments are 0 to 2.5 s, 2.5 to 5 s and 5 to 7.5 s. Only the third takes the
            // buffer over five seconds, so it is the first to return packets.
            auto packets = mix.segment(cut(Fraction(5 * i, 2), Fraction(5 * (i + 1), 2)));
            packet_counts.push_back(packets.size());
            for (auto& p : packets) out.mux(std::move(p));
        }
        EXPECT_EQ(packet_counts[0], 0u);  // 2.5 s buffered
        EXPECT_EQ(packet_counts[1], 0u);  // exactly 5.0 s does not flush
        EXPECT_GT(packet_counts[2], 0u);
        // The position counts samples: 7.5 s * 48000 = 360000, reached by the flush in the third
        // segment, before finish() is called.
        EXPECT_EQ(mix.pts(), 360000.0);
        // finish() hands over what is still held back, so its packets must be muxed before
        // close().
        for (auto& p : mix.finish()) out.mux(std::move(p));
        out.close();
    }
    splicora::MediaContainer written(out_path.string());
    ASSERT_EQ(written.audio_tracks.size(), 1u);
    media::AudioReader reader(written.audio_tracks[0]);
    const media::SampleMatrix samples = reader.read(0.0, 7.5);
    ASSERT_EQ(samples.channels, 1);
    ASSERT_EQ(samples.samples, 360000u);
    // Stereo 0.25 folds to 0.25; the 44.1 kHz track adds half of its 0.25.
    EXPECT_NEAR(samples.at(0, 180000), 0.375, 1e-3);
    EXPECT_NEAR(samples.at(0, 359999), 0.375, 2e-2);  // the forced tail repeats the last value
}

TEST(MixAudioGenerator, SilenceFollowsTheLayoutAndStartsAtItsInitialPts) {
    const auto out_path = vlr::test::scratch_dir("silence_generator") / "silence.mka";
    OutputContainer out(out_path.string());
    // A requested rate of 0 yields 48000 Hz, as the next check shows.
    auto setup = create_mix_audio_stream(out, {"pcm_f32le", "5.1", 0, 0});
    EXPECT_EQ(setup.sample_rate, 48000);
    SilenceAudioGenerator silence(setup, 1000);
    out.write_header({});
    // With nothing buffered, finish() returns no packets and leaves the position at its initial
    // value.
    EXPECT_TRUE(silence.finish().empty());
    EXPECT_EQ(silence.pts(), 1000.0);
    auto packets = silence.segment(cut(Fraction(0), Fraction(12)));  // over 5 s: flushes at once
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets.front()->pts, 1000);
    // 12 s * 48000 = 576000 samples, added to the initial position of 1000.
    EXPECT_EQ(silence.pts(), 1000.0 + 576000.0);
    EXPECT_EQ(out.encoder_of(setup.out_stream)->ch_layout.nb_channels, 6);
    for (auto& p : packets) out.mux(std::move(p));
    // finish() is not called after the segment, so the encoder is drained directly; its last
    // packets must reach the file before close().
    for (auto& p : setup.encoder->drain()) out.mux(std::move(p));
    out.close();
}

TEST(MixAudioGenerator, ForcedSampleCountCutsOrRepeatsTheLastValue) {
    media::SampleMatrix block(2, 3);
    // Channel 0 holds 0, 1, 2 and channel 1 holds 10, 11, 12. Lengthening to five repeats 12 in
    // channel 1, while cutting to two leaves 11 as its last value.
    for (int c = 0; c < 2; ++c)
        for (std::size_t i = 0; i < 3; ++i) block.at(c, i) = static_cast<float>(c * 10 + i);
    const auto longer = force_sample_count(block, 5);
    EXPECT_EQ(longer.samples, 5u);
    EXPECT_EQ(longer.at(1, 4), 12.0f);
    const auto shorter = force_sample_count(block, 2);
    EXPECT_EQ(shorter.at(1, 1), 11.0f);
    // 48000 / 30 = 1600 samples for one frame at 30 fps; the fraction keeps this exact.
    EXPECT_EQ(segment_sample_count(cut(Fraction(0), Fraction(1, 30)), 48000), 1600u);
}

TEST(TranscriptionSubtitleGenerator, EncoderHeaderAndEventText) {
    // strlen leaves out the terminating null. An edit that changes the header's length must change
    // this number too.
    EXPECT_EQ(std::strlen(ASS_HEADER), 510u);
    // Names match whatever their case, as MOV shows; other names, the empty one included, fall
    // back to ASS.
    for (const char* name : {"mp4", "MOV", "m4a", "3gp", "3g2", "ipod"})
        EXPECT_EQ(subtitle_encoder_for(name), "mov_text");
    for (const char* name : {"matroska", "", "webm"}) EXPECT_EQ(subtitle_encoder_for(name), "ass");
    // The line break in the text passes through unchanged.
    EXPECT_EQ(ass_event_text(2, "a\nb"), "2,0,Default,,0,0,0,,a\nb");
}

TEST(TranscriptionSubtitleGenerator, EntriesGoOutWithTheCutSegmentTheyStartIn) {
    const auto out_path = vlr::test::scratch_dir("subtitle_generator") / "subs.mkv";
    OutputContainer out(out_path.string());
    // Entry times are on the output timeline, not the source's. The cuts 10 to 12 s and 20 to 23 s
    // become 0 to 2 s and 2 to 5 s there. An entry starting exactly at 2 goes with the second
    // segment, and one starting at 5 lies past the end.
    auto entries = std::make_shared<std::vector<models::SubtitleSegment>>(
        std::vector<models::SubtitleSegment>{{Fraction(0), Fraction(1), "zero"},
                                             {Fraction(3, 2), Fraction(5, 2), "one and a half"},
                                             {Fraction(2), Fraction(3), "two"},
                                             {Fraction(49, 10), Fraction(6), "late"},
                                             {Fraction(5), Fraction(6), "never"}});
    TranscriptionSubtitleGenerator generator(out, entries);
    ASSERT_EQ(std::string(avcodec_get_name(generator.out_stream()->codecpar->codec_id)), "ass");
    out.write_header({});
    // Read after write_header(), because a muxer may replace the stream's time base there; the
    // durations below count on milliseconds.
    ASSERT_EQ(generator.out_stream()->time_base.den, 1000);
    auto first = generator.segment(cut(Fraction(10), Fraction(12)));
    auto second = generator.segment(cut(Fraction(20), Fraction(23)));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(first[1]->duration, 1000);  // not clipped at the segment's end
    // Packet data is not null-terminated, so the string is built from pointer and size. The
    // leading 2 shows that the event number carries on across segments.
    const std::string third(reinterpret_cast<const char*>(second[0]->data), second[0]->size);
    EXPECT_EQ(third.rfind("2,0,Default,,0,0,0,,two", 0), 0u) << third;
    // The entry starting at 5 s is dropped; finish() does not send it late.
    EXPECT_TRUE(generator.finish().empty());
    for (auto* list : {&first, &second})
        for (auto& p : *list) out.mux(std::move(p));
    out.close();
}

TEST(TranscriptionSubtitleGenerator, StartAndEndGoToTheNearestTick) {
    const auto out_path = vlr::test::scratch_dir("subtitle_rounding") / "subs.mkv";
    OutputContainer out(out_path.string());
    // With millisecond ticks, 32.349 s is tick 32349 and 33.3334 s is 33333.4, which rounds to
    // 33333. The second entry ends at the very time the third starts, so both must round to the
    // same tick or the cues would overlap or leave a gap.
    auto entries = std::make_shared<std::vector<models::SubtitleSegment>>(
        std::vector<models::SubtitleSegment>{{Fraction(1, 2), Fraction(7, 10), "half"},
                                             {Fraction(7, 10), Fraction(32349, 1000), "seven tenths"},
                                             {Fraction(32349, 1000), Fraction(333334, 10000), "third"}});
    TranscriptionSubtitleGenerator generator(out, entries);
    out.write_header({});
    auto packets = generator.segment(cut(Fraction(0), Fraction(40)));
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0]->pts, 500);
    EXPECT_EQ(packets[0]->duration, 200);
    EXPECT_EQ(packets[1]->pts, 700);                                     // not 699
    EXPECT_EQ(packets[1]->pts + packets[1]->duration, packets[2]->pts);  // ends where the next starts
    EXPECT_EQ(packets[2]->pts + packets[2]->duration, 33333);
    out.close();
}

TEST(SegmentFileSubtitles, EachFileGetsItsOwnRangeFromZero) {
    // The kept ranges sit back to back on the output timeline: file 0 covers 0 to 5 s and file 1
    // covers 5 to 10 s.
    const std::vector<models::SubtitleKeptSegment> kept = {{Fraction(0), Fraction(5)}, {Fraction(10), Fraction(15)}};
    const std::vector<models::SubtitleSegment> entries = {
        {Fraction(1), Fraction(2), "a"}, {Fraction(6), Fraction(7), "b"}, {Fraction(5), Fraction(6), "c"}};
    const auto second = subtitles_for_segment_file(entries, kept, 1);
    ASSERT_EQ(second.size(), 2u);
    // Starts are shifted by file 1's offset of 5 s, so 6 becomes 1 and 5 becomes 0. The results
    // keep the order of the input and are not sorted by time.
    EXPECT_EQ(second[0].start, Fraction(1));
    EXPECT_EQ(second[1].start, Fraction(0));
    // The entry starting exactly at 5 s belongs to file 1 alone, which leaves one for file 0.
    EXPECT_EQ(subtitles_for_segment_file(entries, kept, 0).size(), 1u);
    // An index past the last kept range gives an empty list, not an exception.
    EXPECT_TRUE(subtitles_for_segment_file(entries, kept, 2).empty());
}

}  // namespace
}  // namespace vlr::exporting
