// The syntax of one raw AAC-LC frame (a raw_data_block without ADTS header), read without decoding
// its audio: where it ends and which elements it holds. The AAC sizing of MP4 repair reads a frame
// this way when the decoder's answer for it is known without running the decoder (a plain frame of
// a plain stream), which costs a small part of a decode.
//
//   if (const auto layout = plain_aac_layout(config)) {
//       AacFrameSyntax s = read_aac_frame_syntax(window, *layout);
//       if (s.well_formed && s.channel_elements == 1 && s.first_channel_element == layout->element) ...
//   }
//
// Everything reads hostile bytes: every read is bounded by the window, and bytes that are no frame
// (or hold anything this reader leaves to the decoder: prediction, pulses, gain control, coupling,
// LFE, program configurations, extension payloads other than fill data) give well_formed false.
// Pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>

#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

namespace vlr::media {

// Syntax element ids of a raw_data_block.
inline constexpr int AAC_ID_SCE = 0;
inline constexpr int AAC_ID_CPE = 1;

// A stream whose frames this reader can read: AAC-LC with 1024 samples a frame, at 32, 44.1 or
// 48 kHz, mono or stereo, whose AudioSpecificConfig is its two bytes alone or with the extension
// that says it holds no SBR.
struct PlainAacLayout {
    int sampling_frequency_index = 0;  // 3, 4 or 5
    int element = AAC_ID_SCE;          // of its one channel element: SCE for mono, CPE for stereo
};

// The layout of `config` when its AudioSpecificConfig (raw_asc) is such a stream's; absent otherwise.
std::optional<PlainAacLayout> plain_aac_layout(const AACConfig& config);

struct AacFrameSyntax {
    // The bytes are a complete frame of the elements this reader knows, with every value in range,
    // ending at least AAC_SYNTAX_MARGIN bytes before the end of the window.
    bool well_formed = false;
    std::int64_t bytes = 0;          // up to and with the byte that holds its END element
    int channel_elements = 0;        // SCE and CPE elements
    int first_channel_element = -1;  // the id of the first of them; -1 when none
};

// Bytes the window must hold after a frame for well_formed.
inline constexpr std::int64_t AAC_SYNTAX_MARGIN = 8;

AacFrameSyntax read_aac_frame_syntax(ByteView window, const PlainAacLayout& layout);

}  // namespace vlr::media
