/*
 * Turns a list of timed text entries into encoded packets for one subtitle stream of an output
 * container. The constructor adds the stream, with an encoder picked from the container's name,
 * and gives that encoder the script header; segment() then encodes the entries that start within
 * each cut's stretch of output. The output time reached and the index of the next entry carry over
 * between calls, so cuts must come in output order. A separate free function clips entries to one
 * kept range for exports that write a file per range.
 */
#include "vlr/media/export/subtitle_generator.h"

#include "splicora/splicora.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace vlr::exporting {

using splicora::Fraction;
using splicora::PacketList;
using splicora::cut::check_av;

const char ASS_HEADER[] =
    "[Script Info]\n"
    "ScriptType: v4.00+\n"
    "PlayResX: 640\n"
    "PlayResY: 480\n"
    "\n"
    "[V4+ Styles]\n"
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, Italic, "
    "Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, "
    "MarginR, MarginV, Encoding\n"
    "Style: Default,Arial,20,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,2,2,2,10,10,10,1\n"
    "\n"
    "[Events]\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";

namespace {

// Large enough for any event: the encoders write the text plus a small header.
std::size_t encode_buffer_size(const std::string& text) { return text.size() * 2 + 1024; }

}  // namespace

// The lower-cased name is compared as a whole: "MP4" gives "mov_text", while "matroska", or
// several names joined by commas, matches nothing in the table and gives "ass".
std::string subtitle_encoder_for(const std::string& format_name) {
    std::string name = format_name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const char* const mp4_family[] = {"mp4", "mov", "m4a", "3gp", "3g2", "ipod"};
    for (const char* family : mp4_family) {
        if (name == family) return "mov_text";
    }
    return "ass";
}

// Entry 3 with the text "Hi" gives "3,0,Default,,0,0,0,,Hi". The times are absent because the
// packet carries them, and the text comes last so that commas in it need no escaping.
std::string ass_event_text(std::size_t read_order, const std::string& text) {
    return std::to_string(read_order) + ",0,Default,,0,0,0," + "," + text;
}

TranscriptionSubtitleGenerator::TranscriptionSubtitleGenerator(
    splicora::OutputContainer& output, std::shared_ptr<const std::vector<models::SubtitleSegment>> segments)
    : output_(output), segments_(std::move(segments)) {
    // A null list becomes an empty one, so segment() can dereference the pointer without a test.
    if (!segments_) segments_ = std::make_shared<const std::vector<models::SubtitleSegment>>();
    out_stream_ = output.add_encoder_stream(subtitle_encoder_for(output.container_name()));
    AVCodecContext* codec = output.encoder_of(out_stream_);
    codec->time_base = AVRational{1, 1000};
    const std::size_t size = sizeof(ASS_HEADER) - 1;
    // The codec context frees this buffer with FFmpeg's own allocator, so it must come from
    // av_mallocz. The spare zeroed byte terminates the text and is not counted in
    // subtitle_header_size.
    codec->subtitle_header = static_cast<std::uint8_t*>(av_mallocz(size + 1));
    if (!codec->subtitle_header) throw std::bad_alloc();
    std::memcpy(codec->subtitle_header, ASS_HEADER, size);
    codec->subtitle_header_size = static_cast<int>(size);
}

PacketList TranscriptionSubtitleGenerator::segment(const splicora::CutSegment& cut_segment) {
    PacketList packets;
    const Fraction output_end = output_position_ + cut_segment.output_length();
    const auto& entries = *segments_;
    while (current_segment_i_ < entries.size()) {
        const models::SubtitleSegment& entry = entries[current_segment_i_];
        // Entries must be sorted by start, since the first one past the range ends the loop. With
        // cuts of 10 s and 5 s, an entry from 9.5 to 12 goes out in the first call and one
        // starting at 10 waits for the second.
        if (entry.start >= output_end) break;
        const std::string text = ass_event_text(current_segment_i_, entry.text);
        const AVRational tb = out_stream_->time_base;
        // A muxer may change the stream's time base when the header is written, so it is read here
        // and not in the constructor. A zero in it would break the divisions below.
        if (tb.num == 0 || tb.den == 0) throw std::runtime_error(NO_TIME_BASE_MESSAGE);
        // Start and end go to the nearest tick each, so that the stream and a side-car file of the
        // same entries agree and an entry that ends where the next starts never overlaps it.
        const Fraction tick(tb.num, tb.den);
        // With ticks of 1/1000 s, an entry from 1.2346 to 2 s gets pts 1235 and duration 2000 -
        // 1235 = 765.
        const std::int64_t pts_units = (entry.start / tick).round();
        const std::int64_t duration_units = std::max<std::int64_t>(0, (entry.end / tick).round() - pts_units);

        AVSubtitleRect rect{};
        rect.type = SUBTITLE_ASS;
        // The rect only borrows the characters, so `text` must outlive the encode call, and
        // avsubtitle_free must not be used on these stack objects.
        rect.ass = const_cast<char*>(text.c_str());
        AVSubtitleRect* rects[] = {&rect};
        AVSubtitle subtitle{};
        subtitle.format = 1;  // text
        subtitle.start_display_time = 0;
        subtitle.end_display_time = static_cast<std::uint32_t>(
            std::clamp<std::int64_t>(av_rescale_q(duration_units, tb, AVRational{1, 1000}), 0, UINT32_MAX));
        subtitle.num_rects = 1;
        subtitle.rects = rects;
        // AVSubtitle counts its pts in microseconds, unlike the packet, which uses stream ticks.
        subtitle.pts = av_rescale_q(pts_units, tb, AV_TIME_BASE_Q);

        splicora::PacketPtr packet = splicora::make_packet();
        const std::size_t capacity = encode_buffer_size(text);
        check_av(av_new_packet(packet.get(), static_cast<int>(capacity)), "Cannot allocate a subtitle packet");
        const int size = avcodec_encode_subtitle(output_.encoder_of(out_stream_), packet->data,
                                                 static_cast<int>(capacity), &subtitle);
        // A negative result is an error code, so it is checked before it serves as the packet's
        // size.
        check_av(size, "Cannot encode a subtitle");
        av_shrink_packet(packet.get(), size);
        // The encoder call yields bytes only, so the packet's timing is filled in here.
        packet->pts = pts_units;
        packet->dts = pts_units;
        packet->duration = duration_units;
        packet->time_base = tb;
        packet->stream_index = out_stream_->index;
        packets.push_back(std::move(packet));
        ++current_segment_i_;
    }
    // This moves on even when no entry started in the cut, so that the next call's range begins
    // where this one ended.
    output_position_ = output_end;
    return packets;
}

std::vector<models::SubtitleSegment> subtitles_for_segment_file(const std::vector<models::SubtitleSegment>& entries,
                                                                const std::vector<models::SubtitleKeptSegment>& kept,
                                                                std::size_t index) {
    std::vector<models::SubtitleSegment> out;
    if (index >= kept.size()) return out;
    // With kept ranges 0-10 and 20-30, file 0 covers output 0 to 10 and file 1 covers 10 to 20. An
    // entry from 8 to 12 thus shows at 8-10 in the first file and at 0-2 in the second.
    const Fraction begin = models::adjust_time_for_output(kept[index].first, kept);
    const Fraction end = index + 1 < kept.size() ? models::adjust_time_for_output(kept[index + 1].first, kept)
                                                 : models::adjust_time_for_output(kept.back().second, kept);
    // Each file shows the stretch of an entry that lies in its range, so that no entry outlasts
    // the file's last frame.
    for (const auto& entry : entries) {
        const Fraction start = splicora::max(entry.start, begin);
        const Fraction stop = splicora::min(entry.end, end);
        // An entry that only touches the range is dropped, but one of zero length stays in the
        // file whose half-open range holds its instant: 10-10 goes to file 1 above, not to file 0.
        if (stop <= start && !(entry.start == entry.end && entry.start >= begin && entry.start < end)) continue;
        out.push_back(models::SubtitleSegment{start - begin, stop - begin, entry.text});
    }
    return out;
}

}  // namespace vlr::exporting
