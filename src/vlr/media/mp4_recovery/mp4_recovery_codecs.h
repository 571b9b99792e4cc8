// Codec configuration for MP4 repair: what a healthy reference recording teaches about its H.264,
// H.265, AAC and Opus streams, and the framing needed to write those streams back out.
//
//   auto avcc = parse_avcc(stsd_payload, child_offset);          // avcC -> AVCCConfig
//   auto poc  = parse_sps_for_poc(avcc->sps_list.front());       // SPS -> SPSPOCInfo
//   auto lsb  = parse_slice_poc(slice_nal, *poc);                // slice -> pic_order_cnt_lsb
//   auto aac  = parse_esds(stsd_payload, child_offset);          // esds -> AACConfig
//   auto adts = create_adts_header(*aac, frame.size());          // 7 bytes before each raw frame
//
// Every parser reads a damaged or hostile byte image: it bounds every read by the end of the bytes it
// is given and reports truncated or malformed input as an absent result, never by reading past the
// end. The builders throw Mp4BuildError when a value does not fit its field. Everything here is a
// pure function of its arguments and may run on any thread; a BitReader belongs to one thread.
//
// VideoCodec and AudioCodec here name the codec of a reference recording's tracks; they are
// unrelated to splicora's export enums of the same names (which name encoders).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlr::media {

// A read-only view of bytes in memory (a file image, a box payload, a NAL unit); positions are
// 0-based offsets into it. The caller keeps the bytes alive while the view is used.
using ByteView = std::span<const std::uint8_t>;
// An owned byte string (parameter sets, raw configuration bytes, built headers and pages).
using ByteString = std::vector<std::uint8_t>;

// ---- Errors shared by the MP4 recovery readers and builders -------------------------------------

// Base of every error raised while reading or building MP4 recovery data; the repair catches this.
class Mp4RecoveryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field that does not lie wholly inside the byte image it is read from.
class Mp4RangeError : public Mp4RecoveryError {
public:
    using Mp4RecoveryError::Mp4RecoveryError;
};

// A BitReader failure: BITSTREAM_EXHAUSTED, INVALID_EXP_GOLOMB or INVALID_BIT_COUNT.
class BitstreamError : public Mp4RecoveryError {
public:
    using Mp4RecoveryError::Mp4RecoveryError;
};

// A builder was given a value that does not fit its field.
class Mp4BuildError : public Mp4RecoveryError {
public:
    using Mp4RecoveryError::Mp4RecoveryError;
};

inline constexpr const char* BITSTREAM_EXHAUSTED = "Bitstream exhausted";
inline constexpr const char* INVALID_EXP_GOLOMB = "Invalid exp-golomb";
inline constexpr const char* INVALID_BIT_COUNT = "Invalid bit count";

// ---- Field reading -------------------------------------------------------------------------------

// Bytes left in `data` from `offset`: 0 when the offset lies at or past the end.
inline std::uint64_t remaining_bytes(ByteView data, std::uint64_t offset) {
    return offset >= data.size() ? 0 : data.size() - offset;
}

// Big-endian unsigned fields; throw Mp4RangeError unless the field lies wholly inside `data`.
std::uint8_t read_u8(ByteView data, std::uint64_t offset);
std::uint16_t read_u16(ByteView data, std::uint64_t offset);
std::uint32_t read_u32(ByteView data, std::uint64_t offset);
std::uint64_t read_u64(ByteView data, std::uint64_t offset);

// ---- Codec enums and configuration records ------------------------------------------------------

// Video codec type.
enum class VideoCodec { H264, H265, UNKNOWN };
// Audio codec type.
enum class AudioCodec { AAC, OPUS, PCM, UNKNOWN };

// "h264", "h265", "unknown" / "aac", "opus", "pcm", "unknown".
std::string_view to_string(VideoCodec codec);
std::string_view to_string(AudioCodec codec);

// Parsed avcC configuration (H.264).
struct AVCCConfig {
    int profile = 0;                   // AVCProfileIndication
    int level = 0;                     // AVCLevelIndication
    int nal_length_size = 0;           // bytes of the length prefix before each NAL unit in the samples (1-4)
    std::vector<ByteString> sps_list;  // SPS NAL units as stored (header byte and emulation bytes kept)
    std::vector<ByteString> pps_list;  // PPS NAL units as stored; may be empty
    bool operator==(const AVCCConfig&) const = default;
};

// POC-related fields extracted from H.264 SPS: enough to read a slice header up to
// pic_order_cnt_lsb. Each field is the SPS syntax element of the same name.
struct SPSPOCInfo {
    std::int64_t log2_max_frame_num_minus4 = 0;
    std::int64_t pic_order_cnt_type = 0;
    std::int64_t log2_max_pic_order_cnt_lsb_minus4 = 0;  // 0 unless pic_order_cnt_type is 0
    bool frame_mbs_only_flag = false;
    bool delta_pic_order_always_zero_flag = false;           // read only for pic_order_cnt_type 1
    std::int64_t num_ref_frames_in_pic_order_cnt_cycle = 0;  // read only for pic_order_cnt_type 1
    bool operator==(const SPSPOCInfo&) const = default;
};

// Parsed hvcC configuration (H.265).
struct HVCCConfig {
    int general_profile_idc = 0;
    int general_level_idc = 0;
    int nal_length_size = 0;
    std::vector<ByteString> vps_list;  // arrays of NAL unit type 32, in record order
    std::vector<ByteString> sps_list;  // type 33
    std::vector<ByteString> pps_list;  // type 34
    bool operator==(const HVCCConfig&) const = default;
};

// Parsed AAC configuration from esds (the AudioSpecificConfig).
struct AACConfig {
    int audio_object_type = 0;         // 5-bit value as read (31 is not expanded)
    int sampling_frequency = 0;        // Hz, from the table or given explicitly
    int sampling_frequency_index = 0;  // 0-12, or 15 for an explicit frequency
    int channel_configuration = 0;     // 0-15
    ByteString raw_asc;                // the AudioSpecificConfig bytes, unchanged
    bool operator==(const AACConfig&) const = default;
};

// Uncompressed sound of a QuickTime sound description ("sowt", "twos", "in24", "in32", "fl32",
// "fl64", "raw ", "lpcm"): its chunks hold whole sample frames of `bytes_per_frame` bytes each.
struct PcmConfig {
    int channels = 0;
    int bytes_per_frame = 0;  // bytes of one sample of every channel
    int sample_rate = 0;      // Hz
    bool operator==(const PcmConfig&) const = default;
};

// Parsed Opus configuration from dOps box.
struct OpusConfig {
    int version = 0;
    int output_channel_count = 0;
    int pre_skip = 0;                    // unsigned 16-bit in the box
    std::int64_t input_sample_rate = 0;  // unsigned 32-bit in the box
    int output_gain = 0;                 // signed 16-bit
    int channel_mapping_family = 0;
    int stream_count = 0;        // 0 for family 0
    int coupled_count = 0;       // 0 for family 0
    ByteString channel_mapping;  // one byte per output channel; empty for family 0
    ByteString raw_dops;         // the payload bytes read: 11, or 13 + channels for family != 0
    bool operator==(const OpusConfig&) const = default;
};

// Sampling frequencies (Hz) of samplingFrequencyIndex 0 to 12; 13, 14 and 15 have no entry.
inline constexpr std::array<int, 13> AAC_SAMPLING_FREQUENCIES = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                                                 22050, 16000, 12000, 11025, 8000,  7350};

// ---- Decoder configuration parsers ---------------------------------------------------------------
// Each reads a record that starts at `offset` and is taken to run to the end of `data`: the size of
// the box holding it is never consulted. Absent means the record is missing or malformed.

std::optional<AVCCConfig> parse_avcc(ByteView data, std::uint64_t offset = 0);
std::optional<HVCCConfig> parse_hvcc(ByteView data, std::uint64_t offset = 0);

// An MPEG-4 descriptor size field (1 to 4 bytes of 7 value bits each, top bit = more follow) at
// `offset`: its value and the bytes it took. Never fails; at the end of `data` it gives what it has.
struct DescriptorLength {
    std::uint32_t length = 0;
    int consumed = 0;
    bool operator==(const DescriptorLength&) const = default;
};
DescriptorLength parse_esds_descriptor_length(ByteView data, std::uint64_t offset);

// The leading fields of an AudioSpecificConfig; `raw_asc` keeps every byte of `asc`.
std::optional<AACConfig> parse_audio_specific_config(ByteView asc);

// An esds payload (its version byte at `offset`): the AudioSpecificConfig of its DecoderSpecificInfo.
// Descriptors are found by scanning forward for their tags, which may run past the esds box into
// whatever follows it in `data`.
std::optional<AACConfig> parse_esds(ByteView data, std::uint64_t offset = 0);

// A dOps payload (its Version byte at `offset`).
std::optional<OpusConfig> parse_dops(ByteView data, std::uint64_t offset = 0);

// What the TOC byte that begins an Opus packet says.
struct OpusToc {
    int samples_per_frame = 0;  // at 48 kHz
    int frame_count = 0;        // 1 or 2; -1 when the packet counts its frames in its second byte
    int channels = 0;           // 1 or 2
    bool operator==(const OpusToc&) const = default;
};
OpusToc parse_opus_toc(std::uint8_t toc);
// The samples (at 48 kHz) of one Opus packet: its frames times their length. A packet that counts
// its frames in its second byte and has none counts as one frame; an empty packet has none.
int opus_packet_samples(ByteView packet);

// ---- RBSP bit reader and H.264 picture order fields ---------------------------------------------

// Bitstream reader for parsing NAL headers: most significant bit first, never backwards. It reads
// the caller's bytes in place (no copy): they must outlive the reader. Failures throw
// BitstreamError; a failure part way through a read leaves the bits already read consumed.
class BitReader {
public:
    explicit BitReader(ByteView data) : data_(data) {}

    int read_bit();                  // 0 or 1
    std::uint64_t read_bits(int n);  // n from 0 to 64, first bit most significant
    std::uint64_t read_ue();         // ue(v); more than 32 leading zeros is INVALID_EXP_GOLOMB
    std::int64_t read_se();          // se(v)

    ByteView data() const { return data_; }
    std::size_t byte_pos() const { return byte_pos_; }  // byte holding the next bit
    int bit_pos() const { return bit_pos_; }            // 7 (most significant) down to 0

private:
    ByteView data_;
    std::size_t byte_pos_ = 0;
    int bit_pos_ = 7;
};

// The RBSP of a NAL unit: every 00 00 03 becomes 00 00 (scanning resumes after the 03).
ByteString remove_emulation_prevention_bytes(ByteView data);

// Reads a complete SPS NAL unit (header byte included, emulation bytes as stored) up to
// frame_mbs_only_flag. Absent when it is shorter than 4 bytes, cut off, malformed, or when
// log2_max_frame_num_minus4 or log2_max_pic_order_cnt_lsb_minus4 lies outside 0-12.
std::optional<SPSPOCInfo> parse_sps_for_poc(ByteView sps_data);

// Reads a complete slice NAL unit (header byte included) up to its picture order field: for
// pic_order_cnt_type 0 the pic_order_cnt_lsb, for type 2 0 on IDR and 2 * frame_num otherwise, for
// any other type frame_num. Absent when shorter than 2 bytes, cut off, or malformed.
std::optional<std::int64_t> parse_slice_poc(ByteView nal_data, const SPSPOCInfo& sps_info);

// ---- Elementary stream framing and extradata builders -------------------------------------------

// The 7-byte ADTS header (no CRC) of one raw AAC frame of `frame_size` bytes. Profile, index,
// channel configuration and frame length are reduced to their fields (an index above 12 becomes 4).
std::array<std::uint8_t, 7> create_adts_header(const AACConfig& aac_config, std::int64_t frame_size);

// The Opus identification header ("OpusHead", 19 bytes for family 0) and the comment header
// ("OpusTags", vendor "splicora", no comments) as bare packets. Throws Mp4BuildError when a field
// of the record does not fit.
std::pair<ByteString, ByteString> create_ogg_opus_header(const OpusConfig& opus_config);

// The table of the Ogg CRC-32 (polynomial 0x04C11DB7, no reflection, initial 0, no final xor).
constexpr std::array<std::uint32_t, 256> build_ogg_crc_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t r = i << 24;
        for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
        table[i] = r;
    }
    return table;
}
inline constexpr std::array<std::uint32_t, 256> OGG_CRC_TABLE = build_ogg_crc_table();

std::uint32_t ogg_crc32(ByteView data);

// One complete Ogg page carrying `data` as one whole packet (or nothing, for an empty payload),
// checksum filled in. Throws Mp4BuildError for a payload above 65,024 bytes or a serial or page
// sequence number outside 32 bits; the granule position is written in 64-bit two's complement.
ByteString create_ogg_page(ByteView data, std::int64_t granule_pos, std::int64_t serial, std::int64_t page_seq,
                           bool bos = false, bool eos = false);

// The avcC record of `avcc` (no profile-dependent extension). Throws Mp4BuildError for an empty
// SPS list, more than 31 SPS or 255 PPS, a parameter set above 65,535 bytes, or a profile, level
// or NAL length size outside its field.
ByteString build_extradata_h264(const AVCCConfig& avcc);

// The AudioSpecificConfig bytes of `aac_config`, unchanged.
ByteString build_extradata_aac(const AACConfig& aac_config);

}  // namespace vlr::media
