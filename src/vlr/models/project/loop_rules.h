// The rules of the A/B loop, kept alike by the project model (which saves the loop) and the
// playback model (which plays it): looping can be on only while a range exists; removing the range
// switches it off; a range is ordered and, when the media has a length, clamped into it. The
// callers own the values and their signals: the rules say what changed and hand it to `announce_*`.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>

namespace vlr::models {

using LoopBounds = std::optional<std::pair<double, double>>;

// Switching on needs a range; announces (and stores) only a real change.
template <typename AnnounceEnabled>
void apply_loop_enabled(const LoopBounds& range, bool& enabled, bool requested, AnnounceEnabled&& announce_enabled) {
    if (requested == enabled) return;
    if (requested && !range) return;
    enabled = requested;
    announce_enabled(enabled);
}

// An absent bound removes the range (announced with none) and then switches looping off. Two
// bounds are ordered, clamped into 0 .. duration when duration > 0, and announced when the pair
// differs from the stored one.
template <typename AnnounceRange, typename AnnounceEnabled>
void apply_loop_range(LoopBounds& range, bool& enabled, std::optional<double> start, std::optional<double> end,
                      double duration, AnnounceRange&& announce_range, AnnounceEnabled&& announce_enabled) {
    if (!start || !end) {
        if (range) {
            range.reset();
            announce_range(range);
        }
        if (enabled) {
            enabled = false;
            announce_enabled(false);
        }
        return;
    }
    double s = *start;
    double e = *end;
    if (s > e) std::swap(s, e);
    if (duration > 0.0) {
        s = std::max(0.0, std::min(s, duration));
        e = std::max(0.0, std::min(e, duration));
    }
    const std::pair<double, double> value{s, e};
    if (range == value) return;
    range = value;
    announce_range(range);
}

}  // namespace vlr::models
