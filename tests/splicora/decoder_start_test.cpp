// A decoder started at the keyframe of an open H.264 group: what it reports of the group's
// pictures that refer to pictures before the keyframe reaches FFmpeg's log at error level only
// for packets not marked.
#include "splicora/decoder_start.h"
#include "splicora/ffmpeg_raii.h"
#include "splicora/media_container.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <libavutil/log.h>
}

namespace splicora {
namespace {

// Open groups of 25 pictures with three B-frames: most groups have leading pictures.
std::filesystem::path open_group_source() {
    return vlr::test::ffmpeg_fixture(
        "decoder_start_open.mp4",
        {"-f", "lavfi", "-i", "testsrc2=size=160x96:rate=30:duration=6", "-c:v", "libx264", "-pix_fmt", "yuv420p",
         "-bf", "3", "-x264-params", "keyint=25:min-keyint=25:scenecut=0:open-gop=1"});
}

// Decodes each group but the first and last from its own keyframe on, on two frame threads, to
// the end of the group after it; the packets of the first group decoded are marked when `mark`.
// Gives what FFmpeg's log wrote at error level meanwhile.
std::string reports_of_decodes_from_keyframes(const std::filesystem::path& path, bool mark) {
    const MediaContainer mc(path.string());
    const int level = av_log_get_level();
    av_log_set_level(AV_LOG_ERROR);
    ::testing::internal::CaptureStderr();
    for (std::size_t k = 1; k + 2 < mc.gops.size(); ++k) {
        FormatContextPtr input = open_input(path.c_str(), {});
        const AVStream* video = first_stream(input.get(), AVMEDIA_TYPE_VIDEO);
        CodecContextPtr decoder = open_decoder(video->codecpar, {}, [&](AVCodecContext* dec, const AVCodec*) {
            dec->pkt_timebase = video->time_base;
            dec->thread_type = FF_THREAD_FRAME;
            dec->thread_count = 2;
        });
        DecoderStartMarks marks;
        const std::int64_t start = mc.gops[k].start_dts;
        const std::int64_t next = mc.gops[k + 1].start_dts;
        av_seek_frame(input.get(), video->index, start, AVSEEK_FLAG_BACKWARD);
        PacketPtr packet(av_packet_alloc());
        FramePtr frame(av_frame_alloc());
        while (av_read_frame(input.get(), packet.get()) >= 0) {
            const std::int64_t dts = packet->dts;
            if (packet->stream_index == video->index && dts != AV_NOPTS_VALUE && dts >= start) {
                if (dts > mc.gops[k + 1].end_dts) break;
                marks.mark(decoder.get(), mark && dts < next);
                avcodec_send_packet(decoder.get(), packet.get());
                while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) av_frame_unref(frame.get());
            }
            av_packet_unref(packet.get());
        }
        avcodec_send_packet(decoder.get(), nullptr);
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) av_frame_unref(frame.get());
    }
    const std::string reports = ::testing::internal::GetCapturedStderr();
    av_log_set_level(level);
    return reports;
}

TEST(DecoderStartMarks, LowerOnlyTheReportsOfTheMarkedFirstGroup) {
    const std::filesystem::path source = open_group_source();
    ASSERT_FALSE(source.empty());
    ASSERT_GT(MediaContainer(source.string()).gops.size(), 4u);
    // Not marked, the decodes report what their first groups miss; marked, nothing.
    const std::string plain = reports_of_decodes_from_keyframes(source, false);
    EXPECT_NE(plain.find("mmco: unref short failure"), std::string::npos) << plain;
    EXPECT_EQ(reports_of_decodes_from_keyframes(source, true), "");
}

TEST(DecoderStartMarks, TheOwnerIsFoundThroughTheDecoder) {
    int owner = 0;
    DecoderStartMarks marks(&owner);
    CodecContextPtr decoder(avcodec_alloc_context3(nullptr));
    ASSERT_TRUE(decoder);
    for (const bool first_group : {true, false}) {
        marks.mark(decoder.get(), first_group);
        EXPECT_EQ(DecoderStartMarks::owner_of(decoder.get()), &owner);
    }
}

}  // namespace
}  // namespace splicora
