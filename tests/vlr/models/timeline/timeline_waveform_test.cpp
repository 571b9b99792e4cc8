// Waveform columns from a synthetic maximum tree, for one file and across joined files.
#include "vlr/models/timeline/timeline_waveform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vlr/core/fast_math/waveform.h"

namespace vlr::models {
namespace {

using splicora::Fraction;

// A tree of `leaves` leaves (2000 per second), silent except for the given (leaf, peak) pairs.
MaxTreeBuffer tree_with(std::int64_t leaves, std::vector<std::pair<int, float>> peaks) {
    std::vector<float> tree(2 * leaves, 0.0f);
    for (auto [leaf, peak] : peaks) tree[leaves + leaf] = peak;
    fast_math::calc_max_tree(leaves, tree);
    return std::make_shared<const MaxTree>(MaxTree::of_array(std::move(tree)));
}

JoinEntryPtr entry(Fraction offset, Fraction duration, MaxTreeBuffer tree) {
    auto e = std::make_shared<JoinFileEntry>();
    e->cumulative_offset = offset;
    e->duration = duration;
    e->max_tree = std::move(tree);
    return e;
}

constexpr double LEAF = 1.0 / 2000.0;

TEST(SingleFileWaveform, ColumnsAroundAKnownPeak) {
    const auto tree = tree_with(1024, {{100, 0.5f}});
    struct Case {
        double zoom;
        double level;
        int column;
        int expected;
    };
    const Case cases[] = {
        {LEAF, 1.0, 99, 100}, {LEAF, 1.0, 100, 50},   {LEAF, 1.0, 101, 100},  {LEAF, 2.0, 100, 0},
        {LEAF, 4.0, 100, 0},  {LEAF, 0.5, 100, 75},   {0.01, 1.0, 4, 100},    {0.01, 1.0, 5, 50},
        {0.01, 1.0, 6, 100},  {LEAF, 1.0, 1023, 100}, {LEAF, 1.0, 1500, 100},  // past the end of the audio: silence
    };
    for (const Case& c : cases) {
        const std::vector<std::int32_t> columns =
            single_file_waveform(*tree, WaveformView{1600, 100, 0.0, c.zoom}, c.level);
        ASSERT_EQ(columns.size(), 1600u);
        EXPECT_EQ(columns[c.column], c.expected) << "zoom " << c.zoom << " level " << c.level << " column " << c.column;
    }
}

TEST(SingleFileWaveform, OffsetShiftsTheColumnsAndAZeroWidthGivesNothing) {
    const auto tree = tree_with(1024, {{100, 1.0f}});
    const auto shifted = single_file_waveform(*tree, WaveformView{50, 10, 60 * LEAF, LEAF}, 1.0);
    EXPECT_EQ(shifted[40], 0);
    EXPECT_EQ(shifted[39], 10);
    EXPECT_TRUE(single_file_waveform(*tree, WaveformView{0, 10, 0.0, LEAF}, 1.0).empty());
}

TEST(CompositeWaveform, ABoundaryPixelBelongsToTheLaterFile) {
    // File 0 is silent for 0.1 s, file 1 starts with a full-scale leaf.
    const JoinEntryList files = {entry(0, Fraction(1, 10), tree_with(256, {})),
                                 entry(Fraction(1, 10), Fraction(1, 10), tree_with(256, {{0, 1.0f}}))};
    const auto columns = composite_waveform(files, WaveformView{400, 100, 0.0, LEAF}, 1.0);
    ASSERT_EQ(columns.size(), 400u);
    EXPECT_EQ(columns[199], 100);
    EXPECT_EQ(columns[200], 0);  // t = 0.1: file 1 at local time 0
    EXPECT_EQ(columns[203], 100);
}

TEST(CompositeWaveform, PixelsWithoutAudioDrawAsSilence) {
    const JoinEntryList files = {entry(0, Fraction(1, 10), tree_with(256, {{10, 0.5f}})),
                                 entry(Fraction(1, 10), Fraction(1, 10), nullptr),  // no audio, or still loading
                                 entry(Fraction(2, 10), Fraction(1, 10), tree_with(256, {{10, 0.25f}}))};
    const auto columns = composite_waveform(files, WaveformView{800, 100, 0.0, LEAF}, 1.0);
    EXPECT_EQ(columns[10], 50);
    EXPECT_EQ(columns[210], 100);  // in the file without a tree
    EXPECT_EQ(columns[410], 75);   // third file, local leaf 10
    EXPECT_EQ(columns[700], 100);  // past the last file
    // The level scales every file.
    EXPECT_EQ(composite_waveform(files, WaveformView{800, 100, 0.0, LEAF}, 2.0)[10], 0);
    EXPECT_TRUE(composite_waveform(files, WaveformView{0, 100, 0.0, LEAF}, 1.0).empty());
}

TEST(CompositeWaveform, AViewStartingInALaterFileReadsThatFilesLocalTime) {
    const JoinEntryList files = {
        entry(0, Fraction(1, 10), tree_with(256, {})),
        entry(Fraction(1, 10), Fraction(1, 10), tree_with(256, {{19, 1.0f}, {20, 1.0f}, {21, 1.0f}}))};
    const auto columns = composite_waveform(files, WaveformView{40, 8, 0.1, LEAF}, 1.0);
    EXPECT_EQ(columns[20], 0);
    EXPECT_EQ(columns[16], 8);
}

TEST(WaveformVariantList, HoldsOneIntPerColumn) {
    const QVariantList list = waveform_to_variant_list({3, 0, 68});
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[2].typeId(), QMetaType::Int);
    EXPECT_EQ(list[2].toInt(), 68);
}

}  // namespace
}  // namespace vlr::models
