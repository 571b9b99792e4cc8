// Reading the time values of a loaded project file: checked where they are used, so that a value of
// the wrong form is reported as absent instead of being taken for something else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vlr/core/json_io.h"
#include "vlr/models/analysis/analysis_model.h"

namespace vlr::models {

// Seconds from a number (integer of any size, floating-point) or an exact rational; absent for
// every other value (booleans and texts included) and for a value beyond the double range.
std::optional<double> json_seconds(const Json& value);
// (start, end) from an array whose elements 0 and 1 are seconds (further elements are ignored).
std::optional<TimeRange> json_time_pair(const Json& value);
// A list of such pairs; absent when the value is not an array or any element is not a pair.
std::optional<TimeRanges> json_time_pairs(const Json& value);

// The paths of a "join_files" value naming more than one file, all of them texts; absent otherwise.
std::optional<std::vector<std::string>> join_paths_from_json(const Json& value);

}  // namespace vlr::models
