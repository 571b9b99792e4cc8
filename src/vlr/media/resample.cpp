#include "vlr/media/resample.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "splicora/ffmpeg_raii.h"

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
    const std::size_t wanted = resampled_length(count, in_rate, out_rate);
    const std::size_t base = out.size();
    if (in_rate == out_rate) {
        out.insert(out.end(), samples, samples + count);
        return;
    }
    if (count == 0) return;

    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* raw = nullptr;
    check(swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, out_rate, &mono, AV_SAMPLE_FMT_FLT, in_rate, 0, nullptr),
          "Could not create the audio resampler");
    splicora::SwrContextPtr swr(raw);
    check(swr_init(swr.get()), "Could not initialise the audio resampler");

    std::size_t produced = 0;
    // Converts one block (nullptr: flushes the filter's delay line) straight behind what `out`
    // holds; it is grown to what the resampler says it may hand out, so every call consumes its
    // whole input.
    auto convert = [&](const float* in, int in_count) {
        const int room = swr_get_out_samples(swr.get(), in_count);
        check(room, "Audio resampling failed");
        if (room == 0) return;
        out.resize(base + produced + static_cast<std::size_t>(room));
        auto* dst = reinterpret_cast<uint8_t*>(out.data() + base + produced);
        const auto* src = reinterpret_cast<const uint8_t*>(in);
        const int got = swr_convert(swr.get(), &dst, room, in ? &src : nullptr, in_count);
        check(got, "Audio resampling failed");
        produced += static_cast<std::size_t>(got);
    };
    try {
        std::size_t offset = 0;
        constexpr std::size_t block = 1 << 16;  // keeps the resampler's own buffers small
        while (offset < count) {
            const std::size_t n = std::min(block, count - offset);
            convert(samples + offset, static_cast<int>(n));
            offset += n;
        }
        convert(nullptr, 0);
    } catch (...) {
        out.resize(base);
        throw;
    }
    // Exactly `wanted` samples: padded with zeros or cut.
    out.resize(base + std::min(produced, wanted));
    out.resize(base + wanted, 0.0f);
}

}  // namespace vlr::media
