/*
 * Checks the code that writes ADTS headers, Ogg pages, Opus header packets and avcC/AAC extradata,
 * comparing its output with bytes worked out by hand. Expected bytes come from the Bytes helper or
 * literals, and the avcC record is also read back through parse_avcc. Page checksums are instead
 * recomputed with ogg_crc32, so those checks rest on the CRC test, which pins that function to a
 * known check value. Numbers too large for their field are wrapped in ADTS headers but raise
 * Mp4BuildError in the other writers tested with them.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_codecs.h"

#include <gtest/gtest.h>

#include "vlr/media/mp4_recovery/mp4_bytes.h"

namespace vlr::media {
namespace {

using test::Bytes;

// The frequency and the two raw bytes stay fixed whatever the arguments, so the expected headers
// follow from the numeric fields alone.
AACConfig aac(int object_type, int index, int channels) { return {object_type, 44100, index, channels, {0x12, 0x10}}; }

using Adts = std::array<std::uint8_t, 7>;

TEST(Mp4Adts, HeaderFieldsAndTheirReductions) {
    // 371 payload bytes plus the 7-byte header make 378 (0x17A). The 13-bit length is split over
    // three bytes: 378 >> 11 = 0 in byte 3, 378 >> 3 = 0x2F in byte 4, and 378 & 7 = 2 in the top
    // bits of byte 5, giving 0x5F.
    EXPECT_EQ(create_adts_header(aac(2, 4, 2), 371), (Adts{0xFF, 0xF1, 0x50, 0x80, 0x2F, 0x5F, 0xFC}));
    // Indices 13, 14 and 15 are written as 4 (byte 2 bits 5-2).
    for (int index : {13, 14, 15}) EXPECT_EQ(create_adts_header(aac(2, index, 2), 371)[2], 0x50) << index;
    // The profile is the object type minus 1, cut to two bits: 5 gives 4 & 3 = 0, and 0 gives -1 &
    // 3 = 3.
    EXPECT_EQ(create_adts_header(aac(5, 4, 2), 371)[2] >> 6, 0);  // object type 5: profile 0
    EXPECT_EQ(create_adts_header(aac(0, 4, 2), 371)[2] >> 6, 3);  // object type 0: profile 3
    // Channel configuration 7 is written as 7; 8 as 0.
    const Adts seven = create_adts_header(aac(2, 4, 7), 371);
    // The three channel bits straddle two bytes: the high one is bit 0 of byte 2, the low two are
    // bits 7-6 of byte 3.
    EXPECT_EQ(((seven[2] & 1) << 2) | (seven[3] >> 6), 7);
    const Adts eight = create_adts_header(aac(2, 4, 8), 371);
    EXPECT_EQ(((eight[2] & 1) << 2) | (eight[3] >> 6), 0);
    // A total of 8192 leaves 0 in the 13-bit frame length.
    const Adts wrapped = create_adts_header(aac(2, 4, 2), 8185);
    EXPECT_EQ(wrapped[3] & 3, 0);
    EXPECT_EQ(wrapped[4], 0);
    EXPECT_EQ(wrapped[5] >> 5, 0);
}

TEST(Mp4OggCrc, TableAndChecksum) {
    const auto table = build_ogg_crc_table();
    EXPECT_EQ(table[0], 0u);
    // Entry 1 starts as 1 << 24; its bit leaves the top on the eighth shift, so exactly one XOR
    // with the polynomial remains.
    EXPECT_EQ(table[1], 0x04C11DB7u);
    EXPECT_EQ(table, OGG_CRC_TABLE);
    EXPECT_EQ(ogg_crc32({}), 0u);
    // The CRC-32/MPEG-2 polynomial without initial value or final inversion ("CRC-32/OGG").
    const std::string check = "123456789";
    EXPECT_EQ(ogg_crc32(ByteView(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())), 0x89A1897Fu);
}

// Byte 26 holds the number of lacing values, which start at byte 27.
std::vector<std::uint8_t> lacing(const ByteString& page) { return {page.begin() + 27, page.begin() + 27 + page[26]}; }

std::uint32_t stored_crc(const ByteString& page) {
    // The checksum is stored little-endian. The last byte is widened first because shifting an int
    // by 24 could reach its sign bit.
    return page[22] | (page[23] << 8) | (page[24] << 16) | (std::uint32_t{page[25]} << 24);
}

// The checksum covers the page with its own field zeroed, so the page is taken by value and the
// caller's copy keeps the stored value.
std::uint32_t recomputed_crc(ByteString page) {
    for (int i = 22; i < 26; ++i) page[i] = 0;
    return ogg_crc32(page);
}

TEST(Mp4OggPage, LacingValues) {
    struct Case {
        std::size_t payload;
        std::vector<std::uint8_t> lacing;
    };
    // A value below 255 ends a packet, so exact multiples of 255 need a closing 0. An empty
    // payload gets no lacing value at all.
    const Case cases[] = {{255, {255, 0}}, {256, {255, 1}}, {510, {255, 255, 0}}, {0, {}}, {3, {3}}};
    for (const Case& c : cases) {
        const ByteString page = create_ogg_page(ByteString(c.payload, 0x5A), 0, 1, 0);
        EXPECT_EQ(lacing(page), c.lacing) << c.payload;
        EXPECT_EQ(page.size(), 27 + c.lacing.size() + c.payload) << c.payload;
        EXPECT_EQ(stored_crc(page), recomputed_crc(page)) << c.payload;
    }
    // 65024 = 254 * 255 + 254 uses 255 lacing values, the limit of the one-byte count. One byte
    // more would need 255 full values and a closing 0.
    const ByteString full = create_ogg_page(ByteString(65024, 1), 0, 1, 0);
    EXPECT_EQ(full[26], 255);
    EXPECT_EQ(full.back(), 1);
    EXPECT_THROW(create_ogg_page(ByteString(65025, 1), 0, 1, 0), Mp4BuildError);
}

TEST(Mp4OggPage, HeaderFields) {
    const ByteString page = create_ogg_page(ByteString{1, 2, 3}, -1, 0xDEADBEEF, 7, true, true);
    EXPECT_EQ(ByteString(page.begin(), page.begin() + 4), (ByteString{'O', 'g', 'g', 'S'}));
    EXPECT_EQ(page[4], 0);
    // 0x02 for the first flag argument plus 0x04 for the second.
    EXPECT_EQ(page[5], 0x06);
    EXPECT_EQ(ByteString(page.begin() + 6, page.begin() + 14), ByteString(8, 0xFF));
    EXPECT_EQ(ByteString(page.begin() + 14, page.begin() + 22), (ByteString{0xEF, 0xBE, 0xAD, 0xDE, 7, 0, 0, 0}));
    EXPECT_EQ(stored_crc(page), recomputed_crc(page));
    EXPECT_EQ(create_ogg_page({}, 0, 1, 0, false, true)[5], 0x04);
    EXPECT_EQ(create_ogg_page({}, 0, 1, 0).size(), 27u);
    // Serial and sequence numbers must fit 32 unsigned bits, while a granule position of -1 is
    // accepted above and written as eight 0xFF bytes.
    EXPECT_THROW(create_ogg_page({}, 0, std::int64_t{1} << 32, 0), Mp4BuildError);
    EXPECT_THROW(create_ogg_page({}, 0, 1, -1), Mp4BuildError);
}

TEST(Mp4OpusHeaders, IdentificationAndCommentPackets) {
    // OpusHead is little-endian, unlike dOps: 312 = 0x0138 becomes 38 01, and the gain -256 =
    // 0xFF00 becomes 00 FF.
    const OpusConfig stereo{0, 2, 312, 48000, -256, 0, 0, 0, {}, {}};
    const auto [head, tags] = create_ogg_opus_header(stereo);
    EXPECT_EQ(head, (Bytes()
                         .text("OpusHead")
                         .u8(1)
                         .u8(2)
                         .raw(Bytes{0x38, 0x01})
                         .raw(Bytes{0x80, 0xBB, 0, 0})
                         .raw(Bytes{0x00, 0xFF})
                         .u8(0)
                         .bytes()));
    EXPECT_EQ(head.size(), 19u);
    EXPECT_EQ(tags, (Bytes().text("OpusTags").raw(Bytes{8, 0, 0, 0}).text("splicora").raw(Bytes{0, 0, 0, 0}).bytes()));
    // A nonzero mapping family appends stream count, coupled count and one mapping byte per
    // channel: 19 + 2 + 3 = 24 bytes.
    const OpusConfig surround{0, 3, 0, 48000, 0, 1, 2, 1, {0, 2, 1}, {}};
    const ByteString mapped = create_ogg_opus_header(surround).first;
    EXPECT_EQ(mapped.size(), 24u);
    EXPECT_EQ(ByteString(mapped.begin() + 18, mapped.end()), (ByteString{1, 2, 1, 0, 2, 1}));

    struct Bad {
        const char* name;
        OpusConfig config;
    };
    const Bad bad[] = {
        {"channels", {0, 256, 0, 48000, 0, 0, 0, 0, {}, {}}},
        {"pre-skip", {0, 2, 65536, 48000, 0, 0, 0, 0, {}, {}}},
        {"rate", {0, 2, 0, std::int64_t{1} << 32, 0, 0, 0, 0, {}, {}}},
        {"negative rate", {0, 2, 0, -1, 0, 0, 0, 0, {}, {}}},
        {"gain", {0, 2, 0, 48000, 32768, 0, 0, 0, {}, {}}},
        {"stream count", {0, 2, 0, 48000, 0, 1, 300, 0, {0, 1}, {}}},
    };
    for (const Bad& b : bad) EXPECT_THROW(create_ogg_opus_header(b.config), Mp4BuildError) << b.name;
    EXPECT_NO_THROW(create_ogg_opus_header({0, 2, 0, 48000, -32768, 0, 0, 0, {}, {}}));
}

TEST(Mp4AvccBuilder, WritesTheRecordWithoutExtension) {
    const ByteString sps{0x67, 0x64, 0x00, 0x1F, 0xAC, 0xD9};
    const AVCCConfig config{100, 31, 4, {sps}, {{0x68, 0xEE, 0x3C, 0x80}}};
    const ByteString record = build_extradata_h264(config);
    // 0xFF carries length size 4 as 3 in its low two bits, and 0xE1 carries the SPS count 1 in its
    // low five.
    EXPECT_EQ(record, (Bytes{0x01, 0x64, 0x00, 0x1F, 0xFF, 0xE1, 0x00, 0x06}
                           .raw(sps)
                           .raw(Bytes{0x01, 0x00, 0x04, 0x68, 0xEE, 0x3C, 0x80})
                           .bytes()));
    EXPECT_EQ(parse_avcc(record), config);
    EXPECT_EQ(build_extradata_h264({66, 30, 1, {{0x67, 0x42}}, {}})[2], 0);  // 2-byte SPS: compatibility 0
    EXPECT_EQ(build_extradata_h264({66, 30, 1, {{0x67, 0x42}}, {}})[4], 0xFC);

    EXPECT_THROW(build_extradata_h264({66, 30, 4, {}, {}}), Mp4BuildError);
    // The five-bit SPS count stops at 31, the one-byte PPS count at 255 and the 16-bit set length
    // at 65535.
    EXPECT_THROW(build_extradata_h264({66, 30, 4, std::vector<ByteString>(32, sps), {}}), Mp4BuildError);
    EXPECT_NO_THROW(build_extradata_h264({66, 30, 4, std::vector<ByteString>(31, sps), {}}));
    EXPECT_THROW(build_extradata_h264({66, 30, 4, {sps}, std::vector<ByteString>(256, sps)}), Mp4BuildError);
    EXPECT_THROW(build_extradata_h264({66, 30, 4, {ByteString(65536, 0x67)}, {}}), Mp4BuildError);
    EXPECT_THROW(build_extradata_h264({66, 30, 5, {sps}, {}}), Mp4BuildError);
    EXPECT_THROW(build_extradata_h264({256, 30, 4, {sps}, {}}), Mp4BuildError);
}

TEST(Mp4AacBuilder, ReturnsTheAudioSpecificConfigUnchanged) {
    // The last three bytes have no counterpart in the numeric fields, so a config rebuilt from
    // those would lose them.
    const AACConfig c{2, 24000, 6, 2, {0x13, 0x10, 0x56, 0xE5, 0x98}};
    EXPECT_EQ(build_extradata_aac(c), c.raw_asc);
}

}  // namespace
}  // namespace vlr::media
