// Timeline interchange export: the kept segments of a single or joined project written as a
// timeline file that another editor opens, with clips that reference the source files (nothing is
// decoded or re-encoded).
//
//   const auto path = base_path + xml_mode_to_extension(XMLExportModes::MLT);
//   write_timeline_file(path, "My edit", XMLExportModes::MLT, media, kept_segments,
//                       /*ripple=*/true, join_list_when_more_than_one_file);
//
// Formats: OpenTimelineIO JSON for DaVinci Resolve and for Kdenlive (absolute paths), Final Cut
// Pro 7 XML (xmeml version 5) for Premiere, MLT XML for Shotcut. Every format counts whole frames
// at the media's rate: a kept stretch holds the pictures the video export keeps of it, counted
// from the file's first picture (interchange_common.h). Every writer builds its whole document in memory and replaces the target file in one
// atomic step at the end, so a failure leaves an existing file untouched.
//
// Everything here runs on the caller's thread and keeps no state. Errors are std::runtime_error
// (std::invalid_argument for a value that is no mode) with a plain English message for the user.
#pragma once

#include "splicora/splicora.h"
#include "vlr/core/interchange_modes.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace splicora {
class MediaContainer;
}

namespace vlr::models::exporters {

// The interchange formats and their stored forms, named here as the writers name them.
using vlr::all_xml_export_modes;
using vlr::to_name;
using vlr::to_value;
using vlr::xml_export_mode_from_name;
using vlr::xml_export_mode_from_value;
using vlr::xml_mode_to_extension;
using vlr::XMLExportModes;

// The refusals of the two formats without a writer.
inline constexpr char FCPX_NOT_SUPPORTED[] = "FCPXML export is not supported";
inline constexpr char AAF_NOT_SUPPORTED[] = "AAF export is not supported";

// A segment localized to a specific file: a kept segment's piece inside one source file of the
// join list, in that file's local time.
struct FileSegment {
    int file_index = 0;  // 0-based position of the file in the join list
    splicora::Fraction local_start;
    splicora::Fraction local_end;
    friend bool operator==(const FileSegment&, const FileSegment&) = default;
};

// Cuts the kept segments (global time) at the file boundaries of the join list into pieces that
// each lie inside one file, in segment order and, within a segment, in join order. Exact: nothing
// is rounded or merged. A time on a boundary belongs to the later file; empty or reversed
// segments, zero-length overlaps and whatever lies past the last file give nothing. An absent or
// empty list gives no pieces.
std::vector<FileSegment> split_segments_by_file(const std::vector<KeptSegment>& segments,
                                                const std::optional<JoinEntryList>& file_entries);

// Writes the timeline file of `mode` to `file_path` (extension already included). `media` is the
// project's (first) media container; `file_entries` is given only for a project of more than one
// file, and the writers lay the timeline out per file exactly when it holds more than one entry.
// `ripple` closes up the cut stretches; without it every clip stays at its timeline position.
// FCPX and AAF have no writer: they throw "... export is not supported". Any writer error
// reaches the caller unchanged.
void write_timeline_file(const std::string& file_path, const std::string& timeline_name, XMLExportModes mode,
                         const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                         bool ripple = true, const std::optional<JoinEntryList>& file_entries = std::nullopt);

}  // namespace vlr::models::exporters
