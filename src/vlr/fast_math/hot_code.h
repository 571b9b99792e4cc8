// hot_code: the waveform maximum-tree kernels (filling a tree, reading one value per pixel column).
//
// Numeric kernels for waveform drawing: filling a maximum tree's internal nodes, and turning a
// maximum tree (or a cumulative-sum array) into one value per pixel column. They allocate nothing,
// keep no state and only write the array they are given.
//
// The column kernels read the tree at its fixed leaf rate of 2000 leaves per second (16 kHz audio
// summarised 8 samples per leaf) and cost one tree read per column whatever the zoom: the node read
// is the one above the column's middle leaf whose size is the smallest power of two greater than
// the column's span, an accepted approximation of the exact range maximum.
#pragma once

#include <cstdint>
#include <span>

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
