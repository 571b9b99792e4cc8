#include "vlr/models/playback/time_stretch.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "vlr/media/fftw_planner.h"
#include "vlr/media/resample.h"

namespace vlr::models {

namespace {

constexpr int N_FFT = TIME_STRETCH_FFT_SIZE;
constexpr int HOP = TIME_STRETCH_HOP;
constexpr int BINS = N_FFT / 2 + 1;
constexpr int HALF = N_FFT / 2;

double wrap_phase(double phase) {
    const double two_pi = 2.0 * std::numbers::pi;
    return phase - two_pi * std::nearbyint(phase / two_pi);
}

// For every bin the nearest local maximum of the magnitudes (ties to the lower peak).
void assign_peaks(const std::vector<double>& mag, std::vector<int>& peaks, std::vector<int>& peak_of) {
    const int n = static_cast<int>(mag.size());
    peaks.clear();
    for (int k = 0; k < n; ++k) {
        const bool left = k == 0 || mag[k] >= mag[k - 1];
        const bool right = k == n - 1 || mag[k] > mag[k + 1];
        if (left && right) peaks.push_back(k);
    }
    if (peaks.empty()) peaks.push_back(0);
    std::size_t p = 0;
    for (int k = 0; k < n; ++k) {
        while (p + 1 < peaks.size() && std::abs(peaks[p + 1] - k) < std::abs(peaks[p] - k)) ++p;
        peak_of[k] = peaks[p];
    }
}

}  // namespace

std::size_t stretched_length(std::size_t frames, double rate) {
    if (!(rate > 0.0) || !std::isfinite(rate)) throw std::invalid_argument("rate must be positive");
    return static_cast<std::size_t>(std::nearbyint(static_cast<double>(frames) / rate));
}

struct TimeStretcher::Plans {
    double* real = nullptr;
    fftw_complex* complex = nullptr;
    fftw_plan forward = nullptr;
    fftw_plan inverse = nullptr;

    Plans() {
        real = static_cast<double*>(fftw_malloc(sizeof(double) * N_FFT));
        complex = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * BINS));
        std::lock_guard lock(media::fftw_planner_mutex());
        forward = fftw_plan_dft_r2c_1d(N_FFT, real, complex, FFTW_ESTIMATE);
        inverse = fftw_plan_dft_c2r_1d(N_FFT, complex, real, FFTW_ESTIMATE);
    }
    ~Plans() {
        {
            std::lock_guard lock(media::fftw_planner_mutex());
            fftw_destroy_plan(forward);
            fftw_destroy_plan(inverse);
        }
        fftw_free(real);
        fftw_free(complex);
    }
};

TimeStretcher::TimeStretcher()
    : plans_(std::make_unique<Plans>()),
      window_(N_FFT),
      advance_(BINS),
      phase_(BINS),
      next_phase_(BINS),
      mag_(BINS),
      peak_of_(BINS),
      rotation_re_(BINS),
      rotation_im_(BINS) {
    // The periodic Hann window, and the phase a bin's centre frequency advances by over one hop.
    for (int i = 0; i < N_FFT; ++i) window_[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / N_FFT);
    for (int k = 0; k < BINS; ++k) advance_[k] = std::numbers::pi * HOP * k / (BINS - 1);
    peaks_.reserve(BINS);
}

TimeStretcher::~TimeStretcher() = default;

media::SampleMatrix TimeStretcher::stretch(const media::SampleMatrix& input, double rate) {
    const std::size_t length = stretched_length(input.samples, rate);
    media::SampleMatrix out(input.channels, length);
    std::vector<float> channel;
    for (int c = 0; c < input.channels; ++c) {
        stretch_channel(input.row(c), input.samples, rate, channel);
        std::copy(channel.begin(), channel.end(), out.row(c));
    }
    return out;
}

void TimeStretcher::stretch_channel(const float* samples, std::size_t count, double rate, std::vector<float>& out) {
    const std::size_t length = stretched_length(count, rate);
    out.assign(length, 0.0f);
    if (count == 0 || length == 0) return;

    // Analysis: centred frames over the block padded with N_FFT / 2 zeros on both sides, kept as
    // magnitudes, phases and the phase increment to the next frame (the hop's nominal advance plus
    // the measured deviation). Two silent columns follow the last frame, for the interpolation at
    // the end.
    padded_.assign(count + 2 * HALF, 0.0);
    std::copy(samples, samples + count, padded_.begin() + HALF);
    const std::size_t frames = 1 + (padded_.size() - N_FFT) / HOP;
    magnitudes_.assign((frames + 2) * BINS, 0.0);
    phases_.assign((frames + 2) * BINS, 0.0);
    unit_re_.assign((frames + 2) * BINS, 1.0);
    unit_im_.assign((frames + 2) * BINS, 0.0);
    for (std::size_t t = 0; t < frames; ++t) {
        const double* frame = padded_.data() + t * HOP;
        for (int i = 0; i < N_FFT; ++i) plans_->real[i] = frame[i] * window_[i];
        fftw_execute(plans_->forward);
        for (int k = 0; k < BINS; ++k) {
            const std::size_t at = t * BINS + k;
            const double re = plans_->complex[k][0];
            const double im = plans_->complex[k][1];
            const double magnitude = std::sqrt(re * re + im * im);
            magnitudes_[at] = magnitude;
            phases_[at] = std::atan2(im, re);
            if (magnitude > 0.0) {
                unit_re_[at] = re / magnitude;
                unit_im_[at] = im / magnitude;
            }
        }
    }
    increments_.assign((frames + 1) * BINS, 0.0);
    for (std::size_t t = 0; t + 1 < frames + 2; ++t) {
        for (int k = 0; k < BINS; ++k) {
            const double measured = phases_[(t + 1) * BINS + k] - phases_[t * BINS + k];
            increments_[t * BINS + k] = advance_[k] + wrap_phase(measured - advance_[k]);
        }
    }

    // Synthesis frames at analysis positions 0, rate, 2 rate, ... below the frame count.
    std::size_t steps = 0;
    while (static_cast<double>(steps) * rate < static_cast<double>(frames)) ++steps;
    const std::size_t synthesis_frames =
        std::min(steps, static_cast<std::size_t>(std::ceil(static_cast<double>(length + 2 * HALF) / HOP)));
    const std::size_t signal_length = N_FFT + HOP * (synthesis_frames - 1);
    output_.assign(signal_length, 0.0);
    window_sum_.assign(signal_length, 0.0);

    // Phases advance by every bin's measured frequency, locked around spectral peaks: a bin takes
    // its peak's synthesis phase plus its analysis offset from that peak, so the bins of one partial
    // stay coherent and a steady tone keeps its level at every rate.
    std::copy(phases_.begin(), phases_.begin() + BINS, phase_.begin());
    for (std::size_t t = 0; t < synthesis_frames; ++t) {
        const double step = static_cast<double>(t) * rate;
        const auto base = static_cast<std::size_t>(step);
        const double alpha = std::fmod(step, 1.0);
        const double* m0 = magnitudes_.data() + base * BINS;
        const double* m1 = m0 + BINS;
        const double* p0 = phases_.data() + base * BINS;
        const double* inc = increments_.data() + base * BINS;
        for (int k = 0; k < BINS; ++k) mag_[k] = (1.0 - alpha) * m0[k] + alpha * m1[k];
        assign_peaks(mag_, peaks_, peak_of_);
        // A bin's synthesis value is its analysis phasor turned by its peak's rotation (synthesis
        // phase minus analysis phase of the peak): one sine and cosine per peak, not per bin.
        for (int p : peaks_) {
            const double turn = phase_[p] - p0[p];
            rotation_re_[p] = std::cos(turn);
            rotation_im_[p] = std::sin(turn);
        }
        const double* u_re = unit_re_.data() + base * BINS;
        const double* u_im = unit_im_.data() + base * BINS;
        for (int k = 0; k < BINS; ++k) {
            const int p = peak_of_[k];
            const double turn = phase_[p] - p0[p];
            const double re = u_re[k] * rotation_re_[p] - u_im[k] * rotation_im_[p];
            const double im = u_re[k] * rotation_im_[p] + u_im[k] * rotation_re_[p];
            plans_->complex[k][0] = mag_[k] * re;
            plans_->complex[k][1] = mag_[k] * im;
            next_phase_[k] = p0[k] + turn + inc[k];
        }
        phase_.swap(next_phase_);
        fftw_execute(plans_->inverse);
        double* dest = output_.data() + t * HOP;
        double* sum = window_sum_.data() + t * HOP;
        for (int i = 0; i < N_FFT; ++i) {
            dest[i] += window_[i] * plans_->real[i] / N_FFT;
            sum[i] += window_[i] * window_[i];
        }
    }
    const double tiny = std::numeric_limits<float>::min();
    for (std::size_t i = 0; i < signal_length; ++i) {
        if (window_sum_[i] > tiny) output_[i] /= window_sum_[i];
    }
    // Drop the centring pad; a short synthesis is completed with silence.
    for (std::size_t i = 0; i < length && i + HALF < signal_length; ++i) out[i] = static_cast<float>(output_[i + HALF]);
}

media::SampleMatrix resample_linear(media::SampleMatrix samples, int source_rate, int target_rate) {
    if (source_rate <= 0 || target_rate <= 0) throw std::invalid_argument("sample rates must be positive");
    if (samples.samples == 0 || source_rate == target_rate) return samples;
    const std::size_t count = samples.samples;
    const std::size_t length = media::resampled_length(count, source_rate, target_rate);
    media::SampleMatrix out(samples.channels, length);
    const double ratio = static_cast<double>(source_rate) / target_rate;
    for (int c = 0; c < samples.channels; ++c) {
        const float* in = samples.row(c);
        float* dest = out.row(c);
        for (std::size_t j = 0; j < length; ++j) {
            const double x = static_cast<double>(j) * ratio;
            const auto i0 = static_cast<std::size_t>(x);
            if (i0 + 1 >= count) {
                dest[j] = in[count - 1];
            } else {
                const auto frac = static_cast<float>(x - static_cast<double>(i0));
                dest[j] = in[i0] + (in[i0 + 1] - in[i0]) * frac;
            }
        }
    }
    return out;
}

}  // namespace vlr::models
