// Where the preview's decode sessions and its prefetch scout stand in a stream: the decode timestamp
// to seek to for a target frame, the frame index of a decoded timestamp, and the letters of a
// picture type. None of them throws; each degrades to a defined fallback (timestamp 0, index -1, "?").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlr::models {

// "?", "I", "P", "B", "S", "SI", "SP", "BI" for the codes 0 to 7; "?" for any other code.
std::string pict_type_to_string(int pict_type);
// A picture type given by name: "NONE" gives "?", any other name comes back unchanged.
std::string pict_type_to_string(std::string_view name);

// The decode timestamp (ticks of the video stream's time base) from which decoding reaches
// `target_index`: the start of its group of pictures, or of the group before when that group needs
// priming; from the frame time when no decode timestamp is known; 0 otherwise.
std::int64_t compute_seek_dts_for_gop(std::int64_t target_index, const std::vector<std::int64_t>& key_indices,
                                      const std::vector<std::int64_t>& gop_start_times_dts,
                                      const std::vector<bool>& gop_needs_priming,
                                      const std::vector<double>& frame_times, double start_offset, double time_base);

// The local frame of a decoded timestamp (the presentation timestamp, else the decode timestamp): the
// frame whose time is nearest, ties to the earlier one, clamped to the file; -1 without a timestamp
// or without frames, and for a time more than half a frame before the first frame (a picture the
// container hides).
std::int64_t index_for_pts(std::optional<std::int64_t> pts, std::optional<std::int64_t> dts,
                           const std::vector<double>& frame_times, double start_offset, double time_base);

}  // namespace vlr::models
