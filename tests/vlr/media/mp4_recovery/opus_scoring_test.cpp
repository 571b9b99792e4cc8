// Opus candidate records, scoring histograms and the log posterior.
#include "vlr/media/mp4_recovery/mp4_recovery_opus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vlr::media {
namespace {

// Only the byte range and byte1 are set here. A test that scores a candidate on its signal
// features has to fill in zero_crossings, energy_ratio and peak itself.
OpusCandidate cand(std::int64_t s, std::int64_t e, int byte1 = 0) {
    OpusCandidate c;
    c.start_pos = s;
    c.end_pos = e;
    c.byte1 = byte1;
    return c;
}

TEST(OpusRecords, DerivedValuesAndSlotTracks) {
    EXPECT_EQ(cand(1000, 1240).size(), 240);
    OpusGap gap;
    gap.toc_count = 5;
    gap.expected_packets = 3;
    EXPECT_EQ(gap.excess_tocs(), 2);
    EXPECT_FALSE(gap.resolved);
    EXPECT_FALSE(gap.chosen_packets);
    EXPECT_EQ(gap.track_id, 0);
    EXPECT_EQ(gap.matcher, nullptr);
    // A slot that holds END_OF_GAP resolves to the gap's own track_id, so slot 2 gives 9 while
    // slots 0 and 1 give the tracks named in the pattern.
    gap.pattern = {2, 1, END_OF_GAP};
    gap.track_id = 9;
    EXPECT_EQ(gap.slot_track(0), 2);
    EXPECT_EQ(gap.slot_track(1), 1);
    EXPECT_EQ(gap.slot_track(2), 9);
}

struct BucketCase {
    double value;
    int bucket;
};

TEST(BinnedHistogram, BucketsClampAtBothEnds) {
    const HistogramSet set = HistogramSet::create();
    const auto expect_buckets = [](const BinnedHistogram& h, std::initializer_list<BucketCase> cases) {
        for (const auto& c : cases) EXPECT_EQ(h._bucket_idx(c.value), c.bucket) << c.value;
    };
    expect_buckets(set.byte1_bits, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    // The 75 size buckets are 20 wide: 1499 / 20 falls in bucket 74, 1500 would be bucket 75 and
    // is clamped to 74, and a negative size goes to bucket 0.
    expect_buckets(set.size, {{0, 0}, {19, 0}, {20, 1}, {1499, 74}, {1500, 74}, {3000, 74}, {-5, 0}});
    expect_buckets(set.peak, {{659, 0}, {660, 1}, {32767, 49}, {40000, 49}});
    expect_buckets(set.zero_crossings, {{999, 49}, {1000, 49}, {5000, 49}});
    // NaN needs its own rule, because converting it to an integer is undefined behaviour in C++;
    // it has to land in bucket 0 before any cast.
    expect_buckets(set.energy_ratio, {{5.99, 0}, {6, 1}, {299.9, 49}, {std::nan(""), 0}});
}

// Every bucket starts with a count of 1, so an unseen value never has probability 0, whose
// logarithm would be minus infinity. One add to an 8-bucket histogram gives (1 + 1) / (8 + 1) =
// 2/9 for that bucket and 1/9 for the others. Categories are counted apart, so WRONG_START stays
// at 1/8, and total() includes the starting counts.
TEST(BinnedHistogram, LaplacePriorAndLearning) {
    HistogramSet set = HistogramSet::create();
    EXPECT_DOUBLE_EQ(set.byte1_bits.probability(5, Category::WRONG_BOTH), 1.0 / 8);
    EXPECT_DOUBLE_EQ(set.zero_crossings.probability(10, Category::TRUE_PACKET), 1.0 / 50);
    EXPECT_DOUBLE_EQ(set.energy_ratio.probability(10, Category::TRUE_PACKET), 1.0 / 50);
    EXPECT_DOUBLE_EQ(set.peak.probability(10, Category::TRUE_PACKET), 1.0 / 50);
    EXPECT_DOUBLE_EQ(set.size.probability(10, Category::TRUE_PACKET), 1.0 / 75);
    set.byte1_bits.add(3, Category::TRUE_PACKET);
    EXPECT_DOUBLE_EQ(set.byte1_bits.probability(3, Category::TRUE_PACKET), 2.0 / 9);
    EXPECT_DOUBLE_EQ(set.byte1_bits.probability(4, Category::TRUE_PACKET), 1.0 / 9);
    EXPECT_DOUBLE_EQ(set.byte1_bits.probability(3, Category::WRONG_START), 1.0 / 8);
    EXPECT_EQ(set.byte1_bits.total(Category::TRUE_PACKET), 9);
}

TEST(HistogramSet, PosteriorFromPriorAndAfterOneObservation) {
    HistogramSet set = HistogramSet::create();
    OpusCandidate c = cand(0, 240, 0x28);
    c.zero_crossings = 40;
    c.energy_ratio = 12.0;
    c.peak = 9000.0;
    // Untrained histograms give each category the same likelihood, so the posterior is 1 over the
    // number of categories that compete: 3 at FIRST, 2 at LAST, 5 at MIDDLE. Without a position
    // the score equals MIDDLE's.
    EXPECT_NEAR(set.score_candidate(c, SlotPosition::FIRST), -std::log(3.0), 1e-12);
    EXPECT_NEAR(set.score_candidate(c, SlotPosition::LAST), -std::log(2.0), 1e-12);
    EXPECT_NEAR(set.score_candidate(c, SlotPosition::MIDDLE), -std::log(5.0), 1e-12);
    EXPECT_NEAR(set.score_candidate(c), -std::log(5.0), 1e-12);
    set.add_candidate(c, Category::TRUE_PACKET);
    OpusCandidate same_buckets = cand(10, 255, 0x2A);
    same_buckets.zero_crossings = 41;
    same_buckets.energy_ratio = 13.0;
    same_buckets.peak = 9100.0;
    // One observation multiplies the TRUE_PACKET likelihood by (2/9)/(1/8) for byte1,
    // (2/76)/(1/75) for size and (2/51)/(1/50) for each of the other three, about 26.45 in all. At
    // LAST one rival is left: ln(26.45 / 27.45) = -0.0371. Two rivals at FIRST give -0.0729, four
    // at MIDDLE -0.1408.
    EXPECT_NEAR(set.score_candidate(same_buckets, SlotPosition::LAST), -0.0371, 5e-5);
    EXPECT_NEAR(set.score_candidate(same_buckets, SlotPosition::FIRST), -0.0729, 5e-5);
    EXPECT_NEAR(set.score_candidate(same_buckets, SlotPosition::MIDDLE), -0.1408, 5e-5);
    EXPECT_LE(set.score_candidate(cand(0, 1400, 0x57), SlotPosition::MIDDLE), 0.0);
}

TEST(ScoringHelpers, Byte1BitsCategoriesAndLogSumExp) {
    // Bits 0x80, 0x20 and 0x08 become 4, 2 and 1 of the code, so 0x88 gives 5. 0x57 has only other
    // bits set and gives 0.
    const std::vector<std::pair<int, int>> bits = {{0xA8, 7}, {0x08, 1}, {0x20, 2}, {0x80, 4},
                                                   {0x28, 3}, {0x88, 5}, {0xA0, 6}, {0x57, 0}};
    for (const auto& [byte, code] : bits) EXPECT_EQ(_extract_byte1_bits(byte), code) << byte;

    const OpusCandidate chosen = cand(100, 400);
    EXPECT_EQ(_categorize_rejected(cand(100, 350), chosen), Category::WRONG_END_SHORT);
    EXPECT_EQ(_categorize_rejected(cand(100, 500), chosen), Category::WRONG_END_LONG);
    EXPECT_EQ(_categorize_rejected(cand(120, 400), chosen), Category::WRONG_START);
    EXPECT_EQ(_categorize_rejected(cand(120, 380), chosen), Category::WRONG_BOTH);
    EXPECT_EQ(_categorize_rejected(cand(100, 400), chosen), Category::TRUE_PACKET);
    EXPECT_EQ(to_string(Category::WRONG_END_LONG), "WRONG_END_LONG");

    const std::vector<double> one = {-3.5};
    EXPECT_DOUBLE_EQ(_logsumexp(one), -3.5);
    const std::vector<double> two = {-1.0, -1.0};
    EXPECT_NEAR(_logsumexp(two), -1.0 + std::log(2.0), 1e-12);
    // exp(-1000) underflows to 0 in a double, so the larger term must come back unchanged.
    const std::vector<double> far = {0.0, -1000.0};
    EXPECT_DOUBLE_EQ(_logsumexp(far), 0.0);
}

}  // namespace
}  // namespace vlr::media
