// utils: decibels to amplitude and runs of true values, the numeric helpers behind silence
// detection. The waveform maximum tree is built in vlr/core/fast_math/waveform.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vlr {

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
