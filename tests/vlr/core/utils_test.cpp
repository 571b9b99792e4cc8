/*
 * Checks the decibel conversion and the search for runs of true values against fixed tables.
 */
#include "vlr/core/utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlr {
namespace {

// The factor is 10^(dB/20), an amplitude ratio: -20 gives 10^-1 = 0.1. The comparison is exact, so
// a reordered formula may fail in the last bit.
TEST(DecibelToDecimal, Table) {
    EXPECT_EQ(decibel_to_decimal(0.0), 1.0);
    EXPECT_EQ(decibel_to_decimal(-20.0), 0.1);
    EXPECT_EQ(decibel_to_decimal(-22.0), 0.07943282347242814);
    EXPECT_EQ(decibel_to_decimal(6.0), 1.9952623149688795);
}

TEST(CountAdjacentTrue, Table) {
    const struct {
        std::vector<bool> values;
        std::vector<std::int64_t> starts, lengths;
    } cases[] = {
        {{true, true, false, true}, {0, 3}, {2, 1}},
        {{false, true, true, false}, {1}, {2}},
        {{true}, {0}, {1}},
        {{false, false, false}, {}, {}},
        {{}, {}, {}},
        {{true, false, true, false, true, true, true}, {0, 2, 4}, {1, 1, 3}},
    };
    for (const auto& c : cases) {
        const TrueRuns runs = count_adjacent_true(c.values);
        EXPECT_EQ(runs.starts, c.starts);
        EXPECT_EQ(runs.lengths, c.lengths);
        // std::vector<bool> packs its bits and cannot back a span, so the byte overload gets a
        // copy.
        std::vector<std::uint8_t> bytes(c.values.begin(), c.values.end());
        EXPECT_EQ(count_adjacent_true(std::span<const std::uint8_t>(bytes)).starts, c.starts);
    }
}

}  // namespace
}  // namespace vlr
