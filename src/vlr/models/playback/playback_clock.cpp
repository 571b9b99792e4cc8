/*
 * Reads the steady clock as seconds in a double and hands that reading function out.
 */
#include "vlr/models/playback/playback_clock.h"

#include <chrono>

namespace vlr::models {

double monotonic_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

MonotonicClock default_monotonic_clock() { return &monotonic_seconds; }

}  // namespace vlr::models
