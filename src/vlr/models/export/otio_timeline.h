// OpenTimelineIO timelines of the kept segments, in two flavours:
// - DaVinci Resolve: times in seconds (rate 1), references by file name, the "Resolve_OTIO"
//   metadata on the timeline, on audio tracks and on clips (link groups and source channels);
// - Kdenlive: times in (unrounded) frames at the source's frame rate, absolute source paths, a
//   source range on every track and the "kdenlive" version on the timeline.
// Both lay a join of several files out per file: the kept segments are cut at the file boundaries
// and every clip references its own file.
#pragma once

#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"

#include <optional>
#include <string>
#include <vector>

namespace splicora {
class MediaContainer;
}

namespace vlr::models::exporters {

inline constexpr char KDENLIVE_VIDEO_REQUIRED[] = "Video stream required for Kdenlive OTIO export";

// The layout name in title case: every letter at the start or after a non-letter upper case, the
// others lower case ("5.1(side)" gives "5.1(Side)").
std::string title_case(const std::string& text);

// Resolve flavour. `media` is read only for a single file; a source without video gives no video
// track, one without audio no audio tracks.
void write_otio_file(const std::string& file_path, const std::string& timeline_name,
                     const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                     bool ripple = true, const std::optional<JoinEntryList>& file_entries = std::nullopt);

// Kdenlive flavour. `media` must have a video stream with a frame rate (its rate counts the frames
// of every file of a join).
void write_kdenlive_otio_file(const std::string& file_path, const std::string& timeline_name,
                              const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                              bool ripple = true, const std::optional<JoinEntryList>& file_entries = std::nullopt);

}  // namespace vlr::models::exporters
