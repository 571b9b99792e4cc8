/*
 * Builds a timeline as nested JSON values, from times and ranges up through references, clips and
 * tracks to the whole document. Parts are passed by value and moved into their parent, so a part
 * is finished before it is handed over; tracks and the stack alone grow afterwards, through
 * append_child. Fields are assigned in the order meant for the file, so a new field belongs at its
 * place in that sequence.
 */
#include "vlr/models/export/otio_schema.h"

namespace vlr::models::exporters::otio {

namespace {

constexpr char SCHEMA_KEY[] = "OTIO_SCHEMA";
constexpr char CHILDREN_KEY[] = "children";
constexpr char TRACKS_KEY[] = "tracks";

Json with_metadata(const char* schema, const std::string& name, Json metadata) {
    Json object = Json::object();
    object[SCHEMA_KEY] = schema;
    object["metadata"] = std::move(metadata);
    object["name"] = name;
    return object;
}

// The fields every item (clip, gap, track, stack) carries after its name.
void add_item_fields(Json& object, Json source_range) {
    // A null range is still written as an explicit null field.
    object["source_range"] = std::move(source_range);
    object["effects"] = Json::array();
    object["markers"] = Json::array();
    object["enabled"] = true;
}

}  // namespace

// The time in seconds is value divided by rate: 48 at rate 24 is 2 seconds.
Json rational_time(double value, double rate) {
    Json object = Json::object();
    object[SCHEMA_KEY] = "RationalTime.1";
    object["rate"] = rate;
    object["value"] = value;
    return object;
}

Json time_range(Json start_time, Json duration) {
    Json object = Json::object();
    object[SCHEMA_KEY] = "TimeRange.1";
    object["duration"] = std::move(duration);
    object["start_time"] = std::move(start_time);
    return object;
}

// Zero is the same instant at any rate, so the start need not share the rate of the duration.
Json time_range_of_duration(Json duration) { return time_range(rational_time(0.0, 1.0), std::move(duration)); }

// The target is stored exactly as given, with no escaping or path handling; the range tells how
// much media exists, not what a clip uses.
Json external_reference(const std::string& target_url, Json available_range) {
    Json object = with_metadata("ExternalReference.1", "", Json::object());
    object["available_range"] = std::move(available_range);
    object["available_image_bounds"] = nullptr;
    object["target_url"] = target_url;
    return object;
}

Json clip(const std::string& name, Json media_reference, Json source_range, Json metadata) {
    Json object = with_metadata("Clip.2", name, std::move(metadata));
    add_item_fields(object, std::move(source_range));
    Json references = Json::object();
    references[DEFAULT_MEDIA_KEY] = std::move(media_reference);
    object["media_references"] = std::move(references);
    // Must name an entry of media_references, hence the same constant for both.
    object["active_media_reference_key"] = DEFAULT_MEDIA_KEY;
    return object;
}

Json gap(Json source_range) {
    Json object = with_metadata("Gap.1", "", Json::object());
    add_item_fields(object, std::move(source_range));
    return object;
}

Json track(const std::string& name, const std::string& kind, Json source_range, Json metadata) {
    Json object = with_metadata("Track.1", name, std::move(metadata));
    add_item_fields(object, std::move(source_range));
    object[CHILDREN_KEY] = Json::array();
    object["kind"] = kind;
    return object;
}

// Expects the children array that track() and timeline() create; the order of calls is the order
// in the file.
void append_child(Json& composition, Json item) { composition[CHILDREN_KEY].push_back(std::move(item)); }

Json timeline(const std::string& name, Json metadata) {
    Json object = with_metadata("Timeline.1", name, std::move(metadata));
    object["global_start_time"] = nullptr;
    Json stack = with_metadata("Stack.1", TRACKS_KEY, Json::object());
    add_item_fields(stack, nullptr);
    stack[CHILDREN_KEY] = Json::array();
    object[TRACKS_KEY] = std::move(stack);
    return object;
}

// Returns a reference into the timeline, valid only while that object lives; tracks appended to a
// copy would not reach the document.
Json& timeline_tracks(Json& timeline) { return timeline[TRACKS_KEY]; }

std::string to_json_text(const Json& object) {
    JsonDumpOptions options;
    options.indent = 4;
    options.ensure_ascii = false;
    return json_dumps(object, options);
}

}  // namespace vlr::models::exporters::otio
