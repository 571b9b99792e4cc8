#include "vlr/media/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "splicora/splicora.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VLR_HAS_AVX2_FILTER 1
#endif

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

namespace {

// The samples of a block given in parts, by their index in the block.
class PartsReader {
public:
    explicit PartsReader(std::span<const SamplePart> parts) : parts_(parts) {
        std::size_t at = 0;
        starts_.reserve(parts.size() + 1);
        for (const SamplePart& part : parts) {
            starts_.push_back(at);
            at += part.count;
        }
        starts_.push_back(at);
    }
    std::size_t size() const { return starts_.back(); }
    // Samples [from, to) of the block (within it) into `dst`.
    void copy(std::size_t from, std::size_t to, float* dst) const {
        std::size_t k = part_of(from);
        while (from < to) {
            while (starts_[k + 1] <= from) ++k;
            const std::size_t n = std::min(to, starts_[k + 1]) - from;
            const SamplePart& part = parts_[k];
            if (part.samples)
                std::copy_n(part.samples + (from - starts_[k]), n, dst);
            else
                std::fill_n(dst, n, 0.0f);
            dst += n;
            from += n;
        }
    }
    // Where samples [from, to) of the block lie, when one part of samples holds them all.
    const float* contiguous(std::size_t from, std::size_t to) const {
        const std::size_t k = part_of(from);
        const SamplePart& part = parts_[k];
        if (!part.samples || to > starts_[k + 1]) return nullptr;
        return part.samples + (from - starts_[k]);
    }
    float at(std::size_t i) const {
        const SamplePart& part = parts_[part_of(i)];
        return part.samples ? part.samples[i - starts_[part_of(i)]] : 0.0f;
    }

private:
    std::size_t part_of(std::size_t i) const {
        // The last part starting at or before i (parts of no samples are passed over).
        const auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, i);
        return static_cast<std::size_t>(it - starts_.begin()) - 1;
    }
    std::span<const SamplePart> parts_;
    std::vector<std::size_t> starts_;
};

#ifdef VLR_HAS_AVX2_FILTER
// The outputs of one stretch: out[k] is the dot product of the filter (`length` taps, a multiple
// of 8) with the samples from in + k * factor on, summed as the library sums it with these
// instructions: eight running sums of fused multiply-adds over the taps in order, tap i in sum
// i mod 8, then the sums added in halves (i with i + 4, then i with i + 2, then the last two).
// Four outputs at a time, so that their sums do not wait for each other.
__attribute__((target("avx2,fma"))) inline float reduce(__m256 a) {
    const __m128 t = _mm_add_ps(_mm256_castps256_ps128(a), _mm256_extractf128_ps(a, 1));
    const __m128 u = _mm_add_ps(t, _mm_movehl_ps(t, t));
    return _mm_cvtss_f32(_mm_add_ss(u, _mm_shuffle_ps(u, u, 1)));
}

__attribute__((target("avx2,fma"))) void dot_products(const float* in, std::size_t factor, const float* taps,
                                                      std::size_t length, std::size_t count, float* out) {
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4) {
        const float* x0 = in + k * factor;
        const float* x1 = x0 + factor;
        const float* x2 = x1 + factor;
        const float* x3 = x2 + factor;
        __m256 a0 = _mm256_setzero_ps(), a1 = _mm256_setzero_ps(), a2 = _mm256_setzero_ps(), a3 = _mm256_setzero_ps();
        for (std::size_t i = 0; i < length; i += 8) {
            const __m256 h = _mm256_loadu_ps(taps + i);
            a0 = _mm256_fmadd_ps(_mm256_loadu_ps(x0 + i), h, a0);
            a1 = _mm256_fmadd_ps(_mm256_loadu_ps(x1 + i), h, a1);
            a2 = _mm256_fmadd_ps(_mm256_loadu_ps(x2 + i), h, a2);
            a3 = _mm256_fmadd_ps(_mm256_loadu_ps(x3 + i), h, a3);
        }
        out[k] = reduce(a0);
        out[k + 1] = reduce(a1);
        out[k + 2] = reduce(a2);
        out[k + 3] = reduce(a3);
    }
    for (; k < count; ++k) {
        const float* x = in + k * factor;
        __m256 a = _mm256_setzero_ps();
        for (std::size_t i = 0; i < length; i += 8)
            a = _mm256_fmadd_ps(_mm256_loadu_ps(x + i), _mm256_loadu_ps(taps + i), a);
        out[k] = reduce(a);
    }
}

// The library sums in that order where the processor has these instructions (and otherwise in
// another): only then is this decimator used.
bool has_wide_fma() {
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return wide;
}
#else
bool has_wide_fma() { return false; }
#endif

void check_swr(int err, const char* what) { check(err, what); }

// The library's resampler on one block, in the context given (made on first use): the block on
// its own, its result cut or padded with zeros to `wanted` samples.
void swr_append(splicora::SwrContextPtr& context, int in_rate, int out_rate, std::span<const SamplePart> parts,
                std::size_t wanted, std::vector<float>& scratch, std::vector<float>& zeros, std::vector<float>& out) {
    const std::size_t base = out.size();
    if (!context) {
        // One channel has the same layout packed and planar; the planar formats, which the
        // resampler works in, spare it a conversion copy on the way in and out.
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        SwrContext* raw = nullptr;
        check_swr(swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLTP, out_rate, &mono, AV_SAMPLE_FMT_FLTP, in_rate, 0,
                                      nullptr),
                  "Could not create the audio resampler");
        context.reset(raw);
    }
    // Initialising again drops whatever the previous block left in the filter, so every block is
    // resampled on its own; the filter bank itself is kept when the rates stay the same.
    check_swr(swr_init(context.get()), "Could not initialise the audio resampler");
    SwrContext* const swr = context.get();

    // Each block is converted into the scratch buffer, whose size the resampler's bound for the
    // block gives, and what lies within the `wanted` samples is appended: `out` grows by exactly
    // the result and holds no samples past it, not even for a moment.
    std::size_t produced = 0;
    auto convert = [&](const float* in, int in_count) {
        const int room = swr_get_out_samples(swr, in_count);
        check_swr(room, "Audio resampling failed");
        if (room == 0) return;
        if (scratch.size() < static_cast<std::size_t>(room)) scratch.resize(static_cast<std::size_t>(room));
        auto* dst = reinterpret_cast<uint8_t*>(scratch.data());
        const auto* src = reinterpret_cast<const uint8_t*>(in);
        const int got = swr_convert(swr, &dst, room, in ? &src : nullptr, in_count);
        check_swr(got, "Audio resampling failed");
        const std::size_t keep = std::min(static_cast<std::size_t>(got), wanted - produced);
        out.insert(out.end(), scratch.data(), scratch.data() + keep);
        produced += keep;
    };
    try {
        constexpr std::size_t block = 1 << 16;  // keeps the resampler's own buffers small
        for (const SamplePart& part : parts) {
            if (!part.samples && zeros.size() < std::min(block, part.count))
                zeros.assign(std::min(block, part.count), 0.0f);
            for (std::size_t offset = 0; offset < part.count;) {
                const std::size_t n = std::min(block, part.count - offset);
                convert(part.samples ? part.samples + offset : zeros.data(), static_cast<int>(n));
                offset += n;
            }
        }
        convert(nullptr, 0);
    } catch (...) {
        out.resize(base);
        context.reset();
        throw;
    }
    // Exactly `wanted` samples: padded with zeros when the resampler gave fewer.
    out.resize(base + wanted, 0.0f);
}

}  // namespace

// The library's filter for dividing the rate by `factor`, applied directly: output m is the dot
// product of the taps with samples factor * m - last .. factor * m - first of the block, where the
// samples before the block are its first ones mirrored (x[-i] = x[i]) and those after it its last
// ones mirrored with the last repeated (x[n - 1 + i] = x[n - i]); the library gives
// (n + factor / 2) / factor samples of a block of n and the rest of the result is zeros, as with
// the library. Summed in the library's order (see dot_products), the result is the library's to
// the bit.
class Decimator {
public:
    // Measured from the library for in_rate = factor * out_rate; null where the measured filter
    // does not reproduce the library's result to the bit on the test blocks.
    static std::unique_ptr<Decimator> measure(int in_rate, int out_rate);

    // Whether a block of n samples is served (the mirrored edges lie within it).
    bool serves(std::size_t n) const { return n > 2 * taps_.size() + 64; }
    // Appends the block's `wanted` outputs to `out` (a block it serves).
    void append(std::span<const SamplePart> parts, std::size_t wanted, std::vector<float>& out) const;

private:
    static constexpr std::size_t TILE = 4096;  // outputs made at once

    Decimator(int factor, std::ptrdiff_t last, std::vector<float> taps)
        : factor_(factor), last_(last), taps_(std::move(taps)) {}

    int factor_;
    std::ptrdiff_t last_;      // output m starts at sample factor * m - last
    std::vector<float> taps_;  // in the order of the samples, padded with zeros to a multiple of 8
};

void Decimator::append(std::span<const SamplePart> parts, std::size_t wanted, std::vector<float>& out) const {
#ifdef VLR_HAS_AVX2_FILTER
    const PartsReader block(parts);
    const std::size_t n = block.size();
    const auto sn = static_cast<std::ptrdiff_t>(n);
    const auto f = static_cast<std::ptrdiff_t>(factor_);
    const std::size_t given =
        std::min(wanted, (n + static_cast<std::size_t>(factor_ / 2)) / static_cast<std::size_t>(factor_));
    // The block's samples by index, mirrored on either side of it.
    auto sample = [&](std::ptrdiff_t i) {
        if (i < 0) i = -i;
        if (i >= sn) i = 2 * sn - 1 - i;
        return block.at(static_cast<std::size_t>(i));
    };
    std::vector<float> linear, results(TILE);
    const std::size_t base = out.size();
    out.reserve(base + wanted);
    for (std::size_t m0 = 0; m0 < given; m0 += TILE) {
        const std::size_t count = std::min(TILE, given - m0);
        // Samples [from, to) of the block feed these outputs: read where they lie when they lie in
        // one part of samples, else put together (with the mirrored edges and silent parts).
        const std::ptrdiff_t from = f * static_cast<std::ptrdiff_t>(m0) - last_;
        const std::ptrdiff_t to =
            from + f * static_cast<std::ptrdiff_t>(count - 1) + static_cast<std::ptrdiff_t>(taps_.size());
        const float* in = nullptr;
        if (from >= 0 && to <= sn) in = block.contiguous(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        if (!in) {
            linear.resize(static_cast<std::size_t>(to - from));
            const std::ptrdiff_t inside_from = std::clamp<std::ptrdiff_t>(from, 0, sn);
            const std::ptrdiff_t inside_to = std::clamp<std::ptrdiff_t>(to, 0, sn);
            for (std::ptrdiff_t i = from; i < inside_from; ++i) linear[static_cast<std::size_t>(i - from)] = sample(i);
            if (inside_to > inside_from)
                block.copy(static_cast<std::size_t>(inside_from), static_cast<std::size_t>(inside_to),
                           linear.data() + (inside_from - from));
            for (std::ptrdiff_t i = std::max(inside_to, from); i < to; ++i)
                linear[static_cast<std::size_t>(i - from)] = sample(i);
            in = linear.data();
        }
        dot_products(in, static_cast<std::size_t>(factor_), taps_.data(), taps_.size(), count, results.data());
        out.insert(out.end(), results.data(), results.data() + count);
    }
    out.resize(base + wanted, 0.0f);
#else
    (void)parts;
    (void)wanted;
    (void)out;
    throw std::logic_error("no decimator on this processor");
#endif
}

std::unique_ptr<Decimator> Decimator::measure(int in_rate, int out_rate) {
    if (!has_wide_fma()) return nullptr;
    const int factor = in_rate / out_rate;
    // Single impulses at each phase, far from the block's edges, give every tap.
    const std::size_t length = 8192 * static_cast<std::size_t>(factor);
    const std::size_t at = length / 2;
    std::map<std::ptrdiff_t, float> found;
    splicora::SwrContextPtr context;
    std::vector<float> scratch, zeros, in(length, 0.0f), response;
    for (int p = 0; p < factor; ++p) {
        std::fill(in.begin(), in.end(), 0.0f);
        in[at + static_cast<std::size_t>(p)] = 1.0f;
        response.clear();
        const SamplePart whole{in.data(), in.size()};
        swr_append(context, in_rate, out_rate, std::span<const SamplePart>(&whole, 1),
                   resampled_length(length, in_rate, out_rate), scratch, zeros, response);
        for (std::size_t m = 0; m < response.size(); ++m)
            if (response[m] != 0.0f)
                found[static_cast<std::ptrdiff_t>(m) * factor - static_cast<std::ptrdiff_t>(at) - p] = response[m];
    }
    if (found.empty() || found.rbegin()->first - found.begin()->first > 4096) return nullptr;
    // Output m is sum over j of h[j] * x[factor * m - j]: in the order of the samples, from j = last
    // down to the first j, padded with zeros to a multiple of 8.
    const std::ptrdiff_t first = found.begin()->first;
    const std::ptrdiff_t last = found.rbegin()->first;
    std::vector<float> taps(static_cast<std::size_t>((last - first + 1 + 7) / 8 * 8), 0.0f);
    for (const auto& [j, h] : found) taps[static_cast<std::size_t>(last - j)] = h;
    std::unique_ptr<Decimator> decimator(new Decimator(factor, last, std::move(taps)));
    // Noise blocks of every length modulo the factor, in parts with silence between them: the
    // filter, the mirrored edges and the number of samples the library gives must all agree.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> value(-0.5f, 0.5f);
    for (int extra = 0; extra < factor; ++extra) {
        const std::size_t n = 3 * TILE * static_cast<std::size_t>(factor) + 1000 + static_cast<std::size_t>(extra);
        std::vector<float> noise(n);
        for (float& v : noise) v = value(random);
        const std::vector<SamplePart> parts = {
            {noise.data(), n / 3}, {nullptr, 17}, {noise.data() + n / 3 + 17, n - n / 3 - 17}};
        const std::size_t wanted = resampled_length(n, in_rate, out_rate);
        std::vector<float> expected, ours;
        swr_append(context, in_rate, out_rate, parts, wanted, scratch, zeros, expected);
        decimator->append(parts, wanted, ours);
        if (ours != expected) return nullptr;
    }
    return decimator;
}

namespace {

// One decimator for each pair of rates it serves, measured on first use.
const Decimator* decimator_for(int in_rate, int out_rate) {
    if (in_rate <= 0 || out_rate <= 0 || in_rate % out_rate != 0) return nullptr;
    const int factor = in_rate / out_rate;
    if (factor != 2 && factor != 3) return nullptr;
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::unique_ptr<Decimator>> made;
    const std::lock_guard lock(mutex);
    auto it = made.find({in_rate, out_rate});
    if (it == made.end()) {
        std::unique_ptr<Decimator> decimator;
        try {
            decimator = Decimator::measure(in_rate, out_rate);
        } catch (const std::exception&) {
            // The library's resampler is used then (and reports its own failure).
        }
        it = made.emplace(std::pair{in_rate, out_rate}, std::move(decimator)).first;
    }
    return it->second.get();
}

}  // namespace

void library_resample_append(std::span<const SamplePart> parts, int in_rate, int out_rate, std::vector<float>& out) {
    std::size_t count = 0;
    for (const SamplePart& part : parts) count += part.count;
    if (count == 0) return;
    splicora::SwrContextPtr context;
    std::vector<float> scratch, zeros;
    swr_append(context, in_rate, out_rate, parts, resampled_length(count, in_rate, out_rate), scratch, zeros, out);
}

MonoResampler::MonoResampler(int in_rate, int out_rate) : in_rate_(in_rate), out_rate_(out_rate) {
    if (in_rate <= 0 || out_rate <= 0) throw std::invalid_argument("sample rates must be positive");
    decimator_ = decimator_for(in_rate, out_rate);
}

void MonoResampler::append(const float* samples, std::size_t count, std::vector<float>& out) {
    const SamplePart whole{samples, count};
    append(std::span<const SamplePart>(&whole, 1), out);
}

void MonoResampler::append(std::span<const SamplePart> parts, std::vector<float>& out) {
    std::size_t count = 0;
    for (const SamplePart& part : parts) count += part.count;
    const std::size_t wanted = resampled_length(count, in_rate_, out_rate_);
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
    if (decimator_ && decimator_->serves(count)) {
        decimator_->append(parts, wanted, out);
        return;
    }
    swr_append(swr_, in_rate_, out_rate_, parts, wanted, scratch_, zeros_, out);
}

}  // namespace vlr::media
