// Changing the duration of one block of audio for the preview's playback speed.
//
// TimeStretcher keeps the pitch: a phase vocoder on a short-time Fourier transform of 256 samples
// (Hann window, hop 64, frames centred with zero padding at the ends), resynthesised by overlap-add
// to exactly round(frames / rate) samples. Phases are locked to the spectral peaks (each bin keeps
// its analysis phase offset from the nearest peak), so the bins of one partial stay coherent and a
// steady tone keeps its level at slow rates. Every block is stretched on its own; nothing carries
// over from one call to the next. resample_linear changes the length by linear interpolation (the
// pitch moves with it); the preview uses it for the drift correction of decoded audio.
//
// A TimeStretcher holds FFT plans and scratch buffers: one thread at a time per object.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "vlr/media/audio_utils.h"

namespace vlr::models {

inline constexpr int TIME_STRETCH_FFT_SIZE = 256;
inline constexpr int TIME_STRETCH_HOP = TIME_STRETCH_FFT_SIZE / 4;

// round(frames / rate), halves to even. `rate` must be positive.
std::size_t stretched_length(std::size_t frames, double rate);

class TimeStretcher {
public:
    TimeStretcher();
    ~TimeStretcher();
    TimeStretcher(const TimeStretcher&) = delete;
    TimeStretcher& operator=(const TimeStretcher&) = delete;

    // Every channel of `input` played `rate` times as fast: stretched_length(input.samples, rate)
    // samples per channel. Throws std::invalid_argument when rate is not a positive finite number.
    media::SampleMatrix stretch(const media::SampleMatrix& input, double rate);

    // One channel: `count` samples into `out` (resized to stretched_length(count, rate)).
    void stretch_channel(const float* samples, std::size_t count, double rate, std::vector<float>& out);

private:
    struct Plans;
    std::unique_ptr<Plans> plans_;
    std::vector<double> window_;
    std::vector<double> advance_;
    std::vector<double> padded_;
    // Per analysis frame x bin.
    std::vector<double> magnitudes_;
    std::vector<double> phases_;
    std::vector<double> increments_;
    std::vector<double> unit_re_;  // the analysis value divided by its magnitude
    std::vector<double> unit_im_;
    // Per bin, for the synthesis frame being made.
    std::vector<double> phase_;
    std::vector<double> next_phase_;
    std::vector<double> mag_;
    std::vector<int> peaks_;
    std::vector<int> peak_of_;
    std::vector<double> rotation_re_;  // per peak bin
    std::vector<double> rotation_im_;
    std::vector<double> output_;
    std::vector<double> window_sum_;
};

// Linear interpolation of every channel from `source_rate` to `target_rate`, exactly
// ceil(samples * target_rate / source_rate) samples (the last sample held past the end). Equal
// rates and empty blocks come back unchanged. Throws std::invalid_argument for rates that are not
// positive.
media::SampleMatrix resample_linear(media::SampleMatrix samples, int source_rate, int target_rate);

}  // namespace vlr::models
