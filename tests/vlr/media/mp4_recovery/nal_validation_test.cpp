#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "vlr/media/mp4_recovery/nal_test_support.h"

namespace vlr::media {
namespace {

using test::concat;
using test::slice_nal;
using test::SliceFields;
using test::with_prefix;

const ByteString REF_SPS = {0x67, 0x64, 0x00, 0x0D, 0xAC, 0xD9, 0x41, 0x41};
const ByteString REF_PPS = {0x68, 0xEB, 0xE3, 0xCB, 0x22, 0xC0};
constexpr std::uint8_t FILLER = 0x0C;  // NAL type 12, nal_ref_idc 0: no check beyond the header

// A reference as a camera would give it: slices of type 1 (nal_ref_idc 2) and 5 (3), SEI, SPS, PPS,
// access unit delimiters of 2 bytes, and filler data.
VideoNALInfo reference() {
    VideoNALInfo info;
    info.valid_nal_types = {1, 5, 6, 7, 8, 9, 12};
    info.ref_idcs_per_type = {{1, {2}}, {5, {3}}, {6, {0}}, {7, {3}}, {8, {3}}, {9, {0}}, {12, {0}}};
    info.valid_ref_idcs = {2, 3};
    info.nal_type_stats[9] = SampleSizeStats::from_sizes({2, 2, 2});
    info.nal_type_stats[6] = SampleSizeStats::from_sizes({20, 30});
    info.nal_type_stats[7] = SampleSizeStats::from_sizes({8});
    info.nal_type_stats[1] = SampleSizeStats::from_sizes(std::vector<std::int64_t>(40, 1000));
    info.max_pps_id = 0;
    info.ref_sps_bytes = REF_SPS;
    info.ref_pps_list = std::vector<ByteString>{REF_PPS};
    return info;
}

ByteString unit(std::uint8_t header, std::size_t length, std::uint8_t fill = 0xA5) {
    ByteString nal(length, fill);
    nal[0] = header;
    return nal;
}

ByteString p_slice(std::size_t length, std::uint64_t frame_num = 0, std::uint64_t first_mb = 0) {
    SliceFields f;
    f.header = 0x41;
    f.slice_type = 0;
    f.frame_num = frame_num;
    f.first_mb = first_mb;
    return slice_nal(f, length);
}

const NalCheck REJECT{};

TEST(VideoNalValidation, LengthAndTruncation) {
    const VideoNALInfo info = reference();
    // Six bytes from pos are needed, whatever the prefix size.
    const ByteString six = with_prefix(unit(FILLER, 5), 1);
    EXPECT_EQ(is_valid_video_nal(six, 0, info, 1), (NalCheck{true, 5, 12}));
    EXPECT_EQ(is_valid_video_nal(ByteView(six).first(5), 0, info, 1), REJECT);
    EXPECT_EQ(is_valid_video_nal(six, 1, info, 1), REJECT);
    EXPECT_EQ(is_valid_video_nal(six, 1000, info, 1), REJECT);

    EXPECT_EQ(is_valid_video_nal(ByteString{0, 0, 0, 0, FILLER, 1, 2}, 0, info), REJECT);
    // 5,000,000 passes the size cap (and is then cut off by the end of the data); one more fails.
    EXPECT_EQ(is_valid_video_nal(ByteString{0x00, 0x4C, 0x4B, 0x40, FILLER, 0, 0}, 0, info),
              (NalCheck{false, 5000000, NAL_TYPE_EOF_TRUNCATED}));
    EXPECT_EQ(is_valid_video_nal(ByteString{0x00, 0x4C, 0x4B, 0x41, FILLER, 0, 0}, 0, info), REJECT);

    const ByteString data = with_prefix(unit(FILLER, 10));
    EXPECT_EQ(is_valid_video_nal(data, 0, info), (NalCheck{true, 10, 12}));
    EXPECT_EQ(is_valid_video_nal(ByteView(data).first(data.size() - 1), 0, info),
              (NalCheck{false, 10, NAL_TYPE_EOF_TRUNCATED}));
    const ByteString forbidden = with_prefix(unit(0x8C, 10));
    EXPECT_EQ(is_valid_video_nal(ByteView(forbidden).first(13), 0, info), REJECT);
    const ByteString unknown_type = with_prefix(unit(0x0B, 10));
    EXPECT_EQ(is_valid_video_nal(ByteView(unknown_type).first(13), 0, info), REJECT);
    EXPECT_EQ(is_valid_video_nal(unknown_type, 0, info), REJECT);
    EXPECT_EQ(is_valid_video_nal(forbidden, 0, info), REJECT);
}

TEST(VideoNalValidation, PrefixSizes) {
    const VideoNALInfo info = reference();
    const ByteString two = with_prefix(unit(FILLER, 300), 2);
    EXPECT_EQ(is_valid_video_nal(two, 0, info, 2), (NalCheck{true, 300, 12}));
    const ByteString three = with_prefix(unit(FILLER, 70000), 3);
    EXPECT_EQ(is_valid_video_nal(three, 0, info, 3), (NalCheck{true, 70000, 12}));
    EXPECT_EQ(is_valid_video_nal(two, 0, info, 0), REJECT);
    EXPECT_EQ(is_valid_video_nal(two, 0, info, 5), REJECT);
}

TEST(VideoNalValidation, HeaderAgainstTheReference) {
    const VideoNALInfo info = reference();
    // nal_ref_idc per type: SEI was only seen with 0.
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(0x06, 25)), 0, info), (NalCheck{true, 25, 6}));
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(0x26, 25)), 0, info), REJECT);
    // A type in valid_nal_types without a nal_ref_idc entry rejects every unit of it.
    VideoNALInfo no_entry = info;
    no_entry.ref_idcs_per_type.erase(12);
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(FILLER, 5)), 0, no_entry), REJECT);
}

TEST(VideoNalValidation, NonSliceSizesAreTheReferenceRange) {
    const VideoNALInfo info = reference();
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(0x09, 2, 0xF0)), 0, info), (NalCheck{true, 2, 9}));
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(0x09, 3, 0xF0)), 0, info), REJECT);
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(0x06, 19)), 0, info), REJECT);
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(0x06, 31)), 0, info), REJECT);
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(0x06, 30)), 0, info), (NalCheck{true, 30, 6}));
    VideoNALInfo no_stats = info;
    no_stats.nal_type_stats.erase(9);
    EXPECT_EQ(is_valid_video_nal(with_prefix(unit(0x09, 3, 0xF0)), 0, no_stats), (NalCheck{true, 3, 9}));
}

// A reference whose samples hold slices alone (its parameter sets only in its configuration): a
// recording that repeats them before its keyframes, with SEI and delimiters, is still read.
TEST(VideoNalValidation, UnitsInBandThatTheReferenceSamplesNeverHeld) {
    VideoNALInfo info = reference();
    for (const int type : {6, 7, 8, 9}) {
        info.valid_nal_types.erase(type);
        info.ref_idcs_per_type.erase(type);
        info.nal_type_stats.erase(type);
    }
    EXPECT_EQ(is_valid_video_nal(with_prefix(REF_SPS), 0, info), REJECT);
    allow_in_band_units(info);
    struct Case {
        ByteString unit;
        NalCheck expected;
    };
    ByteString other_sps = REF_SPS;
    other_sps.push_back(0x80);
    ByteString sei = unit(0x06, 40);
    sei.back() = 0x80;
    ByteString open_sei = unit(0x06, 40);
    ByteString long_sei = unit(0x06, 5000);
    long_sei.back() = 0x80;
    const std::vector<Case> cases = {
        {REF_SPS, {true, 8, 7}},
        {other_sps, REJECT},  // not of the configuration's size
        {REF_PPS, {true, 6, 8}},
        {unit(0x28, 6), REJECT},  // another PPS
        {sei, {true, 40, 6}},
        {open_sei, REJECT},  // no stop bit at its end
        {long_sei, REJECT},
        {ByteString{0x09, 0x10}, {true, 2, 9}},
        {ByteString{0x09, 0xF0}, {true, 2, 9}},
        {ByteString{0x09, 0xF0, 0x80}, REJECT},
        {ByteString{0x29, 0xF0}, REJECT},  // a delimiter has nal_ref_idc 0
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(is_valid_video_nal(with_prefix(cases[i].unit), 0, info), cases[i].expected) << i;
    }
    // The types the samples held keep their statistics.
    VideoNALInfo seen = reference();
    allow_in_band_units(seen);
    EXPECT_EQ(seen, reference());
}

TEST(VideoNalValidation, ParameterSetsAgainstTheReference) {
    const VideoNALInfo info = reference();
    EXPECT_EQ(is_valid_video_nal(with_prefix(REF_SPS), 0, info), (NalCheck{true, 8, 7}));
    ByteString other_profile = REF_SPS;
    other_profile[1] = 0x4D;
    EXPECT_EQ(is_valid_video_nal(with_prefix(other_profile), 0, info), REJECT);

    EXPECT_EQ(is_valid_video_nal(with_prefix(REF_PPS), 0, info), (NalCheck{true, 6, 8}));
    ByteString other_byte = REF_PPS;
    other_byte[4] ^= 1;
    EXPECT_EQ(is_valid_video_nal(with_prefix(other_byte), 0, info), REJECT);
    ByteString longer = REF_PPS;
    longer.push_back(0x80);
    EXPECT_EQ(is_valid_video_nal(with_prefix(longer), 0, info), REJECT);
    VideoNALInfo second = info;
    second.ref_pps_list->insert(second.ref_pps_list->begin(), other_byte);
    EXPECT_EQ(is_valid_video_nal(with_prefix(REF_PPS), 0, second), (NalCheck{true, 6, 8}));
    VideoNALInfo empty_list = info;
    empty_list.ref_pps_list->clear();
    EXPECT_EQ(is_valid_video_nal(with_prefix(REF_PPS), 0, empty_list), REJECT);

    // Without reference parameter sets both comparisons are skipped.
    VideoNALInfo none = info;
    none.ref_sps_bytes.reset();
    none.ref_pps_list.reset();
    EXPECT_EQ(is_valid_video_nal(with_prefix(other_profile), 0, none), (NalCheck{true, 8, 7}));
    EXPECT_EQ(is_valid_video_nal(with_prefix(longer), 0, none), (NalCheck{true, 7, 8}));
    // A reference SPS without a profile byte is never read past its end: the comparison is skipped.
    VideoNALInfo short_sps = info;
    short_sps.ref_sps_bytes = ByteString{0x67};
    EXPECT_EQ(is_valid_video_nal(with_prefix(other_profile), 0, short_sps), (NalCheck{true, 8, 7}));
}

TEST(VideoNalValidation, Slices) {
    const VideoNALInfo info = reference();
    EXPECT_EQ(is_valid_video_nal(with_prefix(p_slice(100)), 0, info), (NalCheck{true, 100, 1}));
    EXPECT_EQ(is_valid_video_nal(with_prefix(p_slice(100, 0, 1)), 0, info), REJECT);  // not the first slice
    EXPECT_EQ(is_valid_video_nal(with_prefix(p_slice(1000)), 0, info), (NalCheck{true, 1000, 1}));
    EXPECT_EQ(is_valid_video_nal(with_prefix(p_slice(1001)), 0, info), REJECT);  // above the upper bound
    VideoNALInfo unbounded = info;
    unbounded.nal_type_stats[1] = SampleSizeStats{};
    EXPECT_EQ(is_valid_video_nal(with_prefix(p_slice(100000)), 0, unbounded), (NalCheck{true, 100000, 1}));
    // Slices have no lower bound here.
    EXPECT_EQ(is_valid_video_nal(with_prefix(p_slice(9)), 0, info), (NalCheck{true, 9, 1}));
}

// ---- the scan ------------------------------------------------------------------------------------

std::vector<NalPosition> scan(const ByteString& data, const VideoNALInfo& info, int prefix = 4) {
    return scan_for_likely_nal_positions(data, info, prefix);
}

TEST(NalHeaderMask, OnlyTypesWithTheirReferenceIdcs) {
    const NalHeaderMask mask = build_nal_header_mask(reference());
    int set = 0;
    for (int b = 0; b < 256; ++b) set += mask[static_cast<std::size_t>(b)] ? 1 : 0;
    EXPECT_EQ(set, 7);
    EXPECT_TRUE(mask[0x41]);
    EXPECT_TRUE(mask[0x65]);
    EXPECT_FALSE(mask[0x61]);
    EXPECT_FALSE(mask[0xC1]);  // bit 7 set
    VideoNALInfo odd = reference();
    odd.valid_nal_types.insert(40);      // not a NAL type
    odd.ref_idcs_per_type[1].insert(7);  // not a nal_ref_idc
    odd.valid_nal_types.insert(3);       // no nal_ref_idc entry
    EXPECT_EQ(build_nal_header_mask(odd), mask);
}

TEST(NalScan, ShortData) {
    const VideoNALInfo info = reference();
    EXPECT_TRUE(scan(ByteString{0, 0, 0, 1}, info).empty());
    EXPECT_TRUE(scan(ByteString{0, 0, 0, 1, FILLER}, info).empty());
    EXPECT_TRUE(scan({}, info).empty());
}

TEST(NalScan, AdjacentUnitsAndCandidatesInsideThem) {
    const VideoNALInfo info = reference();
    // Inside the first unit: something that would pass as an access unit delimiter on its own.
    ByteString first = unit(FILLER, 30);
    const ByteString fake = with_prefix(unit(0x09, 2, 0xF0));
    std::copy(fake.begin(), fake.end(), first.begin() + 10);
    ASSERT_EQ(is_valid_video_nal(concat({with_prefix(first)}), 14, info), (NalCheck{true, 2, 9}));
    const ByteString data = concat({with_prefix(first), with_prefix(unit(0x09, 2, 0xF0)), with_prefix(REF_PPS)});
    EXPECT_EQ(scan(data, info), (std::vector<NalPosition>{{0, 30}, {34, 2}, {40, 6}}));
}

TEST(NalScan, RejectedCandidateDoesNotHideTheNextByte) {
    const VideoNALInfo info = reference();
    // At 0 a zero length with an allowed header byte four later; at 1 a filler unit of 9 bytes whose
    // length's last byte is that header byte.
    const ByteString data = {0x00, 0x00, 0x00, 0x00, 0x09, FILLER, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(scan(data, info), (std::vector<NalPosition>{{1, 9}}));
}

TEST(NalScan, LengthsWithANonzeroTopByteAreNotCandidates) {
    const VideoNALInfo info = reference();
    ByteString data = with_prefix(unit(FILLER, 10));
    data[0] = 0x01;
    EXPECT_TRUE(scan(data, info).empty());
}

TEST(NalScan, ShortPrefixes) {
    const VideoNALInfo info = reference();
    for (const int prefix : {1, 2, 3}) {
        const ByteString data = concat({with_prefix(unit(0x09, 2, 0xF0), prefix), with_prefix(REF_PPS, prefix),
                                        with_prefix(p_slice(60), prefix), with_prefix(unit(FILLER, 9), prefix)});
        const auto l = static_cast<std::uint64_t>(prefix);
        EXPECT_EQ(scan(data, info, prefix),
                  (std::vector<NalPosition>{{0, 2}, {l + 2, 6}, {2 * l + 8, 60}, {3 * l + 68, 9}}))
            << prefix;
    }
}

VideoNALInfo with_sps(std::int64_t log2_frame_num_minus4) {
    VideoNALInfo info = reference();
    info.nal_type_stats.erase(7);
    SPSPOCInfo sps;
    sps.log2_max_frame_num_minus4 = log2_frame_num_minus4;
    sps.frame_mbs_only_flag = true;
    info.sps_info = sps;
    return info;
}

ByteString p_slice_bits(std::uint64_t frame_num, int bits) {
    SliceFields f;
    f.header = 0x41;
    f.slice_type = 0;
    f.frame_num = frame_num;
    f.frame_num_bits = bits;
    return with_prefix(slice_nal(f, 30));
}

ByteString idr_slice(std::uint64_t frame_num) {
    SliceFields f;
    f.frame_num = frame_num;
    return with_prefix(slice_nal(f, 30));
}

std::vector<std::uint64_t> positions(const std::vector<NalPosition>& v) {
    std::vector<std::uint64_t> out;
    for (const auto& p : v) out.push_back(p.pos);
    return out;
}

TEST(NalScan, FrameNumContinuity) {
    // Modulus 16: after frame_num 5 a repeat and the next one are accepted.
    {
        const VideoNALInfo info = with_sps(0);
        const ByteString data = concat({p_slice_bits(5, 4), p_slice_bits(5, 4), p_slice_bits(6, 4)});
        EXPECT_EQ(positions(scan(data, info)), (std::vector<std::uint64_t>{0, 34, 68}));
    }
    // Modulus 256: a forward jump of 25 is dropped, and the following 6 is still accepted.
    {
        const VideoNALInfo info = with_sps(4);
        const ByteString data = concat({p_slice_bits(5, 8), p_slice_bits(30, 8), p_slice_bits(6, 8)});
        EXPECT_EQ(positions(scan(data, info)), (std::vector<std::uint64_t>{0, 68}));
    }
    // After a sequence parameter set any frame_num starts a fresh sequence.
    {
        const VideoNALInfo info = with_sps(4);
        const ByteString data = concat({p_slice_bits(5, 8), with_prefix(REF_SPS), p_slice_bits(200, 8)});
        EXPECT_EQ(positions(scan(data, info)), (std::vector<std::uint64_t>{0, 34, 46}));
    }
    // An IDR slice needs frame_num 0 and sets the baseline to 0.
    {
        const VideoNALInfo info = with_sps(0);
        const ByteString data =
            concat({p_slice_bits(9, 4), idr_slice(3), idr_slice(0), p_slice_bits(9, 4), p_slice_bits(1, 4)});
        EXPECT_EQ(positions(scan(data, info)), (std::vector<std::uint64_t>{0, 68, 136}));
    }
    // Without an SPS the slices are taken on the header checks alone.
    {
        const VideoNALInfo info = reference();
        const ByteString data = concat({p_slice_bits(5, 4), p_slice_bits(14, 4), p_slice_bits(6, 4)});
        EXPECT_EQ(positions(scan(data, info)), (std::vector<std::uint64_t>{0, 34, 68}));
    }
}

TEST(NalScan, MutatedDataGivesOrderedDisjointUnits) {
    // Random bytes with units sprinkled in, for every prefix size: the result is ascending, free of
    // overlaps and inside the data, and every unit passes the check on its own.
    std::mt19937 rng(7);
    for (const int prefix : {1, 2, 4}) {
        ByteString data(20000);
        for (auto& b : data) b = static_cast<std::uint8_t>(rng() % 4 == 0 ? 0 : rng());
        const VideoNALInfo info = with_sps(0);
        const auto found = scan(data, info, prefix);
        std::uint64_t next = 0;
        for (const auto& u : found) {
            EXPECT_GE(u.pos, next);
            next = u.pos + static_cast<std::uint64_t>(prefix) + static_cast<std::uint64_t>(u.nal_len);
            EXPECT_LE(next, data.size());
            EXPECT_TRUE(is_valid_video_nal(data, u.pos, info, prefix).valid);
        }
    }
}

TEST(NalChecksAtTheEndOfTheData, NeverReadPastIt) {
    // Every check at every position of short buffers, past their end too, with each prefix size:
    // the sanitizer build catches any read outside the data.
    std::mt19937 rng(5);
    VideoNALInfo info = with_sps(12);
    info.sps_info->pic_order_cnt_type = 0;
    info.sps_info->log2_max_pic_order_cnt_lsb_minus4 = 12;
    for (int round = 0; round < 200; ++round) {
        const std::size_t n = rng() % 48;
        ByteString owned(n);
        for (auto& b : owned) b = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0 : rng());
        if (n > 5) owned[4 % n] = 0x41;
        // The exact allocation lets the sanitizer see one byte past the end.
        const ByteView data(owned.data(), owned.size());
        for (std::uint64_t pos = 0; pos <= n + 2; ++pos) {
            for (const int prefix : {1, 2, 3, 4}) {
                is_valid_video_nal(data, pos, info, prefix);
                validate_slice_header_strict(data, pos, 1, 3, {}, prefix);
                validate_slice_header_deep(data, pos, 1, 50, *info.sps_info, prefix);
                validate_slice_header_deep(data, pos, 5, 1000, *info.sps_info, prefix);
                if (next_nal_candidate(data, pos, build_nal_header_mask(info), prefix) != NO_NAL_CANDIDATE) {
                    EXPECT_LT(next_nal_candidate(data, pos, build_nal_header_mask(info), prefix) + 5, n);
                }
            }
            parse_slice_header(data, pos);
        }
        scan_for_likely_nal_positions(data, info, 4);
    }
}

}  // namespace
}  // namespace vlr::media
