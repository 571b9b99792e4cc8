#include "vlr/core/fast_math/waveform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace vlr::fast_math {
namespace {

// A tree of 13 leaves (n = 16): every element holds its own index, so a read tells which one it was.
std::vector<float> indexed_tree() {
    std::vector<float> tree(32);
    for (std::size_t i = 0; i < tree.size(); ++i) tree[i] = static_cast<float>(i);
    return tree;
}

TEST(CalcMaxTree, FillsInternalNodesBottomUp) {
    std::vector<float> data = {9.0f, 9.0f, 9.0f, 9.0f, 0.1f, 0.5f, 0.3f, 0.2f};
    calc_max_tree(4, std::span<float>(data));
    EXPECT_EQ(data, (std::vector<float>{9.0f, 0.5f, 0.5f, 0.3f, 0.1f, 0.5f, 0.3f, 0.2f}));
    std::vector<float> single = {7.0f, 2.0f};
    calc_max_tree(1, std::span<float>(single));
    EXPECT_EQ(single, (std::vector<float>{7.0f, 2.0f}));
}

TEST(CalcWaveformAt, ReadsOneNodePerColumn) {
    const std::vector<float> tree = indexed_tree();
    const struct {
        double time, zoom, expected;
    } cases[] = {
        {0.0, 0.0005, 16},    // a single leaf
        {0.001, 0.0005, 18},  // leaf 2
        {0.0, 0.001, 4},      // span 2: middle leaf 17 climbs two levels
        {0.0, 1.0, 1},        // the climb passes the root
        {-0.01, 0.005, 0},    // wholly before the first leaf
        {0.007, 0.0, 30},     // start = end = 14: a padding leaf (here holding its index)
        {0.008, 0.001, 0},    // at or behind the last leaf position
        {0.003, 0.0, 22},     // zoom 0 reads a single leaf
        {0.001, 0.002, 2},    // start 2, end 6: middle leaf 20, span 4 climbs three levels
        {-0.001, 0.002, 2},   // start -2, end 2: middle leaf 16, span 4 climbs three levels
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc_waveform_at(c.time, c.zoom, tree), c.expected) << c.time << " " << c.zoom;
    EXPECT_EQ(calc_waveform_at(0.0, 0.0, std::vector<float>{}), 0.0);
}

TEST(CalcWaveformLoop, LevelsCapAndTruncation) {
    // A one-leaf tree: the column of the first 0.5 ms reads index 1.
    const struct {
        float leaf;
        double level;
        std::int32_t expected;
    } cases[] = {{0.0f, 1.0, 68}, {0.25f, 1.0, 51}, {0.3f, 1.0, 47}, {0.6f, 2.0, 0}, {1.5f, 1.0, 0}};
    for (const auto& c : cases) {
        const std::vector<float> tree = {0.0f, c.leaf};
        std::vector<std::int32_t> row(1, -1);
        calc_waveform_loop(1, 68, c.level, 0.0, 0.0005, tree, row);
        EXPECT_EQ(row[0], c.expected) << c.leaf;
    }
}

TEST(CalcWaveformLoop, ColumnsAdvanceByZoomAndStayInsideTheRow) {
    std::vector<float> tree(32, 0.0f);
    tree[16] = 0.5f;
    tree[17] = 1.0f;
    tree[18] = 0.25f;
    std::vector<std::int32_t> row(4, -1);
    calc_waveform_loop(10, 100, 1.0, 0.0, 0.0005, tree, row);  // w beyond the row: only 4 written
    EXPECT_EQ(row, (std::vector<std::int32_t>{50, 0, 75, 100}));
}

TEST(CalcCumsum, AveragesOverTheSpan) {
    const std::vector<double> cumsum = {1, 3, 6, 10};
    const struct {
        double time, zoom, expected;
    } cases[] = {{0, 1, 1.5}, {1, 2, 3.0}, {3, 5, 4.0}, {4, 1, 0.0}, {-3, 1, 0.0}, {0, 0, 1.0}, {2, 0, 3.0}};
    for (const auto& c : cases)
        EXPECT_EQ(calc_cumsum_at(c.time, c.zoom, cumsum), c.expected) << c.time << " " << c.zoom;
    EXPECT_EQ(calc_cumsum_at(2, -1, cumsum), 0.0);  // a negative span never divides by zero

    std::vector<std::int32_t> row(3, -1);
    const std::vector<float> small = {0.25f, 0.5f, 0.75f, 1.0f};  // values 0.25 each
    calc_cumsum_loop(3, 68, 0.0, 1.0, small, row);
    EXPECT_EQ(row, (std::vector<std::int32_t>{51, 51, 51}));
}

}  // namespace
}  // namespace vlr::fast_math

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

}  // namespace
}  // namespace vlr
