// The timeline interchange formats an edit can be written as, and their stored forms: the member
// name in preferences and presets, the integer value in project files, the file extension. Kept
// apart from the writers so that whoever stores a choice of format reads only this.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlr {

// Values are stable (they may be stored as numbers); a member is no integer, conversions go
// through the functions below.
enum class XMLExportModes : int {
    OTIO = 1,           // OpenTimelineIO for DaVinci Resolve
    FC7_XML = 2,        // Final Cut Pro 7 XML, read by Premiere
    FCPX = 3,           // FCPXML (no writer)
    AAF = 4,            // Advanced Authoring Format (no writer)
    MLT = 5,            // MLT XML for Shotcut
    KDENLIVE_OTIO = 6,  // OpenTimelineIO for Kdenlive
};

// Every member, in declaration order.
const std::vector<XMLExportModes>& all_xml_export_modes();
// "OTIO", "FC7_XML", ...; the value 1 to 6.
std::string to_name(XMLExportModes mode);
int to_value(XMLExportModes mode);
// The member of that exact (upper-case) name or value; absent for anything else.
std::optional<XMLExportModes> xml_export_mode_from_name(std::string_view name);
std::optional<XMLExportModes> xml_export_mode_from_value(std::int64_t value);
// The file extension of a format, dot included (".otio", ".xml", ".fcpxml", ".aaf", ".mlt").
// A value that is no member throws std::invalid_argument("Unknown XMLExportMode: <value>").
std::string xml_mode_to_extension(XMLExportModes mode);

}  // namespace vlr
