/*
 * Checks how H.264 and H.265 packets are split into units and what is concluded from the unit
 * types. A packet comes either with Annex B start codes or with 4-byte big-endian lengths as in
 * MP4; the layout is given by the caller or guessed from the bytes. The scanners turn a packet
 * into a list of types, and the packet-level functions pick one type or a yes/no answer from it.
 * Further tests cover conversion between the layouts, the parameter sets in extradata, and random
 * input that must not cause reads out of bounds.
 */
#include "splicora/nal_tools.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace splicora {
namespace {

using ByteVec = std::vector<std::uint8_t>;

// Both helpers pass no framing, so the scanner has to work out the layout from the payload itself.
std::vector<int> h264(const ByteVec& b) { return scan_h264_nal_units(Bytes(b)); }
std::vector<int> h265(const ByteVec& b) { return scan_h265_nal_units(Bytes(b)); }

// One payload with the unit types expected from it, in stream order.
struct ScanCase {
    const char* what;
    ByteVec bytes;
    std::vector<int> expected;
};

TEST(NalTools, H264ScanLayouts) {
    // An H.264 type is the low 5 bits of the header byte: 0x65 gives 5, 0x67 gives 7. The rows
    // show that a first length of 1 or 2 is not taken as a length, while 2 is accepted for a later
    // unit. A bad later length ends the scan but keeps the units already found.
    const ScanCase cases[] = {
        {"empty", {}, {}},
        {"4 bytes: shorter than a packet", {0x00, 0x00, 0x01, 0x65}, {}},
        {"4-byte start code (length 1 goes to the search)", {0x00, 0x00, 0x00, 0x01, 0x65, 0x88}, {5}},
        {"one length-prefixed unit", {0x00, 0x00, 0x00, 0x05, 0x65, 0x88, 0x84, 0x00, 0x21}, {5}},
        {"AUD with length 2 is searched, no start code",
         {0x00, 0x00, 0x00, 0x02, 0x09, 0xF0, 0x00, 0x00, 0x00, 0x05, 0x65, 0x88, 0x84, 0x00, 0x21},
         {}},
        {"4-byte code at 1 wins over the 3-byte code at 2", {0x00, 0x00, 0x00, 0x00, 0x01, 0x65}, {5}},
        {"two length-prefixed units",
         {0x00, 0x00, 0x00, 0x05, 0x67, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x02, 0x65, 0x88},
         {7, 5}},
        {"second length runs past the end",
         {0x00, 0x00, 0x00, 0x05, 0x67, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x09, 0x65, 0x88},
         {7}},
        {"second length zero",
         {0x00, 0x00, 0x00, 0x05, 0x67, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x65, 0x88},
         {7}},
        {"mixed 3- and 4-byte start codes",
         {0x00, 0x00, 0x00, 0x01, 0x09, 0xF0, 0x00, 0x00, 0x01, 0x67, 0x42,
          0x00, 0x00, 0x01, 0x68, 0xCE, 0x00, 0x00, 0x00, 0x01, 0x65, 0x88},
         {9, 7, 8, 5}},
        {"start code at the very end adds nothing", {0x00, 0x00, 0x00, 0x01, 0x41, 0x9A, 0x00, 0x00, 0x01}, {1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(h264(c.bytes), c.expected) << c.what;
    }
}

TEST(NalTools, LayoutDecisionDependsOnPayloadLength) {
    // 00 00 01 65 reads as the length 0x165 = 357.
    ByteVec small(304, 0xAA);
    small[0] = 0x00, small[1] = 0x00, small[2] = 0x01, small[3] = 0x65;
    // Only 300 bytes follow the first four, too few for a unit of 357, so the length reading is
    // dropped. The 0xAA filling holds no further start code.
    EXPECT_EQ(h264(small), std::vector<int>{5});  // start-code search, type at offset 3

    // Now 400 bytes follow, so 357 fits and the same four bytes are taken as a length. The header
    // is then at offset 4 instead of 3.
    ByteVec large(404, 0xAA);
    large[0] = 0x00, large[1] = 0x00, large[2] = 0x01, large[3] = 0x65;
    large[4] = 0x27;                              // header byte of the length-prefixed unit
    EXPECT_EQ(h264(large), std::vector<int>{7});  // 0x27 & 0x1F
}

TEST(NalTools, FramingComesFromTheStream) {
    // An MPEG-TS access unit of H.265: a 3-byte start code, the access unit delimiter (35), then a
    // CRA slice (21). Its first four bytes also read as the length 326, which the guess believes.
    ByteVec au = {0x00, 0x00, 0x01, 0x46, 0x01, 0x50, 0x00, 0x00, 0x00, 0x01, 0x2A, 0x01};
    // With 400 bytes in all, 396 follow the first four, so the false length 326 fits. Without this
    // padding the guess would have no reason to believe it.
    au.resize(400, 0xAB);
    EXPECT_EQ(scan_h265_nal_units(Bytes(au), NalFraming::ANNEX_B), (std::vector<int>{35, 21}));
    // The packet's type is that of the slice, 0x2A >> 1 = 21, not that of the delimiter in front
    // of it.
    EXPECT_EQ(get_h265_nal_unit_type(Bytes(au), NalFraming::ANNEX_B), 21);
    // This pins down that the guess really goes astray on this payload, so the checks above depend
    // on the framing argument.
    EXPECT_NE(get_h265_nal_unit_type(Bytes(au)), 21);
    // The same picture length-prefixed, as MP4 stores it.
    const ByteVec mp4 = {0x00, 0x00, 0x00, 0x03, 0x2A, 0x01, 0xAF};
    EXPECT_EQ(scan_h265_nal_units(Bytes(mp4), NalFraming::LENGTH_PREFIXED), (std::vector<int>{21}));

    // The decision: an avcC/hvcC record (version 1) means length-prefixed units.
    const ByteVec hvcc = {0x01, 0x01, 0x60, 0x00};
    const ByteVec annexb = {0x00, 0x00, 0x00, 0x01, 0x40, 0x01};
    // The first byte decides here: 1 is the version of a configuration record, while a start code
    // begins with 0.
    EXPECT_EQ(nal_framing_of(hvcc.data(), static_cast<int>(hvcc.size())), NalFraming::LENGTH_PREFIXED);
    EXPECT_EQ(nal_framing_of(annexb.data(), static_cast<int>(annexb.size())), NalFraming::ANNEX_B);
    // A stream without extradata counts as Annex B.
    EXPECT_EQ(nal_framing_of(nullptr, 0), NalFraming::ANNEX_B);
}

TEST(NalTools, H265ScanNeedsTwoHeaderBytes) {
    // The H.265 type is the 6 bits below the top bit of the first header byte, so 0x26 >> 1 = 19.
    // The second header byte must be there too, although the type does not depend on it.
    EXPECT_EQ(h265({0x00, 0x00, 0x00, 0x01, 0x26, 0x01}), std::vector<int>{19});
    EXPECT_EQ(h265({0x00, 0x00, 0x00, 0x01, 0x26}), std::vector<int>{});  // 5 bytes < 6
    // A start code followed by only one header byte at the end adds nothing.
    EXPECT_EQ(h265({0x00, 0x00, 0x00, 0x01, 0x2A, 0x01, 0xAF, 0x00, 0x00, 0x01, 0x40}), std::vector<int>{21});
    // The first unit is 6 bytes long with type 0x40 >> 1 = 32. The second has just its two header
    // bytes, which is enough.
    EXPECT_EQ(h265({0x00, 0x00, 0x00, 0x06, 0x40, 0x01, 0x0C, 0x01, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02, 0x2A, 0x01}),
              (std::vector<int>{32, 21}));
    const ByteVec one_byte_unit = {0x00, 0x00, 0x00, 0x06, 0x40, 0x01, 0x0C, 0x01,
                                   0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x2A, 0x01};
    EXPECT_EQ(h265(one_byte_unit), std::vector<int>{32});  // a 1-byte unit is too short for H.265
}

TEST(NalTools, HeaderBytes) {
    // The second argument is an offset into the payload. H.265 shifts the byte right by one, 0x2A
    // giving 21; H.264 masks it with 0x1F, 0x41 giving 1.
    const ByteVec b = {0x26, 0x2A, 0x40, 0x65, 0x41, 0x67};
    EXPECT_EQ(extract_h265_nal_type(Bytes(b), 0), 19);
    EXPECT_EQ(extract_h265_nal_type(Bytes(b), 1), 21);
    EXPECT_EQ(extract_h265_nal_type(Bytes(b), 2), 32);
    EXPECT_EQ(extract_h264_nal_type(Bytes(b), 3), 5);
    EXPECT_EQ(extract_h264_nal_type(Bytes(b), 4), 1);
    EXPECT_EQ(extract_h264_nal_type(Bytes(b), 5), 7);
}

TEST(NalTools, H264PacketType) {
    struct Case {
        std::vector<int> types;
        NalType type;
        bool params;
    };
    // The first slice in the list gives the packet its type, even behind a delimiter, parameter
    // sets or SEI; without a slice the first unit does, so {9, 6} gives 9. The parameter set flag
    // is independent of that choice.
    const Case cases[] = {
        {{9, 7, 8, 6, 5}, 5, true}, {{9, 1}, 1, false}, {{9, 6}, 9, false},
        {{7, 8}, 7, true},          {{2, 1}, 2, false}, {{}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto info = h264_keyframe_info_from_types(c.types);
        EXPECT_EQ(info.nal_type, c.type) << ::testing::PrintToString(c.types);
        EXPECT_EQ(info.has_inband_params, c.params) << ::testing::PrintToString(c.types);
    }
    const ByteVec annexb = {0x00, 0x00, 0x00, 0x01, 0x67, 0x42, 0x00, 0x00,
                            0x01, 0x68, 0xCE, 0x00, 0x00, 0x01, 0x41, 0x9A};
    // A packet can carry parameter sets and still hold an ordinary slice: 0x67, 0x68 and 0x41 give
    // type 1 with the flag set.
    EXPECT_EQ(get_h264_keyframe_info(Bytes(annexb)), (H264KeyframeInfo{1, true}));
    EXPECT_EQ(get_h264_nal_unit_type(Bytes(annexb)), 1);
    EXPECT_EQ(get_h264_nal_unit_types_all(Bytes(annexb)), (std::vector<int>{7, 8, 1}));
    EXPECT_EQ(get_h264_keyframe_info(Bytes()), (H264KeyframeInfo{std::nullopt, false}));
    // The pointer overload has to accept null with length 0 and answer as for an empty payload.
    EXPECT_EQ(get_h264_keyframe_info(nullptr, 0), (H264KeyframeInfo{std::nullopt, false}));
}

// nal_ref_idc is the two bits above the type: 0x41 holds 2, 0x21 holds 1 and 0x01 holds 0. A
// picture is non-reference only if it has a slice and all its slices hold 0.
TEST(NalTools, H264NonReferencePictures) {
    struct Case {
        const char* what;
        ByteVec bytes;
        NalFraming framing;
        bool non_reference;
    };
    // Whenever the answer is not certain it is false: no slice, no data, or a framing that was not
    // stated. The DETECT row has the same bytes as the length-prefixed row above it, so only the
    // framing makes the difference.
    const Case cases[] = {
        {"B slice with nal_ref_idc 0 after an AUD",
         {0x00, 0x00, 0x00, 0x01, 0x09, 0x10, 0x00, 0x00, 0x01, 0x01, 0x9E, 0x44},
         NalFraming::ANNEX_B,
         true},
        {"reference P slice", {0x00, 0x00, 0x01, 0x41, 0x9A, 0x02}, NalFraming::ANNEX_B, false},
        {"IDR slice", {0x00, 0x00, 0x01, 0x65, 0x88, 0x84}, NalFraming::ANNEX_B, false},
        {"one of two slices is a reference",
         {0x00, 0x00, 0x01, 0x01, 0x9E, 0x44, 0x00, 0x00, 0x01, 0x21, 0x9E, 0x45},
         NalFraming::ANNEX_B,
         false},
        {"no slice at all (SEI)", {0x00, 0x00, 0x01, 0x06, 0x05, 0x10}, NalFraming::ANNEX_B, false},
        {"length-prefixed non-reference slice",
         {0x00, 0x00, 0x00, 0x03, 0x01, 0x9E, 0x44},
         NalFraming::LENGTH_PREFIXED,
         true},
        {"framing unknown", {0x00, 0x00, 0x00, 0x03, 0x01, 0x9E, 0x44}, NalFraming::DETECT, false},
        {"empty", {}, NalFraming::ANNEX_B, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_h264_non_reference_picture(Bytes(c.bytes), c.framing), c.non_reference) << c.what;
}

TEST(NalTools, H265NonReferencePictures) {
    // Unit headers: type << 1, then TemporalId + 1 (layer 0); one payload byte each.
    struct Case {
        const char* what;
        ByteVec bytes;
        NalFraming framing;
        // The highest sub-layer of the stream. A sub-layer non-reference picture may still be
        // referenced from a higher sub-layer, so such a type counts as non-reference only in the
        // highest one.
        int highest_temporal_id;
        bool non_reference;
    };
    // The same TRAIL_N header 00 01 has TemporalId 0: it is non-reference when the highest is 0
    // and not when it is 1. In the TSA_N row the second byte 02 means TemporalId 1, which matches
    // the highest. The reserved type 0x14 >> 1 = 10 is not trusted to be droppable.
    const Case cases[] = {
        {"TRAIL_N after a SEI", {0, 0, 1, 0x4E, 0x01, 0xAF, 0, 0, 1, 0x00, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, true},
        {"TRAIL_R", {0, 0, 1, 0x02, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, false},
        {"RASL_N", {0, 0, 1, 0x10, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, true},
        {"RADL_N", {0, 0, 1, 0x0C, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, true},
        {"RASL_R", {0, 0, 1, 0x12, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, false},
        {"IDR", {0, 0, 1, 0x26, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, false},
        {"CRA", {0, 0, 1, 0x2A, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, false},
        {"reserved non-reference type", {0, 0, 1, 0x14, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, false},
        {"TSA_N of the highest sub-layer", {0, 0, 1, 0x04, 0x02, 0xAF}, NalFraming::ANNEX_B, 1, true},
        {"TRAIL_N below the highest sub-layer", {0, 0, 1, 0x00, 0x01, 0xAF}, NalFraming::ANNEX_B, 1, false},
        {"one of two slices is a reference",
         {0, 0, 1, 0x00, 0x01, 0xAF, 0, 0, 1, 0x02, 0x01, 0xAF},
         NalFraming::ANNEX_B,
         0,
         false},
        {"no picture unit (SEI)", {0, 0, 1, 0x4E, 0x01, 0xAF}, NalFraming::ANNEX_B, 0, false},
        {"length-prefixed TRAIL_N", {0, 0, 0, 3, 0x00, 0x01, 0xAF}, NalFraming::LENGTH_PREFIXED, 0, true},
        {"framing unknown", {0, 0, 0, 3, 0x00, 0x01, 0xAF}, NalFraming::DETECT, 0, false},
        {"header cut short", {0, 0, 1, 0x00}, NalFraming::ANNEX_B, 0, false},
        {"empty", {}, NalFraming::ANNEX_B, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_h265_non_reference_picture(Bytes(c.bytes), c.framing, c.highest_temporal_id), c.non_reference)
            << c.what;
    // The highest sub-layer comes from the sequence parameter sets (sps_max_sub_layers_minus1).
    EXPECT_EQ(h265_highest_temporal_id({{0x40, 0x01, 0x0C}, {0x42, 0x01, 0x01, 0x01}, {0x44, 0x01, 0xC1}}), 0);
    // The value is the three bits above the lowest bit of the SPS's third byte: 0x01 gives 0 and
    // 0x05 gives 2. Of these two sets the result is 2.
    EXPECT_EQ(h265_highest_temporal_id({{0x42, 0x01, 0x01}, {0x42, 0x01, 0x05}}), 2);
    // The VPS is passed over, and an SPS of two bytes ends before the field, so the result is
    // unknown rather than 0.
    EXPECT_EQ(h265_highest_temporal_id({{0x40, 0x01, 0x0C}, {0x42, 0x01}}), std::nullopt);
    EXPECT_EQ(h265_highest_temporal_id({}), std::nullopt);
}

TEST(NalTools, H265PacketType) {
    // The rows fix the order of preference: 19 beats 21 even when it comes later, 21 beats an
    // ordinary slice before it, and a slice beats delimiters, parameter sets and SEI. With none of
    // these the first type is returned, as for {39, 40}.
    const std::pair<std::vector<int>, NalType> cases[] = {
        {{32, 33, 34, 39, 19}, 19}, {{35, 1, 21}, 21}, {{21, 19}, 19}, {{35, 1}, 1}, {{39, 40}, 39}, {{22}, 22},
        {{}, std::nullopt},
    };
    for (const auto& [types, expected] : cases) {
        EXPECT_EQ(h265_nal_unit_type_from_types(types), expected) << ::testing::PrintToString(types);
    }
    EXPECT_EQ(get_h265_nal_unit_type(Bytes()), std::nullopt);
    // A null pointer yields no type even if the length claims 10 bytes.
    EXPECT_EQ(get_h265_nal_unit_type(nullptr, 10), std::nullopt);
}

TEST(NalTools, Classification) {
    // 0 to 63 is the full range of the 6-bit H.265 type, so each boundary is checked from both
    // sides.
    for (int t = 0; t < 64; ++t) {
        // Types 16 to 21 are the random access pictures and 32 to 34 the parameter sets. Type 21,
        // CRA, is a cut point but not a clean one, because leading pictures after it may refer to
        // pictures before it.
        const bool cut = (t >= 16 && t <= 21) || (t >= 32 && t <= 34);
        EXPECT_EQ(is_h265_cut_point_nal(t), cut) << t;
        EXPECT_EQ(is_h265_clean_cut_point(t), t >= 16 && t <= 20) << t;
        EXPECT_EQ(is_h264_clean_cut_point(t), t == 5) << t;
        EXPECT_EQ(is_rasl_nal_type(t), t == 8 || t == 9) << t;
        EXPECT_EQ(is_radl_nal_type(t), t == 6 || t == 7) << t;
        EXPECT_EQ(is_leading_picture_nal_type(t), t >= 6 && t <= 9) << t;
    }
    // An unknown type passes the cut point tests and fails the leading picture tests, so a caller
    // must not read true here as proof of a keyframe.
    EXPECT_TRUE(is_h265_cut_point_nal(std::nullopt));
    EXPECT_TRUE(is_h265_clean_cut_point(std::nullopt));
    EXPECT_TRUE(is_h264_clean_cut_point(std::nullopt));
    EXPECT_FALSE(is_rasl_nal_type(std::nullopt));
    EXPECT_FALSE(is_radl_nal_type(std::nullopt));
    EXPECT_FALSE(is_leading_picture_nal_type(std::nullopt));
}

TEST(NalTools, TypeNamesByCodec) {
    struct Case {
        const char* codec;
        int type;
        std::optional<std::string_view> name;
    };
    // The same number means different things per codec: 0 has no H.264 name but is TRAIL_N in
    // H.265. Unnamed numbers and codecs without a table give no name.
    const Case cases[] = {{"h264", 5, "IDR"},         {"h264", 1, "Slice"},       {"h264", 9, "AUD"},
                          {"h264", 0, std::nullopt},  {"h264", 10, std::nullopt}, {"hevc", 0, "TRAIL_N"},
                          {"hevc", 19, "IDR_W_RADL"}, {"hevc", 21, "CRA"},        {"hevc", 12, std::nullopt},
                          {"hevc", 35, "AUD"},        {"vp9", 5, std::nullopt},   {"", 1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(nal_type_name(c.codec, c.type), c.name) << c.codec << " " << c.type;
    // The sizes catch an entry lost or added among the types that the rows above do not sample.
    EXPECT_EQ(h264_nal_names().size(), 9u);
    EXPECT_EQ(h265_nal_names().size(), 20u);
}

// Annex B payloads as encoders write them, in MP4's framing and back.
TEST(NalTools, FramingConversions) {
    struct Case {
        const char* what;
        ByteVec annexb;
        ByteVec length_prefixed;
    };
    // In the third row the unit 09 F0 loses the zero bytes after it, and two start codes in a row
    // enclose nothing, so no zero length is written. The 03 byte in the last row belongs to the
    // unit and is counted in its length of 5.
    const Case cases[] = {
        {"empty", {}, {}},
        {"4-byte and 3-byte start codes",
         {0x00, 0x00, 0x00, 0x01, 0x67, 0x42, 0x00, 0x00, 0x01, 0x68, 0xCE},
         {0x00, 0x00, 0x00, 0x02, 0x67, 0x42, 0x00, 0x00, 0x00, 0x02, 0x68, 0xCE}},
        {"trailing zero bytes and an empty unit are left out",
         {0x00, 0x00, 0x01, 0x09, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x65, 0x88, 0x00},
         {0x00, 0x00, 0x00, 0x02, 0x09, 0xF0, 0x00, 0x00, 0x00, 0x02, 0x65, 0x88}},
        {"emulation prevention stays",
         {0x00, 0x00, 0x01, 0x65, 0x00, 0x00, 0x03, 0x01},
         {0x00, 0x00, 0x00, 0x05, 0x65, 0x00, 0x00, 0x03, 0x01}},
    };
    // The way back is checked by converting once more, not against the first payload: to_annexb
    // writes 4-byte start codes, so 3-byte codes and trailing zeros do not return.
    for (const auto& c : cases) {
        EXPECT_EQ(to_length_prefixed(Bytes(c.annexb)), c.length_prefixed) << c.what;
        const auto back = to_annexb(Bytes(c.length_prefixed));
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(to_length_prefixed(Bytes(*back)), c.length_prefixed) << c.what;
    }
    EXPECT_EQ(to_annexb(Bytes(ByteVec{0x00, 0x00, 0x00, 0x02, 0x65, 0x88})),
              (ByteVec{0x00, 0x00, 0x00, 0x01, 0x65, 0x88}));
    // The first length is 0 and adds no span. The next length takes bytes 4 to 7, so its one-byte
    // unit is the span from 8 to 9, the end being exclusive.
    EXPECT_EQ(length_prefixed_unit_spans(Bytes(ByteVec{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x65})),
              (std::vector<NalUnitSpan>{{8, 9}}));
    // Damaged: a length past the end, bytes too few for a length.
    const ByteVec damaged[] = {{0x00, 0x00, 0x00, 0x03, 0x65, 0x88}, {0x00, 0x00, 0x00, 0x01, 0x65, 0x00, 0x00}};
    // The first payload promises 3 bytes and has 2; the second has one good unit and then 2 stray
    // bytes. Even that good unit is not returned, unlike in the type scan, which keeps what it
    // found before the damage.
    for (const auto& d : damaged) {
        EXPECT_FALSE(to_annexb(Bytes(d)));
        EXPECT_FALSE(length_prefixed_unit_spans(Bytes(d)));
        // nal_unit_spans has no way to report damage, so a caller sees the same empty list as for
        // a payload without units.
        EXPECT_TRUE(nal_unit_spans(Bytes(d), NalFraming::LENGTH_PREFIXED).empty());
    }
    EXPECT_EQ(framed_units({{0x67, 0x42}, {0x68}}, NalFraming::ANNEX_B),
              (ByteVec{0x00, 0x00, 0x00, 0x01, 0x67, 0x42, 0x00, 0x00, 0x00, 0x01, 0x68}));
    EXPECT_EQ(framed_units({{0x67, 0x42}, {0x68}}, NalFraming::LENGTH_PREFIXED),
              (ByteVec{0x00, 0x00, 0x00, 0x02, 0x67, 0x42, 0x00, 0x00, 0x00, 0x01, 0x68}));
}

TEST(NalTools, ExtradataParameterSets) {
    // avcC: version 1, profile, compatibility, level, 0xFF (4-byte lengths), one SPS, one PPS.
    const ByteVec avcc = {0x01, 0x64, 0x00, 0x1F, 0xFF, 0xE1, 0x00, 0x04, 0x67, 0x64, 0x00,
                          0x1F, 0x01, 0x00, 0x02, 0x68, 0xEB, 0xFD, 0xF8, 0xF8, 0x00};
    // The low 5 bits of 0xE1 give one SPS, 00 04 its length; then 01 and 00 02 announce the PPS.
    // The four bytes after the PPS belong to the record's extension for high profiles and must not
    // come out as a unit.
    const std::vector<ByteVec> avcc_units = {{0x67, 0x64, 0x00, 0x1F}, {0x68, 0xEB}};
    EXPECT_EQ(extradata_parameter_sets(Bytes(avcc), false), avcc_units);
    // hvcC: 22 bytes of profile and format (lengths size 4 in byte 21), then VPS, SPS and PPS arrays.
    ByteVec hvcc(22, 0);
    hvcc[0] = 0x01;
    // The low two bits hold the length size minus one, so 0x0F means 4.
    hvcc[21] = 0x0F;
    const ByteVec arrays = {0x03, 0xA0, 0x00, 0x01, 0x00, 0x02, 0x40, 0x01, 0xA1, 0x00, 0x01, 0x00, 0x03, 0x42,
                            0x01, 0x01, 0xA2, 0x00, 0x02, 0x00, 0x02, 0x44, 0x01, 0x00, 0x02, 0x44, 0x02};
    // The arrays start with their number, 3. Each has a type byte, where 0xA0 & 0x3F = 32 is the
    // VPS, then a 2-byte count and a 2-byte length before each unit. The PPS array holds two
    // units, so the count is tested as well.
    hvcc.insert(hvcc.end(), arrays.begin(), arrays.end());
    const std::vector<ByteVec> hvcc_units = {{0x40, 0x01}, {0x42, 0x01, 0x01}, {0x44, 0x01}, {0x44, 0x02}};
    EXPECT_EQ(extradata_parameter_sets(Bytes(hvcc), true), hvcc_units);
    // A damaged record gives what came before the damage.
    const ByteVec cut_avcc(avcc.begin(), avcc.begin() + 13);
    // The first 13 bytes end with the PPS count, so the PPS length is already missing and only the
    // SPS is left.
    EXPECT_EQ(extradata_parameter_sets(Bytes(cut_avcc), false), std::vector<ByteVec>{avcc_units[0]});
    // Dropping 3 bytes leaves one byte of the second PPS's length, so the first PPS is still
    // returned.
    const ByteVec cut_hvcc(hvcc.begin(), hvcc.end() - 3);
    EXPECT_EQ(extradata_parameter_sets(Bytes(cut_hvcc), true),
              (std::vector<ByteVec>{hvcc_units[0], hvcc_units[1], hvcc_units[2]}));
    // Annex B extradata, and none.
    const ByteVec annexb = {0x00, 0x00, 0x00, 0x01, 0x67, 0x64, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x01, 0x68, 0xEB};
    EXPECT_EQ(extradata_parameter_sets(Bytes(annexb), false), avcc_units);
    EXPECT_TRUE(extradata_parameter_sets({}, true).empty());

    EXPECT_TRUE(declares_four_byte_lengths(Bytes(avcc), false));
    EXPECT_TRUE(declares_four_byte_lengths(Bytes(hvcc), true));
    ByteVec short_lengths = avcc;
    // The low two bits of 0xFD are 1, and 1 + 1 = 2.
    short_lengths[4] = 0xFD;  // 2-byte lengths
    EXPECT_FALSE(declares_four_byte_lengths(Bytes(short_lengths), false));
    EXPECT_FALSE(declares_four_byte_lengths(Bytes(annexb), false));
    // The record is too short to reach byte 21, where hvcC keeps the length size, so the answer is
    // no.
    EXPECT_FALSE(declares_four_byte_lengths(Bytes(ByteVec{0x01, 0x64}), true));
}

// Random payloads, mostly made of zeros, ones and start-code-like runs, scanned through exactly
// sized heap copies so that AddressSanitizer catches any read past the end.
TEST(NalTools, RandomPayloadsStayInBounds) {
    std::mt19937 rng(12345);
    // Repeated entries raise the odds of a value: three of the ten are zero. Purely random bytes
    // would rarely form a start code or a small length.
    const std::uint8_t alphabet[] = {0x00, 0x00, 0x00, 0x01, 0x65, 0x41, 0x26, 0x2A, 0xFF, 0x05};
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 47, so empty and too short payloads come up often.
        const std::size_t len = rng() % 48;
        auto buf = std::make_unique<std::uint8_t[]>(len);
        for (std::size_t i = 0; i < len; ++i) {
            buf[i] = (rng() % 4 == 0) ? static_cast<std::uint8_t>(rng()) : alphabet[rng() % std::size(alphabet)];
        }
        const Bytes data(buf.get(), len);
        // A unit takes at least one byte, so more types than bytes would mean a scan that counts
        // something twice. The calls below whose results are thrown away are made just for their
        // memory accesses.
        for (const auto& types : {scan_h264_nal_units(data), scan_h265_nal_units(data)}) {
            EXPECT_LE(types.size(), len);
        }
        (void)get_h264_keyframe_info(data);
        (void)get_h265_nal_unit_type(data);
        (void)is_h264_non_reference_picture(data, NalFraming::ANNEX_B);
        (void)is_h264_non_reference_picture(data, NalFraming::LENGTH_PREFIXED);
        (void)is_h265_non_reference_picture(data, NalFraming::ANNEX_B, 0);
        (void)is_h265_non_reference_picture(data, NalFraming::LENGTH_PREFIXED, 0);
        // The end is exclusive and may equal len.
        for (const NalUnitSpan& u : annexb_unit_spans(data)) EXPECT_LE(u.end, len);
        if (const auto units = length_prefixed_unit_spans(data))
            for (const NalUnitSpan& u : *units) EXPECT_LE(u.end, len);
        (void)to_length_prefixed(data);
        (void)to_annexb(data);
        (void)extradata_parameter_sets(data, false);
        (void)extradata_parameter_sets(data, true);
    }
}

}  // namespace
}  // namespace splicora
