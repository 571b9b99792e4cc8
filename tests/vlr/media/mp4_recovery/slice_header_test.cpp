/*
 * Tests the reading of H.264 slice headers from raw bytes, from single exp-Golomb codes up to the
 * frame_num sequence across slices. The strict check looks at the first three codes in a 48-bit
 * window, while the deep check also needs the field widths of the SPS and yields the frame_num, or
 * nothing when the header is refused. FrameNumTracker then decides whether such a number plausibly
 * follows the previous one. Most tests build a unit from SliceFields, put a prefix before it and
 * change one field at a time, so the widths written must agree with the SPS passed in.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vlr/media/mp4_recovery/nal_test_support.h"

namespace vlr::media {
namespace {

using test::slice_nal;
using test::SliceFields;
using test::window_bits;
using test::with_prefix;

// ---- exp-Golomb in the 48-bit window -------------------------------------------------------------

struct GolombCase {
    // Bits are numbered from 47, the first in the stream, down to 0. `start` is the first bit of
    // the code and `end` the first bit after it, so "010" from 47 takes three bits and ends at 44.
    std::string bits;
    int start;
    std::int64_t value;
    int end;  // ignored when value is -1
};

// A code with k leading zeros takes 2k + 1 bits and has the value 2^k - 1 plus its k trailing
// bits. Sixteen zeros, the longest run accepted, use 33 bits: 47 - 33 = 14, with the value 65535 +
// 0xABCD. An end of -1 beside a valid value means that the window is used up, not that decoding
// failed.
TEST(SliceWindowGolomb, DecodesTheTable) {
    const std::string sixteen_zeros(16, '0');
    const std::vector<GolombCase> cases = {
        {"1", 47, 0, 46},
        {"010", 47, 1, 44},
        {"011", 47, 2, 44},
        {"00100", 47, 3, 42},
        {sixteen_zeros + "1" + "1010101111001101", 47, 65535 + 0xABCD, 14},
        {sixteen_zeros + "0" + "1", 47, -1, 0},  // the 17th zero fails
        {"", 47, -1, 0},                         // no terminating bit at all
        {"0000000000000000000000000000000000000000000001", 47, -1, 0},
        {std::string(45, '0') + "001", 2, -1, 0},  // value bits would pass bit 0
        {std::string(45, '0') + "010", 2, 1, -1},  // ends exactly at bit 0
    };
    for (const auto& c : cases) {
        const auto [value, end] = decode_exp_golomb(window_bits(c.bits), c.start);
        EXPECT_EQ(value, c.value) << c.bits << " from " << c.start;
        if (c.value >= 0) EXPECT_EQ(end, c.end) << c.bits;
    }
}

// Seven bytes are the least that parse: the NAL header and the six bytes of the window. The run of
// zeros is long enough but holds no bit that ends a code, and a start beyond the data gives
// nothing instead of reading there.
TEST(SliceHeaderParse, ReadsTypeAndPpsOrNothing) {
    SliceFields f;
    f.header = 0x41;
    f.slice_type = 5;
    f.pps_id = 3;
    const ByteString nal = slice_nal(f, 7);
    EXPECT_EQ(parse_slice_header(nal, 0), (SliceHeaderStart{5, 3}));
    EXPECT_FALSE(parse_slice_header(ByteView(nal).first(6), 0));  // nal_start + 6 must be inside
    const ByteString zeros(12, 0);
    EXPECT_FALSE(parse_slice_header(zeros, 0));
    EXPECT_FALSE(parse_slice_header(nal, 100));
}

// ---- strict check --------------------------------------------------------------------------------

struct StrictCase {
    const char* name;
    int header;
    std::uint64_t first_mb;
    std::uint64_t slice_type;
    std::uint64_t pps_id;
    // Keyed by NAL unit type. An empty map, or one without the type at hand, places no restriction
    // on the slice type.
    std::map<int, std::set<std::int64_t>> valid_slice_types;
    bool expected;
};

TEST(SliceHeaderStrict, Table) {
    const std::vector<StrictCase> cases = {
        {"first_slice", 0x41, 0, 0, 0, {}, true},
        {"not_first_slice", 0x41, 1, 0, 0, {}, false},
        {"slice_type_9", 0x41, 0, 9, 0, {}, true},
        {"slice_type_10", 0x41, 0, 10, 0, {}, false},
        {"idr_p_slice", 0x65, 0, 0, 0, {}, false},
        {"idr_p_slice_5", 0x65, 0, 5, 0, {}, false},
        {"idr_i_slice_2", 0x65, 0, 2, 0, {}, true},
        {"idr_i_slice_7", 0x65, 0, 7, 0, {}, true},
        {"pps_at_max", 0x41, 0, 0, 2, {}, true},
        {"pps_above_max", 0x41, 0, 0, 3, {}, false},
        {"type_seen_for_nal_type", 0x41, 0, 5, 0, {{1, {0, 5}}}, true},
        {"type_not_seen_for_nal_type", 0x41, 0, 2, 0, {{1, {0, 5}}}, false},
        {"other_nal_type_unrestricted", 0x41, 0, 2, 0, {{5, {7}}}, true},
    };
    for (const auto& c : cases) {
        SliceFields f;
        f.header = c.header;
        f.first_mb = c.first_mb;
        f.slice_type = c.slice_type;
        f.pps_id = c.pps_id;
        const ByteString data = with_prefix(slice_nal(f, 20));
        EXPECT_EQ(validate_slice_header_strict(data, 0, c.header & 0x1F, 2, c.valid_slice_types, 4), c.expected)
            << c.name;
    }
}

TEST(SliceHeaderStrict, NeedsOneByteMoreThanTheWindow) {
    SliceFields f;
    f.header = 0x41;
    f.slice_type = 0;
    for (const int prefix : {1, 2, 4}) {
        const ByteString data = with_prefix(slice_nal(f, 20), prefix);
        // With a 4-byte prefix this is 11 bytes: the header and its six window bytes at indexes 4
        // to 10 are all present, yet the check still refuses until a twelfth byte follows.
        const std::size_t exact = static_cast<std::size_t>(prefix) + 7;  // header_start + 7 == length
        EXPECT_FALSE(validate_slice_header_strict(ByteView(data).first(exact), 0, 1, 0, {}, prefix)) << prefix;
        EXPECT_TRUE(validate_slice_header_strict(ByteView(data).first(exact + 1), 0, 1, 0, {}, prefix)) << prefix;
    }
    // A start beyond the end of the data must be refused before anything is read.
    EXPECT_FALSE(validate_slice_header_strict(ByteString(3, 0), 10, 1, 0, {}, 4));
}

// ---- deep check ----------------------------------------------------------------------------------

SPSPOCInfo sps(std::int64_t log2_frame_num_minus4 = 0, std::int64_t poc_type = 0, std::int64_t log2_lsb_minus4 = 0) {
    SPSPOCInfo s;
    // The SPS stores widths less 4: a value of 0 here means a 4-bit frame_num, and 6 means 10
    // bits.
    s.log2_max_frame_num_minus4 = log2_frame_num_minus4;
    s.pic_order_cnt_type = poc_type;
    s.log2_max_pic_order_cnt_lsb_minus4 = log2_lsb_minus4;
    // With frames only, no field_pic_flag follows frame_num. Tests of field coding clear this.
    s.frame_mbs_only_flag = true;
    return s;
}

// Gives the frame_num of an accepted header and nothing for a refused one, so a result of 0 is a
// success. A negative nal_len stands for the real length of the unit; tests pass a smaller one to
// make the unit end early.
std::optional<std::int64_t> deep(const SliceFields& f, const SPSPOCInfo& s, std::size_t length = 40,
                                 std::int64_t nal_len = -1) {
    const ByteString data = with_prefix(slice_nal(f, length));
    return validate_slice_header_deep(data, 0, f.header & 0x1F,
                                      nal_len < 0 ? static_cast<std::int64_t>(length) : nal_len, s, 4);
}

// An IDR slice must have frame_num 0 and an idr_pic_id of at most 65535, hence the pairs on either
// side of those limits.
TEST(SliceHeaderDeep, Table) {
    SliceFields idr;
    EXPECT_EQ(deep(idr, sps()), 0);
    SliceFields idr_frame_1 = idr;
    idr_frame_1.frame_num = 1;
    EXPECT_FALSE(deep(idr_frame_1, sps()));
    SliceFields idr_id = idr;
    idr_id.idr_pic_id = 65535;
    EXPECT_EQ(deep(idr_id, sps()), 0);
    idr_id.idr_pic_id = 65536;
    EXPECT_FALSE(deep(idr_id, sps()));

    SliceFields p;
    p.header = 0x41;
    p.slice_type = 5;
    p.frame_num = 9;
    EXPECT_EQ(deep(p, sps(0)), 9);  // a 4-bit frame_num
    p.frame_num_bits = 10;
    p.frame_num = 700;
    EXPECT_EQ(deep(p, sps(6)), 700);
    EXPECT_FALSE(deep(p, sps(0), 40, 3));  // three bytes of unit are too few

    // These copies keep the 10-bit frame_num, so they go with sps(6). With another width the
    // refusal could come from misread bits instead of the field under test.
    SliceFields not_first = p;
    not_first.first_mb = 4;
    EXPECT_FALSE(deep(not_first, sps(6)));
    SliceFields bad_type = p;
    bad_type.slice_type = 12;
    EXPECT_FALSE(deep(bad_type, sps(6)));
    SliceFields idr_p = idr;
    idr_p.slice_type = 0;
    EXPECT_FALSE(deep(idr_p, sps()));
    EXPECT_FALSE(validate_slice_header_deep(with_prefix(slice_nal(idr)), 0, 6, 40, sps(), 4));  // not a slice
}

// Cutting the data at 14 and 15 bytes while still claiming a 40-byte unit shows that the limit
// comes from the bytes present: eleven are needed from the header at index 4.
TEST(SliceHeaderDeep, NeedsElevenBytesFromThePrefixAndReadsPastNothing) {
    SliceFields p;
    p.header = 0x41;
    p.slice_type = 0;
    p.frame_num = 3;
    const ByteString data = with_prefix(slice_nal(p, 40));
    EXPECT_FALSE(validate_slice_header_deep(ByteView(data).first(14), 0, 1, 40, sps(), 4));  // header_start + 10 == 14
    EXPECT_EQ(validate_slice_header_deep(ByteView(data).first(15), 0, 1, 40, sps(), 4), 3);
    // A unit length larger than the data: read up to the end only.
    EXPECT_EQ(validate_slice_header_deep(ByteView(data).first(15), 0, 1, 1000000, sps(), 4), 3);
}

TEST(SliceHeaderDeep, FieldsAndPictureOrderFields) {
    SliceFields p;
    p.header = 0x41;
    p.slice_type = 0;
    p.frame_num = 5;
    // Field coding: field_pic_flag (and bottom_field_flag) follow frame_num; the bits after it are
    // filler here, which the check reads without judging.
    SPSPOCInfo fields = sps();
    fields.frame_mbs_only_flag = false;
    EXPECT_EQ(deep(p, fields), 5);
    // The fields are read from the unit's own bytes only: a 4-byte unit cannot hold a 16-bit
    // frame_num and a 16-bit POC lsb, whatever follows it in the data.
    SliceFields wide = p;
    // Both fields at 16 bits need at least 43 bits: 8 for the header, one for each of the three
    // codes, and 32 for the fields. A 4-byte unit has only 32.
    wide.frame_num_bits = 16;
    wide.poc_lsb_bits = 16;
    const ByteString data = with_prefix(slice_nal(wide, 40));
    EXPECT_EQ(validate_slice_header_deep(data, 0, 1, 40, sps(12, 0, 12), 4), 5);
    EXPECT_FALSE(validate_slice_header_deep(data, 0, 1, 4, sps(12, 0, 12), 4));
    // SPS widths beyond the standard are not read.
    EXPECT_FALSE(deep(p, sps(13)));
    // The stored values run from 0 to 12, for widths of 4 to 16 bits: 13 would mean 17 bits, and
    // -1 only 3.
    EXPECT_FALSE(deep(p, sps(0, 0, 13)));
    EXPECT_FALSE(deep(p, sps(-1)));
}

TEST(SliceHeaderDeep, RemovesEmulationPreventionFirst) {
    // An IDR slice with a 16-bit frame_num of 0 and an idr_pic_id of 16 leading zero bits: the raw
    // unit needs emulation bytes inside that run, which would shorten the code if they were read.
    for (const std::uint64_t idr_pic_id : {65535u, 65536u}) {
        // Both ids are coded with 16 leading zeros and have equal length, so only the value tells
        // them apart. An emulation byte, 0x03, contains set bits and would end the zero run early
        // if it were left in.
        test::BitWriter w;
        w.bits(0x65, 8);
        w.ue(0);  // first_mb_in_slice
        w.ue(7);  // slice_type
        w.ue(0);  // pic_parameter_set_id
        w.bits(0, 16);
        w.ue(idr_pic_id);
        w.bits(0, 16);  // pic_order_cnt_lsb
        ByteString rbsp = w.finish();
        // The filler has no zero bytes, so the emulation bytes come from the header fields, not
        // from the padding.
        rbsp.resize(30, 0xA5);
        const ByteString raw = test::add_emulation_prevention(rbsp);
        // Without an inserted byte the test would pass without exercising the removal.
        ASSERT_GT(raw.size(), rbsp.size());
        const auto got = validate_slice_header_deep(with_prefix(raw), 0, 5, static_cast<std::int64_t>(raw.size()),
                                                    sps(12, 0, 12), 4);
        if (idr_pic_id == 65535)
            EXPECT_EQ(got, 0);
        else
            EXPECT_FALSE(got);
    }
}

// ---- frame_num tracker ---------------------------------------------------------------------------

TEST(FrameNumTracker, FromSpsModulusAndJumps) {
    struct Case {
        std::int64_t log2_minus4;
        std::int64_t max_frame_num;
        std::int64_t backward;
    };
    // The modulus is 2^(stored value + 4). The expected backward jump is a sixteenth of it, capped
    // at 8: 64 gives 4, while 4096 would give 256 and is held to 8.
    for (const Case c :
         {Case{0, 16, 1}, Case{1, 32, 2}, Case{2, 64, 4}, Case{3, 128, 8}, Case{8, 4096, 8}, Case{12, 65536, 8}}) {
        const FrameNumTracker t = FrameNumTracker::from_sps(sps(c.log2_minus4));
        EXPECT_EQ(t.max_frame_num, c.max_frame_num);
        EXPECT_EQ(t.max_forward_jump, 16);
        EXPECT_EQ(t.max_backward_jump, c.backward);
        EXPECT_FALSE(t.prev_frame_num);
    }
}

// The shorter way round the range decides the direction, and then that direction's limit applies.
// From 3 to 1 with modulus 16 is 14 forward but 2 backward, so it counts as backward and exceeds
// the limit of 1. An IDR slice ignores the previous number and must have 0, while any other slice
// is accepted when nothing came before it.
TEST(FrameNumTracker, DistancesModuloTheFrameNumRange) {
    struct Case {
        std::optional<std::int64_t> prev;
        std::int64_t frame_num;
        int nal_type;
        bool expected;
    };
    const std::vector<Case> cases = {
        {15, 0, 1, true},  // forward 1 across the wrap
        {3, 2, 1, true},   // backward 1
        {3, 1, 1, false},  // backward 2
        {0, 8, 1, true},   // a tie counts as forward
        {7, 7, 1, true},   // a repeat
        {std::nullopt, 11, 1, true},
        {std::nullopt, 3, 5, false},
        {9, 0, 5, true},
        {9, 1, 5, false},
    };
    for (const auto& c : cases) {
        FrameNumTracker t = FrameNumTracker::from_sps(sps(0));
        t.prev_frame_num = c.prev;
        EXPECT_EQ(t.is_valid_frame_num(c.frame_num, c.nal_type), c.expected)
            << (c.prev ? std::to_string(*c.prev) : "none") << " -> " << c.frame_num << " type " << c.nal_type;
    }
    // Here the limits themselves decide: 5 to 21 is 16 forward and passes, 22 is 17 and fails; 253
    // lies 8 back across the wrap, 252 lies 9 back.
    FrameNumTracker wide = FrameNumTracker::from_sps(sps(4));  // modulus 256
    wide.prev_frame_num = 5;
    EXPECT_TRUE(wide.is_valid_frame_num(21, 1));
    EXPECT_FALSE(wide.is_valid_frame_num(22, 1));
    EXPECT_TRUE(wide.is_valid_frame_num(253, 1));  // backward 8
    EXPECT_FALSE(wide.is_valid_frame_num(252, 1));
}

TEST(FrameNumTracker, UpdateRecordsTheSlice) {
    FrameNumTracker t(16);
    t.update(7, 1);
    EXPECT_EQ(t.prev_frame_num, 7);
    // An IDR slice restarts the numbering, so 0 is recorded whatever number is passed in.
    t.update(9, 5);
    EXPECT_EQ(t.prev_frame_num, 0);
}

}  // namespace
}  // namespace vlr::media
