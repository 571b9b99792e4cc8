/*
 * Converts analysis audio between floats and 16-bit samples, scaling by 32768 one way and dividing
 * by it the other. With SSE2, blocks of values go through samples_of and the remainder through
 * to_sample, so both must give the same sample for the same value; a change to one needs the same
 * change in the other. All range reads end in read, which checks the bounds, while floats and
 * append_to size the output first.
 */
#include "vlr/models/media/analysis_samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vlr::models {

namespace {

#if defined(__SSE2__)
// Four values as their samples (as 32-bit integers): NaN as 0, clamped to the 16-bit range, rounded
// to the nearest integer, ties to even (the processor's rounding, as std::nearbyint's by default).
inline __m128i samples_of(const float* values) {
    const __m128 v = _mm_loadu_ps(values);
    // The comparison gives an all-ones mask for ordinary numbers and zero for NaN, so the AND
    // turns NaN into 0.
    const __m128 number = _mm_and_ps(v, _mm_cmpord_ps(v, v));
    const __m128 scaled = _mm_mul_ps(number, _mm_set1_ps(AnalysisSamples::FULL_SCALE));
    const __m128 clamped = _mm_min_ps(_mm_max_ps(scaled, _mm_set1_ps(-AnalysisSamples::FULL_SCALE)),
                                      _mm_set1_ps(AnalysisSamples::FULL_SCALE - 1.0f));
    return _mm_cvtps_epi32(clamped);
}
#endif

}  // namespace

AnalysisSamples::AnalysisSamples(std::span<const float> values) : samples_(values.size()) {
    to_samples(values, samples_.data());
}

std::int16_t AnalysisSamples::to_sample(float value) {
    // Tested first because clamp lets NaN through, and converting NaN to an integer is undefined.
    if (!(value == value)) return 0;  // NaN
    // 0.5 becomes 16384; 1.0 scales to 32768, which 16 bits cannot hold, and is clamped to 32767.
    const float scaled = std::nearbyint(std::clamp(value * FULL_SCALE, -FULL_SCALE, FULL_SCALE - 1.0f));
    return static_cast<std::int16_t>(scaled);
}

void AnalysisSamples::to_samples(std::span<const float> values, std::int16_t* out) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // With 19 values, blocks start at 0 and 8, and the scalar loop takes 16 to 18.
    for (; i + 8 <= values.size(); i += 8) {
        const __m128i packed = _mm_packs_epi32(samples_of(values.data() + i), samples_of(values.data() + i + 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), packed);
    }
#endif
    for (; i < values.size(); ++i) out[i] = to_sample(values[i]);
}

void AnalysisSamples::store_values(std::span<float> values) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128 step = _mm_set1_ps(1.0f / FULL_SCALE);  // exact: a power of two
    for (; i + 4 <= values.size(); i += 4)
        _mm_storeu_ps(values.data() + i, _mm_mul_ps(_mm_cvtepi32_ps(samples_of(values.data() + i)), step));
#endif
    for (; i < values.size(); ++i) values[i] = stored_value(values[i]);
}

void AnalysisSamples::read(std::size_t first, std::span<float> out) const {
    // Comparing against the remainder avoids overflow in first + out.size(); the first test keeps
    // the subtraction from wrapping.
    if (first > samples_.size() || out.size() > samples_.size() - first)
        throw std::out_of_range("analysis audio read past its end");
    std::transform(samples_.begin() + static_cast<std::ptrdiff_t>(first),
                   samples_.begin() + static_cast<std::ptrdiff_t>(first + out.size()), out.begin(), to_value);
}

std::vector<float> AnalysisSamples::floats(std::size_t first, std::size_t count) const {
    // With 10 samples, first 8 and count 5 give 2 values; first 12 gives none.
    first = std::min(first, samples_.size());
    std::vector<float> out(std::min(count, samples_.size() - first));
    read(first, out);
    return out;
}

void AnalysisSamples::append_to(std::vector<float>& out) const {
    // Taken before the resize, as the old end is where the new values start.
    const std::size_t at = out.size();
    out.resize(at + samples_.size());
    read(0, std::span<float>(out).subspan(at));
}

SampleBuffer make_sample_buffer(std::span<const float> values) { return std::make_shared<AnalysisSamples>(values); }

}  // namespace vlr::models
