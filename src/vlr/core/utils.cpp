#include "vlr/core/utils.h"

#include "vlr/core/formatting.h"
#include "vlr/fast_math/hot_code.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
            const __m128 sign_mask = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
            for (; b < full; ++b) {
                const float* q = p + b * 8;
                __m128 v =
                    _mm_max_ps(_mm_and_ps(_mm_loadu_ps(q), sign_mask), _mm_and_ps(_mm_loadu_ps(q + 4), sign_mask));
                v = _mm_max_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
                v = _mm_max_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)));
                out[b] = _mm_cvtss_f32(v);
            }
        }
    }
#endif
    for (; b < full; ++b) {
        T peak = 0;
        for (std::size_t k = 0; k < m; ++k) peak = std::max(peak, std::abs(p[b * m + k]));
        out[b] = peak;
    }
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
    std::vector<T> out((data.size() + m - 1) / m);
    write_block_maxima(data, m, out.data());
    return out;
}

template <typename T>
std::vector<T> max_tree(std::span<const T> samples) {
    const auto m = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);
    const std::size_t leaves = (samples.size() + m - 1) / m;
    const std::int64_t n = next_power_of_2(static_cast<std::int64_t>(leaves));
    std::vector<T> tree(static_cast<std::size_t>(2 * n), T(0));
    // The leaves go straight to their places; absolute values need no clipping at 0.
    write_block_maxima(samples, m, tree.data() + n);
    fast_math::calc_max_tree(n, std::span<T>(tree));
    return tree;
}

template <typename Get>
TrueRuns runs(std::size_t size, Get get) {
    TrueRuns out;
    std::size_t i = 0;
    while (i < size) {
        if (!get(i)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < size && get(i)) ++i;
        out.starts.push_back(static_cast<std::int64_t>(start));
        out.lengths.push_back(static_cast<std::int64_t>(i - start));
    }
    return out;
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

std::vector<float> empty_max_tree(std::size_t sample_count) {
    const auto m = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);
    const std::int64_t n = next_power_of_2(static_cast<std::int64_t>((sample_count + m - 1) / m));
    return std::vector<float>(static_cast<std::size_t>(2 * n), 0.0f);
}

void write_max_tree_leaves(std::span<const float> samples, std::size_t first_leaf, std::size_t last_leaf,
                           std::vector<float>& tree) {
    const auto m = static_cast<std::size_t>(MAX_TREE_DOWNSAMPLE_FACTOR);
    const std::size_t n = tree.size() / 2;
    const std::size_t from = std::min(first_leaf * m, samples.size());
    const std::size_t to = std::min(last_leaf * m, samples.size());
    if (to <= from || first_leaf >= n) return;
    write_block_maxima(samples.subspan(from, to - from), m, tree.data() + n + first_leaf);
}

void finish_max_tree(std::vector<float>& tree) {
    fast_math::calc_max_tree(static_cast<std::int64_t>(tree.size() / 2), std::span<float>(tree));
}

double decibel_to_decimal(double db_value) { return std::pow(10.0, db_value / 20.0); }

TrueRuns count_adjacent_true(std::span<const bool> values) {
    return runs(values.size(), [&](std::size_t i) { return values[i]; });
}
TrueRuns count_adjacent_true(std::span<const std::uint8_t> values) {
    return runs(values.size(), [&](std::size_t i) { return values[i] != 0; });
}
TrueRuns count_adjacent_true(const std::vector<bool>& values) {
    return runs(values.size(), [&](std::size_t i) { return bool(values[i]); });
}

std::string format_ts(double ts, bool display_subsec) { return format_display_time(ts, display_subsec); }

}  // namespace vlr
