/*
 * Turns Json values into seconds, time ranges and path lists, and gives nothing back rather than a
 * partial result. For a list of ranges, json_time_pairs hands each element to json_time_pair,
 * which has json_seconds read both ends, so a single unreadable end makes the whole list absent.
 * The functions share no state.
 */
#include "vlr/models/project/project_values.h"

#include <stdexcept>

namespace vlr::models {

std::optional<double> json_seconds(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer: return static_cast<double>(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return static_cast<double>(value.get<std::uint64_t>());
        case Json::value_t::number_float: return value.get<double>();
        // An integer too large for the 64-bit cases above is held as a binary value.
        case Json::value_t::binary: return big_integer_to_double(value);
        case Json::value_t::object:
            if (const auto fraction = fraction_from_json(value)) {
                // A rational beyond the double range makes to_double throw; the catch turns that
                // into an absent value, so callers need no handler for it.
                try {
                    return fraction->to_double();
                } catch (const std::overflow_error&) {
                    return std::nullopt;
                }
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<TimeRange> json_time_pair(const Json& value) {
    // The size is checked first because indexing a const array past its end is undefined. [5] is
    // absent, while [1, 2, 9] gives 1 to 2; the ends are not compared, so [5, 2] stays 5 to 2.
    if (!value.is_array() || value.size() < 2) {
        return std::nullopt;
    }
    const auto start = json_seconds(value[0]);
    const auto end = json_seconds(value[1]);
    if (!start || !end) {
        return std::nullopt;
    }
    return TimeRange{*start, *end};
}

std::optional<TimeRanges> json_time_pairs(const Json& value) {
    // An empty array passes and gives an empty list, which callers can tell from an absent one.
    if (!value.is_array()) {
        return std::nullopt;
    }
    TimeRanges out;
    out.reserve(value.size());
    for (const auto& element : value) {
        const auto pair = json_time_pair(element);
        if (!pair) {
            return std::nullopt;
        }
        out.push_back(*pair);
    }
    return out;
}

std::optional<std::vector<std::string>> join_paths_from_json(const Json& value) {
    // A list of one path counts as absent, just like an empty one.
    if (!value.is_array() || value.size() <= 1) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    out.reserve(value.size());
    for (const auto& p : value) {
        if (!p.is_string()) {
            return std::nullopt;
        }
        out.push_back(p.get<std::string>());
    }
    return out;
}

}  // namespace vlr::models
