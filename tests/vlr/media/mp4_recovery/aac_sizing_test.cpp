/*
 * Checks how the size of a raw AAC frame is found by decoding from its offset, in a strict form
 * bound by size statistics and a relaxed form with fixed limits. A scripted decoder first pins
 * down the windows, the limits and the handling of failures. Tracks encoded with ffmpeg then
 * supply real frames, whose true offsets and sizes come from the file's own sample index. A
 * decoder keeps state from call to call, so the order of calls matters wherever one is reused. The
 * last group compares the decoder that reads frames from their syntax with the one that decodes
 * everything.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/aac_frame_syntax.h"
#include "vlr/media/mp4_recovery/mapped_file.h"
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

namespace vlr::media {
namespace {

// A decoder that gives a set answer and records the windows it was handed.
class FakeDecoder final : public AacRawDecoder {
public:
    // Bytes consumed, whether audio came out, samples and channels. These defaults describe a
    // plausible stereo frame that matches configured_channels, so a test need change just the
    // value it is about.
    AacDecodeResult answer{300, true, 1024, 2};
    int configured_channels = 2;
    bool throw_on_decode = false;
    bool throw_on_channels = false;
    std::vector<std::size_t> windows;

    AacDecodeResult decode_raw(ByteView window) override {
        // Recorded before the possible throw, so a failing call still counts as an attempt.
        windows.push_back(window.size());
        if (throw_on_decode) throw std::runtime_error("decoder failed");
        return answer;
    }
    int channels() const override {
        if (throw_on_channels) throw std::runtime_error("no channel count");
        return configured_channels;
    }
};

SampleSizeStats with_upper_bound(std::int64_t upper_bound) {
    // The other statistics keep their defaults, which leaves the upper bound as the one value that
    // varies between cases.
    SampleSizeStats s;
    s.upper_bound = upper_bound;
    return s;
}

using SizeFn = std::int64_t (*)(ByteView, std::uint64_t, AacRawDecoder&, const SampleSizeStats&);

// Bytes left after the offset, the upper bound from the statistics, and the window sizes the
// strict and relaxed forms should hand to the decoder.
struct WindowCase {
    std::size_t remaining;
    std::int64_t upper_bound;
    std::size_t strict_window;
    std::size_t relaxed_window;
};

TEST(AacFrameSizing, WindowTable) {
    // The strict window is the upper bound plus 100, so 300 gives 400 and a bound of 0 leaves 100.
    // The relaxed window is 10000 bytes here and grows to 15000 for a bound of 3000. Both are
    // clipped to the bytes that remain, as in the rows with 50, 350 and 12000 left.
    const std::vector<WindowCase> cases = {
        {50, 300, 50, 50},          {20000, 0, 100, 10000},     {20000, 300, 400, 10000},
        {20000, 3000, 3100, 15000}, {12000, 3000, 3100, 12000}, {350, 300, 350, 350},
    };
    for (const auto& c : cases) {
        // Seven extra bytes in front, matched by the offset of 7 below, prove that the window is
        // measured from the offset and not from the start of the data.
        const ByteString data(c.remaining + 7, 0);
        FakeDecoder decoder;
        decoder.answer.consumed = 40;
        decode_aac_frame_size(data, 7, decoder, with_upper_bound(c.upper_bound));
        decode_aac_frame_size_no_bounds(data, 7, decoder, with_upper_bound(c.upper_bound));
        // Both forms share this decoder, so the list holds the strict window first and the relaxed
        // one second. It also shows that each form decodes exactly once.
        EXPECT_EQ(decoder.windows, (std::vector<std::size_t>{c.strict_window, c.relaxed_window}))
            << c.remaining << " bytes left, upper bound " << c.upper_bound;
    }
}

TEST(AacFrameSizing, TooFewBytesAreNotDecoded) {
    // From offset 100 there are 49 bytes left, one below the minimum of 50. Offset 1000 lies past
    // the end and must give 0 too, without the subtraction wrapping round to a huge length.
    const ByteString data(149, 0);
    for (const SizeFn fn : {&decode_aac_frame_size, &decode_aac_frame_size_no_bounds}) {
        FakeDecoder decoder;
        EXPECT_EQ(fn(data, 100, decoder, with_upper_bound(300)), 0);
        EXPECT_EQ(fn(data, 1000, decoder, with_upper_bound(300)), 0);
        EXPECT_TRUE(decoder.windows.empty());
    }
}

// The decoder's answer and the channel count it claims, with the size expected from each form; 0
// means no frame.
struct LimitCase {
    const char* name;
    AacDecodeResult answer;
    int configured_channels;
    std::int64_t upper_bound;
    std::int64_t strict;
    std::int64_t relaxed;
};

TEST(AacFrameSizing, LimitTable) {
    // The strict form refuses sizes above the upper bound (450 against 440) or beyond its window
    // (101 against 100). The relaxed form ignores the bound and takes 50 to 5000 inclusive. That
    // is why 49 and 5001 pass the strict form alone. The last rows fail in both: a frame must
    // produce audio, hold 1024 samples, consume at least one byte and match the configured channel
    // count.
    const std::vector<LimitCase> cases = {
        {"fits", {300, true, 1024, 2}, 2, 440, 300, 300},
        {"above_upper_bound", {450, true, 1024, 2}, 2, 440, 0, 450},
        {"no_upper_bound", {90, true, 1024, 2}, 2, 0, 90, 90},
        {"beyond_the_strict_window", {101, true, 1024, 2}, 2, 0, 0, 101},
        {"relaxed_49", {49, true, 1024, 2}, 2, 440, 49, 0},
        {"relaxed_50", {50, true, 1024, 2}, 2, 440, 50, 50},
        {"relaxed_5000", {5000, true, 1024, 2}, 2, 6000, 5000, 5000},
        {"relaxed_5001", {5001, true, 1024, 2}, 2, 6000, 5001, 0},
        {"other_sample_count", {300, true, 960, 2}, 2, 440, 0, 0},
        {"no_audio", {300, false, 1024, 2}, 2, 440, 0, 0},
        {"nothing_consumed", {0, true, 1024, 2}, 2, 440, 0, 0},
        {"negative_consumed", {-1, true, 1024, 2}, 2, 440, 0, 0},
        {"mono_context_stereo_frame", {300, true, 1024, 2}, 1, 440, 0, 0},
    };
    const ByteString data(20000, 0);
    for (const auto& c : cases) {
        FakeDecoder decoder;
        decoder.answer = c.answer;
        decoder.configured_channels = c.configured_channels;
        EXPECT_EQ(decode_aac_frame_size(data, 0, decoder, with_upper_bound(c.upper_bound)), c.strict) << c.name;
        EXPECT_EQ(decode_aac_frame_size_no_bounds(data, 0, decoder, with_upper_bound(c.upper_bound)), c.relaxed)
            << c.name;
    }
}

TEST(AacFrameSizing, StrictFormRejectsImplausiblySmallFrames) {
    // With 21 known frames of 1000 bytes the strict form also has a lower limit: 30 bytes are
    // refused and 31 accepted. In the limit table just the upper bound was set, so 49 bytes could
    // pass there.
    const SampleSizeStats stats = SampleSizeStats::from_sizes(std::vector<std::int64_t>(21, 1000));
    FakeDecoder decoder;
    const ByteString data(2000, 0);
    decoder.answer.consumed = 30;
    EXPECT_EQ(decode_aac_frame_size(data, 0, decoder, stats), 0);
    decoder.answer.consumed = 31;
    EXPECT_EQ(decode_aac_frame_size(data, 0, decoder, stats), 31);
}

TEST(AacFrameSizing, DecoderFailuresGiveZero) {
    const ByteString data(20000, 0);
    for (const SizeFn fn : {&decode_aac_frame_size, &decode_aac_frame_size_no_bounds}) {
        // An exception from the decoder, whether from decoding or from asking for its channel
        // count, must not escape. It ends as 0, the same answer as for bytes that hold no frame.
        FakeDecoder failing;
        failing.throw_on_decode = true;
        EXPECT_EQ(fn(data, 0, failing, with_upper_bound(400)), 0);
        FakeDecoder no_channels;
        no_channels.throw_on_channels = true;
        EXPECT_EQ(fn(data, 0, no_channels, with_upper_bound(400)), 0);
        FakeDecoder overlong;  // a count beyond the window is no frame of it
        overlong.answer.consumed = 600;
        // 600 lies within the relaxed form's range of 50 to 5000, so it is the 550-byte window
        // that rules it out there.
        EXPECT_EQ(fn(ByteView(data).first(550), 0, overlong, with_upper_bound(0)), 0);
    }
}

// ---- real frames ---------------------------------------------------------------------------------

struct AacTrack {
    MappedFile file;
    TrackInfo track;
    std::vector<SampleLocation> samples;
};

// The noise has a fixed seed: with it, bytes between the six-channel frames that the random offsets
// below hit once left the decoder refusing every true frame after them.
AacTrack load_aac(const std::string& name, int channels, int rate = 48000) {
    const std::string r = std::to_string(rate);
    const auto path = vlr::test::ffmpeg_fixture(
        name, {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=" + r + ",volume=0.5", "-f", "lavfi", "-i",
               "anoisesrc=color=pink:sample_rate=" + r + ":amplitude=0.2:seed=26", "-filter_complex",
               "[0][1]amix=inputs=2", "-t", "3", "-ac", std::to_string(channels), "-c:a", "aac", "-b:a", "96k"});
    AacTrack t{MappedFile(path), {}, {}};
    const auto tracks = parse_moov(t.file.view());
    // An EXPECT rather than an ASSERT, because gtest's ASSERT macros return without a value and
    // this function must return a track. If parsing finds none, the track stays empty and the
    // callers' own assertions stop the test.
    EXPECT_EQ(tracks.size(), 1u);
    if (!tracks.empty()) {
        t.track = tracks.front();
        t.samples = expand_chunk_samples(t.track);
    }
    return t;
}

SampleSizeStats frame_stats(const AacTrack& t) {
    // The statistics come from the track's true sizes, so the limits of the strict form fit the
    // very frames it is tested on.
    std::vector<std::int64_t> sizes;
    for (const auto& s : t.samples) sizes.push_back(s.sample_size);
    return SampleSizeStats::from_sizes(sizes);
}

class RealAacFrames : public ::testing::TestWithParam<int> {};

TEST_P(RealAacFrames, EveryFrameIsSizedAtItsOffsetAndRandomOffsetsMostlyFail) {
    const int channels = GetParam();
    const AacTrack t = load_aac("aac_sizing_" + std::to_string(channels) + "ch.m4a", channels);
    ASSERT_TRUE(t.track.aac_config);
    // Three seconds at 48000 Hz with 1024 samples per frame make about 140 frames.
    ASSERT_GT(t.samples.size(), 100u);
    const SampleSizeStats stats = frame_stats(t);
    const auto decoder = make_aac_raw_decoder(*t.track.aac_config);
    EXPECT_EQ(decoder->channels(), channels);
    const ByteView data = t.file.view();
    std::mt19937_64 rng(42);
    std::size_t random_tries = 0;
    std::size_t random_hits = 0;
    for (std::size_t i = 0; i < t.samples.size(); ++i) {
        const SampleLocation& s = t.samples[i];
        EXPECT_EQ(decode_aac_frame_size(data, s.sample_offset, *decoder, stats), s.sample_size) << "frame " << i;
        // Garbage between the true frames does not spoil the decoder for the next one.
        for (int k = 0; k < 3; ++k) {
            // Picks a position strictly inside the frame: for 200 bytes it adds 1 to 199 to the
            // offset, never 0, which would be the true start. The frame must have at least two
            // bytes, or the modulus would be zero.
            const std::uint64_t pos = s.sample_offset + 1 + rng() % (s.sample_size - 1);
            ++random_tries;
            if (decode_aac_frame_size(data, pos, *decoder, stats) > 0) ++random_hits;
        }
    }
    // Fewer than one try in twenty may succeed. With 141 frames there are 423 tries, so 21 hits
    // pass and 22 fail. A few are tolerated because bytes inside a frame can happen to decode as
    // one.
    EXPECT_LT(random_hits * 20, random_tries) << random_hits << " of " << random_tries;

    // The relaxed form sizes the true frames as well.
    const auto relaxed = make_aac_raw_decoder(*t.track.aac_config);
    for (std::size_t i = 0; i < 20; ++i) {
        const SampleLocation& s = t.samples[i];
        EXPECT_EQ(decode_aac_frame_size_no_bounds(data, s.sample_offset, *relaxed, stats), s.sample_size) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, RealAacFrames, ::testing::Values(1, 2, 6));

TEST(RealAacFrames, ChannelCountMustMatchTheConfiguration) {
    const AacTrack stereo = load_aac("aac_sizing_2ch.m4a", 2);
    const AacTrack mono = load_aac("aac_sizing_1ch.m4a", 1);
    ASSERT_TRUE(stereo.track.aac_config && mono.track.aac_config);
    // Stereo frames through a mono decoder, and mono frames through a stereo one.
    const auto mono_decoder = make_aac_raw_decoder(*mono.track.aac_config);
    const SampleSizeStats none;
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(decode_aac_frame_size(stereo.file.view(), stereo.samples[i].sample_offset, *mono_decoder, none), 0)
            << i;
    }
    const auto stereo_decoder = make_aac_raw_decoder(*stereo.track.aac_config);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(decode_aac_frame_size(mono.file.view(), mono.samples[i].sample_offset, *stereo_decoder, none), 0)
            << i;
    }
}

TEST(RealAacFrames, TruncatedAndMutatedFrames) {
    const AacTrack t = load_aac("aac_sizing_2ch.m4a", 2);
    ASSERT_FALSE(t.samples.empty());
    const SampleSizeStats stats = frame_stats(t);
    const auto decoder = make_aac_raw_decoder(*t.track.aac_config);
    std::mt19937 rng(3);
    for (std::size_t i = 1; i < 60; ++i) {
        const SampleLocation& s = t.samples[i];
        // A copy, since the bytes are changed below and the mapped file should stay as it is.
        ByteString frame(t.file.view().begin() + static_cast<std::ptrdiff_t>(s.sample_offset),
                         t.file.view().begin() + static_cast<std::ptrdiff_t>(s.sample_offset + s.sample_size));
        // Cut off: never more than what is there.
        const ByteView cut = ByteView(frame).first(std::max<std::size_t>(50, frame.size() / 2));
        EXPECT_LE(decode_aac_frame_size(cut, 0, *decoder, stats), static_cast<std::int64_t>(cut.size()));
        // The mask runs from 1 to 255 and is never 0, so every one of the eight steps really
        // changes the byte it hits.
        for (int k = 0; k < 8; ++k) frame[rng() % frame.size()] ^= static_cast<std::uint8_t>(1 + rng() % 255);
        // A damaged frame may still decode, so no exact size is expected. The result just has to
        // lie between 0 and the bytes given.
        const std::int64_t got = decode_aac_frame_size_no_bounds(frame, 0, *decoder, stats);
        EXPECT_GE(got, 0);
        EXPECT_LE(got, static_cast<std::int64_t>(frame.size()));
    }
}

struct SyntaxCase {
    int channels;
    int rate;
};

class PlainAacFrames : public ::testing::TestWithParam<SyntaxCase> {
protected:
    AacTrack load() const {
        const SyntaxCase c = GetParam();
        // The rate is part of the name because two of the layouts are stereo and would otherwise
        // ask for the same file with different content.
        return load_aac("aac_syntax_" + std::to_string(c.channels) + "ch_" + std::to_string(c.rate) + ".m4a",
                        c.channels, c.rate);
    }
};

// The syntax alone ends every frame where the index says it ends.
TEST_P(PlainAacFrames, SyntaxEndsEveryFrameAtItsSize) {
    const AacTrack t = load();
    ASSERT_TRUE(t.track.aac_config);
    const auto layout = plain_aac_layout(*t.track.aac_config);
    ASSERT_TRUE(layout);
    // The lowest rate tested, 32000 Hz, still gives about 93 frames in three seconds.
    ASSERT_GT(t.samples.size(), 50u);
    for (std::size_t i = 0; i < t.samples.size(); ++i) {
        const SampleLocation& s = t.samples[i];
        // The reader gets some bytes beyond the frame, so it has to find the end from the syntax
        // and cannot take it from the end of the window.
        const std::uint64_t wanted = s.sample_size + AAC_SYNTAX_MARGIN;
        ASSERT_LE(s.sample_offset + wanted, t.file.view().size()) << "the index follows the samples";
        const ByteView window = t.file.view().subspan(s.sample_offset, wanted);
        const AacFrameSyntax syntax = read_aac_frame_syntax(window, *layout);
        EXPECT_TRUE(syntax.well_formed) << "frame " << i;
        EXPECT_EQ(syntax.bytes, s.sample_size) << "frame " << i;
        EXPECT_EQ(syntax.channel_elements, 1) << "frame " << i;
        // AAC carries a mono frame in a single channel element and a stereo frame in one channel
        // pair element, so the count is 1 either way and the type tells them apart.
        EXPECT_EQ(syntax.first_channel_element, GetParam().channels == 1 ? AAC_ID_SCE : AAC_ID_CPE) << "frame " << i;
    }
}

// The decoder that reads plain frames from their syntax answers every call as the one that decodes
// everything: true frames, bytes inside them, frames with bytes changed or cut short, and frames of
// the other channel count, in one stream of calls that moves both through the same states.
TEST_P(PlainAacFrames, SyntaxReadingAnswersAsTheLibrary) {
    const AacTrack t = load();
    const SyntaxCase c = GetParam();
    const AacTrack other =
        load_aac("aac_sizing_" + std::to_string(c.channels == 1 ? 2 : 1) + "ch.m4a", c.channels == 1 ? 2 : 1);
    ASSERT_TRUE(t.track.aac_config && other.track.aac_config);
    const auto fast = make_aac_raw_decoder(*t.track.aac_config);
    const auto library = make_aac_library_decoder(*t.track.aac_config);
    const ByteView data = t.file.view();
    std::mt19937_64 rng(7);
    std::size_t calls = 0;
    // Hands the same window to both decoders and compares the complete results. Both must see the
    // same calls in the same order, or their states would drift apart and later differences would
    // mean nothing.
    const auto same = [&](ByteView window, const std::string& what) {
        ++calls;
        EXPECT_EQ(fast->decode_raw(window), library->decode_raw(window)) << what;
    };
    for (std::size_t i = 0; i < t.samples.size(); ++i) {
        const SampleLocation& s = t.samples[i];
        const auto window_at = [&](std::uint64_t pos) {
            // The frame and up to 100 bytes after it, clipped at the end of the file.
            return data.subspan(pos, std::min<std::uint64_t>(s.sample_size + 100, data.size() - pos));
        };
        same(window_at(s.sample_offset), "frame " + std::to_string(i));
        // Values 0 to 3 each add one kind of disturbance after the true frame. 4 to 7 add none, so
        // about half the frames are followed directly by the next one.
        const int kind = static_cast<int>(rng() % 8);
        if (kind == 0) {
            same(window_at(s.sample_offset + 1 + rng() % (s.sample_size - 1)), "inside frame " + std::to_string(i));
        } else if (kind == 1) {
            ByteString changed(window_at(s.sample_offset).begin(), window_at(s.sample_offset).end());
            // The bound is drawn again on every pass, so between one and four bits are flipped,
            // and the number of draws varies with it.
            for (int k = 0; k < 1 + static_cast<int>(rng() % 4); ++k) {
                changed[rng() % changed.size()] ^= static_cast<std::uint8_t>(1U << (rng() % 8));
            }
            same(changed, "changed frame " + std::to_string(i));
        } else if (kind == 2) {
            // Between one byte and the whole frame, this time with nothing after it.
            same(data.subspan(s.sample_offset, 1 + rng() % s.sample_size), "cut frame " + std::to_string(i));
        } else if (kind == 3 && i < other.samples.size()) {
            const SampleLocation& o = other.samples[i];
            const ByteView rest = other.file.view().subspan(o.sample_offset);
            same(rest.first(std::min<std::size_t>(o.sample_size + 100, rest.size())),
                 "other frame " + std::to_string(i));
        }
    }
    // Guards against a run in which no disturbance was ever chosen and true frames alone were
    // compared.
    EXPECT_GT(calls, t.samples.size());
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlainAacFrames,
                         ::testing::Values(SyntaxCase{1, 48000}, SyntaxCase{2, 48000}, SyntaxCase{2, 44100},
                                           SyntaxCase{1, 32000}),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores here and needs
                             // unique names. Channels alone would give "2ch" twice, so the rate is
                             // added, as in "2ch_44100".
                             return std::to_string(info.param.channels) + "ch_" + std::to_string(info.param.rate);
                         });

TEST(AacRawDecoder, RefusesAnEmptyConfiguration) {
    // A channel count without the configuration bytes is not enough, and the refusal comes when
    // the decoder is made, not at its first frame.
    AACConfig config;
    config.channel_configuration = 2;
    EXPECT_THROW(make_aac_raw_decoder(config), std::runtime_error);
}

}  // namespace
}  // namespace vlr::media
