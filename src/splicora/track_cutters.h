// Stream generators that copy one source audio track or one subtitle track into the output
// without decoding: packets are selected from the source index by time and re-stamped onto the
// output timeline.
#pragma once

#include "splicora/fraction.h"
#include "splicora/media_container.h"
#include "splicora/misc_data.h"
#include "splicora/stream_generator.h"

#include <cstdint>

namespace splicora {

// Output streams copied from a source audio track / subtitle stream (codec parameters, metadata,
// disposition). The muxer chooses their time base when the header is written.
AVStream* create_audio_output_stream(const MediaContainer& media_container, OutputContainer& output, int track_index);
AVStream* create_subtitle_output_stream(const MediaContainer& media_container, OutputContainer& output,
                                        int track_index);

// The subtitle stream at `track_index` among the subtitle streams of the source (stream order).
const AVStream* source_subtitle_stream(const MediaContainer& media_container, int track_index);

class PassthruAudioCutter : public StreamGenerator {
public:
    PassthruAudioCutter(const MediaContainer& media_container, AVStream* out_stream, int track_index,
                        Fraction initial_position = Fraction(0), std::int64_t initial_prev_pts = -100000);
    PacketList segment(const CutSegment& cut_segment) override;
    PacketList finish() override { return {}; }

    Fraction segment_start_in_output;
    std::int64_t prev_pts;

private:
    const AudioTrack& track_;
    AVStream* out_stream_;
};

class SubtitleCutter : public StreamGenerator {
public:
    SubtitleCutter(const MediaContainer& media_container, AVStream* out_stream, int track_index,
                   Fraction initial_position = Fraction(0), std::int64_t initial_prev_pts = -100000);
    PacketList segment(const CutSegment& cut_segment) override;
    PacketList finish() override { return {}; }

    Fraction segment_start_in_output;
    std::int64_t prev_pts;

private:
    int track_i_;
    const PacketStore& packets_;
    const AVStream* in_stream_;
    AVStream* out_stream_;
    std::size_t current_packet_i_ = 0;
};

}  // namespace splicora
