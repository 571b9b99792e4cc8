#include "vlr/fast_math/hot_code.h"

#include <gtest/gtest.h>

#include <cstdint>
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
