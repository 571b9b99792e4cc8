// The transcript as a subtitle stream of an exported file: mov_text in the MP4 family of
// containers, ASS in every other, both from the same ASS event text and script header.
//
//     factory = [entries](splicora::OutputContainer& out) {
//         return std::make_unique<TranscriptionSubtitleGenerator>(out, entries);
//     };
//
// The entries are timed on the output timeline; each goes out, whole, with the cut segment in
// whose output range it starts, its start and end at the nearest tick of the stream's time base.
// Runs on the export thread.
#pragma once

#include "splicora/splicora.h"
#include "vlr/media/export/subtitles.h"

#include <memory>
#include <string>
#include <vector>

namespace vlr::exporting {

// The script header given to both encoders (eleven LF-ended lines).
extern const char ASS_HEADER[];
inline constexpr char NO_TIME_BASE_MESSAGE[] = "Subtitle stream has no time_base set";

// "mov_text" for the muxers "mp4", "mov", "m4a", "3gp", "3g2" and "ipod", "ass" for every other.
std::string subtitle_encoder_for(const std::string& format_name);

// The event text of entry `read_order`: "<read_order>,0,Default,,0,0,0,,<text>".
std::string ass_event_text(std::size_t read_order, const std::string& text);

class TranscriptionSubtitleGenerator : public splicora::StreamGenerator {
public:
    // Adds the subtitle stream to `output` (before its header is written).
    TranscriptionSubtitleGenerator(splicora::OutputContainer& output,
                                   std::shared_ptr<const std::vector<models::SubtitleSegment>> segments);

    splicora::PacketList segment(const splicora::CutSegment& cut_segment) override;
    splicora::PacketList finish() override { return {}; }

    AVStream* out_stream() const { return out_stream_; }

private:
    splicora::OutputContainer& output_;
    AVStream* out_stream_;
    std::shared_ptr<const std::vector<models::SubtitleSegment>> segments_;
    splicora::Fraction output_position_;
    std::size_t current_segment_i_ = 0;
};

// The entries that belong to output file `index` of a segment-mode export: the stretch of each
// entry that lies within that kept range's span of the whole output timeline, moved so that the
// range starts at 0; entries outside it are left out.
std::vector<models::SubtitleSegment> subtitles_for_segment_file(const std::vector<models::SubtitleSegment>& entries,
                                                                const std::vector<models::SubtitleKeptSegment>& kept,
                                                                std::size_t index);

}  // namespace vlr::exporting
