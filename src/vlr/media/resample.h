// Band-limited resampling of one-channel float32 audio (FFmpeg's libswresample, windowed sinc).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "splicora/splicora.h"

namespace vlr::media {

// Resamples `count` samples from `in_rate` to `out_rate` Hz as one independent block (no filter
// state survives the call). The result has exactly ceil(count * out_rate / in_rate) samples: the
// resampler's output is padded with zeros or cut to that length; there is no gain scaling. Equal
// rates return the input unchanged. Throws std::runtime_error when the resampler fails and
// std::invalid_argument for rates that are not positive.
std::vector<float> resample_mono(const float* samples, std::size_t count, int in_rate, int out_rate);

// As resample_mono, appending the result to `out` (whose earlier content is kept).
void resample_mono_append(const float* samples, std::size_t count, int in_rate, int out_rate, std::vector<float>& out);

// A stretch of a block given in parts: `count` samples from `samples`, or `count` zeros where
// `samples` is null.
struct SamplePart {
    const float* samples = nullptr;
    std::size_t count = 0;
};

// resample_mono_append for many blocks at one pair of rates, reusing one resampler: each block is
// still resampled on its own, with the same result. Used by one thread at a time.
//
// Where the rate is divided by 2 or 3 (48 or 32 kHz to 16 kHz) and the processor has AVX2 and FMA,
// the block goes through a decimator of this file's own that applies the library resampler's
// filter for that ratio, measured once from the library (its response to single impulses), and
// sums it in the library's order: only every second or third output of the filter is computed,
// straight from the samples (the library copies them into its own buffer first). It is used only
// when its result on test blocks, edges included, is the library's to the bit; otherwise the
// library's resampler is.
class Decimator;
class MonoResampler {
public:
    // Throws std::invalid_argument for rates that are not positive.
    MonoResampler(int in_rate, int out_rate);
    void append(const float* samples, std::size_t count, std::vector<float>& out);
    // The block made of `parts` one after the other, resampled as append resamples it when it is
    // given whole (the resampler takes its input in pieces either way), without putting it together.
    void append(std::span<const SamplePart> parts, std::vector<float>& out);

private:
    int in_rate_;
    int out_rate_;
    const Decimator* decimator_ = nullptr;  // the exact-ratio path, where it serves these rates
    splicora::SwrContextPtr swr_;
    std::vector<float> scratch_;
    std::vector<float> zeros_;  // the silent parts' input
};

// ceil(count * out_rate / in_rate), computed exactly in integers.
std::size_t resampled_length(std::size_t count, int in_rate, int out_rate);

// The library's own resampler for a block, as MonoResampler uses it where no decimator serves the
// rates (for comparisons).
void library_resample_append(std::span<const SamplePart> parts, int in_rate, int out_rate, std::vector<float>& out);

}  // namespace vlr::media
