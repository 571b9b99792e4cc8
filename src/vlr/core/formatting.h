// The program's ways of writing a time in seconds as text. Each has its own rounding rule.
// Non-finite input throws std::invalid_argument (format_duration turns NaN and negative values,
// -inf included, into 0 first).
#pragma once

#include <string>

namespace vlr {

// Timeline positions, rounded to the nearest millisecond (ties to even): "MM:SS.mmm", or
// "H:MM:SS.mmm" from one hour on. Negative times use floored fields ("59:59.500" for -0.5).
std::string format_timestamp(double seconds);

// format_timestamp of max(0, seconds); NaN counts as 0.
std::string format_duration(double seconds);

// Subtitle cue times with truncated fields: SubRip "HH:MM:SS,mmm", WebVTT "HH:MM:SS.mmm".
std::string format_subtitle_time(double seconds, bool vtt = false);

// Clock-style "HH:MM:SS" (seconds truncated), or "HH:MM:SS.sss" with `subsec` (the seconds
// rounded to three decimals when written, without carry: "00:00:60.000" for 59.9996).
std::string format_display_time(double seconds, bool subsec = false);

}  // namespace vlr
