/*
 * Checks how audio between video frames is modelled as repeating track patterns, and how two
 * classes walk that model. build_audio_pattern_info cuts a file-order sample list at the video
 * samples, turns each stretch of audio into a track sequence closed by END_OF_GAP, and counts
 * which sequence follows the last few. GapPatternTracker is driven frame by frame and guesses the
 * pattern of the gap it is in, while OpusPatternMatcher is told each finished pattern by its
 * caller. Both hold the model through a shared pointer and keep their own state, which starts as
 * START_PATTERN repeated to the chain length. The expected probabilities are smoothed counts
 * worked out by hand.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_patterns.h"

#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlr::media {
namespace {

constexpr TrackId E = END_OF_GAP;
const Pattern P{2, 3, E};
const Pattern Q{2, E};

// These sample_sizes feed only track_frame_stats. The sizes in a pattern's size_stats come from
// the samples that layout() makes, so the two can differ within one test.
AudioTrackInfo track(TrackId id, AudioCodec codec = AudioCodec::AAC) {
    AudioTrackInfo t;
    t.track_id = id;
    t.codec = codec;
    t.codec_id = codec == AudioCodec::AAC ? "mp4a" : "Opus";
    t.timescale = 48000;
    t.sample_sizes = {300, 310, 290};
    return t;
}

// Samples in file order from a compact form: 'V' a video sample, a digit an audio sample of that
// track (of `size` bytes).
std::vector<InterleavedSample> layout(const std::string& order, std::int64_t size = 100) {
    std::vector<InterleavedSample> out;
    // Each character is one sample, so track ids in a layout are limited to the digits 0 to 9.
    for (const char c : order) {
        if (c == 'V')
            out.push_back({true, 0, 0});
        else
            out.push_back({false, c - '0', size});
    }
    return out;
}

// The model of the worked example: V a2 a3 V a2 V a2 a3 V a2 a3, chain length 1.
std::shared_ptr<const AudioPatternInfo> example_model() {
    // The gaps read P, Q, P, P. The last has no video frame after it and still counts, which gives
    // P its count of 3 and the state P its second successor.
    return std::make_shared<const AudioPatternInfo>(
        build_audio_pattern_info({track(2), track(3)}, layout("V23V2V23V23"), 1));
}

std::vector<Pattern> sequences(const std::vector<GapPattern>& patterns) {
    std::vector<Pattern> out;
    for (const auto& p : patterns) out.push_back(p.sequence);
    return out;
}

void expect_transitions(const AudioPatternInfo& info, const PatternState& state,
                        const std::vector<std::pair<Pattern, double>>& expected) {
    // A fatal assertion returns from this helper only, not from the calling test, but it does keep
    // a null result from being dereferenced below. Entries are compared by index, so their order
    // is checked as well as their values.
    const auto* entries = info.transitions_from(state);
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*entries)[i].pattern, expected[i].first) << i;
        EXPECT_NEAR((*entries)[i].probability, expected[i].second, 1e-12) << i;
    }
}

TEST(GapPattern, IdentifiedBySequenceAlone) {
    const GapPattern a{P, SampleSizeStats::from_sizes({100}), 1};
    const GapPattern b{P, SampleSizeStats::from_sizes({500, 600}), 2};
    EXPECT_EQ(a, b);
    // Objects that compare equal must hash alike, or an unordered container could hold the same
    // sequence twice; the hash therefore has to ignore sizes and count too.
    EXPECT_EQ(GapPatternHash{}(a), GapPatternHash{}(b));
    EXPECT_NE(a, (GapPattern{Q, {}, 1}));
    static_assert(!std::equality_comparable_with<GapPattern, Pattern>);
}

TEST(AudioPatternModel, WorkedExample) {
    const auto info = example_model();
    EXPECT_EQ(sequences(info->patterns), (std::vector<Pattern>{P, Q}));
    EXPECT_EQ(info->patterns[0].count, 3);
    EXPECT_EQ(info->patterns[1].count, 1);
    EXPECT_EQ(info->patterns[0].size_stats.n, 3);
    EXPECT_EQ(info->patterns[0].size_stats.max_size, 200);  // two frames of 100 bytes each
    ASSERT_EQ(info->transitions.size(), 3u);
    // Each probability is (count + 0.1) / (total + 0.1 * number of patterns). The start state was
    // followed once by P and never by Q, so P gets 1.1 / 1.2 and Q, though unseen there, keeps 0.1
    // / 1.2.
    expect_transitions(*info, {START_PATTERN}, {{P, 1.1 / 1.2}, {Q, 0.1 / 1.2}});
    expect_transitions(*info, {P}, {{P, 0.5}, {Q, 0.5}});  // one of them from the final gap
    expect_transitions(*info, {Q}, {{P, 1.1 / 1.2}, {Q, 0.1 / 1.2}});
    EXPECT_EQ(info->track_frame_stats.at(2), SampleSizeStats::from_sizes({300, 310, 290}));
    EXPECT_EQ(info->track_frame_stats.size(), 2u);
}

TEST(AudioPatternModel, ThreePatternSmoothing) {
    // Chain length 1: the state (4) is followed three times by 2 and once by 3, never by 4.
    const auto info = build_audio_pattern_info({track(2), track(3), track(4)}, layout("V4V2V4V2V4V2V4V3V"), 1);
    EXPECT_EQ(sequences(info.patterns), (std::vector<Pattern>{{4, E}, {2, E}, {3, E}}));
    // Four successors were seen and three patterns are known, so the denominator is 4.3. The
    // pattern 4 never follows itself and still gets 0.1 / 4.3.
    const double d = 4 + 0.1 * 3;
    expect_transitions(info, {{4, E}}, {{{4, E}, 0.1 / d}, {{2, E}, 3.1 / d}, {{3, E}, 1.1 / d}});
    EXPECT_NEAR(3.1 / d, 0.7209, 1e-4);
    EXPECT_NEAR(1.1 / d, 0.2558, 1e-4);
    EXPECT_NEAR(0.1 / d, 0.0233, 1e-4);
}

TEST(AudioPatternModel, LongerChainsRememberSeveralGaps) {
    const auto info = build_audio_pattern_info({track(2), track(3), track(4)}, layout("V4V2V2V2V3V"), 3);
    const Pattern four{4, E};
    const Pattern two{2, E};
    // The state is the last three patterns, padded at the front with START_PATTERN. Writing S for
    // the padding, the five gaps 4, 2, 2, 2, 3 are reached from SSS, SS4, S42, 422 and 222, all
    // different.
    EXPECT_EQ(info.transitions.size(), 5u);
    const double d = 1 + 0.1 * 3;
    // The 2 is listed first although the 4 occurs earlier and is likelier here: entries keep the
    // order of the model's patterns, where the 2 leads with three gaps against one.
    expect_transitions(info, {START_PATTERN, START_PATTERN, START_PATTERN},
                       {{two, 0.1 / d}, {four, 1.1 / d}, {{3, E}, 0.1 / d}});
    expect_transitions(info, {two, two, two}, {{two, 0.1 / d}, {four, 0.1 / d}, {{3, E}, 1.1 / d}});
}

TEST(AudioPatternModel, EqualProbabilitiesKeepPatternOrderOnEveryBuild) {
    // From the start state two patterns of equal count: every inner map lists them in `patterns`
    // order, which is first occurrence here, so a tie resolves alike on every run.
    const auto a = build_audio_pattern_info({track(2), track(3)}, layout("3V2V"), 1);
    const auto b = build_audio_pattern_info({track(2), track(3)}, layout("3V2V"), 1);
    EXPECT_EQ(sequences(a.patterns), (std::vector<Pattern>{{3, E}, {2, E}}));
    // The order holds even where probabilities differ: after the 3 the 2 is likelier, at 1.1 /
    // 1.2, yet it stays second.
    for (const auto& [state, entries] : a.transitions) {
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].pattern, (Pattern{3, E}));
        EXPECT_EQ(entries[1].pattern, (Pattern{2, E}));
        EXPECT_EQ(b.transitions.at(state), entries);
    }
}

TEST(AudioPatternModel, GapsWithoutVideoOrAudio) {
    // No video sample: no gaps at all.
    const auto no_video = build_audio_pattern_info({track(2)}, layout("222"), 3);
    EXPECT_TRUE(no_video.patterns.empty());
    EXPECT_TRUE(no_video.transitions.empty());
    // Frame statistics come from the track's own sample sizes, so they exist even when no gap
    // could be formed.
    EXPECT_EQ(no_video.track_frame_stats.count(2), 1u);
    // Empty gaps count nothing and do not move the state; audio of unknown tracks is left out.
    const auto empty_gaps = build_audio_pattern_info({track(2)}, layout("VVV2V9VV2V"), 1);
    ASSERT_EQ(empty_gaps.patterns.size(), 1u);
    EXPECT_EQ(empty_gaps.patterns[0].count, 2);
    // With a single pattern the smoothing cancels out: (1 + 0.1) / (1 + 0.1) = 1. The gap that
    // held only track 9 counts as empty, so the second 2 directly follows the first.
    expect_transitions(empty_gaps, {START_PATTERN}, {{{2, E}, 1.0}});
    expect_transitions(empty_gaps, {{2, E}}, {{{2, E}, 1.0}});
}

TEST(AudioPatternModel, TrackLookup) {
    const auto info = example_model();
    EXPECT_EQ(info->audio_track(3).track_id, 3);
    EXPECT_THROW(info->audio_track(7), std::out_of_range);
}

// ---- GapPatternTracker ---------------------------------------------------------------------------

std::vector<ExpectedTrack> tracks_of(const std::vector<std::pair<TrackId, double>>& v) {
    std::vector<ExpectedTrack> out;
    for (const auto& [id, p] : v) out.push_back({id, p});
    return out;
}

void expect_tracks(const GapPatternTracker& tracker, const std::vector<std::pair<TrackId, double>>& expected) {
    const auto got = tracker.get_expected_tracks();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].track_id, expected[i].first) << i;
        EXPECT_NEAR(got[i].probability, expected[i].second, 1e-12) << i;
    }
}

TEST(GapPatternTracker, FollowsTheWorkedExample) {
    GapPatternTracker tracker(example_model());
    EXPECT_EQ(tracker.state(), (PatternState{START_PATTERN}));
    expect_tracks(tracker, {{2, 1.1 / 1.2}});  // P and Q both put 2 first; listed once, with P's probability

    tracker.on_audio_frame(2);
    EXPECT_EQ(tracker.current_pattern(), P);
    EXPECT_EQ(tracker.gap_position(), 1);
    expect_tracks(tracker, {{3, 1.1 / 1.2}});  // Q ends at index 1

    tracker.on_audio_frame(3);
    EXPECT_EQ(tracker.gap_position(), 2);
    // P has reached its END_OF_GAP at index 2 and Q ended before it, so no further audio is
    // expected in this gap.
    expect_tracks(tracker, {});

    // A video frame closes the gap: the current pattern moves into the state and the position
    // returns to 0.
    tracker.on_video_frame();
    EXPECT_EQ(tracker.state(), (PatternState{P}));
    // Both patterns begin with track 2 at 0.5 each. The track is listed once with 0.5, not with
    // the sum of 1.
    expect_tracks(tracker, {{2, 0.5}});

    tracker.on_video_frame();  // a gap without audio leaves the state alone
    EXPECT_EQ(tracker.state(), (PatternState{P}));
    EXPECT_EQ(tracker.gap_position(), 0);
    EXPECT_FALSE(tracker.current_pattern());
}

TEST(GapPatternTracker, HypothesisMovesToThePatternOfTheObservedTrack) {
    const Pattern R{2, 4, E};
    auto info = std::make_shared<const AudioPatternInfo>(
        build_audio_pattern_info({track(2), track(3), track(4)}, layout("V23V23V23V24V24V"), 1));
    ASSERT_EQ(sequences(info->patterns), (std::vector<Pattern>{P, R}));
    GapPatternTracker tracker(info);
    tracker.on_audio_frame(2);
    EXPECT_EQ(tracker.current_pattern(), P);
    // P wants track 3 at index 1, so a 4 there rules it out, and the hypothesis moves to R, which
    // agrees with both frames seen.
    tracker.on_audio_frame(4);
    EXPECT_EQ(tracker.current_pattern(), R);
}

TEST(GapPatternTracker, HypothesisStaysAtEndOfGapAndBeyondIt) {
    auto info =
        std::make_shared<const AudioPatternInfo>(build_audio_pattern_info({track(2), track(3)}, layout("V2V2V"), 1));
    ASSERT_EQ(sequences(info->patterns), (std::vector<Pattern>{Q}));
    GapPatternTracker tracker(info);
    tracker.on_audio_frame(2);
    EXPECT_EQ(tracker.current_pattern(), Q);
    tracker.on_audio_frame(3);  // END_OF_GAP expected at index 1
    EXPECT_EQ(tracker.current_pattern(), Q);
    tracker.on_audio_frame(3);  // index 2 lies beyond Q
    EXPECT_EQ(tracker.current_pattern(), Q);
    // The position counts every audio frame of the gap, including those beyond the end of the
    // pattern.
    EXPECT_EQ(tracker.gap_position(), 3);
}

TEST(GapPatternTracker, UnknownFirstTrackFallsBackToUniform) {
    GapPatternTracker tracker(example_model());
    tracker.on_audio_frame(5);
    // No known pattern begins with track 5, so the observed track itself becomes the hypothesis.
    EXPECT_EQ(tracker.current_pattern(), (Pattern{5, E}));
    tracker.on_video_frame();
    EXPECT_EQ(tracker.state(), (PatternState{{5, E}}));
    // The table has no entry for the state (5), so each of the two known patterns gets 1/2.
    expect_tracks(tracker, {{2, 0.5}});
    // One known gap later the table is in use again.
    tracker.on_audio_frame(2);
    tracker.on_video_frame();
    // The state takes the hypothesis, not the tracks seen: only a 2 arrived, which alone would be
    // Q, but P and Q were tied at 0.5 and P comes first in the model. The 0.5 expected next is the
    // table's 1.1 / 2.2, not the uniform share.
    EXPECT_EQ(tracker.state(), (PatternState{P}));
    expect_tracks(tracker, {{2, 0.5}});
}

TEST(GapPatternTracker, EmptyModelPredictsNothing) {
    auto info = std::make_shared<const AudioPatternInfo>(build_audio_pattern_info({track(2)}, {}, 3));
    GapPatternTracker tracker(info);
    EXPECT_EQ(tracker.state().size(), 3u);
    // With no patterns there is nothing to share a uniform probability among, so the list is
    // empty. The tracker still accepts frames and records what it sees.
    expect_tracks(tracker, {});
    tracker.on_audio_frame(2);
    EXPECT_EQ(tracker.current_pattern(), (Pattern{2, E}));
    tracker.on_video_frame();
    expect_tracks(tracker, {});
}

// ---- OpusPatternMatcher --------------------------------------------------------------------------

void expect_patterns(const OpusPatternMatcher& matcher, const AudioPatternInfo& info,
                     const std::vector<std::pair<Pattern, double>>& expected) {
    const auto got = matcher.get_expected_patterns();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].pattern, expected[i].first) << i;
        EXPECT_NEAR(got[i].probability, expected[i].second, 1e-12) << i;
        const auto it = std::find_if(info.patterns.begin(), info.patterns.end(),
                                     [&](const GapPattern& p) { return p.sequence == got[i].pattern; });
        ASSERT_NE(it, info.patterns.end());
        // Comparing addresses requires the matcher to hand out pointers into the model, not
        // copies, so they are valid only while the model lives.
        EXPECT_EQ(got[i].size_stats, &it->size_stats) << "statistics are the model's own";
    }
}

TEST(OpusPatternMatcher, FollowsTheWorkedExample) {
    const auto info = example_model();
    OpusPatternMatcher matcher(info, 2);
    EXPECT_EQ(matcher.chain_length(), 1);
    expect_patterns(matcher, *info, {{P, 1.1 / 1.2}, {Q, 0.1 / 1.2}});
    matcher.advance_state(P);
    expect_patterns(matcher, *info, {{P, 0.5}, {Q, 0.5}});
    matcher.advance_state({7, E});  // outside the model: uniform, in pattern order
    EXPECT_EQ(matcher.state(), (PatternState{{7, E}}));
    expect_patterns(matcher, *info, {{P, 0.5}, {Q, 0.5}});
    // With chain length 1, a single known pattern pushes the unknown one out of the state, and the
    // table applies again.
    matcher.advance_state(Q);
    expect_patterns(matcher, *info, {{P, 1.1 / 1.2}, {Q, 0.1 / 1.2}});
}

TEST(OpusPatternMatcher, ReferenceTocAndMissingTrack) {
    AudioTrackInfo opus = track(4, AudioCodec::OPUS);
    opus.reference_toc = 0xFC;
    const auto info = std::make_shared<const AudioPatternInfo>(
        build_audio_pattern_info({track(2), opus, track(5, AudioCodec::OPUS)}, layout("V24V"), 3));
    EXPECT_EQ(OpusPatternMatcher(info, 4).ref_toc(), 0xFC);
    // Track 5 is listed but has no reference TOC byte, so its result is empty; track 9 is not in
    // the model at all, and the constructor throws.
    EXPECT_FALSE(OpusPatternMatcher(info, 5).ref_toc());
    EXPECT_THROW(OpusPatternMatcher(info, 9), std::out_of_range);
    EXPECT_EQ(OpusPatternMatcher(info, 4).pattern_stats().size(), 1u);
}

// The TOC bytes of the track's later packets join the first packet's; without a reference TOC byte
// the track has none.
TEST(OpusPatternMatcher, TocSetHoldsEveryTocByteOfTheReferencePackets) {
    AudioTrackInfo opus = track(4, AudioCodec::OPUS);
    opus.reference_toc = 0xFC;
    opus.packet_tocs = {0xDC, 0xFC};
    AudioTrackInfo no_toc = track(5, AudioCodec::OPUS);
    no_toc.packet_tocs = {0xDC};
    const auto info =
        std::make_shared<const AudioPatternInfo>(build_audio_pattern_info({opus, no_toc}, layout("V45V"), 3));
    const OpusPatternMatcher matcher(info, 4);
    EXPECT_EQ(matcher.ref_toc(), 0xFC);
    // 0xFC is both the reference byte and one of the packet bytes, and the set holds it once.
    EXPECT_EQ(matcher.toc_set().size(), 2u);
    EXPECT_TRUE(matcher.toc_set().contains(0xFC));
    EXPECT_TRUE(matcher.toc_set().contains(0xDC));
    EXPECT_FALSE(matcher.toc_set().contains(0xF8));
    EXPECT_TRUE(OpusPatternMatcher(info, 5).toc_set().empty());
}

TEST(OpusPatternMatcher, EmptyModelGivesNothing) {
    const auto info =
        std::make_shared<const AudioPatternInfo>(build_audio_pattern_info({track(4, AudioCodec::OPUS)}, {}, 3));
    OpusPatternMatcher matcher(info, 4);
    EXPECT_TRUE(matcher.get_expected_patterns().empty());
    matcher.advance_state({4, E});
    EXPECT_TRUE(matcher.get_expected_patterns().empty());
}

}  // namespace
}  // namespace vlr::media
