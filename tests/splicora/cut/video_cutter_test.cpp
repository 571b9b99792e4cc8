// The video cutter's building blocks: encoder options, output timestamps, packet copies and tags.
#include "splicora/video_cutter.h"

#include "cut_checks.h"
#include "splicora/splicora_cut.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace splicora {
namespace {

namespace fs = std::filesystem;

struct CutterRig {
    explicit CutterRig(const fs::path& source, VideoSettings settings, const std::string& out_name = "out.mp4",
                       Fraction position = Fraction(0), std::int64_t last_dts = -100000000)
        : mc(source.string()),
          output((vlr::test::scratch_dir("cutter_rig") / out_name).string()),
          setup(create_video_output_stream(mc, output, settings)),
          cutter(mc, setup, output, settings, std::string("error"), position, last_dts) {}
    MediaContainer mc;
    OutputContainer output;
    VideoStreamSetup setup;
    VideoCutter cutter;
};

PacketPtr packet(std::optional<std::int64_t> pts, std::int64_t duration) {
    PacketPtr p(av_packet_alloc());
    p->pts = pts ? *pts : AV_NOPTS_VALUE;
    p->duration = duration;
    return p;
}

TEST(VideoCutterSetup, EncoderOptionsOfAnH264Source) {
    const fs::path src = cut_test::h264_aac_mp4();
    struct Case {
        VideoExportQuality quality;
        const char* crf;
    };
    for (const Case c : {Case{VideoExportQuality::NORMAL, "18"}, Case{VideoExportQuality::HIGH, "14"},
                         Case{VideoExportQuality::LOSSLESS, "0"}}) {
        CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, c.quality});
        EXPECT_EQ(rig.setup.codec_name, "h264");
        EXPECT_FALSE(rig.setup.is_full_recode);
        rig.cutter.init_encoder();
        const std::map<std::string, std::string> want = {
            {"crf", c.crf}, {"profile", "high"}, {"x264-params", "sps-id=3"}};
        EXPECT_EQ(rig.cutter.encoding_options(), want);
        EXPECT_EQ(rig.cutter.typical_frame_duration(), 512);  // 30 fps in 1/15360
    }
    // A full re-encode stream has no profile.
    CutterRig recode(src, VideoSettings{VideoExportMode::RECODE, VideoExportQuality::NORMAL});
    EXPECT_TRUE(recode.setup.is_full_recode);
    const std::map<std::string, std::string> want = {{"crf", "18"}, {"x264-params", "sps-id=3"}};
    EXPECT_EQ(recode.cutter.encoding_options(), want);
}

TEST(VideoCutterSetup, SourceX265ParametersPassOnlyCodingTools) {
    const fs::path src = vlr::test::ffmpeg_fixture(
        "cut_hevc_params.mp4", {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=30:duration=1", "-c:v", "libx265",
                                "-pix_fmt", "yuv420p", "-x265-params", "keyint=30:log-level=error:info=1"});
    CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::HIGH});
    rig.cutter.init_encoder();
    const auto& opts = rig.cutter.encoding_options();
    EXPECT_EQ(opts.at("crf"), "18");
    EXPECT_EQ(opts.at("profile"), "main");
    const std::string params = opts.at("x265-params");
    const std::string tail = "repeat-headers=1:info=0:log_level=error";
    ASSERT_GE(params.size(), tail.size());
    EXPECT_EQ(params.substr(params.size() - tail.size()), tail);
    // x265 records its options in the stream; coding tools come through, resources do not.
    EXPECT_NE(params.find("keyint=30"), std::string::npos) << params;
    EXPECT_NE(params.find("wpp=1"), std::string::npos) << params;
    for (const char* banned : {"frame-threads", "numa-pools", "cpuid", "csv", "crf=", "bitrate", "input-res"})
        EXPECT_EQ(params.find(banned), std::string::npos) << banned << " in " << params;
}

TEST(VideoCutterSetup, X265SourceParameterAllowList) {
    for (const char* ok : {"wpp", "no-pmode", "deblock", "keyint", "bframes", "open-gop", "no-open-gop"})
        EXPECT_TRUE(is_allowed_x265_source_param(ok)) << ok;
    for (const char* no :
         {"csv", "analysis-save", "analysis-load", "pools", "numa-pools", "frame-threads", "stats", "dolby-vision-rpu",
          "crf", "bitrate", "qp", "lossless", "", "zones", "intra-refresh", "frame-dup", "lookahead-slices"})
        EXPECT_FALSE(is_allowed_x265_source_param(no)) << no;
}

// The options text a libx265 encoder writes into its first packet for these x265 parameters.
std::string x265_options_text(const std::string& x265_params) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx265");
    if (!codec) return {};
    CodecContextPtr enc(avcodec_alloc_context3(codec));
    enc->width = 64;
    enc->height = 48;
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = {1, 30};
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "x265-params", (x265_params + ":info=1:log-level=none").c_str(), 0);
    const int opened = avcodec_open2(enc.get(), codec, &opts);
    av_dict_free(&opts);
    if (opened < 0) return {};
    FramePtr frame(av_frame_alloc());
    frame->width = 64;
    frame->height = 48;
    frame->format = AV_PIX_FMT_YUV420P;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return {};
    for (int plane = 0; plane < 3; ++plane)
        std::memset(frame->data[plane], 128, static_cast<std::size_t>(frame->linesize[plane] * (plane ? 24 : 48)));
    frame->pts = 0;
    std::string out;
    avcodec_send_frame(enc.get(), frame.get());
    avcodec_send_frame(enc.get(), nullptr);
    PacketPtr pkt(av_packet_alloc());
    while (avcodec_receive_packet(enc.get(), pkt.get()) >= 0) {
        out.append(reinterpret_cast<const char*>(pkt->data), static_cast<std::size_t>(pkt->size));
        av_packet_unref(pkt.get());
    }
    // The text with the byte that ends its message (as in a stream's extradata).
    const auto at = out.find("options: ");
    if (at == std::string::npos) return {};
    auto end = at;
    while (end < out.size() && out[end] != 0 && static_cast<unsigned char>(out[end]) < 128) ++end;
    return out.substr(at, end - at + 1);
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto sp = text.find_first_of(" \x80", pos);
        out.push_back(text.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos));
        if (sp == std::string::npos) break;
        pos = sp + 1;
    }
    return out;
}

TEST(VideoCutterSetup, SourceX265FlagsReachTheEncoderAsTheSourceSetThem) {
    // Flags turned off are written "no-KEY"; the copied items must turn them off again, and the
    // valued ones keep their values (deblock offsets with ',' for ':').
    const std::string source_params =
        "no-cutree=1:no-deblock=1:no-sao=1:no-rskip=1:no-b-pyramid=1:weightb=1:bframes=2:me=2:psy-rd=1.5";
    const std::string source_text = x265_options_text(source_params);
    ASSERT_FALSE(source_text.empty()) << "libx265 wrote no options text";
    const auto items = x265_params_from_encoder_text(source_text);
    std::string joined;
    for (const auto& item : items) joined += (joined.empty() ? "" : ":") + item;
    const auto copied = words(x265_options_text(joined));
    ASSERT_FALSE(copied.empty()) << joined;
    for (const char* want : {"no-cutree", "no-deblock", "no-sao", "no-rskip", "no-b-pyramid", "weightb", "bframes=2",
                             "me=2", "psy-rd=1.50"})
        EXPECT_NE(std::find(copied.begin(), copied.end(), want), copied.end()) << want << " from " << joined;
}

TEST(VideoCutterSetup, SourceX265ItemsCannotTakeInTheEncodersOwnItems) {
    // A quote or a backslash in a value would make the option string read the items after it
    // (repeat-headers, info, the log level, lossless) as part of that value.
    const struct {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"x265 - options: cutree aq-mode=2 no-sao rd=3 \n", {"cutree=1", "aq-mode=2", "no-sao=1", "rd=3"}},
        {"options: aq-mode=1\\ cutree x", {"cutree=1"}},
        {"options: aq-mode='1 rd=3 psy-rd=\"2 deblock=0:0 x", {"rd=3", "deblock=0,0"}},
        {"options: frame-threads=8 csv=/tmp/x.csv pools=* keyint=30 x", {"keyint=30"}},
        {"no marker here", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(x265_params_from_encoder_text(c.text), c.items) << c.text;
}

TEST(VideoCutterSetup, Vp9HighBitDepthNeedsKeyframeMode) {
    const fs::path src = vlr::test::ffmpeg_fixture(
        "cut_vp9_profile2.webm", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=30:duration=2", "-c:v", "libvpx-vp9",
                                  "-pix_fmt", "yuv420p10le", "-g", "30", "-deadline", "realtime", "-cpu-used", "8"});
    CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL}, "out.webm");
    try {
        rig.cutter.init_encoder();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "VP9 Profile 2 and Profile 3 are not supported by the encoder. Please select cutting on keyframes "
                     "mode.");
    }
}

TEST(VideoCutterSetup, TheCodecsMemoryIsWhatTheIndexLeavesAndTheirSharesStayWithinIt) {
    // The budget shrinks as the source's index grows, never below a floor the codecs work in, and
    // with the index it stays under the export's 400 MB wherever it lies above that floor.
    constexpr std::size_t MiB = std::size_t{1} << 20;
    const std::size_t empty = codec_memory_budget(0);
    const std::size_t floor = codec_memory_budget(std::size_t{4} << 30);
    EXPECT_GE(floor, 64 * MiB);
    EXPECT_GT(empty, floor);
    std::size_t before = empty;
    for (std::size_t index = 0; index <= 512 * MiB; index += 8 * MiB) {
        const std::size_t budget = codec_memory_budget(index);
        EXPECT_LE(budget, before) << index;
        EXPECT_GE(budget, floor) << index;
        if (budget > floor) EXPECT_LT(index + budget, std::size_t{400'000'000}) << index;
        before = budget;
    }

    // A short file's index (12 MB) leaves its 1080p codecs more than a 2-hour file's (140 MiB, its
    // sound's packets): the kept encoder keeps its threads, and the cutter's decoder gets its
    // beside them and the least room of the pictures waiting for the encoder; a decoder that
    // decodes ahead comes after that room (or where none wait: an encoder that is not kept), and a
    // second one where the pictures of the longest run fit beside both (runs of a few pictures, the
    // few re-encoded at a range's end).
    constexpr std::size_t p1080 = std::size_t{1920} * 1080 * 3 / 2;
    const CodecShares short_file = share_codec_memory(codec_memory_budget(12'000'000), p1080, 40, 15);
    const CodecShares long_file = share_codec_memory(codec_memory_budget(140 * MiB), p1080, 40, 15);
    EXPECT_GE(short_file.encoder_threads, long_file.encoder_threads);
    EXPECT_GE(short_file.decoder_threads, long_file.decoder_threads);
    EXPECT_GE(short_file.pending_pictures, MIN_PENDING_PICTURES);
    EXPECT_LE(short_file.ahead_decoders, 1);
    EXPECT_EQ(short_file.encoder_threads, share_codec_memory(std::size_t{1} << 40, p1080, 40, 15).encoder_threads);
    EXPECT_EQ(share_codec_memory(codec_memory_budget(12'000'000), p1080, 8, 15).ahead_decoders, 2);
    EXPECT_GE(share_codec_memory(codec_memory_budget(12'000'000), p1080, 40, 15, false).ahead_decoders, 1);
    EXPECT_GT(short_file.ahead_decoders + short_file.encoder_threads,
              long_file.ahead_decoders + long_file.encoder_threads);

    // Whatever the picture size, the runs and the cores, the shares hold no more than the budget
    // (where it holds one thread of each codec at all), each codec has a thread, the encoder no
    // more than the cores and one per four pictures of its run, a decoder ahead leaves the pictures
    // waiting for the encoder their least room (a second one room for the run's pictures), and a
    // larger budget takes no thread away from the encoder.
    struct Size {
        const char* name;
        std::size_t picture;
    };
    for (const Size& size : {Size{"720p", std::size_t{1280} * 720 * 3 / 2}, Size{"1080p", p1080},
                             Size{"4K", std::size_t{3840} * 2160 * 3 / 2}}) {
        for (const std::size_t index : {std::size_t{0}, 12 * MiB, 140 * MiB, 300 * MiB}) {
            for (const std::size_t run : {std::size_t{1}, std::size_t{8}, std::size_t{30}, std::size_t{400}}) {
                for (const int cores : {1, 4, 15}) {
                    SCOPED_TRACE(std::string(size.name) + ", index " + std::to_string(index / MiB) + " MiB, run " +
                                 std::to_string(run) + ", " + std::to_string(cores) + " cores");
                    const std::size_t budget = codec_memory_budget(index);
                    const CodecShares s = share_codec_memory(budget, size.picture, run, cores);
                    const CodecShares least = share_codec_memory(0, size.picture, run, cores);
                    if (least.bytes <= budget) EXPECT_LE(s.bytes, budget);
                    EXPECT_GE(s.decoder_threads, 1);
                    EXPECT_LE(s.decoder_threads, cores);
                    EXPECT_GE(s.encoder_threads, 1);
                    EXPECT_LE(s.encoder_threads, cores);
                    EXPECT_LE(static_cast<std::size_t>(s.encoder_threads), std::max<std::size_t>(1, (run + 3) / 4));
                    EXPECT_LE(s.ahead_decoders, 2);
                    EXPECT_EQ(s.ahead_decoders > 0, s.ahead_decoder_threads > 0);
                    if (s.ahead_decoders == 2 && run <= 30) EXPECT_GE(s.pending_pictures, run);
                    if (s.ahead_decoders > 0) EXPECT_GE(s.pending_pictures, std::min(run, MIN_PENDING_PICTURES));
                    EXPECT_LE(s.ahead_decoder_threads, cores);
                    EXPECT_GE(share_codec_memory(budget + 64 * MiB, size.picture, run, cores).encoder_threads,
                              s.encoder_threads);
                }
            }
        }
    }
}

TEST(VideoCutterTimestamps, LookAheadReleaseAndMonotonicDts) {
    const fs::path src = cut_test::h264_aac_mp4();
    CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL});
    VideoCutter& c = rig.cutter;
    const std::int64_t offset = rig.mc.max_dts_offset;
    ASSERT_GT(offset, 0);
    EXPECT_TRUE(c.finalize_packets({}, true).empty());

    PacketList first;
    for (int i = 0; i < 8; ++i) first.push_back(packet(1000 + 512 * i, 512));
    EXPECT_TRUE(c.finalize_packets(std::move(first)).empty());  // 8 held back
    PacketList ninth;
    ninth.push_back(packet(1000 + 512 * 8, 512));
    const PacketList released = c.finalize_packets(std::move(ninth));
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0]->dts, 1000 - offset);  // smallest buffered pts minus the source offset
    EXPECT_EQ(released[0]->stream_index, rig.setup.out_stream->index);
    EXPECT_EQ(released[0]->time_base.den, 15360);

    // A packet whose pts lies below the next dts is raised; everything is released on flush.
    PacketList late;
    late.push_back(packet(1000, 512));
    const PacketList rest = c.finalize_packets(std::move(late), true);
    ASSERT_EQ(rest.size(), 9u);
    std::int64_t prev = released[0]->dts;
    for (const auto& p : rest) {
        EXPECT_GT(p->dts, prev);
        EXPECT_LE(p->dts, p->pts);
        prev = p->dts;
    }
    EXPECT_EQ(rest.back()->pts, rest.back()->dts);
    EXPECT_EQ(rest.back()->dts, rest[7]->dts + 1);
}

TEST(VideoCutterTimestamps, SeededCutterStartsAfterTheSeed) {
    const fs::path src = cut_test::h264_aac_mp4();
    CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL}, "out.mp4", Fraction(3),
                  500000);
    // The ideal start (pts minus the source offset) lies below the seed: the seed + 1 wins.
    const std::int64_t pts = 500000 + rig.mc.max_dts_offset - 10;
    ASSERT_GT(pts, 500001);
    PacketList ps;
    ps.push_back(packet(pts, 512));
    const PacketList out = rig.cutter.finalize_packets(std::move(ps), true);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->dts, 500001);
    EXPECT_EQ(out[0]->pts, pts);
    EXPECT_EQ(rig.cutter.segment_start_in_output, Fraction(3));
}

TEST(VideoCutterTimestamps, RecodeModeReleasesEverythingUntouched) {
    const fs::path src = cut_test::h264_aac_mp4();
    CutterRig rig(src, VideoSettings{VideoExportMode::RECODE, VideoExportQuality::NORMAL});
    PacketList ps;
    ps.push_back(packet(5, 1));
    ps.back()->dts = 3;
    const PacketList out = rig.cutter.finalize_packets(std::move(ps));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->dts, 3);
}

TEST(VideoCutterEncoder, PacketDurationsAndEmptyFlush) {
    const fs::path src = cut_test::h264_aac_mp4();
    CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL});
    EXPECT_TRUE(rig.cutter.flush_encoder().empty());
    EXPECT_TRUE(rig.cutter.flush_encoder().empty());

    PacketList ps;
    for (std::int64_t pts : {0, 2, 1}) ps.push_back(packet(pts, 0));
    rig.cutter.fix_encoded_packet_durations(ps);
    EXPECT_EQ(ps[0]->duration, 1);
    EXPECT_EQ(ps[1]->duration, 512);  // the last in pts order: the source's median frame duration
    EXPECT_EQ(ps[2]->duration, 1);

    PacketList set;
    set.push_back(packet(0, 7));
    set.push_back(packet(9, 0));
    rig.cutter.fix_encoded_packet_durations(set);
    EXPECT_EQ(set[0]->duration, 7);    // a duration of its own stays
    EXPECT_EQ(set[1]->duration, 512);  // a packet without one gets one, whatever the others have
}

TEST(VideoCutterEncoder, PiecesCopiedWhileAnEncoderFinishesComeOutAfterIt) {
    // A re-encoded piece, then a copied group and the re-encoded start of the next: the first
    // piece's encoder finishes while the group is read, and its packets still come out first.
    const fs::path src = cut_test::h264_aac_mp4();
    CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL});
    const auto plan =
        make_cut_segments(rig.mc, make_adjusted_segment_times({{Fraction(1, 2), Fraction(12, 5)}}, rig.mc), false);
    ASSERT_EQ(plan.size(), 3u);
    ASSERT_TRUE(plan[0].require_recode);
    ASSERT_FALSE(plan[1].require_recode);
    rig.cutter.set_cut_segments(plan);
    PacketList out;
    for (const auto& piece : plan)
        for (auto& p : rig.cutter.segment(piece)) out.push_back(std::move(p));
    for (auto& p : rig.cutter.finish()) out.push_back(std::move(p));
    EXPECT_GE(rig.cutter.recoded_frames, 15);
    ASSERT_EQ(out.size(), 15u + 30u + 12u);  // 0.5 s re-encoded, one group copied, 0.4 s of the next
    // In output order: the re-encoded piece's 15 pictures, the copied group's 30, the rest.
    std::vector<std::int64_t> pts;
    for (std::size_t i = 0; i < out.size(); ++i) {
        pts.push_back(out[i]->pts);
        if (i > 0) EXPECT_GT(out[i]->dts, out[i - 1]->dts) << i;
    }
    auto range_of = [&](std::size_t from, std::size_t to) {
        return std::make_pair(*std::min_element(pts.begin() + from, pts.begin() + to),
                              *std::max_element(pts.begin() + from, pts.begin() + to));
    };
    EXPECT_LT(range_of(0, 15).second, range_of(15, 45).first);
    EXPECT_LT(range_of(15, 45).second, range_of(45, 57).first);
    std::sort(pts.begin(), pts.end());
    EXPECT_EQ(std::adjacent_find(pts.begin(), pts.end()), pts.end());
}

TEST(VideoCutterEncoder, OneKeptEncoderCodesEveryPieceAndEachPictureKeepsItsPlace) {
    // Two ranges, each starting and ending inside a group: four re-encoded pieces, two of them
    // shorter than what the encoder's frame threads hold, with copied groups between. One
    // encoder codes them all, each piece from a keyframe of its own, and every picture of the
    // output is the source's picture of that place.
    const fs::path src = cut_test::h264_aac_mp4();
    MediaContainer mc(src.string());
    const std::vector<TimeRange> ranges = {{Fraction(3, 10), Fraction(5, 2)}, {Fraction(27, 10), Fraction(26, 5)}};
    long long kept = 0;
    for (const Fraction& t : mc.video_frame_times())
        for (const auto& [s, e] : ranges) kept += (t - mc.start_time) >= s && (t - mc.start_time) < e;
    for (const std::string ext : {"mp4", "mkv", "ts"}) {
        SCOPED_TRACE(ext);
        const fs::path out = vlr::test::scratch_dir("kept_encoder") / ("out." + ext);
        std::map<std::string, long long> stats;
        ASSERT_EQ(splicora_cut(mc, ranges, out.string(), {.log_level = "error", .stats_out = &stats}),
                  CutOutcome::COMPLETED);
        EXPECT_EQ(stats["piece_encoders_opened"], 1);
        EXPECT_GE(stats["piece_encoder_threads"], 1);  // what the bench times its floor on
        EXPECT_EQ(cut_test::decode_errors(out), "");
        EXPECT_EQ(cut_test::decoded_frame_count(out, "v"), kept);
        EXPECT_EQ(cut_test::video_timestamp_faults(out), "");
        const auto matches = cut_test::compare_frames(out, src, {{0.3, 2.5}, {2.7, 5.2}});
        ASSERT_TRUE(matches.has_value()) << "pictures do not line up with the source's";
        for (const auto& m : *matches) EXPECT_GE(m.psnr, 35.0) << "picture at " << m.source_time;
    }
}

// The pieces of two ranges of the H.264 clip, each starting and ending inside a group (four
// re-encoded pieces with copied groups between), given to the rig's cutter as its plan.
std::vector<CutSegment> plan_two_ranges(CutterRig& rig, const Fraction& second_end = Fraction(26, 5)) {
    auto plan = make_cut_segments(
        rig.mc,
        make_adjusted_segment_times({{Fraction(3, 10), Fraction(5, 2)}, {Fraction(27, 10), second_end}}, rig.mc),
        false);
    rig.cutter.set_cut_segments(plan);
    return plan;
}

TEST(VideoCutterEncoder, AKeptEncoderIsDrainedOnceTooMuchWaitsBehindIt) {
    // With no room for output behind a kept encoder, every piece before a copied group is drained
    // there (an encoder per piece), and the packets come out as with one kept encoder.
    const fs::path src = cut_test::h264_aac_mp4();
    auto run = [&](std::optional<std::size_t> limit, long long& encoders) {
        CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL});
        const auto plan = plan_two_ranges(rig);
        if (limit) rig.cutter.set_kept_encoder_output_limit(*limit);
        std::vector<std::pair<std::int64_t, bool>> out;
        auto take = [&](PacketList packets) {
            for (auto& p : packets) out.emplace_back(p->pts, (p->flags & AV_PKT_FLAG_KEY) != 0);
        };
        for (const auto& piece : plan) take(rig.cutter.segment(piece));
        take(rig.cutter.finish());
        encoders = rig.cutter.piece_encoders_opened;
        return out;
    };
    long long kept_encoders = 0, drained_encoders = 0;
    const auto kept = run(std::nullopt, kept_encoders);
    const auto drained = run(0, drained_encoders);
    EXPECT_EQ(kept_encoders, 1);
    EXPECT_EQ(drained_encoders, 3);  // the pieces next to the second range's cut-in follow each other
    EXPECT_EQ(kept, drained);
}

// The packets the cutter gives for the plan of `src` that `make_plan` gives it (times, flags and
// data, in order), with the cutter set up by `configure` before the run and read by `inspect`
// after it.
using CutPacket = std::tuple<std::int64_t, std::int64_t, int, std::string>;
std::vector<CutPacket> plan_packets(const fs::path& src,
                                    const std::function<std::vector<CutSegment>(CutterRig&)>& make_plan,
                                    const std::function<void(VideoCutter&)>& configure,
                                    const std::function<void(const VideoCutter&)>& inspect) {
    CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL});
    const auto plan = make_plan(rig);
    configure(rig.cutter);
    std::vector<CutPacket> out;
    auto take = [&](PacketList packets) {
        for (auto& p : packets)
            out.emplace_back(p->pts, p->dts, p->flags, std::string(reinterpret_cast<const char*>(p->data), p->size));
    };
    for (const auto& piece : plan) take(rig.cutter.segment(piece));
    take(rig.cutter.finish());
    inspect(rig.cutter);
    return out;
}

// The same for the plan of `ranges` (seconds).
std::vector<CutPacket> ranges_packets(const fs::path& src, const std::vector<TimeRange>& ranges,
                                      const std::function<void(VideoCutter&)>& configure,
                                      const std::function<void(const VideoCutter&)>& inspect) {
    return plan_packets(
        src,
        [&](CutterRig& rig) {
            auto plan = make_cut_segments(rig.mc, make_adjusted_segment_times(ranges, rig.mc), false);
            rig.cutter.set_cut_segments(plan);
            return plan;
        },
        configure, inspect);
}

// The MP4 fixture `mp4` as it is ("mp4") or copied into another container (by its extension).
fs::path in_container(const fs::path& mp4, const std::string& ext) {
    if (ext == "mp4") return mp4;
    return vlr::test::ffmpeg_fixture(mp4.stem().string() + "." + ext, {"-i", mp4.string(), "-c", "copy"});
}

// Runs an export with a way of the cutter's turned off (the reference) and on: the packets are
// the same, and the counter of that way (`run` gives it) stays 0 without it. Returns the counter.
long long count_with_the_same_packets(const std::function<std::vector<CutPacket>(bool, long long&)>& run) {
    long long off = 0, on = 0;
    const auto reference = run(false, off);
    EXPECT_EQ(off, 0);
    EXPECT_TRUE(run(true, on) == reference) << "the packets differ";
    return on;
}

// The same for the two-range plan (plan_two_ranges).
std::vector<CutPacket> two_range_packets(const fs::path& src, const std::function<void(VideoCutter&)>& configure,
                                         const std::function<void(const VideoCutter&)>& inspect,
                                         const Fraction& second_end = Fraction(26, 5)) {
    return plan_packets(
        src, [&](CutterRig& rig) { return plan_two_ranges(rig, second_end); }, configure, inspect);
}

TEST(VideoCutterEncoder, PicturesWaitingForTheKeptEncoderChangeNoPacket) {
    // Decoded pictures wait for the kept encoder and go to it as the cutter reads on, at a pace
    // that depends on the machine: the encoder gets the same pictures in the same order whatever
    // the room for them, so that every packet comes out the same and in the same place, also
    // where the kept encoder is drained because too much waits behind it.
    const fs::path src = cut_test::h264_aac_mp4();
    auto run = [&](std::optional<std::size_t> waiting, std::optional<std::size_t> output_limit, long long& most) {
        return two_range_packets(
            src,
            [&](VideoCutter& cutter) {
                if (waiting) cutter.set_pending_picture_limit(*waiting);
                if (output_limit) cutter.set_kept_encoder_output_limit(*output_limit);
            },
            [&](const VideoCutter& cutter) { most = cutter.most_pictures_waiting; });
    };
    for (const std::optional<std::size_t> output_limit :
         {std::optional<std::size_t>(), std::optional<std::size_t>(0)}) {
        SCOPED_TRACE(output_limit ? "drained" : "kept");
        long long none = 0, one = 0, room = 0;
        const auto sent_at_once = run(0, output_limit, none);
        EXPECT_EQ(none, 0);
        EXPECT_EQ(run(1, output_limit, one), sent_at_once);
        EXPECT_EQ(one, 1);
        EXPECT_EQ(run(std::nullopt, output_limit, room), sent_at_once);
        EXPECT_GE(room, 1);  // how many wait at a time depends on the machine's pace
    }
}

TEST(VideoCutterEncoder, AGroupDecodedAheadChangesNoPacket) {
    // The group of a range's last piece is decoded ahead, by a second decoder while the cutter
    // decodes the range's first piece, and the group of the next range's first piece by a third:
    // the pieces' copied packets and re-encoded pictures are those of the cutter's own decoding,
    // in MP4, in Matroska (no decoding times stored) and in MPEG-TS (Annex B packets). The second
    // range ends after three pictures of its last group, two of them B-pictures that refer to the
    // group's next P-picture: they are re-encoded.
    const fs::path mp4 = cut_test::h264_aac_mp4();
    for (const std::string ext : {"mp4", "mkv", "ts"}) {
        SCOPED_TRACE(ext);
        const fs::path src = in_container(mp4, ext);
        auto run = [&](bool allowed, long long& ahead) {
            return two_range_packets(
                src, [&](VideoCutter& cutter) { cutter.set_decode_ahead(allowed); },
                [&](const VideoCutter& cutter) { ahead = cutter.groups_decoded_ahead; }, Fraction(41, 10));
        };
        long long own = 0, ahead = 0;
        const auto decoded_by_the_cutter = run(false, own);
        EXPECT_EQ(own, 0);
        EXPECT_EQ(run(true, ahead), decoded_by_the_cutter);
        EXPECT_EQ(ahead, 2);  // the second range's first and last pieces; the first range's last goes on
    }
}

TEST(VideoCutterEncoder, ShortPiecesOfLargePicturesHaveTheirGroupDecodedAhead) {
    // The kept encoder of a plan whose re-encoded pieces are all short gets few frame threads: at
    // 1080p the memory budget then holds a decoder that decodes the last piece's group ahead, and
    // the packets are those of the cutter's own decoding. The range starts six pictures before
    // the end of its first group and ends after three pictures of its last, two of them
    // B-pictures that refer to the group's next P-picture.
    const fs::path src = vlr::test::ffmpeg_fixture(
        "cut_h264_1080p_bframes.mp4",
        {"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=4", "-c:v", "libx264", "-preset", "veryfast",
         "-pix_fmt", "yuv420p", "-bf", "2", "-x264-params", "keyint=30:min-keyint=30:scenecut=0:b-adapt=0"});
    auto run = [&](bool allowed, long long& ahead) {
        return ranges_packets(
            src, {{Fraction(4, 5), Fraction(21, 10)}}, [&](VideoCutter& cutter) { cutter.set_decode_ahead(allowed); },
            [&](const VideoCutter& cutter) { ahead = cutter.groups_decoded_ahead; });
    };
    EXPECT_EQ(count_with_the_same_packets(run), 1);
}

TEST(VideoCutterEncoder, SeekingToARangeFarOnGivesThePacketsOfReadingOnToIt) {
    // Ranges that lie more than a few seconds apart are reached by a seek to a little before the
    // next one's group instead of reading on through the file: the demuxer's times there (guessed
    // in Matroska, which stores no decoding times; found by searching the file in MPEG-TS) and so
    // every copied and re-encoded packet are those of a reader that read on, B-frames and all.
    // MP4's times come from its index, so its reader seeks with no lead-in: in one piece and in
    // fragments.
    const fs::path mp4 = vlr::test::ffmpeg_fixture(
        "cut_h264_40s_bframes.mp4",
        {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=30:duration=40", "-c:v", "libx264", "-pix_fmt", "yuv420p",
         "-bf", "2", "-x264-params", "keyint=30:min-keyint=30:scenecut=0"});
    const fs::path fragmented = vlr::test::ffmpeg_fixture(
        "cut_h264_40s_bframes_fragmented.mp4",
        {"-i", mp4.string(), "-c", "copy", "-movflags", "frag_keyframe+empty_moov+default_base_moof"});
    for (const auto& [name, src] : std::vector<std::pair<std::string, fs::path>>{{"mp4", mp4},
                                                                                 {"mkv", in_container(mp4, "mkv")},
                                                                                 {"ts", in_container(mp4, "ts")},
                                                                                 {"fragmented mp4", fragmented}}) {
        SCOPED_TRACE(name);
        auto run = [&](bool allowed, long long& seeks) {
            return ranges_packets(
                src,
                {{Fraction(23, 10), Fraction(23, 5)},
                 {Fraction(102, 5), Fraction(229, 10)},
                 {Fraction(371, 10), Fraction(77, 2)}},
                [&](VideoCutter& cutter) { cutter.set_catch_up_seeks(allowed); },
                [&](const VideoCutter& cutter) { seeks = cutter.catch_up_seeks; });
        };
        EXPECT_GT(count_with_the_same_packets(run), 0);
    }
}

TEST(VideoCutterEncoder, PicturesNoPictureRefersToArePassedOverBeforeAPiece) {
    // The pictures shown before a re-encoded piece that no picture refers to (H.264 with
    // nal_ref_idc 0; H.265 sub-layer non-reference pictures, open groups' leading ones among them)
    // are read but not decoded: every piece codes the same pictures, so that every packet comes
    // out as when the cutter decodes them all, in MP4, Matroska and MPEG-TS (Annex B packets).
    const fs::path h264 = cut_test::h264_aac_mp4();
    const fs::path hevc = vlr::test::ffmpeg_fixture(
        "cut_hevc_open_bframes.mkv",
        {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=30:duration=6", "-c:v", "libx265", "-pix_fmt", "yuv420p",
         "-x265-params", "keyint=30:min-keyint=30:scenecut=0:bframes=4:open-gop=1:log-level=error"});
    for (const auto& [source, ext] : std::vector<std::pair<fs::path, std::string>>{
             {h264, "mp4"}, {h264, "mkv"}, {h264, "ts"}, {hevc, "mkv"}, {hevc, "mp4"}, {hevc, "ts"}}) {
        SCOPED_TRACE(source.filename().string() + " as " + ext);
        const fs::path src = source.extension() == "." + ext
                                 ? source
                                 : vlr::test::ffmpeg_fixture(source.stem().string() + "_skip." + ext,
                                                             {"-i", source.string(), "-c", "copy"});
        auto run = [&](bool allowed, bool ahead, long long& skipped) {
            return two_range_packets(
                src,
                [&](VideoCutter& cutter) {
                    cutter.set_skip_unreferenced_pictures(allowed);
                    cutter.set_decode_ahead(ahead);
                },
                [&](const VideoCutter& cutter) { skipped = cutter.unreferenced_pictures_skipped; });
        };
        long long none = 0;
        const auto all_decoded = run(false, false, none);
        EXPECT_EQ(none, 0);
        for (const bool ahead : {false, true}) {
            SCOPED_TRACE(ahead ? "decoded ahead" : "decoded by the cutter");
            long long skipped = 0;
            EXPECT_TRUE(run(true, ahead, skipped) == all_decoded) << "the packets differ";
            EXPECT_GT(skipped, 0);
        }
    }
}

TEST(VideoCutterEncoder, AFileThatEndsInsideAGroupDecodedAheadFailsAsWithoutDecodingAhead) {
    // The source is cut short after it was indexed, inside the group of the second range's first
    // piece (24 pictures from 2.2 s, of which decoding ahead holds 8 with no room for waiting
    // pictures): decoding ahead runs out of packets after some of the piece's pictures, the
    // cutter's own decoder takes over for the rest, and the export fails as it does without.
    const fs::path ts =
        vlr::test::ffmpeg_fixture("cut_h264_aac_truncated.ts", {"-i", cut_test::h264_aac_mp4().string(), "-c", "copy"});
    const auto probe = vlr::test::run_process({"ffprobe", "-v", "error", "-select_streams", "v", "-show_entries",
                                               "packet=pts_time,pos", "-of", "csv=p=0", ts.string()});
    ASSERT_EQ(probe.exit_code, 0) << probe.err;
    std::vector<std::pair<double, std::uintmax_t>> packets;  // time and place of each video packet
    std::istringstream lines(probe.out);
    for (std::string line; std::getline(lines, line);) {
        const auto comma = line.find(',');
        if (comma != std::string::npos)
            packets.emplace_back(std::stod(line.substr(0, comma)), std::stoull(line.substr(comma + 1)));
    }
    ASSERT_FALSE(packets.empty());
    const double start = std::min_element(packets.begin(), packets.end())->first;
    std::optional<std::uintmax_t> cut_at;  // the first video packet shown from 2.9 s on
    for (const auto& [time, pos] : packets)
        if (!cut_at && time - start >= 2.9) cut_at = pos;
    ASSERT_TRUE(cut_at.has_value());
    auto run = [&](bool allowed) {
        const fs::path src = vlr::test::scratch_dir("truncated_ahead") / (allowed ? "ahead.ts" : "own.ts");
        vlr::test::copy_file_to(ts, src);
        CutterRig rig(src, VideoSettings{VideoExportMode::SPLICORA, VideoExportQuality::NORMAL});
        const auto plan =
            make_cut_segments(rig.mc,
                              make_adjusted_segment_times(
                                  {{Fraction(3, 10), Fraction(3, 2)}, {Fraction(11, 5), Fraction(41, 10)}}, rig.mc),
                              false);
        rig.cutter.set_cut_segments(plan);
        rig.cutter.set_decode_ahead(allowed);
        rig.cutter.set_pending_picture_limit(0);
        fs::resize_file(src, *cut_at);
        try {
            for (const auto& piece : plan) rig.cutter.segment(piece);
            rig.cutter.finish();
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            if (const auto at = message.find(src.filename().string()); at != std::string::npos)
                message.erase(at, src.filename().string().size());
            return message;
        }
        return std::string("no failure");
    };
    const std::string own = run(false);
    EXPECT_NE(own.find("ends early"), std::string::npos) << own;
    EXPECT_EQ(run(true), own);
}

TEST(StreamHelpers, AnnexBAndTags) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool annexb;
    };
    const std::vector<Case> cases = {{{0, 0, 1, 0x65}, true},
                                     {{0, 0, 0, 1, 0x67}, true},
                                     {{0, 0, 0, 0x1C, 0x67}, false},
                                     {{0, 0}, false},
                                     {{}, false}};
    for (const auto& c : cases) EXPECT_EQ(is_annexb(c.bytes), c.annexb);
    EXPECT_FALSE(is_annexb(nullptr, 0));
    EXPECT_TRUE(is_mpegts_h264_tag(0x1B));
    EXPECT_FALSE(is_mpegts_h264_tag(MKTAG('a', 'v', 'c', '1')));
    EXPECT_TRUE(is_mpegts_hevc_tag(MKTAG('H', 'E', 'V', 'C')));
    EXPECT_TRUE(is_mpegts_hevc_tag(0x24));
    EXPECT_FALSE(is_mpegts_hevc_tag(MKTAG('h', 'v', 'c', '1')));
}

TEST(StreamHelpers, CopyPacketIsDetachedAndHasNoDts) {
    PacketPtr p(av_packet_alloc());
    ASSERT_EQ(av_new_packet(p.get(), 4), 0);
    std::memcpy(p->data, "\x01\x02\x03\x04", 4);
    p->pts = 1000;
    p->dts = 990;
    p->duration = 40;
    p->time_base = AVRational{1, 1000};
    p->stream_index = 3;
    p->flags = AV_PKT_FLAG_KEY | AV_PKT_FLAG_DISCARD;
    std::uint8_t* sd = av_packet_new_side_data(p.get(), AV_PKT_DATA_SKIP_SAMPLES, 10);
    ASSERT_NE(sd, nullptr);
    sd[0] = 7;
    PacketPtr c = copy_packet(p.get());
    EXPECT_EQ(c->pts, 1000);
    EXPECT_EQ(c->dts, AV_NOPTS_VALUE);
    EXPECT_EQ(c->duration, 40);
    EXPECT_EQ(c->time_base.den, 1000);
    EXPECT_EQ(c->stream_index, 3);
    EXPECT_EQ(c->flags, AV_PKT_FLAG_KEY);
    ASSERT_EQ(c->size, 4);
    EXPECT_EQ(std::memcmp(c->data, "\x01\x02\x03\x04", 4), 0);
    std::size_t sd_size = 0;
    const std::uint8_t* csd = av_packet_get_side_data(c.get(), AV_PKT_DATA_SKIP_SAMPLES, &sd_size);
    ASSERT_NE(csd, nullptr);
    EXPECT_EQ(sd_size, 10u);
    EXPECT_EQ(csd[0], 7);
    c->pts = 5;
    EXPECT_EQ(p->pts, 1000);
}

}  // namespace
}  // namespace splicora
