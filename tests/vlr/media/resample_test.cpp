/*
 * Checks the conversion of mono audio between sample rates: output length, phase, level, and the
 * removal of frequencies the new rate cannot carry. Later tests feed MonoResampler a block as a
 * list of parts, where a null pointer stands for silence, and compare the result bit for bit with
 * the same block given whole or with the library's own resampling. Output vectors start with a
 * marker value, because append must add after what is already there.
 */
#include "vlr/media/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace vlr::media {
namespace {

// The phase is 0 at sample 0 for any rate, so tones made at two rates describe the same signal and
// can be compared sample by sample.
std::vector<float> sine(double freq, int rate, std::size_t n, double amp = 0.5) {
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = float(amp * std::sin(2 * std::numbers::pi * freq * double(i) / rate));
    return v;
}

// Needs n above 0, since the sum is divided by it. Adding in double keeps rounding small over long
// blocks.
double rms(const float* p, std::size_t n) {
    double s = 0;
    for (std::size_t i = 0; i < n; ++i) s += double(p[i]) * p[i];
    return std::sqrt(s / n);
}

// A partial output sample counts as a whole one: 44101 samples from 44100 to 16000 Hz give
// 16000.36, so 16001, and a single sample still gives one. Empty input stays empty.
TEST(ResampleMono, LengthIsTheCeilingOfTheRateRatio) {
    const struct {
        std::size_t n;
        int in, out;
        std::size_t expected;
    } cases[] = {
        {44100, 44100, 16000, 16000}, {1, 44100, 16000, 1}, {44101, 44100, 16000, 16001},
        {0, 48000, 16000, 0},         {3, 8000, 16000, 6},  {2646000, 44100, 16000, 960000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resampled_length(c.n, c.in, c.out), c.expected);
        const std::vector<float> in(c.n, 0.25f);
        EXPECT_EQ(resample_mono(in.data(), in.size(), c.in, c.out).size(), c.expected) << c.n << " " << c.in;
    }
}

TEST(ResampleMono, EqualRatesReturnTheInput) {
    const std::vector<float> in = sine(440, 16000, 1000);
    EXPECT_EQ(resample_mono(in.data(), in.size(), 16000, 16000), in);
}

TEST(ResampleMono, KeepsPhaseAndLevelInsideTheBandAndRemovesWhatLiesAbove) {
    const std::vector<float> tone = sine(1000, 44100, 44100);
    const std::vector<float> out = resample_mono(tone.data(), tone.size(), 44100, 16000);
    const std::vector<float> expected = sine(1000, 16000, 16000);
    // Away from the block edges the output is the same tone on the 16 kHz grid, without delay.
    double worst = 0;
    // Skips 1000 output samples, 62.5 ms, at each end, where the filter reaches past the block and
    // the output differs from the pure tone.
    for (std::size_t i = 1000; i < 15000; ++i) worst = std::max(worst, std::fabs(double(out[i]) - expected[i]));
    EXPECT_LT(worst, 2e-3);
    // The 14000 samples hold exactly 875 periods of 16 samples, so the level of a sine, amplitude
    // / sqrt(2), about 0.354, applies without error from a partial period.
    EXPECT_NEAR(rms(out.data() + 1000, 14000), 0.5 / std::sqrt(2.0), 1e-3);

    // 10 kHz lies above the new Nyquist frequency (8 kHz): filtered out, not folded back.
    const std::vector<float> high = sine(10000, 44100, 44100);
    // Folded back, the tone would appear at 6 kHz (16 - 10) with its level near 0.354; the limit
    // of 0.005 is about a seventieth of that.
    const std::vector<float> gone = resample_mono(high.data(), high.size(), 44100, 16000);
    EXPECT_LT(rms(gone.data() + 1000, 14000), 0.005);
}

TEST(MonoResampler, ABlockGivenInPartsIsResampledAsTheWholeBlock) {
    // Parts of samples and of silence, some longer than the resampler takes at once.
    const std::vector<float> tone = sine(440, 48000, 200000);
    const std::vector<std::vector<SamplePart>> layouts = {
        {{tone.data(), 200000}},
        {{tone.data(), 1000}, {tone.data() + 1000, 150000}, {tone.data() + 151000, 49000}},
        {{nullptr, 333}, {tone.data(), 70000}, {nullptr, 90000}, {tone.data() + 5, 7}, {nullptr, 1}},
        {{nullptr, 100000}},
    };
    // Covers division by a whole factor (3), a ratio that is not whole, and an unchanged rate.
    for (const int out_rate : {16000, 44100, 48000}) {
        for (std::size_t k = 0; k < layouts.size(); ++k) {
            std::vector<float> whole;
            for (const SamplePart& part : layouts[k]) {
                // Writes the parts out as one plain block, with zeros for silence, to serve as the
                // reference.
                if (part.samples)
                    whole.insert(whole.end(), part.samples, part.samples + part.count);
                else
                    whole.resize(whole.size() + part.count, 0.0f);
            }
            // One object handles both appends, so anything left over from the first block would
            // show up as a difference in the second.
            MonoResampler resampler(48000, out_rate);
            std::vector<float> in_parts = {7.0f}, expected = {7.0f};
            resampler.append(layouts[k], in_parts);
            resampler.append(whole.data(), whole.size(), expected);
            EXPECT_TRUE(in_parts == expected) << "layout " << k << " to " << out_rate;
            EXPECT_EQ(in_parts.size(), 1 + resampled_length(whole.size(), 48000, out_rate));
        }
    }
}

TEST(MonoResampler, DividingTheRateByTwoOrThreeGivesTheLibraryResultToTheBit) {
    // Noise (every frequency, edges included) in blocks of every length modulo the factor, short
    // and long, whole and in parts with silence.
    std::mt19937 random(7);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::uniform_real_distribution<float> value(-0.9f, 0.9f);
    std::vector<float> noise(500003);
    for (float& v : noise) v = value(random);
    for (const int in_rate : {48000, 32000}) {
        // 2999, 3000 and 3001 leave remainders 2, 0 and 1 when divided by 3, and both parities
        // occur too, so blocks end at each position within a group of either factor.
        for (const std::size_t n :
             {std::size_t{1}, std::size_t{5}, std::size_t{150}, std::size_t{2999}, std::size_t{3000}, std::size_t{3001},
              std::size_t{4096 * 3 + 1}, std::size_t{500000}, std::size_t{500001}, std::size_t{500002}}) {
            // For n = 1 both silent parts have a count of 0, which checks that empty parts add
            // nothing.
            const std::vector<std::vector<SamplePart>> layouts = {
                {{noise.data(), n}},
                {{nullptr, n / 4}, {noise.data() + 3, n - n / 4 - n / 8}, {nullptr, n / 8}},
            };
            for (std::size_t k = 0; k < layouts.size(); ++k) {
                std::vector<float> ours = {7.0f}, library = {7.0f};
                MonoResampler(in_rate, 16000).append(layouts[k], ours);
                library_resample_append(layouts[k], in_rate, 16000, library);
                ASSERT_EQ(ours.size(), 1 + resampled_length(n, in_rate, 16000));
                // Exact equality is intended: a tolerance would hide a change in the order of the
                // floating-point operations.
                EXPECT_TRUE(ours == library) << in_rate << " " << n << " layout " << k;
            }
        }
    }
}

}  // namespace
}  // namespace vlr::media
