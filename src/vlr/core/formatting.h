// The program's ways of writing a time in seconds as text, each with its own rounding rule, and of
// quoting a text in an error message.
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

// A text in quotes the way the command line's and the shell's error messages show it: single
// quotes unless the text holds a single quote and no double quote; backslashes, the quote and
// control characters escaped ("\\n", "\\x01"); other bytes, UTF-8 included, as they are.
std::string quoted(const std::string& text);

}  // namespace vlr
