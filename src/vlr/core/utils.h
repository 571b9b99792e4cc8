// utils: building the waveform maximum tree (and its downsampling), decibels to amplitude, runs of
// true values: the numeric helpers behind waveform drawing and silence detection.
//
// Waveform maximum tree: 2n values in implicit binary-heap order. Index 0 is 0 and never read, the
// root is index 1, node i has the children 2i and 2i + 1, leaf k (index n + k) holds the largest
// absolute value of samples 8k to 8k + 7, leaves behind the last one are 0, n = next_power_of_2 of
// the leaf count = half the array's length. For 16 kHz audio there are 2000 leaves per second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vlr {

// Samples summarised by one leaf of the tree.
inline constexpr std::int64_t MAX_TREE_DOWNSAMPLE_FACTOR = 8;

// The smallest power of two not below x; 1 for 0 and 1 (negative x also gives 1).
std::int64_t next_power_of_2(std::int64_t x);

// The largest absolute value of each block of `block_size` consecutive elements (the last block
// may be shorter): ceil(size / block_size) values. block_size must be at least 1.
std::vector<float> downsample_with_max(std::span<const float> data, std::int64_t block_size);
std::vector<double> downsample_with_max(std::span<const double> data, std::int64_t block_size);

// The waveform maximum tree of `samples` (at least two elements; [0, 0] for no samples).
std::vector<float> build_max_tree(std::span<const float> samples);
std::vector<double> build_max_tree(std::span<const double> samples);
inline std::vector<float> np_array_max_tree(std::span<const float> samples) { return build_max_tree(samples); }
inline std::vector<double> np_array_max_tree(std::span<const double> samples) { return build_max_tree(samples); }

// The same tree built in parts, for samples made piece by piece (any part on any thread, no two
// at once on the same leaves): the tree's array for `sample_count` samples (all 0); the leaves
// first_leaf to last_leaf - 1 from the samples (the last leaf of all may cover fewer than 8); and,
// once every leaf is written, the inner nodes.
std::vector<float> empty_max_tree(std::size_t sample_count);
void write_max_tree_leaves(std::span<const float> samples, std::size_t first_leaf, std::size_t last_leaf,
                           std::vector<float>& tree);
void finish_max_tree(std::vector<float>& tree);

// 10 ** (db_value / 20): 0 dB gives 1.0, -20 dB gives 0.1.
double decibel_to_decimal(double db_value);

// One entry per run of consecutive true elements, in ascending order.
struct TrueRuns {
    std::vector<std::int64_t> starts;   // index of each run's first element
    std::vector<std::int64_t> lengths;  // number of elements of each run
};
TrueRuns count_adjacent_true(std::span<const bool> values);
TrueRuns count_adjacent_true(std::span<const std::uint8_t> values);  // non-zero counts as true
TrueRuns count_adjacent_true(const std::vector<bool>& values);

// Deprecated: use format_display_time.
[[deprecated("use vlr::format_display_time")]] std::string format_ts(double ts, bool display_subsec = false);

}  // namespace vlr
