#include "vlr/media/resample.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "splicora/splicora.h"

namespace vlr::media {

namespace {

void check(int err, const char* what) {
    if (err < 0) throw std::runtime_error(std::string(what) + ": " + splicora::av_error_text(err));
}

}  // namespace

std::size_t resampled_length(std::size_t count, int in_rate, int out_rate) {
    if (in_rate <= 0 || out_rate <= 0) throw std::invalid_argument("sample rates must be positive");
    const unsigned __int128 num = static_cast<unsigned __int128>(count) * static_cast<unsigned>(out_rate);
    return static_cast<std::size_t>((num + static_cast<unsigned>(in_rate) - 1) / static_cast<unsigned>(in_rate));
}

std::vector<float> resample_mono(const float* samples, std::size_t count, int in_rate, int out_rate) {
    std::vector<float> out;
    resample_mono_append(samples, count, in_rate, out_rate, out);
    return out;
}

void resample_mono_append(const float* samples, std::size_t count, int in_rate, int out_rate, std::vector<float>& out) {
    MonoResampler(in_rate, out_rate).append(samples, count, out);
}

MonoResampler::MonoResampler(int in_rate, int out_rate) : in_rate_(in_rate), out_rate_(out_rate) {
    if (in_rate <= 0 || out_rate <= 0) throw std::invalid_argument("sample rates must be positive");
}

void MonoResampler::append(const float* samples, std::size_t count, std::vector<float>& out) {
    const SamplePart whole{samples, count};
    append(std::span<const SamplePart>(&whole, 1), out);
}

void MonoResampler::append(std::span<const SamplePart> parts, std::vector<float>& out) {
    std::size_t count = 0;
    for (const SamplePart& part : parts) count += part.count;
    const std::size_t wanted = resampled_length(count, in_rate_, out_rate_);
    const std::size_t base = out.size();
    if (in_rate_ == out_rate_) {
        for (const SamplePart& part : parts) {
            if (part.samples)
                out.insert(out.end(), part.samples, part.samples + part.count);
            else
                out.resize(out.size() + part.count, 0.0f);
        }
        return;
    }
    if (count == 0) return;

    if (!swr_) {
        // One channel has the same layout packed and planar; the planar formats, which the
        // resampler works in, spare it a conversion copy on the way in and out.
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        SwrContext* raw = nullptr;
        check(swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLTP, out_rate_, &mono, AV_SAMPLE_FMT_FLTP, in_rate_, 0,
                                  nullptr),
              "Could not create the audio resampler");
        swr_.reset(raw);
    }
    // Initialising again drops whatever the previous block left in the filter, so every block is
    // resampled on its own; the filter bank itself is kept when the rates stay the same.
    check(swr_init(swr_.get()), "Could not initialise the audio resampler");
    SwrContext* const swr = swr_.get();

    // Each block is converted into the scratch buffer, whose size the resampler's bound for the
    // block gives, and what lies within the `wanted` samples is appended: `out` grows by exactly
    // the result and holds no samples past it, not even for a moment.
    std::size_t produced = 0;
    auto convert = [&](const float* in, int in_count) {
        const int room = swr_get_out_samples(swr, in_count);
        check(room, "Audio resampling failed");
        if (room == 0) return;
        if (scratch_.size() < static_cast<std::size_t>(room)) scratch_.resize(static_cast<std::size_t>(room));
        auto* dst = reinterpret_cast<uint8_t*>(scratch_.data());
        const auto* src = reinterpret_cast<const uint8_t*>(in);
        const int got = swr_convert(swr, &dst, room, in ? &src : nullptr, in_count);
        check(got, "Audio resampling failed");
        const std::size_t keep = std::min(static_cast<std::size_t>(got), wanted - produced);
        out.insert(out.end(), scratch_.data(), scratch_.data() + keep);
        produced += keep;
    };
    try {
        constexpr std::size_t block = 1 << 16;  // keeps the resampler's own buffers small
        for (const SamplePart& part : parts) {
            if (!part.samples && zeros_.size() < std::min(block, part.count))
                zeros_.assign(std::min(block, part.count), 0.0f);
            for (std::size_t offset = 0; offset < part.count;) {
                const std::size_t n = std::min(block, part.count - offset);
                convert(part.samples ? part.samples + offset : zeros_.data(), static_cast<int>(n));
                offset += n;
            }
        }
        convert(nullptr, 0);
    } catch (...) {
        out.resize(base);
        swr_.reset();
        throw;
    }
    // Exactly `wanted` samples: padded with zeros when the resampler gave fewer.
    out.resize(base + wanted, 0.0f);
}

}  // namespace vlr::media
