// The reference analysis on recordings whose packets are written byte for byte.
#include "vlr/media/mp4_recovery/mp4_recovery_validation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/nal_test_support.h"

namespace vlr::media {
namespace {

namespace fs = std::filesystem;
using test::concat;
using test::slice_nal;
using test::SliceFields;
using test::with_prefix;

// Writes an H.264 track of exactly these packets and this codec configuration (Matroska keeps
// both as given; it needs a configuration of some kind).
fs::path write_track(const std::string& name, const ByteString& extradata, const std::vector<ByteString>& packets) {
    // The name selects the directory, so each track needs its own.
    const fs::path path = vlr::test::scratch_dir("nal_packets_" + name) / "track.mkv";
    AVFormatContext* raw = nullptr;
    splicora::check_av_error(avformat_alloc_output_context2(&raw, nullptr, "matroska", path.c_str()), path.string());
    const splicora::OutputFormatContextPtr out(raw);
    AVStream* st = avformat_new_stream(out.get(), nullptr);
    // No encoder is involved, so the stream parameters the muxer needs are filled in by hand.
    st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    st->codecpar->codec_id = AV_CODEC_ID_H264;
    st->codecpar->width = 160;
    st->codecpar->height = 120;
    st->time_base = AVRational{1, 25};
    // libavformat frees this buffer along with the stream, so it must come from the av_malloc
    // family, and the zeroed padding is required for readers that run past the end. An empty
    // configuration leaves the field unset.
    if (!extradata.empty()) {
        st->codecpar->extradata =
            static_cast<std::uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        std::memcpy(st->codecpar->extradata, extradata.data(), extradata.size());
        st->codecpar->extradata_size = static_cast<int>(extradata.size());
    }
    splicora::check_av_error(avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE), path.string());
    splicora::check_av_error(avformat_write_header(out.get(), nullptr), path.string());
    std::int64_t pts = 0;
    for (const ByteString& payload : packets) {
        const splicora::PacketPtr pkt = splicora::make_packet();
        splicora::check_av_error(av_new_packet(pkt.get(), static_cast<int>(payload.size())), path.string());
        std::memcpy(pkt->data, payload.data(), payload.size());
        pkt->stream_index = 0;
        // Writing the header may replace the stream's time base, so timestamps are converted with
        // the value found there now. In a millisecond base, frame 1 gets 40.
        pkt->pts = pkt->dts = av_rescale_q(pts++, AVRational{1, 25}, st->time_base);
        pkt->duration = av_rescale_q(1, AVRational{1, 25}, st->time_base);
        pkt->flags = AV_PKT_FLAG_KEY;
        // The payload remains owned by the packet pointer, which releases it at the end of each
        // round.
        splicora::check_av_error(av_write_frame(out.get(), pkt.get()), path.string());
    }
    splicora::check_av_error(av_write_trailer(out.get()), path.string());
    return path;
}

// Writes the SPS field by field, up to frame_mbs_only_flag. The header 0x67 is type 7 with
// reference value 3, and profile 66 has no chroma fields after the id. The two log2 values set
// field widths that the slice helpers below must match.
ByteString sps_nal() {
    test::BitWriter w;
    w.bits(0x67, 8);
    w.bits(66, 8);  // profile_idc
    w.bits(0, 8);
    w.bits(30, 8);  // level_idc
    w.ue(0);        // seq_parameter_set_id
    // Gives frame_num 2 + 4 = 6 bits in every slice header.
    w.ue(2);        // log2_max_frame_num_minus4
    w.ue(0);        // pic_order_cnt_type
    // Gives the picture order count 1 + 4 = 5 bits.
    w.ue(1);        // log2_max_pic_order_cnt_lsb_minus4
    w.ue(1);        // max_num_ref_frames
    w.bit(0);
    // Width and height count macroblocks minus one: (9 + 1) * 16 = 160 and (7 + 1) * 16 = 128.
    w.ue(9);
    w.ue(7);
    w.bit(1);  // frame_mbs_only_flag
    return w.finish();
}

// Wraps the parameter sets in a configuration record. Profile and level repeat those in sps_nal,
// and the length size of 4 matches the prefixes written in the packets.
ByteString avcc(const std::vector<ByteString>& sps, const std::vector<ByteString>& pps) {
    AVCCConfig config;
    config.profile = 66;
    config.level = 30;
    config.nal_length_size = 4;
    config.sps_list = sps;
    config.pps_list = pps;
    return build_extradata_h264(config);
}

// The three sets differ in their bytes, and the last also in length, so a list that is reordered
// or cut wrongly fails the comparison.
const ByteString PPS_A = {0x68, 0xCE, 0x38, 0x80};
const ByteString PPS_B = {0x68, 0xCE, 0x3C, 0x80};
const ByteString PPS_C = {0x68, 0xCE, 0x31, 0x12, 0x80};

ByteString idr(std::size_t length) {
    SliceFields f;
    f.slice_type = 7;
    f.frame_num_bits = 6;
    f.poc_lsb_bits = 5;
    return slice_nal(f, length);
}

// The header 0x41 is type 1 with reference value 2. The slice type is free to choose, so passing 6
// yields a B slice.
ByteString p_slice(std::size_t length, std::uint64_t slice_type = 5, std::uint64_t pps_id = 0) {
    SliceFields f;
    f.header = 0x41;
    f.slice_type = slice_type;
    f.pps_id = pps_id;
    f.frame_num = 1;
    f.frame_num_bits = 6;
    f.poc_lsb_bits = 5;
    return slice_nal(f, length);
}

TEST(ReferencePackets, UnitsAndTheirHeaders) {
    const ByteString sps = sps_nal();
    const std::vector<ByteString> packets = {
        concat({with_prefix({0x09, 0xF0}), with_prefix(idr(40))}),
        concat({with_prefix({0x09, 0xF0}), with_prefix(p_slice(30, 5, 2))}),
        concat({with_prefix(p_slice(20, 6, 1))}),
    };
    // The record holds a single PPS although the slices refer to ids 0, 2 and 1, which separates
    // what is read from slice headers from what is read from the configuration.
    const auto info = analyze_reference_nals(write_track("units", avcc({sps}, {PPS_A}), packets));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->valid_nal_types, (std::set<int>{1, 5, 9}));  // the parameter sets only live in avcC
    EXPECT_EQ(info->nal_type_stats.at(9).n, 2);
    // Sizes leave out the prefix: the two type 1 units were built with 30 and 20 bytes.
    EXPECT_EQ(info->nal_type_stats.at(1).min_size, 20);
    EXPECT_EQ(info->nal_type_stats.at(1).max_size, 30);
    EXPECT_EQ(info->nal_type_stats.at(5).upper_bound, 40);  // finalized
    EXPECT_EQ(info->ref_idcs_per_type.at(9), (std::set<int>{0}));
    EXPECT_EQ(info->ref_idcs_per_type.at(1), (std::set<int>{2}));
    // The value 0 of the type 9 units is absent here, although it is kept under their own type;
    // the slices supply 2 and 3.
    EXPECT_EQ(info->valid_ref_idcs, (std::set<int>{2, 3}));
    EXPECT_EQ(info->valid_slice_types.at(1), (std::set<std::int64_t>{5, 6}));
    EXPECT_EQ(info->valid_slice_types.at(5), (std::set<std::int64_t>{7}));
    // The highest id among the slice headers, not the number of sets in the record.
    EXPECT_EQ(info->max_pps_id, 2);
    EXPECT_EQ(info->ref_sps_bytes, sps);
    EXPECT_EQ(info->sps_info, parse_sps_for_poc(sps));
    ASSERT_TRUE(info->sps_info);
    EXPECT_EQ(info->sps_info->log2_max_frame_num_minus4, 2);
    EXPECT_EQ(info->ref_pps_list, std::vector<ByteString>{PPS_A});
}

TEST(ReferencePackets, ShortPacketsAndBrokenLengths) {
    // Each packet puts one boundary of the length walk to the test. Units ahead of a bad length
    // still count; the bad one and whatever follows it in that packet do not.
    const std::vector<ByteString> packets = {
        {0x00, 0x00, 0x00, 0x01, 0x65, 0x88},  // six bytes: an IDR unit of length 1, header too short to parse
        {0x00, 0x00, 0x00, 0x01, 0x41},        // five bytes: nothing read
        concat({with_prefix({0x09, 0xF0}), ByteString{0, 0, 0, 0}, with_prefix({0x06, 1, 2, 3})}),  // zero length
        concat({with_prefix({0x09, 0xF0}), ByteString{0, 0, 0, 9, 0x0C, 1, 2, 3, 4, 5, 6, 7}}),     // one byte short
        concat({with_prefix(ByteString{0x0C, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}),  // ends exactly at the end
    };
    const auto info = analyze_reference_nals(write_track("short", avcc({sps_nal()}, {PPS_A}), packets));
    ASSERT_TRUE(info);
    // Type 6 is missing because it stands behind the zero length. Type 12 comes from the last
    // packet alone.
    EXPECT_EQ(info->valid_nal_types, (std::set<int>{5, 9, 12}));
    EXPECT_EQ(info->nal_type_stats.at(5).n, 1);
    EXPECT_EQ(info->nal_type_stats.at(5).max_size, 1);
    EXPECT_EQ(info->ref_idcs_per_type.at(5), (std::set<int>{3}));
    // The one-byte unit adds to the count and the reference values, which need just the header
    // byte, but yields no slice type.
    EXPECT_FALSE(info->valid_slice_types.count(5));
    // One from each of the two packets whose second length is bad.
    EXPECT_EQ(info->nal_type_stats.at(9).n, 2);
    EXPECT_EQ(info->nal_type_stats.at(12).n, 1);
    // All 11 bytes after the prefix; the unit that claimed 9 bytes with 8 present left no trace.
    EXPECT_EQ(info->nal_type_stats.at(12).max_size, 11);
}

TEST(ReferencePackets, SlicesWhoseHeadersNeverParse) {
    // first_mb_in_slice of 17 leading zero bits: no header can be read from the window.
    ByteString broken(30, 0x00);
    broken[0] = 0x41;
    broken[29] = 0xFF;
    const auto info = analyze_reference_nals(
        write_track("broken_slices", avcc({sps_nal()}, {PPS_A}), {with_prefix(broken), with_prefix(broken)}));
    ASSERT_TRUE(info);
    // Units count even if their slice header can't be read, and the reference value 2 still comes
    // from the header byte 0x41.
    EXPECT_EQ(info->nal_type_stats.at(1).n, 2);
    EXPECT_EQ(info->ref_idcs_per_type.at(1), (std::set<int>{2}));
    EXPECT_TRUE(info->valid_slice_types.empty());
    // With no PPS id ever read, the maximum stays at 0.
    EXPECT_EQ(info->max_pps_id, 0);
}

TEST(ReferencePackets, CodecConfigurationVariants) {
    const ByteString sps = sps_nal();
    ByteString other_sps = sps;
    // Changes the profile byte from 66 to 77, so the two sets can be told apart and the test shows
    // that the first is kept.
    other_sps[1] = 77;
    const std::vector<ByteString> packets = {with_prefix(idr(40))};

    const auto two_sps =
        analyze_reference_nals(write_track("two_sps", avcc({sps, other_sps}, {PPS_A, PPS_B, PPS_C}), packets));
    ASSERT_TRUE(two_sps);
    EXPECT_EQ(two_sps->ref_sps_bytes, sps);
    EXPECT_EQ(two_sps->ref_pps_list, (std::vector<ByteString>{PPS_A, PPS_B, PPS_C}));

    // Eight bytes are too few to be looked at; the packets are still counted.
    const ByteString full = avcc({sps}, {});
    // Cuts a well-formed record short, so its length is what keeps it from being read.
    const ByteString eight(full.begin(), full.begin() + 8);
    const auto short_config = analyze_reference_nals(write_track("eight", eight, packets));
    ASSERT_TRUE(short_config);
    EXPECT_FALSE(short_config->ref_sps_bytes);
    // Without SPS bytes there is nothing to parse, so this is empty as well.
    EXPECT_FALSE(short_config->sps_info);
    EXPECT_EQ(short_config->valid_nal_types, (std::set<int>{5}));

    // No PPS in the record: the list stays absent. An SPS that does not parse keeps its bytes.
    const ByteString garbage_sps = {0x67, 0x42};
    // The two bytes are an SPS header and a profile and then end, before the fields the parser
    // needs.
    const auto no_pps = analyze_reference_nals(write_track("no_pps", avcc({garbage_sps}, {}), packets));
    ASSERT_TRUE(no_pps);
    EXPECT_EQ(no_pps->ref_sps_bytes, garbage_sps);
    EXPECT_FALSE(no_pps->sps_info);
    // Absent, not an empty list, so callers have to check before reading it.
    EXPECT_FALSE(no_pps->ref_pps_list);
}

}  // namespace
}  // namespace vlr::media
