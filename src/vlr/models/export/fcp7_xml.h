// Final Cut Pro 7 XML (xmeml version 5), the interchange document Premiere imports: one sequence
// in frames at the source's frame rate, a video track of clip items that link to a stereo pair
// of exploded audio tracks, and the full definition of every source file at its first use.
#pragma once

#include "splicora/splicora.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace splicora {
class MediaContainer;
}

namespace vlr::models::exporters {

struct XmlElement;

inline constexpr char XML_VIDEO_REQUIRED[] = "Video stream required for XML export";

// The sequence rate of a frame rate: (timebase, "TRUE" or "FALSE"). 24000/1001, 30000/1001 and
// 60000/1001 are NTSC 24, 30 and 60; another rate that is exactly its ceiling × 999/1000 (ceiling
// not 24, 30 or 60) is NTSC at that ceiling; every other rate is its integer part, not NTSC.
std::pair<int, std::string> set_tb_ntsc(const splicora::Fraction& tb);

// What every file definition states of the sequence's format.
struct FileDefinitionConfig {
    int timebase = 0;
    std::string ntsc;
    int width = 0;
    int height = 0;
};

// Fills a clip item's empty `file` element with the definition of the file: name, absolute path,
// the sequence rate, the video sample characteristics and one audio description per track.
void add_file_definition(XmlElement& filedef, const splicora::MediaContainer& media,
                         const FileDefinitionConfig& config);

// Writes the document. `media` must have a video stream with a frame rate; that rate counts the
// frames of every file of a join. Frame numbers are exact seconds × rate rounded half to even.
void write_xml_file(const std::string& file_path, const std::string& timeline_name,
                    const splicora::MediaContainer& media, const std::vector<KeptSegment>& positive_segments,
                    bool ripple = true, const std::optional<JoinEntryList>& file_entries = std::nullopt);

}  // namespace vlr::models::exporters
