// The Opus packets that play across a seam, encoded again. Opus frames may be 2.5, 5, 10 or 20 ms
// long, so the packets between the last one copied before a seam and the first one copied after it
// can be given any length in steps of 2.5 ms: the copied sound after the seam then lands within
// 1.25 ms of its place (within 1 ms at 24, 25, 30, 50 and 60 pictures a second), not half a packet.
// Where the container tells a decoder to drop samples at the end of a packet (Matroska), the last
// packet made drops what the steps give too much, and the sound lands on its sample.
#pragma once

#include "splicora/ffmpeg_raii.h"
#include "splicora/media_container.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace splicora {

// The length Opus frames come in steps of (2.5 ms at 48 kHz).
constexpr std::int64_t OPUS_FRAME_STEP_SAMPLES = 120;

// A seam of a copied Opus track, in samples of the output from where the source packet
// `before_first` starts (the first one encoded again): the packets made end where the source packet
// `after_first` starts (the first one copied again after them), `length` samples on. The sound
// before the seam is that of the source from `before_first` on, to `kept_end`; the sound after it
// that of the source up to `after_first`, from `kept_start` on (where the cut keeps sound on each
// side). Where both keep sound, it changes over at the sample nearest `change_at`; where neither
// does, it is silent.
struct OpusSeam {
    std::size_t before_first = 0;
    std::size_t after_first = 0;
    std::int64_t length = 0;
    std::int64_t kept_end = 0;
    std::int64_t kept_start = 0;
    std::int64_t change_at = 0;
    // Samples a decoder is told to drop at the end of the last packet made (less than a step;
    // Matroska's discard padding): the packets then play `length - trim` samples, the copied
    // sound after them landing on the sample where it belongs.
    std::int64_t trim = 0;
};

// The packets that play the seam's sound, one after another, their samples adding up to its
// length (each packet a single frame; their bytes only, without times). Absent where they cannot be
// made: the track is not mono or stereo Opus at 48 kHz, the length is no whole number of steps,
// the source lacks the packets before or after that settle the coding, or a packet cannot be
// decoded.
std::optional<std::vector<PacketPtr>> encode_opus_seam(const AudioTrack& track, const OpusSeam& seam);

}  // namespace splicora
