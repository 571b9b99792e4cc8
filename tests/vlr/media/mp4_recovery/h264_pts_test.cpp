// Presentation timestamps of recovered H.264 access units from their picture order counts.
#include "vlr/media/mp4_recovery/mp4_recovery_h264.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "support/fixtures.h"
#include "vlr/media/mp4_recovery/nal_test_support.h"

namespace vlr::media {
namespace {

using test::SliceFields;

// A picture of the table: its LSB, IDR or not, reference or not; `slice` false makes a unit that
// holds only an SEI NAL.
struct Pic {
    std::int64_t lsb = 0;
    bool idr = false;
    bool ref = true;
    bool slice = true;
};

// An `lsb_minus4` of 4 stands for 8-bit LSBs. frame_mbs_only_flag is true so that slice headers
// carry no field flags, which would otherwise come before the LSB.
SPSPOCInfo poc_info(std::int64_t lsb_minus4, std::int64_t type = 0) {
    SPSPOCInfo info;
    info.log2_max_frame_num_minus4 = 0;
    info.pic_order_cnt_type = type;
    info.log2_max_pic_order_cnt_lsb_minus4 = lsb_minus4;
    info.frame_mbs_only_flag = true;
    return info;
}

ByteString access_unit(const Pic& p, int lsb_bits) {
    const ByteString sei = {0x06, 0x05, 0x01, 0x80};
    if (!p.slice) return test::with_prefix(sei);
    SliceFields f;
    // 0x60 sets nal_ref_idc to 3 and the low five bits hold the NAL type, giving 0x65 for a
    // reference IDR picture and 0x01 for a non-reference, non-IDR one.
    f.header = (p.ref ? 0x60 : 0x00) | (p.idr ? 5 : 1);
    f.slice_type = p.idr ? 7 : 5;
    f.poc_lsb = static_cast<std::uint64_t>(p.lsb);
    f.poc_lsb_bits = lsb_bits;
    return test::concat({test::with_prefix(sei), test::with_prefix(test::slice_nal(f, 12))});
}

std::vector<ByteString> units_of(const std::vector<Pic>& pics, int lsb_bits) {
    std::vector<ByteString> out;
    for (const Pic& p : pics) out.push_back(access_unit(p, lsb_bits));
    return out;
}

std::vector<std::int64_t> steps(int n) {
    std::vector<std::int64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(100 * i);
    return out;
}

struct PocCase {
    std::string name;
    std::vector<Pic> pics;
    std::int64_t lsb_minus4;
    std::vector<std::int64_t> expected;
    std::int64_t poc_type = 0;
};

class PocTimestamps : public ::testing::TestWithParam<PocCase> {};

TEST_P(PocTimestamps, MatchExpectedValues) {
    const PocCase& c = GetParam();
    // Slices are written with at most 16-bit LSBs, while poc_info still gets the uncapped value.
    // With 13 the slices use 16 bits and the SPS info claims 17.
    const int bits = static_cast<int>(std::min<std::int64_t>(c.lsb_minus4, 12) + 4);
    EXPECT_EQ(compute_poc_based_pts(units_of(c.pics, bits), poc_info(c.lsb_minus4, c.poc_type), 100), c.expected);
}

std::vector<Pic> ref_run(std::initializer_list<std::int64_t> lsbs, bool first_idr = true) {
    std::vector<Pic> out;
    for (std::int64_t l : lsbs) out.push_back({l, first_idr && out.empty(), true, true});
    return out;
}

std::vector<PocCase> poc_cases() {
    const Pic sei_only{0, false, true, false};
    // The unit without a slice stands where LSB 8 would be, at index 4, and is expected at 400.
    // Overwriting index 7 below takes out LSB 14 as well.
    std::vector<Pic> ten = ref_run({0, 2, 4, 6});
    ten.push_back(sei_only);
    for (std::int64_t l : {10, 12, 14, 16, 18}) ten.push_back({l, false, true, true});
    std::vector<Pic> two_missing = ten;
    two_missing[7] = sei_only;
    std::vector<Pic> wrap = ref_run({0, 2, 4, 6, 8, 10, 12, 14, 0, 2});
    // An LSB step of 2 is one picture of 100, so LSB 6 in b_pictures lands at 300. After 14 the
    // 4-bit LSB wraps to 0, which counts as 16 and gives 800. negative_start has no IDR: 200 is
    // over half of 256, so its POC is -56, and subtracting the smallest POC brings the run to 0. A
    // repeated position gets -100, one duration below zero.
    return {
        {"empty", {}, 4, {}},
        {"single", ref_run({0}), 4, {0}},
        {"all_idr", {{0, true}, {0, true}, {0, true}, {0, true}}, 4, {0, 100, 200, 300}},
        {"two_idr", {{0, true}, {0, true}}, 4, {0, 100}},
        {"b_pictures",
         {{0, true, true},
          {6, false, true},
          {2, false, false},
          {4, false, false},
          {12, false, true},
          {8, false, false},
          {10, false, false}},
         4,
         {0, 300, 100, 200, 600, 400, 500}},
        {"lsb_wrap", wrap, 0, steps(10)},
        {"negative_start", ref_run({200, 202, 204}, false), 4, {0, 100, 200}},
        {"unit_without_slice", ten, 4, steps(10)},
        {"two_without_slice_linear", two_missing, 4, steps(10)},
        {"duplicate_position", ref_run({0, 2, 2, 4}), 4, {0, 100, -100, 200}},
        {"tied_deltas", ref_run({0, 4, 10}), 4, {0, 100, 200}},
        {"poc_type_1_linear", {{0, true}, {6, false}, {2, false, false}}, 4, {0, 100, 200}, 1},
        {"poc_type_2_linear", {{0, true}, {6, false}, {2, false, false}}, 4, {0, 100, 200}, 2},
        {"oversized_lsb_field_linear", {{0, true}, {6, false}, {2, false, false}}, 13, {0, 100, 200}},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, PocTimestamps, ::testing::ValuesIn(poc_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(PocTimestamps, FivePicturesWithOneUnreadableAreLinear) {
    // The LSBs alone would place the first four at 0, 300, 100, 200. Even steps therefore mean
    // that one SEI-only unit among five makes the result fall back to decode order.
    std::vector<Pic> pics = {{0, true}, {6, false}, {2, false, false}, {4, false, false}, {0, false, true, false}};
    EXPECT_EQ(compute_poc_based_pts(units_of(pics, 8), poc_info(4), 100), steps(5));
}

TEST(PocTimestamps, PicturesFarBelowTheRestAreDropped) {
    // 4-bit LSBs falling by 2 per picture: every wrap steps the MSB back by 16, so the full POCs run
    // 0, -2, -4, ... and the pictures after the 50,000th fall below -100000.
    std::vector<Pic> pics;
    pics.push_back({0, true});
    // Gives 14, 12, ... 2, 0 and then 14 again. Going from 0 to 14 is a jump of more than half the
    // range of 16, so it is read as a step back to -2.
    for (int i = 1; i <= 50010; ++i) pics.push_back({(16 - 2 * (i % 8)) % 16, false, true, true});
    const auto pts = compute_poc_based_pts(units_of(pics, 4), poc_info(0), 100);
    ASSERT_EQ(pts.size(), pics.size());
    EXPECT_EQ(pts[50000], 0);    // POC -100000, the smallest kept
    // (0 + 100000) / 2 = 50000 pictures of 100 ticks above the smallest kept POC.
    EXPECT_EQ(pts[0], 5000000);  // POC 0
    for (std::size_t i = 50001; i < pts.size(); ++i) EXPECT_EQ(pts[i], -100) << i;
}

TEST(ExtractSliceNal, StopsAtZeroOrOverlongLengthAndSkipsPartitions) {
    const ByteString slice = test::slice_nal(SliceFields{}, 8);
    const ByteString partition = {0x62, 0x11, 0x22};
    const ByteString unit = test::concat({test::with_prefix(partition), test::with_prefix(slice)});
    const auto found = _extract_slice_nal(unit);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->nal_type, 5);
    EXPECT_EQ(found->nal_ref_idc, 3);
    EXPECT_EQ(ByteString(found->nal.begin(), found->nal.end()), slice);

    // A zero length ends the search, even though a whole slice follows it.
    EXPECT_FALSE(_extract_slice_nal(test::concat({ByteString{0, 0, 0, 0}, test::with_prefix(slice)})));
    ByteString overlong = test::with_prefix(slice);
    // The low byte of the length prefix now claims one byte more than the unit holds; the NAL is
    // refused, not shortened.
    overlong[3] = static_cast<std::uint8_t>(overlong[3] + 1);
    EXPECT_FALSE(_extract_slice_nal(overlong));
    EXPECT_FALSE(_extract_slice_nal(ByteString{0, 0, 0, 1}));
    EXPECT_FALSE(_extract_slice_nal(ByteString{}));
}

TEST(PocTimestamps, TruncatedAndMutatedUnitsNeverFail) {
    std::vector<Pic> pics = {{0, true}, {6, false}, {2, false, false}, {4, false, false}};
    std::vector<ByteString> units = units_of(pics, 8);
    // The fixed seed makes every run damage the same bytes; the unsigned arithmetic below wraps by
    // definition.
    std::uint32_t seed = 7;
    for (int round = 0; round < 400; ++round) {
        std::vector<ByteString> mutated = units;
        for (ByteString& u : mutated) {
            seed = seed * 1103515245u + 12345u;
            if (seed % 3 == 0)
                u.resize(seed % (u.size() + 1));
            else if (!u.empty())
                u[seed % u.size()] ^= static_cast<std::uint8_t>(seed >> 8);
        }
        // The values are left open; the rule is one timestamp per unit, even for a unit cut to
        // nothing.
        EXPECT_EQ(compute_poc_based_pts(mutated, poc_info(4), 100).size(), mutated.size());
    }
}

// libx264 with B-pictures in MP4: the timestamps computed from the slice headers, in demux order,
// put the pictures in the order of the demuxer's presentation timestamps.
TEST(PocTimestamps, Libx264BFramesMatchDemuxerOrder) {
    // Two seconds at 25 pictures per second give the 50 units checked below, and a keyframe at
    // least every 25 pictures restarts the POC inside the clip.
    const auto path = vlr::test::ffmpeg_fixture(
        "poc_bframes.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-t", "2", "-c:v", "libx264",
                            "-preset", "veryfast", "-bf", "3", "-g", "25", "-pix_fmt", "yuv420p"});
    ASSERT_FALSE(path.empty());
    AVFormatContext* raw = nullptr;
    ASSERT_GE(avformat_open_input(&raw, path.c_str(), nullptr, nullptr), 0);
    // Takes ownership right after opening, so the ASSERTs below can return early without leaking
    // the context.
    const splicora::FormatContextPtr fmt(raw);
    ASSERT_GE(avformat_find_stream_info(fmt.get(), nullptr), 0);
    const int video = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    ASSERT_GE(video, 0);
    const AVCodecParameters* par = fmt->streams[video]->codecpar;
    const auto avcc = parse_avcc(ByteView(par->extradata, static_cast<std::size_t>(par->extradata_size)));
    ASSERT_TRUE(avcc);
    const auto sps = parse_sps_for_poc(avcc->sps_list.front());
    ASSERT_TRUE(sps);
    // Types 1 and 2 yield linear timestamps, which could not match reordered pictures.
    ASSERT_EQ(sps->pic_order_cnt_type, 0);

    std::vector<ByteString> units;
    std::vector<std::int64_t> demux_pts;
    const splicora::PacketPtr pkt = splicora::make_packet();
    while (av_read_frame(fmt.get(), pkt.get()) >= 0) {
        if (pkt->stream_index == video) {
            // Copies the bytes, as av_packet_unref below lets go of the packet's buffer.
            units.emplace_back(pkt->data, pkt->data + pkt->size);
            demux_pts.push_back(pkt->pts);
        }
        av_packet_unref(pkt.get());
    }
    ASSERT_EQ(units.size(), 50u);
    // One picture in time base ticks: a time base of 1/12800 gives 12800 / 25 / 1 = 512.
    const std::int64_t duration = fmt->streams[video]->time_base.den / 25 / fmt->streams[video]->time_base.num;
    const auto pts = compute_poc_based_pts(units, *sps, duration);
    // The computed timestamps start at 0, while the smallest demuxed one need not.
    const std::int64_t first = *std::min_element(demux_pts.begin(), demux_pts.end());
    std::vector<std::int64_t> expected;
    for (std::int64_t p : demux_pts) expected.push_back(p - first);
    EXPECT_EQ(pts, expected);
    EXPECT_NE(pts, [&] {
        auto s = pts;
        std::sort(s.begin(), s.end());
        return s;
    }());  // B-pictures reorder
}

}  // namespace
}  // namespace vlr::media
