/*
 * Decodes the configuration records of H.264, H.265, AAC and Opus tracks, reads picture order from
 * H.264 slices, and builds ADTS headers, Ogg Opus pages and decoder extradata. The record parsers
 * share the bounds-checked big-endian readers and answer absent for data that is cut short or that
 * they don't accept. The H.264 path strips emulation prevention bytes and then reads bit by bit;
 * parse_sps_for_poc must run first, because its field widths tell parse_slice_poc where the slice
 * fields lie. The builders work the other way round from the config structs and throw
 * Mp4BuildError when a checked value doesn't fit its field.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

#include <limits>

namespace vlr::media {

namespace {

// Compares the bytes left with the width rather than computing offset + width, a sum that could
// wrap for an offset near 2^64 read from a broken file.
void check_field(ByteView data, std::uint64_t offset, std::uint64_t width) {
    if (remaining_bytes(data, offset) < width)
        throw Mp4RangeError(std::to_string(width * 8) + "-bit field at offset " + std::to_string(offset) +
                            " lies outside the " + std::to_string(data.size()) + " bytes read");
}

std::uint64_t read_be(ByteView data, std::uint64_t offset, std::uint64_t width) {
    check_field(data, offset, width);
    std::uint64_t value = 0;
    // Most significant byte first: the bytes 01 02 with width 2 give 0x0102, which is 258. The
    // widths in use are 1, 2, 4 and 8, so the value fits 64 bits.
    for (std::uint64_t i = 0; i < width; ++i) value = (value << 8) | data[offset + i];
    return value;
}

// One length-prefixed parameter set at `pos`, appended to `out` (when given); false when the
// length field or the unit runs past the end of `data`.
bool take_parameter_set(ByteView data, std::uint64_t& pos, std::vector<ByteString>* out) {
    if (remaining_bytes(data, pos) < 2) return false;
    // Cannot throw, because the two bytes were checked just above. After a failure further down,
    // `pos` is already past the length field, so a caller must give up rather than carry on from
    // it.
    const std::uint16_t length = read_u16(data, pos);
    pos += 2;
    if (remaining_bytes(data, pos) < length) return false;
    // Without `out` the unit is still stepped over, which is how parse_hvcc passes the unit types
    // it doesn't keep.
    if (out) out->emplace_back(data.begin() + pos, data.begin() + pos + length);
    pos += length;
    return true;
}

// Moves `pos` to the next byte equal to `tag`; false when none is left.
bool scan_for(ByteView data, std::uint64_t& pos, std::uint8_t tag) {
    // On success `pos` stays on the tag itself, so the caller steps over it. The match is by byte
    // value alone, so fixed fields that may hold the same value have to be skipped before the
    // call.
    while (pos < data.size()) {
        if (data[pos] == tag) return true;
        ++pos;
    }
    return false;
}

// Walks one scaling_list(): only the bits are consumed.
void skip_scaling_list(BitReader& reader, int size) {
    std::int64_t last_scale = 8;
    std::int64_t next_scale = 8;
    for (int j = 0; j < size; ++j) {
        // Once next_scale is 0 the rest of the list repeats the last scale and has no bits in the
        // stream. Reading a delta there would shift every later SPS field.
        if (next_scale != 0) {
            const std::int64_t delta_scale = reader.read_se();
            // The second addition and modulo are needed because % keeps the sign in C++. With
            // last_scale 8 and a delta of -300, the first modulo gives -36 and the second brings
            // it to 220.
            next_scale = ((last_scale + delta_scale + 256) % 256 + 256) % 256;
        }
        if (next_scale != 0) last_scale = next_scale;
    }
}

// Tells which profiles carry the chroma format, bit depth and scaling list fields in their SPS. A
// wrong answer for a profile makes parse_sps_for_poc read everything after the SPS id from the
// wrong bit.
bool is_high_profile(std::uint64_t profile_idc) {
    switch (profile_idc) {
        case 100:
        case 110:
        case 122:
        case 244:
        case 44:
        case 83:
        case 86:
        case 118:
        case 128:
        case 138:
        case 139:
        case 134: return true;
        default: return false;
    }
}

// H.264 allows 0-12 for both log2 fields; a wider value would make a slice read 17+ bit fields.
constexpr std::uint64_t MAX_LOG2_MINUS4 = 12;

// Counterpart for the builders of the reading check above: a bad value here raises Mp4BuildError
// and names the field, while a short input raises Mp4RangeError.
void check_field(bool fits, const char* field) {
    if (!fits) throw Mp4BuildError(std::string("Value does not fit its field: ") + field);
}

// Takes a wide signed value so that -1 or 256 is refused instead of being cut down to a plausible
// byte.
void put_byte(ByteString& out, std::int64_t value, const char* field) {
    check_field(value >= 0 && value <= 0xFF, field);
    out.push_back(static_cast<std::uint8_t>(value));
}

// Lowest byte first, as Ogg and OpusHead store numbers: 312 (0x0138) in two bytes becomes 38 01.
// Higher bytes are dropped silently, so callers check the range beforehand.
void put_le(ByteString& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put_be16(ByteString& out, std::uint64_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// Writes the form take_parameter_set reads: a 16-bit big-endian length, then the unit. A unit of
// 65535 bytes is the longest that fits.
void put_parameter_set(ByteString& out, const ByteString& unit, const char* field) {
    check_field(unit.size() <= 0xFFFF, field);
    put_be16(out, unit.size());
    out.insert(out.end(), unit.begin(), unit.end());
}

constexpr std::string_view OPUS_HEAD_MAGIC = "OpusHead";
constexpr std::string_view OPUS_TAGS_MAGIC = "OpusTags";
constexpr std::string_view OPUS_VENDOR = "splicora";
constexpr std::string_view OGG_CAPTURE = "OggS";
// The fixed part of a page, up to and including the lacing count; the lacing values and the
// payload follow it.
constexpr std::size_t OGG_HEADER_SIZE = 27;
// Sum of the fields before the checksum in create_ogg_page: capture 4, version 1, flags 1, granule
// position 8, serial 4 and page number 4. It has to change with that order.
constexpr std::size_t OGG_CRC_OFFSET = 22;
// The lacing count is stored in one byte.
constexpr std::size_t OGG_MAX_LACING_VALUES = 255;

}  // namespace

std::uint8_t read_u8(ByteView data, std::uint64_t offset) {
    return static_cast<std::uint8_t>(read_be(data, offset, 1));
}
std::uint16_t read_u16(ByteView data, std::uint64_t offset) {
    return static_cast<std::uint16_t>(read_be(data, offset, 2));
}
std::uint32_t read_u32(ByteView data, std::uint64_t offset) {
    return static_cast<std::uint32_t>(read_be(data, offset, 4));
}
std::uint64_t read_u64(ByteView data, std::uint64_t offset) { return read_be(data, offset, 8); }

std::string_view to_string(VideoCodec codec) {
    switch (codec) {
        case VideoCodec::H264: return "h264";
        case VideoCodec::H265: return "h265";
        case VideoCodec::UNKNOWN: break;
    }
    return "unknown";
}

std::string_view to_string(AudioCodec codec) {
    switch (codec) {
        case AudioCodec::AAC: return "aac";
        case AudioCodec::OPUS: return "opus";
        case AudioCodec::PCM: return "pcm";
        case AudioCodec::UNKNOWN: break;
    }
    return "unknown";
}

// ---- avcC / hvcC ----------------------------------------------------------------------------------

std::optional<AVCCConfig> parse_avcc(ByteView data, std::uint64_t offset) {
    // Six fixed bytes plus the PPS count, the smallest record possible. The lambda below indexes
    // without a check and relies on this.
    if (remaining_bytes(data, offset) < 7) return std::nullopt;
    const auto at = [&](std::uint64_t i) { return data[offset + i]; };
    if (at(0) != 1) return std::nullopt;
    AVCCConfig config;
    // Byte 2, the profile compatibility flags, is not kept; build_extradata_h264 takes it from the
    // first SPS instead.
    config.profile = at(1);
    config.level = at(3);
    // The two low bits hold the size minus one, so 0xFF gives 4-byte NAL lengths.
    config.nal_length_size = (at(4) & 0x03) + 1;
    const int sps_count = at(5) & 0x1F;
    std::uint64_t pos = offset + 6;
    for (int i = 0; i < sps_count; ++i)
        if (!take_parameter_set(data, pos, &config.sps_list)) return std::nullopt;
    // The SPS units may end exactly at the end of the data, which leaves no byte for the PPS
    // count.
    if (pos >= data.size()) return std::nullopt;
    const int pps_count = data[pos++];
    for (int i = 0; i < pps_count; ++i)
        if (!take_parameter_set(data, pos, &config.pps_list)) return std::nullopt;
    // A record without PPS is accepted, one without SPS is not. Bytes after the last PPS are
    // ignored.
    if (config.sps_list.empty()) return std::nullopt;
    return config;
}

std::optional<HVCCConfig> parse_hvcc(ByteView data, std::uint64_t offset) {
    // 22 bytes of fixed fields and the array count at index 22; the unit arrays start right after.
    if (remaining_bytes(data, offset) < 23) return std::nullopt;
    const auto at = [&](std::uint64_t i) { return data[offset + i]; };
    if (at(0) != 1) return std::nullopt;
    HVCCConfig config;
    config.general_profile_idc = at(1) & 0x1F;
    config.general_level_idc = at(12);
    config.nal_length_size = (at(21) & 0x03) + 1;
    const int array_count = at(22);
    std::uint64_t pos = offset + 23;
    for (int a = 0; a < array_count; ++a) {
        if (remaining_bytes(data, pos) < 3) return std::nullopt;
        // The mask drops the completeness flag and a reserved bit: 0xA1 becomes 33, an SPS array.
        const int nal_type = data[pos] & 0x3F;
        const std::uint16_t unit_count = read_u16(data, pos + 1);
        pos += 3;
        std::vector<ByteString>* list = nal_type == 32   ? &config.vps_list
                                        : nal_type == 33 ? &config.sps_list
                                        : nal_type == 34 ? &config.pps_list
                                                         : nullptr;
        // Units of other types, such as SEI, are walked with a null list, since the next array can
        // only be found by passing through them.
        for (int u = 0; u < unit_count; ++u)
            if (!take_parameter_set(data, pos, list)) return std::nullopt;
    }
    if (config.sps_list.empty()) return std::nullopt;
    return config;
}

// ---- esds / AudioSpecificConfig ------------------------------------------------------------------

DescriptorLength parse_esds_descriptor_length(ByteView data, std::uint64_t offset) {
    DescriptorLength result;
    // Each byte gives seven bits, and its top bit says that another follows: 81 00 is 128 in two
    // bytes, 80 80 80 22 is 34 in four. The limit of four bytes keeps the length below 2^28.
    for (int i = 0; i < 4; ++i) {
        // A cut-off length returns what was read so far, with `consumed` 0 when there was no byte
        // at all. The caller finds the shortage through its own bounds check.
        if (remaining_bytes(data, offset) <= static_cast<std::uint64_t>(i)) break;
        const std::uint8_t b = data[offset + i];
        result.length = (result.length << 7) | (b & 0x7F);
        result.consumed += 1;
        if (!(b & 0x80)) break;
    }
    return result;
}

std::optional<AACConfig> parse_audio_specific_config(ByteView asc) {
    if (asc.size() < 2) return std::nullopt;
    AACConfig config;
    config.audio_object_type = asc[0] >> 3;
    // The index straddles the two bytes. For 12 10 the object type is 2, the index is 4 (44100 Hz)
    // and the channel configuration is 2.
    config.sampling_frequency_index = ((asc[0] & 0x07) << 1) | (asc[1] >> 7);
    if (config.sampling_frequency_index == 15) {
        if (asc.size() < 5) return std::nullopt;
        // Index 15 means that the rate itself follows as 24 bits, spread over four bytes as 7 + 8
        // + 8 + 1. This moves the channel field into the fifth byte.
        config.sampling_frequency = ((asc[1] & 0x7F) << 17) | (asc[2] << 9) | (asc[3] << 1) | (asc[4] >> 7);
        config.channel_configuration = (asc[4] >> 3) & 0x0F;
    } else {
        if (config.sampling_frequency_index >= static_cast<int>(AAC_SAMPLING_FREQUENCIES.size())) return std::nullopt;
        config.sampling_frequency = AAC_SAMPLING_FREQUENCIES[config.sampling_frequency_index];
        config.channel_configuration = (asc[1] >> 3) & 0x0F;
    }
    // The whole input is kept, including extension bytes not decoded here, because
    // build_extradata_aac hands it back unchanged.
    config.raw_asc.assign(asc.begin(), asc.end());
    return config;
}

std::optional<AACConfig> parse_esds(ByteView data, std::uint64_t offset) {
    if (remaining_bytes(data, offset) < 4) return std::nullopt;
    std::uint64_t pos = offset + 4;  // version and flags
    // ES_Descriptor: tag, size, ES_ID (2) and flags (1); the optional fields are scanned over.
    if (!scan_for(data, pos, 0x03)) return std::nullopt;
    pos += 1;
    // The 3 bytes of ES_ID and flags are stepped over by count, so that a 0x04 among them is not
    // taken for the next tag. The 13 fixed bytes below are passed for the same reason.
    pos += parse_esds_descriptor_length(data, pos).consumed + 3;
    // DecoderConfigDescriptor: tag, size and 13 bytes of fixed fields.
    if (!scan_for(data, pos, 0x04)) return std::nullopt;
    pos += 1;
    pos += parse_esds_descriptor_length(data, pos).consumed + 13;
    // DecoderSpecificInfo: tag, size, then the AudioSpecificConfig.
    if (!scan_for(data, pos, 0x05)) return std::nullopt;
    pos += 1;
    const DescriptorLength asc = parse_esds_descriptor_length(data, pos);
    pos += asc.consumed;
    // The skips above may have moved `pos` past the end; testing that first keeps the subtraction
    // from wrapping to a huge number.
    if (pos > data.size() || data.size() - pos < asc.length) return std::nullopt;
    return parse_audio_specific_config(data.subspan(pos, asc.length));
}

// ---- dOps / Opus TOC -----------------------------------------------------------------------------

std::optional<OpusConfig> parse_dops(ByteView data, std::uint64_t offset) {
    const std::uint64_t left = remaining_bytes(data, offset);
    if (left < 11) return std::nullopt;
    const ByteView p = data.subspan(offset);
    if (p[0] != 0) return std::nullopt;
    OpusConfig config;
    config.version = p[0];
    config.output_channel_count = p[1];
    config.pre_skip = read_u16(p, 2);
    config.input_sample_rate = read_u32(p, 4);
    // The gain is signed: the cast turns 0xFF00 into -256.
    config.output_gain = static_cast<std::int16_t>(read_u16(p, 8));
    config.channel_mapping_family = p[10];
    std::size_t raw_size = 11;
    if (config.channel_mapping_family != 0) {
        // A mapping family other than 0 adds two count bytes and one mapping byte per channel, so
        // 6 channels need 19 bytes.
        raw_size = 13 + static_cast<std::size_t>(config.output_channel_count);
        if (left < raw_size) return std::nullopt;
        config.stream_count = p[11];
        config.coupled_count = p[12];
        config.channel_mapping.assign(p.begin() + 13, p.begin() + raw_size);
    }
    // Only the bytes that belong to the record are copied; whatever follows it in `data` is left
    // out.
    config.raw_dops.assign(p.begin(), p.begin() + raw_size);
    return config;
}

OpusToc parse_opus_toc(std::uint8_t toc) {
    const int config = (toc >> 3) & 0x1F;
    const int stereo = (toc >> 2) & 1;
    const int code = toc & 3;
    OpusToc result;
    result.channels = stereo ? 2 : 1;
    // Codes 1 and 2 both mean two frames. For code 3 the count is in the packet's next byte, which
    // isn't available here, so -1 tells opus_packet_samples to look there.
    result.frame_count = code == 0 ? 1 : code == 3 ? -1 : 2;
    // Frame lengths in samples at 48 kHz, where 480 is 10 ms. A TOC of 0xFC has config 31, stereo
    // and code 0, which gives CELT[3]: one frame of 960 samples in 2 channels.
    static constexpr int SILK[] = {480, 960, 1920, 2880};
    static constexpr int HYBRID[] = {480, 960};
    static constexpr int CELT[] = {120, 240, 480, 960};
    if (config < 12)
        result.samples_per_frame = SILK[config % 4];
    else if (config < 16)
        result.samples_per_frame = HYBRID[config % 2];
    else
        result.samples_per_frame = CELT[config % 4];
    return result;
}

int opus_packet_samples(ByteView packet) {
    if (packet.empty()) return 0;
    const OpusToc toc = parse_opus_toc(packet[0]);
    // The low six bits of the second byte are the frame count. A missing byte or a count of 0 is
    // taken as one frame, so a packet with data never lasts 0 samples. FF 03 gives 3 frames of
    // 960, or 2880.
    const int frames = toc.frame_count > 0 ? toc.frame_count : packet.size() > 1 ? std::max(packet[1] & 0x3F, 1) : 1;
    return toc.samples_per_frame * frames;
}

// ---- BitReader -----------------------------------------------------------------------------------

int BitReader::read_bit() {
    if (byte_pos_ >= data_.size()) throw BitstreamError(BITSTREAM_EXHAUSTED);
    // Bits are taken from the most significant end: bit_pos_ counts down to 0 and then returns to
    // 7 on the next byte.
    const int bit = (data_[byte_pos_] >> bit_pos_) & 1;
    if (--bit_pos_ < 0) {
        bit_pos_ = 7;
        ++byte_pos_;
    }
    return bit;
}

std::uint64_t BitReader::read_bits(int n) {
    if (n < 0 || n > 64) throw BitstreamError(INVALID_BIT_COUNT);
    std::uint64_t value = 0;
    for (int i = 0; i < n; ++i) value = (value << 1) | static_cast<std::uint64_t>(read_bit());
    return value;
}

std::uint64_t BitReader::read_ue() {
    int leading_zeros = 0;
    while (read_bit() == 0) {
        // More than 32 zeros is refused, which bounds a code to 65 bits and keeps the shift below
        // within 64 bits.
        if (++leading_zeros > 32) throw BitstreamError(INVALID_EXP_GOLOMB);
    }
    if (leading_zeros == 0) return 0;
    // The bits 00101 have two leading zeros, so the value is 3 plus the two bits 01, which is 4.
    return ((std::uint64_t{1} << leading_zeros) - 1) + read_bits(leading_zeros);
}

std::int64_t BitReader::read_se() {
    const std::uint64_t k = read_ue();  // at most 2^33 - 2
    const auto half = static_cast<std::int64_t>((k + 1) / 2);
    // Odd codes are positive and even ones negative or zero: 1, 2, 3, 4 become 1, -1, 2, -2.
    return (k & 1) ? half : -static_cast<std::int64_t>(k / 2);
}

ByteString remove_emulation_prevention_bytes(ByteView data) {
    ByteString out;
    out.reserve(data.size());
    std::size_t i = 0;
    while (i < data.size()) {
        // A 3 after two zeros is an inserted byte and is dropped. Jumping past all three also
        // restarts the zero count: 00 00 03 00 00 03 becomes four zeros. Up to one stored byte in
        // three disappears this way.
        if (i + 2 < data.size() && data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 3) {
            out.push_back(0);
            out.push_back(0);
            i += 3;
        } else {
            out.push_back(data[i]);
            i += 1;
        }
    }
    return out;
}

std::optional<SPSPOCInfo> parse_sps_for_poc(ByteView sps_data) {
    if (sps_data.size() < 4) return std::nullopt;
    const ByteString rbsp = remove_emulation_prevention_bytes(sps_data);
    try {
        // Four input bytes shrink to three at the least, so there is always a header byte to skip.
        BitReader reader(ByteView(rbsp).subspan(1));  // the NAL header is skipped unread
        const std::uint64_t profile_idc = reader.read_bits(8);
        reader.read_bits(8);  // constraint flags and reserved bits
        reader.read_bits(8);  // level_idc
        reader.read_ue();     // seq_parameter_set_id
        if (is_high_profile(profile_idc)) {
            const std::uint64_t chroma_format_idc = reader.read_ue();
            if (chroma_format_idc == 3) reader.read_bit();  // separate_colour_plane_flag
            reader.read_ue();                               // bit_depth_luma_minus8
            reader.read_ue();                               // bit_depth_chroma_minus8
            reader.read_bit();                              // qpprime_y_zero_transform_bypass_flag
            if (reader.read_bit()) {                        // seq_scaling_matrix_present_flag
                const int lists = chroma_format_idc != 3 ? 8 : 12;
                // The first six lists have 16 entries and the others 64. Their values don't matter
                // here, but the fields after them can't be located without reading through them.
                for (int i = 0; i < lists; ++i)
                    if (reader.read_bit()) skip_scaling_list(reader, i < 6 ? 16 : 64);
            }
        }
        SPSPOCInfo info;
        const std::uint64_t log2_max_frame_num_minus4 = reader.read_ue();
        if (log2_max_frame_num_minus4 > MAX_LOG2_MINUS4) return std::nullopt;
        info.log2_max_frame_num_minus4 = static_cast<std::int64_t>(log2_max_frame_num_minus4);
        info.pic_order_cnt_type = static_cast<std::int64_t>(reader.read_ue());
        // Types other than 0 and 1 have no further fields at this point.
        if (info.pic_order_cnt_type == 0) {
            const std::uint64_t log2_lsb = reader.read_ue();
            if (log2_lsb > MAX_LOG2_MINUS4) return std::nullopt;
            info.log2_max_pic_order_cnt_lsb_minus4 = static_cast<std::int64_t>(log2_lsb);
        } else if (info.pic_order_cnt_type == 1) {
            info.delta_pic_order_always_zero_flag = reader.read_bit() != 0;
            reader.read_se();  // offset_for_non_ref_pic
            reader.read_se();  // offset_for_top_to_bottom_field
            const std::uint64_t cycle = reader.read_ue();
            info.num_ref_frames_in_pic_order_cnt_cycle = static_cast<std::int64_t>(cycle);
            // Each offset takes at least one bit, so a lying count ends at the end of the data.
            for (std::uint64_t i = 0; i < cycle; ++i) reader.read_se();  // offset_for_ref_frame
        }
        reader.read_ue();   // max_num_ref_frames
        reader.read_bit();  // gaps_in_frame_num_value_allowed_flag
        reader.read_ue();   // pic_width_in_mbs_minus1
        reader.read_ue();   // pic_height_in_map_units_minus1
        // The slice parser needs this flag to know whether field flags are present; the four
        // fields before it are read only to reach it.
        info.frame_mbs_only_flag = reader.read_bit() != 0;
        return info;
    } catch (const BitstreamError&) {
        // Reading past the end or meeting an impossible code drops the whole result, so a caller
        // never sees a half-filled info.
        return std::nullopt;
    }
}

std::optional<std::int64_t> parse_slice_poc(ByteView nal_data, const SPSPOCInfo& sps_info) {
    if (nal_data.size() < 2) return std::nullopt;
    // The fields read take at most 302 bits (four exp-Golomb codes of up to 65 bits, two fields of up
    // to 16); 96 stored bytes hold at least 64 bytes of RBSP, so the rest of the slice is never copied.
    constexpr std::size_t SLICE_HEADER_BYTES = 96;
    const ByteString rbsp =
        remove_emulation_prevention_bytes(nal_data.first(std::min(nal_data.size(), SLICE_HEADER_BYTES)));
    // Checks the range again, since sps_info comes from the caller, and turns the stored value
    // into a width: 4 becomes 8 bits.
    const auto width = [](std::int64_t log2_minus4) -> std::optional<int> {
        if (log2_minus4 < 0 || log2_minus4 > static_cast<std::int64_t>(MAX_LOG2_MINUS4)) return std::nullopt;
        return static_cast<int>(log2_minus4) + 4;
    };
    const auto frame_num_bits = width(sps_info.log2_max_frame_num_minus4);
    if (!frame_num_bits) return std::nullopt;
    try {
        BitReader reader(rbsp);
        const bool idr = (reader.read_bits(8) & 0x1F) == 5;
        reader.read_ue();  // first_mb_in_slice
        reader.read_ue();  // slice_type
        reader.read_ue();  // pic_parameter_set_id
        const auto frame_num = static_cast<std::int64_t>(reader.read_bits(*frame_num_bits));
        if (!sps_info.frame_mbs_only_flag) {
            // The second flag is in the stream only when the first is set.
            if (reader.read_bit()) reader.read_bit();  // field_pic_flag, bottom_field_flag
        }
        if (idr) reader.read_ue();  // idr_pic_id
        if (sps_info.pic_order_cnt_type == 0) {
            const auto lsb_bits = width(sps_info.log2_max_pic_order_cnt_lsb_minus4);
            if (!lsb_bits) return std::nullopt;
            // This is only the low part of the picture order count, so it wraps: with a 6-bit
            // field, 63 is followed by 0.
            return static_cast<std::int64_t>(reader.read_bits(*lsb_bits));
        }
        if (sps_info.pic_order_cnt_type == 2) return idr ? 0 : 2 * frame_num;
        return frame_num;
    } catch (const BitstreamError&) {
        return std::nullopt;
    }
}

// ---- Builders ------------------------------------------------------------------------------------

std::array<std::uint8_t, 7> create_adts_header(const AACConfig& aac_config, std::int64_t frame_size) {
    // Two's complement throughout, as the 13-bit length and the 2- and 3-bit fields take low bits.
    const auto total = static_cast<std::uint64_t>(7) + static_cast<std::uint64_t>(frame_size);
    // ADTS stores the object type minus one in two bits, so type 2 (AAC LC) is written as 1.
    const auto profile = static_cast<std::uint32_t>(aac_config.audio_object_type - 1) & 3u;
    const int index = aac_config.sampling_frequency_index;
    // An index outside 0-12, including the escape value 15, is written as 4, which is 44100 Hz.
    const auto freq = static_cast<std::uint32_t>(index < 0 || index > 12 ? 4 : index);
    const auto channels = static_cast<std::uint32_t>(aac_config.channel_configuration);
    // The length includes these 7 bytes and is split 2 + 8 + 3 bits. A frame of 200 bytes has
    // total 207, giving 0 in the fourth byte, 25 in the fifth and 7 in the top bits of the sixth.
    // The 0x1F and 0xFC fill the buffer fullness with ones and announce a single data block.
    return {0xFF,
            0xF1,
            static_cast<std::uint8_t>((profile << 6) | (freq << 2) | ((channels >> 2) & 1)),
            static_cast<std::uint8_t>(((channels & 3) << 6) | ((total >> 11) & 3)),
            static_cast<std::uint8_t>((total >> 3) & 0xFF),
            static_cast<std::uint8_t>(((total & 7) << 5) | 0x1F),
            0xFC};
}

// Returns the identification packet and the comment packet, which go first in an Ogg Opus stream,
// in this order. Its numbers are little-endian, unlike the same fields in dOps, so raw_dops can't
// simply be copied in.
std::pair<ByteString, ByteString> create_ogg_opus_header(const OpusConfig& c) {
    ByteString head(OPUS_HEAD_MAGIC.begin(), OPUS_HEAD_MAGIC.end());
    head.push_back(1);
    put_byte(head, c.output_channel_count, "output_channel_count");
    check_field(c.pre_skip >= 0 && c.pre_skip <= 0xFFFF, "pre_skip");
    put_le(head, static_cast<std::uint64_t>(c.pre_skip), 2);
    check_field(c.input_sample_rate >= 0 && c.input_sample_rate <= 0xFFFFFFFFLL, "input_sample_rate");
    put_le(head, static_cast<std::uint64_t>(c.input_sample_rate), 4);
    check_field(c.output_gain >= std::numeric_limits<std::int16_t>::min() &&
                    c.output_gain <= std::numeric_limits<std::int16_t>::max(),
                "output_gain");
    put_le(head, static_cast<std::uint16_t>(static_cast<std::int16_t>(c.output_gain)), 2);
    put_byte(head, c.channel_mapping_family, "channel_mapping_family");
    if (c.channel_mapping_family != 0) {
        put_byte(head, c.stream_count, "stream_count");
        put_byte(head, c.coupled_count, "coupled_count");
        head.insert(head.end(), c.channel_mapping.begin(), c.channel_mapping.end());
    }
    ByteString tags(OPUS_TAGS_MAGIC.begin(), OPUS_TAGS_MAGIC.end());
    put_le(tags, OPUS_VENDOR.size(), 4);
    tags.insert(tags.end(), OPUS_VENDOR.begin(), OPUS_VENDOR.end());
    // The number of user comments, none.
    put_le(tags, 0, 4);
    return {std::move(head), std::move(tags)};
}

std::uint32_t ogg_crc32(ByteView data) {
    std::uint32_t crc = 0;
    // Works from the top bit down, starting at 0 and without a final inversion, so the usual
    // reflected CRC-32 of zlib gives other results and can't replace it.
    for (const std::uint8_t b : data) crc = (crc << 8) ^ OGG_CRC_TABLE[((crc >> 24) ^ b) & 0xFF];
    return crc;
}

ByteString create_ogg_page(ByteView data, std::int64_t granule_pos, std::int64_t serial, std::int64_t page_seq,
                           bool bos, bool eos) {
    check_field(serial >= 0 && serial <= 0xFFFFFFFFLL, "serial");
    check_field(page_seq >= 0 && page_seq <= 0xFFFFFFFFLL, "page_seq");
    // Full 255-byte lacing values plus the one that ends the packet (0 after an exact multiple).
    const std::size_t lacing_count = data.empty() ? 0 : data.size() / 255 + 1;
    // The longest payload that fits is 65024 bytes; 65025 would need a 256th value, the 0 that
    // ends the packet.
    if (lacing_count > OGG_MAX_LACING_VALUES)
        throw Mp4BuildError("Ogg page payload of " + std::to_string(data.size()) + " bytes needs more than " +
                            std::to_string(OGG_MAX_LACING_VALUES) + " lacing values");
    ByteString page(OGG_CAPTURE.begin(), OGG_CAPTURE.end());
    page.reserve(OGG_HEADER_SIZE + lacing_count + data.size());
    page.push_back(0);  // stream structure version
    page.push_back(static_cast<std::uint8_t>((bos ? 0x02 : 0) | (eos ? 0x04 : 0)));
    // A granule position of -1 is written as all ones, which in Ogg means that no packet ends on
    // the page.
    put_le(page, static_cast<std::uint64_t>(granule_pos), 8);
    put_le(page, static_cast<std::uint64_t>(serial), 4);
    put_le(page, static_cast<std::uint64_t>(page_seq), 4);
    put_le(page, 0, 4);  // checksum, filled in below
    page.push_back(static_cast<std::uint8_t>(lacing_count));
    // A payload of 600 bytes gives 255, 255, 90, and one of 510 gives 255, 255, 0.
    for (std::size_t i = 0; i + 1 < lacing_count; ++i) page.push_back(255);
    if (lacing_count > 0) page.push_back(static_cast<std::uint8_t>(data.size() % 255));
    page.insert(page.end(), data.begin(), data.end());
    // The checksum covers the whole page with its own field still zero, so this has to stay the
    // last step before the result is patched in.
    const std::uint32_t crc = ogg_crc32(page);
    for (int i = 0; i < 4; ++i) page[OGG_CRC_OFFSET + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    return page;
}

ByteString build_extradata_h264(const AVCCConfig& avcc) {
    if (avcc.sps_list.empty()) throw Mp4BuildError("An avcC record needs at least one SPS");
    // The SPS count has five bits in the record, the PPS count a full byte.
    check_field(avcc.sps_list.size() <= 31, "number of SPS");
    check_field(avcc.pps_list.size() <= 255, "number of PPS");
    check_field(avcc.nal_length_size >= 1 && avcc.nal_length_size <= 4, "nal_length_size");
    const ByteString& first_sps = avcc.sps_list.front();
    ByteString out;
    out.push_back(1);
    put_byte(out, avcc.profile, "profile");
    // An SPS holds its NAL header, the profile and then the compatibility flags, so index 2 is the
    // byte wanted here; a shorter unit gives 0.
    out.push_back(first_sps.size() > 2 ? first_sps[2] : 0);
    put_byte(out, avcc.level, "level");
    // The reserved high bits are written as ones: a length size of 4 gives 0xFF, and below, a
    // single SPS gives 0xE1.
    out.push_back(static_cast<std::uint8_t>(0xFC | (avcc.nal_length_size - 1)));
    out.push_back(static_cast<std::uint8_t>(0xE0 | avcc.sps_list.size()));
    for (const ByteString& sps : avcc.sps_list) put_parameter_set(out, sps, "SPS length");
    out.push_back(static_cast<std::uint8_t>(avcc.pps_list.size()));
    for (const ByteString& pps : avcc.pps_list) put_parameter_set(out, pps, "PPS length");
    return out;
}

ByteString build_extradata_aac(const AACConfig& aac_config) { return aac_config.raw_asc; }

}  // namespace vlr::media
