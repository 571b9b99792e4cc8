// Restarting an MPEG-1/2 stream at a copied open group of pictures whose leading B-pictures were
// left out (they show pictures of the previous group and are re-encoded in front of the group).
//
// The temporal references of a group count its pictures in display order from the first one
// shown. Without the leading B-pictures the group's I-picture is the first one shown, yet its
// references still count the missing pictures: muxers that place pictures by them (MXF) misplace
// every picture of the group. Renumbered so that the I-picture is picture 0, with closed_gop set
// (no picture of the group refers to the previous group any more), the group stands on its own.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace splicora {

// Rewrites, in place, the picture headers and the group header of one copied group: its access
// units in decoding order, the first one holding the group header and the I-picture, the leading
// B-pictures left out. Pictures after a later group header are not touched. Returns false, leaving
// every byte as it was, when the units do not start such a group (no group header before the first
// picture, a first picture that is not an I-picture, truncated headers, a picture that still shows
// before the I-picture) or when nothing needs renumbering (no leading pictures were counted).
bool restart_mpeg2_group(const std::vector<std::span<std::uint8_t>>& access_units);

}  // namespace splicora
