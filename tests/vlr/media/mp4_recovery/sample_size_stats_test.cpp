/*
 * Checks how a population of sample sizes becomes an acceptance window for later sizes. from_sizes
 * gathers running figures and derives the bounds from them, and is_valid_size, exceeds_allowed and
 * is_likely_too_small then judge single sizes. A parameterised table pins the three bounds for
 * small and larger populations, and the plain tests cover the empty case, the running figures, the
 * population size needed for the lower check, and the split between update and finalize.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace vlr::media {
namespace {

// Round parentheses matter: they ask for `count` copies of `size`, while braces would build a
// two-element vector.
std::vector<std::int64_t> repeated(std::int64_t size, int count) { return std::vector<std::int64_t>(count, size); }

struct BoundsCase {
    const char* name;
    std::vector<std::int64_t> sizes;
    std::int64_t upper_bound;
    std::int64_t lower_bound;
    std::int64_t lower_bound_2;
};

class SampleSizeStatsBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(SampleSizeStatsBounds, FinalizeGivesTheBounds) {
    const BoundsCase& c = GetParam();
    const SampleSizeStats s = SampleSizeStats::from_sizes(c.sizes);
    EXPECT_EQ(s.upper_bound, c.upper_bound);
    EXPECT_EQ(s.lower_bound, c.lower_bound);
    EXPECT_EQ(s.lower_bound_2, c.lower_bound_2);
    // Every added size passes its own window.
    for (const std::int64_t size : c.sizes) EXPECT_TRUE(s.is_valid_size(size)) << size;
    EXPECT_LE(s.lower_bound, s.min_size);
    EXPECT_LE(s.max_size, s.upper_bound);
}

// With 41 sizes the lower check is already active, so this case shows that a far outlier must not
// get the forty ordinary sizes refused.
std::vector<std::int64_t> forty_hundreds_and_a_thousand() {
    auto v = repeated(100, 40);
    v.push_back(1000);
    return v;
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SampleSizeStatsBounds,
                         ::testing::Values(BoundsCase{"constant", repeated(371, 5), 371, 371, 11},
                                           BoundsCase{"two_sizes", {100, 200}, 267, 34, 1},
                                           BoundsCase{"one_outlier_small_population", {100, 100, 100, 400}, 2275, 0, 0},
                                           BoundsCase{"close_sizes", {300, 310, 290, 305, 295, 300}, 440, 232, 7},
                                           BoundsCase{"outlier_large_population", forty_hundreds_and_a_thousand(), 6421,
                                                      0, 0},
                                           BoundsCase{"twenty_one_equal", repeated(1000, 21), 1000, 1000, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SampleSizeStats, EmptyPopulationAcceptsEveryPositiveSize) {
    const SampleSizeStats s = SampleSizeStats::from_sizes({});
    EXPECT_EQ(s, SampleSizeStats{});
    EXPECT_TRUE(s.is_valid_size(1));
    EXPECT_TRUE(s.is_valid_size(1000000000));
    EXPECT_FALSE(s.is_valid_size(0));
    EXPECT_FALSE(s.is_valid_size(-5));
    EXPECT_FALSE(s.exceeds_allowed(1000000000));
}

// The deviation is taken over the whole population: two squares of 50 give m2 = 5000, 5000 / 2 =
// 2500, and its root is 50. Dividing by n - 1 would give about 70.7 instead.
TEST(SampleSizeStats, WelfordFieldsOfTwoSizes) {
    const SampleSizeStats s = SampleSizeStats::from_sizes({100, 200});
    EXPECT_EQ(s.n, 2);
    EXPECT_EQ(s.min_size, 100);
    EXPECT_EQ(s.max_size, 200);
    EXPECT_DOUBLE_EQ(s.avg, 150.0);
    EXPECT_DOUBLE_EQ(s.m2, 5000.0);
    EXPECT_DOUBLE_EQ(s.dev, 50.0);
    EXPECT_DOUBLE_EQ(s.rel_dev, 1.0 / 3.0);
}

TEST(SampleSizeStats, ConstantPopulationChecks) {
    const SampleSizeStats s = SampleSizeStats::from_sizes(repeated(371, 5));
    EXPECT_EQ(s.dev, 0.0);
    EXPECT_EQ(s.rel_dev, 0.0);
    EXPECT_TRUE(s.exceeds_allowed(372));
    EXPECT_FALSE(s.is_valid_size(372));
    EXPECT_TRUE(s.is_valid_size(371));
    EXPECT_TRUE(s.is_valid_size(10));  // five sizes are too few to call anything too small
}

// Size 31 passes although lower_bound is 1000 for this population: the floor applied here is
// lower_bound_2, which is 31 and itself allowed.
TEST(SampleSizeStats, TooSmallNeedsMoreThanTwentySizes) {
    const SampleSizeStats s21 = SampleSizeStats::from_sizes(repeated(1000, 21));
    EXPECT_TRUE(s21.is_likely_too_small(30));
    EXPECT_FALSE(s21.is_valid_size(30));
    EXPECT_TRUE(s21.is_valid_size(31));
    const SampleSizeStats s20 = SampleSizeStats::from_sizes(repeated(1000, 20));
    EXPECT_TRUE(s20.is_valid_size(30));
}

// update moves the running figures at once, but the bounds stay stale until finalize runs, so a
// caller that adds sizes must finalize before judging by them.
TEST(SampleSizeStats, UpdateAfterFinalizeKeepsTheBoundsUntilTheNextFinalize) {
    SampleSizeStats s = SampleSizeStats::from_sizes(repeated(371, 5));
    s.update(5000);
    EXPECT_EQ(s.max_size, 5000);
    EXPECT_EQ(s.upper_bound, 371);
    s.finalize();
    EXPECT_GE(s.upper_bound, 5000);
}

// The first size has to set both ends. If it were merely compared with a default of 0, the minimum
// would stay 0.
TEST(SampleSizeStats, MinimumIsNotComparedWithTheDefault) {
    SampleSizeStats s;
    s.update(500);
    EXPECT_EQ(s.min_size, 500);
    EXPECT_EQ(s.max_size, 500);
}

}  // namespace
}  // namespace vlr::media
