// The master clock shared by the playback model and the audio preview: readings of one monotonic
// clock in seconds, and the question the audio asks of the playback model, which project time is to
// be heard at a given instant of that clock.
#pragma once

#include <functional>

namespace vlr::models {

// A reading of a monotonic clock in seconds. Callable from any thread.
using MonotonicClock = std::function<double()>;

// The process's high-resolution monotonic clock in seconds.
double monotonic_seconds();
// monotonic_seconds as a MonotonicClock; what an empty clock argument stands for.
MonotonicClock default_monotonic_clock();

class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;
    // The global project time in seconds that the playhead shows at `wallclock_time` (a reading of
    // the shared monotonic clock). Safe to call from any thread.
    virtual double get_playhead_at(double wallclock_time) const = 0;
};

}  // namespace vlr::models
