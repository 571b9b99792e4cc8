#include "vlr/media/audio_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "audio_fixtures.h"

namespace vlr::media {
namespace {

namespace fs = std::filesystem;

struct Fixture {
    std::string name, codec;
    int rate, channels;
    std::vector<std::string> extra;
};

const Fixture FIXTURES[] = {
    {"sine_aac_stereo.m4a", "aac", 44100, 2, {"-b:a", "128k", "-aac_pns", "0"}},
    {"sine_opus_stereo.opus", "libopus", 48000, 2, {}},
    {"sine_mp3_stereo.mp3", "libmp3lame", 44100, 2, {}},
    {"sine_flac_stereo.flac", "flac", 44100, 2, {}},
    {"sine_pcm_mono.wav", "pcm_s16le", 16000, 1, {}},
    {"sine_pcm_stereo.wav", "pcm_s16le", 44100, 2, {}},
    {"sine_pcm_51.wav", "pcm_s16le", 48000, 6, {}},
    {"sine_aac_51.m4a", "aac", 48000, 6, {"-aac_pns", "0"}},
};

std::shared_ptr<splicora::MediaContainer> open(const Fixture& f, double seconds = 3.0) {
    const auto path = test::sine_fixture(f.name, f.codec, f.rate, f.channels, seconds, f.extra);
    return std::make_shared<splicora::MediaContainer>(path.string());
}

// Interleaves the first `n` columns of the matrix.
std::vector<float> interleave(const SampleMatrix& m, std::size_t n) {
    std::vector<float> out(n * m.channels);
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < m.channels; ++c) out[i * m.channels + c] = m.at(c, i);
    return out;
}

SampleMatrix join(const std::vector<SampleMatrix>& parts) {
    std::size_t n = 0;
    for (const auto& p : parts) n += p.samples;
    SampleMatrix out(parts.front().channels, n);
    std::size_t at = 0;
    for (const auto& p : parts) {
        for (int c = 0; c < p.channels; ++c) std::copy_n(p.row(c), p.samples, out.row(c) + at);
        at += p.samples;
    }
    return out;
}

TEST(AudioReader, DecodesEveryFormatLikeTheFfmpegTool) {
    for (const auto& f : FIXTURES) {
        SCOPED_TRACE(f.name);
        auto mc = open(f);
        ASSERT_EQ(mc->audio_tracks.size(), 1u);
        AudioReader reader(mc->audio_tracks[0]);
        EXPECT_EQ(reader.rate, f.rate);
        const double duration = mc->duration.to_double();
        const SampleMatrix whole = reader.read(0.0, duration);
        EXPECT_EQ(whole.channels, f.channels);
        EXPECT_EQ(whole.samples, static_cast<std::size_t>(std::nearbyint(f.rate * duration)));

        // Same samples as the ffmpeg tool, which also honours encoder delay.
        const std::vector<float> reference = test::ffmpeg_decode(mc->path);
        const std::size_t frames = reference.size() / f.channels;
        EXPECT_GE(frames, static_cast<std::size_t>(3 * f.rate)) << "decoded sample count";
        const std::size_t n = std::min(frames, whole.samples);
        EXPECT_GT(n, static_cast<std::size_t>(2.9 * f.rate));
        const std::vector<float> ours = interleave(whole, n);
        double worst = 0;
        for (std::size_t i = 0; i < ours.size(); ++i)
            worst = std::max(worst, double(std::fabs(ours[i] - reference[i])));
        EXPECT_LT(worst, 1e-6);

        // The tone of channel 0 sits at 440 Hz: about 2 * 440 zero crossings per second.
        int crossings = 0;
        for (std::size_t i = f.rate + 1; i < 2u * f.rate; ++i)
            crossings += (whole.at(0, i - 1) < 0) != (whole.at(0, i) < 0);
        EXPECT_NEAR(crossings, 880, 4);
    }
}

TEST(AudioReader, ChunkedReadsJoinToTheWholeRead) {
    for (const auto& f : {FIXTURES[0], FIXTURES[1], FIXTURES[2], FIXTURES[6]}) {
        SCOPED_TRACE(f.name);
        auto mc = open(f);
        const double duration = mc->duration.to_double();
        AudioReader whole_reader(mc->audio_tracks[0]);
        const SampleMatrix whole = whole_reader.read(0.0, duration);
        AudioReader chunk_reader(mc->audio_tracks[0]);
        std::vector<SampleMatrix> parts;
        for (double t = 0.0; t < duration; t += 0.7) parts.push_back(chunk_reader.read(t, std::min(t + 0.7, duration)));
        const SampleMatrix joined = join(parts);
        ASSERT_EQ(joined.samples, whole.samples);
        EXPECT_EQ(joined.data, whole.data);
    }
}

TEST(AudioReader, MonoReadsEqualTheFoldOfTheFullRead) {
    // Ranges inside, across and past the ends; one reader reads them all in turn, as the
    // analysis audio does, and a second one reads every range in full for the reference.
    const std::pair<double, double> ranges[] = {{0.0, 1.1}, {1.1, 2.35}, {0.4, 0.4}, {2.5, 3.6}, {-0.5, 0.3}};
    for (const auto& f : FIXTURES) {
        SCOPED_TRACE(f.name);
        auto mc = open(f);
        AudioReader mono_reader(mc->audio_tracks[0]);
        AudioReader full_reader(mc->audio_tracks[0]);
        std::vector<float> mono = {1.0f, 2.0f};  // earlier content is replaced
        std::vector<float> folded;
        for (const auto& [start, end] : ranges) {
            SCOPED_TRACE(start);
            mono_reader.read_mono_into(mono, start, end);
            fold_to_mono(full_reader.read(start, end), folded);
            ASSERT_EQ(mono.size(), folded.size());
            EXPECT_EQ(std::memcmp(mono.data(), folded.data(), mono.size() * sizeof(float)), 0);
        }
    }
}

// AAC fills noise bands from a generator that a flush does not reset; a read must not depend on
// what the reader decoded before (here pink noise under a tone, which the encoder codes largely as
// noise bands), so any number of readers may share the work of one.
TEST(AudioReader, AReadGivesTheSameSamplesWhateverWasReadBefore) {
    const auto path = test::ffmpeg_fixture(
        "noise_bands_aac_stereo.m4a", {"-f", "lavfi", "-i", "anoisesrc=d=8:c=pink:a=0.2:r=48000", "-f", "lavfi", "-i",
                                       "sine=frequency=300:sample_rate=48000:duration=8", "-filter_complex",
                                       "[0:a][1:a]amerge=inputs=2[a]", "-map", "[a]", "-c:a", "aac", "-b:a", "64k"});
    ASSERT_FALSE(path.empty());
    auto mc = std::make_shared<splicora::MediaContainer>(path.string());
    AudioReader fresh(mc->audio_tracks[0]);
    const SampleMatrix alone = fresh.read(5.0, 6.5);
    AudioReader used(mc->audio_tracks[0]);
    (void)used.read(0.0, 4.0);
    (void)used.read(2.0, 7.0);
    const SampleMatrix after_others = used.read(5.0, 6.5);
    ASSERT_EQ(after_others.samples, alone.samples);
    EXPECT_EQ(after_others.data, alone.data);
    std::vector<float> mono;
    used.read_mono_into(mono, 5.0, 6.5);
    std::vector<float> folded;
    fold_to_mono(alone, folded);
    EXPECT_EQ(mono, folded);
}

TEST(AudioReader, RangesAtAndBeyondTheEnds) {
    auto mc = open(FIXTURES[5]);  // PCM stereo, 44100 Hz, 3 s
    AudioReader reader(mc->audio_tracks[0]);
    const SampleMatrix whole = reader.read(0.0, 3.0);

    EXPECT_EQ(reader.read(1.0, 1.0).samples, 0u);
    EXPECT_THROW(reader.read(2.0, 1.0), std::invalid_argument);
    EXPECT_THROW(reader.read(0.0, NAN), std::invalid_argument);
    EXPECT_THROW(reader.read(0.0, INFINITY), std::out_of_range);

    const SampleMatrix after = reader.read(10.0, 11.0);
    EXPECT_EQ(after.samples, 44100u);
    EXPECT_EQ(after.data, std::vector<float>(2 * 44100, 0.0f));

    // Past the end: the decoded samples, then zeros.
    const SampleMatrix tail = reader.read(2.5, 3.5);
    ASSERT_EQ(tail.samples, 44100u);
    for (std::size_t i = 0; i < 22050; ++i) ASSERT_EQ(tail.at(1, i), whole.at(1, 110250 + i)) << i;
    for (std::size_t i = 22050; i < 44100; ++i) ASSERT_EQ(tail.at(1, i), 0.0f) << i;

    // A range cutting frames on both sides.
    const SampleMatrix middle = reader.read(1.2345, 1.5);
    const std::size_t first = static_cast<std::size_t>(std::nearbyint(1.2345 * 44100));
    ASSERT_EQ(middle.samples, static_cast<std::size_t>(std::nearbyint(44100 * (1.5 - 1.2345))));
    for (std::size_t i = 0; i < middle.samples; ++i) ASSERT_EQ(middle.at(0, i), whole.at(0, first + i)) << i;
}

TEST(AudioReader, FileLocalTimesSkipTheContainerStartOffset) {
    const auto plain = test::sine_fixture("sine_flac_plain.mka", "flac", 44100, 2, 4.0);
    const auto shifted =
        test::sine_fixture("sine_flac_offset.mka", "flac", 44100, 2, 4.0, {"-output_ts_offset", "2.5"});
    auto a = std::make_shared<splicora::MediaContainer>(plain.string());
    auto b = std::make_shared<splicora::MediaContainer>(shifted.string());
    EXPECT_EQ(b->start_time, splicora::Fraction(5, 2));
    AudioReader ra(a->audio_tracks[0]), rb(b->audio_tracks[0]);
    const SampleMatrix x = ra.read(0.0, 1.0);
    const SampleMatrix y = rb.read(0.0, 1.0);
    EXPECT_EQ(y.samples, 44100u);
    EXPECT_EQ(x.data, y.data);
}

TEST(AudioReader, ADroppedPacketPrintsTheGapLineAndCarriesOn) {
    // FLAC frames of 4608 samples (0.104 s): one dropped packet leaves a time stamp gap.
    const auto path =
        test::sine_fixture("sine_flac_dropped.mka", "flac", 44100, 1, 3.0, {"-bsf:a", "noise=drop=eq(n\\,10)"});
    auto mc = std::make_shared<splicora::MediaContainer>(path.string());
    AudioReader reader(mc->audio_tracks[0]);
    testing::internal::CaptureStdout();
    const SampleMatrix whole = reader.read(0.0, 3.0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Skipping a gap in audio pts track: 0, t:1.0, t based on pts: 1.1\n");
    // The audio after the gap stays where its time stamps put it; the gap itself is silent.
    // The mka stamps are whole milliseconds: the frame after the gap starts at 1.149 s, sample 50671.
    const std::size_t gap_start = 10 * 4608, gap_end = 50671;
    ASSERT_NE(whole.at(0, gap_end), 0.0f);
    for (std::size_t i = gap_start; i < gap_end; ++i) ASSERT_EQ(whole.at(0, i), 0.0f) << i;
    double energy = 0;
    for (std::size_t i = gap_end; i < gap_end + 4608; ++i) energy += whole.at(0, i) * whole.at(0, i);
    EXPECT_GT(energy, 10.0);
    // A second read meets the same gap and places every frame as the first did.
    testing::internal::CaptureStdout();
    const SampleMatrix again = reader.read(0.0, 3.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), out);
    EXPECT_EQ(again.data, whole.data);
}

TEST(AudioReader, ACorruptedPacketIsSkippedWithItsLine) {
    const auto path = test::sine_fixture("sine_flac_corrupt.mka", "flac", 44100, 1, 3.0,
                                         {"-bsf:a", "noise=amount=if(eq(n\\,10)\\,1\\,0)"});
    auto mc = std::make_shared<splicora::MediaContainer>(path.string());
    AudioReader reader(mc->audio_tracks[0]);
    testing::internal::CaptureStdout();
    const SampleMatrix whole = reader.read(0.0, 3.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Skipping corrupted audio packet at index 10: Invalid data found when processing input\n"
              "Skipping a gap in audio pts track: 0, t:1.0, t based on pts: 1.1\n");
    EXPECT_NE(whole.at(0, 2 * 44100), 0.0f);  // decoding went on
}

TEST(AudioReader, FramesGoWhereTheirStampsSayAndJumpsAbove40MillisecondsAreReported) {
    const auto plain_path = test::sine_fixture("sine_flac_mono.mka", "flac", 44100, 1, 3.0);
    auto plain = std::make_shared<splicora::MediaContainer>(plain_path.string());
    const SampleMatrix reference = AudioReader(plain->audio_tracks[0]).read(0.0, 3.0);
    const struct {
        int jump_ms;
        const char* line;
    } cases[] = {
        {2, ""},
        {30, ""},
        {50, "Skipping a gap in audio pts track: 0, t:1.0, t based on pts: 1.1\n"},
        {-30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jump_ms);
        // From packet 10 on, every time stamp is moved by the jump (mka ticks are milliseconds).
        const std::string shift = "setts=ts=if(gte(N\\,10)\\,TS" + std::string(c.jump_ms < 0 ? "" : "+") +
                                  std::to_string(c.jump_ms) + "\\,TS)";
        const auto path = test::sine_fixture("sine_flac_jump" + std::to_string(c.jump_ms) + ".mka", "flac", 44100, 1,
                                             3.0, {"-bsf:a", shift});
        auto mc = std::make_shared<splicora::MediaContainer>(path.string());
        AudioReader reader(mc->audio_tracks[0]);
        testing::internal::CaptureStdout();
        const SampleMatrix out = reader.read(0.0, 3.0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
        // Packet 10 follows on at sample 46080 (its stamp 1.045 s); moved, its stamp puts it at
        // (1.045 s + jump) * 44100, rounded half to even. A gap before it stays silent; of a frame
        // moved back over the audio before it, the overlapping part is dropped.
        const std::int64_t frame = 4608, running = 46080;
        const double stamped = (1045.0 + c.jump_ms) * 44.1;
        const auto at = static_cast<std::int64_t>(std::nearbyint(stamped));
        for (std::int64_t i = running; i < at; ++i) ASSERT_EQ(out.at(0, i), 0.0f) << i;
        const std::int64_t dropped = std::max<std::int64_t>(0, running - at);
        for (std::int64_t i = dropped; i < 2 * frame; ++i)
            ASSERT_EQ(out.at(0, at + i), reference.at(0, running + i)) << i;
    }
}

// The analysis audio decodes ranges ahead on several threads and places them one after another;
// the placed samples are read where they lie in the buffer they were decoded into (with the silence
// between them), or moved to their places in that buffer, or, where a frame lies before its place
// there (a gap at a range's start), copied into another buffer. All give what one reader's
// reads in the same order give, sample for sample: over gaps and overlaps in the stamps, with and
// without the second decoded before a range.
TEST(AudioReader, RangesDecodedAheadAndPlacedInTurnGiveTheReadsInTurn) {
    struct Case {
        std::string name;
        std::shared_ptr<splicora::MediaContainer> container;
    };
    std::vector<Case> cases;
    for (const auto& f : {FIXTURES[0], FIXTURES[1], FIXTURES[2], FIXTURES[6]}) cases.push_back({f.name, open(f)});
    for (const int jump_ms : {50, -30}) {
        const std::string shift =
            "setts=ts=if(gte(N\\,10)\\,TS" + std::string(jump_ms < 0 ? "" : "+") + std::to_string(jump_ms) + "\\,TS)";
        const auto path = test::sine_fixture("sine_flac_jump" + std::to_string(jump_ms) + ".mka", "flac", 44100, 1, 3.0,
                                             {"-bsf:a", shift});
        cases.push_back({path.filename().string(), std::make_shared<splicora::MediaContainer>(path.string())});
    }
    int in_place = 0, moved = 0, copied = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const splicora::AudioTrack& track = c.container->audio_tracks[0];
        const double duration = c.container->duration.to_double();
        std::vector<std::pair<double, double>> ranges = {{0.0, duration}};
        for (double t = 0.0; t < duration; t += 0.9) ranges.emplace_back(t, std::min(t + 0.9, duration));
        ranges.emplace_back(1.3, 2.2);  // back again
        AudioReader reference(track), placer(track), copier(track);
        std::vector<float> expected, in_storage, copy;
        for (const auto& [start, end] : ranges) {
            SCOPED_TRACE(start);
            reference.read_mono_into(expected, start, end);
            DecodedMonoRange a = AudioReader::decode_mono_range(std::make_unique<AudioReader>(track), start, end);
            placer.plan_mono(a);
            DecodedMonoRange b = AudioReader::decode_mono_range(std::make_unique<AudioReader>(track), start, end);
            copier.plan_mono(b);
            if (const auto parts = b.placed_parts()) {
                ++in_place;
                std::vector<float> joined;
                for (const SamplePart& part : *parts) {
                    if (part.samples)
                        joined.insert(joined.end(), part.samples, part.samples + part.count);
                    else
                        joined.resize(joined.size() + part.count, 0.0f);
                }
                EXPECT_TRUE(joined == expected);
            }
            b.write_placed(copy);
            EXPECT_TRUE(copy == expected);
            if (a.place_in_storage()) {
                ++moved;
                in_storage = a.take_storage();
            } else {
                ++copied;
                a.write_placed(in_storage);
            }
            EXPECT_TRUE(in_storage == expected);
        }
    }
    EXPECT_GT(in_place, 0);
    EXPECT_GT(moved, 0);
    EXPECT_GT(copied, 0);
}

// Matroska stamps are whole milliseconds: off the samples by up to half of one (AAC's 1024-sample
// frames), or by a constant half (Opus, whose 6.5 ms pre-skip the demuxer takes off the stamps as
// 7 ms). A read that starts later in the track, with a reader that never read the start, places
// its samples where a read from the start puts them, as an export's read after a cut does.
TEST(AudioReader, AReadFromLaterOnKeepsTheSampleGridOfTheWholeTrack) {
    const std::string tone = "sine=frequency=440:sample_rate=48000:duration=4";
    std::vector<std::string> args = {"-f", "lavfi", "-i", tone, "-f", "lavfi", "-i", tone};
    args.insert(args.end(), {"-filter_complex", "[0:a]pan=stereo|c0=c0|c1=c0[s]", "-map", "[s]", "-map", "1:a"});
    args.insert(args.end(), {"-c:a:0", "aac", "-aac_pns", "0", "-c:a:1", "libopus"});
    const auto path = test::ffmpeg_fixture("grid_aac_opus.mka", args);
    ASSERT_FALSE(path.empty());
    auto mc = std::make_shared<splicora::MediaContainer>(path.string());
    ASSERT_EQ(mc->audio_tracks.size(), 2u);
    for (std::size_t t = 0; t < mc->audio_tracks.size(); ++t) {
        SCOPED_TRACE(t == 0 ? "aac" : "opus");
        const SampleMatrix whole = AudioReader(mc->audio_tracks[t]).read(0.0, 4.0);
        for (const double start : {1.1, 1.3, 2.0213, 2.5}) {
            SCOPED_TRACE(start);
            AudioReader fresh(mc->audio_tracks[t]);
            const SampleMatrix part = fresh.read(start, start + 0.25);
            const auto first = static_cast<std::size_t>(std::nearbyint(start * 48000));
            ASSERT_LE(first + part.samples, whole.samples);
            // The decoders start afresh a second earlier and have settled by then: the same
            // sound, sample for sample, and nowhere nearer with a shift.
            const auto difference = [&](long shift) {
                double worst = 0;
                for (std::size_t i = 100; i + 100 < part.samples; ++i)
                    worst = std::max(worst, double(std::fabs(part.at(0, i) - whole.at(0, first + i + shift))));
                return worst;
            };
            EXPECT_LT(difference(0), 2e-3);
            for (const long shift : {-24L, -12L, 12L, 24L}) EXPECT_GT(difference(shift), 20 * difference(0)) << shift;
        }
    }
}

// A Matroska file that starts inside a source's Opus sound (an export's segment file) begins with
// packets of pre-roll that its codec delay declares dropped: the decoder gives nothing for them,
// and the first sample it gives plays at the delay's end, as the ffmpeg tool plays it.
TEST(AudioReader, AnOpusPreRollIsDroppedWhereTheFfmpegToolDropsIt) {
    const auto source = test::sine_fixture("preroll_source_opus.mka", "libopus", 48000, 1, 4.0);
    ASSERT_FALSE(source.empty());
    splicora::MediaContainer mc(source.string());
    const fs::path out = test::scratch_dir("opus_pre_roll") / "cut.mkv";
    splicora::AudioExportInfo audio;
    audio.output_tracks.push_back(splicora::AudioExportSettings{"passthru"});
    ASSERT_EQ(splicora::splicora_cut(mc, {{splicora::Fraction(3, 2), splicora::Fraction(3)}}, out.string(),
                                     {.audio_export_info = &audio}),
              splicora::CutOutcome::COMPLETED);
    auto cut = std::make_shared<splicora::MediaContainer>(out.string());
    ASSERT_EQ(cut->audio_tracks.size(), 1u);
    ASSERT_GT(cut->audio_tracks[0].av_stream->codecpar->initial_padding, 312);  // a pre-roll was written
    const std::vector<float> reference = test::ffmpeg_decode(out);
    AudioReader reader(cut->audio_tracks[0]);
    const SampleMatrix ours = reader.read(0.0, 1.4);
    // The file's time zero is its first packet's time with the delay taken off (the file is sound
    // only): its first sample plays where that packet's time and the whole delay put it.
    const splicora::AudioTrack& track = cut->audio_tracks[0];
    const double first_time = double(track.frame_times_pts[0]) * av_q2d(track.av_stream->time_base);
    const auto lead =
        static_cast<std::size_t>(std::lround(track.av_stream->codecpar->initial_padding + first_time * 48000));
    ASSERT_LT(lead, 2000u);
    ASSERT_GT(reference.size() + lead, ours.samples);
    double worst = 0;
    for (std::size_t i = lead; i < ours.samples; ++i)
        worst = std::max(worst, double(std::fabs(ours.at(0, i) - reference[i - lead])));
    EXPECT_LT(worst, 1e-6);
    for (std::size_t i = 0; i < lead; ++i) ASSERT_EQ(ours.at(0, i), 0.0f) << i;
}

}  // namespace
}  // namespace vlr::media
