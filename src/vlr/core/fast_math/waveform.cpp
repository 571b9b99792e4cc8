/*
 * Reduces samples to a heap-shaped array of block peaks and turns that array, or an array of
 * running sums, into one row number per pixel column. The leaves come first, from
 * write_block_maxima; calc_max_tree then derives the parents from them, so a tree read between the
 * two steps still shows zeros at its inner nodes. The logic is held once in the templates of the
 * unnamed namespaces, and the public overloads pick the element type or the MaxTree.
 */
#include "vlr/core/fast_math/waveform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vlr::fast_math {

namespace {

// Leaf and element positions are kept well inside 64 bits so that their differences never overflow.
constexpr double POSITION_LIMIT = 4.0e18;

// Truncation toward zero, saturating and with NaN as 0 (a plain cast would be undefined there).
inline std::int64_t to_position(double value) {
    // NaN fails both range checks below, so it has to be caught before it can reach the cast.
    if (!(value == value)) return 0;
    // Two positions are at most 8e18 apart with this limit, below the 64-bit maximum of about
    // 9.22e18.
    if (value >= POSITION_LIMIT) return static_cast<std::int64_t>(POSITION_LIMIT);
    if (value <= -POSITION_LIMIT) return -static_cast<std::int64_t>(POSITION_LIMIT);
    return static_cast<std::int64_t>(value);
}

// The same conversion for a pixel row, saturating at the 32-bit limits: 3e9 becomes 2147483647,
// -7.9 becomes -7 and NaN becomes row 0.
inline std::int32_t to_row_value(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(value);
}

// Goes from the highest parent down, so both children of a node are final when it is computed: for
// n = 4, d[3] comes from d[6] and d[7], d[2] from d[4] and d[5], and d[1] last. With n of 1 or
// less nothing is written.
template <typename T>
void max_tree_nodes(std::int64_t n, std::span<T> data) {
    T* d = data.data();
    n = std::min(n, static_cast<std::int64_t>(data.size() / 2));  // never write outside the array
    for (std::int64_t i = n - 1; i >= 1; --i) d[i] = std::max(d[2 * i], d[2 * i + 1]);
}

// Finds the column's middle leaf and climbs to an ancestor of it. Time 1.0 and zoom 0.0625 give
// leaves 2000 to 2124, middle 2062; with n = 4096 that is index 6158, and shifting by
// bit_width(125) = 7 gives node 48, which covers leaves 2048 to 2175.
template <typename Tree>
double waveform_at(double time, double zoom, const Tree& max_tree) {
    const auto n = static_cast<std::int64_t>(max_tree.size() / 2);
    if (n == 0) return 0.0;
    const std::int64_t start = to_position(time * MAX_TREE_LEAVES_PER_SECOND);
    const std::int64_t end = to_position((time + zoom) * MAX_TREE_LEAVES_PER_SECOND);
    // A column that begins before 0 but reaches past it is still read.
    if (end <= 0 || start >= n) return 0.0;
    // At most one leaf wide, which includes a zero or negative zoom. As end is at least 1 here,
    // start cannot be negative, and the index stays inside the leaves.
    if (end - 1 <= start) return static_cast<double>(max_tree[static_cast<std::size_t>(n + start)]);
    const std::int64_t middle = start + (end - start) / 2;
    // The middle of a column that overlaps an edge can lie outside the tree, so it is moved to the
    // nearest leaf.
    std::int64_t i = n + std::min(n - 1, std::max<std::int64_t>(0, middle));
    // Halving i once per bit of the span (i is positive, so halving is a right shift).
    i >>= std::bit_width(static_cast<std::uint64_t>(end - start));
    // A span wider than the tree shifts i down to 0, which is not a node; the root answers
    // instead.
    i = std::max<std::int64_t>(1, i);
    return static_cast<double>(max_tree[static_cast<std::size_t>(i)]);
}

template <typename Tree>
void waveform_loop(std::int64_t w, std::int64_t track_height, double level, double time, double zoom,
                   const Tree& max_tree, std::span<std::int32_t> result) {
    const std::int64_t columns = std::min<std::int64_t>(w, static_cast<std::int64_t>(result.size()));
    const auto height = static_cast<double>(track_height);
    for (std::int64_t x = 0; x < columns; ++x) {
        // Each time is computed from x and not by adding zoom repeatedly, so rounding errors do
        // not pile up across the columns.
        double v = waveform_at(time + static_cast<double>(x) * zoom, zoom, max_tree);
        // Amplified peaks are cut at 1, which is row 0: v = 0.25 with level 2 and height 100 gives
        // row 50. The argument order matters, as std::min returns its first argument, 1.0, when
        // the other is NaN.
        v = std::min(1.0, v * level);
        result[static_cast<std::size_t>(x)] = to_row_value((1.0 - v) * height);
    }
}

// Averages a range with one subtraction, however long it is. For the sums 1, 3, 6, 10 with time 1
// and zoom 2, start_i is 0 and end_i is 3, so the result is (10 - 1) / 3 = 3, the mean of 2, 3 and
// 4. Both arguments count elements, not seconds.
template <typename T>
double cumsum_at(double time, double zoom, std::span<const T> cumsum) {
    const auto length = static_cast<std::int64_t>(cumsum.size());
    // The element just before the range, whose running sum is subtracted; it is -1 when the range
    // begins at element 0.
    const std::int64_t start_i = to_position(time) - 1;
    const std::int64_t end_i = std::min(to_position(time + zoom), length - 1);
    // An empty array leaves here too, since end_i is then at most -1.
    if (end_i < 0 || start_i >= length - 1) return 0.0;
    const auto v = static_cast<double>(cumsum[static_cast<std::size_t>(end_i)]);
    if (start_i >= 0) {
        if (end_i <= start_i)  // only with a negative span
            return 0.0;
        return (v - static_cast<double>(cumsum[static_cast<std::size_t>(start_i)])) /
               static_cast<double>(end_i - start_i);
    }
    // The range starts at the beginning of the array, so the running sum is already its total over
    // end_i + 1 elements.
    return v / static_cast<double>(end_i + 1);
}

template <typename T>
void cumsum_loop(std::int64_t w, std::int64_t track_height, double time, double zoom, std::span<const T> cumsum,
                 std::span<std::int32_t> result) {
    const std::int64_t columns = std::min<std::int64_t>(w, static_cast<std::int64_t>(result.size()));
    const auto height = static_cast<double>(track_height);
    for (std::int64_t x = 0; x < columns; ++x) {
        const double v = cumsum_at(time + static_cast<double>(x) * zoom, zoom, cumsum);
        // There is no cut at 1 here, so an average of 1.5 at height 100 gives row -50.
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

// The template asks a tree only for size() and indexing, so a MaxTree takes the same path as a
// span.
double calc_waveform_at(double time, double zoom, const MaxTree& max_tree) { return waveform_at(time, zoom, max_tree); }
void calc_waveform_loop(std::int64_t w, std::int64_t track_height, double level, double time, double zoom,
                        const MaxTree& max_tree, std::span<std::int32_t> result) {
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

namespace vlr {

namespace {

// Writes the largest absolute value of each block of m elements of `data` to out[0 ..].
template <typename T>
void write_block_maxima(std::span<const T> data, std::size_t m, T* out) {
    const T* p = data.data();
    const std::size_t full = data.size() / m;
    std::size_t b = 0;
#if defined(__SSE2__)
    if constexpr (std::is_same_v<T, float>) {
        if (m == 8) {
            // Masking off the sign bit of a float gives its absolute value.
            const __m128 sign_mask = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
            for (; b < full; ++b) {
                const float* q = p + b * 8;
                __m128 v =
                    _mm_max_ps(_mm_and_ps(_mm_loadu_ps(q), sign_mask), _mm_and_ps(_mm_loadu_ps(q + 4), sign_mask));
                // Four candidates are left after the first maximum. Swapping neighbours and then
                // halves brings the largest of them to lane 0, the one that is read out.
                v = _mm_max_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
                v = _mm_max_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)));
                out[b] = _mm_cvtss_f32(v);
            }
        }
    }
#endif
    // Carries on at b, so it has nothing to do when the vector loop has handled the full blocks.
    for (; b < full; ++b) {
        T peak = 0;
        for (std::size_t k = 0; k < m; ++k) peak = std::max(peak, std::abs(p[b * m + k]));
        out[b] = peak;
    }
    // With 20 elements and m = 8 this writes out[2] from elements 16 to 19, so `out` needs room
    // for the rounded-up block count.
    if (full * m < data.size()) {  // the last, partial block
        T peak = 0;
        for (std::size_t k = full * m; k < data.size(); ++k) peak = std::max(peak, std::abs(p[k]));
        out[full] = peak;
    }
}

template <typename T>
std::vector<T> block_maxima(std::span<const T> data, std::int64_t block_size) {
    if (block_size < 1) throw std::invalid_argument("downsample_with_max: the block size must be at least 1");
    const auto m = static_cast<std::size_t>(block_size);
    // Rounds up, so 17 elements in blocks of 8 give 3 values.
    std::vector<T> out((data.size() + m - 1) / m);
    write_block_maxima(data, m, out.data());
    return out;
}

template <typename T>
std::vector<T> max_tree(std::span<const T> samples) {
    const auto m = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);
    const std::size_t leaves = (samples.size() + m - 1) / m;
    // 17 samples make 3 leaves and n = 4, so the array has 8 elements. No samples still give n =
    // 1.
    const std::int64_t n = next_power_of_2(static_cast<std::int64_t>(leaves));
    // The zeros matter: leaves behind the last real one are not written later, yet their parents
    // read them.
    std::vector<T> tree(static_cast<std::size_t>(2 * n), T(0));
    // The leaves go straight to their places; absolute values need no clipping at 0.
    write_block_maxima(samples, m, tree.data() + n);
    fast_math::calc_max_tree(n, std::span<T>(tree));
    return tree;
}

}  // namespace

std::int64_t next_power_of_2(std::int64_t x) {
    if (x <= 1) return 1;
    return static_cast<std::int64_t>(std::bit_ceil(static_cast<std::uint64_t>(x)));
}

std::vector<float> downsample_with_max(std::span<const float> data, std::int64_t block_size) {
    return block_maxima(data, block_size);
}
std::vector<double> downsample_with_max(std::span<const double> data, std::int64_t block_size) {
    return block_maxima(data, block_size);
}

std::vector<float> build_max_tree(std::span<const float> samples) { return max_tree(samples); }
std::vector<double> build_max_tree(std::span<const double> samples) { return max_tree(samples); }

// Must use the same arithmetic as max_tree, because write_max_tree_leaves and finish_max_tree work
// out n from the array's length.
std::size_t max_tree_size(std::size_t sample_count) {
    const auto m = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);
    const std::int64_t n = next_power_of_2(static_cast<std::int64_t>((sample_count + m - 1) / m));
    return static_cast<std::size_t>(2 * n);
}

void write_max_tree_leaves(std::span<const float> samples, std::size_t first_leaf, std::size_t last_leaf,
                           std::vector<float>& tree) {
    const auto m = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);
    const std::size_t n = tree.size() / 2;
    // Leaf numbers past the end are cut to the samples: with 30 samples, leaves 2 to 3 read
    // samples 16 to 29, and leaf 3 covers only six of them.
    const std::size_t from = std::min(first_leaf * m, samples.size());
    const std::size_t to = std::min(last_leaf * m, samples.size());
    if (to <= from || first_leaf >= n) return;
    // The part starts on a multiple of m, so its blocks line up with the leaves.
    write_block_maxima(samples.subspan(from, to - from), m, tree.data() + n + first_leaf);
}

void finish_max_tree(std::vector<float>& tree) {
    fast_math::calc_max_tree(static_cast<std::int64_t>(tree.size() / 2), std::span<float>(tree));
}

}  // namespace vlr
