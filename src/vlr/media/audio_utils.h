// Channel layouts and mixing of decoded audio.
//
// Decoded audio travels through the program as a SampleMatrix: planar float32, one row per channel,
// one column per sample instant, at the source stream's own rate. Only three layouts exist here,
// "mono" (1 channel), "stereo" (2: left, right) and "5.1" (6, FFmpeg's order: front left, front
// right, front centre, low-frequency effects, left surround, right surround); every other channel
// count is refused. All functions are pure and may be called from any thread.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vlr::media {

inline constexpr int STEREO_CHANNELS = 2;
inline constexpr int SURROUND_5_1_CHANNELS = 6;

// Planar float32 samples: row c holds channel c, rows stored one after the other.
struct SampleMatrix {
    int channels = 0;
    std::size_t samples = 0;
    std::vector<float> data;  // channels * samples values, data[c * samples + i]

    SampleMatrix() = default;
    // A zero-filled matrix of the given shape.
    SampleMatrix(int channel_count, std::size_t sample_count)
        : channels(channel_count),
          samples(sample_count),
          data(static_cast<std::size_t>(channel_count < 0 ? 0 : channel_count) * sample_count, 0.0f) {}

    float* row(int channel) { return data.data() + static_cast<std::size_t>(channel) * samples; }
    const float* row(int channel) const { return data.data() + static_cast<std::size_t>(channel) * samples; }
    float& at(int channel, std::size_t i) { return row(channel)[i]; }
    float at(int channel, std::size_t i) const { return row(channel)[i]; }
};

// A channel count no layout has (layout_from_channels), with a fixed message. It comes from the
// source file, not from a fault of the program, so it is a runtime error.
class AssertionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Audio whose channel count the up- and downmix steps cannot take (empty message); like
// AssertionError it comes from the source file.
class UnsupportedChannelsError : public std::runtime_error {
public:
    UnsupportedChannelsError() : std::runtime_error("") {}
};

inline constexpr const char* INVALID_LAYOUT_MESSAGE =
    "Invalid audio track layout. Some audio formats are not supported.";
inline constexpr const char* NO_TRACKS_TO_MIX_MESSAGE = "No tracks to mix";

// 1 -> "mono", 2 -> "stereo", 6 -> "5.1"; any other count throws AssertionError(INVALID_LAYOUT_MESSAGE).
std::string layout_from_channels(int channels);

// The inverse, exact and case-sensitive; any other name throws std::invalid_argument (empty message).
int channels_from_layout(std::string_view layout);

// One step up: 1 -> 2 (the row duplicated), 2 -> 6 (four silent rows appended).
// Other channel counts throw UnsupportedChannelsError.
SampleMatrix upmix(const SampleMatrix& audio);

// One step down: 2 -> 1 (mean of left and right), 6 -> 2 (left = FL + 0.5 FC + 0.25 LS,
// right = FR + 0.5 FC + 0.25 RS; LFE dropped; not renormalised or clipped).
// Other channel counts throw UnsupportedChannelsError.
SampleMatrix downmix(const SampleMatrix& audio);

// The matrix brought to the channel count of `layout` by repeated upmix/downmix steps. The layout
// name is checked first (an unknown name throws std::invalid_argument). When no step is needed the argument itself is returned (moved, no copy).
SampleMatrix channel_conversion(SampleMatrix audio, std::string_view layout);

// The values of channel_conversion(audio, "mono") written into `out` (resized to audio.samples),
// reusing its storage. Same refusals as channel_conversion.
void fold_to_mono(const SampleMatrix& audio, std::vector<float>& out);
// The same fold for `count` columns given as one pointer per channel (1, 2 or 6 of them), written
// to out[0, count). Other channel counts throw UnsupportedChannelsError.
void fold_rows_to_mono(const float* const* rows, int channels, std::size_t count, float* out);

// threshold * tanh(x / threshold) for every sample, in place. The threshold must be positive.
void soft_clip_in_place(float* samples, std::size_t count, float threshold = 0.8f);
std::vector<float> soft_clip(std::vector<float> samples, float threshold = 0.8f);

struct MixOptions {
    bool normalize = true;
    double target_rms = 0.1;     // about -20 dBFS
    double min_peak_db = -30.0;  // tracks whose peak is below this level are left out
    bool compress = true;        // soft clip of a mix of several tracks
};

// The factor that normalisation scales the track by to reach `target_rms`: 1 for a (nearly) silent
// track, which is left as it is. mix_audio multiplies every sample of a normalised track by it.
float normalization_gain(std::span<const float> track, double target_rms);

// Mixes mono tracks of equal length into one (see the module notes in the source for the rules).
// An empty list throws std::invalid_argument(NO_TRACKS_TO_MIX_MESSAGE). A track that is returned
// without scaling is the caller's own track, moved out of `tracks`.
std::vector<float> mix_audio(std::vector<std::vector<float>> tracks, const MixOptions& options = {});

}  // namespace vlr::media
