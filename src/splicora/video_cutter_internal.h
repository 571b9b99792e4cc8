// Helpers shared by the video cutter's source files (video_cutter.cpp and the files of its jobs:
// video_piece_encoding.cpp, video_decoder_restarts.cpp, copied_group_restarts.cpp).
#pragma once

#include "splicora/fraction.h"
#include "splicora/logging.h"
#include "splicora/media_container.h"
#include "splicora/nal_tools.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace splicora::video_cutting {

// A cutter diagnostic: one line on standard output, never fatal.
inline void diagnostic(const std::string& line) { logging::print_diagnostic(line); }

inline std::int64_t trunc_of(const Fraction& f) { return f.trunc(); }

std::optional<Fraction> guessed_frame_rate(const MediaContainer& mc, const AVStream* in_stream);

// The time base an encoder can work in: MPEG-1/2 only take their frame rates, MPEG-4 part 2 no
// denominator above 65535; the others take the stream's.
AVRational encoder_time_base(const MediaContainer& mc, const AVCodec* codec, AVRational stream_time_base);

// libvpx's VP8 encoder holds its rate factor only under a bit rate, and WebM declares none: its
// default (256 kbit/s) would starve the pictures, a piece's first (a keyframe) most. A ceiling of
// one bit per pixel leaves the rate factor to decide.
void give_vp8_bit_rate_ceiling(AVCodecContext* ctx, const std::map<std::string, std::string>& options);

// Encoders run on as many threads as FFmpeg finds cores; encoders without frame threading
// (MPEG-2, MPEG-4 part 2) take slice threading instead. The engine codes on no threads of its own.
void use_encoder_threads(AVCodecContext* ctx);

bool is_interlaced(AVFieldOrder order);

// Re-encoded pictures keep the source's colour description and field order: encoders write what
// the context says into their streams (x264 follows each frame's top_field_first once it codes
// interlaced; MPEG-2 and MPEG-4 part 2 code interlaced with interlaced DCT and motion estimation).
void describe_pictures_like(AVCodecContext* enc, const AVCodecParameters* par);

// Puts new bytes into a packet (its old payload is released).
void replace_payload(AVPacket* p, const std::vector<std::uint8_t>& bytes);

Bytes packet_bytes(const AVPacket* p);

}  // namespace splicora::video_cutting
