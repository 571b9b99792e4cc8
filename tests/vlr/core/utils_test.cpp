#include "vlr/core/utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlr {
namespace {

using Floats = std::vector<float>;

TEST(NextPowerOf2, Table) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 1}, {1, 1},       {2, 2},       {3, 4},
                                                           {5, 8}, {1024, 1024}, {1025, 2048}, {7200000, 8388608}};
    for (const auto& [x, expected] : cases) EXPECT_EQ(next_power_of_2(x), expected) << x;
}

TEST(DownsampleWithMax, BlockMaximaOfAbsoluteValues) {
    const Floats data = {1.0f, -3.0f, 2.0f, -0.5f, -4.0f};
    EXPECT_EQ(downsample_with_max(data, 2), (Floats{3.0f, 2.0f, 4.0f}));
    EXPECT_EQ(downsample_with_max(data, 5), (Floats{4.0f}));
    EXPECT_EQ(downsample_with_max(data, 8), (Floats{4.0f}));
    EXPECT_EQ(downsample_with_max(data, 1), (Floats{1.0f, 3.0f, 2.0f, 0.5f, 4.0f}));
    EXPECT_TRUE(downsample_with_max(Floats{}, 8).empty());
    const std::vector<double> doubles = {-0.25, 0.125};
    EXPECT_EQ(downsample_with_max(doubles, 8), (std::vector<double>{0.25}));
}

TEST(MaxTree, SmallInputs) {
    EXPECT_EQ(np_array_max_tree(Floats{}), (Floats{0.0f, 0.0f}));
    EXPECT_EQ(np_array_max_tree(Floats{-0.75f}), (Floats{0.0f, 0.75f}));
    EXPECT_EQ(np_array_max_tree(Floats{0.1f, -0.5f, 0.25f, 0.0f, 0.3f, -0.2f, 0.4f, 0.05f}), (Floats{0.0f, 0.5f}));
    // 9 samples: two leaves.
    EXPECT_EQ(np_array_max_tree(Floats{0.1f, 0.2f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f, -0.6f, 0.7f}),
              (Floats{0.0f, 0.7f, 0.6f, 0.7f}));
    // A block holding -0.5 and 0.25 gives 0.5: the sign never matters.
    EXPECT_EQ(build_max_tree(Floats{-0.5f, 0.25f}), (Floats{0.0f, 0.5f}));
}

TEST(MaxTree, SeventeenSamplesGiveThreeLeavesAndOnePaddingLeaf) {
    Floats samples(17, 0.0f);
    samples[3] = -0.2f;  // leaf 0
    samples[9] = 0.9f;   // leaf 1
    samples[16] = 0.4f;  // leaf 2
    EXPECT_EQ(build_max_tree(samples), (Floats{0.0f, 0.9f, 0.9f, 0.4f, 0.2f, 0.9f, 0.4f, 0.0f}));
}

TEST(MaxTree, PaddingLeavesAndTheNodesAboveThemStayZero) {
    Floats samples(65, 0.0f);
    for (int k = 0; k < 9; ++k) samples[static_cast<std::size_t>(8 * k)] = 0.1f * static_cast<float>(k + 1);
    samples[64] = -1.0f;  // leaf 8, the ninth and last
    const Floats tree = build_max_tree(samples);
    ASSERT_EQ(tree.size(), 32u);
    EXPECT_EQ(tree[0], 0.0f);
    for (int leaf = 9; leaf < 16; ++leaf) EXPECT_EQ(tree[static_cast<std::size_t>(16 + leaf)], 0.0f) << leaf;
    EXPECT_EQ(tree[16 + 8], 1.0f);
    EXPECT_EQ(tree[7], 0.0f);   // leaves 12..15
    EXPECT_EQ(tree[13], 0.0f);  // leaves 10..11
    EXPECT_EQ(tree[12], 1.0f);  // leaves 8..9
    EXPECT_EQ(tree[2], 0.8f);   // leaves 0..7
    EXPECT_EQ(tree[1], 1.0f);
    for (std::size_t i = 1; i < 16; ++i) EXPECT_EQ(tree[i], std::max(tree[2 * i], tree[2 * i + 1])) << i;
}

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
        std::vector<std::uint8_t> bytes(c.values.begin(), c.values.end());
        EXPECT_EQ(count_adjacent_true(std::span<const std::uint8_t>(bytes)).starts, c.starts);
    }
}

}  // namespace
}  // namespace vlr
