#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

#include <gtest/gtest.h>

#include <string>

#include "vlr/media/mp4_recovery/mp4_bytes.h"

namespace vlr::media {
namespace {

using test::Bytes;

// Packs a string of '0' and '1' (spaces ignored) into bytes, padding the last one with zeros.
ByteString bits(const std::string& text) {
    ByteString out;
    int n = 0;
    for (const char c : text) {
        if (c == ' ') continue;
        if (n % 8 == 0) out.push_back(0);
        if (c == '1') out.back() |= static_cast<std::uint8_t>(0x80 >> (n % 8));
        ++n;
    }
    return out;
}

std::string what_of(BitReader& r, std::uint64_t (BitReader::*read)()) {
    try {
        (r.*read)();
    } catch (const BitstreamError& e) {
        return e.what();
    }
    return "";
}

TEST(Mp4BitReader, FixedWidthReads) {
    const ByteString a0{0xA0, 0xFF};
    BitReader r(a0);
    EXPECT_EQ(r.read_bits(0), 0u);
    EXPECT_EQ(r.byte_pos(), 0u);
    EXPECT_EQ(r.bit_pos(), 7);
    EXPECT_EQ(r.read_bits(3), 5u);
    EXPECT_EQ(r.bit_pos(), 4);
    for (int i = 0; i < 5; ++i) r.read_bit();
    EXPECT_EQ(r.byte_pos(), 1u);
    EXPECT_EQ(r.bit_pos(), 7);
    EXPECT_EQ(r.read_bits(8), 0xFFu);
    try {
        r.read_bit();
        FAIL() << "no error";
    } catch (const BitstreamError& e) {
        EXPECT_STREQ(e.what(), "Bitstream exhausted");
    }
    EXPECT_EQ(r.byte_pos(), 2u);
    // A read cut off part way leaves the bits before the end consumed.
    BitReader part(a0);
    EXPECT_THROW(part.read_bits(20), BitstreamError);
    EXPECT_EQ(part.byte_pos(), 2u);
    EXPECT_THROW(BitReader(a0).read_bits(65), BitstreamError);
}

TEST(Mp4BitReader, ExpGolombCodes) {
    const ByteString codes = bits("1 010 011 00100 00101 00110 00111");
    BitReader r(codes);
    for (std::uint64_t expected : {0, 1, 2, 3, 4, 5, 6}) EXPECT_EQ(r.read_ue(), expected);
    const ByteString signed_codes = bits("010 011 00100 00101 1");
    BitReader s(signed_codes);
    for (std::int64_t expected : {1, -1, 2, -2, 0}) EXPECT_EQ(s.read_se(), expected);
}

TEST(Mp4BitReader, LongestAndInvalidExpGolombCodes) {
    const ByteString longest = bits(std::string(32, '0') + "1" + std::string(32, '1'));
    BitReader r(longest);
    EXPECT_EQ(r.read_ue(), (std::uint64_t{1} << 33) - 2);
    const ByteString too_long = bits(std::string(33, '0') + "1" + std::string(33, '1'));
    BitReader bad(too_long);
    EXPECT_EQ(what_of(bad, &BitReader::read_ue), "Invalid exp-golomb");
    BitReader bad_se(too_long);
    EXPECT_THROW(bad_se.read_se(), BitstreamError);
    const ByteString zeros(3, 0);
    BitReader ends(zeros);
    EXPECT_EQ(what_of(ends, &BitReader::read_ue), "Bitstream exhausted");
    // The most negative se(v): k = 2^33 - 2 gives -(2^32 - 1).
    BitReader most(longest);
    EXPECT_EQ(most.read_se(), -((std::int64_t{1} << 32) - 1));
}

TEST(Mp4Rbsp, EmulationPreventionBytesAreRemoved) {
    struct Case {
        ByteString in, out;
    };
    const Case cases[] = {
        {{0, 0, 3, 1}, {0, 0, 1}},
        {{0, 0, 3}, {0, 0}},
        {{0, 0, 3, 0, 0, 3}, {0, 0, 0, 0}},
        {{0, 0, 0, 3}, {0, 0, 0}},
        {{0, 3}, {0, 3}},
        {{0, 0, 4}, {0, 0, 4}},
        {{0, 0, 3, 3}, {0, 0, 3}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(remove_emulation_prevention_bytes(c.in), c.out);
}

// An SPS NAL unit: header 0x67 and the given RBSP bits (with stop bit and padding).
ByteString sps(const std::string& rbsp_bits) {
    ByteString out{0x67};
    const ByteString body = bits(rbsp_bits + " 1");
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// profile_idc 66, constraint byte, level 30, sps id 0.
const std::string BASELINE_HEAD = "01000010 11000000 00011110 1";
// max_num_ref_frames 1, gaps 0, width-1 = 19, height-1 = 14.
const std::string SIZE_FIELDS = "010 0 000010100 0001111";

TEST(Mp4SpsForPoc, BaselineType0) {
    // log2_max_frame_num_minus4 = 0, poc type 0, log2_max_poc_lsb_minus4 = 2, frame_mbs_only 1.
    const auto info = parse_sps_for_poc(sps(BASELINE_HEAD + " 1 1 011" + SIZE_FIELDS + " 1"));
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (SPSPOCInfo{0, 0, 2, true}));
}

TEST(Mp4SpsForPoc, Type1ConsumesTheRefFrameOffsets) {
    // frame num 1 (010), poc type 1 (010), delta flag 1, offsets 1 and -1, cycle 3, three offsets.
    const auto info =
        parse_sps_for_poc(sps(BASELINE_HEAD + " 010 010 1 010 011 00100 010 011 00100" + SIZE_FIELDS + " 0"));
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (SPSPOCInfo{1, 1, 0, false, true, 3}));
}

TEST(Mp4SpsForPoc, Type2HasNoLsbField) {
    const auto info = parse_sps_for_poc(sps(BASELINE_HEAD + " 1 011" + SIZE_FIELDS + " 1"));
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (SPSPOCInfo{0, 2, 0, true}));
}

TEST(Mp4SpsForPoc, HighProfileScalingLists) {
    // profile 100, chroma_format_idc 3 (with separate_colour_plane_flag), bit depths 0, bypass 0,
    // scaling matrix present; 12 list flags: list 0 present with a first delta of -8 (next scale 0,
    // no further deltas), list 6 present with 64 deltas of 0, the others absent.
    std::string lists = "1 000010001";           // flag, se(-8) = ue(16)
    lists += " 0 0 0 0 0";                       // lists 1-5
    lists += " 1";                               // list 6: 64 entries
    for (int i = 0; i < 64; ++i) lists += " 1";  // delta 0 each
    lists += " 0 0 0 0 0";                       // lists 7-11
    const std::string high_head = "01100100 00000000 00011111 1 00100 0 1 1 0 1 ";
    const auto info = parse_sps_for_poc(sps(high_head + lists + " 1 1 011" + SIZE_FIELDS + " 0"));
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (SPSPOCInfo{0, 0, 2, false}));
}

TEST(Mp4SpsForPoc, ShortCutOffAndOutOfRangeSpsAreAbsent) {
    EXPECT_FALSE(parse_sps_for_poc(ByteString{0x67, 0x42, 0xC0}));
    // Cut off before frame_mbs_only_flag.
    ByteString cut{0x67};
    const ByteString body = bits(BASELINE_HEAD + " 1 1 011" + SIZE_FIELDS);
    cut.insert(cut.end(), body.begin(), body.end() - 1);
    EXPECT_FALSE(parse_sps_for_poc(cut));
    // log2_max_frame_num_minus4 = 13 (0001110) and log2_max_poc_lsb_minus4 = 13.
    EXPECT_FALSE(parse_sps_for_poc(sps(BASELINE_HEAD + " 0001110 1 011" + SIZE_FIELDS + " 1")));
    EXPECT_FALSE(parse_sps_for_poc(sps(BASELINE_HEAD + " 1 1 0001110" + SIZE_FIELDS + " 1")));
    EXPECT_TRUE(parse_sps_for_poc(sps(BASELINE_HEAD + " 0001101 1 0001101" + SIZE_FIELDS + " 1")));  // 12, 12
    // A pic_order_cnt_type outside the standard is returned as read.
    EXPECT_EQ(parse_sps_for_poc(sps(BASELINE_HEAD + " 1 00110" + SIZE_FIELDS + " 1"))->pic_order_cnt_type, 5);
}

// A slice NAL unit with the given header byte and RBSP bits.
ByteString slice(std::uint8_t header, const std::string& rbsp_bits) {
    ByteString out{header};
    const ByteString body = bits(rbsp_bits + " 1");
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(Mp4SlicePoc, PictureOrderFieldsByType) {
    const SPSPOCInfo type0{0, 0, 2, true};
    // first_mb 0, slice_type 7 (0001000), pps 0, frame_num 0101 (4 bits), idr_pic_id 0, lsb 101101.
    EXPECT_EQ(parse_slice_poc(slice(0x65, "1 0001000 1 0101 1 101101"), type0), 45);
    // Non-IDR: no idr_pic_id.
    EXPECT_EQ(parse_slice_poc(slice(0x41, "1 011 1 0101 001110"), type0), 14);
    const SPSPOCInfo type2{0, 2, 0, true};
    EXPECT_EQ(parse_slice_poc(slice(0x65, "1 0001000 1 0000 1"), type2), 0);
    EXPECT_EQ(parse_slice_poc(slice(0x41, "1 011 1 0101"), type2), 10);
    const SPSPOCInfo type1{0, 1, 0, true};
    EXPECT_EQ(parse_slice_poc(slice(0x41, "1 011 1 0101"), type1), 5);
}

TEST(Mp4SlicePoc, FieldSlicesCarryOneMoreBit) {
    const SPSPOCInfo fields{0, 0, 2, false};
    // A frame slice: field_pic_flag 0, then lsb 000011.
    EXPECT_EQ(parse_slice_poc(slice(0x41, "1 011 1 0000 0 000011"), fields), 3);
    // A field slice: field_pic_flag 1, bottom_field_flag 1, then lsb 000011.
    EXPECT_EQ(parse_slice_poc(slice(0x41, "1 011 1 0000 1 1 000011"), fields), 3);
}

TEST(Mp4SlicePoc, ShortOrCutOffSlicesAndUnusableWidthsAreAbsent) {
    const SPSPOCInfo type0{0, 0, 2, true};
    EXPECT_FALSE(parse_slice_poc(ByteString{0x65}, type0));
    EXPECT_FALSE(parse_slice_poc(ByteString{0x41, 0xB0}, type0));  // ends before pic_order_cnt_lsb
    // Widths no SPS parsed here could give, as a caller might build them.
    EXPECT_FALSE(parse_slice_poc(slice(0x41, "1 011 1 0101 001110"), SPSPOCInfo{70, 0, 2, true}));
    EXPECT_FALSE(parse_slice_poc(slice(0x41, "1 011 1 0101 001110"), SPSPOCInfo{0, 0, -9, true}));
}

}  // namespace
}  // namespace vlr::media
