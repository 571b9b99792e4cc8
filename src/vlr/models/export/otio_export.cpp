/*
 * Cuts kept segments at the file boundaries of a join and sends an export request to the writer of
 * the chosen format. The dispatcher passes global times and the join list on as they came; the
 * OpenTimelineIO writers call the splitter themselves before they count frames. Splitting stays in
 * Fraction throughout, so rounding is left to that later step.
 */
#include "vlr/models/export/otio_export.h"

#include "vlr/models/export/fcp7_xml.h"
#include "vlr/models/export/mlt_xml.h"
#include "vlr/models/export/otio_timeline.h"

#include <stdexcept>

namespace vlr::models::exporters {

std::vector<FileSegment> split_segments_by_file(const std::vector<KeptSegment>& segments,
                                                const std::optional<JoinEntryList>& file_entries) {
    std::vector<FileSegment> pieces;
    if (!file_entries || file_entries->empty()) return pieces;
    for (const auto& [start, end] : segments) {
        if (start >= end) continue;
        for (std::size_t index = 0; index < file_entries->size(); ++index) {
            const JoinFileEntry& entry = *(*file_entries)[index];
            const splicora::Fraction& file_start = entry.cumulative_offset;
            const splicora::Fraction file_end = file_start + entry.duration;
            // Touching ends count as no overlap in both tests, and the break relies on entries in
            // ascending order of cumulative_offset. With files at 0-10 and 10-25, the segment 8-12
            // gives 8-10 of file 0 and 0-2 of file 1.
            if (file_end <= start) continue;
            if (file_start >= end) break;
            const splicora::Fraction& overlap_start = splicora::max(start, file_start);
            const splicora::Fraction& overlap_end = splicora::min(end, file_end);
            // An entry of zero duration inside the segment passes both tests above; this one drops
            // it.
            if (overlap_start < overlap_end)
                pieces.push_back({static_cast<int>(index), overlap_start - file_start, overlap_end - file_start});
        }
    }
    return pieces;
}

void write_timeline_file(const std::string& file_path, const std::string& timeline_name, XMLExportModes mode,
                         const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                         bool ripple, const std::optional<JoinEntryList>& file_entries) {
    switch (mode) {
        case XMLExportModes::OTIO:
            return write_otio_file(file_path, timeline_name, media, positive_segments, ripple, file_entries);
        case XMLExportModes::KDENLIVE_OTIO:
            return write_kdenlive_otio_file(file_path, timeline_name, media, positive_segments, ripple, file_entries);
        case XMLExportModes::FC7_XML:
            return write_xml_file(file_path, timeline_name, media, positive_segments, ripple, file_entries);
        case XMLExportModes::MLT:
            return write_mlt_file(file_path, timeline_name, media, positive_segments, ripple, file_entries);
        case XMLExportModes::FCPX: throw std::runtime_error(FCPX_NOT_SUPPORTED);
        case XMLExportModes::AAF: throw std::runtime_error(AAF_NOT_SUPPORTED);
    }
    // Reached when the value matches no case, since every case above returns or throws.
    throw std::invalid_argument("Unknown XMLExportMode: " + std::to_string(static_cast<int>(mode)));
}

}  // namespace vlr::models::exporters
