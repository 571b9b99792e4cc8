/*
 * Rebuilds full picture order counts from the wrapped low bits in slice headers and turns them
 * into display positions times the frame duration. The byte-string overload only locates each
 * unit's first slice and passes the views on. The slice overload parses them, unwraps the counts
 * in decoding order, gets the step between pictures from poc_increment_of and divides by it.
 * Results keep the order and number of the input units.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_h264.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace vlr::media {

namespace {

constexpr std::int64_t kLowestUsablePoc = -100000;
// The standard bounds log2_max_pic_order_cnt_lsb_minus4 to 0..12 (LSBs of at most 16 bits).
constexpr std::int64_t kMaxLog2PocLsbMinus4 = 12;

std::vector<std::int64_t> linear_timestamps(std::size_t n, std::int64_t frame_duration) {
    std::vector<std::int64_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::int64_t>(i) * frame_duration;
    return out;
}

// The caller must make sure that four bytes remain at pos. Widening before the shift keeps a high
// top byte out of an int's sign bit.
std::uint32_t be32(ByteView data, std::size_t pos) {
    return (std::uint32_t{data[pos]} << 24) | (std::uint32_t{data[pos + 1]} << 16) |
           (std::uint32_t{data[pos + 2]} << 8) | std::uint32_t{data[pos + 3]};
}

struct UnitPoc {
    std::optional<std::int64_t> lsb;
    int nal_type = 0;
    int nal_ref_idc = 0;
};

// The count step between adjacent pictures, as the greatest common divisor of the recurring jumps.
// Counts 0, 4, 2, 8, 6, 12, 10 jump by 4, 2, 6, 2, 6, 2; the single 4 is ignored and gcd(2, 6)
// gives 2. The result is above zero, so it can be divided by.
std::int64_t poc_increment_of(const std::vector<std::int64_t>& full_pocs) {
    std::vector<std::int64_t> deltas;
    for (std::size_t i = 1; i < full_pocs.size(); ++i) {
        const std::int64_t d =
            full_pocs[i] > full_pocs[i - 1] ? full_pocs[i] - full_pocs[i - 1] : full_pocs[i - 1] - full_pocs[i];
        if (d > 0) deltas.push_back(d);
    }
    if (deltas.empty()) return 2;
    std::unordered_map<std::int64_t, std::int64_t> counts;
    std::vector<std::int64_t> first_seen;  // distinct deltas in order of first occurrence
    for (std::int64_t d : deltas) {
        if (counts[d]++ == 0) first_seen.push_back(d);
    }
    // With 1000 jumps one must occur 10 times to count, so a stray jump at a gap cannot shrink the
    // divisor.
    const std::int64_t min_count = std::max<std::int64_t>(2, static_cast<std::int64_t>(deltas.size()) / 100);
    std::int64_t divisor = 0;
    for (std::int64_t d : first_seen) {
        if (counts[d] >= min_count) divisor = std::gcd(divisor, d);
    }
    if (divisor > 0) return divisor;
    std::int64_t best = first_seen.front();
    for (std::int64_t d : first_seen) {
        if (counts[d] > counts[best]) best = d;
    }
    return best;
}

}  // namespace

std::optional<SliceNal> _extract_slice_nal(ByteView access_unit) {
    const std::size_t size = access_unit.size();
    std::size_t pos = 0;
    // More than four bytes must remain, which covers both the length field and the header byte
    // read below.
    while (pos < size && size - pos > 4) {
        const std::uint64_t length = be32(access_unit, pos);
        if (length == 0) return std::nullopt;
        if (length > size - pos - 4) return std::nullopt;
        const std::uint8_t header = access_unit[pos + 4];
        const int nal_type = header & 0x1F;
        const int ref_idc = (header >> 5) & 3;
        if (nal_type == 1 || nal_type == 5) {
            return SliceNal{access_unit.subspan(pos + 4, static_cast<std::size_t>(length)), nal_type, ref_idc};
        }
        pos += 4 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

std::vector<std::int64_t> compute_poc_based_pts(const std::vector<ByteString>& video_nals, const SPSPOCInfo& sps_info,
                                                std::int64_t frame_duration) {
    std::vector<std::optional<SliceNal>> slices;
    slices.reserve(video_nals.size());
    for (const ByteString& unit : video_nals) slices.push_back(_extract_slice_nal(unit));
    return compute_poc_based_pts(slices, sps_info, frame_duration);
}

std::vector<std::int64_t> compute_poc_based_pts(const std::vector<std::optional<SliceNal>>& slices,
                                                const SPSPOCInfo& sps_info, std::int64_t frame_duration) {
    const std::size_t n = slices.size();
    std::vector<UnitPoc> units(n);
    std::size_t readable = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& slice = slices[i];
        if (!slice) continue;
        units[i] = UnitPoc{parse_slice_poc(slice->nal, sps_info), slice->nal_type, slice->nal_ref_idc};
        if (units[i].lsb) ++readable;
    }
    // Of 10 units, 9 readable ones suffice and 8 do not.
    if (static_cast<double>(readable) < 0.9 * static_cast<double>(n)) return linear_timestamps(n, frame_duration);
    if (sps_info.pic_order_cnt_type != 0) return linear_timestamps(n, frame_duration);
    const std::int64_t log2_lsb = sps_info.log2_max_pic_order_cnt_lsb_minus4;
    if (log2_lsb < 0 || log2_lsb > kMaxLog2PocLsbMinus4) return linear_timestamps(n, frame_duration);

    const std::int64_t max_poc_lsb = std::int64_t{1} << (log2_lsb + 4);
    const std::int64_t half_max = max_poc_lsb / 2;
    std::int64_t prev_lsb = 0;
    std::int64_t prev_msb = 0;
    std::int64_t base_offset = 0;
    std::int64_t running_max = 0;
    std::vector<std::int64_t> full_pocs;
    full_pocs.reserve(n);
    for (const UnitPoc& u : units) {
        if (!u.lsb) {
            // A guess one usual frame step on; prev_lsb and prev_msb stay those of the last
            // reference picture.
            full_pocs.push_back(full_pocs.empty() ? base_offset : full_pocs.back() + 2);
        } else {
            const std::int64_t lsb = *u.lsb;
            if (u.nal_type == 5) {
                // An IDR picture restarts the count, so its sequence is moved past the highest
                // count so far: after 10 the base becomes 12.
                if (!full_pocs.empty()) base_offset = running_max + 2;
                prev_msb = 0;
                prev_lsb = 0;
            }
            std::int64_t msb = prev_msb;
            // The low bits wrapped forward: with a range of 16, 14 followed by 2 gives 16 + 2 =
            // 18. The next branch handles a picture shown before the wrap.
            if (lsb < prev_lsb && prev_lsb - lsb >= half_max) {
                msb = prev_msb + max_poc_lsb;
            } else if (lsb > prev_lsb && lsb - prev_lsb > half_max) {
                msb = prev_msb - max_poc_lsb;
            }
            full_pocs.push_back(base_offset + msb + lsb);
            if (u.nal_ref_idc != 0) {
                prev_lsb = lsb;
                prev_msb = msb;
            }
        }
        // The first count replaces the initial 0 because it can be negative.
        running_max = full_pocs.size() == 1 ? full_pocs.back() : std::max(running_max, full_pocs.back());
    }

    const std::int64_t increment = poc_increment_of(full_pocs);
    std::optional<std::int64_t> min_poc;
    for (std::int64_t p : full_pocs) {
        if (p >= kLowestUsablePoc) min_poc = min_poc ? std::min(*min_poc, p) : p;
    }
    if (!min_poc) return linear_timestamps(n, frame_duration);

    std::vector<std::int64_t> result(n);
    std::unordered_set<std::int64_t> seen;
    seen.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::int64_t index = -1;
        if (full_pocs[i] >= kLowestUsablePoc) {
            index = (full_pocs[i] - *min_poc) / increment;
            // The first unit in decoding order keeps a contested position; division truncates, so
            // uneven counts can collide too.
            if (!seen.insert(index).second) index = -1;
        }
        result[i] = index * frame_duration;
    }
    return result;
}

}  // namespace vlr::media
