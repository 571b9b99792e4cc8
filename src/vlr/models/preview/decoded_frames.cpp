/*
 * Converts between local frame indexes and stream timestamps, in both directions, and turns
 * picture types into letters. A seek goes from index to ticks through the group tables, and
 * decoded frames come back from ticks to index through the frame times. Both directions search by
 * bisection, so key_indices and frame_times must be in ascending order. The functions keep no
 * state, so calls need no order or lock.
 */
#include "vlr/models/preview/decoded_frames.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vlr::models {

namespace {

constexpr const char* PICT_TYPE_LETTERS[] = {"?", "I", "P", "B", "S", "SI", "SP", "BI"};
constexpr int PICT_TYPE_COUNT = 8;

// Zero stands for values that are not finite or do not fit. The maximum converts to 2^63 as a
// double, one past the largest integer, so the upper test has to be >= to keep the cast defined.
std::int64_t rounded_ticks(double value) {
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
        r >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return 0;
    return static_cast<std::int64_t>(r);
}

}  // namespace

std::string pict_type_to_string(int pict_type) {
    if (pict_type >= 0 && pict_type < PICT_TYPE_COUNT) return PICT_TYPE_LETTERS[pict_type];
    return "?";
}

std::string pict_type_to_string(std::string_view name) {
    if (name == "NONE") return "?";
    return std::string(name);
}

std::int64_t compute_seek_dts_for_gop(std::int64_t target_index, const std::vector<std::int64_t>& key_indices,
                                      const std::vector<std::int64_t>& gop_start_times_dts,
                                      const std::vector<bool>& gop_needs_priming,
                                      const std::vector<double>& frame_times, double start_offset, double time_base) {
    if (key_indices.empty()) return 0;
    // The group is the last one whose key index is not past the target: with keys 0, 30, 60 and
    // target 45, upper_bound gives 2 and g is 1. A target before the first key uses group 0.
    const auto at_or_before =
        std::upper_bound(key_indices.begin(), key_indices.end(), target_index) - key_indices.begin();
    const std::size_t g = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, at_or_before - 1));
    if (g < gop_needs_priming.size() && gop_needs_priming[g]) {
        // The first group has none before it to prime from, so it falls back to 0.
        if (g > 0 && g - 1 < gop_start_times_dts.size()) return gop_start_times_dts[g - 1];
        return 0;
    }
    if (g < gop_start_times_dts.size()) return gop_start_times_dts[g];
    if (g < key_indices.size()) {
        const std::int64_t k = key_indices[g];
        if (k >= 0 && static_cast<std::size_t>(k) < frame_times.size() && time_base > 0.0)
            return rounded_ticks((frame_times[static_cast<std::size_t>(k)] + start_offset) / time_base);
    }
    return 0;
}

std::int64_t index_for_pts(std::optional<std::int64_t> pts, std::optional<std::int64_t> dts,
                           const std::vector<double>& frame_times, double start_offset, double time_base) {
    const std::optional<std::int64_t> ts = pts ? pts : dts;
    if (!ts || frame_times.empty()) return -1;
    const double t = static_cast<double>(*ts) * time_base - start_offset;
    const auto count = static_cast<std::int64_t>(frame_times.size());
    // For times 0, 0.04, 0.08 and t = 0.05, i is 2; 0.04 is 0.01 away and 0.08 is 0.03 away, so
    // the result is 1.
    const std::int64_t i = std::lower_bound(frame_times.begin(), frame_times.end(), t) - frame_times.begin();
    // More than half a frame before the first frame: a picture the container hides (decoded only
    // as a reference), which is no frame.
    if (i <= 0 && count > 1 && t - frame_times[0] < -(frame_times[1] - frame_times[0]) / 2.0) return -1;
    if (i <= 0) return 0;
    if (i >= count) return count - 1;
    const double before = frame_times[static_cast<std::size_t>(i - 1)];
    const double after = frame_times[static_cast<std::size_t>(i)];
    return (t - before <= after - t) ? i - 1 : i;
}

}  // namespace vlr::models
