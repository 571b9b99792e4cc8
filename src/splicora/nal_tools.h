// Finding the NAL units of one H.264 or H.265 packet, reading their types, choosing the type that
// stands for the packet, classifying types as cut points and leading pictures, and the short names
// of the types.
//
// A payload is walked as 4-byte big-endian length-prefixed units or searched for Annex B start
// codes. Which of the two a stream uses is decided once from its codec parameters' extradata
// (nal_framing_of); without that knowledge (DETECT) it is guessed from the packet's own bytes,
// which a packet that starts with a 3-byte start code can mislead. All functions are stateless
// and thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace splicora {

using NalType = std::optional<int>;
using Bytes = std::span<const std::uint8_t>;

enum class NalFraming { DETECT, ANNEX_B, LENGTH_PREFIXED };

// The framing of a stream's packets from its extradata: an avcC or hvcC record (first byte 1)
// means length-prefixed units, anything else (Annex B parameter sets, or none) Annex B.
NalFraming nal_framing_of(const std::uint8_t* extradata, int size);

// Type of the unit header byte at `offset` (the caller guarantees it is inside `data`).
int extract_h264_nal_type(Bytes data, std::size_t offset);  // b & 0x1F
int extract_h265_nal_type(Bytes data, std::size_t offset);  // (b >> 1) & 0x3F

using ExtractNalType = int (*)(Bytes data, std::size_t offset);

// Types of all units in the payload, in payload order. `min_header_bytes` bytes of unit header
// must be present after a length field or start code (1 for H.264, 2 for H.265).
std::vector<int> scan_nal_units_generic(Bytes packet_data, ExtractNalType extract_nal_type,
                                        std::size_t min_header_bytes, NalFraming framing = NalFraming::DETECT);
std::vector<int> scan_h264_nal_units(Bytes packet_data, NalFraming framing = NalFraming::DETECT);
std::vector<int> scan_h265_nal_units(Bytes packet_data, NalFraming framing = NalFraming::DETECT);

std::vector<int> get_h264_nal_unit_types_all(Bytes packet_data);

struct H264KeyframeInfo {
    NalType nal_type;        // IDR (5) if present, else the first slice type 1..4, else the first type
    bool has_inband_params;  // an SPS (7) or PPS (8) is present
    bool operator==(const H264KeyframeInfo&) const = default;
};
H264KeyframeInfo get_h264_keyframe_info(Bytes packet_data, NalFraming framing = NalFraming::DETECT);
// The rule of get_h264_keyframe_info applied to an already scanned type list.
H264KeyframeInfo h264_keyframe_info_from_types(const std::vector<int>& types);
NalType get_h264_nal_unit_type(Bytes packet_data);

// BLA/IDR (16..20) first in list order, else CRA (21), else the first picture type 0..15, else
// the first type; absent when no unit is found.
NalType get_h265_nal_unit_type(Bytes packet_data, NalFraming framing = NalFraming::DETECT);
// Same, for an FFmpeg packet's data and size (a null pointer or a size <= 0 holds no units).
NalType get_h265_nal_unit_type(const std::uint8_t* data, int size, NalFraming framing = NalFraming::DETECT);
H264KeyframeInfo get_h264_keyframe_info(const std::uint8_t* data, int size, NalFraming framing = NalFraming::DETECT);
NalType h265_nal_unit_type_from_types(const std::vector<int>& types);

// True when the H.264 packet holds a picture no other picture refers to: it has slice units
// (types 1 to 5) and all of them have nal_ref_idc 0. `framing` must be known (not DETECT).
bool is_h264_non_reference_picture(Bytes packet_data, NalFraming framing);

// The highest TemporalId an H.265 stream may use: the largest sps_max_sub_layers_minus1 of the
// sequence parameter sets among `units` (unit header first); absent when there is none.
std::optional<int> h265_highest_temporal_id(const std::vector<std::vector<std::uint8_t>>& units);

// True when the H.265 packet holds a picture no other picture refers to: it has picture units and
// all of them are sub-layer non-reference pictures (TRAIL_N, TSA_N, STSA_N, RADL_N, RASL_N) of the
// highest sub-layer, `highest_temporal_id` (pictures of the same sub-layer never refer to them,
// and no higher sub-layer exists). `framing` must be known (not DETECT).
bool is_h265_non_reference_picture(Bytes packet_data, NalFraming framing, int highest_temporal_id);

bool is_h265_cut_point_nal(NalType nal_type);        // absent, or 16..21, 32..34
bool is_h265_clean_cut_point(NalType nal_type);      // absent, or 16..20
bool is_h264_clean_cut_point(NalType nal_type);      // absent, or 5
bool is_rasl_nal_type(NalType nal_type);             // 8, 9
bool is_radl_nal_type(NalType nal_type);             // 6, 7
bool is_leading_picture_nal_type(NalType nal_type);  // 6..9

// Short names of H.264 NAL unit types (9 entries: 1 "Slice" to 9 "AUD").
const std::map<int, std::string_view>& h264_nal_names();
// Short names of H.265 NAL unit types (20 entries; types 10 to 15 and 22 to 31 have no name).
const std::map<int, std::string_view>& h265_nal_names();
// ---- framing -------------------------------------------------------------------------------

// One unit of a payload: its bytes [begin, end), header included, framing excluded.
struct NalUnitSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const NalUnitSpan&) const = default;
};

// The units between Annex B start codes (3 or 4 bytes), without their trailing zero bytes; empty
// units are left out.
std::vector<NalUnitSpan> annexb_unit_spans(Bytes data);
// The units of a payload of 4-byte big-endian lengths; absent when the lengths do not tile the
// payload exactly (a damaged packet).
std::optional<std::vector<NalUnitSpan>> length_prefixed_unit_spans(Bytes data);

// The units of a payload in `framing` (not DETECT); none for a damaged length-prefixed payload.
std::vector<NalUnitSpan> nal_unit_spans(Bytes data, NalFraming framing);

// Each unit of `annexb` behind a 4-byte length, as MP4 and Matroska store them.
std::vector<std::uint8_t> to_length_prefixed(Bytes annexb);
// Each unit of a 4-byte length-prefixed payload behind a 4-byte start code; absent when the
// lengths do not tile the payload.
std::optional<std::vector<std::uint8_t>> to_annexb(Bytes length_prefixed);
// `units` one after the other in `framing` (not DETECT): 4-byte start codes or 4-byte lengths.
std::vector<std::uint8_t> framed_units(const std::vector<std::vector<std::uint8_t>>& units, NalFraming framing);

// The parameter sets of a stream's extradata, in record order: an avcC record's SPS and PPS
// units (`hevc` false), an hvcC record's units of all its arrays (`hevc` true), or the units of
// Annex B extradata. A damaged record gives the units read before the damage.
std::vector<std::vector<std::uint8_t>> extradata_parameter_sets(Bytes extradata, bool hevc);
// Whether an avcC or hvcC record declares 4-byte unit lengths.
bool declares_four_byte_lengths(Bytes extradata, bool hevc);

// The name of `nal_type` for the video codec `codec_name` ("h264" or "hevc"); absent for any other
// codec and for a type without a name.
std::optional<std::string_view> nal_type_name(std::string_view codec_name, int nal_type);

}  // namespace splicora
