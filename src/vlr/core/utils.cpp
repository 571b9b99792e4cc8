/*
 * Converts decibels to amplitude and reduces a sequence of flags to its runs of true values. The
 * three overloads differ only in how they read an element and share one scan.
 */
#include "vlr/core/utils.h"

#include "vlr/core/formatting.h"

#include <cmath>

namespace vlr {

namespace {

// A single pass from left to right: 0 1 1 0 1 gives starts 1, 4 and lengths 2, 1. A run that
// reaches the end is closed by the size check.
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
