// Trial decodes of real Opus packets and of wrong cuts of the same bytes.
#include "vlr/media/mp4_recovery/mp4_recovery_opus_decode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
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

TEST(OpusTrialDecodeFallback, WithoutAContextEveryDecodeFails) {
    OpusDecoder decoder(nullptr, nullptr);
    EXPECT_FALSE(decoder.uses_libopus());
    expect_failed(decoder.decode(ByteString{0xFC, 0x01, 0x02}));
}

}  // namespace
}  // namespace vlr::media
