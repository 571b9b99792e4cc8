// The analysis audio of a track as it is kept: 16 kHz mono samples of 16 bits, half the memory of
// float samples (a 2-hour track holds 115 million of them). Its users read float values, sample i
// being samples()[i] / 32768 exactly: one at a time, a range written into a buffer of theirs (so a
// long track is turned into floats piece by piece), or the whole audio as floats where a consumer
// needs all of it at once.
//
//     auto audio = make_sample_buffer(floats);       // each value stored as stored_value() keeps it
//     float v = (*audio)[i];                          // == AnalysisSamples::stored_value(floats[i])
//     audio->read(first, std::span<float>(buffer));   // the floats of a range
//     std::vector<float> all = audio->floats();       // the whole audio
//
// A float value is kept as the nearest multiple of 1 / 32768 within [-1, 32767 / 32768] (NaN as 0):
// the resolution of 16-bit PCM, 96 dB below full scale. Code that makes the audio in parts rounds
// each part with store_values first, so that whatever it derives from the part (the waveform
// maximum tree) is what the kept samples give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "vlr/core/fast_math/max_tree.h"

namespace vlr::models {

class AnalysisSamples {
public:
    static constexpr float FULL_SCALE = 32768.0f;

    AnalysisSamples() = default;
    explicit AnalysisSamples(std::vector<std::int16_t> samples) : samples_(std::move(samples)) {}
    // The float values, each stored as stored_value keeps it.
    explicit AnalysisSamples(std::span<const float> values);

    // The 16-bit sample a float value is kept as, and the float value that sample stands for.
    static std::int16_t to_sample(float value);
    static float to_value(std::int16_t sample) { return static_cast<float>(sample) / FULL_SCALE; }
    static float stored_value(float value) { return to_value(to_sample(value)); }
    // The samples of the values (to_sample of each) into out[0 .. values.size() - 1].
    static void to_samples(std::span<const float> values, std::int16_t* out);
    // Replaces every value by stored_value of it.
    static void store_values(std::span<float> values);

    std::size_t size() const { return samples_.size(); }
    bool empty() const { return samples_.empty(); }
    float operator[](std::size_t i) const { return to_value(samples_[i]); }
    std::span<const std::int16_t> samples() const { return samples_; }

    // Writes the values of samples first .. first + out.size() - 1 (which must lie in the audio).
    void read(std::size_t first, std::span<float> out) const;
    // The values of `count` samples from `first` on, cut at the end of the audio.
    std::vector<float> floats(std::size_t first, std::size_t count) const;
    // Every value.
    std::vector<float> floats() const { return floats(0, size()); }
    // Appends every value to `out`.
    void append_to(std::vector<float>& out) const;

    // The samples, for the code that fills them (before the audio is shared).
    std::vector<std::int16_t>& storage() { return samples_; }

    bool operator==(const AnalysisSamples&) const = default;

private:
    std::vector<std::int16_t> samples_;
};

// Analysis audio shared between the track's record, the join list and the background work reading
// it: immutable once made.
using SampleBuffer = std::shared_ptr<const AnalysisSamples>;
// A waveform maximum tree, shared the same way.
using MaxTreeBuffer = std::shared_ptr<const MaxTree>;

SampleBuffer make_sample_buffer(std::span<const float> values);

}  // namespace vlr::models
