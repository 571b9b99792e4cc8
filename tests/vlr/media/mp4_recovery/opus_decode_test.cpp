// Trial decodes of real Opus packets and of wrong cuts of the same bytes.
#include "vlr/media/mp4_recovery/mp4_recovery_opus_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include "vlr/media/mp4_recovery/opus_fixture.h"

namespace vlr::media {
namespace {

void expect_failed(const DecodeResult& r) {
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.samples, 0);
    EXPECT_EQ(r.channels, 0);
    EXPECT_EQ(r.peak, 0.0);
    EXPECT_EQ(r.zero_crossings, 0);
    EXPECT_EQ(r.energy_ratio_low_high, 0.0);
    EXPECT_TRUE(r.peak_per_channel.empty());
    EXPECT_FALSE(r.pcm);
}

void expect_same(const DecodeResult& a, const DecodeResult& b) {
    EXPECT_EQ(a.error, b.error);
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_EQ(a.peak, b.peak);
    EXPECT_EQ(a.mean, b.mean);
    EXPECT_EQ(a.zero_crossings, b.zero_crossings);
    EXPECT_EQ(a.energy_ratio_low_high, b.energy_ratio_low_high);
}

TEST(OpusFeatures, ZeroCrossingsAndEnergyRatio) {
    EXPECT_EQ(count_zero_crossings(std::vector<double>{5, 0, 5}), 2);
    EXPECT_EQ(count_zero_crossings(std::vector<double>{-1, 2, 3, -4}), 2);
    EXPECT_EQ(count_zero_crossings(std::vector<double>{7}), 0);
    EXPECT_EQ(energy_ratio_low_high(std::vector<double>{7}), 0.0);
    EXPECT_EQ(energy_ratio_low_high(std::vector<double>(960, 0.0)), 0.0);

    // Against a direct DFT: 11 values give 6 bins, 3 low and 3 high.
    const std::vector<double> row = {3, -1, 4, 1, -5, 9, 2, -6, 5, 3, -5};
    double low = 0.0;
    double high = 0.0;
    for (int k = 0; k < 6; ++k) {
        std::complex<double> sum;
        for (std::size_t t = 0; t < row.size(); ++t) sum += row[t] * std::polar(1.0, -2.0 * M_PI * k * t / row.size());
        (k < 3 ? low : high) += std::norm(sum);
    }
    EXPECT_NEAR(energy_ratio_low_high(row), low / (high + 1e-10), 1e-9);
}

class OpusTrialDecode : public ::testing::Test {
protected:
    void SetUp() override {
        ref_ = test::open_opus_reference();
        ASSERT_NE(ref_.stream, nullptr);
        ASSERT_GE(ref_.packets.size(), 50u);
        decoder_ = std::make_unique<OpusDecoder>(ref_.ctx.get(), ref_.stream);
    }
    test::OpusReference ref_;
    std::unique_ptr<OpusDecoder> decoder_;
};

TEST_F(OpusTrialDecode, RealPacketsDecodeToTwentyMillisecondsLessThePreSkip) {
    EXPECT_TRUE(decoder_->uses_libopus());
    const ByteString& packet = ref_.packets[20];
    const DecodeResult r = decoder_->decode(packet, true);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.channels, 1);
    const int expected = 960 - ref_.pre_skip();
    EXPECT_EQ(r.samples, expected);
    EXPECT_GT(r.peak, 1000.0);
    EXPECT_LE(r.peak, 32768.0);
    ASSERT_EQ(r.peak_per_channel.size(), 1u);
    EXPECT_EQ(r.peak_per_channel[0], r.peak);
    // A 330 Hz tone: two crossings per period.
    const double crossings = 2.0 * 330.0 * expected / 48000.0;
    EXPECT_NEAR(r.zero_crossings, crossings, 3.0);
    EXPECT_GT(r.energy_ratio_low_high, 100.0);
    ASSERT_TRUE(r.pcm);
    EXPECT_EQ(r.pcm->front().size(), static_cast<std::size_t>(expected));
    EXPECT_FALSE(decoder_->decode(packet).pcm);
}

TEST_F(OpusTrialDecode, EachDecodeStandsAloneAndRepeats) {
    const ByteString& a = ref_.packets[30];
    const DecodeResult first = decoder_->decode(a);
    for (int i = 0; i < 5; ++i) decoder_->decode(ref_.packets[static_cast<std::size_t>(31 + i)]);
    decoder_->decode(ByteString{0x03});
    expect_same(decoder_->decode(a), first);
    OpusDecoder fresh(ref_.ctx.get(), ref_.stream);
    expect_same(fresh.decode(a), first);
}

TEST_F(OpusTrialDecode, WrongCutsDifferFromTheTruePacket) {
    const ByteString& packet = ref_.packets[25];
    const DecodeResult truth = decoder_->decode(packet);
    ByteString truncated(packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(packet.size() / 2));
    ByteString extended = packet;
    extended.insert(extended.end(), ref_.packets[26].begin(), ref_.packets[26].end());
    for (const ByteString* cut : {&truncated, &extended}) {
        const DecodeResult r = decoder_->decode(*cut);
        EXPECT_TRUE(!r.error.empty() || r.peak != truth.peak || r.zero_crossings != truth.zero_crossings ||
                    r.energy_ratio_low_high != truth.energy_ratio_low_high);
    }
}

TEST_F(OpusTrialDecode, RejectedAndEmptyBytesFail) {
    expect_failed(decoder_->decode(ByteString{0x03}));        // code 3 without its frame count
    expect_failed(decoder_->decode(ByteString{0xFF, 0x00}));  // code 3 with zero frames
    expect_failed(decoder_->decode(ByteString{}));
    EXPECT_TRUE(decoder_->decode(ref_.packets[10]).error.empty());
}

TEST(OpusTrialDecodeStereo, InterleavedOutputIsOneRow) {
    test::OpusReference ref = test::open_opus_reference(2);
    ASSERT_NE(ref.stream, nullptr);
    ASSERT_GT(ref.packets.size(), 20u);
    OpusDecoder decoder(ref.ctx.get(), ref.stream);
    const DecodeResult r = decoder.decode(ref.packets[20]);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.channels, 1);
    EXPECT_EQ(r.samples, 2 * (960 - ref.pre_skip()));
    ASSERT_EQ(r.peak_per_channel.size(), 1u);
    EXPECT_EQ(r.peak_per_channel[0], r.peak);
}

// A trial decode through FFmpeg's "libopus" decoder, opened afresh: what the trial decoder gives.
DecodeResult ffmpeg_libopus_decode(const AVCodecContext& ref, const ByteString& bytes) {
    const AVCodec* codec = avcodec_find_decoder_by_name("libopus");
    if (codec == nullptr) {
        ADD_FAILURE() << "FFmpeg has no libopus decoder";
        return {};
    }
    splicora::CodecContextPtr ctx(avcodec_alloc_context3(codec));
    ctx->extradata = static_cast<std::uint8_t*>(av_mallocz(ref.extradata_size + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(ctx->extradata, ref.extradata, static_cast<std::size_t>(ref.extradata_size));
    ctx->extradata_size = ref.extradata_size;
    EXPECT_GE(avcodec_open2(ctx.get(), codec, nullptr), 0);
    DecodeResult r;
    const splicora::PacketPtr packet = splicora::make_packet();
    EXPECT_GE(av_new_packet(packet.get(), static_cast<int>(bytes.size())), 0);
    std::memcpy(packet->data, bytes.data(), bytes.size());
    if (avcodec_send_packet(ctx.get(), packet.get()) < 0) {
        r.error = "rejected";
        return r;
    }
    std::vector<double> row;
    const splicora::FramePtr frame = splicora::make_frame();
    while (avcodec_receive_frame(ctx.get(), frame.get()) >= 0) {
        EXPECT_EQ(frame->format, AV_SAMPLE_FMT_S16);
        const auto* v = reinterpret_cast<const std::int16_t*>(frame->data[0]);
        row.insert(row.end(), v, v + frame->nb_samples * frame->ch_layout.nb_channels);
        r.channels = frame->ch_layout.nb_channels;
        av_frame_unref(frame.get());
    }
    if (row.empty()) {
        r.error = "no frame";
        return r;
    }
    r.samples = static_cast<int>(row.size());
    r.pcm = std::vector<std::vector<double>>{std::move(row)};
    return r;
}

// Real packets, and the cuts, joins and damaged bytes a scan meets, decode to the very samples
// FFmpeg's libopus decoder gives (and fail where it fails), for mono and stereo, with and without
// an output gain in the OpusHead; a gain of +24 dB drives the tone beyond full scale, where the
// decode soft-clips.
TEST(OpusTrialDecodeDirect, SamplesAreThoseOfFfmpegsLibopusDecoder) {
    for (const int channels : {1, 2}) {
        for (const int gain : {0, -1536, 6144}) {
            SCOPED_TRACE(testing::Message() << channels << " channels, gain " << gain);
            test::OpusReference ref = test::open_opus_reference(channels);
            ASSERT_NE(ref.stream, nullptr);
            ASSERT_GT(ref.packets.size(), 40u);
            ASSERT_GE(ref.ctx->extradata_size, 19);
            ref.ctx->extradata[16] = static_cast<std::uint8_t>(gain & 0xFF);
            ref.ctx->extradata[17] = static_cast<std::uint8_t>((gain >> 8) & 0xFF);
            OpusDecoder decoder(ref.ctx.get(), ref.stream);
            ASSERT_TRUE(decoder.decodes_directly());

            std::vector<ByteString> inputs;
            std::mt19937 random(channels * 7 + gain);
            for (std::size_t i = 10; i < 30; ++i) {
                const ByteString& p = ref.packets[i];
                inputs.push_back(p);
                inputs.emplace_back(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(p.size() / 3));
                ByteString joined = p;
                joined.insert(joined.end(), ref.packets[i + 1].begin(), ref.packets[i + 1].end());
                inputs.push_back(std::move(joined));
                ByteString flipped = p;
                for (int k = 0; k < 4; ++k) flipped[random() % flipped.size()] ^= static_cast<std::uint8_t>(random());
                inputs.push_back(std::move(flipped));
                ByteString noise(1 + random() % 400);
                for (auto& b : noise) b = static_cast<std::uint8_t>(random());
                noise[0] = p[0];
                inputs.push_back(std::move(noise));
            }
            inputs.push_back(ByteString{ref.packets[12][0]});                                       // a TOC byte alone
            inputs.push_back(ByteString{static_cast<std::uint8_t>(ref.packets[12][0] | 3), 0x83});  // 3 frames, no data
            inputs.push_back(ByteString{0x03});
            inputs.push_back(ByteString{0xFF, 0x00});
            // Each way of counting and sizing frames, with the reference's mode: two equal frames
            // (an odd payload cannot be), two frames whose first has its length (of one or two
            // bytes, that may run beyond the end), and a counted number of equal or sized frames,
            // with padding that may run beyond the end; random bytes after the coding, and frames
            // too short to outlast the pre-skip (one 2.5 ms frame of the same channels).
            const auto mode = static_cast<std::uint8_t>(ref.packets[12][0] & 0xFC);
            const auto with_code = [&](int code, std::initializer_list<int> head, std::size_t size) {
                ByteString packet{static_cast<std::uint8_t>(mode | code)};
                for (const int b : head) packet.push_back(static_cast<std::uint8_t>(b));
                while (packet.size() < size) packet.push_back(static_cast<std::uint8_t>(random()));
                return packet;
            };
            for (const std::size_t size : {2, 3, 60, 61, 160, 161, 1400, 2552, 2553})
                inputs.push_back(with_code(1, {}, size));
            for (const std::size_t size : {2, 40, 100, 300, 1300}) {
                inputs.push_back(with_code(2, {30}, size));
                inputs.push_back(with_code(2, {252, 1}, size));
                inputs.push_back(with_code(2, {255, 255}, size));
            }
            for (const std::size_t size : {2, 3, 62, 63, 122, 300, 1500}) {
                inputs.push_back(with_code(3, {0x02}, size));               // two equal frames
                inputs.push_back(with_code(3, {0x03}, size));               // three equal frames
                inputs.push_back(with_code(3, {0x82, 20}, size));           // two sized frames
                inputs.push_back(with_code(3, {0x83, 20, 253, 0}, size));   // three, one of two length bytes
                inputs.push_back(with_code(3, {0x42, 10}, size));           // padding of 10 bytes
                inputs.push_back(with_code(3, {0x42, 255, 255, 3}, size));  // padding beyond the end
                inputs.push_back(with_code(3, {0xC2, 5, 30}, size));        // padded, sized frames
                inputs.push_back(with_code(3, {0x3F}, size));               // too many frames for 120 ms
            }
            inputs.push_back(ByteString{static_cast<std::uint8_t>(0x80 | (mode & 0x04)), 0x55, 0xAA, 0x12});

            bool some_failed = false;
            double loudest = 0.0;
            for (std::size_t i = 0; i < inputs.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "input " << i << " of " << inputs[i].size() << " bytes");
                const DecodeResult theirs = ffmpeg_libopus_decode(*ref.ctx, inputs[i]);
                const DecodeResult ours = decoder.decode(inputs[i], true);
                ASSERT_EQ(ours.error.empty(), theirs.error.empty()) << ours.error << " / " << theirs.error;
                if (!ours.error.empty()) {
                    some_failed = true;
                    expect_failed(ours);
                    continue;
                }
                EXPECT_EQ(ours.samples, theirs.samples);
                ASSERT_TRUE(ours.pcm);
                EXPECT_TRUE(ours.pcm->front() == theirs.pcm->front());
                loudest = std::max(loudest, ours.peak);
                // Without the samples kept, the features are taken from the 16-bit samples as
                // they are, to the same values.
                const DecodeResult plain = decoder.decode(inputs[i]);
                expect_same(plain, ours);
                EXPECT_EQ(plain.channels, ours.channels);
                EXPECT_EQ(plain.peak_per_channel, ours.peak_per_channel);
                EXPECT_FALSE(plain.pcm);
            }
            EXPECT_TRUE(some_failed);
            if (gain > 0) EXPECT_GE(loudest, 32000.0);
        }
    }
}

// A packet of silence for the TOC bytes of every mode, frame length and channel count: one frame
// as long as theirs, with their channels, that FFmpeg's libopus decoder decodes to silence.
TEST(OpusSilencePacket, IsOneSilentFrameOfTheLengthAndChannelsOfTheToc) {
    for (int config = 0; config < 32; ++config) {
        for (const int stereo : {0, 1}) {
            const auto toc = static_cast<std::uint8_t>((config << 3) | (stereo << 2) | 1);
            SCOPED_TRACE(testing::Message() << "TOC " << int{toc});
            const auto packet = opus_silence_packet(toc);
            ASSERT_TRUE(packet);
            const OpusToc wanted = parse_opus_toc(toc);
            EXPECT_EQ(parse_opus_toc(packet->at(0)), (OpusToc{wanted.samples_per_frame, 1, wanted.channels}));
            // A stream of the packet's channels without pre-skip: OpusHead, version 1, channels,
            // pre-skip 0, 48 kHz, gain 0, mapping family 0.
            splicora::CodecContextPtr ctx(avcodec_alloc_context3(avcodec_find_decoder_by_name("libopus")));
            ASSERT_TRUE(ctx);
            const std::uint8_t head[19] = {
                'O', 'p', 'u',  's',  'H', 'e', 'a', 'd', 1, static_cast<std::uint8_t>(wanted.channels),
                0,   0,   0x80, 0xBB, 0,   0,   0,   0,   0};
            ctx->extradata = static_cast<std::uint8_t*>(av_mallocz(sizeof(head) + AV_INPUT_BUFFER_PADDING_SIZE));
            std::memcpy(ctx->extradata, head, sizeof(head));
            ctx->extradata_size = sizeof(head);
            const DecodeResult r = ffmpeg_libopus_decode(*ctx, *packet);
            ASSERT_TRUE(r.error.empty()) << r.error;
            EXPECT_EQ(r.channels, wanted.channels);
            EXPECT_EQ(r.samples, wanted.samples_per_frame * wanted.channels);
            ASSERT_TRUE(r.pcm);
            // The speech coder's silence of its longer frames lies within two steps of zero.
            const double most = wanted.samples_per_frame > 960 ? 2.0 : 0.0;
            EXPECT_TRUE(std::all_of(r.pcm->front().begin(), r.pcm->front().end(),
                                    [&](double v) { return std::fabs(v) <= most; }));
        }
    }
}

TEST(OpusTrialDecodeFallback, WithoutAContextEveryDecodeFails) {
    OpusDecoder decoder(nullptr, nullptr);
    EXPECT_FALSE(decoder.uses_libopus());
    expect_failed(decoder.decode(ByteString{0xFC, 0x01, 0x02}));
}

}  // namespace
}  // namespace vlr::media
