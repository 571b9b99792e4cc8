// MLT XML, the project format Shotcut opens: a profile from the source's video stream, a black
// background, one chain (a producer playing a source file) per clip, the video playlist "V1" and,
// when a source has several audio tracks, one playlist and one chain per clip and audio track,
// all stacked by a tractor with audio mix transitions. Every time is clock text "HH:MM:SS.mmm".
#pragma once

#include "splicora/splicora.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace splicora {
class MediaContainer;
}

namespace vlr::models::exporters {

inline constexpr char MLT_VIDEO_REQUIRED[] = "Video stream required for MLT export";

// The display aspect ratio of a frame size in lowest terms; (0, 0) for height 0.
std::pair<std::int64_t, std::int64_t> aspect_ratio(std::int64_t width, std::int64_t height);

// Clock text of exact seconds, taken at the nearest double: "01:02:05.500", "100:00:00.000".
std::string mlt_timecode(const splicora::Fraction& ts);

// Writes the document. `media` must have a video stream with a frame rate; it sets the profile,
// also for a join. The timeline name is not used (the document's title is fixed).
void write_mlt_file(const std::string& file_path, const std::string& timeline_name,
                    const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                    bool ripple = true, const std::optional<JoinEntryList>& file_entries = std::nullopt);

}  // namespace vlr::models::exporters
