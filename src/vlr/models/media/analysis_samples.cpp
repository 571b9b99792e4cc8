#include "vlr/models/media/analysis_samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vlr::models {

AnalysisSamples::AnalysisSamples(std::span<const float> values) : samples_(values.size()) {
    std::transform(values.begin(), values.end(), samples_.begin(), to_sample);
}

std::int16_t AnalysisSamples::to_sample(float value) {
    if (!(value == value)) return 0;  // NaN
    const float scaled = std::nearbyint(std::clamp(value * FULL_SCALE, -FULL_SCALE, FULL_SCALE - 1.0f));
    return static_cast<std::int16_t>(scaled);
}

void AnalysisSamples::store_values(std::span<float> values) {
    for (float& v : values) v = stored_value(v);
}

void AnalysisSamples::read(std::size_t first, std::span<float> out) const {
    if (first > samples_.size() || out.size() > samples_.size() - first)
        throw std::out_of_range("analysis audio read past its end");
    std::transform(samples_.begin() + static_cast<std::ptrdiff_t>(first),
                   samples_.begin() + static_cast<std::ptrdiff_t>(first + out.size()), out.begin(), to_value);
}

std::vector<float> AnalysisSamples::floats(std::size_t first, std::size_t count) const {
    first = std::min(first, samples_.size());
    std::vector<float> out(std::min(count, samples_.size() - first));
    read(first, out);
    return out;
}

void AnalysisSamples::append_to(std::vector<float>& out) const {
    const std::size_t at = out.size();
    out.resize(at + samples_.size());
    read(0, std::span<float>(out).subspan(at));
}

SampleBuffer make_sample_buffer(std::span<const float> values) { return std::make_shared<AnalysisSamples>(values); }

}  // namespace vlr::models
