// Presentation timestamps for recovered H.264 access units. The repair finds access units in
// decoding order; with B-pictures they are shown in another order, so each unit's timestamp is
// rebuilt from the picture order count of its first slice (pic_order_cnt_type 0 only). Streams of
// another POC type, or with too few readable slice headers, get evenly spaced timestamps in
// decoding order instead. Pure functions; any thread.
#pragma once

#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vlr::media {

// The first slice NAL unit (type 1 or 5) of an access unit of 4-byte length-prefixed NAL units.
struct SliceNal {
    ByteView nal;  // header byte included; a view into the access unit
    int nal_type = 0;
    int nal_ref_idc = 0;
};

// Absent when the unit has no slice NAL before a zero or overlong length, or none at all.
std::optional<SliceNal> _extract_slice_nal(ByteView access_unit);

// One value per unit, in ticks of the video timescale: the presentation timestamp (the earliest
// displayed picture gets 0), or -frame_duration for a unit to leave out (a duplicate display
// position, or a POC far below the rest). Falls back to i * frame_duration when the POC path does
// not apply, including a log2_max_pic_order_cnt_lsb_minus4 beyond the standard's 12.
std::vector<std::int64_t> compute_poc_based_pts(const std::vector<ByteString>& video_nals, const SPSPOCInfo& sps_info,
                                                std::int64_t frame_duration);

// The same from the first slice of each unit (absent for a unit without one), for units that are
// not held as length-prefixed byte strings.
std::vector<std::int64_t> compute_poc_based_pts(const std::vector<std::optional<SliceNal>>& slices,
                                                const SPSPOCInfo& sps_info, std::int64_t frame_duration);

}  // namespace vlr::media
