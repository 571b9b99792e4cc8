// The length of an Opus packet, read from the packet itself.
#pragma once

extern "C" {
#include <libavcodec/packet.h>
}

#include <array>
#include <cstddef>
#include <cstdint>

namespace splicora {

// The samples (at 48 kHz) an Opus packet decodes to, from its table-of-contents byte (and its
// frame count byte); 0 when the packet is too short to tell.
inline std::int64_t opus_packet_samples(const AVPacket* packet) {
    if (!packet || !packet->data || packet->size < 1) return 0;
    const int toc = packet->data[0];
    const int config = toc >> 3;
    // Frame lengths: SILK 10/20/40/60 ms, hybrid 10/20 ms, CELT 2.5/5/10/20 ms.
    static constexpr std::array<std::int64_t, 4> SILK = {480, 960, 1920, 2880};
    static constexpr std::array<std::int64_t, 4> CELT = {120, 240, 480, 960};
    const std::int64_t frame = config < 12   ? SILK[static_cast<std::size_t>(config & 3)]
                               : config < 16 ? ((config & 1) != 0 ? 960 : 480)
                                             : CELT[static_cast<std::size_t>(config & 3)];
    switch (toc & 3) {
        case 0: return frame;
        case 1:
        case 2: return 2 * frame;
        default: return packet->size < 2 ? 0 : frame * (packet->data[1] & 0x3F);
    }
}

}  // namespace splicora
