// Restarting an H.264 stream at a copied group of pictures that opens with a non-IDR I picture.
//
// Copied after pictures of another encoder, such a group continues neither the frame numbers nor
// the picture order counts of what precedes it, and a decoder orders (or drops) its pictures
// against the earlier ones. Rewritten so that its I picture is an IDR picture and the frame
// numbers of the group count from 0, the group starts a coded video sequence of its own: every
// picture decodes to the same samples as in the source.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace splicora {

class H264GroupRestart {
public:
    // `extradata` holds the stream's parameter sets (avcC or Annex B), possibly none; parameter
    // sets inside the packets are read as they come.
    explicit H264GroupRestart(std::span<const std::uint8_t> extradata);

    // Rewrites one Annex B access unit of the group, in decoding order; the first one must hold
    // the group's I picture. Returns false, leaving the packet as it is, when the group cannot be
    // restarted (field pictures, slice groups, unknown parameter sets, a first picture that is not
    // an I picture); once that happened no later packet of the group is changed either.
    bool rewrite(std::vector<std::uint8_t>& access_unit);
    // Rewriting stopped for good (an IDR picture, which starts a sequence itself, or a unit that
    // cannot be rewritten).
    bool failed() const { return failed_; }
    // Whether the access units rewritten so far carried the parameter sets they use (else the
    // restarted group needs those of the stream's extradata in front of it).
    bool saw_parameter_sets() const { return saw_parameter_sets_; }

    struct Sps {
        int log2_max_frame_num = 4;
        int poc_type = 0;
        int log2_max_poc_lsb = 4;
        bool delta_pic_order_always_zero = false;
        bool frame_mbs_only = true;
        bool separate_colour_plane = false;
        int chroma_array_type = 1;
    };
    struct Pps {
        int sps_id = 0;
        bool cabac = false;
        bool bottom_field_pic_order_present = false;
        bool redundant_pic_cnt_present = false;
        bool deblocking_filter_control_present = false;
        bool weighted_pred = false;
        int weighted_bipred_idc = 0;
        bool single_slice_group = true;
        std::uint32_t num_ref_idx_l0 = 1;
        std::uint32_t num_ref_idx_l1 = 1;
    };

private:
    void read_parameter_set(std::span<const std::uint8_t> nal);
    std::optional<std::vector<std::uint8_t>> rewrite_slice(std::span<const std::uint8_t> nal, bool first_picture,
                                                           bool new_picture);

    std::map<int, Sps> sps_;
    std::map<int, Pps> pps_;
    std::optional<std::int64_t> frame_num_shift_;
    std::int64_t last_frame_num_ = 0;       // rewritten frame number of the previous picture
    std::int64_t unwrapped_frame_num_ = 0;  // the same, counted on from the IDR picture without wrapping
    bool failed_ = false;
    bool saw_parameter_sets_ = false;
};

}  // namespace splicora
