/*
 * Checks how float audio is kept as 16-bit samples and read back. A value is rounded to a step of
 * 1/32768 and held within -32768 to 32767; the span functions and the single-value ones must agree
 * on that. A buffer made from raw values must then return the rounded ones, whole, by index or by
 * range.
 */
#include "vlr/models/media/analysis_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace vlr::models {
namespace {

// The step is the value times 32768, rounded and then limited. 0.5 gives 16384; 32767.5 steps
// would round to the even 32768, which does not fit, so 32767 is kept. NaN becomes 0.
TEST(AnalysisSamples, AValueIsKeptAsTheNearestStepWithinFullScale) {
    const struct {
        float value;
        std::int16_t sample;
    } cases[] = {
        {0.0f, 0},
        {0.5f, 16384},
        {-0.25f, -8192},
        {1.0f / 32768.0f, 1},
        {1.4f / 32768.0f, 1},
        {1.6f / 32768.0f, 2},
        {2.5f / 32768.0f, 2},  // a tie goes to the even step
        {-1.0f, -32768},
        {-0.0f, 0},
        {-0.4f / 32768.0f, 0},
        {-2.5f / 32768.0f, -2},
        {32767.5f / 32768.0f, 32767},
        {-1.5f, -32768},
        {1.0f, 32767},
        {7.0f, 32767},
        {std::numeric_limits<float>::infinity(), 32767},
        {-std::numeric_limits<float>::infinity(), -32768},
        {std::nanf(""), 0},
    };
    // Whole spans give each value's sample, wherever the value lies in the span.
    for (std::size_t shift = 0; shift < 8; ++shift) {
        // The leading 0.75 values push the table to another offset in the span, and each must
        // itself come out as 0.75 * 32768 = 24576.
        std::vector<float> values(shift, 0.75f);
        for (const auto& c : cases) values.push_back(c.value);
        std::vector<std::int16_t> samples(values.size());
        AnalysisSamples::to_samples(values, samples.data());
        std::vector<float> kept = values;
        AnalysisSamples::store_values(kept);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::int16_t expected = i < shift ? std::int16_t{24576} : cases[i - shift].sample;
            EXPECT_EQ(samples[i], expected) << "shift " << shift << ", value " << values[i];
            // Dividing a 16-bit integer by a power of two is exact in float, so equality is the
            // right comparison.
            EXPECT_EQ(kept[i], static_cast<float>(expected) / 32768.0f) << "shift " << shift << ", value " << values[i];
        }
    }
    for (const auto& c : cases) {
        EXPECT_EQ(AnalysisSamples::to_sample(c.value), c.sample) << c.value;
        EXPECT_EQ(AnalysisSamples::stored_value(c.value), static_cast<float>(c.sample) / 32768.0f) << c.value;
        // What is kept, kept again, stays as it is.
        const float kept = AnalysisSamples::stored_value(c.value);
        EXPECT_EQ(AnalysisSamples::stored_value(kept), kept) << c.value;
    }
}

TEST(AnalysisSamples, ReadsTheKeptValuesWholeOrInRanges) {
    const std::vector<float> values = {0.1f, -0.2f, 0.3f, -0.4f, 0.5f};
    std::vector<float> kept = values;
    AnalysisSamples::store_values(kept);
    const SampleBuffer audio = make_sample_buffer(values);
    ASSERT_EQ(audio->size(), values.size());
    EXPECT_EQ(audio->floats(), kept);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ((*audio)[i], kept[i]) << i;
    EXPECT_EQ(audio->floats(1, 2), (std::vector<float>{kept[1], kept[2]}));
    EXPECT_EQ(audio->floats(3, 10), (std::vector<float>{kept[3], kept[4]}));  // cut at the end
    EXPECT_TRUE(audio->floats(9, 2).empty());
    std::vector<float> out(2);
    audio->read(3, out);
    EXPECT_EQ(out, (std::vector<float>{kept[3], kept[4]}));
    // read fills the whole span or throws: from 4, two values would need 6 of the 5 kept. floats
    // cuts such a range instead.
    EXPECT_THROW(audio->read(4, out), std::out_of_range);
    std::vector<float> joined = {1.0f};
    audio->append_to(joined);
    ASSERT_EQ(joined.size(), 6u);
    EXPECT_EQ(joined[0], 1.0f);
    EXPECT_EQ(std::vector<float>(joined.begin() + 1, joined.end()), kept);
    // The values here are already rounded, and rounding them again changes nothing, so both
    // buffers hold the same samples.
    EXPECT_TRUE(*audio == AnalysisSamples(kept));
}

}  // namespace
}  // namespace vlr::models
