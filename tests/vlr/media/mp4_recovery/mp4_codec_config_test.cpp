#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

#include <gtest/gtest.h>

#include "vlr/media/mp4_recovery/mp4_bytes.h"

namespace vlr::media {
namespace {

using test::Bytes;

TEST(Mp4CodecRecords, EnumsRecordsAndTheFrequencyTable) {
    EXPECT_EQ(to_string(VideoCodec::H264), "h264");
    EXPECT_EQ(to_string(VideoCodec::H265), "h265");
    EXPECT_EQ(to_string(AudioCodec::AAC), "aac");
    EXPECT_EQ(to_string(AudioCodec::OPUS), "opus");
    EXPECT_EQ(to_string(VideoCodec::UNKNOWN), to_string(AudioCodec::UNKNOWN));
    const SPSPOCInfo four{4, 0, 2, true};
    EXPECT_FALSE(four.delta_pic_order_always_zero_flag);
    EXPECT_EQ(four.num_ref_frames_in_pic_order_cnt_cycle, 0);
    const AVCCConfig a{100, 31, 4, {{0x67, 1}, {0x67, 2}}, {{0x68}}};
    EXPECT_EQ(a, (AVCCConfig{100, 31, 4, {{0x67, 1}, {0x67, 2}}, {{0x68}}}));
    EXPECT_NE(a, (AVCCConfig{100, 31, 4, {{0x67, 2}, {0x67, 1}}, {{0x68}}}));
    EXPECT_EQ(AAC_SAMPLING_FREQUENCIES.size(), 13u);
    EXPECT_EQ(AAC_SAMPLING_FREQUENCIES[3], 48000);
    EXPECT_EQ(AAC_SAMPLING_FREQUENCIES[4], 44100);
    EXPECT_EQ(AAC_SAMPLING_FREQUENCIES.front(), 96000);
    EXPECT_EQ(AAC_SAMPLING_FREQUENCIES.back(), 7350);
}

// ---- avcC ------------------------------------------------------------------------------------------

TEST(Mp4Avcc, ReadsProfileLevelLengthSizeAndParameterSets) {
    const auto c = parse_avcc(test::avcc_payload());
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, (AVCCConfig{100, 31, 4, {{0x67, 0x64, 0x00, 0x1F}}, {{0x68, 0xEE, 0x3C, 0x80}}}));
    // High profile extension bytes after the PPS list change nothing.
    EXPECT_EQ(parse_avcc(Bytes(test::avcc_payload()).u8(0xFD).u8(0xF8).u8(0xF8).u8(0)), c);
    // The record may start inside a larger buffer.
    EXPECT_EQ(parse_avcc(Bytes().zeros(3).raw(test::avcc_payload()), 3), c);
}

TEST(Mp4Avcc, LengthSizeAndCounts) {
    EXPECT_EQ(parse_avcc(Bytes{1, 66, 0, 30, 0xFC, 0xE1, 0, 1, 0x67, 0})->nal_length_size, 1);
    EXPECT_EQ(parse_avcc(Bytes{1, 66, 0, 30, 0xFD, 0xE1, 0, 1, 0x67, 0})->nal_length_size, 2);
    // An SPS of length 0 is kept as an empty byte string.
    EXPECT_EQ(parse_avcc(Bytes{1, 66, 0, 30, 0xFF, 0xE1, 0, 0, 0})->sps_list, (std::vector<ByteString>{{}}));
    // PPS count 0: an empty list.
    EXPECT_TRUE(parse_avcc(Bytes{1, 66, 0, 30, 0xFF, 0xE1, 0, 1, 0x67, 0})->pps_list.empty());
}

TEST(Mp4Avcc, MalformedRecordsAreAbsent) {
    const Bytes cases[] = {
        Bytes{1, 66, 0, 30, 0xFF, 0xE0, 0},                          // 7 bytes, no SPS
        Bytes{1, 66, 0, 30, 0xFF, 0xE0},                             // 6 bytes
        Bytes{1, 66, 0, 30, 0xFF, 0xE1, 0, 1, 0x67},                 // no PPS count after the SPS
        Bytes{1, 66, 0, 30, 0xFF, 0xE1, 0, 5, 0x67},                 // SPS past the end
        Bytes{1, 66, 0, 30, 0xFF, 0xE1, 0},                          // SPS length cut off
        Bytes{1, 66, 0, 30, 0xFF, 0xE1, 0, 1, 0x67, 1, 0, 3, 0x68},  // PPS past the end
        Bytes{0, 66, 0, 30, 0xFF, 0xE1, 0, 1, 0x67, 0},              // version 0
        Bytes{2, 66, 0, 30, 0xFF, 0xE1, 0, 1, 0x67, 0},              // version 2
    };
    for (const Bytes& b : cases) EXPECT_FALSE(parse_avcc(b));
    EXPECT_FALSE(parse_avcc(test::avcc_payload(), 1000));
}

TEST(Mp4Avcc, AParameterSetMayRunPastItsBoxIntoTheFollowingBytes) {
    // An avcC box claiming 12 payload bytes, with an SPS length reaching into the next box.
    const Bytes stsd_tail = test::join({Bytes().u32(20).text("avcC").raw(Bytes{1, 66, 0, 30, 0xFF, 0xE1, 0, 10, 0x67}),
                                        test::box("btrt", Bytes().u32(0))});
    const auto c = parse_avcc(stsd_tail, 8);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->sps_list.at(0).size(), 10u);
}

// ---- hvcC ------------------------------------------------------------------------------------------

Bytes hvcc_head(int arrays) {
    return Bytes()
        .u8(1)
        .u8(0x21)
        .u32(0x60000000)
        .zeros(6)
        .u8(93)
        .u16(0xF000)
        .u8(0xFC)
        .u8(0xFD)
        .u8(0xF8)
        .u8(0xF8)
        .u16(0)
        .u8(0x0F)
        .u8(arrays);
}

TEST(Mp4Hvcc, ArraysFeedTheListsByNalType) {
    const Bytes record = Bytes(hvcc_head(4))
                             .u8(0xA0)
                             .u16(1)
                             .u16(2)
                             .raw(Bytes{0x40, 0x01})  // VPS
                             .u8(0xA1)
                             .u16(2)
                             .u16(2)
                             .raw(Bytes{0x42, 0x01})
                             .u16(1)
                             .raw(Bytes{0x42})  // 2 SPS
                             .u8(0x27)
                             .u16(1)
                             .u16(3)
                             .raw(Bytes{0x4E, 0x01, 0x05})  // prefix SEI: dropped
                             .u8(0x22)
                             .u16(1)
                             .u16(2)
                             .raw(Bytes{0x44, 0x01});  // PPS
    ASSERT_EQ(hvcc_head(0).size(), 23u);
    const auto c = parse_hvcc(record);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, (HVCCConfig{1, 93, 4, {{0x40, 0x01}}, {{0x42, 0x01}, {0x42}}, {{0x44, 0x01}}}));
}

TEST(Mp4Hvcc, MalformedRecordsAreAbsent) {
    EXPECT_FALSE(parse_hvcc(ByteView(hvcc_head(0)).first(22)));
    EXPECT_FALSE(parse_hvcc(hvcc_head(0)));                         // no SPS
    EXPECT_FALSE(parse_hvcc(Bytes(hvcc_head(1)).u8(0xA1).u16(1)));  // array header cut off
    // A truncated unit inside an SEI array still makes the record absent.
    EXPECT_FALSE(parse_hvcc(Bytes(hvcc_head(2)).u8(0xA1).u16(1).u16(1).u8(0x42).u8(0x27).u16(1).u16(9).u8(0x4E)));
    ByteString v2 = Bytes(hvcc_head(1)).u8(0xA1).u16(1).u16(1).u8(0x42).bytes();
    EXPECT_TRUE(parse_hvcc(v2));
    v2[0] = 2;
    EXPECT_FALSE(parse_hvcc(v2));
    v2[0] = 0;
    EXPECT_FALSE(parse_hvcc(v2));
}

// ---- esds / AudioSpecificConfig --------------------------------------------------------------------

TEST(Mp4Esds, DescriptorLengths) {
    EXPECT_EQ(parse_esds_descriptor_length(Bytes{0x22}, 0), (DescriptorLength{34, 1}));
    EXPECT_EQ(parse_esds_descriptor_length(Bytes{0x80, 0x80, 0x80, 0x22}, 0), (DescriptorLength{34, 4}));
    EXPECT_EQ(parse_esds_descriptor_length(Bytes{0x81, 0x7F}, 0), (DescriptorLength{255, 2}));
    EXPECT_EQ(parse_esds_descriptor_length(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x01}, 0),
              (DescriptorLength{(1u << 28) - 1, 4}));
    EXPECT_EQ(parse_esds_descriptor_length(Bytes{0x22}, 1), (DescriptorLength{0, 0}));
    EXPECT_EQ(parse_esds_descriptor_length(Bytes{0x81}, 0), (DescriptorLength{1, 1}));  // cut off: what it has
}

TEST(Mp4Esds, AudioSpecificConfigFields) {
    EXPECT_EQ(parse_audio_specific_config(Bytes{0x12, 0x10}), (AACConfig{2, 44100, 4, 2, {0x12, 0x10}}));
    EXPECT_EQ(parse_audio_specific_config(Bytes{0x11, 0x90}), (AACConfig{2, 48000, 3, 2, {0x11, 0x90}}));
    const Bytes sbr{0x13, 0x10, 0x56, 0xE5, 0x98};
    EXPECT_EQ(parse_audio_specific_config(sbr), (AACConfig{2, 24000, 6, 2, sbr.bytes()}));
    // Index 15: an explicit 24-bit frequency (here 44100 = 0x00AC44) and the channels after it.
    const Bytes explicit_rate{0x17, 0x80, 0x56, 0x22, 0x10};
    EXPECT_EQ(parse_audio_specific_config(explicit_rate), (AACConfig{2, 44100, 15, 2, explicit_rate.bytes()}));
    EXPECT_FALSE(parse_audio_specific_config(Bytes{0x17, 0x80, 0x56, 0x22}));
    EXPECT_FALSE(parse_audio_specific_config(Bytes{0x16, 0x90}));  // index 13
    EXPECT_FALSE(parse_audio_specific_config(Bytes{0x17, 0x10}));  // index 14
    EXPECT_FALSE(parse_audio_specific_config(Bytes{0x12}));
    // Object type 31 is not expanded: later fields stay at their 5-bit positions.
    EXPECT_EQ(parse_audio_specific_config(Bytes{0xF9, 0x90})->audio_object_type, 31);
    EXPECT_EQ(parse_audio_specific_config(Bytes{0xF9, 0x90})->sampling_frequency_index, 3);
}

// An esds payload as a muxer writes it: version/flags, ES_Descriptor, DecoderConfigDescriptor,
// DecoderSpecificInfo, SLConfigDescriptor.
Bytes esds_payload(const Bytes& asc, std::uint8_t es_flags = 0, const Bytes& es_optional = {}) {
    const Bytes dsi = Bytes().u8(0x05).u8(asc.size()).raw(asc);
    const Bytes dcd = Bytes().u8(0x04).u8(13 + dsi.size()).u8(0x40).u8(0x15).u24(0).u32(1280).u32(1280).raw(dsi);
    const Bytes es = Bytes()
                         .u8(0x03)
                         .u8(0x80)
                         .u8(0x80)
                         .u8(0x80)
                         .u8(3 + es_optional.size() + dcd.size() + 3)
                         .u16(1)
                         .u8(es_flags)
                         .raw(es_optional)
                         .raw(dcd)
                         .raw(Bytes{0x06, 0x01, 0x02});
    return Bytes().u32(0).raw(es);
}

TEST(Mp4Esds, WalksTheNestedDescriptors) {
    EXPECT_EQ(parse_esds(esds_payload(Bytes{0x12, 0x10})), (AACConfig{2, 44100, 4, 2, {0x12, 0x10}}));
    EXPECT_FALSE(parse_esds(Bytes{0, 0, 0}));
    EXPECT_FALSE(parse_esds(esds_payload(Bytes{0x12, 0x10}), 1000));
    // A DecoderSpecificInfo declaring more bytes than remain.
    ByteString longer = esds_payload(Bytes{0x12, 0x10}).bytes();
    longer.resize(longer.size() - 3);  // drop the SLConfigDescriptor
    longer[longer.size() - 3] = 9;
    EXPECT_FALSE(parse_esds(longer));
    EXPECT_FALSE(parse_esds(Bytes().u32(0).u8(0x04).u8(0x05)));  // no ES_Descriptor tag
}

TEST(Mp4Esds, OptionalEsFieldsAreScannedOverNotParsed) {
    // dependsOn_ES_ID announced (flag 0x80): the scan for 0x04 starts right after the flags byte,
    // and its two bytes hold no 0x04, so the same record comes out.
    EXPECT_EQ(parse_esds(esds_payload(Bytes{0x11, 0x90}, 0x80, Bytes{0x00, 0x07}))->sampling_frequency, 48000);
    // When they hold a 0x04, the scan takes it as the DecoderConfigDescriptor tag: the fixed fields
    // are skipped from the wrong place and the 0x05 of the average bit rate (1280) is taken for
    // the DecoderSpecificInfo tag, whose length byte 0 gives an empty AudioSpecificConfig.
    EXPECT_FALSE(parse_esds(esds_payload(Bytes{0x11, 0x90}, 0x80, Bytes{0x04, 0x07})));
}

TEST(Mp4Esds, TheScanRunsPastTheEsdsBoxIntoTheFollowingBytes) {
    // An esds box holding only version and flags, followed by bytes that hold the descriptors.
    const Bytes data = test::join({test::box("esds", Bytes().u32(0)), esds_payload(Bytes{0x12, 0x10})});
    EXPECT_EQ(parse_esds(data, 8)->sampling_frequency, 44100);
}

// ---- dOps / TOC ------------------------------------------------------------------------------------

TEST(Mp4Dops, Family0AndFamily1Records) {
    const Bytes family0 =
        Bytes().u8(0).u8(2).raw(Bytes{0x01, 0x38}).raw(Bytes{0, 0, 0xBB, 0x80}).raw(Bytes{0xFF, 0x00}).u8(0);
    const OpusConfig expected{0, 2, 312, 48000, -256, 0, 0, 0, {}, family0.bytes()};
    EXPECT_EQ(parse_dops(family0), expected);
    EXPECT_EQ(parse_dops(Bytes(family0).u8(9).u8(9)), expected);  // raw_dops stays 11 bytes

    const Bytes family1 = Bytes().u8(0).u8(2).u16(312).u32(48000).u16(0).u8(1).u8(1).u8(1).u8(0).u8(1);
    ASSERT_EQ(family1.size(), 15u);
    const auto c = parse_dops(family1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->channel_mapping, (ByteString{0, 1}));
    EXPECT_EQ(c->stream_count, 1);
    EXPECT_EQ(c->coupled_count, 1);
    EXPECT_EQ(c->raw_dops, family1.bytes());
    EXPECT_FALSE(parse_dops(ByteView(family1).first(14)));
    EXPECT_FALSE(parse_dops(ByteView(family0).first(10)));
    ByteString v1 = family0.bytes();
    v1[0] = 1;
    EXPECT_FALSE(parse_dops(v1));
}

TEST(Mp4OpusToc, FrameSizeCountAndChannels) {
    struct Case {
        std::uint8_t toc;
        OpusToc expected;
    };
    const Case cases[] = {
        {0xFC, {960, 1, 2}},  {0x78, {960, 1, 1}}, {0x4B, {960, -1, 1}}, {0x1A, {2880, 2, 1}}, {0x81, {120, 2, 1}},
        {0x03, {480, -1, 1}}, {0x08, {960, 1, 1}}, {0x70, {480, 1, 1}},  {0x12, {1920, 2, 1}}, {0x9D, {960, 2, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_opus_toc(c.toc), c.expected) << int(c.toc);
}

}  // namespace
}  // namespace vlr::media
