/*
 * Fills FFmpeg codec parameter sets with ordinary and out-of-range values and compares the verdict
 * of decoder_configuration_within_bounds with the expected one. Each table row names the codec the
 * caller asks for and holds a callback that edits a freshly allocated set, so rows cannot affect
 * each other. Apart from the subtitle row, the refused rows start from an accepted baseline and
 * then change what is under test. No decoder is opened here.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_decoder_bounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlr::media {
namespace {

struct ParametersDeleter {
    // avcodec_parameters_free nulls the pointer it is given, here only the by-value copy, and also
    // releases the extradata and channel layout, so rows attach those without freeing them.
    void operator()(AVCodecParameters* p) const { avcodec_parameters_free(&p); }
};

// A reference's configuration is checked against the codec its boxes name and against the sizes a
// recording can have, before any decoder is opened with it.
TEST(DecoderBounds, OnlyTheExpectedCodecWithinItsLimitsIsOpened) {
    struct Case {
        std::string name;
        AVCodecID expected;
        std::function<void(AVCodecParameters&)> set;
        bool accepted;
    };
    auto opus = [](AVCodecParameters& p) {
        p.codec_type = AVMEDIA_TYPE_AUDIO;
        p.codec_id = AV_CODEC_ID_OPUS;
        p.sample_rate = 48000;
        av_channel_layout_default(&p.ch_layout, 2);
    };
    auto h264 = [](AVCodecParameters& p) {
        p.codec_type = AVMEDIA_TYPE_VIDEO;
        p.codec_id = AV_CODEC_ID_H264;
        p.width = 1920;
        p.height = 1080;
    };
    const std::vector<Case> cases = {
        {"opus stereo", AV_CODEC_ID_OPUS, opus, true},
        {"h264 1080p", AV_CODEC_ID_H264, h264, true},
        {"aac where opus is named", AV_CODEC_ID_OPUS,
         [&](AVCodecParameters& p) {
             opus(p);
             p.codec_id = AV_CODEC_ID_AAC;
         },
         false},
        {"hevc where h264 is named", AV_CODEC_ID_H264,
         [&](AVCodecParameters& p) {
             h264(p);
             p.codec_id = AV_CODEC_ID_HEVC;
         },
         false},
        {"thousands of channels", AV_CODEC_ID_OPUS,
         [&](AVCodecParameters& p) {
             opus(p);
             // Releases the default stereo layout before its fields are overwritten. An
             // unspecified order needs no channel mask or map, so the count of 4096 can stand
             // alone.
             av_channel_layout_uninit(&p.ch_layout);
             p.ch_layout.order = AV_CHANNEL_ORDER_UNSPEC;
             p.ch_layout.nb_channels = 4096;
         },
         false},
        {"sample rate beyond any device", AV_CODEC_ID_OPUS,
         [&](AVCodecParameters& p) {
             opus(p);
             p.sample_rate = 1 << 30;
         },
         false},
        {"huge frame size", AV_CODEC_ID_OPUS,
         [&](AVCodecParameters& p) {
             opus(p);
             p.frame_size = 1 << 28;
         },
         false},
        {"negative sample rate", AV_CODEC_ID_OPUS,
         [&](AVCodecParameters& p) {
             opus(p);
             p.sample_rate = -1;
         },
         false},
        {"picture of a billion pixels", AV_CODEC_ID_H264,
         [&](AVCodecParameters& p) {
             h264(p);
             // 40000 x 30000 is 1.2 billion pixels, though each side on its own fits easily in an
             // int.
             p.width = 40000;
             p.height = 30000;
         },
         false},
        {"configuration record of a megabyte", AV_CODEC_ID_H264,
         [&](AVCodecParameters& p) {
             h264(p);
             // Allocated with av_mallocz because the deleter's call frees it with FFmpeg's
             // allocator; the padding is extra room that extradata_size leaves out.
             p.extradata = static_cast<std::uint8_t*>(av_mallocz((1 << 20) + AV_INPUT_BUFFER_PADDING_SIZE));
             p.extradata_size = 1 << 20;
         },
         false},
        {"configuration record of a few bytes", AV_CODEC_ID_OPUS,
         [&](AVCodecParameters& p) {
             opus(p);
             p.extradata = static_cast<std::uint8_t*>(av_mallocz(19 + AV_INPUT_BUFFER_PADDING_SIZE));
             p.extradata_size = 19;
         },
         true},
        {"a subtitle stream", AV_CODEC_ID_MOV_TEXT,
         [](AVCodecParameters& p) {
             // The expected id matches here, so the refusal cannot come from a codec mismatch.
             p.codec_type = AVMEDIA_TYPE_SUBTITLE;
             p.codec_id = AV_CODEC_ID_MOV_TEXT;
         },
         false},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<AVCodecParameters, ParametersDeleter> par(avcodec_parameters_alloc());
        ASSERT_TRUE(par);
        c.set(*par);
        EXPECT_EQ(decoder_configuration_within_bounds(par.get(), c.expected), c.accepted) << c.name;
    }
    EXPECT_FALSE(decoder_configuration_within_bounds(nullptr, AV_CODEC_ID_OPUS));
}

}  // namespace
}  // namespace vlr::media
