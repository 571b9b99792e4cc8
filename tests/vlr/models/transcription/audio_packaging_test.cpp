/*
 * Speech segments are cut out of 16 kHz audio with 0.2 s of padding on each side and joined into
 * packages with one second of silence between them; word and speaker-turn times found in a package
 * are then mapped back to media time. Long speech is split first, so that each padded piece fits
 * the recogniser, and the pieces then go through the packer. Both mappers rely on the offset,
 * audio length and media start kept with each packaged segment. The expected values are worked out
 * by hand from these constants.
 */
#include "vlr/models/transcription/audio_packaging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vlr::models {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// A segment as voice activity detection gives it: sample indices present.
SpeechSegment seg(double start, double end) {
    // Both sample indices are filled in because the packer skips a segment that lacks either one.
    return SpeechSegment{start, end, std::nullopt, static_cast<std::int64_t>(std::llround(start * 16000)),
                         static_cast<std::int64_t>(std::llround(end * 16000))};
}

// Audio whose every sample holds its own index, so cut positions are visible in the output.
std::vector<float> ramp(double seconds) {
    std::vector<float> audio(static_cast<std::size_t>(seconds * 16000));
    // Values start at 1, so no sample of the source is zero and any zero in a package must come
    // from an inserted gap. A float holds whole numbers exactly up to 2^24, far above the 320000
    // samples of the longest ramp used here.
    for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = static_cast<float>(i + 1);
    return audio;
}

TEST(AudioPackaging, WorkedExampleOnePackage) {
    const auto audio = ramp(10.0);
    const std::vector<SpeechSegment> segments{seg(1.0, 2.0), seg(5.0, 5.5)};
    const auto packages = package_vad_segments(segments, audio);
    ASSERT_EQ(packages.size(), 1u);
    const SegmentPackage& p = packages[0];
    // The first segment is padded to 0.8-2.2 s, which is 22400 samples, and the second to 4.8-5.7
    // s, which is 14400. With the 16000 of the gap that makes 52800, or 3.3 s.
    ASSERT_EQ(p.audio.size(), 52800u);
    EXPECT_DOUBLE_EQ(p.total_duration, 3.3);
    ASSERT_EQ(p.segments.size(), 2u);

    const PackagedSegment& a = p.segments[0];
    EXPECT_EQ(a.vad_index, 0);
    EXPECT_EQ(a.audio.size(), 22400u);
    EXPECT_EQ(a.audio.front(), 12801.0f);  // sample 12800
    EXPECT_EQ(a.audio.back(), 35200.0f);   // sample 35199
    EXPECT_DOUBLE_EQ(a.audio_start, 0.8);
    EXPECT_EQ(a.package_offset, 0.0);
    // The speech times stay as detected, without padding; only `audio_start` and the samples
    // include it.
    EXPECT_EQ(a.speech_start, 1.0);
    EXPECT_EQ(a.speech_end, 2.0);

    const PackagedSegment& b = p.segments[1];
    EXPECT_EQ(b.vad_index, 1);
    EXPECT_EQ(b.audio.size(), 14400u);
    EXPECT_EQ(b.audio.front(), 76801.0f);
    EXPECT_DOUBLE_EQ(b.audio_start, 4.8);
    // The second piece starts after 1.4 s of audio and the 1.0 s gap.
    EXPECT_DOUBLE_EQ(b.package_offset, 2.4);

    // The gap: exactly 16000 zeros between the two pieces, none at either end.
    for (std::size_t i = 22400; i < 22400 + 16000; ++i) ASSERT_EQ(p.audio[i], 0.0f) << i;
    EXPECT_EQ(p.audio[22399], 35200.0f);
    EXPECT_EQ(p.audio[38400], 76801.0f);
    EXPECT_NE(p.audio.front(), 0.0f);
    EXPECT_NE(p.audio.back(), 0.0f);
}

TEST(AudioPackaging, TargetZeroGivesOnePackagePerSegment) {
    const auto audio = ramp(10.0);
    const std::vector<SpeechSegment> segments{seg(1.0, 2.0), seg(5.0, 5.5)};
    // With a target of 0 any package that holds audio is already over it, so each segment opens a
    // new one. No gap is added, and the totals are just the padded lengths.
    const auto packages = package_vad_segments(segments, audio, 0.0);
    ASSERT_EQ(packages.size(), 2u);
    EXPECT_EQ(packages[0].audio.size(), 22400u);
    EXPECT_DOUBLE_EQ(packages[0].total_duration, 1.4);
    EXPECT_EQ(packages[1].audio.size(), 14400u);
    EXPECT_DOUBLE_EQ(packages[1].total_duration, 0.9);
    for (const auto& p : packages) {
        ASSERT_EQ(p.segments.size(), 1u);
        EXPECT_EQ(p.segments[0].package_offset, 0.0);
    }
    // The index is the position in the whole input list, not within the package, so results can be
    // matched to the detected segments.
    EXPECT_EQ(packages[1].segments[0].vad_index, 1);
}

TEST(AudioPackaging, EmptyAndSkippedSegments) {
    const auto audio = ramp(10.0);
    EXPECT_TRUE(package_vad_segments({}, audio).empty());

    // One missing index is enough to skip a segment, so one lacks its start and the other its end.
    // When all are skipped, no empty package is returned.
    SpeechSegment no_start = seg(1.0, 2.0);
    no_start.chunk_start.reset();
    SpeechSegment no_end = seg(3.0, 4.0);
    no_end.chunk_end.reset();
    const std::vector<SpeechSegment> none{no_start, no_end};
    EXPECT_TRUE(package_vad_segments(none, audio).empty());

    const std::vector<SpeechSegment> mixed{seg(0.5, 1.0), no_start, seg(3.0, 3.5), seg(6.0, 6.5)};
    const auto packages = package_vad_segments(mixed, audio);
    ASSERT_EQ(packages.size(), 1u);
    std::vector<int> indices;
    for (const auto& s : packages[0].segments) indices.push_back(s.vad_index);
    // The skipped segment still uses up number 1, so the ones after it keep their input positions.
    EXPECT_EQ(indices, (std::vector<int>{0, 2, 3}));
}

TEST(AudioPackaging, PaddingClippedAtTheEndsOfTheAudio) {
    const auto audio = ramp(3.0);
    // The first segment has only 0.1 s before it and the last only 0.1 s after it, so that side
    // gets 1600 samples of padding instead of 3200. No silence is added to make up the rest.
    const std::vector<SpeechSegment> segments{seg(0.1, 1.0), seg(2.0, 2.9)};
    const auto packages = package_vad_segments(segments, audio, 0.0);
    ASSERT_EQ(packages.size(), 2u);
    const PackagedSegment& first = packages[0].segments[0];
    EXPECT_EQ(first.audio.size(), 1600u + 14400u + 3200u);
    EXPECT_DOUBLE_EQ(first.audio_start, 0.0);
    const PackagedSegment& last = packages[1].segments[0];
    EXPECT_EQ(last.audio.size(), 3200u + 14400u + 1600u);
    EXPECT_DOUBLE_EQ(last.audio_start, 1.8);
}

TEST(AudioPackaging, IndicesComeFromTheTimesByTruncation) {
    const auto audio = ramp(5.0);
    // chunk_start disagrees with start x 16000; the truncated product 19752 is what counts.
    const std::vector<SpeechSegment> segments{SpeechSegment{1.23456, 2.0, std::nullopt, 0, 1}};
    const auto packages = package_vad_segments(segments, audio);
    ASSERT_EQ(packages.size(), 1u);
    // 1.23456 x 16000 is 19752.96, where rounding would give 19753. Padding moves the start to
    // sample 16552, which the ramp stores as 16553. The indices 0 and 1 only have to be present.
    EXPECT_EQ(packages[0].segments[0].audio.front(), static_cast<float>(19752 - 3200 + 1));
    EXPECT_EQ(packages[0].segments[0].audio.size(), static_cast<std::size_t>(32000 + 3200 - (19752 - 3200)));
}

TEST(AudioPackaging, TargetBoundaries) {
    const auto audio = ramp(20.0);
    // Each padded segment is 1.4 s; a package of exactly 1.4 s stays open at target 1.4.
    const std::vector<SpeechSegment> segments{seg(1.0, 2.0), seg(5.0, 6.0), seg(9.0, 10.0)};
    // The length is compared with the target before a segment is added. The first package, at 1.4
    // s, is not over it and takes a second segment, reaching 1.4 + 1.0 + 1.4 = 3.8 s; the third
    // then opens a new one. A package can therefore end up well over its target.
    const auto packages = package_vad_segments(segments, audio, 1.4);
    ASSERT_EQ(packages.size(), 2u);
    EXPECT_EQ(packages[0].segments.size(), 2u);
    EXPECT_DOUBLE_EQ(packages[0].total_duration, 3.8);
    EXPECT_EQ(packages[0].audio.size(), 2u * 22400u + 16000u);
    EXPECT_EQ(packages[1].segments.size(), 1u);
    EXPECT_EQ(packages[1].segments[0].package_offset, 0.0);

    // With target 0 a first segment with no audio keeps its package open; the next joins after a gap.
    const std::vector<SpeechSegment> outside{seg(30.0, 31.0), seg(1.0, 2.0)};
    // The first segment lies past the 20 s of audio and yields no samples, so the package length
    // of 0 is not over the target of 0. The next segment still gets its gap and starts at 1.0 s.
    const auto joined = package_vad_segments(outside, audio, 0.0);
    ASSERT_EQ(joined.size(), 1u);
    ASSERT_EQ(joined[0].segments.size(), 2u);
    EXPECT_TRUE(joined[0].segments[0].audio.empty());
    EXPECT_DOUBLE_EQ(joined[0].segments[1].package_offset, 1.0);
    EXPECT_EQ(joined[0].audio.size(), 16000u + 22400u);
    EXPECT_DOUBLE_EQ(joined[0].total_duration, 2.4);
}

TEST(AudioPackaging, DefaultTargetIsUnbounded) {
    const auto audio = ramp(20.0);
    std::vector<SpeechSegment> segments;
    for (int i = 0; i < 8; ++i) segments.push_back(seg(i * 2.0 + 0.5, i * 2.0 + 1.5));
    // The same single package with and without the argument shows that, by default, length does
    // not close a package.
    EXPECT_EQ(package_vad_segments(segments, audio, INF).size(), 1u);
    EXPECT_EQ(package_vad_segments(segments, audio).size(), 1u);
}

TEST(AudioPackaging, LongSpeechIsSplitAtItsQuietestPlaceUnderTheWindow) {
    // 70 s of loud sound with dips at 20.0 s (deepest), 25.0 s and 45.0 s.
    std::vector<float> audio(70 * 16000, 0.5f);
    const auto dip = [&](double at, float level) {
        for (auto i = static_cast<std::size_t>(at * 16000); i < static_cast<std::size_t>((at + 0.1) * 16000); ++i)
            audio[i] = level;
    };
    dip(20.0, 0.0f);
    dip(25.0, 0.1f);
    dip(45.0, 0.05f);
    // The last segment leaves its sample indices out, so they stay empty and the splitter has
    // nothing to cut by.
    const std::vector<SpeechSegment> segments{seg(0.5, 3.0), seg(5.0, 68.0), {69.0, 69.5, std::nullopt}};
    const auto pieces = split_long_speech_segments(segments, audio);
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0], segments[0]);  // short enough: unchanged
    EXPECT_EQ(pieces[4], segments[2]);  // no sample indices: unchanged
    // 5.0 .. 20.05 (the deepest dip within 5 + 29.2 s), 20.05 .. 45.05, 45.05 .. 68.0.
    const double cuts[] = {5.0, 20.05, 45.05, 68.0};
    // Cuts fall in the middle of a dip, 0.05 s after its start. The second window runs from 20.05
    // to 49.25 s and holds the dips at 25.0 and 45.0, of which the later is quieter. The remaining
    // 22.95 s need no further cut.
    for (std::size_t i = 0; i < 3; ++i) {
        const SpeechSegment& p = pieces[i + 1];
        EXPECT_NEAR(p.start, cuts[i], 0.03) << i;
        EXPECT_NEAR(p.end, cuts[i + 1], 0.03) << i;
        EXPECT_LE(p.end - p.start, MAX_SPEECH_PIECE) << i;
        // Times and sample indices must describe the same point, since the packer computes from
        // the times.
        EXPECT_NEAR(static_cast<double>(*p.chunk_start) / 16000, p.start, 1e-9) << i;
        if (i > 0) {
            EXPECT_EQ(p.start, pieces[i].end);  // the pieces touch
            EXPECT_EQ(p.chunk_start, pieces[i].chunk_end);
        }
    }
    // The last piece ends on the very index of the segment it came from, so no samples are lost at
    // the tail.
    EXPECT_EQ(pieces[3].chunk_end, segments[1].chunk_end);
    // Each piece, padded, fits one window of the recogniser.
    for (const auto& package : package_vad_segments(pieces, audio, 0.0))
        EXPECT_LT(package.total_duration, RECOGNISER_WINDOW);
}

TEST(AudioPackaging, DurationEstimate) {
    // The estimate is the sum of the segment lengths, plus 0.4 s of padding for each and 1 s for
    // each gap: 1.5 + 0.4 = 1.9 for one, 1.4 + 1.0 + 1.4 = 3.8 for two.
    EXPECT_EQ(estimate_packaged_duration({}), 0.0);
    const std::vector<SpeechSegment> one{seg(2.0, 3.5)};
    EXPECT_DOUBLE_EQ(estimate_packaged_duration(one), 1.9);
    const std::vector<SpeechSegment> two{seg(1.0, 2.0), seg(5.0, 6.0)};
    EXPECT_DOUBLE_EQ(estimate_packaged_duration(two), 3.8);
    // Segments the packer would skip still count.
    SpeechSegment skipped = seg(1.0, 2.0);
    skipped.chunk_start.reset();
    const std::vector<SpeechSegment> with_skipped{skipped};
    EXPECT_DOUBLE_EQ(estimate_packaged_duration(with_skipped), 1.4);
}

// The package of the mapping worked example: two segments, spans 0.0-1.5 and 2.5-3.25.
SegmentPackage example_package() {
    SegmentPackage p;
    // The fields are index, audio, media start of the audio, offset in the package, speech start
    // and speech end. The span comes from the sample count: 24000 samples are 1.5 s. The joined
    // audio of the package stays empty because the mappers do not need it.
    p.segments.push_back(PackagedSegment{0, std::vector<float>(24000), 0.75, 0.0, 0.95, 2.05});
    p.segments.push_back(PackagedSegment{1, std::vector<float>(12000), 4.75, 2.5, 4.95, 5.3});
    p.total_duration = 3.25;
    return p;
}

TEST(WordMapping, WorkedExample) {
    const auto package = example_package();
    // "a" starts 0.25 s into the second span, so it maps to 4.75 + 0.25 = 5.0. "b" runs past the
    // first span and its end is cut to 1.5, which is 2.25 in media time. "gap" lies wholly in the
    // silence and is dropped.
    const std::vector<WordTiming> words{{"a", 2.75, 3.0}, {"b", 1.25, 1.75}, {"gap", 1.75, 2.25}};
    const auto map = map_words_to_vad_segments(words, package);
    ASSERT_EQ(map.size(), 2u);
    ASSERT_EQ(map.at(1).size(), 1u);
    EXPECT_EQ(map.at(1)[0].word, "a");
    EXPECT_DOUBLE_EQ(map.at(1)[0].start, 5.0);
    EXPECT_DOUBLE_EQ(map.at(1)[0].end, 5.25);
    ASSERT_EQ(map.at(0).size(), 1u);
    EXPECT_EQ(map.at(0)[0].word, "b");
    EXPECT_DOUBLE_EQ(map.at(0)[0].start, 2.0);
    EXPECT_DOUBLE_EQ(map.at(0)[0].end, 2.25);
}

TEST(WordMapping, PlacementAndDrops) {
    const auto package = example_package();
    struct Case {
        const char* name;
        WordTiming word;
        int segment;  // -1: dropped
    };
    const Case cases[] = {
        {"larger overlap wins", {"w", 1.0, 2.9}, 0},   // 0.5 s in segment 0, 0.4 s in segment 1
        {"larger overlap later", {"w", 1.4, 3.0}, 1},  // 0.1 s vs 0.5 s
        {"tie goes to the earlier", {"w", 1.25, 2.75}, 0}, {"zero length", {"w", 0.5, 0.5}, -1},
        {"end before start", {"w", 0.8, 0.5}, -1},         {"outside the package", {"w", 3.5, 4.0}, -1},
    };
    for (const Case& c : cases) {
        const std::vector<WordTiming> words{c.word};
        const auto map = map_words_to_vad_segments(words, package);
        // Each segment has an entry even when no word lands in it, so a lookup by index does not
        // fail for a silent one.
        ASSERT_EQ(map.size(), 2u) << c.name;
        for (const auto& [index, list] : map)
            EXPECT_EQ(list.size(), index == c.segment ? 1u : 0u) << c.name << " segment " << index;
    }
}

TEST(WordMapping, ClampsToThePaddedAudio) {
    SegmentPackage p;
    // The key is the stored index 3, not the position in the package. The speech bounds of 9.0 and
    // 30.0 are set so that the boundary extension leaves these words alone and only the clamping
    // to the 2 s of audio shows.
    p.segments.push_back(PackagedSegment{3, std::vector<float>(32000), 10.0, 0.0, 9.0, 30.0});
    const std::vector<WordTiming> words{{"x", -0.5, 0.5}, {"y", 1.5, 2.5}};
    const auto map = map_words_to_vad_segments(words, p);
    const auto& list = map.at(3);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_DOUBLE_EQ(list[0].start, 10.0);
    EXPECT_DOUBLE_EQ(list[0].end, 10.5);
    EXPECT_DOUBLE_EQ(list[1].start, 11.5);
    EXPECT_DOUBLE_EQ(list[1].end, 12.0);
}

// One segment whose padded audio spans media 5.0 to 25.0, speech 10.0 to 20.0.
SegmentPackage boundary_package() {
    SegmentPackage p;
    // 320000 samples are 20 s. Media time is package time plus 5.0, which is why the cases below
    // subtract 5.0.
    p.segments.push_back(PackagedSegment{0, std::vector<float>(320000), 5.0, 0.0, 10.0, 20.0});
    return p;
}

TEST(WordMapping, BoundaryExtension) {
    const auto package = boundary_package();
    struct Case {
        double first_start, last_end;  // media time of the first word's start and the last word's end
        double want_start, want_end;
    };
    const Case cases[] = {
        {10.5, 19.5, 10.15, 19.85},  // gaps 0.35 and 0.35: both move
        {10.8, 19.2, 10.8, 19.2},    // gaps 0.65: stay
        {10.1, 19.9, 10.1, 19.9},    // already past the boundary: stay
        {11.0, 19.0, 11.0, 19.0},    // gaps well past 0.6: stay
    };
    // The target is 0.15 s inside the speech bounds, here 10.15 and 19.85. A word edge moves
    // outwards to it only from a short distance: 0.35 s is close enough, 0.65 s is not. The inner
    // edges at 14.0 and 15.0 stay put.
    for (const Case& c : cases) {
        const std::vector<WordTiming> words{{"first", c.first_start - 5.0, 14.0 - 5.0},
                                            {"last", 15.0 - 5.0, c.last_end - 5.0}};
        const auto map = map_words_to_vad_segments(words, package);
        const auto& list = map.at(0);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_DOUBLE_EQ(list[0].start, c.want_start) << c.first_start;
        EXPECT_DOUBLE_EQ(list[0].end, 14.0);
        EXPECT_DOUBLE_EQ(list[1].start, 15.0);
        EXPECT_DOUBLE_EQ(list[1].end, c.want_end) << c.last_end;
    }
    // A single word moves at both ends.
    const std::vector<WordTiming> single{{"only", 10.3 - 5.0, 19.6 - 5.0}};
    const auto single_map = map_words_to_vad_segments(single, package);
    const auto& one = single_map.at(0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0].start, 10.15);
    EXPECT_DOUBLE_EQ(one[0].end, 19.85);
    // Extension works on list positions: the word placed first moves, whatever its time.
    const std::vector<WordTiming> out_of_order{{"late", 12.0 - 5.0, 12.5 - 5.0}, {"early", 10.4 - 5.0, 11.0 - 5.0}};
    const auto two_map = map_words_to_vad_segments(out_of_order, package);
    const auto& two = two_map.at(0);
    EXPECT_DOUBLE_EQ(two[0].start, 12.0);
    EXPECT_DOUBLE_EQ(two[1].start, 10.4);
}

TEST(TurnMapping, WorkedExampleAndEdges) {
    const auto package = example_package();
    const std::vector<double> turns{3.0, 2.0};
    // 3.0 is 0.5 s into the second span and maps to 5.25. 2.0 is exactly in the middle of the gap;
    // the tie goes to the earlier segment, at the end of its audio, 0.75 + 1.5 = 2.25.
    const auto map = map_speaker_turns_to_vad_segments(turns, package);
    EXPECT_EQ(map.at(0), (std::vector<double>{2.25}));
    EXPECT_EQ(map.at(1), (std::vector<double>{5.25}));

    // On a span bound: inside that segment. Nearer neighbour across the gap. Sorted per segment.
    const std::vector<double> more{3.25, 2.5, 1.5, 2.4, 1.6, 0.2, 0.1};
    // 1.6 is nearer the first span and is pulled to its end, while 2.4 is nearer the second and is
    // pulled to its start. They land on the same times as the turns at 1.5 and 2.5, and such
    // duplicates are kept.
    const auto m = map_speaker_turns_to_vad_segments(more, package);
    ASSERT_EQ(m.at(0).size(), 4u);
    EXPECT_DOUBLE_EQ(m.at(0)[0], 0.85);
    EXPECT_DOUBLE_EQ(m.at(0)[1], 0.95);
    EXPECT_DOUBLE_EQ(m.at(0)[2], 2.25);
    EXPECT_DOUBLE_EQ(m.at(0)[3], 2.25);
    ASSERT_EQ(m.at(1).size(), 3u);
    EXPECT_DOUBLE_EQ(m.at(1)[0], 4.75);
    EXPECT_DOUBLE_EQ(m.at(1)[1], 4.75);
    EXPECT_DOUBLE_EQ(m.at(1)[2], 5.5);

    // Without turns each segment still has an empty list; only a package without segments gives an
    // empty map.
    const auto empty = map_speaker_turns_to_vad_segments({}, package);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_TRUE(empty.at(0).empty());
    EXPECT_TRUE(empty.at(1).empty());
    EXPECT_TRUE(map_speaker_turns_to_vad_segments(turns, SegmentPackage{}).empty());
    EXPECT_TRUE(map_words_to_vad_segments({}, SegmentPackage{}).empty());
}

}  // namespace
}  // namespace vlr::models
