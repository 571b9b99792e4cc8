// Opus gap identification and multipass resolution.
#include "vlr/media/mp4_recovery/mp4_recovery_opus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "vlr/media/mp4_recovery/mp4_recovery_opus_decode.h"
#include "vlr/media/mp4_recovery/opus_fixture.h"

namespace vlr::media {
namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The byte the synthetic tests plant wherever a packet may start. The same value goes into the
// matcher's model, and the 0x11 filler differs from it, so the planted positions are the only
// possible starts in that data. The test on real packets works out its own byte instead.
constexpr std::uint8_t kToc = 0xFC;

// Sets only the range and leaves the other fields at their defaults, so resolution sees a
// candidate without any decode results.
OpusCandidate cand(std::int64_t s, std::int64_t e) {
    OpusCandidate c;
    c.start_pos = s;
    c.end_pos = e;
    return c;
}

// Builds a gap by hand, bypassing identification, so a test can state exactly which candidates
// each slot offers. Here toc_count is the number of candidates, not of distinct positions: three
// candidates that all start at 0 give 3. A test that needs another value overwrites it afterwards.
OpusGap make_gap(std::int64_t start, std::int64_t end, Pattern pattern, std::vector<std::vector<OpusCandidate>> slots) {
    OpusGap gap;
    gap.start_pos = start;
    gap.end_pos = end;
    // Must run before the pattern is moved into the gap below, since the count reads the
    // parameter. The end marker is not a packet: {4, 4, END_OF_GAP} gives 2.
    gap.expected_packets =
        static_cast<int>(std::count_if(pattern.begin(), pattern.end(), [](TrackId t) { return t != END_OF_GAP; }));
    gap.pattern = std::move(pattern);
    gap.track_id = gap.pattern.empty() ? 0 : gap.pattern.front();
    gap.candidates = std::move(slots);
    gap.toc_count = 0;
    for (const auto& l : gap.candidates) gap.toc_count += static_cast<int>(l.size());
    return gap;
}

// A partition holds pointers to candidates stored in its gap, so the gap must still be alive here.
// Copying the positions out gives plain values that can be compared after the gap is gone.
std::vector<std::pair<std::int64_t, std::int64_t>> bounds(const OpusPartition& p) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const OpusCandidate* c : p) out.emplace_back(c->start_pos, c->end_pos);
    return out;
}

// Keeps the list's order, so comparisons against the result check the order of enumeration as well
// as the content.
std::vector<std::pair<std::int64_t, std::int64_t>> slot_pairs(const std::vector<OpusCandidate>& list) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const auto& c : list) out.emplace_back(c.start_pos, c.end_pos);
    return out;
}

// ---- Gap identification ---------------------------------------------------------------------------

class GapIdentification : public ::testing::Test {
protected:
    // 100..400 with TOC bytes at 100, 180, 250 and 330; NAL positions at 50, 400 and 900.
    void SetUp() override {
        // A filler that is not the TOC byte keeps the four planted positions the only packet
        // starts in the data.
        data_.assign(1000, 0x11);
        for (std::int64_t p : {100, 180, 250, 330}) data_[static_cast<std::size_t>(p)] = kToc;
    }
    // The matcher lives in the fixture because the returned gap keeps a pointer to it. A second
    // call replaces the matcher, so the pointer in an earlier gap must not be used after that.
    std::optional<std::pair<OpusGap, std::int64_t>> identify(int packets, std::int64_t start = 100) {
        matcher_ = std::make_unique<OpusPatternMatcher>(test::fixed_opus_model(4, packets, kToc), 4);
        return identify_opus_gap(data_, start, *matcher_, nals_, 4);
    }
    ByteString data_;
    // The first number of each pair is the position. The entry at 50 lies before the usual start
    // of 100 and must be passed over; 400 then closes the gap, and 900 closes gaps that start
    // later.
    std::vector<std::pair<std::int64_t, std::int64_t>> nals_ = {{50, 20}, {400, 30}, {900, 20}};
    std::unique_ptr<OpusPatternMatcher> matcher_;
};

// A slot offers only the ranges that leave room for the packets before and after it. With two
// packets, 100 to 400 is absent from slot 0 because nothing would remain for slot 1. With three,
// slot 0 cannot end at 330 either: the two packets still due would need another TOC byte between
// 330 and 400.
TEST_F(GapIdentification, EnumeratesEverySlotOfTwoAndThreePackets) {
    auto two = identify(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->second, 400);
    const OpusGap& g2 = two->first;
    EXPECT_EQ(g2.expected_packets, 2);
    EXPECT_EQ(g2.toc_count, 4);
    EXPECT_EQ(g2.track_id, 4);
    // Checked before the next identify call, which destroys this matcher.
    EXPECT_EQ(g2.matcher, matcher_.get());
    EXPECT_FALSE(g2.resolved);
    ASSERT_EQ(g2.candidates.size(), 2u);
    using V = std::vector<std::pair<std::int64_t, std::int64_t>>;
    EXPECT_EQ(slot_pairs(g2.candidates[0]), (V{{100, 180}, {100, 250}, {100, 330}}));
    EXPECT_EQ(slot_pairs(g2.candidates[1]), (V{{180, 400}, {250, 400}, {330, 400}}));

    auto three = identify(3);
    ASSERT_TRUE(three);
    const OpusGap& g3 = three->first;
    ASSERT_EQ(g3.candidates.size(), 3u);
    EXPECT_EQ(slot_pairs(g3.candidates[0]), (V{{100, 180}, {100, 250}}));
    EXPECT_EQ(slot_pairs(g3.candidates[1]), (V{{180, 250}, {180, 330}, {250, 330}}));
    EXPECT_EQ(slot_pairs(g3.candidates[2]), (V{{250, 400}, {330, 400}}));
    // byte1 is the byte after the TOC byte, here filler. The peak stays zero because no decoder
    // was passed in.
    EXPECT_EQ(g3.candidates[0][0].byte1, 0x11);
    EXPECT_EQ(g3.candidates[0][0].peak, 0.0);
}

TEST_F(GapIdentification, RejectsPositionsWithoutAGap) {
    EXPECT_FALSE(identify(2, 101));   // not a TOC byte
    EXPECT_FALSE(identify(2, 5000));  // past the data
    EXPECT_FALSE(identify(2, -3));
    // The one entry left lies before the start, so nothing can close the gap.
    nals_ = {{50, 20}};
    EXPECT_FALSE(identify(2));  // no NAL after the start
    nals_ = {{50, 20}, {400, 30}};
    // A model built from a track but no interleaved samples has learned no patterns, so even a
    // correct start byte yields no gap.
    AudioTrackInfo opus;
    opus.track_id = 4;
    opus.codec = AudioCodec::OPUS;
    opus.reference_toc = kToc;
    OpusPatternMatcher no_patterns(std::make_shared<const AudioPatternInfo>(build_audio_pattern_info({opus}, {}, 1)),
                                   4);
    EXPECT_FALSE(identify_opus_gap(data_, 100, no_patterns, nals_, 4));
    // Takes away the TOC byte too, so the matcher has nothing to recognise a packet start by.
    opus.reference_toc.reset();
    OpusPatternMatcher no_toc(std::make_shared<const AudioPatternInfo>(build_audio_pattern_info({opus}, {}, 1)), 4);
    EXPECT_FALSE(identify_opus_gap(data_, 100, no_toc, nals_, 4));
}

// A track whose packets begin with two TOC bytes (an encoder that narrows the band after its first
// packets): a gap starts at either, and its packets end at either.
TEST_F(GapIdentification, EveryTocByteOfTheReferencePacketsStartsAPacket) {
    constexpr std::uint8_t kNarrow = 0xDC;
    // Replaces one of the four planted bytes, so the count of 4 below holds only if both values
    // are recognised in the same gap.
    data_[180] = kNarrow;
    // This position and 700 form a second gap that begins with the narrow byte and runs to the
    // entry at 900. It splits in just one way: 600 to 700, then 700 to 900.
    data_[600] = kNarrow;
    data_[700] = kNarrow;
    AudioTrackInfo opus;
    opus.track_id = 4;
    opus.codec = AudioCodec::OPUS;
    opus.reference_toc = kToc;
    opus.packet_tocs = {kNarrow, kToc};
    std::vector<InterleavedSample> samples;
    // Each round is one video sample followed by two packets of track 4, which teaches the model a
    // pattern of two packets per gap. The video sample added after the loop closes the last round.
    for (int g = 0; g < 3; ++g) samples.insert(samples.end(), {{true, 0, 0}, {false, 4, 120}, {false, 4, 120}});
    samples.push_back({true, 0, 0});
    OpusPatternMatcher two(std::make_shared<const AudioPatternInfo>(build_audio_pattern_info({opus}, samples, 1)), 4);
    using V = std::vector<std::pair<std::int64_t, std::int64_t>>;
    auto mixed = identify_opus_gap(data_, 100, two, nals_, 4);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->first.toc_count, 4);
    EXPECT_EQ(slot_pairs(mixed->first.candidates[0]), (V{{100, 180}, {100, 250}, {100, 330}}));
    auto narrow = identify_opus_gap(data_, 600, two, nals_, 4);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(slot_pairs(narrow->first.candidates[0]), (V{{600, 700}}));
    EXPECT_EQ(slot_pairs(narrow->first.candidates[1]), (V{{700, 900}}));
    EXPECT_FALSE(identify(2, 600)) << "a matcher that knows only the first packet's byte";
}

// An entry at the start itself must not count, or the gap would be empty. Starting at 500
// therefore runs to 900, while starting at 499 stops at 500 and gives a packet of a single byte.
TEST_F(GapIdentification, GapEndIsTheFirstNalStrictlyAfterTheStart) {
    data_[500] = kToc;
    data_[499] = kToc;
    nals_ = {{500, 10}, {900, 10}};
    auto at = identify(1, 500);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->second, 900);
    auto before = identify(1, 499);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->second, 500);
    ASSERT_EQ(before->first.candidates.size(), 1u);
    EXPECT_EQ(slot_pairs(before->first.candidates[0]),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{499, 500}}));
}

TEST_F(GapIdentification, SizeLimitAndMissingSlots) {
    OpusPatternMatcher one(test::fixed_opus_model(4, 1, kToc), 4);
    ByteString big(3000, 0x11);
    big[0] = kToc;
    // The only possible packet would be 1600 bytes, above the limit of 1500. The gap is still
    // returned, but with an empty slot, so callers must not take a returned gap to mean that
    // candidates exist. The next call shows that exactly 1500 is allowed.
    auto over = _analyze_gap(big, 0, 1600, one, kToc, 1500);
    ASSERT_TRUE(over);
    ASSERT_EQ(over->candidates.size(), 1u);
    EXPECT_TRUE(over->candidates[0].empty());
    auto exact = _analyze_gap(big, 0, 1500, one, kToc, 1500);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->candidates[0].size(), 1u);

    OpusPatternMatcher three(test::fixed_opus_model(4, 3, kToc), 4);
    // One TOC byte cannot start three packets. The result keeps the expected count of 3 but holds
    // a single empty slot, so the number of slots may be smaller than expected_packets.
    auto lone = _analyze_gap(big, 0, 900, three, kToc, 1500);
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->expected_packets, 3);
    EXPECT_EQ(lone->toc_count, 1);
    ASSERT_EQ(lone->candidates.size(), 1u);
    EXPECT_TRUE(lone->candidates[0].empty());

    // The TOC byte is the last byte of the data, so there is no following byte to read and byte1
    // is reported as 0.
    ByteString tail = {0x11, kToc};
    auto end = _analyze_gap(tail, 1, 2, one, kToc, 1500);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->candidates[0].at(0).byte1, 0);
}

TEST_F(GapIdentification, MutatedDataNeverFails) {
    // A fixed seed and unsigned arithmetic, which wraps by definition, make all 200 rounds repeat
    // exactly from run to run.
    std::uint32_t seed = 11;
    OpusPatternMatcher three(test::fixed_opus_model(4, 3, kToc), 4);
    for (int round = 0; round < 200; ++round) {
        ByteString d = data_;
        for (int i = 0; i < 40; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // About a third of the writes plant a TOC byte, so gaps with many and with few
            // candidates both occur.
            d[seed % d.size()] = (seed >> 16) % 3 == 0 ? kToc : static_cast<std::uint8_t>(seed >> 8);
        }
        // Cuts the data to between 0 and 999 bytes, while the list of NAL positions stays as it
        // is. Those positions, and some of the starts below, can then lie beyond the data, which
        // is why each candidate's end is checked against the shortened size.
        d.resize(seed % d.size());
        for (std::int64_t start : {0, 100, 250, 399}) {
            if (auto g = identify_opus_gap(d, start, three, nals_, 4)) {
                for (const auto& list : g->first.candidates) {
                    for (const auto& c : list) {
                        EXPECT_GT(c.size(), 0);
                        EXPECT_LE(c.end_pos, static_cast<std::int64_t>(d.size()));
                    }
                }
            }
        }
    }
}

// ---- Resolution -----------------------------------------------------------------------------------

std::string resolve_captured(std::vector<OpusGap>& gaps) {
    // The gaps are resolved in place while standard output is captured, so callers get the log
    // text and inspect the same gaps afterwards. The capture must be closed before another one
    // starts, which fetching the text does.
    CaptureStdout();
    resolve_gaps_multipass(gaps);
    return GetCapturedStdout();
}

// Ten one-packet gaps of 80-byte packets, then the audio a muxer flushes after the last video
// frame: five 80-byte packets and a stray TOC byte inside one of them, up to the end of the data.
// The gap that ends the data offers every count; once the earlier gaps have taught the packet
// size, resolution finds all five packets although the pattern predicts one.
TEST(EndOfDataGap, CountsItsPacketsFromTheData) {
    ByteString data(1400, 0x11);
    std::vector<std::pair<std::int64_t, std::int64_t>> nals;
    // Each gap is 80 bytes long: gap 3 starts at 300 and is closed by the entry at 380.
    for (std::int64_t g = 0; g < 10; ++g) {
        data[static_cast<std::size_t>(100 * g)] = kToc;
        nals.emplace_back(100 * g + 80, 16);
    }
    // 1200 is the stray byte, inside the packet from 1160 to 1240. The other five are true starts,
    // 80 bytes apart.
    for (std::int64_t p : {1000, 1080, 1160, 1200, 1240, 1320}) data[static_cast<std::size_t>(p)] = kToc;
    nals.emplace_back(1400, 0);  // the end of the data closes the last gap
    OpusPatternMatcher one(test::fixed_opus_model(4, 1, kToc), 4);

    std::vector<OpusGap> gaps;
    for (std::int64_t start = 0; start <= 1000; start += 100) {
        auto found = identify_opus_gap(data, start, one, nals, 4);
        ASSERT_TRUE(found) << start;
        // Of the eleven gaps only the last, which is closed by the end of the data, has an open
        // packet count; the others keep the count their pattern gives.
        EXPECT_EQ(found->first.open_count, start == 1000);
        gaps.push_back(std::move(found->first));
    }
    // A reference into the vector, which is not resized from here on, so the checks after
    // resolution see the updated gap.
    const OpusGap& tail = gaps.back();
    EXPECT_EQ(tail.end_pos, 1400);
    EXPECT_EQ(tail.toc_count, 6);
    ASSERT_EQ(tail.candidates.size(), 6u);  // up to one packet per TOC byte
    // Every slot may close the gap.
    for (const auto& slot : tail.candidates) {
        EXPECT_TRUE(std::any_of(slot.begin(), slot.end(), [](const OpusCandidate& c) { return c.end_pos == 1400; }));
    }

    const std::string out = resolve_captured(gaps);
    // The gap is reported under a line of its own, as its count came from the data and not from
    // the pattern.
    EXPECT_NE(out.find("[resolve_gaps] Resolved 1 end-of-data gaps, counting their packets"), std::string::npos);
    ASSERT_TRUE(tail.resolved);
    ASSERT_TRUE(tail.chosen_packets);
    using V = std::vector<std::pair<std::int64_t, std::int64_t>>;
    EXPECT_EQ(bounds(*tail.chosen_packets), (V{{1000, 1080}, {1080, 1160}, {1160, 1240}, {1240, 1320}, {1320, 1400}}));
    // Resolution rewrites both the count and the pattern, which predicted one packet, so that they
    // agree with the five chosen.
    EXPECT_EQ(tail.expected_packets, 5);
    EXPECT_EQ(tail.pattern, (Pattern{4, 4, 4, 4, 4, END_OF_GAP}));
}

// After the same five packets, what ends the data: the encoder's last packet, kept as a packet of
// its own; bytes the trial decoder rejects, or too many for one packet, dropped from the gap.
TEST(EndOfDataGap, EndsAtItsLastTruePacketAndKeepsTheRestOnlyWhenItDecodes) {
    struct Case {
        const char* name;
        std::int64_t tail;  // bytes after the five packets, from a TOC byte on
        bool decodes;
        std::int64_t end;  // of the last packet kept
        std::string log;
    };
    const std::vector<Case> cases = {
        {"last packet", 30, true, 1430, ""},
        {"rejected bytes", 30, false, 1400,
         "[resolve_gaps] The last 30 bytes of the data are no Opus packet: dropped\n"},
        {"too long for a packet", 1600, true, 1400,
         "[resolve_gaps] The last 1600 bytes of the data are no Opus packet: dropped\n"},
    };
    for (const Case& c : cases) {
        ByteString data(static_cast<std::size_t>(1400 + c.tail), 0x11);
        std::vector<std::pair<std::int64_t, std::int64_t>> nals;
        for (std::int64_t g = 0; g < 10; ++g) {
            data[static_cast<std::size_t>(100 * g)] = kToc;
            nals.emplace_back(100 * g + 80, 16);
        }
        // Six TOC bytes: five start the true packets and the one at 1400 starts the tail whose
        // fate each case decides.
        for (std::int64_t p = 1000; p <= 1400; p += 80) data[static_cast<std::size_t>(p)] = kToc;
        nals.emplace_back(static_cast<std::int64_t>(data.size()), 0);
        OpusPatternMatcher one(test::fixed_opus_model(4, 1, kToc), 4);
        std::vector<OpusGap> gaps;
        for (std::int64_t start = 0; start <= 1000; start += 100) {
            auto found = identify_opus_gap(data, start, one, nals, 4);
            ASSERT_TRUE(found) << c.name << " " << start;
            gaps.push_back(std::move(found->first));
        }
        // No decoder took part in identification, so the verdict of a trial decode is set by hand,
        // and only on candidates that start at the tail. In the last case the decode counts as
        // good, so its length alone must rule it out.
        for (auto& slot : gaps.back().candidates) {
            for (OpusCandidate& cand : slot) {
                if (cand.start_pos == 1400) cand.decode_failed = !c.decodes;
            }
        }
        const std::string out = resolve_captured(gaps);
        const OpusGap& tail = gaps.back();
        ASSERT_TRUE(tail.chosen_packets) << c.name;
        std::vector<std::pair<std::int64_t, std::int64_t>> expected;
        // With an end of 1430 this gives six ranges, the last cut short to 1400 to 1430. With an
        // end of 1400 the loop stops after 1320 to 1400, leaving five.
        for (std::int64_t p = 1000; p < c.end; p += 80) expected.emplace_back(p, std::min(p + 80, c.end));
        EXPECT_EQ(bounds(*tail.chosen_packets), expected) << c.name;
        // When the tail is dropped the gap itself shrinks, from the end of the data back to 1400.
        EXPECT_EQ(tail.end_pos, c.end) << c.name;
        EXPECT_EQ(tail.expected_packets, static_cast<int>(expected.size())) << c.name;
        // The output is compared from the message about the dropped bytes to its very end, so that
        // message must come directly before the summary line and no warning may follow. In the
        // case that keeps its tail, both sides are empty.
        EXPECT_EQ(
            out.find("no Opus packet") == std::string::npos ? "" : out.substr(out.find("[resolve_gaps] The last")),
            c.log.empty() ? "" : c.log + "[resolve_gaps] Resolved 1 end-of-data gaps, counting their packets\n")
            << c.name;
    }
}

// Data after the last video frame made of nothing but TOC bytes: the candidates stay bounded and
// resolution finishes.
TEST(EndOfDataGap, DataDenseWithTocBytesStaysBounded) {
    // Every position is a possible start and a possible end. Without a bound, 20000 of them would
    // allow about 200 million ranges for one slot.
    const ByteString data(20000, kToc);
    const std::vector<std::pair<std::int64_t, std::int64_t>> nals = {{20000, 0}};
    OpusPatternMatcher one(test::fixed_opus_model(4, 1, kToc), 4);
    auto found = identify_opus_gap(data, 0, one, nals, 4);
    ASSERT_TRUE(found);
    std::size_t candidates = 0;
    for (const auto& slot : found->first.candidates) candidates += slot.size();
    EXPECT_LE(candidates, 5u * 4096u);
    std::vector<OpusGap> gaps;
    gaps.push_back(std::move(found->first));
    resolve_captured(gaps);
    EXPECT_FALSE(gaps.front().resolved);  // 20000 bytes cannot be the few packets of a flush
}

TEST(ResolveGaps, EmptyListWritesOnlyTheCounts) {
    std::vector<OpusGap> gaps;
    // With no gaps there is neither a line about resolved gaps nor a warning; only the two lines
    // of counts appear.
    EXPECT_EQ(resolve_captured(gaps),
              "[resolve_gaps] 0 gaps: 0 trivial (N=1), 0 multi-packet\n[resolve_gaps] 0 total candidates\n");
}

TEST(ResolveGaps, TrivialGapTakesTheSpanningCandidate) {
    std::vector<OpusGap> gaps;
    // The first candidate stops at 160, short of the gap's end, and the other two are equal. The
    // checks expect the earlier of the equal pair, compared by address, so the choice among
    // duplicates is fixed.
    gaps.push_back(make_gap(0, 200, {4, END_OF_GAP}, {{cand(0, 160), cand(0, 200), cand(0, 200)}}));
    const std::string out = resolve_captured(gaps);
    EXPECT_EQ(out,
              "[resolve_gaps] 1 gaps: 1 trivial (N=1), 0 multi-packet\n[resolve_gaps] 3 total candidates\n"
              "[resolve_gaps] Resolved 1 trivial (N=1) gaps\n");
    ASSERT_TRUE(gaps[0].resolved);
    ASSERT_EQ(gaps[0].chosen_packets->size(), 1u);
    EXPECT_EQ(gaps[0].chosen_packets->front(), &gaps[0].candidates[0][1]);
    // A gap of one packet has nothing to weigh up, so it is settled without building partitions
    // and its candidates keep their initial score of 0.
    EXPECT_TRUE(gaps[0].all_partitions.empty());
    EXPECT_EQ(gaps[0].candidates[0][0].score, 0.0);
}

TEST(ResolveGaps, SizeConsistencyDecidesBetweenEqualBaseScores) {
    std::vector<OpusGap> gaps;
    // Only two chains join up: 50 then 150 bytes, or 100 then 100. Pairing 0 to 50 with 100 to 200
    // would leave a hole.
    gaps.push_back(
        make_gap(0, 200, {4, 4, END_OF_GAP}, {{cand(0, 50), cand(0, 100)}, {cand(50, 200), cand(100, 200)}}));
    resolve_captured(gaps);
    ASSERT_TRUE(gaps[0].resolved);
    EXPECT_EQ(bounds(*gaps[0].chosen_packets),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 100}, {100, 200}}));
    ASSERT_EQ(gaps[0].all_partitions.size(), 2u);
    // The partitions are ordered best first. The candidates' own scores add up to the same total
    // in both, so the margin of 12.5 comes entirely from the equal sizes of the winner.
    EXPECT_NEAR(gaps[0].all_partitions[0].first - gaps[0].all_partitions[1].first, 12.5, 1e-9);
    EXPECT_NEAR(gaps[0].candidates[0][0].score, -std::log(3.0), 1e-12);
    EXPECT_NEAR(gaps[0].candidates[1][0].score, -std::log(2.0), 1e-12);

    // Different tracks: no size term, search order decides.
    std::vector<OpusGap> mixed;
    mixed.push_back(
        make_gap(0, 200, {4, 5, END_OF_GAP}, {{cand(0, 50), cand(0, 100)}, {cand(50, 200), cand(100, 200)}}));
    resolve_captured(mixed);
    EXPECT_EQ(mixed[0].all_partitions[0].first, mixed[0].all_partitions[1].first);
    // Equal scores keep the order in which the chains were found, so the cut at 50 wins although
    // its sizes are uneven. An ordering that shuffled ties would break this.
    EXPECT_EQ(mixed[0].chosen_packets->front()->end_pos, 50);
}

TEST(ResolveGaps, ResolvedAndIncompleteGapsAreLeftAlone) {
    std::vector<OpusGap> gaps;
    gaps.push_back(make_gap(0, 200, {4, END_OF_GAP}, {{cand(0, 200)}}));
    // Marked as done without chosen packets, so the check that chosen_packets is still empty shows
    // the gap was skipped and not solved again.
    gaps[0].resolved = true;
    // The second slot is empty, so no chain can cover this gap, and its other candidate is not
    // even scored.
    gaps.push_back(make_gap(300, 500, {4, 4, END_OF_GAP}, {{cand(300, 400)}, {}}));
    // The only candidate ends at 700 while the gap runs to 800. A packet that does not span the
    // gap is not accepted as a near match.
    gaps.push_back(make_gap(600, 800, {4, END_OF_GAP}, {{cand(600, 700)}}));
    const std::string out = resolve_captured(gaps);
    // The first line counts the gap that was already resolved; the warning counts only the two
    // left open.
    EXPECT_EQ(out,
              "[resolve_gaps] 3 gaps: 2 trivial (N=1), 1 multi-packet\n[resolve_gaps] 3 total candidates\n"
              "[resolve_gaps] WARNING: 2 gaps remain unresolved\n");
    EXPECT_FALSE(gaps[0].chosen_packets);
    EXPECT_EQ(gaps[1].candidates[0][0].score, 0.0);
    EXPECT_FALSE(gaps[2].resolved);
    EXPECT_TRUE(gaps[2].all_partitions.empty());
}

// Gaps made of real Opus packets of two tracks, identified with trial decodes and resolved.
TEST(ResolveGaps, RecoversTheTrueBoundariesOfRealPackets) {
    test::OpusReference ref = test::open_opus_reference();
    ASSERT_NE(ref.stream, nullptr);
    // The track's TOC byte: the most frequent first byte.
    std::map<std::uint8_t, int> first_bytes;
    // The tracks' models know a single TOC byte, so packets that begin with any other are filtered
    // out below.
    for (const ByteString& p : ref.packets) ++first_bytes[p.front()];
    const std::uint8_t toc = std::max_element(first_bytes.begin(), first_bytes.end(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
    std::vector<ByteString> packets;
    for (std::size_t i = 5; i < ref.packets.size(); ++i) {
        if (ref.packets[i].front() == toc) packets.push_back(ref.packets[i]);
    }
    ASSERT_GE(packets.size(), 20u);

    struct Planned {
        TrackId track;
        int count;
    };
    // Nineteen packets in nine gaps, two of them with one packet, hence the minimum of 20 above
    // and the counts of 2 and 7 in the expected log. Both tracks draw from one stream of packets,
    // and none is used twice.
    const std::vector<Planned> plan = {{4, 1}, {5, 1}, {4, 2}, {5, 3}, {4, 3}, {5, 2}, {4, 2}, {4, 3}, {5, 2}};
    ByteString data;
    std::vector<std::pair<std::int64_t, std::int64_t>> nals;
    std::vector<std::vector<std::pair<std::int64_t, std::int64_t>>> truth;
    std::vector<std::int64_t> starts;
    std::size_t next = 0;
    const ByteString video(24, 0x41);
    for (const Planned& p : plan) {
        // Recorded before the video bytes are added, so each entry also closes the gap before it.
        // The entry added after the loop does so for the last gap.
        nals.emplace_back(static_cast<std::int64_t>(data.size()), 20);
        data.insert(data.end(), video.begin(), video.end());
        starts.push_back(static_cast<std::int64_t>(data.size()));
        truth.emplace_back();
        for (int i = 0; i < p.count; ++i) {
            const ByteString& pk = packets.at(next++);
            const auto s = static_cast<std::int64_t>(data.size());
            data.insert(data.end(), pk.begin(), pk.end());
            truth.back().emplace_back(s, static_cast<std::int64_t>(data.size()));
        }
    }
    nals.emplace_back(static_cast<std::int64_t>(data.size()), 20);
    data.insert(data.end(), video.begin(), video.end());

    OpusDecoder decoder(ref.ctx.get(), ref.stream);
    // Declared outside the lambda because the gaps keep pointers to their matchers. The second run
    // reuses these matchers and the decoder, so equal results also show that neither carries over
    // state that changes the outcome.
    std::map<std::pair<TrackId, int>, std::unique_ptr<OpusPatternMatcher>> matchers;
    auto run = [&] {
        std::vector<OpusGap> gaps;
        for (std::size_t g = 0; g < plan.size(); ++g) {
            auto& m = matchers[{plan[g].track, plan[g].count}];
            if (!m)
                m = std::make_unique<OpusPatternMatcher>(test::fixed_opus_model(plan[g].track, plan[g].count, toc),
                                                         plan[g].track);
            auto found = identify_opus_gap(data, starts[g], *m, nals, plan[g].track, &decoder);
            EXPECT_TRUE(found) << g;
            if (found) gaps.push_back(std::move(found->first));
        }
        // The packets' own bytes hold the TOC byte too: some gaps allow more than one partition.
        EXPECT_TRUE(std::any_of(gaps.begin(), gaps.end(), [](const OpusGap& g) { return g.excess_tocs() > 0; }));
        // Puts the gaps with the fewest surplus TOC bytes, and so the least doubt, first. The
        // stable sort leaves ties in file order, which keeps the input to resolution the same on
        // each run.
        std::stable_sort(gaps.begin(), gaps.end(),
                         [](const OpusGap& a, const OpusGap& b) { return a.excess_tocs() < b.excess_tocs(); });
        long long candidates = 0;
        // The total depends on which bytes the encoder happened to produce, so it is counted here
        // and not written into the expected text.
        for (const auto& g : gaps) {
            for (const auto& l : g.candidates) candidates += static_cast<long long>(l.size());
        }
        const std::string out = resolve_captured(gaps);
        EXPECT_EQ(out, "[resolve_gaps] 9 gaps: 2 trivial (N=1), 7 multi-packet\n[resolve_gaps] " +
                           std::to_string(candidates) +
                           " total candidates\n[resolve_gaps] Resolved 2 trivial (N=1) gaps\n"
                           "[resolve_gaps] Resolved 7 gaps via Bayesian scoring\n");
        // Back to file order, to match the truth list. The chosen packets stay valid although they
        // point into the gaps, because moving a vector leaves its elements where they are; copying
        // the gaps would not preserve that.
        std::sort(gaps.begin(), gaps.end(),
                  [](const OpusGap& a, const OpusGap& b) { return a.start_pos < b.start_pos; });
        std::vector<std::vector<std::pair<std::int64_t, std::int64_t>>> got;
        for (const auto& g : gaps)
            got.push_back(g.chosen_packets ? bounds(*g.chosen_packets) : decltype(got)::value_type{});
        return got;
    };
    const auto first = run();
    EXPECT_EQ(first, truth);
    EXPECT_EQ(run(), first);
}

// Thousands of TOC positions and chains without number: the search keeps the best chains per slot,
// says so, and still tiles the gap.
TEST(ResolveGaps, PathologicalGapIsCapped) {
    constexpr int kSlots = 30;
    constexpr std::int64_t kStep = 400;
    std::vector<std::vector<OpusCandidate>> slots(kSlots);
    for (int k = 0; k < kSlots; ++k) {
        // Each inner boundary can lie at 21 places, every 4 bytes within 40 of a multiple of 400,
        // so an inner slot has 441 candidates and the 29 boundaries allow 21 to the power of 29
        // chains. The first slot must start at 0 and the last must end at 12000.
        for (std::int64_t s = k * kStep - 40; s <= k * kStep + 40; s += 4) {
            if (k == 0 && s != 0) continue;
            if (s < 0) continue;
            for (std::int64_t e = (k + 1) * kStep - 40; e <= (k + 1) * kStep + 40; e += 4) {
                if (k == kSlots - 1 && e != kSlots * kStep) continue;
                slots[static_cast<std::size_t>(k)].push_back(cand(s, e));
            }
        }
    }
    std::vector<OpusGap> gaps;
    // Parentheses matter: they make 30 entries of track 4, where braces would make a list of two
    // numbers. The end marker is appended afterwards, and the count of 30 is right either way
    // because the marker is not counted.
    gaps.push_back(make_gap(0, kSlots * kStep, Pattern(kSlots, 4), std::move(slots)));
    gaps.back().pattern.push_back(END_OF_GAP);
    // Replaces the sum of all candidates that make_gap stored.
    gaps.back().toc_count = 3000;
    // Must exist before resolution runs, since the notice about the cap goes to the logger and not
    // to the captured standard output.
    vlr::test::LogCapture log(splicora::logging::Level::WARNING);
    resolve_captured(gaps);
    ASSERT_TRUE(gaps[0].resolved);
    const OpusPartition& chosen = *gaps[0].chosen_packets;
    ASSERT_EQ(chosen.size(), static_cast<std::size_t>(kSlots));
    EXPECT_EQ(chosen.front()->start_pos, 0);
    EXPECT_EQ(chosen.back()->end_pos, kSlots * kStep);
    // Each packet starts where the one before it ends. Together with the two checks on the outer
    // ends, this proves the gap is covered without holes or overlaps even though most chains were
    // discarded.
    for (std::size_t i = 1; i < chosen.size(); ++i) EXPECT_EQ(chosen[i]->start_pos, chosen[i - 1]->end_pos);
    EXPECT_LE(gaps[0].all_partitions.size(), PARTITION_BEAM_WIDTH);
    const auto messages = log.messages("vlr.media.mp4_recovery_opus");
    // One message for the whole gap, although the cap can apply at many of its 30 slots.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("capped at 2048 chains per slot"), std::string::npos) << messages[0];
}

}  // namespace
}  // namespace vlr::media
