/*
 * Walks H.264 and H.265 payloads unit by unit, picks the type that stands for a packet and
 * converts between start codes and length fields. Two kinds of walker differ in strictness:
 * scan_nal_units_generic collects what a callback reads from each header and keeps what it found
 * before damage, while length_prefixed_unit_spans rejects a whole payload whose lengths do not add
 * up. Packet-level questions scan first, then apply a rule to the resulting list. Conversions take
 * byte ranges from the span functions and pass each unit to append_framed. Length-prefixed paths
 * read four-byte lengths, so a stream should pass declares_four_byte_lengths before it is handed
 * to them.
 */
#include "splicora/nal_tools.h"

#include <algorithm>
#include <cstring>

namespace splicora {

namespace {

// The caller guarantees four bytes from `at`. Each byte is widened to unsigned before the shift,
// because a byte of 0x80 or more shifted by 24 as an int would reach the sign bit.
std::uint32_t read_be32(Bytes data, std::size_t at) {
    return (static_cast<std::uint32_t>(data[at]) << 24) | (static_cast<std::uint32_t>(data[at + 1]) << 16) |
           (static_cast<std::uint32_t>(data[at + 2]) << 8) | static_cast<std::uint32_t>(data[at + 3]);
}

// First 00 00 01 at or after `from`; -1 when there is none.
std::int64_t find_start_code_3(Bytes data, std::size_t from) {
    const std::size_t n = data.size();
    std::size_t i = from;
    while (i + 3 <= n) {
        // Searches for the rarer 01 and then looks back at two bytes. Starting at i + 2 keeps the
        // hit's two predecessors at or after `from`, and the loop condition leaves at least one
        // byte to search.
        const void* hit = std::memchr(data.data() + i + 2, 0x01, n - i - 2);
        if (!hit) return -1;
        const std::size_t one = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - data.data());
        if (data[one - 1] == 0 && data[one - 2] == 0) return static_cast<std::int64_t>(one - 2);
        // In 00 00 02 01 00 00 01 the first 01 is at 3 and fails, so i becomes 2, the search
        // resumes at 4, finds the 01 at 6 and returns 4.
        i = one - 1;  // the next candidate ends after this 01
    }
    return -1;
}

Bytes as_bytes(const std::uint8_t* data, int size) {
    // A negative size has to be caught here: cast to size_t it would become a huge span.
    if (!data || size <= 0) return {};
    return Bytes(data, static_cast<std::size_t>(size));
}

// False for an absent type, so predicates that accept an absent type must test for it themselves.
bool in_range(NalType t, int lo, int hi) { return t && *t >= lo && *t <= hi; }

}  // namespace

NalFraming nal_framing_of(const std::uint8_t* extradata, int size) {
    return extradata && size > 0 && extradata[0] == 1 ? NalFraming::LENGTH_PREFIXED : NalFraming::ANNEX_B;
}

// Drops the forbidden bit and nal_ref_idc: 0x67 gives 7, an SPS.
int extract_h264_nal_type(Bytes data, std::size_t offset) { return data[offset] & 0x1F; }

// The type sits between the forbidden bit and the top bit of the layer id: 0x42 gives 33, an SPS.
int extract_h265_nal_type(Bytes data, std::size_t offset) { return (data[offset] >> 1) & 0x3F; }

// The result holds whatever the callback returns, not necessarily types: the non-reference tests
// pass callbacks that return whole headers. The callback may read `min_header_bytes` bytes at its
// offset, which every call below has checked to be present.
std::vector<int> scan_nal_units_generic(Bytes packet_data, ExtractNalType extract_nal_type,
                                        std::size_t min_header_bytes, NalFraming framing) {
    std::vector<int> types;
    const std::int64_t data_len = static_cast<std::int64_t>(packet_data.size());
    const std::int64_t header = static_cast<std::int64_t>(min_header_bytes);
    const std::int64_t min_packet_size = (framing == NalFraming::ANNEX_B ? 3 : 4) + header;
    // Also guarantees the four bytes that the DETECT guess reads next.
    if (packet_data.empty() || data_len < min_packet_size) return types;

    bool length_prefixed = framing == NalFraming::LENGTH_PREFIXED;
    if (framing == NalFraming::DETECT) {
        // A 4-byte start code reads as length 1 and so counts as Annex B. The 3-byte code in 00 00
        // 01 67 reads as 359, which passes for a length once the packet has 363 bytes or more.
        const std::int64_t nal_length = read_be32(packet_data, 0);
        length_prefixed = nal_length > 4 && nal_length <= data_len - 4;
    }
    if (length_prefixed) {
        // Length-prefixed units.
        std::int64_t i = 0;
        while (i < data_len - 4) {
            const std::int64_t nal_len = read_be32(packet_data, static_cast<std::size_t>(i));
            // Stops at the first impossible length but keeps the types already read. A zero length
            // ends the walk too, whereas length_prefixed_unit_spans steps over it. The 64-bit
            // arithmetic holds any 32-bit length without wrapping.
            if (nal_len < header || nal_len > data_len - i - 4) break;
            types.push_back(extract_nal_type(packet_data, static_cast<std::size_t>(i + 4)));
            i += 4 + nal_len;
        }
        return types;
    }

    // Annex B start codes. A 4-byte code 00 00 00 01 at p holds a 3-byte code at p + 1, so the
    // 4-byte code wins exactly when the first 3-byte code is preceded by a zero byte at or after pos.
    std::int64_t pos = 0;
    while (pos < data_len - (3 + header)) {
        const std::int64_t idx3 = find_start_code_3(packet_data, static_cast<std::size_t>(pos));
        if (idx3 < 0) break;
        const std::int64_t idx4 = idx3 - 1;
        // Both branches reach the same header byte, since idx4 + 4 equals idx3 + 3. In 00 00 00 01
        // 67, idx3 is 1, idx4 is 0 and the header is at 4.
        if (idx4 >= pos && packet_data[static_cast<std::size_t>(idx4)] == 0) {
            if (idx4 + 4 + header <= data_len) {
                types.push_back(extract_nal_type(packet_data, static_cast<std::size_t>(idx4 + 4)));
            }
            // Moves past the code even when too few header bytes follow it, so the loop always
            // advances.
            pos = idx4 + 4;
        } else {
            if (idx3 + 3 + header <= data_len) {
                types.push_back(extract_nal_type(packet_data, static_cast<std::size_t>(idx3 + 3)));
            }
            pos = idx3 + 3;
        }
    }
    return types;
}

std::vector<int> scan_h264_nal_units(Bytes packet_data, NalFraming framing) {
    return scan_nal_units_generic(packet_data, &extract_h264_nal_type, 1, framing);
}

// Asks for both header bytes although the type needs just the first, so a unit cut off inside its
// header is not counted.
std::vector<int> scan_h265_nal_units(Bytes packet_data, NalFraming framing) {
    return scan_nal_units_generic(packet_data, &extract_h265_nal_type, 2, framing);
}

std::vector<int> get_h264_nal_unit_types_all(Bytes packet_data) { return scan_h264_nal_units(packet_data); }

// The types 9, 7, 8, 5 give 5 with parameters, 9, 6, 1 give 1 without, and 9, 7 give 9 with.
H264KeyframeInfo h264_keyframe_info_from_types(const std::vector<int>& types) {
    if (types.empty()) return {std::nullopt, false};
    const bool params = std::any_of(types.begin(), types.end(), [](int t) { return t == 7 || t == 8; });
    // The whole list is searched for an IDR slice before other slices are considered, so its
    // position does not matter.
    if (std::find(types.begin(), types.end(), 5) != types.end()) return {5, params};
    for (int t : types) {
        if (t >= 1 && t <= 4) return {t, params};
    }
    return {types.front(), params};
}

H264KeyframeInfo get_h264_keyframe_info(Bytes packet_data, NalFraming framing) {
    return h264_keyframe_info_from_types(scan_h264_nal_units(packet_data, framing));
}

H264KeyframeInfo get_h264_keyframe_info(const std::uint8_t* data, int size, NalFraming framing) {
    return get_h264_keyframe_info(as_bytes(data, size), framing);
}

NalType get_h264_nal_unit_type(Bytes packet_data) { return get_h264_keyframe_info(packet_data).nal_type; }

// Each pass covers the whole list before the next begins, so priority beats position: 1, 21 gives
// 21, and 35, 32, 33, 34, 19 gives 19.
NalType h265_nal_unit_type_from_types(const std::vector<int>& types) {
    if (types.empty()) return std::nullopt;
    for (int t : types) {
        if (t >= 16 && t <= 20) return t;
    }
    if (std::find(types.begin(), types.end(), 21) != types.end()) return 21;
    for (int t : types) {
        if (t >= 0 && t <= 15) return t;
    }
    return types.front();
}

NalType get_h265_nal_unit_type(Bytes packet_data, NalFraming framing) {
    return h265_nal_unit_type_from_types(scan_h265_nal_units(packet_data, framing));
}

NalType get_h265_nal_unit_type(const std::uint8_t* data, int size, NalFraming framing) {
    return get_h265_nal_unit_type(as_bytes(data, size), framing);
}

// Parameter sets count here because a packet whose chosen type is 32 to 34 had no picture type
// from 0 to 21.
bool is_h265_cut_point_nal(NalType t) { return !t || in_range(t, 16, 21) || in_range(t, 32, 34); }
// Leaves out CRA (21): its RASL pictures may refer to pictures before it, so decoding cannot start
// there without losing them.
bool is_h265_clean_cut_point(NalType t) { return !t || in_range(t, 16, 20); }
bool is_h264_clean_cut_point(NalType t) { return !t || *t == 5; }
// Unlike the cut point tests, this and the RADL test answer false for an absent type.
bool is_rasl_nal_type(NalType t) { return in_range(t, 8, 9); }
bool is_radl_nal_type(NalType t) { return in_range(t, 6, 7); }
// Answers false whenever the packet does not show otherwise: unknown framing, no slices, or a
// single slice that may be referred to.
bool is_h264_non_reference_picture(Bytes packet_data, NalFraming framing) {
    if (framing == NalFraming::DETECT) return false;
    // The whole header byte: forbidden bit, nal_ref_idc and type.
    const auto header_byte = [](Bytes data, std::size_t offset) { return static_cast<int>(data[offset]); };
    bool slices = false;
    for (const int header : scan_nal_units_generic(packet_data, header_byte, 1, framing)) {
        const int type = header & 0x1F;
        if (type < 1 || type > 5) continue;
        // The mask 0x60 is nal_ref_idc. Header 0x01 is a slice nothing refers to, while 0x41 has
        // nal_ref_idc 2 and settles the answer for the whole packet. An IDR slice is refused
        // whatever its nal_ref_idc.
        if ((header & 0x60) != 0 || type == 5) return false;
        slices = true;
    }
    return slices;
}

std::optional<int> h265_highest_temporal_id(const std::vector<std::vector<std::uint8_t>>& units) {
    constexpr int SPS = 33;
    std::optional<int> highest;
    for (const auto& unit : units) {
        // Two bytes of unit header, then sps_video_parameter_set_id (4 bits) and
        // sps_max_sub_layers_minus1 (3 bits).
        if (unit.size() < 3 || ((unit[0] >> 1) & 0x3F) != SPS) continue;
        // The mask drops the nesting flag below the field and the parameter set id above it: 0x03
        // gives 1. With several sequence parameter sets the largest value wins.
        highest = std::max(highest.value_or(0), (unit[2] >> 1) & 7);
    }
    return highest;
}

// `highest_temporal_id` is meant to come from h265_highest_temporal_id; a value below the stream's
// real one would let through pictures that higher sub-layers refer to.
bool is_h265_non_reference_picture(Bytes packet_data, NalFraming framing, int highest_temporal_id) {
    if (framing == NalFraming::DETECT) return false;
    // Both header bytes: forbidden bit, type, layer and TemporalId + 1.
    const auto header_bytes = [](Bytes data, std::size_t offset) {
        return (static_cast<int>(data[offset]) << 8) | static_cast<int>(data[offset + 1]);
    };
    bool pictures = false;
    for (const int header : scan_nal_units_generic(packet_data, header_bytes, 2, framing)) {
        // With both bytes in one number, 0x0403 gives type 2 (TSA_N) and TemporalId 2. The layer
        // id between the two fields is ignored.
        const int type = (header >> 9) & 0x3F;
        if (type > 31) continue;  // not a picture unit
        const int temporal_id = (header & 7) - 1;
        // The non-reference types from 0 to 8 are the even ones. Reserved types above 8 are
        // refused as well, even where their number is even.
        if (type > 8 || type % 2 != 0 || temporal_id != highest_temporal_id) return false;
        pictures = true;
    }
    return pictures;
}

bool is_leading_picture_nal_type(NalType t) { return is_rasl_nal_type(t) || is_radl_nal_type(t); }

const std::map<int, std::string_view>& h264_nal_names() {
    // Built once on first use, which the language makes thread-safe. The returned reference and
    // the names, being literals, stay valid while the program runs.
    static const std::map<int, std::string_view> names = {{1, "Slice"}, {2, "DPA"}, {3, "DPB"}, {4, "DPC"}, {5, "IDR"},
                                                          {6, "SEI"},   {7, "SPS"}, {8, "PPS"}, {9, "AUD"}};
    return names;
}

const std::map<int, std::string_view>& h265_nal_names() {
    static const std::map<int, std::string_view> names = {
        {0, "TRAIL_N"},   {1, "TRAIL_R"},     {2, "TSA_N"},     {3, "TSA_R"},       {4, "STSA_N"},
        {5, "STSA_R"},    {6, "RADL_N"},      {7, "RADL_R"},    {8, "RASL_N"},      {9, "RASL_R"},
        {16, "BLA_W_LP"}, {17, "BLA_W_RADL"}, {18, "BLA_N_LP"}, {19, "IDR_W_RADL"}, {20, "IDR_N_LP"},
        {21, "CRA"},      {32, "VPS"},        {33, "SPS"},      {34, "PPS"},        {35, "AUD"}};
    return names;
}

// Bytes before the first start code belong to no unit. In 00 00 01 09 F0 00 00 00 01 67 the codes
// begin at 0 and 5, giving the units [3, 5) and [9, 10).
std::vector<NalUnitSpan> annexb_unit_spans(Bytes data) {
    std::vector<std::size_t> starts;  // first byte after each start code
    std::vector<std::size_t> code_at;
    for (std::int64_t at = find_start_code_3(data, 0); at >= 0;
         at = find_start_code_3(data, static_cast<std::size_t>(at) + 3)) {
        const auto i = static_cast<std::size_t>(at);
        // A zero in front belongs to the 4-byte form of the code, so the unit before must end
        // ahead of it.
        code_at.push_back(i > 0 && data[i - 1] == 0 ? i - 1 : i);
        starts.push_back(i + 3);
    }
    std::vector<NalUnitSpan> units;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        std::size_t end = k + 1 < starts.size() ? code_at[k + 1] : data.size();
        while (end > starts[k] && data[end - 1] == 0) --end;  // trailing zero bytes
        // Two start codes in a row, or zeros alone between them, leave nothing to report.
        if (end > starts[k]) units.push_back({starts[k], end});
    }
    return units;
}

// An empty payload gives an empty list, not an absent one: absence means damage.
std::optional<std::vector<NalUnitSpan>> length_prefixed_unit_spans(Bytes data) {
    std::vector<NalUnitSpan> units;
    std::size_t at = 0;
    while (at < data.size()) {
        if (data.size() - at < 4) return std::nullopt;
        const std::size_t length = read_be32(data, at);
        at += 4;
        // Compares with what is left instead of adding to `at`, so a huge length cannot wrap. For
        // 00 00 00 02 09 F0 the unit is [4, 6); a length of 3 there makes the whole result absent.
        if (length > data.size() - at) return std::nullopt;
        if (length > 0) units.push_back({at, at + length});
        at += length;
    }
    return units;
}

std::vector<NalUnitSpan> nal_unit_spans(Bytes data, NalFraming framing) {
    if (framing == NalFraming::ANNEX_B) return annexb_unit_spans(data);
    // Turns damage into an empty list; callers that must tell the two apart use
    // length_prefixed_unit_spans.
    return length_prefixed_unit_spans(data).value_or(std::vector<NalUnitSpan>{});
}

namespace {

// The unit must be shorter than 4 GiB, since its size is cut to 32 bits. Its bytes are copied
// unchanged, so the unit has to carry its emulation prevention bytes already.
void append_framed(std::vector<std::uint8_t>& out, Bytes unit, NalFraming framing) {
    const auto n = static_cast<std::uint32_t>(unit.size());
    if (framing == NalFraming::LENGTH_PREFIXED) {
        out.insert(out.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                               static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    } else {
        out.insert(out.end(), {0, 0, 0, 1});
    }
    out.insert(out.end(), unit.begin(), unit.end());
}

}  // namespace

std::vector<std::uint8_t> to_length_prefixed(Bytes annexb) {
    std::vector<std::uint8_t> out;
    // A 3-byte start code grows by one byte when it becomes a length, so the slack covers sixteen
    // of them before the vector has to grow.
    out.reserve(annexb.size() + 16);
    for (const NalUnitSpan& u : annexb_unit_spans(annexb))
        append_framed(out, annexb.subspan(u.begin, u.end - u.begin), NalFraming::LENGTH_PREFIXED);
    return out;
}

std::optional<std::vector<std::uint8_t>> to_annexb(Bytes length_prefixed) {
    const auto units = length_prefixed_unit_spans(length_prefixed);
    if (!units) return std::nullopt;
    std::vector<std::uint8_t> out;
    // Lengths and start codes are both four bytes here and empty units are dropped, so the output
    // never outgrows the input.
    out.reserve(length_prefixed.size());
    for (const NalUnitSpan& u : *units)
        append_framed(out, length_prefixed.subspan(u.begin, u.end - u.begin), NalFraming::ANNEX_B);
    return out;
}

std::vector<std::uint8_t> framed_units(const std::vector<std::vector<std::uint8_t>>& units, NalFraming framing) {
    std::vector<std::uint8_t> out;
    // An empty entry is not skipped: it adds its start code or zero length with nothing behind it.
    for (const auto& u : units) append_framed(out, u, framing);
    return out;
}

std::vector<std::vector<std::uint8_t>> extradata_parameter_sets(Bytes extradata, bool hevc) {
    std::vector<std::vector<std::uint8_t>> units;
    // The same first-byte test as in nal_framing_of; `hevc` plays no part for Annex B extradata.
    if (extradata.empty() || extradata[0] != 1) {
        for (const NalUnitSpan& u : annexb_unit_spans(extradata))
            units.emplace_back(extradata.begin() + static_cast<std::ptrdiff_t>(u.begin),
                               extradata.begin() + static_cast<std::ptrdiff_t>(u.end));
        return units;
    }
    std::size_t at = 0;
    // A unit behind its 2-byte length; false when the record ends first.
    const auto read_unit = [&] {
        // Relies on `at` never exceeding the size, or the unsigned subtraction would wrap. The
        // checks before each advance keep that true.
        if (extradata.size() - at < 2) return false;
        const std::size_t length = (static_cast<std::size_t>(extradata[at]) << 8) | extradata[at + 1];
        at += 2;
        if (length > extradata.size() - at) return false;
        // An empty unit is left out of the result but still uses up one of the declared count.
        if (length > 0)
            units.emplace_back(extradata.begin() + static_cast<std::ptrdiff_t>(at),
                               extradata.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        return true;
    };
    if (hevc) {
        // hvcC: 22 bytes of profile and format, the number of arrays, then per array its type
        // byte, its unit count and the units.
        at = 22;
        if (extradata.size() <= at) return units;
        const int arrays = extradata[at++];
        for (int a = 0; a < arrays; ++a) {
            // The array's type byte is stepped over unread, so units other than parameter sets,
            // such as SEI, are returned too if the record stores them.
            if (extradata.size() - at < 3) return units;
            const int count = (extradata[at + 1] << 8) | extradata[at + 2];
            at += 3;
            for (int i = 0; i < count; ++i)
                if (!read_unit()) return units;
        }
        return units;
    }
    // avcC: version, profile, compatibility, level, length size, SPS count, SPS..., PPS count, PPS...
    at = 5;
    for (int kind = 0; kind < 2; ++kind) {
        if (extradata.size() <= at) return units;
        // The SPS count shares its byte with three reserved bits, so 0xE1 means one SPS; the PPS
        // count uses the whole byte. Anything after the PPS units is not read.
        const int count = kind == 0 ? (extradata[at] & 0x1F) : extradata[at];
        ++at;
        for (int i = 0; i < count; ++i)
            if (!read_unit()) return units;
    }
    return units;
}

bool declares_four_byte_lengths(Bytes extradata, bool hevc) {
    const std::size_t at = hevc ? 21 : 4;
    // The low two bits hold the length size minus one, so 3 means four bytes. Annex B, empty and
    // too short extradata give false.
    return extradata.size() > at && extradata[0] == 1 && (extradata[at] & 3) == 3;
}

std::optional<std::string_view> nal_type_name(std::string_view codec_name, int nal_type) {
    const std::map<int, std::string_view>* names = codec_name == "h264"   ? &h264_nal_names()
                                                   : codec_name == "hevc" ? &h265_nal_names()
                                                                          : nullptr;
    if (!names) return std::nullopt;
    const auto it = names->find(nal_type);
    if (it == names->end()) return std::nullopt;
    // Stays valid after the call, as it views a string literal held by the static map.
    return it->second;
}

}  // namespace splicora
