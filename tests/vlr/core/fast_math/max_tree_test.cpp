#include "vlr/core/fast_math/max_tree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "vlr/core/fast_math/waveform.h"

namespace vlr {
namespace {

std::vector<std::int16_t> noise(std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> value(-32768, 32767);
    std::vector<std::int16_t> out(count);
    for (auto& v : out) v = static_cast<std::int16_t>(value(rng));
    return out;
}

std::vector<float> floats_of(const std::vector<std::int16_t>& samples) {
    std::vector<float> out;
    out.reserve(samples.size());
    for (std::int16_t s : samples) out.push_back(static_cast<float>(s) / 32768.0f);
    return out;
}

// Every length around the powers of two (where the padding changes) reads as build_max_tree's array,
// element for element, and keeps fewer bytes than that array once there is padding to leave out.
TEST(CompactMaxTree, ReadsAsTheArrayOfBuildMaxTreeAtEveryLength) {
    for (const std::size_t count : {0u, 1u, 7u, 8u, 9u, 63u, 64u, 65u, 8191u, 8192u, 8193u, 100003u}) {
        std::vector<std::int16_t> samples = noise(count, static_cast<unsigned>(count) + 1);
        if (count > 5) samples[5] = -32768;  // the loudest sample there is
        const std::vector<float> array = build_max_tree(floats_of(samples));
        const auto kept = std::make_shared<const std::vector<std::int16_t>>(samples);
        for (const MaxTree& tree : {MaxTree::of_samples(samples), MaxTree::of_values(floats_of(samples)),
                                    MaxTree::over_samples(kept, *kept)}) {
            ASSERT_EQ(tree.size(), array.size()) << count;
            EXPECT_EQ(tree.leaf_offset(), array.size() / 2) << count;
            EXPECT_EQ(tree.to_array(), array) << count;
            for (std::size_t i = 0; i < array.size() + 3; ++i)
                ASSERT_EQ(tree[i], i < array.size() ? array[i] : 0.0f) << count << " element " << i;
        }
        if (count == 100003u) {
            EXPECT_LT(MaxTree::of_samples(samples).byte_size() * 2, array.size() * sizeof(float));
            // Over the samples it keeps an eighth of the values of the compact tree, about.
            EXPECT_LT(MaxTree::over_samples(kept, *kept).byte_size() * 7, MaxTree::of_samples(samples).byte_size());
        }
    }
}

// The columns drawn from the compact tree are the array's at every zoom, from one leaf a pixel to
// the whole track, at any level and track height.
TEST(CompactMaxTree, DrawsTheSameColumnsAsTheArray) {
    const std::vector<std::int16_t> samples = noise(16000 * 7 + 5, 3);  // 7 s and a short last leaf
    const std::vector<float> array = build_max_tree(floats_of(samples));
    const auto kept = std::make_shared<const std::vector<std::int16_t>>(samples);
    for (const MaxTree& tree : {MaxTree::of_samples(samples), MaxTree::over_samples(kept, *kept)})
        for (const double zoom : {0.0005, 0.0013, 0.01, 0.1, 7.0 / 300}) {
            for (const double level : {0.3, 1.0, 2.5}) {
                for (const int height : {17, 68}) {
                    std::vector<std::int32_t> from_array(320), from_tree(320, -1);
                    fast_math::calc_waveform_loop(320, height, level, -0.01, zoom, std::span<const float>(array),
                                                  from_array);
                    fast_math::calc_waveform_loop(320, height, level, -0.01, zoom, tree, from_tree);
                    EXPECT_EQ(from_tree, from_array) << zoom << " " << level << " " << height;
                }
            }
        }
}

// Built in parts, as audio arrives: the leaves of each part and their ancestors, in any order.
TEST(CompactMaxTree, LeavesWrittenInPartsGiveTheWholeTree) {
    const std::vector<std::int16_t> samples = noise(8 * 1000 + 3, 9);
    const std::vector<float> values = floats_of(samples);
    MaxTree tree(samples.size());
    EXPECT_EQ(tree.to_array(), std::vector<float>(tree.size(), 0.0f));
    const std::size_t parts[][2] = {{600, 1001}, {0, 250}, {250, 600}};
    for (const auto& [first, last] : parts) {
        const std::size_t end = std::min(values.size(), last * 8);
        write_leaf_steps(std::span<const float>(values).subspan(first * 8, end - first * 8),
                         tree.leaf_steps().subspan(first, last - first));
        tree.update_nodes(first, last);
    }
    EXPECT_EQ(tree, MaxTree::of_samples(samples));
    EXPECT_EQ(tree.to_array(), build_max_tree(values));
    // A tree over the samples equals it, value for value; other samples do not.
    const auto kept = std::make_shared<const std::vector<std::int16_t>>(samples);
    EXPECT_EQ(MaxTree::over_samples(kept, *kept), tree);
    std::vector<std::int16_t> changed = samples;
    changed[8 * 500 + 3] = 32767;
    EXPECT_FALSE(MaxTree::over_samples(kept, changed) == tree);
}

// A tree given as an array keeps its values, whatever they are, and compares by value.
TEST(CompactMaxTree, AnArrayIsKeptAsItIs) {
    const std::vector<float> array = {0.0f, 0.7f, 0.7f, 0.25f, 0.1f, 0.7f, 0.25f, 0.0f};
    const MaxTree tree = MaxTree::of_array(array);
    EXPECT_EQ(tree.size(), 8u);
    EXPECT_EQ(tree.to_array(), array);
    EXPECT_EQ(tree[5], 0.7f);
    EXPECT_EQ(tree[8], 0.0f);
    EXPECT_EQ(MaxTree::of_array({0.0f, 0.5f}), MaxTree::of_samples(std::vector<std::int16_t>{16384, -3}));
    EXPECT_FALSE(MaxTree::of_array({0.0f, 0.5f}) == MaxTree::of_samples(std::vector<std::int16_t>{3}));
}

}  // namespace
}  // namespace vlr
