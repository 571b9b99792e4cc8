// The restarts of copied groups: a copied group that follows other pictures than its own source's
// previous group starts anew (H.264 as a coded video sequence of its own, H.265 at a BLA picture,
// MPEG-1/2 renumbered from its I-picture), and copied keyframes get the source's parameter sets.
#include "splicora/video_cutter.h"

#include "splicora/h264_restart.h"
#include "splicora/mpeg2_restart.h"
#include "splicora/nal_tools.h"
#include "splicora/video_cutter_internal.h"

#include <utility>

namespace splicora {

using namespace video_cutting;

bool VideoCutter::follows_other_pictures(const CutSegment& s) const {
    return (is_first_remuxed_segment_ && s.gop_index > 0) ||
           (last_remuxed_segment_gop_index_ && s.gop_index > *last_remuxed_segment_gop_index_ + 1);
}

namespace {

constexpr int HEVC_BLA_W_LP = 16;
constexpr int HEVC_BLA_W_RADL = 17;
constexpr int HEVC_BLA_N_LP = 18;
constexpr int HEVC_CRA = 21;
constexpr int HEVC_LAST_IRAP = 23;
constexpr int H264_IDR = 5;
constexpr int H264_SPS = 7;
constexpr int H264_PPS = 8;

}  // namespace

// A copied packet in the source's length-prefixed framing gets the source's parameter sets in
// front of its IDR picture (H.264, unless it brings parameter sets of its own before it) or its
// random-access picture (H.265), where FFmpeg's conversion to Annex B puts them. False for a
// packet whose unit lengths do not fit it.
bool VideoCutter::add_source_parameter_sets(AVPacket* p) const {
    const Bytes data = packet_bytes(p);
    const auto units = length_prefixed_unit_spans(data);
    if (!units) return false;
    if (source_parameter_sets_.empty()) return true;
    const bool hevc = in_codec_name_ == "hevc";
    std::optional<std::size_t> at;
    for (const NalUnitSpan& u : *units) {
        if (hevc) {
            const int type = extract_h265_nal_type(data, u.begin);
            if (type >= HEVC_BLA_W_LP && type <= HEVC_LAST_IRAP) at = u.begin - 4;
        } else {
            const int type = extract_h264_nal_type(data, u.begin);
            if (type == H264_SPS || type == H264_PPS) return true;
            if (type == H264_IDR) at = u.begin - 4;
        }
        if (at) break;
    }
    if (!at) return true;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(data.size() + source_parameter_sets_.size());
    bytes.insert(bytes.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(*at));
    bytes.insert(bytes.end(), source_parameter_sets_.begin(), source_parameter_sets_.end());
    bytes.insert(bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(*at), data.end());
    replace_payload(p, bytes);
    return true;
}

// A copied H.264 group that opens with a non-IDR I picture and follows pictures that are not the
// source's previous group is made to start a coded video sequence of its own (see
// H264GroupRestart); the groups copied after it in the same run, continuous in the source, are
// renumbered by the same rule, so that their frame numbers go on from the restarted ones. The run
// ends at an IDR picture (which restarts the numbering itself) or at a re-encoded stretch.
void VideoCutter::restart_copied_h264_group(PacketList& packets, std::size_t from, bool continuing) {
    if (in_codec_name_ != "h264" || from >= packets.size()) return;
    if (!continuing) {
        h264_restart_.reset();
        const AVPacket* first = packets[from].get();
        const Bytes head = packet_bytes(first);
        if (output_framing_ == NalFraming::ANNEX_B && !is_annexb(head.data(), head.size())) return;
        if (get_h264_keyframe_info(head, output_framing_).nal_type != 1) return;
        const AVCodecParameters* par = in_stream_->codecpar;
        h264_restart_ = std::make_unique<H264GroupRestart>(std::span<const std::uint8_t>(
            par->extradata, par->extradata ? static_cast<std::size_t>(par->extradata_size) : 0));
    }
    if (!h264_restart_) return;
    for (std::size_t i = from; i < packets.size(); ++i) {
        AVPacket* p = packets[i].get();
        // The rewrite reads and writes Annex B.
        std::vector<std::uint8_t> bytes;
        if (output_framing_ == NalFraming::LENGTH_PREFIXED) {
            auto annexb = to_annexb(packet_bytes(p));
            if (!annexb) continue;
            bytes = std::move(*annexb);
        } else {
            bytes.assign(p->data, p->data + p->size);
        }
        const bool first_of_run = !continuing && i == from;
        const bool needs_parameter_sets = first_of_run && !h264_restart_->saw_parameter_sets();
        if (!h264_restart_->rewrite(bytes)) {
            if (h264_restart_->failed()) {
                h264_restart_.reset();
                return;
            }
            continue;
        }
        if (output_framing_ == NalFraming::LENGTH_PREFIXED) bytes = to_length_prefixed(bytes);
        if (needs_parameter_sets && !h264_restart_->saw_parameter_sets()) {
            // The source keeps its parameter sets in the extradata only (MP4's avcC), and they are
            // put in front of IDR pictures only: the new IDR picture gets them too, for the
            // containers that carry no extradata and after re-encoded pictures, whose parameter
            // sets have the same numbers.
            bytes.insert(bytes.begin(), source_parameter_sets_.begin(), source_parameter_sets_.end());
        }
        replace_payload(p, bytes);
    }
}

// A copied H.265 group that opens with a CRA picture and follows pictures that are not the
// source's previous group: its CRA slices are marked as BLA slices, so that the decoder starts a
// new coded video sequence there (picture order counts begin again instead of being placed after
// the encoder's pictures). BLA_W_RADL when decodable leading pictures (RADL) are copied with it,
// BLA_N_LP when no leading picture is; leading pictures that refer to the previous group (RASL)
// are re-encoded before the group is copied (hybrid_recode_segment) and never copied after a cut.
void VideoCutter::restart_copied_h265_group(PacketList& packets, std::size_t from) const {
    if (in_codec_name_ != "hevc" || from >= packets.size()) return;
    AVPacket* first = packets[from].get();
    if (get_h265_nal_unit_type(packet_bytes(first), output_framing_) != HEVC_CRA) return;
    bool radl = false;
    bool rasl = false;
    for (std::size_t i = from + 1; i < packets.size(); ++i) {
        const NalType t = get_h265_nal_unit_type(packet_bytes(packets[i].get()), output_framing_);
        if (!is_leading_picture_nal_type(t)) break;
        radl = radl || is_radl_nal_type(t);
        rasl = rasl || is_rasl_nal_type(t);
    }
    const int bla = rasl ? HEVC_BLA_W_LP : radl ? HEVC_BLA_W_RADL : HEVC_BLA_N_LP;
    cut::check_av(av_packet_make_writable(first), "Cannot copy packet");
    for (const NalUnitSpan& u : nal_unit_spans(packet_bytes(first), output_framing_)) {
        std::uint8_t& header = first->data[u.begin];
        if (((header >> 1) & 0x3F) == HEVC_CRA) header = static_cast<std::uint8_t>((header & 0x81) | (bla << 1));
    }
}

bool VideoCutter::is_mpeg12_video() const { return in_codec_name_ == "mpeg2video" || in_codec_name_ == "mpeg1video"; }

// A copied MPEG-1/2 open group whose leading B-pictures were re-encoded in front of it is
// renumbered to start at its I-picture (see restart_mpeg2_group).
void VideoCutter::restart_copied_mpeg2_group(PacketList& packets, std::size_t from) const {
    if (!is_mpeg12_video() || from >= packets.size()) return;
    std::vector<std::span<std::uint8_t>> units;
    for (std::size_t i = from; i < packets.size(); ++i) {
        AVPacket* p = packets[i].get();
        cut::check_av(av_packet_make_writable(p), "Cannot copy packet");
        units.emplace_back(p->data, p->data ? static_cast<std::size_t>(p->size) : 0);
    }
    restart_mpeg2_group(units);
}

}  // namespace splicora
