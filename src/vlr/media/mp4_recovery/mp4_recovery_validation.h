// Sample detection for MP4 repair: what a healthy reference recording's samples look like, and
// whether a video NAL unit or an AAC frame plausibly starts at a position of damaged sample data.
//
//   auto nal_info = analyze_reference_nals(reference_path);              // or a fallback record
//   MappedFile damaged(path);                                           // read in place, never copied
//   ByteView mdat = damaged.view().subspan(mdat_offset, mdat_size);
//   for (auto [pos, len] : scan_for_likely_nal_positions(mdat, *nal_info, avcc.nal_length_size)) ...
//   auto decoder = make_aac_raw_decoder(*track.aac_config);
//   std::int64_t frame = decode_aac_frame_size(mdat, pos, *decoder, track_stats);   // 0: none here
//
// Everything reads hostile bytes: every read is bounded by the view it is given, and a failure is a
// negative answer (false, absent, 0), never a read past the end or an exception. All functions are
// pure functions of their arguments except the AAC sizing, which advances its decoder by one
// decode. Everything runs on one worker thread; nothing is shared.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "vlr/media/mp4_recovery/aac_raw_decoder.h"
#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

namespace vlr::media {

// ---- Sample size statistics ----------------------------------------------------------------------

// Running summary of one population of sample sizes (Welford's mean and variance) and the
// acceptance window derived from it. No individual size is kept. Call update for each size, then
// finalize, then the checks; checks before finalize see the zero bounds (everything above 0 valid).
struct SampleSizeStats {
    std::int64_t n = 0;
    std::int64_t min_size = 0;
    std::int64_t max_size = 0;
    double avg = 0.0;
    double m2 = 0.0;               // sum of squared deviations from the running mean
    double dev = 0.0;              // population standard deviation
    double rel_dev = 0.0;          // dev / avg (0 when avg <= 0)
    std::int64_t upper_bound = 0;  // largest acceptable size; 0: no upper bound
    std::int64_t lower_bound = 0;
    std::int64_t lower_bound_2 = 0;  // lower_bound / 32: the too-small threshold

    void update(std::int64_t size);
    // Derives dev, rel_dev and the bounds from n, min, max, avg and m2; an empty population stays 0.
    void finalize();

    bool is_likely_too_small(std::int64_t size) const;
    bool exceeds_allowed(std::int64_t size) const;
    bool is_valid_size(std::int64_t size) const;

    static SampleSizeStats from_sizes(const std::vector<std::int64_t>& sizes);

    bool operator==(const SampleSizeStats&) const = default;
};

// ---- Reference NAL statistics --------------------------------------------------------------------

// NAL type information extracted from reference file.
struct VideoNALInfo {
    std::set<int> valid_nal_types;                            // every nal_unit_type seen in the packets
    std::map<int, SampleSizeStats> nal_type_stats;            // unit lengths per type, finalized
    std::set<int> valid_ref_idcs;                             // nal_ref_idc values of slices (types 1, 5)
    std::map<int, std::set<int>> ref_idcs_per_type;           // nal_ref_idc values seen per type
    std::int64_t max_pps_id = 0;                              // largest pic_parameter_set_id of a slice
    std::map<int, std::set<std::int64_t>> valid_slice_types;  // slice_type values of types 1 and 5
    std::optional<SPSPOCInfo> sps_info;                       // the first SPS of the avcC, parsed
    std::optional<ByteString> ref_sps_bytes;                  // that SPS NAL unit, header byte included
    std::optional<std::vector<ByteString>> ref_pps_list;      // every PPS NAL unit of the avcC
    std::set<int> unseen_types;  // SEI and delimiters allowed though the samples held none (see below)

    bool operator==(const VideoNALInfo&) const = default;
};

// One demux pass over the first video stream of the reference recording: NAL types, their sizes and
// nal_ref_idc values, the slice types and PPS ids of its slices (4-byte length prefixes are
// assumed), and the parameter sets of its codec configuration. Absent when the file cannot be
// opened or demuxed, or has no video stream.
// `is_cancelled`, when set, is polled now and then; once it answers true the record is absent.
std::optional<VideoNALInfo> analyze_reference_nals(const std::filesystem::path& reference_path,
                                                   const std::function<bool()>& is_cancelled = {});

// Devices repeat the parameter sets before every keyframe, and pieces joined without re-encoding
// carry their own: a recording may hold units in its samples that the reference's samples do not.
// Adds the types of the configuration's parameter sets that the samples never held (their sizes
// the configuration's), and, when the reference has an SPS, SEI and access unit delimiters as
// `unseen_types`, which are judged by their form alone (a delimiter of two bytes, an SEI of at
// most 4096 bytes ending in its stop bit). Types the samples held are left as they are.
void allow_in_band_units(VideoNALInfo& info);

// ---- H.264 slice header checks -------------------------------------------------------------------

// One ue(v) code read from a 48-bit window (bit 47 first) from `bit_pos` down: the value and the next
// position, or -1 when the code has more than 16 leading zeros or runs past bit 0.
std::pair<std::int64_t, int> decode_exp_golomb(std::uint64_t bits, int bit_pos);

struct SliceHeaderStart {
    std::int64_t slice_type = 0;
    std::int64_t pps_id = 0;
    bool operator==(const SliceHeaderStart&) const = default;
};

// slice_type and pic_parameter_set_id of the slice whose header byte is at `nal_start`, read from
// the six raw bytes after it; absent when they are not all inside `data` or a code is malformed.
std::optional<SliceHeaderStart> parse_slice_header(ByteView data, std::uint64_t nal_start);

// The fast slice check on the raw 48-bit window after the header byte of the unit whose length
// prefix is at `pos`: the first slice of a picture, a slice type the reference used for this NAL
// type (I for IDR), and a PPS id up to the reference's largest.
bool validate_slice_header_strict(ByteView data, std::uint64_t pos, int nal_type, std::int64_t max_pps_id,
                                  const std::map<int, std::set<std::int64_t>>& valid_slice_types, int nal_length_size);

// The slice header through its picture order fields, read as RBSP with the field widths of the
// reference's SPS, from at most the first 50 bytes of the unit: its frame_num, or absent when it is
// no plausible first slice of a picture (or the SPS widths are outside 0-12).
std::optional<std::int64_t> validate_slice_header_deep(ByteView data, std::uint64_t pos, int nal_type,
                                                       std::int64_t nal_len, const SPSPOCInfo& sps,
                                                       int nal_length_size);

// frame_num continuity across the slices a scan accepts.
class FrameNumTracker {
public:
    explicit FrameNumTracker(std::int64_t max_frame_num, std::int64_t max_forward_jump = 16,
                             std::int64_t max_backward_jump = 8)
        : max_frame_num(max_frame_num), max_forward_jump(max_forward_jump), max_backward_jump(max_backward_jump) {}

    // Modulus 2^(log2_max_frame_num_minus4 + 4) (the exponent bounded to 0-12), forward jumps up to
    // 16, backward jumps up to min(8, modulus / 16).
    static FrameNumTracker from_sps(const SPSPOCInfo& sps_info);

    // An IDR slice needs frame_num 0; otherwise the nearer way round from the last accepted slice
    // (ties count as forward) must stay within its jump limit. The first slice is always accepted.
    bool is_valid_frame_num(std::int64_t frame_num, int nal_type) const;
    void update(std::int64_t frame_num, int nal_type);

    std::int64_t max_frame_num;
    std::int64_t max_forward_jump;
    std::int64_t max_backward_jump;
    std::optional<std::int64_t> prev_frame_num;
};

// ---- Video NAL validation ------------------------------------------------------------------------

// NAL type reported for a unit whose header looks valid but which runs past the end of the data.
inline constexpr int NAL_TYPE_EOF_TRUNCATED = -1;
// The largest unit length accepted.
inline constexpr std::int64_t MAX_NAL_SIZE = 5000000;

struct NalCheck {
    bool valid = false;
    std::int64_t nal_len = 0;
    int nal_type = 0;
    bool operator==(const NalCheck&) const = default;
};

// Whether a length-prefixed NAL unit (prefix of `nal_length_size` bytes, big-endian) plausibly starts
// at `pos`, judged against the reference: {true, len, type}; {false, len, NAL_TYPE_EOF_TRUNCATED} for
// a plausible unit cut off by the end of the data; {false, 0, 0} otherwise.
NalCheck is_valid_video_nal(ByteView data, std::uint64_t pos, const VideoNALInfo& nal_info, int nal_length_size = 4);

// ---- NAL candidate scan --------------------------------------------------------------------------

// Which header bytes the reference showed: a NAL type of valid_nal_types with a nal_ref_idc seen for
// it (never a byte with bit 7 set).
using NalHeaderMask = std::array<bool, 256>;
NalHeaderMask build_nal_header_mask(const VideoNALInfo& nal_info);

inline constexpr std::uint64_t NO_NAL_CANDIDATE = ~std::uint64_t{0};

// The first position from `from` on where a unit may start: its header byte (at + nal_length_size)
// is in `mask` and, for 4-byte prefixes, the length's most significant byte is 0 (units below
// 16 MiB); at least six bytes must remain. NO_NAL_CANDIDATE when there is none.
std::uint64_t next_nal_candidate(ByteView data, std::uint64_t from, const NalHeaderMask& mask, int nal_length_size);

struct NalPosition {
    std::uint64_t pos = 0;     // the length prefix
    std::int64_t nal_len = 0;  // header byte included, prefix excluded
    bool operator==(const NalPosition&) const = default;
};

// The likely video NAL units of the whole sample data, in ascending order and without overlaps:
// prefilter candidates confirmed by is_valid_video_nal and, for slices when the reference has an
// SPS, by the deep slice header check and frame_num continuity. Candidates inside an accepted unit
// are never looked at.
// `is_cancelled`, when set, is polled now and then; once it answers true the scan stops and gives
// the units accepted so far.
std::vector<NalPosition> scan_for_likely_nal_positions(ByteView mdat_data, const VideoNALInfo& nal_info,
                                                       int nal_length_size = 4,
                                                       const std::function<bool()>& is_cancelled = {});

// ---- AAC frame sizing ----------------------------------------------------------------------------

// The size of the raw AAC frame at `pos`, decoded from a window of the statistics' upper bound plus
// 100 bytes: accepted when it gives 1024 samples per channel with the decoder's channel count and a
// size the statistics allow; 0 otherwise (also with fewer than 50 bytes left, without decoding).
std::int64_t decode_aac_frame_size(ByteView data, std::uint64_t pos, AacRawDecoder& decoder,
                                   const SampleSizeStats& size_stats);

// The relaxed form for a strongly predicted track: a window of max(5 x upper bound, 10000) bytes and
// fixed limits of 50 to 5000 bytes in place of the statistics.
std::int64_t decode_aac_frame_size_no_bounds(ByteView data, std::uint64_t pos, AacRawDecoder& decoder,
                                             const SampleSizeStats& size_stats);

}  // namespace vlr::media
