/*
 * One constant table ties each interchange format to its name and file extension, and the lookups
 * here scan it by member, name or number. An unknown name or number gives an empty result, whereas
 * an enum value outside the table gets its number as its name and throws when its extension is
 * asked for.
 */
#include "vlr/core/interchange_modes.h"

#include <stdexcept>

namespace vlr {

namespace {

struct ModeRow {
    XMLExportModes mode;
    const char* name;
    const char* extension;
};

// A member without a row here is unknown to the lookups and missing from all_xml_export_modes().
// Extensions are not unique, since two rows share .otio, so an extension cannot identify a format.
constexpr ModeRow MODES[] = {
    {XMLExportModes::OTIO, "OTIO", ".otio"},   {XMLExportModes::FC7_XML, "FC7_XML", ".xml"},
    {XMLExportModes::FCPX, "FCPX", ".fcpxml"}, {XMLExportModes::AAF, "AAF", ".aaf"},
    {XMLExportModes::MLT, "MLT", ".mlt"},      {XMLExportModes::KDENLIVE_OTIO, "KDENLIVE_OTIO", ".otio"},
};

const ModeRow* row_of(XMLExportModes mode) {
    for (const auto& row : MODES)
        if (row.mode == mode) return &row;
    return nullptr;
}

}  // namespace

const std::vector<XMLExportModes>& all_xml_export_modes() {
    static const std::vector<XMLExportModes> modes = [] {
        std::vector<XMLExportModes> out;
        for (const auto& row : MODES) out.push_back(row.mode);
        return out;
    }();
    return modes;
}

std::string to_name(XMLExportModes mode) {
    const ModeRow* row = row_of(mode);
    return row ? row->name : std::to_string(static_cast<int>(mode));
}

int to_value(XMLExportModes mode) { return static_cast<int>(mode); }

std::optional<XMLExportModes> xml_export_mode_from_name(std::string_view name) {
    for (const auto& row : MODES)
        if (name == row.name) return row.mode;
    return std::nullopt;
}

std::optional<XMLExportModes> xml_export_mode_from_value(std::int64_t value) {
    for (const auto& row : MODES)
        if (static_cast<int>(row.mode) == value) return row.mode;
    return std::nullopt;
}

std::string xml_mode_to_extension(XMLExportModes mode) {
    const ModeRow* row = row_of(mode);
    if (!row) throw std::invalid_argument("Unknown XMLExportMode: " + std::to_string(static_cast<int>(mode)));
    return row->extension;
}

}  // namespace vlr
