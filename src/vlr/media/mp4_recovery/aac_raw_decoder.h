// Decoding one raw AAC frame (no ADTS header) and learning how many bytes it took, which the AAC
// frame sizing of MP4 repair needs and FFmpeg's decoding interface does not report.
//
//   auto decoder = make_aac_raw_decoder(*track.aac_config);
//   AacDecodeResult r = decoder->decode_raw(window);   // the first frame of `window`
//   if (r.got_frame && r.consumed > 0) ...             // r.consumed bytes were that frame
//
// A decoder keeps its state from one decode to the next: a decode starts from what the previous one
// left. Bytes that are no frame cannot spoil it for the frames after them: a frame refused after
// such bytes is tried again from a fresh state. It is used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

namespace vlr::media {

struct AacDecodeResult {
    std::int64_t consumed = 0;  // bytes the frame used; 0 or less when nothing could be decoded
    bool got_frame = false;     // audio came out
    int nb_samples = 0;         // samples per channel of that audio
    int nb_channels = 0;        // its channel count
    bool operator==(const AacDecodeResult&) const = default;
};

class AacRawDecoder {
public:
    virtual ~AacRawDecoder() = default;
    // Decodes the first raw frame at the start of `window` with the decoder's configuration. May
    // throw when the decoder itself fails; a frame that does not decode is a result with
    // got_frame false.
    virtual AacDecodeResult decode_raw(ByteView window) = 0;
    // The number of channels the decoder is configured for.
    virtual int channels() const = 0;
};

// A decoder for the AudioSpecificConfig of `config` (its raw_asc), configured for the channels of
// the standard layout of its channel_configuration (1 to 7; 7 is 7.1) and for 1 otherwise. Throws std::runtime_error when the configuration
// is refused.
// Plain frames of a plain stream are read from their syntax where that gives the library's answer
// (see aac_frame_syntax.h): the results are those of make_aac_library_decoder's decoder given the
// same calls.
std::unique_ptr<AacRawDecoder> make_aac_raw_decoder(const AACConfig& config);

// The same decoder with every frame decoded by the library.
std::unique_ptr<AacRawDecoder> make_aac_library_decoder(const AACConfig& config);

}  // namespace vlr::media
