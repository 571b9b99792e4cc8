#include "splicora/h264_restart.h"

#include "splicora/nal_tools.h"

#include <stdexcept>

namespace splicora {
namespace {

// Thrown inside this file only: the unit cannot be parsed or rewritten.
struct Unsupported {};

// Drops the 3 that follows two zero bytes: 00 00 03 01 becomes 00 00 01. Header fields have their
// proper bit positions only after this.
std::vector<std::uint8_t> unescape(Bytes in) {
    std::vector<std::uint8_t> out;
    out.reserve(in.size());
    int zeros = 0;
    for (std::uint8_t b : in) {
        if (zeros >= 2 && b == 3) {
            zeros = 0;
            continue;
        }
        zeros = b == 0 ? zeros + 1 : 0;
        out.push_back(b);
    }
    return out;
}

// Escaping is done afresh because the rewritten bits form new byte patterns: 00 00 01 would read
// as a start code, so it goes out as 00 00 03 01.
void append_escaped(const std::vector<std::uint8_t>& rbsp, std::vector<std::uint8_t>& out) {
    int zeros = 0;
    for (std::uint8_t b : rbsp) {
        if (zeros >= 2 && b <= 3) {
            out.push_back(3);
            zeros = 0;
        }
        zeros = b == 0 ? zeros + 1 : 0;
        out.push_back(b);
    }
}

// Reads from the most significant bit down; u throws Unsupported past the end, so the parsers need
// no length checks. bit_at has no such check. The vector is held by reference and must outlive the
// reader.
class BitReader {
public:
    explicit BitReader(const std::vector<std::uint8_t>& data, std::size_t byte_offset = 0)
        : data_(data), pos_(byte_offset * 8) {}
    std::size_t position() const { return pos_; }
    std::size_t size_bits() const { return data_.size() * 8; }
    bool bit_at(std::size_t p) const { return (data_[p / 8] >> (7 - p % 8)) & 1; }
    std::uint32_t u(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            if (pos_ >= size_bits()) throw Unsupported{};
            v = (v << 1) | (bit_at(pos_++) ? 1u : 0u);
        }
        return v;
    }
    // Exp-Golomb: 00101 has two zeros, so the value is 3 plus the bits 01, which is 4. More than
    // 31 zeros would not fit 32 bits.
    std::uint32_t ue() {
        int zeros = 0;
        while (u(1) == 0)
            if (++zeros > 31) throw Unsupported{};
        return zeros == 0 ? 0 : ((1u << zeros) - 1 + u(zeros));
    }
    std::int32_t se() {
        const std::uint32_t k = ue();
        return (k & 1) ? static_cast<std::int32_t>((k + 1) / 2) : -static_cast<std::int32_t>(k / 2);
    }
    void skip_to_byte() { pos_ = (pos_ + 7) / 8 * 8; }

private:
    const std::vector<std::uint8_t>& data_;
    std::size_t pos_;
};

class BitWriter {
public:
    void u(int n, std::uint32_t v) {
        for (int i = n - 1; i >= 0; --i) bit((v >> i) & 1);
    }
    void ue(std::uint32_t v) {
        // Widened so that v + 1 cannot wrap. For v = 4, x is 5 and len is 2: two zeros, then 101.
        const std::uint64_t x = static_cast<std::uint64_t>(v) + 1;
        int len = 0;
        while ((x >> len) > 1) ++len;
        u(len, 0);
        for (int i = len; i >= 0; --i) bit((x >> i) & 1);
    }
    void se(std::int32_t v) {
        const std::int64_t x = v;
        ue(static_cast<std::uint32_t>(x > 0 ? 2 * x - 1 : -2 * x));
    }
    void bit(bool b) {
        if (fill_ == 0) bytes_.push_back(0);
        if (b) bytes_.back() |= static_cast<std::uint8_t>(0x80 >> fill_);
        fill_ = (fill_ + 1) % 8;
    }
    bool aligned() const { return fill_ == 0; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    int fill_ = 0;
};

// Copies the bits [from, to) of the reader's data.
void copy_bits(const BitReader& r, std::size_t from, std::size_t to, BitWriter& w) {
    for (std::size_t p = from; p < to; ++p) w.bit(r.bit_at(p));
}

// Profiles whose SPS carries chroma format, bit depths and scaling lists. A wrong answer here
// would misplace the fields read after them.
constexpr bool has_chroma_format_syntax(std::uint32_t profile) {
    return profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44 || profile == 83 ||
           profile == 86 || profile == 118 || profile == 128 || profile == 138 || profile == 139 || profile == 134 ||
           profile == 135;
}

}  // namespace

H264GroupRestart::H264GroupRestart(std::span<const std::uint8_t> extradata) {
    for (const auto& unit : extradata_parameter_sets(extradata, false)) read_parameter_set(unit);
}

// Stores what rewrite_slice needs; many values are read just to reach the next field. A PPS is
// stored without looking up its SPS, so the two may arrive in either order.
void H264GroupRestart::read_parameter_set(std::span<const std::uint8_t> nal) {
    if (nal.empty()) return;
    const int type = nal[0] & 0x1F;
    if (type != 7 && type != 8) return;
    const std::vector<std::uint8_t> rbsp = unescape(nal);
    // A set that ends too early is not stored, and one stored before under the same id stays in
    // force.
    try {
        BitReader r(rbsp, 1);
        if (type == 7) {
            Sps s;
            const std::uint32_t profile = r.u(8);
            r.u(16);
            const std::uint32_t id = r.ue();
            if (has_chroma_format_syntax(profile)) {
                const std::uint32_t chroma = r.ue();
                if (chroma == 3) s.separate_colour_plane = r.u(1) != 0;
                s.chroma_array_type = s.separate_colour_plane ? 0 : static_cast<int>(chroma);
                r.ue();
                r.ue();
                r.u(1);
                if (r.u(1)) {
                    for (int i = 0; i < (chroma == 3 ? 12 : 8); ++i) {
                        if (!r.u(1)) continue;
                        int last = 8, next = 8;
                        // The list is skipped, but its deltas must be followed: once next is 0 the
                        // remaining entries repeat last and have no delta in the stream.
                        for (int j = 0; j < (i < 6 ? 16 : 64); ++j) {
                            if (next != 0) next = (last + r.se() + 256) % 256;
                            last = next == 0 ? last : next;
                        }
                    }
                }
            }
            s.log2_max_frame_num = static_cast<int>(r.ue()) + 4;
            s.poc_type = static_cast<int>(r.ue());
            if (s.poc_type == 0) {
                s.log2_max_poc_lsb = static_cast<int>(r.ue()) + 4;
            } else if (s.poc_type == 1) {
                s.delta_pic_order_always_zero = r.u(1) != 0;
                r.se();
                r.se();
                const std::uint32_t cycle = r.ue();
                if (cycle > 255) return;
                for (std::uint32_t i = 0; i < cycle; ++i) r.se();
            }
            r.ue();
            r.u(1);
            r.ue();
            r.ue();
            s.frame_mbs_only = r.u(1) != 0;
            if (id > 31 || s.log2_max_frame_num > 16 || s.log2_max_poc_lsb > 16) return;
            sps_[static_cast<int>(id)] = s;
        } else {
            Pps p;
            const std::uint32_t id = r.ue();
            p.sps_id = static_cast<int>(r.ue());
            p.cabac = r.u(1) != 0;
            p.bottom_field_pic_order_present = r.u(1) != 0;
            // With several slice groups the later fields stay unread, and rewrite_slice refuses
            // slices that use this PPS.
            p.single_slice_group = r.ue() == 0;
            if (p.single_slice_group) {
                p.num_ref_idx_l0 = r.ue() + 1;
                p.num_ref_idx_l1 = r.ue() + 1;
                p.weighted_pred = r.u(1) != 0;
                p.weighted_bipred_idc = static_cast<int>(r.u(2));
                r.se();
                r.se();
                r.se();
                p.deblocking_filter_control_present = r.u(1) != 0;
                r.u(1);
                p.redundant_pic_cnt_present = r.u(1) != 0;
            }
            if (id > 255) return;
            pps_[static_cast<int>(id)] = p;
        }
    } catch (const Unsupported&) {}
}

// Reads and writes the header in lockstep, so the order of the statements is the order of the
// syntax. The unit type, frame_num, idr_pic_id and reference marking are what changes. Returns
// unescaped bytes, header byte included, or throws Unsupported; nal must not be empty.
std::optional<std::vector<std::uint8_t>> H264GroupRestart::rewrite_slice(std::span<const std::uint8_t> nal,
                                                                         bool first_picture, bool new_picture) {
    const int ref_idc = (nal[0] >> 5) & 3;
    const std::vector<std::uint8_t> rbsp = unescape(nal);
    BitReader r(rbsp, 1);
    BitWriter w;
    const std::uint32_t first_mb = r.ue();
    const std::uint32_t slice_type = r.ue();
    const std::uint32_t pps_id = r.ue();
    const auto pps_it = pps_.find(static_cast<int>(pps_id));
    if (pps_it == pps_.end() || !pps_it->second.single_slice_group) throw Unsupported{};
    const Pps& pps = pps_it->second;
    const auto sps_it = sps_.find(pps.sps_id);
    if (sps_it == sps_.end()) throw Unsupported{};
    const Sps& sps = sps_it->second;
    const bool is_i = slice_type % 5 == 2;
    // An IDR picture holds intra slices only and must be a reference.
    if (first_picture && (!is_i || ref_idc == 0)) throw Unsupported{};
    // Later slices of a picture must not advance the running number again.
    if (first_mb != 0) new_picture = false;

    // The first picture changes type and keeps ref_idc: 0x41 becomes 0x45.
    w.u(8, first_picture ? static_cast<std::uint32_t>((ref_idc << 5) | 5) : nal[0]);
    w.ue(first_mb);
    w.ue(slice_type);
    w.ue(pps_id);
    if (sps.separate_colour_plane) w.u(2, r.u(2));
    const std::int64_t frame_num = r.u(sps.log2_max_frame_num);
    if (!frame_num_shift_) frame_num_shift_ = frame_num;
    const std::int64_t max_frame_num = std::int64_t{1} << sps.log2_max_frame_num;
    // Moves the group's first frame_num to 0. With 16 values and a shift of 14, the numbers 14,
    // 15, 0 become 0, 1, 2; adding max_frame_num turns the remainder -14 into 2.
    const std::int64_t shifted = ((frame_num - *frame_num_shift_) % max_frame_num + max_frame_num) % max_frame_num;
    if (first_picture) {
        last_frame_num_ = unwrapped_frame_num_ = 0;
    } else if (new_picture) {
        // Unlike frame_num this number does not wrap: with 16 values, a step from 15 to 0 counts
        // as 1 and leads to 16. The marking below measures distances to the group's start with it.
        unwrapped_frame_num_ += ((shifted - last_frame_num_) % max_frame_num + max_frame_num) % max_frame_num;
        last_frame_num_ = shifted;
    }
    w.u(sps.log2_max_frame_num, static_cast<std::uint32_t>(shifted));
    if (!sps.frame_mbs_only) {
        if (r.u(1)) throw Unsupported{};  // field picture
        w.u(1, 0);
    }
    if (first_picture) w.ue(0);  // idr_pic_id
    if (sps.poc_type == 0) {
        w.u(sps.log2_max_poc_lsb, r.u(sps.log2_max_poc_lsb));
        if (pps.bottom_field_pic_order_present) w.se(r.se());
    } else if (sps.poc_type == 1 && !sps.delta_pic_order_always_zero) {
        w.se(r.se());
        if (pps.bottom_field_pic_order_present) w.se(r.se());
    }
    if (pps.redundant_pic_cnt_present) w.ue(r.ue());
    const int kind = static_cast<int>(slice_type % 5);  // 0 P, 1 B, 2 I, 3 SP, 4 SI
    const bool is_b = kind == 1;
    const bool is_p = kind == 0 || kind == 3;
    std::uint32_t refs_l0 = pps.num_ref_idx_l0;
    std::uint32_t refs_l1 = pps.num_ref_idx_l1;
    if (is_b) w.u(1, r.u(1));  // direct_spatial_mv_pred_flag
    if (is_p || is_b) {
        const std::uint32_t override_flag = r.u(1);
        w.u(1, override_flag);
        if (override_flag) {
            refs_l0 = r.ue() + 1;
            w.ue(refs_l0 - 1);
            if (is_b) {
                refs_l1 = r.ue() + 1;
                w.ue(refs_l1 - 1);
            }
        }
        if (refs_l0 > 32 || refs_l1 > 32) throw Unsupported{};
        for (int list = 0; list < (is_b ? 2 : 1); ++list) {
            const std::uint32_t flag = r.u(1);
            w.u(1, flag);
            if (!flag) continue;
            for (int n = 0;; ++n) {
                if (n > 64) throw Unsupported{};
                // Values 0 and 1 introduce differences between picture numbers, which stay valid
                // because the whole group is shifted by the same amount.
                const std::uint32_t idc = r.ue();
                w.ue(idc);
                if (idc == 3) break;
                if (idc > 5) throw Unsupported{};
                w.ue(r.ue());
            }
        }
        if ((pps.weighted_pred && is_p) || (pps.weighted_bipred_idc == 1 && is_b)) {
            w.ue(r.ue());
            if (sps.chroma_array_type != 0) w.ue(r.ue());
            for (int list = 0; list < (is_b ? 2 : 1); ++list) {
                for (std::uint32_t i = 0; i < (list == 0 ? refs_l0 : refs_l1); ++i) {
                    const std::uint32_t luma = r.u(1);
                    w.u(1, luma);
                    if (luma) {
                        w.se(r.se());
                        w.se(r.se());
                    }
                    if (sps.chroma_array_type == 0) continue;
                    const std::uint32_t chroma = r.u(1);
                    w.u(1, chroma);
                    if (chroma)
                        for (int k = 0; k < 4; ++k) w.se(r.se());
                }
            }
        }
    }
    if (ref_idc != 0) {
        // Marking: the IDR picture drops every earlier reference itself; later pictures keep
        // their operations except those on pictures from before the group, which are gone.
        std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> ops;
        // Parsed for the first picture too, although its operations are then discarded, because
        // the reader has to get past them.
        if (r.u(1)) {
            for (std::uint32_t op = r.ue(); op != 0; op = r.ue()) {
                if (op > 6 || ops.size() > 64) throw Unsupported{};
                std::vector<std::uint32_t> args;
                if (op == 1 || op == 3) args.push_back(r.ue());
                if (op == 2) args.push_back(r.ue());
                if (op == 3 || op == 6) args.push_back(r.ue());
                if (op == 4) args.push_back(r.ue());
                // Operation 5 resets the numbering within the group, which one constant shift
                // cannot follow.
                if (op == 5) throw Unsupported{};
                // Operation 1 names the picture args[0] + 1 numbers back. At running number 3,
                // args[0] = 2 reaches number 0, the group's first picture, and is kept; args[0] =
                // 3 reaches past it and is dropped.
                const bool before_group = op == 1 && static_cast<std::int64_t>(args[0]) + 1 > unwrapped_frame_num_;
                if (!before_group) ops.emplace_back(op, std::move(args));
            }
        }
        if (first_picture) {
            w.u(1, 0);  // no_output_of_prior_pics_flag
            w.u(1, 0);  // long_term_reference_flag
        } else {
            // If no operation is left the flag must be 0, and the decoder then uses its sliding
            // window.
            w.u(1, ops.empty() ? 0 : 1);
            for (const auto& [op, args] : ops) {
                w.ue(op);
                for (std::uint32_t a : args) w.ue(a);
            }
            if (!ops.empty()) w.ue(0);
        }
    }
    if (pps.cabac && kind != 2 && kind != 4) w.ue(r.ue());  // cabac_init_idc
    w.se(r.se());                                           // slice_qp_delta
    if (kind == 3 || kind == 4) {
        if (kind == 3) w.u(1, r.u(1));
        w.se(r.se());
    }
    if (pps.deblocking_filter_control_present) {
        const std::uint32_t idc = r.ue();
        w.ue(idc);
        if (idc != 1) {
            w.se(r.se());
            w.se(r.se());
        }
    }
    if (pps.cabac) {
        // CABAC data starts on a byte boundary after padding of one bits, so once the new header
        // is padded the remaining bytes, stop bit included, are copied whole.
        r.skip_to_byte();
        while (!w.aligned()) w.bit(true);
        const std::size_t from = r.position() / 8;
        w.bytes().insert(w.bytes().end(), rbsp.begin() + static_cast<std::ptrdiff_t>(from), rbsp.end());
        return w.bytes();
    }
    // CAVLC data follows the header without padding, so a header of another length moves each bit.
    // The last set bit is the stop bit: copying ends before it, and a new one is written with
    // zeros up to the byte boundary.
    std::size_t stop = r.size_bits();
    while (stop > r.position() && !r.bit_at(stop - 1)) --stop;
    if (stop <= r.position()) throw Unsupported{};
    copy_bits(r, r.position(), stop - 1, w);
    w.bit(true);
    while (!w.aligned()) w.bit(false);
    return w.bytes();
}

// Builds the result in out and moves it in at the end, so access_unit is unchanged when this
// returns false. An Unsupported failure is final for the object, as later pictures depend on the
// earlier ones being renumbered.
bool H264GroupRestart::rewrite(std::vector<std::uint8_t>& access_unit) {
    if (failed_) return false;
    // Taken before the loop because the first slice sets frame_num_shift_, while further slices of
    // the same picture must still become IDR slices.
    const bool first_picture = !frame_num_shift_.has_value();
    std::vector<std::uint8_t> out;
    out.reserve(access_unit.size() + 16);
    bool saw_slice = false;
    try {
        for (const auto& u : annexb_unit_spans(access_unit)) {
            const Bytes nal(access_unit.data() + u.begin, u.end - u.begin);
            const int type = nal[0] & 0x1F;
            out.insert(out.end(), {0, 0, 0, 1});
            // Read before the slices that follow in the same unit, which may already use the new
            // set.
            if (type == 7 || type == 8) {
                read_parameter_set(nal);
                saw_parameter_sets_ = true;
            }
            if (type == 5) throw Unsupported{};
            if (type == 1 && nal.size() > 1) {
                const auto rewritten = rewrite_slice(nal, first_picture, !saw_slice);
                saw_slice = true;
                append_escaped(*rewritten, out);
            } else {
                out.insert(out.end(), nal.begin(), nal.end());
            }
        }
    } catch (const Unsupported&) {
        failed_ = true;
        return false;
    }
    if (!saw_slice) {
        // The group needs a picture to start from; a later unit without slices returns false but
        // lets the next ones go on.
        if (first_picture) failed_ = true;
        return false;
    }
    access_unit = std::move(out);
    return true;
}

}  // namespace splicora
