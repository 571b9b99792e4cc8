// waveform: the waveform maximum tree, built from samples (whole or in parts) and read one value per
// pixel column.
//
// Waveform maximum tree: 2n values in implicit binary-heap order. Index 0 is 0 and never read, the
// root is index 1, node i has the children 2i and 2i + 1, leaf k (index n + k) holds the largest
// absolute value of samples 8k to 8k + 7, leaves behind the last one are 0, n = next_power_of_2 of
// the leaf count = half the array's length. For 16 kHz audio there are 2000 leaves per second.
//
// The kernels (namespace vlr::fast_math) fill a tree's internal nodes and turn a tree (or a
// cumulative-sum array) into one value per pixel column. They allocate nothing, keep no state and
// only write the array they are given.
//
// The column kernels read the tree at its fixed leaf rate of 2000 leaves per second (16 kHz audio
// summarised 8 samples per leaf) and cost one tree read per column whatever the zoom: the node read
// is the one above the column's middle leaf whose size is the smallest power of two greater than
// the column's span, an accepted approximation of the exact range maximum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "vlr/core/fast_math/max_tree.h"

namespace vlr::fast_math {

// Leaves per second of a waveform maximum tree.
inline constexpr double MAX_TREE_LEAVES_PER_SECOND = 2000.0;

// Fills data[n - 1] down to data[1] with the larger of their two children. data.size() >= 2n.
void calc_max_tree(std::int64_t n, std::span<float> data);
void calc_max_tree(std::int64_t n, std::span<double> data);

// The tree value standing for the column [time, time + zoom) in seconds; 0.0 outside the tree.
double calc_waveform_at(double time, double zoom, std::span<const float> max_tree);
double calc_waveform_at(double time, double zoom, std::span<const double> max_tree);

// result[x] = trunc((1 - min(1, v * level)) * track_height) for the columns x = 0 .. w - 1, v being
// calc_waveform_at(time + x * zoom, zoom, max_tree). Writes at most result.size() columns.
void calc_waveform_loop(std::int64_t w, std::int64_t track_height, double level, double time, double zoom,
                        std::span<const float> max_tree, std::span<std::int32_t> result);
void calc_waveform_loop(std::int64_t w, std::int64_t track_height, double level, double time, double zoom,
                        std::span<const double> max_tree, std::span<std::int32_t> result);
// The same read from a MaxTree, value for value as from its array.
double calc_waveform_at(double time, double zoom, const MaxTree& max_tree);
void calc_waveform_loop(std::int64_t w, std::int64_t track_height, double level, double time, double zoom,
                        const MaxTree& max_tree, std::span<std::int32_t> result);

// The average of the values behind `cumsum` (element k = sum of values 0..k) from index
// trunc(time) to trunc(time + zoom), cut at the end of the array; 0.0 outside it.
double calc_cumsum_at(double time, double zoom, std::span<const float> cumsum);
double calc_cumsum_at(double time, double zoom, std::span<const double> cumsum);

// result[x] = trunc((1 - v) * track_height), v = calc_cumsum_at(time + x * zoom, zoom, cumsum).
// Writes at most result.size() columns.
void calc_cumsum_loop(std::int64_t w, std::int64_t track_height, double time, double zoom,
                      std::span<const float> cumsum, std::span<std::int32_t> result);
void calc_cumsum_loop(std::int64_t w, std::int64_t track_height, double time, double zoom,
                      std::span<const double> cumsum, std::span<std::int32_t> result);

}  // namespace vlr::fast_math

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
// at once on the same leaves): the size of the tree's array for `sample_count` samples (all 0 to
// begin with); the leaves first_leaf to last_leaf - 1 from the samples (the last leaf of all may
// cover fewer than 8); and, once every leaf is written, the inner nodes.
std::size_t max_tree_size(std::size_t sample_count);
void write_max_tree_leaves(std::span<const float> samples, std::size_t first_leaf, std::size_t last_leaf,
                           std::vector<float>& tree);
void finish_max_tree(std::vector<float>& tree);

}  // namespace vlr
