/*
 * Decides whether the bytes at a position of damaged sample data can be a NAL unit or an AAC
 * frame, measured against facts taken from a reference recording. analyze_reference_nals gathers
 * unit sizes, ref_idc values and slice header values per NAL type, and allow_in_band_units widens
 * them with the parameter sets of the avcC record. scan_for_likely_nal_positions then filters
 * positions by a header byte mask, by is_valid_video_nal and by the frame_num sequence, in that
 * order of rising cost, and jumps past each unit it accepts. AAC frames are sized by one trial
 * decode whose result must fit a size range. SampleSizeStats serves both sides; its bounds mean
 * something only after finalize.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "splicora/splicora.h"
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vlr::media {

namespace {

// ---- numbers -------------------------------------------------------------------------------------

// A double as a 64-bit integer, NaN as 0 and out-of-range values held at the limits.
std::int64_t clamp_to_int64(double v) {
    // NaN compares false with both limits, so without this test it would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // The largest int64 has no exact double and rounds up to 2^63. The test below therefore has to
    // be >=, because casting 2^63 itself would already overflow.
    constexpr double hi = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (v <= lo) return std::numeric_limits<std::int64_t>::min();
    if (v >= hi) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(v);
}

std::int64_t truncate_to_int64(double v) { return clamp_to_int64(std::trunc(v)); }
std::int64_t ceil_to_int64(double v) { return clamp_to_int64(std::ceil(v)); }

// Remainder in 0 to m - 1 for a positive m. The % operator keeps the sign of its left side: 1 - 14
// = -13 with m = 16 gives -13, which becomes 3.
std::int64_t floor_mod(std::int64_t a, std::int64_t m) {
    const std::int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// True when `data` holds at least `count` bytes from `pos` on.
bool has_bytes(ByteView data, std::uint64_t pos, std::uint64_t count) {
    // The position is compared first so that the subtraction cannot wrap, and pos + count is never
    // formed, so huge values cannot overflow into a false yes.
    return pos <= data.size() && data.size() - pos >= count;
}

// ---- statistics ----------------------------------------------------------------------------------

constexpr double WIDE_Z_SCORE = 2.5;
constexpr double WIDE_REL_DEV = 0.025;
constexpr double SMALL_POPULATION_Z_SCORE = 1.0;
constexpr std::int64_t SMALL_POPULATION = 35;
constexpr double WIDE_RANGE_FACTOR = 7.0;
constexpr double MIN_Z = 2.326;
constexpr double Z_FACTOR = 1.5;
constexpr double WIDE_LOWER_FRACTION = 0.8;
constexpr int LOWER_BOUND_2_SHIFT = 5;

// Tells whether an extreme size is too far out for a bound built on the deviation. It is when it
// lies over 2.5 deviations from the mean and the spread exceeds 2.5 % of the mean, or, with fewer
// than 35 samples, when it lies over one deviation out.
bool takes_wide_branch(double z_score, double rel_dev, std::int64_t n) {
    return (z_score > WIDE_Z_SCORE && rel_dev > WIDE_REL_DEV) ||
           (z_score > SMALL_POPULATION_Z_SCORE && n < SMALL_POPULATION);
}

// How many deviations from the mean a bound is placed. The result exceeds z_score by at least 1,
// so the sizes seen stay inside their own bounds: a z of 1 gives 2.326, 1.5 gives 2.5 and 3 gives
// 4.5.
double bound_z(double z_score) { return std::max({MIN_Z, z_score + 1.0, z_score * Z_FACTOR}); }

// ---- slice headers -------------------------------------------------------------------------------

constexpr int NAL_SLICE = 1;
constexpr int NAL_IDR_SLICE = 5;
constexpr int NAL_SEI = 6;
constexpr int NAL_SPS = 7;
constexpr int NAL_PPS = 8;
constexpr int NAL_AUD = 9;
constexpr std::int64_t MAX_SLICE_TYPE = 9;
constexpr std::int64_t MAX_IDR_PIC_ID = 65535;
constexpr std::int64_t MAX_LOG2_MINUS4 = 12;  // the widest frame_num and POC fields an SPS may declare
constexpr std::int64_t DEEP_CHECK_BYTES = 50;
constexpr int WINDOW_TOP_BIT = 47;

bool is_slice(int nal_type) { return nal_type == NAL_SLICE || nal_type == NAL_IDR_SLICE; }
bool is_i_slice(std::int64_t slice_type) { return slice_type == 2 || slice_type == 7; }

// The six bytes after the header byte at `header_pos`, big-endian in bits 47 to 0; the caller has
// checked that they are inside `data`.
std::uint64_t slice_window(ByteView data, std::uint64_t header_pos) {
    std::uint64_t bits = 0;
    for (std::uint64_t i = 1; i <= 6; ++i) bits = (bits << 8) | data[header_pos + i];
    return bits;
}

// Field widths of a reference SPS within what the standard allows.
bool sps_widths_supported(const SPSPOCInfo& sps) {
    // The stored values are the widths minus 4, so 0 to 12 stands for fields of 4 to 16 bits. The
    // POC width counts only for order type 0, as the other types have no such field in the slice
    // header.
    const auto in_range = [](std::int64_t v) { return v >= 0 && v <= MAX_LOG2_MINUS4; };
    return in_range(sps.log2_max_frame_num_minus4) &&
           (sps.pic_order_cnt_type != 0 || in_range(sps.log2_max_pic_order_cnt_lsb_minus4));
}

// ---- NAL units -----------------------------------------------------------------------------------

constexpr std::uint64_t NAL_MIN_BYTES = 6;  // from the length prefix: the checks need six bytes

// The big-endian length prefix of `size` bytes at `pos` (inside `data`).
std::int64_t read_nal_length(ByteView data, std::uint64_t pos, int size) {
    // With at most four bytes the value stays below 2^32, so the signed result is never negative:
    // 00 00 01 2C gives 300.
    std::uint64_t v = 0;
    for (int i = 0; i < size; ++i) v = (v << 8) | data[pos + static_cast<std::uint64_t>(i)];
    return static_cast<std::int64_t>(v);
}

bool valid_length_size(int nal_length_size) { return nal_length_size >= 1 && nal_length_size <= 4; }

// A key without an entry counts as not holding the value, so a NAL type with no recorded ref_idc
// is refused by the caller.
bool set_has(const std::map<int, std::set<int>>& m, int key, int value) {
    const auto it = m.find(key);
    return it != m.end() && it->second.count(value) > 0;
}

// ---- AAC -----------------------------------------------------------------------------------------

constexpr std::uint64_t AAC_MIN_REMAINING = 50;
constexpr std::int64_t AAC_STRICT_WINDOW_MARGIN = 100;
constexpr std::int64_t AAC_RELAXED_WINDOW_FACTOR = 5;
constexpr std::int64_t AAC_RELAXED_MIN_WINDOW = 10000;
constexpr int AAC_FRAME_SAMPLES = 1024;
constexpr std::int64_t AAC_RELAXED_MIN_FRAME = 50;
constexpr std::int64_t AAC_RELAXED_MAX_FRAME = 5000;

// One decode of the window of up to `window` bytes at `pos`, the frame's size accepted by
// `size_ok`; 0 for everything that is no acceptable frame.
template <typename SizeOk>
std::int64_t size_aac_frame(ByteView data, std::uint64_t pos, AacRawDecoder& decoder, std::int64_t window,
                            SizeOk size_ok) {
    const std::uint64_t remaining = remaining_bytes(data, pos);
    if (remaining < AAC_MIN_REMAINING) return 0;
    // A negative window is raised to 0 before the cast; as an unsigned number it would turn into a
    // huge one and hand the decoder all the remaining data.
    const std::uint64_t max_to_try =
        std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max<std::int64_t>(window, 0)), remaining);
    const ByteView raw_data = data.subspan(pos, max_to_try);
    AacDecodeResult r;
    // Most positions tried may hold no frame, so a decoder that throws is an ordinary "no frame
    // here" and must not end the scan.
    try {
        r = decoder.decode_raw(raw_data);
    } catch (const std::exception&) {
        return 0;
    }
    if (!r.got_frame || r.nb_samples != AAC_FRAME_SAMPLES || r.consumed <= 0) return 0;
    // A size beyond the window would make the caller step over bytes the decoder was never given.
    if (static_cast<std::uint64_t>(r.consumed) > raw_data.size()) return 0;
    if (!size_ok(r.consumed)) return 0;
    // The channel count reported for this frame has to agree with the decoder's own. That query
    // stands in its own try block, so a throw from it also counts as no frame.
    try {
        if (decoder.channels() != r.nb_channels) return 0;
    } catch (const std::exception&) {
        return 0;
    }
    return r.consumed;
}

// Overflow gives the largest value in either direction. That suits the callers here, which add to
// or multiply an upper_bound by a positive constant: clamp_to_int64 may have left that bound at
// the limit, where plain arithmetic would overflow.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_add_overflow(a, b, &r) ? std::numeric_limits<std::int64_t>::max() : r;
}

std::int64_t saturating_mul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_mul_overflow(a, b, &r) ? std::numeric_limits<std::int64_t>::max() : r;
}

}  // namespace

// ---- SampleSizeStats -----------------------------------------------------------------------------

void SampleSizeStats::update(std::int64_t size) {
    // Running mean and sum of squared deviations, so the sizes need not be kept. Sizes 100 and
    // 200: the first leaves avg 100 and m2 0; the second has delta 100, moves avg to 150 and adds
    // 100 * 50 = 5000 to m2.
    n += 1;
    if (n == 1) {
        min_size = size;
        max_size = size;
    } else {
        min_size = std::min(min_size, size);
        max_size = std::max(max_size, size);
    }
    // delta must be taken before avg moves, while the factor in the m2 line needs avg after it has
    // moved; reordering these three lines spoils the variance.
    const double delta = static_cast<double>(size) - avg;
    avg += delta / static_cast<double>(n);
    m2 += delta * (static_cast<double>(size) - avg);
}

void SampleSizeStats::finalize() {
    // Without samples the divisions below would be by zero; the bounds keep their initial values.
    if (n == 0) return;
    // Deviation of the whole population (divided by n, not n - 1). For sizes 100 and 200 it is
    // sqrt(5000 / 2) = 50.
    dev = std::sqrt(m2 / static_cast<double>(n));
    rel_dev = avg > 0 ? dev / avg : 0.0;
    // When all sizes are equal dev is 0 and both scores are set to 0 instead of dividing by it.
    // The narrow branches then put upper_bound and lower_bound exactly on that one size.
    const double z_score_max = dev > 0 ? (static_cast<double>(max_size) - avg) / dev : 0.0;
    const double z_score_min = dev > 0 ? (avg - static_cast<double>(min_size)) / dev : 0.0;
    // Each side chooses its branch alone. Sizes 100 and 200 have a score of 1, which is not over
    // 1, so the bound is 150 + 50 * 2.326, rounded up to 267. Sizes 100, 100 and 400 have avg 200
    // and a score of about 1.41 with only three samples, so the wide bound 200 + 7 * 300 = 2300
    // applies.
    if (takes_wide_branch(z_score_max, rel_dev, n)) {
        upper_bound = truncate_to_int64(avg + WIDE_RANGE_FACTOR *
                                                  (static_cast<double>(max_size) - static_cast<double>(min_size)));
    } else {
        upper_bound = ceil_to_int64(avg + dev * bound_z(z_score_max));
    }
    // The wide lower bound is 80 % of the smallest size seen. The narrow one is held at 0, since a
    // large deviation can push it below: with 100, 100 and 400 it would be negative. For 100 and
    // 200 it is 33.7, rounded up to 34.
    if (takes_wide_branch(z_score_min, rel_dev, n)) {
        lower_bound = truncate_to_int64(WIDE_LOWER_FRACTION * static_cast<double>(min_size));
    } else {
        lower_bound = ceil_to_int64(std::max(0.0, avg - dev * bound_z(z_score_min)));
    }
    // A 32nd of the lower bound. This far looser limit is the one is_likely_too_small tests: a
    // lower_bound of 640 gives 20.
    lower_bound_2 = lower_bound >> LOWER_BOUND_2_SHIFT;
}

bool SampleSizeStats::is_likely_too_small(std::int64_t size) const {
    // The lower limit is trusted only with more than 20 samples whose deviation is below their
    // mean. Otherwise small sizes pass, since a few or widely scattered samples say little about
    // the smallest frame.
    return size < lower_bound_2 && n > 20 && rel_dev < 1.0;
}

// An upper_bound of 0 or less stands for "no limit known", so nothing is refused by it.
bool SampleSizeStats::exceeds_allowed(std::int64_t size) const { return upper_bound > 0 && size > upper_bound; }

bool SampleSizeStats::is_valid_size(std::int64_t size) const {
    if (size <= 0) return false;
    if (is_likely_too_small(size)) return false;
    if (exceeds_allowed(size)) return false;
    return true;
}

SampleSizeStats SampleSizeStats::from_sizes(const std::vector<std::int64_t>& sizes) {
    SampleSizeStats stats;
    for (const std::int64_t s : sizes) stats.update(s);
    stats.finalize();
    return stats;
}

// ---- reference NAL statistics --------------------------------------------------------------------

std::optional<VideoNALInfo> analyze_reference_nals(const std::filesystem::path& reference_path,
                                                   const std::function<bool()>& is_cancelled) {
    // Failure is reported as nullopt and not as an exception, whatever stage it happens in.
    // Statistics from a file that was read only in part are dropped as well.
    try {
        const splicora::FormatContextPtr fmt = splicora::open_input(reference_path.c_str(), {}, false);
        int video_index = -1;
        for (unsigned i = 0; i < fmt->nb_streams; ++i) {
            AVStream* st = fmt->streams[i];
            // The first video stream is the reference; further video streams fall into the else
            // branch and are discarded like audio.
            if (video_index < 0 && st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
                video_index = static_cast<int>(i);
            } else {
                st->discard = AVDISCARD_ALL;  // only the video packets are read
            }
        }
        if (video_index < 0) return std::nullopt;

        VideoNALInfo info;
        const AVCodecParameters* par = fmt->streams[video_index]->codecpar;
        constexpr int MIN_EXTRADATA = 9;
        // Without a readable avcC record the packet statistics are still collected, but sps_info
        // stays empty. The scan then has no field widths to read frame_num with and skips that
        // check.
        if (par->extradata && par->extradata_size >= MIN_EXTRADATA) {
            const ByteView extradata(par->extradata, static_cast<std::size_t>(par->extradata_size));
            if (const auto avcc = parse_avcc(extradata)) {
                if (!avcc->sps_list.empty()) {
                    info.ref_sps_bytes = avcc->sps_list.front();
                    info.sps_info = parse_sps_for_poc(*info.ref_sps_bytes);
                }
                if (!avcc->pps_list.empty()) info.ref_pps_list = avcc->pps_list;
            }
        }

        const splicora::PacketPtr pkt = splicora::make_packet();
        constexpr std::uint64_t CANCEL_POLL_PACKETS = 256;
        for (std::uint64_t packets = 1;; ++packets) {
            // A cancel gives the same nullopt as an unreadable file, so a caller that must tell
            // them apart has to ask is_cancelled itself.
            if (packets % CANCEL_POLL_PACKETS == 0 && is_cancelled && is_cancelled()) return std::nullopt;
            const int ret = av_read_frame(fmt.get(), pkt.get());
            if (ret == AVERROR_EOF) break;
            if (ret < 0) return std::nullopt;
            if (pkt->stream_index != video_index || pkt->size <= 0 || !pkt->data) {
                // The packet is reused for the next read, so its data has to be released on this
                // path as well as at the end of the loop body.
                av_packet_unref(pkt.get());
                continue;
            }
            const ByteView pkt_data(pkt->data, static_cast<std::size_t>(pkt->size));
            std::uint64_t pos = 0;
            // Walks the units of one packet by their 4-byte lengths. A length of zero or one that
            // runs past the packet ends the walk for this packet alone; the units counted before
            // it stay.
            while (pos + 5 < pkt_data.size()) {
                const std::uint64_t nal_len = read_u32(pkt_data, pos);
                if (nal_len == 0) break;
                if (pos + 4 + nal_len > pkt_data.size()) break;
                const std::uint8_t header = pkt_data[pos + 4];
                const int nal_type = header & 0x1F;
                const int ref_idc = (header >> 5) & 3;
                // The size recorded counts the header byte but not the length prefix, the same
                // measure that is_valid_video_nal compares later.
                info.nal_type_stats[nal_type].update(static_cast<std::int64_t>(nal_len));
                info.ref_idcs_per_type[nal_type].insert(ref_idc);
                if (is_slice(nal_type)) {
                    info.valid_ref_idcs.insert(ref_idc);
                    if (pos + 10 < pkt_data.size()) {
                        if (const auto slice = parse_slice_header(pkt_data, pos + 4)) {
                            // The highest picture parameter set id seen becomes the limit for
                            // candidates, and the slice types are kept per NAL type, so a type
                            // seen only in type 1 units does not license it for type 5.
                            info.max_pps_id = std::max(info.max_pps_id, slice->pps_id);
                            info.valid_slice_types[nal_type].insert(slice->slice_type);
                        }
                    }
                }
                pos += 4 + nal_len;
            }
            av_packet_unref(pkt.get());
        }

        // The bounds can be computed only now that all sizes are in. The types allowed are exactly
        // those met in the packets; allow_in_band_units may add to them afterwards.
        for (auto& [type, stats] : info.nal_type_stats) {
            stats.finalize();
            info.valid_nal_types.insert(type);
        }
        return info;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Admits units that a damaged recording may carry among its samples although the reference holds
// them only in its header, or not at all. It has to run before the header mask is built, since the
// mask is made from valid_nal_types.
void allow_in_band_units(VideoNALInfo& info) {
    std::map<int, std::vector<std::int64_t>> sizes;
    const auto add = [&](const ByteString& unit) {
        if (unit.empty()) return;
        const int type = unit[0] & 0x1F;
        // Types met in the reference's samples keep their real statistics. valid_nal_types is not
        // extended until all units are collected, so a second PPS is not turned away because of
        // the first.
        if (info.valid_nal_types.contains(type)) return;
        sizes[type].push_back(static_cast<std::int64_t>(unit.size()));
        info.ref_idcs_per_type[type].insert((unit[0] >> 5) & 3);
    };
    if (info.ref_sps_bytes) add(*info.ref_sps_bytes);
    if (info.ref_pps_list) {
        for (const ByteString& pps : *info.ref_pps_list) add(pps);
    }
    for (const auto& [type, of_type] : sizes) {
        // The smallest and largest of these sizes later limit the type: with a single SPS of 25
        // bytes only SPS units of 25 bytes pass.
        info.nal_type_stats[type] = SampleSizeStats::from_sizes(of_type);
        info.valid_nal_types.insert(type);
    }
    if (!info.ref_sps_bytes) return;
    // These types get no size statistics. The entry in unseen_types makes is_valid_video_nal judge
    // them by their form instead, and the only ref_idc allowed for them is 0.
    for (const int type : {NAL_SEI, NAL_AUD}) {
        if (info.valid_nal_types.contains(type)) continue;
        info.ref_idcs_per_type[type].insert(0);
        info.valid_nal_types.insert(type);
        info.unseen_types.insert(type);
    }
}

// ---- slice header checks -------------------------------------------------------------------------

std::pair<std::int64_t, int> decode_exp_golomb(std::uint64_t bits, int bit_pos) {
    // Reads one unsigned Exp-Golomb code downwards from bit_pos and returns its value with the
    // next position. For 00101 there are two leading zeros and the value bits 01, so the result is
    // (4 - 1) + 1 = 4. A value of -1 means no code could be read. Codes with more than 16 leading
    // zeros are refused, which caps the value at 131070.
    constexpr int MAX_LEADING_ZEROS = 16;
    int leading_zeros = 0;
    while (bit_pos >= 0 && ((bits >> bit_pos) & 1) == 0) {
        ++leading_zeros;
        --bit_pos;
        if (leading_zeros > MAX_LEADING_ZEROS) return {-1, bit_pos};
    }
    // The bits ran out before the terminating 1. This also catches a call that starts with
    // position -1, which is what a code ending on the last bit leaves behind, so calls can be
    // chained.
    if (bit_pos < 0) return {-1, bit_pos};
    --bit_pos;  // the terminating 1 bit
    if (leading_zeros == 0) return {0, bit_pos};
    // Bits bit_pos to 0 are all that is left, bit_pos + 1 of them. With fewer than leading_zeros
    // the shift below would be by a negative amount.
    if (bit_pos < leading_zeros - 1) return {-1, bit_pos};
    const std::uint64_t value_bits =
        (bits >> (bit_pos - leading_zeros + 1)) & ((std::uint64_t{1} << leading_zeros) - 1);
    bit_pos -= leading_zeros;
    return {static_cast<std::int64_t>((std::uint64_t{1} << leading_zeros) - 1 + value_bits), bit_pos};
}

std::optional<SliceHeaderStart> parse_slice_header(ByteView data, std::uint64_t nal_start) {
    if (!has_bytes(data, nal_start, 7)) return std::nullopt;  // nal_start + 6 must lie inside
    const std::uint64_t bits = slice_window(data, nal_start);
    // The three codes follow each other, each starting where the previous one ended. Unlike the
    // strict check, this accepts any first macroblock, as it only learns from the reference's
    // slices.
    auto [first_mb, p1] = decode_exp_golomb(bits, WINDOW_TOP_BIT);
    if (first_mb < 0) return std::nullopt;
    auto [slice_type, p2] = decode_exp_golomb(bits, p1);
    if (slice_type < 0) return std::nullopt;
    auto [pps_id, p3] = decode_exp_golomb(bits, p2);
    if (pps_id < 0) return std::nullopt;
    return SliceHeaderStart{slice_type, pps_id};
}

bool validate_slice_header_strict(ByteView data, std::uint64_t pos, int nal_type, std::int64_t max_pps_id,
                                  const std::map<int, std::set<std::int64_t>>& valid_slice_types, int nal_length_size) {
    // A negative prefix would become a huge unsigned number in the sum below.
    if (nal_length_size < 0) return false;
    // header_start + 7 must lie inside the data: one byte more than the window uses.
    if (!has_bytes(data, pos, static_cast<std::uint64_t>(nal_length_size) + 8)) return false;
    const std::uint64_t header_start = pos + static_cast<std::uint64_t>(nal_length_size);
    const std::uint64_t bits = slice_window(data, header_start);
    auto [first_mb, p1] = decode_exp_golomb(bits, WINDOW_TOP_BIT);
    // Only a slice that starts a picture passes. An unreadable code is -1 and is refused by the
    // same test.
    if (first_mb != 0) return false;
    auto [slice_type, p2] = decode_exp_golomb(bits, p1);
    if (slice_type < 0 || slice_type > MAX_SLICE_TYPE) return false;
    if (nal_type == NAL_IDR_SLICE && !is_i_slice(slice_type)) return false;
    // The set limits a NAL type only when the reference had readable slices of it; without an
    // entry the range test above is all that applies.
    if (const auto it = valid_slice_types.find(nal_type);
        it != valid_slice_types.end() && !it->second.count(slice_type)) {
        return false;
    }
    auto [pps_id, p3] = decode_exp_golomb(bits, p2);
    return pps_id >= 0 && pps_id <= max_pps_id;
}

std::optional<std::int64_t> validate_slice_header_deep(ByteView data, std::uint64_t pos, int nal_type,
                                                       std::int64_t nal_len, const SPSPOCInfo& sps,
                                                       int nal_length_size) {
    if (!is_slice(nal_type) || nal_length_size < 0 || !sps_widths_supported(sps)) return std::nullopt;
    // header_start + 10 must lie inside the data.
    if (!has_bytes(data, pos, static_cast<std::uint64_t>(nal_length_size) + 11)) return std::nullopt;
    const std::uint64_t header_start = pos + static_cast<std::uint64_t>(nal_length_size);
    // The header fields lie near the start, so 50 bytes are enough even for a unit of 3000. The
    // clamp also keeps a negative length from becoming a huge unsigned one.
    const std::uint64_t take = std::min<std::uint64_t>(
        static_cast<std::uint64_t>(std::clamp<std::int64_t>(nal_len, 0, DEEP_CHECK_BYTES)), data.size() - header_start);
    if (take < 4) return std::nullopt;
    // The inserted 03 of a 00 00 03 sequence has to go before reading bits, or each field after it
    // would be shifted by eight bits. Removal can shorten the data, hence the second length test.
    const ByteString rbsp = remove_emulation_prevention_bytes(data.subspan(header_start, take));
    if (rbsp.size() < 4) return std::nullopt;
    try {
        // The fields have no markers, so they must be read in stream order, including those whose
        // values are not used. An Mp4RecoveryError thrown while reading refuses the slice.
        BitReader reader(rbsp);
        reader.read_bits(8);                             // the NAL header byte
        if (reader.read_ue() != 0) return std::nullopt;  // first_mb_in_slice
        const std::uint64_t slice_type = reader.read_ue();
        if (slice_type > static_cast<std::uint64_t>(MAX_SLICE_TYPE)) return std::nullopt;
        if (nal_type == NAL_IDR_SLICE && !is_i_slice(static_cast<std::int64_t>(slice_type))) return std::nullopt;
        reader.read_ue();  // pic_parameter_set_id
        // The width comes from the reference: a stored 0 means 4 bits, a stored 12 means 16.
        // Widths differing from the recording's would misread frame_num and what follows it.
        const int frame_num_bits = static_cast<int>(sps.log2_max_frame_num_minus4) + 4;
        const auto frame_num = static_cast<std::int64_t>(reader.read_bits(frame_num_bits));
        if (nal_type == NAL_IDR_SLICE && frame_num != 0) return std::nullopt;
        // The field flags are present only when the SPS allows field coding, and the second one
        // only when the first is set.
        if (!sps.frame_mbs_only_flag) {
            if (reader.read_bit() == 1) reader.read_bit();  // field_pic_flag, bottom_field_flag
        }
        if (nal_type == NAL_IDR_SLICE && reader.read_ue() > static_cast<std::uint64_t>(MAX_IDR_PIC_ID)) {
            return std::nullopt;
        }
        // The order count is not used by the caller. Reading it shows that the header goes on long
        // enough to hold it.
        if (sps.pic_order_cnt_type == 0) {
            reader.read_bits(static_cast<int>(sps.log2_max_pic_order_cnt_lsb_minus4) + 4);  // pic_order_cnt_lsb
        } else if (sps.pic_order_cnt_type == 1 && !sps.delta_pic_order_always_zero_flag) {
            reader.read_se();  // delta_pic_order_cnt[0]
        }
        return frame_num;
    } catch (const Mp4RecoveryError&) {
        return std::nullopt;
    }
}

FrameNumTracker FrameNumTracker::from_sps(const SPSPOCInfo& sps_info) {
    // A stored 0 gives 16 frame numbers and a backward tolerance of 16 / 16 = 1; a stored 4 gives
    // 256 numbers, whose 16 is capped at 8. The forward limit of 16 has an effect only from 64
    // numbers on, because the shorter way round the circle is at most half of it.
    const std::int64_t exponent = std::clamp<std::int64_t>(sps_info.log2_max_frame_num_minus4, 0, MAX_LOG2_MINUS4) + 4;
    const std::int64_t max_frame_num = std::int64_t{1} << exponent;
    const std::int64_t max_backward = std::min<std::int64_t>(8, max_frame_num / 16);
    return FrameNumTracker(max_frame_num, 16, max_backward);
}

bool FrameNumTracker::is_valid_frame_num(std::int64_t frame_num, int nal_type) const {
    if (nal_type == NAL_IDR_SLICE) return frame_num == 0;
    // With no predecessor, at the start or after an SPS, any frame number is accepted.
    if (!prev_frame_num) return true;
    if (max_frame_num <= 0) return true;  // no modulus to measure a distance with
    // Frame numbers wrap, so both directions are measured around the circle and the shorter one
    // decides. With 16 numbers and a previous 14, a 1 is 3 steps ahead and passes, while a 12 is 2
    // steps back and exceeds the tolerance of 1. A repeated number has distance 0 and passes.
    const std::int64_t forward_dist = floor_mod(frame_num - *prev_frame_num, max_frame_num);
    const std::int64_t backward_dist = floor_mod(*prev_frame_num - frame_num, max_frame_num);
    if (forward_dist <= backward_dist) return forward_dist <= max_forward_jump;
    return backward_dist <= max_backward_jump;
}

void FrameNumTracker::update(std::int64_t frame_num, int nal_type) {
    // To be called for accepted slices only: a refused candidate's number would become the base
    // the genuine slices are measured from.
    prev_frame_num = nal_type == NAL_IDR_SLICE ? 0 : frame_num;
}

// ---- video NAL validation ------------------------------------------------------------------------

namespace {

// The most bytes of an SEI unit of a kind the reference's samples never held.
constexpr std::int64_t MAX_UNSEEN_SEI_BYTES = 4096;

// Whether an SEI or access unit delimiter (header byte first) has the form of one: a delimiter is
// its header and one byte of picture types closed by the stop bit; an SEI's messages are whole
// bytes, so it ends with a byte holding the stop bit alone.
bool is_plain_unit(ByteView unit) {
    if (unit.size() < 2) return false;
    // The mask drops the three bits of picture types and leaves the stop bit with four zeros
    // behind it: F0 & 1F = 10 passes.
    if ((unit[0] & 0x1F) == NAL_AUD) return unit.size() == 2 && (unit[1] & 0x1F) == 0x10;
    return static_cast<std::int64_t>(unit.size()) <= MAX_UNSEEN_SEI_BYTES && unit.back() == 0x80;
}

}  // namespace

NalCheck is_valid_video_nal(ByteView data, std::uint64_t pos, const VideoNALInfo& nal_info, int nal_length_size) {
    const NalCheck reject{};
    // Six bytes from the prefix on guarantee that the length, of at most four bytes, and the
    // header byte after it can be read without further tests.
    if (!has_bytes(data, pos, NAL_MIN_BYTES) || !valid_length_size(nal_length_size)) return reject;
    const auto prefix = static_cast<std::uint64_t>(nal_length_size);
    const std::int64_t nal_len = read_nal_length(data, pos, nal_length_size);
    if (nal_len == 0 || nal_len > MAX_NAL_SIZE) return reject;

    const std::uint64_t header_pos = pos + prefix;
    const std::uint8_t header = data[header_pos];
    const int nal_type = header & 0x1F;
    const bool forbidden_zero_bit = (header & 0x80) != 0;
    // The unit would run past the end of the data. When its type is one the reference knows, the
    // result carries the length and the end-of-data marker, but valid stays false, so the position
    // scan does not list it.
    if (data.size() - header_pos < static_cast<std::uint64_t>(nal_len)) {
        if (!forbidden_zero_bit && nal_info.valid_nal_types.count(nal_type)) {
            return NalCheck{false, nal_len, NAL_TYPE_EOF_TRUNCATED};
        }
        return reject;
    }
    const int ref_idc = (header >> 5) & 3;
    if (forbidden_zero_bit) return reject;
    if (!nal_info.valid_nal_types.count(nal_type)) return reject;
    // The type and the ref_idc must have occurred together in the reference, not merely each on
    // its own.
    if (!set_has(nal_info.ref_idcs_per_type, nal_type, ref_idc)) return reject;

    // These units are held to the exact smallest and largest size of the reference, not to the
    // wider statistical bounds used for slices.
    if (nal_type == NAL_SEI || nal_type == NAL_SPS || nal_type == NAL_PPS || nal_type == NAL_AUD) {
        if (const auto it = nal_info.nal_type_stats.find(nal_type); it != nal_info.nal_type_stats.end()) {
            if (nal_len < it->second.min_size || nal_len > it->second.max_size) return reject;
        } else if (nal_info.unseen_types.contains(nal_type) &&
                   !is_plain_unit(data.subspan(header_pos, static_cast<std::size_t>(nal_len)))) {
            return reject;
        }
    }
    // A reference SPS too short to hold a profile byte cannot be compared with: the check is skipped.
    if (nal_type == NAL_SPS && nal_info.ref_sps_bytes && nal_info.ref_sps_bytes->size() >= 2) {
        // The byte after the SPS header is the profile, which must be the reference's.
        const std::uint64_t profile_pos = header_pos + 1;
        if (profile_pos < data.size() && data[profile_pos] != (*nal_info.ref_sps_bytes)[1]) return reject;
    }
    if (nal_type == NAL_PPS && nal_info.ref_pps_list) {
        const ByteView candidate = data.subspan(header_pos, static_cast<std::size_t>(nal_len));
        // A PPS must match one of the reference's byte for byte. The four-iterator form of
        // std::equal compares the lengths too, so a mere prefix does not count.
        const bool known =
            std::any_of(nal_info.ref_pps_list->begin(), nal_info.ref_pps_list->end(), [&](const ByteString& pps) {
                return std::equal(candidate.begin(), candidate.end(), pps.begin(), pps.end());
            });
        if (!known) return reject;
    }
    if (is_slice(nal_type)) {
        if (!validate_slice_header_strict(data, pos, nal_type, nal_info.max_pps_id, nal_info.valid_slice_types,
                                          nal_length_size)) {
            return reject;
        }
        // Slices are limited upwards only. A picture with little change can be very small, so a
        // short slice is not held against it.
        if (const auto it = nal_info.nal_type_stats.find(nal_type);
            it != nal_info.nal_type_stats.end() && it->second.exceeds_allowed(nal_len)) {
            return reject;
        }
    }
    // A unit of another type that the reference held gets here on its header byte and length
    // alone.
    return NalCheck{true, nal_len, nal_type};
}

// ---- NAL candidate scan --------------------------------------------------------------------------

NalHeaderMask build_nal_header_mask(const VideoNALInfo& nal_info) {
    // The mask is indexed by the whole header byte, so one lookup tests type and ref_idc together:
    // ref_idc 3 and type 5 give 0x65. Entries from 0x80 up stay false, which rules out a set
    // forbidden bit.
    NalHeaderMask mask{};
    for (const int t : nal_info.valid_nal_types) {
        if (t < 0 || t > 31) continue;
        const auto it = nal_info.ref_idcs_per_type.find(t);
        if (it == nal_info.ref_idcs_per_type.end()) continue;
        for (const int r : it->second) {
            if (r >= 0 && r <= 3) mask[static_cast<std::size_t>((r << 5) | t)] = true;
        }
    }
    return mask;
}

std::uint64_t next_nal_candidate(ByteView data, std::uint64_t from, const NalHeaderMask& mask, int nal_length_size) {
    if (!valid_length_size(nal_length_size) || data.size() < NAL_MIN_BYTES) return NO_NAL_CANDIDATE;
    // The size test above keeps this from wrapping. For 20 bytes the end is 15, so the last
    // candidate is 14 with the bytes 14 to 19. A start at or past the end falls through to
    // NO_NAL_CANDIDATE.
    const std::uint64_t end = data.size() - (NAL_MIN_BYTES - 1);  // candidates lie below: six bytes from each
    const std::uint8_t* d = data.data();
    std::uint64_t p = from;
    // With 4-byte lengths the top length byte has to be zero, so units of 2^24 bytes or more are
    // never proposed.
    if (nal_length_size == 4) {
#if defined(__SSE2__)
        // Sixteen positions at a time: a zero length byte, and (when a zero header byte is never
        // valid) a nonzero byte four later, so long runs of zeros cost one compare per block.
        const __m128i zero = _mm_setzero_si128();
        const bool zero_header_valid = mask[0];
        while (p + 16 <= end) {  // the loads reach p + 19 < data.size()
            const __m128i len_bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + p));
            auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(len_bytes, zero)));
            if (hits != 0 && !zero_header_valid) {
                const __m128i header_bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + p + 4));
                hits &= ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(header_bytes, zero)));
            }
            // Takes the set bits from the lowest up, so the earliest position of the block is
            // found first; hits & (hits - 1) clears the bit just tried.
            while (hits != 0) {
                const unsigned i = static_cast<unsigned>(__builtin_ctz(hits));
                if (mask[d[p + i + 4]]) return p + i;
                hits &= hits - 1;
            }
            p += 16;
        }
#endif
        // Finishes the fewer than sixteen positions the blocks leave, or does the whole search
        // without SSE2. The test is the same, so both ways find the same position.
        for (; p < end; ++p) {
            if (d[p] == 0 && mask[d[p + 4]]) return p;
        }
        return NO_NAL_CANDIDATE;
    }
    // Shorter prefixes leave no length byte that must be zero: the header byte alone decides.
    const auto header_offset = static_cast<std::uint64_t>(nal_length_size);
    for (; p < end; ++p) {
        if (mask[d[p + header_offset]]) return p;
    }
    return NO_NAL_CANDIDATE;
}

std::vector<NalPosition> scan_for_likely_nal_positions(ByteView mdat_data, const VideoNALInfo& nal_info,
                                                       int nal_length_size, const std::function<bool()>& is_cancelled) {
    std::vector<NalPosition> validated;
    if (mdat_data.size() < 5 || !valid_length_size(nal_length_size)) return validated;
    const NalHeaderMask mask = build_nal_header_mask(nal_info);
    // A reference SPS with field widths beyond the standard's is no fact to check slices against.
    const SPSPOCInfo* sps_info =
        nal_info.sps_info && sps_widths_supported(*nal_info.sps_info) ? &*nal_info.sps_info : nullptr;
    std::optional<FrameNumTracker> frame_tracker;
    // The tracker exists exactly when sps_info is set, which is why the loop may dereference
    // sps_info after testing the tracker alone.
    if (sps_info) frame_tracker = FrameNumTracker::from_sps(*sps_info);

    const auto prefix = static_cast<std::uint64_t>(nal_length_size);
    std::uint64_t p = 0;
    // The cancellation check is polled once per this many bytes of progress.
    constexpr std::uint64_t CANCEL_POLL_BYTES = std::uint64_t{8} << 20;
    std::uint64_t next_poll = CANCEL_POLL_BYTES;
    // Candidates inside an accepted unit are skipped by starting the search after it.
    while ((p = next_nal_candidate(mdat_data, p, mask, nal_length_size)) != NO_NAL_CANDIDATE) {
        if (is_cancelled && p >= next_poll) {
            // A cancel ends the loop and returns the positions found so far, with nothing in the
            // result to mark it as incomplete.
            if (is_cancelled()) break;
            next_poll = p + CANCEL_POLL_BYTES;
        }
        const NalCheck check = is_valid_video_nal(mdat_data, p, nal_info, nal_length_size);
        if (!check.valid) {
            // Advances by a single byte, since a genuine unit may begin inside what a false length
            // claimed.
            ++p;
            continue;
        }
        if (is_slice(check.nal_type) && frame_tracker) {
            const auto frame_num =
                validate_slice_header_deep(mdat_data, p, check.nal_type, check.nal_len, *sps_info, nal_length_size);
            // A slice has to be readable with the reference's field widths and follow on from the
            // last accepted one. The tracker is updated only after both tests.
            if (!frame_num || !frame_tracker->is_valid_frame_num(*frame_num, check.nal_type)) {
                ++p;
                continue;
            }
            frame_tracker->update(*frame_num, check.nal_type);
        }
        validated.push_back({p, check.nal_len});
        // A unit at 1000 with a 4-byte prefix and length 300 continues the search at 1304. The
        // listed units therefore ascend and do not overlap.
        p += prefix + static_cast<std::uint64_t>(check.nal_len);
        // A new SPS may open a sequence with its own numbering, so the next slice is not measured
        // against the previous one.
        if (check.nal_type == NAL_SPS && frame_tracker) frame_tracker->prev_frame_num.reset();
    }
    return validated;
}

// ---- AAC frame sizing ----------------------------------------------------------------------------

std::int64_t decode_aac_frame_size(ByteView data, std::uint64_t pos, AacRawDecoder& decoder,
                                   const SampleSizeStats& size_stats) {
    // The window is the largest plausible frame plus 100 bytes: an upper_bound of 267 gives 367.
    // The decoded size must then satisfy the reference's statistics.
    return size_aac_frame(data, pos, decoder, saturating_add(size_stats.upper_bound, AAC_STRICT_WINDOW_MARGIN),
                          [&](std::int64_t consumed) { return size_stats.is_valid_size(consumed); });
}

std::int64_t decode_aac_frame_size_no_bounds(ByteView data, std::uint64_t pos, AacRawDecoder& decoder,
                                             const SampleSizeStats& size_stats) {
    // The relaxed window is five times the upper bound but at least 10000 bytes: a bound of 267
    // gives 10000, one of 3000 gives 15000. The statistics set only this window; the size itself
    // is accepted from 50 to 5000 bytes, so frames unlike the reference's can still be sized.
    const std::int64_t generous_max =
        std::max(saturating_mul(size_stats.upper_bound, AAC_RELAXED_WINDOW_FACTOR), AAC_RELAXED_MIN_WINDOW);
    return size_aac_frame(data, pos, decoder, generous_max, [](std::int64_t consumed) {
        return consumed >= AAC_RELAXED_MIN_FRAME && consumed <= AAC_RELAXED_MAX_FRAME;
    });
}

}  // namespace vlr::media
