// The OpenTimelineIO objects the timeline writers build, as the JSON of the library's schema
// (version 0.16): each object with its "OTIO_SCHEMA" name and version first and its fields in the
// library's order, written with four spaces of indentation and UTF-8 text.
#pragma once

#include "vlr/core/json_io.h"

#include <string>

namespace vlr::models::exporters::otio {

inline constexpr char DEFAULT_MEDIA_KEY[] = "DEFAULT_MEDIA";
inline constexpr char TRACK_KIND_VIDEO[] = "Video";
inline constexpr char TRACK_KIND_AUDIO[] = "Audio";

// "RationalTime.1": a value counted at a rate.
Json rational_time(double value, double rate);
// "TimeRange.1"
Json time_range(Json start_time, Json duration);
// A range given only its duration: it starts at the default time (0 at rate 1).
Json time_range_of_duration(Json duration);
// "ExternalReference.1" with an empty name and metadata.
Json external_reference(const std::string& target_url, Json available_range);
// "Clip.2" whose one media reference is held under DEFAULT_MEDIA_KEY, the active key.
Json clip(const std::string& name, Json media_reference, Json source_range, Json metadata = Json::object());
// "Gap.1"
Json gap(Json source_range);
// "Track.1" without children; `source_range` null for none.
Json track(const std::string& name, const std::string& kind, Json source_range = nullptr,
           Json metadata = Json::object());
// Appends an item to a track's (or the timeline's stack's) children.
void append_child(Json& composition, Json item);
// "Timeline.1" with its "Stack.1" of tracks (no tracks yet) and no global start time.
Json timeline(const std::string& name, Json metadata);
// The stack of a timeline, to append tracks to.
Json& timeline_tracks(Json& timeline);

// The file text of an object.
std::string to_json_text(const Json& object);

}  // namespace vlr::models::exporters::otio
