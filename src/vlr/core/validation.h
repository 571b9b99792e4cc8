// Coercion of values read from outside the program (the JSON settings file) to the kind the
// program expects. None of these functions fails: an unusable value gives the caller's default,
// no value, or an empty list. "No value" is a JSON null (pass a null Json for a missing key).
//
// Texts are compared after lower-casing and trimmed of Unicode white space as Python's str.strip
// does; numbers in text accept single underscores between digits ("1_000").
#pragma once

#include "vlr/core/json_io.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlr {

// The value when it is a non-empty text (not trimmed), else the default.
std::string coerce_string(const Json& value, const std::string& default_value);

// Booleans give 1/0, integers stay, floats are truncated toward zero (non-finite: the default),
// texts convert when they are an optional sign and decimal digits after trimming. Then the lower
// bound, then the upper bound. The default itself is never clamped. Values beyond the 64-bit range
// (big integers, floats, texts) saturate (a bound on that side then applies).
std::int64_t coerce_int(const Json& value, std::int64_t default_value, std::optional<std::int64_t> min_val = {},
                        std::optional<std::int64_t> max_val = {});

// Booleans themselves; texts "1", "true", "yes", "on" / "0", "false", "no", "off" in any case (not
// trimmed); numbers by their truth (non-zero, NaN included, is true); anything else the default.
bool coerce_bool(const Json& value, bool default_value);

// Booleans give 1.0/0.0, integers the nearest double (the default when too large for a double),
// texts a decimal number (exponent allowed, beyond the range an infinity) or
// "inf"/"infinity"/"nan" in any case with an optional sign; NaN gives the default; then clamped
// like coerce_int.
double coerce_float(const Json& value, double default_value, std::optional<double> min_val = {},
                    std::optional<double> max_val = {});

// For a list: its elements that are texts and not blank, unchanged and in order. Otherwise empty.
std::vector<std::string> coerce_string_list(const Json& value);

// Like coerce_bool with no value in place of the default.
std::optional<bool> coerce_bool_or_none(const Json& value);

// The trimmed text when it is not empty; otherwise no value.
std::optional<std::string> coerce_string_or_none(const Json& value);

// A whole number written as text, read as int() reads it: Unicode white space around it, an
// optional sign, decimal digits with single underscores between them. Saturates beyond 64 bits;
// absent for any other text.
std::optional<std::int64_t> parse_integer_text(std::string_view text);

}  // namespace vlr
