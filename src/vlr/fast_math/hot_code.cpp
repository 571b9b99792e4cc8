/*
 * Fills maximum trees and turns them, or cumulative-sum arrays, into one pixel row per column. The
 * public overloads forward to templates shared by float and double. The loops compute each
 * column's start, get its value from waveform_at or cumsum_at and convert it with to_row_value.
 * calc_max_tree must have filled the inner nodes before a tree is read.
 */
#include "vlr/fast_math/hot_code.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vlr::fast_math {

namespace {

// Leaf and element positions are kept well inside 64 bits so that their differences never overflow.
constexpr double POSITION_LIMIT = 4.0e18;

// Truncation toward zero, saturating and with NaN as 0 (a plain cast would be undefined there).
inline std::int64_t to_position(double value) {
    if (!(value == value)) return 0;
    if (value >= POSITION_LIMIT) return static_cast<std::int64_t>(POSITION_LIMIT);
    if (value <= -POSITION_LIMIT) return -static_cast<std::int64_t>(POSITION_LIMIT);
    return static_cast<std::int64_t>(value);
}

// Saturates like to_position, since casting a double outside the integer range is undefined.
inline std::int32_t to_row_value(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(value);
}

// The leaves sit at n to 2n - 1, the root at 1, and slot 0 is unused. Counting down makes children
// ready before their parent: with n = 4, d[3] and d[2] come from the leaves, then d[1] from those
// two.
template <typename T>
void max_tree_nodes(std::int64_t n, std::span<T> data) {
    T* d = data.data();
    n = std::min(n, static_cast<std::int64_t>(data.size() / 2));  // never write outside the array
    for (std::int64_t i = n - 1; i >= 1; --i) d[i] = std::max(d[2 * i], d[2 * i + 1]);
}

template <typename T>
double waveform_at(double time, double zoom, std::span<const T> max_tree) {
    const auto n = static_cast<std::int64_t>(max_tree.size() / 2);
    if (n == 0) return 0.0;
    const std::int64_t start = to_position(time * MAX_TREE_LEAVES_PER_SECOND);
    const std::int64_t end = to_position((time + zoom) * MAX_TREE_LEAVES_PER_SECOND);
    if (end <= 0 || start >= n) return 0.0;
    // Here end is at least 1, so start is not negative and the index stays among the leaves. Past
    // this line the span is at least 2.
    if (end - 1 <= start) return static_cast<double>(max_tree[static_cast<std::size_t>(n + start)]);
    const std::int64_t middle = start + (end - start) / 2;
    // With n = 4096, time 1.0 and zoom 0.5, start is 2000, end 3000 and middle 2500, so i is 6596.
    // The span of 1000 needs 10 bits, and 6596 >> 10 is node 6, which covers leaves 2048 to 3071.
    // The clamp keeps a column that sticks out of the tree on a real leaf.
    std::int64_t i = n + std::min(n - 1, std::max<std::int64_t>(0, middle));
    // Halving i once per bit of the span (i is positive, so halving is a right shift).
    i >>= std::bit_width(static_cast<std::uint64_t>(end - start));
    // A wide span can shift i down to 0, which is not a node, so the root is used.
    i = std::max<std::int64_t>(1, i);
    return static_cast<double>(max_tree[static_cast<std::size_t>(i)]);
}

template <typename T>
void waveform_loop(std::int64_t w, std::int64_t track_height, double level, double time, double zoom,
                   std::span<const T> max_tree, std::span<std::int32_t> result) {
    const std::int64_t columns = std::min<std::int64_t>(w, static_cast<std::int64_t>(result.size()));
    const auto height = static_cast<double>(track_height);
    for (std::int64_t x = 0; x < columns; ++x) {
        // The position is computed afresh from x, so rounding errors do not add up across columns.
        double v = waveform_at(time + static_cast<double>(x) * zoom, zoom, max_tree);
        v = std::min(1.0, v * level);
        result[static_cast<std::size_t>(x)] = to_row_value((1.0 - v) * height);
    }
}

template <typename T>
double cumsum_at(double time, double zoom, std::span<const T> cumsum) {
    const auto length = static_cast<std::int64_t>(cumsum.size());
    // The sum before the first index is subtracted, hence the - 1: time 2 and zoom 3 give start_i
    // 1 and end_i 5, so the result is (cumsum[5] - cumsum[1]) / 4. An empty array makes end_i
    // negative and returns before any read.
    const std::int64_t start_i = to_position(time) - 1;
    const std::int64_t end_i = std::min(to_position(time + zoom), length - 1);
    if (end_i < 0 || start_i >= length - 1) return 0.0;
    const auto v = static_cast<double>(cumsum[static_cast<std::size_t>(end_i)]);
    if (start_i >= 0) {
        if (end_i <= start_i)  // only with a negative span
            return 0.0;
        return (v - static_cast<double>(cumsum[static_cast<std::size_t>(start_i)])) /
               static_cast<double>(end_i - start_i);
    }
    // The range begins at or before index 0, so nothing is subtracted and the divisor counts only
    // existing values.
    return v / static_cast<double>(end_i + 1);
}

template <typename T>
void cumsum_loop(std::int64_t w, std::int64_t track_height, double time, double zoom, std::span<const T> cumsum,
                 std::span<std::int32_t> result) {
    const std::int64_t columns = std::min<std::int64_t>(w, static_cast<std::int64_t>(result.size()));
    const auto height = static_cast<double>(track_height);
    for (std::int64_t x = 0; x < columns; ++x) {
        const double v = cumsum_at(time + static_cast<double>(x) * zoom, zoom, cumsum);
        // Unlike waveform_loop, this has no gain and no cap: an average of 1.25 at height 80 gives
        // row -20.
        result[static_cast<std::size_t>(x)] = to_row_value((1.0 - v) * height);
    }
}

}  // namespace

void calc_max_tree(std::int64_t n, std::span<float> data) { max_tree_nodes(n, data); }
void calc_max_tree(std::int64_t n, std::span<double> data) { max_tree_nodes(n, data); }

double calc_waveform_at(double time, double zoom, std::span<const float> max_tree) {
    return waveform_at(time, zoom, max_tree);
}
double calc_waveform_at(double time, double zoom, std::span<const double> max_tree) {
    return waveform_at(time, zoom, max_tree);
}

void calc_waveform_loop(std::int64_t w, std::int64_t track_height, double level, double time, double zoom,
                        std::span<const float> max_tree, std::span<std::int32_t> result) {
    waveform_loop(w, track_height, level, time, zoom, max_tree, result);
}
void calc_waveform_loop(std::int64_t w, std::int64_t track_height, double level, double time, double zoom,
                        std::span<const double> max_tree, std::span<std::int32_t> result) {
    waveform_loop(w, track_height, level, time, zoom, max_tree, result);
}

double calc_cumsum_at(double time, double zoom, std::span<const float> cumsum) { return cumsum_at(time, zoom, cumsum); }
double calc_cumsum_at(double time, double zoom, std::span<const double> cumsum) {
    return cumsum_at(time, zoom, cumsum);
}

void calc_cumsum_loop(std::int64_t w, std::int64_t track_height, double time, double zoom,
                      std::span<const float> cumsum, std::span<std::int32_t> result) {
    cumsum_loop(w, track_height, time, zoom, cumsum, result);
}
void calc_cumsum_loop(std::int64_t w, std::int64_t track_height, double time, double zoom,
                      std::span<const double> cumsum, std::span<std::int32_t> result) {
    cumsum_loop(w, track_height, time, zoom, cumsum, result);
}

}  // namespace vlr::fast_math
