// The limits a reference's codec configuration must keep before the repair opens a decoder with it.
// A damaged or hostile reference can describe a stream of another codec than the one its boxes name,
// thousands of channels or a picture of a billion pixels; FFmpeg's decoders allocate for what they
// are told before any packet arrives.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace vlr::media {

// Largest configuration record accepted (an OpusHead with its mapping table is under 300 bytes,
// an avcC with all its parameter sets a few kilobytes).
inline constexpr int MAX_DECODER_CONFIG_BYTES = 1 << 16;
inline constexpr int MAX_DECODER_CHANNELS = 255;
inline constexpr int MAX_DECODER_SAMPLE_RATE = 768000;
inline constexpr int MAX_DECODER_PICTURE_SIDE = 16384;

// Whether `par` is a stream of `expected` whose configuration stays within the limits above.
bool decoder_configuration_within_bounds(const AVCodecParameters* par, AVCodecID expected);

}  // namespace vlr::media
