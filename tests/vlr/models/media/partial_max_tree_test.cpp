#include "vlr/models/media/partial_max_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <span>
#include <thread>
#include <vector>

#include "vlr/core/fast_math/waveform.h"

namespace vlr::models {
namespace {

std::vector<float> noise(std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> out(count);
    // As the analysis audio keeps them, which is what the tree is told.
    for (float& v : out) v = AnalysisSamples::stored_value(value(rng));
    return out;
}

std::vector<float> tree_of(PartialMaxTree& partial) {
    return partial.draw([](const MaxTree& tree) { return tree.to_array(); });
}

// Ranges [start, end) of the audio, in the order they are added.
using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

Ranges cut_into(std::size_t total, std::size_t step) {
    Ranges ranges;
    for (std::size_t start = 0; start < total; start += step) ranges.emplace_back(start, std::min(total, start + step));
    return ranges;
}

TEST(PartialMaxTree, EveryOrderOfRangesEndsInTheTreeOfTheWholeAudio) {
    const std::vector<float> audio = noise(100003, 7);  // the last leaf is short
    const std::vector<float> whole = build_max_tree(audio);
    struct Case {
        const char* name;
        Ranges ranges;
    };
    Ranges reversed = cut_into(audio.size(), 9001);
    std::reverse(reversed.begin(), reversed.end());
    Ranges shuffled = cut_into(audio.size(), 333);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    const std::vector<Case> cases = {{"one range", {{0, audio.size()}}},
                                     {"in order, across leaves", cut_into(audio.size(), 4099)},
                                     {"backwards", reversed},
                                     {"shuffled", shuffled}};
    for (const Case& c : cases) {
        PartialMaxTree partial;
        partial.start(audio.size());
        for (const auto& [start, end] : c.ranges)
            partial.add(start, std::span<const float>(audio.data() + start, end - start));
        EXPECT_EQ(tree_of(partial), whole) << c.name;
        // Finished, it hands over that very array, and later adds leave it alone.
        const MaxTreeBuffer finished = partial.finish(AnalysisSamples(audio));
        ASSERT_TRUE(finished);
        EXPECT_EQ(finished->to_array(), whole) << c.name;
        partial.add(0, std::vector<float>(64, 2.0f));
        EXPECT_EQ(finished->to_array(), whole) << c.name;
        EXPECT_EQ(partial.draw([](const MaxTree& tree) { return &tree; }), finished.get()) << c.name;
    }
}

TEST(PartialMaxTree, WhatHasNotArrivedIsSilenceAndLaterRangesJoinIt) {
    const std::vector<float> audio = noise(64000, 11);
    PartialMaxTree partial;
    // Before the length is known: the tree of no audio, silence.
    EXPECT_EQ(tree_of(partial), (std::vector<float>{0.0f, 0.0f}));
    partial.add(0, std::span<const float>(audio.data(), 16000));
    partial.start(audio.size());
    const std::vector<float> silent = tree_of(partial);
    EXPECT_EQ(silent.size(), build_max_tree(audio).size());
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.0f; }));
    partial.add(0, std::span<const float>(audio.data(), 16000));
    const std::vector<float> first = tree_of(partial);
    const std::size_t n = partial.leaf_capacity();
    ASSERT_EQ(first.size(), 2 * n);
    const std::vector<float> head = build_max_tree(std::span<const float>(audio.data(), 16000));
    for (std::size_t k = 0; k < 2000; ++k) EXPECT_EQ(first[n + k], head[head.size() / 2 + k]) << k;
    EXPECT_TRUE(std::all_of(first.begin() + n + 2000, first.end(), [](float v) { return v == 0.0f; }));
    EXPECT_EQ(first[1], head[1]);

    // The rest from several threads at once.
    std::vector<std::thread> threads;
    for (std::size_t part = 1; part < 4; ++part)
        threads.emplace_back(
            [&, part] { partial.add(part * 16000, std::span<const float>(audio.data() + part * 16000, 16000)); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(tree_of(partial), build_max_tree(audio));
    // Samples beyond the expected length are left out.
    const std::vector<float> loud(64, 2.0f);
    partial.add(2 * n * 8, loud);
    EXPECT_EQ(tree_of(partial), build_max_tree(audio));
}

// While the audio is made, each part of it is published once it is kept in the result (in order,
// behind the parts added in any order): the tree then reads those leaves from the result and keeps
// only the leaves of what is added and not yet published, drawing the same tree all along; the
// finished tree reads the whole audio and keeps none of its leaves.
TEST(PartialMaxTree, PublishedSamplesAreReadWhereTheAudioKeepsThem) {
    const std::vector<float> audio = noise(8 * 9000 + 5, 13);
    auto kept = std::make_shared<AnalysisSamples>();
    kept->storage().reserve(audio.size());
    PartialMaxTree partial;
    partial.start(audio.size());
    const Ranges ranges = cut_into(audio.size(), 4099);  // leaves shared between ranges
    std::vector<float> arrived(audio.size(), 0.0f);
    const auto add = [&](std::size_t r) {
        const auto [start, end] = ranges[r];
        partial.add(start, std::span<const float>(audio.data() + start, end - start));
        std::copy(audio.begin() + static_cast<std::ptrdiff_t>(start), audio.begin() + static_cast<std::ptrdiff_t>(end),
                  arrived.begin() + static_cast<std::ptrdiff_t>(start));
    };
    const auto publish = [&](std::size_t r) {
        const auto [start, end] = ranges[r];
        ASSERT_EQ(kept->size(), start);
        kept->storage().resize(end);
        AnalysisSamples::to_samples(std::span<const float>(audio.data() + start, end - start),
                                    kept->storage().data() + start);
        partial.published(kept, kept->storage().data(), kept->size());
    };
    // Two ranges ahead of the published ones, the later one first.
    add(1);
    add(0);
    for (std::size_t r = 0; r < ranges.size(); ++r) {
        if (r + 2 < ranges.size()) add(r + 2);
        EXPECT_EQ(tree_of(partial), build_max_tree(arrived)) << "added up to " << r;
        publish(r);
        EXPECT_EQ(tree_of(partial), build_max_tree(arrived)) << "published " << r;
    }
    const MaxTreeBuffer finished = partial.finish(SampleBuffer(kept));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->to_array(), build_max_tree(audio));
    EXPECT_LT(finished->byte_size() * 7, MaxTree::of_samples(kept->samples()).byte_size());
    // The tree keeps the audio it reads.
    const std::vector<float> whole = finished->to_array();
    kept.reset();
    EXPECT_EQ(finished->to_array(), whole);
}

// Whatever the samples, the finished tree is build_max_tree's of the kept audio bit for bit: a leaf
// that two ranges share is made again from the whole audio, as is the short last leaf.
TEST(PartialMaxTree, TheFinishedTreeIsTheTreeOfTheWholeAudioBitForBit) {
    std::vector<float> audio = noise(40001, 5);
    audio[4100] = std::nanf("");
    audio[4097] = -1.5f;
    audio[40000] = -0.75f;
    AnalysisSamples::store_values(audio);  // NaN as 0, -1.5 as -1
    EXPECT_EQ(audio[4100], 0.0f);
    EXPECT_EQ(audio[4097], -1.0f);
    const AnalysisSamples kept(audio);
    PartialMaxTree partial;
    partial.start(audio.size());
    for (const auto& [start, end] : cut_into(audio.size(), 4099))
        partial.add(start, std::span<const float>(audio.data() + start, end - start));
    const std::vector<float> whole = build_max_tree(audio);
    const auto same_bits = [&](const MaxTreeBuffer& tree) {
        const std::vector<float> array = tree ? tree->to_array() : std::vector<float>{};
        return array.size() == whole.size() &&
               std::memcmp(array.data(), whole.data(), whole.size() * sizeof(float)) == 0;
    };
    EXPECT_TRUE(same_bits(partial.finish(kept)));
    // Audio of another length than started gets a tree of its own.
    PartialMaxTree other;
    other.start(100);
    EXPECT_TRUE(same_bits(other.finish(kept)));
}

}  // namespace
}  // namespace vlr::models
