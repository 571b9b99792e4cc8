/*
 * Pins the audio helpers with small hand-written matrices and vectors whose results can be worked
 * out on paper. matrix() builds a channel-by-sample input, row() copies one channel back out for
 * comparison, and rms() measures level independently of the code under test. The cases go from
 * layout names through channel conversion to soft clipping and mixing, where a mix uses the
 * normalisation gain and the clip curve checked separately here. Exact comparison is used where
 * the samples must match bit for bit, a tolerance where tanh or a square root is involved.
 */
#include "vlr/media/audio_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vlr::media {
namespace {

// The first row sets the sample count of the whole matrix, so every row must have that length; a
// longer one would write outside its channel.
SampleMatrix matrix(std::vector<std::vector<float>> rows) {
    SampleMatrix m(static_cast<int>(rows.size()), rows.empty() ? 0 : rows[0].size());
    for (std::size_t c = 0; c < rows.size(); ++c)
        for (std::size_t i = 0; i < rows[c].size(); ++i) m.at(static_cast<int>(c), i) = rows[c][i];
    return m;
}

std::vector<float> row(const SampleMatrix& m, int c) { return {m.row(c), m.row(c) + m.samples}; }

// Sums in double so that the float samples add no visible rounding error. The vector must not be
// empty, since the sum is divided by its size.
double rms(const std::vector<float>& v) {
    double s = 0;
    for (float x : v) s += double(x) * x;
    return std::sqrt(s / v.size());
}

TEST(AudioLayouts, NamesAndChannelCounts) {
    EXPECT_EQ(layout_from_channels(1), "mono");
    EXPECT_EQ(layout_from_channels(2), "stereo");
    EXPECT_EQ(layout_from_channels(6), "5.1");
    EXPECT_EQ(channels_from_layout("mono"), 1);
    EXPECT_EQ(channels_from_layout("stereo"), 2);
    EXPECT_EQ(channels_from_layout("5.1"), 6);
    for (int bad : {0, 3, 8}) {
        try {
            layout_from_channels(bad);
            FAIL() << bad;
        } catch (const AssertionError& e) {
            EXPECT_STREQ(e.what(), "Invalid audio track layout. Some audio formats are not supported.");
        }
    }
    EXPECT_THROW(channels_from_layout("Stereo"), std::invalid_argument);
    EXPECT_THROW(channels_from_layout("7.1"), std::invalid_argument);
}

TEST(ChannelConversion, SameLayoutReturnsTheMatrixItself) {
    SampleMatrix stereo = matrix({{0.1f, 0.2f}, {0.3f, 0.4f}});
    // Moving a vector keeps its buffer, so an equal address afterwards proves that the samples
    // were passed through and not copied.
    const float* before = stereo.data.data();
    SampleMatrix out = channel_conversion(std::move(stereo), "stereo");
    EXPECT_EQ(out.data.data(), before);
}

TEST(ChannelConversion, EveryReachablePath) {
    const SampleMatrix mono = matrix({{0.5f, -1.0f}});
    const SampleMatrix stereo = matrix({{1.0f, 0.2f}, {0.0f, 0.4f}});
    // FL FR FC LFE LS RS
    const SampleMatrix surround = matrix({{1, 0.1f}, {0, 0.2f}, {1, 0.4f}, {9, 9}, {1, 0.8f}, {0, 0.4f}});
    const std::vector<float> zeros{0, 0};

    SampleMatrix m2 = channel_conversion(mono, "stereo");
    EXPECT_EQ(m2.channels, 2);
    EXPECT_EQ(row(m2, 0), row(mono, 0));
    EXPECT_EQ(row(m2, 1), row(mono, 0));

    SampleMatrix m6 = channel_conversion(mono, "5.1");
    ASSERT_EQ(m6.channels, 6);
    EXPECT_EQ(row(m6, 0), row(mono, 0));
    EXPECT_EQ(row(m6, 1), row(mono, 0));
    for (int c = 2; c < 6; ++c) EXPECT_EQ(row(m6, c), zeros);

    // Mono is the mean of both channels: (1.0 + 0.0) / 2 = 0.5 and (0.2 + 0.4) / 2 = 0.3.
    SampleMatrix s1 = channel_conversion(stereo, "mono");
    EXPECT_EQ(row(s1, 0), (std::vector<float>{0.5f, 0.3f}));

    SampleMatrix s6 = channel_conversion(stereo, "5.1");
    ASSERT_EQ(s6.channels, 6);
    EXPECT_EQ(row(s6, 0), row(stereo, 0));
    EXPECT_EQ(row(s6, 1), row(stereo, 1));
    for (int c = 2; c < 6; ++c) EXPECT_EQ(row(s6, c), zeros);

    // left = FL + 0.5 FC + 0.25 LS; right = FR + 0.5 FC + 0.25 RS; LFE never reaches the output.
    SampleMatrix f2 = channel_conversion(surround, "stereo");
    ASSERT_EQ(f2.channels, 2);
    // First sample: left is 1 + 0.5 + 0.25 = 1.75, right is 0 + 0.5 + 0 = 0.5. The LFE value of 9
    // is large enough to upset every sum if it leaked in.
    EXPECT_FLOAT_EQ(f2.at(0, 0), 1.75f);
    EXPECT_FLOAT_EQ(f2.at(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(f2.at(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(f2.at(1, 1), 0.5f);

    SampleMatrix f1 = channel_conversion(surround, "mono");
    ASSERT_EQ(f1.channels, 1);
    // Mono is the mean of the stereo fold: (1.75 + 0.5) / 2 = 1.125.
    EXPECT_FLOAT_EQ(f1.at(0, 0), 1.125f);
    EXPECT_FLOAT_EQ(f1.at(0, 1), 0.5f);
}

TEST(ChannelConversion, FoldToMonoGivesTheMonoConversion) {
    // Starts with a stale value of the wrong length and is reused for each channel count, so
    // fold_to_mono must resize and overwrite its output, not append or add to it.
    std::vector<float> out{7.0f};
    for (int channels : {1, 2, 6}) {
        SampleMatrix m(channels, 5);
        for (std::size_t i = 0; i < m.data.size(); ++i) m.data[i] = 0.01f * float(i * 37 % 23) - 0.1f;
        fold_to_mono(m, out);
        EXPECT_EQ(out, row(channel_conversion(m, "mono"), 0)) << channels;
    }
    EXPECT_THROW(fold_to_mono(SampleMatrix(4, 2), out), UnsupportedChannelsError);
}

TEST(ChannelConversion, OtherChannelCountsAndLayoutsAreRefused) {
    EXPECT_THROW(channel_conversion(SampleMatrix(3, 4), "stereo"), UnsupportedChannelsError);
    EXPECT_THROW(channel_conversion(SampleMatrix(8, 4), "stereo"), UnsupportedChannelsError);
    // Two channels are supported, so here the layout name is what fails, with a different
    // exception type.
    EXPECT_THROW(channel_conversion(SampleMatrix(2, 4), "7.1"), std::invalid_argument);
    EXPECT_THROW(upmix(SampleMatrix(6, 1)), UnsupportedChannelsError);
    EXPECT_THROW(downmix(SampleMatrix(1, 1)), UnsupportedChannelsError);
}

TEST(SoftClip, ApproachesTheThresholdWithoutReachingIt) {
    const std::vector<float> out = soft_clip({0.1f, 0.8f, -0.8f, 2.0f, 100.0f});
    // The curve is t * tanh(x / t) with a default threshold t of 0.8: 0.8 * tanh(0.125) is about
    // 0.0995, and an input at the threshold gives 0.8 * tanh(1), about 0.609.
    EXPECT_NEAR(out[0], 0.0995, 1e-4);
    EXPECT_NEAR(out[1], 0.609, 1e-3);
    EXPECT_NEAR(out[2], -0.609, 1e-3);
    EXPECT_NEAR(out[3], 0.789, 1e-3);
    // tanh(125) rounds to 1 in floating point, so the result may equal the threshold; a strict
    // comparison could fail.
    EXPECT_LE(out[4], 0.8f);
    EXPECT_THROW(soft_clip({1.0f}, 0.0f), std::invalid_argument);
}

TEST(MixAudio, Rules) {
    try {
        mix_audio({});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No tracks to mix");
    }

    // One track of RMS 0.05 comes back doubled (RMS 0.1), even past 1.0; unchanged without normalize.
    const std::vector<float> single{0.05f, -0.05f, 0.05f, -0.05f, 0.6f};
    // The squares sum to 0.37 over five samples, an RMS of about 0.272. The gain is therefore
    // about 0.368, and the last sample goes from 0.6 to about 0.221.
    const double single_rms = rms(single);
    std::vector<float> doubled = mix_audio({single});
    EXPECT_NEAR(rms(doubled), 0.1, 1e-6);
    EXPECT_NEAR(doubled[4], 0.6 * 0.1 / single_rms, 1e-5);
    EXPECT_EQ(mix_audio({single}, {.normalize = false}), single);
    const std::vector<float> silent(8, 0.0f);
    EXPECT_EQ(mix_audio({silent}), silent);
    // A lone track is every sample times its normalisation gain, exactly (1 for a silent one).
    const float gain = normalization_gain(single, 0.1);
    for (std::size_t i = 0; i < single.size(); ++i) EXPECT_EQ(doubled[i], single[i] * gain) << i;
    // Silence and an empty track have no RMS to divide by, so the gain falls back to 1.
    EXPECT_EQ(normalization_gain(silent, 0.1), 1.0f);
    EXPECT_EQ(normalization_gain({}, 0.1), 1.0f);

    // Both peaks below -30 dBFS (about 0.0316): the first track unchanged.
    const std::vector<float> quiet_a{0.01f, -0.02f}, quiet_b{0.03f, 0.0f};
    // The first track is returned although the second has the higher peak (0.03 against 0.02):
    // position decides here, not level.
    EXPECT_EQ(mix_audio({quiet_a, quiet_b}), quiet_a);

    // A loud and a quiet track: only the loud one, normalised, no soft clip.
    const std::vector<float> loud{0.5f, -0.5f, 0.5f, -0.5f};
    const std::vector<float> faint{0.01f, 0.0f, 0.0f, 0.0f};
    // The faint track comes first, so the choice must go by level. The loud one has RMS 0.5 and
    // gain 0.2, giving 0.1; a soft clip would have left about 0.0995.
    const std::vector<float> only_loud = mix_audio({faint, loud});
    EXPECT_EQ(only_loud, (std::vector<float>{0.1f, -0.1f, 0.1f, -0.1f}));

    // Two loud tracks without normalisation or compression: the plain mean.
    const std::vector<float> a{1.0f, 0.5f}, b{0.0f, -0.5f};
    EXPECT_EQ(mix_audio({a, b}, {.normalize = false, .compress = false}), (std::vector<float>{0.5f, 0.0f}));
    // With compression the mean is soft-clipped.
    const std::vector<float> clipped = mix_audio({a, b}, {.normalize = false});
    EXPECT_NEAR(clipped[0], 0.4437, 1e-4);  // 0.8 tanh(0.5 / 0.8)
}

}  // namespace
}  // namespace vlr::media
