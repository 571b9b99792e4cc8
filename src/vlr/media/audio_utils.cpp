/*
 * Converts planar float audio between mono, stereo and 5.1, and mixes mono tracks into one.
 * channel_conversion turns a layout name into a channel count and repeats upmix or downmix until
 * the matrix has that count, while fold_to_mono reaches the same mono values in one pass over row
 * pointers. mix_audio selects tracks by peak, scales them through normalization_gain, then
 * averages and soft-clips them. No function keeps state between calls.
 */
#include "vlr/media/audio_utils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vlr::media {

namespace {

// At or below this RMS a track counts as silent. Without the floor, digital silence would divide
// by zero, and faint noise at 1e-6 with a target of 0.1 would be amplified 100000 times.
constexpr double RMS_FLOOR = 1e-6;
constexpr float MIX_SOFT_CLIP_THRESHOLD = 0.8f;

// The squares are summed in double so that a long track does not lose its small contributions. An
// empty track gives 0, which lies under RMS_FLOOR and therefore leads to a gain of 1.
double rms(std::span<const float> track) {
    if (track.empty()) return 0.0;
    double sum = 0.0;
    for (float x : track) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / static_cast<double>(track.size()));
}

float peak(const std::vector<float>& track) {
    float p = 0.0f;
    // With this argument order a NaN sample compares false and leaves the running peak as it was.
    for (float x : track) p = std::max(p, std::fabs(x));
    return p;
}

void scale_in_place(std::vector<float>& track, double factor) {
    const float f = static_cast<float>(factor);
    for (float& x : track) x *= f;
}

}  // namespace

// A track with RMS 0.05 and a target of 0.1 gets 0.1 / 0.05 = 2. A NaN RMS fails the comparison
// and also yields 1.
float normalization_gain(std::span<const float> track, double target_rms) {
    const double r = rms(track);
    return r > RMS_FLOOR ? static_cast<float>(target_rms / r) : 1.0f;
}

namespace {

// Scales the track to the target RMS unless it is (nearly) silent.
void normalize_in_place(std::vector<float>& track, double target_rms) {
    const float gain = normalization_gain(track, target_rms);
    // A gain of exactly 1 covers silent tracks and leaves their samples bit for bit as they were.
    if (gain != 1.0f) scale_in_place(track, gain);
}

}  // namespace

std::string layout_from_channels(int channels) {
    switch (channels) {
        case 1: return "mono";
        case STEREO_CHANNELS: return "stereo";
        case SURROUND_5_1_CHANNELS: return "5.1";
        default: throw AssertionError(INVALID_LAYOUT_MESSAGE);
    }
}

int channels_from_layout(std::string_view layout) {
    if (layout == "mono") return 1;
    if (layout == "stereo") return STEREO_CHANNELS;
    if (layout == "5.1") return SURROUND_5_1_CHANNELS;
    throw std::invalid_argument("");
}

SampleMatrix upmix(const SampleMatrix& audio) {
    const std::size_t n = audio.samples;
    if (audio.channels == 1) {
        // Both sides get the mono signal at full level, so a later downmix (0.5 x + 0.5 x) gives
        // the same value back.
        SampleMatrix out(STEREO_CHANNELS, n);
        std::copy_n(audio.row(0), n, out.row(0));
        std::copy_n(audio.row(0), n, out.row(1));
        return out;
    }
    if (audio.channels == STEREO_CHANNELS) {
        SampleMatrix out(SURROUND_5_1_CHANNELS, n);  // centre, LFE and surrounds stay silent
        std::copy_n(audio.row(0), n, out.row(0));
        std::copy_n(audio.row(1), n, out.row(1));
        return out;
    }
    throw UnsupportedChannelsError();
}

SampleMatrix downmix(const SampleMatrix& audio) {
    const std::size_t n = audio.samples;
    if (audio.channels == STEREO_CHANNELS) {
        SampleMatrix out(1, n);
        const float* l = audio.row(0);
        const float* r = audio.row(1);
        float* o = out.row(0);
        for (std::size_t i = 0; i < n; ++i) o[i] = 0.5f * l[i] + 0.5f * r[i];
        return out;
    }
    if (audio.channels == SURROUND_5_1_CHANNELS) {
        SampleMatrix out(STEREO_CHANNELS, n);
        const float* fl = audio.row(0);
        const float* fr = audio.row(1);
        const float* fc = audio.row(2);
        const float* ls = audio.row(4);
        const float* rs = audio.row(5);
        float* l = out.row(0);
        float* r = out.row(1);
        for (std::size_t i = 0; i < n; ++i) {
            // The weights add up to 1.75 per side: FL, FC and LS all at 1.0 give 1 + 0.5 + 0.25 =
            // 1.75, so results can exceed full scale. Row 3 (LFE) is not read.
            const float centre = 0.5f * fc[i];
            l[i] = fl[i] + centre + 0.25f * ls[i];
            r[i] = fr[i] + centre + 0.25f * rs[i];
        }
        return out;
    }
    throw UnsupportedChannelsError();
}

SampleMatrix channel_conversion(SampleMatrix audio, std::string_view layout) {
    // The target is 1, 2 or 6, which are also the counts the steps produce, so the loops below end
    // on it: 1 to 6 goes through 2, and 6 to 1 does too. A count such as 4 makes the first step
    // throw instead of looping.
    const int target = channels_from_layout(layout);
    while (audio.channels < target) audio = upmix(audio);
    while (audio.channels > target) audio = downmix(audio);
    return audio;
}

void fold_rows_to_mono(const float* const* rows, int channels, std::size_t count, float* out) {
    if (channels == 1) {
        std::copy_n(rows[0], count, out);
    } else if (channels == STEREO_CHANNELS) {
        const float* l = rows[0];
        const float* r = rows[1];
        for (std::size_t i = 0; i < count; ++i) out[i] = 0.5f * l[i] + 0.5f * r[i];
    } else if (channels == SURROUND_5_1_CHANNELS) {
        // The two steps of channel_conversion (5.1 to stereo, stereo to mono) with the same
        // arithmetic per sample, without the stereo matrix in between.
        const float* fl = rows[0];
        const float* fr = rows[1];
        const float* fc = rows[2];
        const float* ls = rows[4];
        const float* rs = rows[5];
        for (std::size_t i = 0; i < count; ++i) {
            const float centre = 0.5f * fc[i];
            const float l = fl[i] + centre + 0.25f * ls[i];
            const float r = fr[i] + centre + 0.25f * rs[i];
            // Keep this arithmetic in step with downmix, or the two routes to mono diverge. With
            // FL 0.4, FR 0.2, FC 0.2 and silent surrounds, l is 0.5, r is 0.3 and the result 0.4.
            out[i] = 0.5f * l + 0.5f * r;
        }
    } else {
        throw UnsupportedChannelsError();
    }
}

void fold_to_mono(const SampleMatrix& audio, std::vector<float>& out) {
    // Checked before anything is written: the pointer array below has six slots, and on refusal
    // `out` keeps its old contents.
    if (audio.channels != 1 && audio.channels != STEREO_CHANNELS && audio.channels != SURROUND_5_1_CHANNELS)
        throw UnsupportedChannelsError();
    std::array<const float*, SURROUND_5_1_CHANNELS> rows{};
    for (int c = 0; c < audio.channels; ++c) rows[static_cast<std::size_t>(c)] = audio.row(c);
    out.resize(audio.samples);
    fold_rows_to_mono(rows.data(), audio.channels, audio.samples, out.data());
}

void soft_clip_in_place(float* samples, std::size_t count, float threshold) {
    // Written as a negation so that a NaN threshold is refused too.
    if (!(threshold > 0.0f)) throw std::invalid_argument("soft_clip threshold must be positive");
    // Quiet samples pass almost unchanged and loud ones bend towards the threshold: at 0.8, an
    // input of 0.1 gives about 0.0995 and 0.8 gives about 0.609.
    for (std::size_t i = 0; i < count; ++i) samples[i] = threshold * std::tanh(samples[i] / threshold);
}

std::vector<float> soft_clip(std::vector<float> samples, float threshold) {
    soft_clip_in_place(samples.data(), samples.size(), threshold);
    return samples;
}

// Mixing rules:
//  - one track: normalised to the target RMS (when asked and not silent), nothing else;
//  - several: tracks whose peak is below the minimum peak are left out; none left gives the first
//    track unchanged; the usable ones are normalised one by one, a single usable one is returned as
//    it is, several are averaged (over the usable count) and soft-clipped when `compress` is set.
std::vector<float> mix_audio(std::vector<std::vector<float>> tracks, const MixOptions& options) {
    if (tracks.empty()) throw std::invalid_argument(NO_TRACKS_TO_MIX_MESSAGE);
    // A lone track skips the peak test, so a quiet one is still normalised as long as its RMS is
    // above the floor.
    if (tracks.size() == 1) {
        std::vector<float> track = std::move(tracks.front());
        if (options.normalize) normalize_in_place(track, options.target_rms);
        return track;
    }

    // Decibels to linear amplitude: -30 dB gives 10^(-1.5), about 0.0316.
    const double min_peak = std::pow(10.0, options.min_peak_db / 20.0);
    std::vector<std::size_t> usable;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (static_cast<double>(peak(tracks[i])) >= min_peak) usable.push_back(i);
    if (usable.empty()) return std::move(tracks.front());

    // Runs before the single-track return below, so a sole survivor is scaled as well.
    if (options.normalize)
        for (std::size_t i : usable) normalize_in_place(tracks[i], options.target_rms);
    if (usable.size() == 1) return std::move(tracks[usable.front()]);

    std::size_t length = tracks[usable.front()].size();
    // The shortest usable track sets the length, which keeps the summing loop inside every track;
    // tracks left out by the peak test do not shorten the mix.
    for (std::size_t i : usable) length = std::min(length, tracks[i].size());
    std::vector<float> mix(length, 0.0f);
    for (std::size_t i : usable) {
        const float* t = tracks[i].data();
        for (std::size_t k = 0; k < length; ++k) mix[k] += t[k];
    }
    const float count = static_cast<float>(usable.size());
    // Samples 0.6 and 0.2 from two usable tracks sum to 0.8 and average to 0.4, which the soft
    // clip then turns into about 0.37.
    for (float& x : mix) x /= count;
    if (options.compress) soft_clip_in_place(mix.data(), mix.size(), MIX_SOFT_CLIP_THRESHOLD);
    return mix;
}

}  // namespace vlr::media
