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

// The per-output sums of the filter over one stretch of outputs: out[m] = sum over the taps t of
// taps[t] * phases[tap_phase[t]][m + tap_shift[t]], for m in [0, count), count a multiple of 8.
struct FilterRun {
    const float* const* phases;
    const float* taps;
    const int* tap_phase;
    const int* tap_shift;
    std::size_t tap_count;
    std::size_t count;
    float* out;
};

void filter_plain(const FilterRun& r) {
    for (std::size_t m = 0; m < r.count; m += 8) {
        std::array<float, 8> acc{};
        for (std::size_t t = 0; t < r.tap_count; ++t) {
            const float* x = r.phases[r.tap_phase[t]] + m + static_cast<std::size_t>(r.tap_shift[t]);
            const float h = r.taps[t];
            for (std::size_t i = 0; i < 8; ++i) acc[i] += h * x[i];
        }
        std::copy(acc.begin(), acc.end(), r.out + m);
    }
}

#ifdef VLR_HAS_AVX2_FILTER

__attribute__((target("avx2,fma"))) void filter_avx2(const FilterRun& r) {
    std::size_t m = 0;
    // Four groups of eight outputs at once: each tap is loaded once for 32 sums that do not wait
    // for each other.
    for (; m + 32 <= r.count; m += 32) {
        __m256 a0 = _mm256_setzero_ps(), a1 = _mm256_setzero_ps(), a2 = _mm256_setzero_ps(), a3 = _mm256_setzero_ps();
        for (std::size_t t = 0; t < r.tap_count; ++t) {
            const float* x = r.phases[r.tap_phase[t]] + m + static_cast<std::size_t>(r.tap_shift[t]);
            const __m256 h = _mm256_broadcast_ss(r.taps + t);
            a0 = _mm256_fmadd_ps(h, _mm256_loadu_ps(x), a0);
            a1 = _mm256_fmadd_ps(h, _mm256_loadu_ps(x + 8), a1);
            a2 = _mm256_fmadd_ps(h, _mm256_loadu_ps(x + 16), a2);
            a3 = _mm256_fmadd_ps(h, _mm256_loadu_ps(x + 24), a3);
        }
        _mm256_storeu_ps(r.out + m, a0);
        _mm256_storeu_ps(r.out + m + 8, a1);
        _mm256_storeu_ps(r.out + m + 16, a2);
        _mm256_storeu_ps(r.out + m + 24, a3);
    }
    for (; m < r.count; m += 8) {
        __m256 a = _mm256_setzero_ps();
        for (std::size_t t = 0; t < r.tap_count; ++t) {
            const float* x = r.phases[r.tap_phase[t]] + m + static_cast<std::size_t>(r.tap_shift[t]);
            a = _mm256_fmadd_ps(_mm256_broadcast_ss(r.taps + t), _mm256_loadu_ps(x), a);
        }
        _mm256_storeu_ps(r.out + m, a);
    }
}
#endif

void filter(const FilterRun& r) {
#ifdef VLR_HAS_AVX2_FILTER
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (wide) return filter_avx2(r);
#endif
    filter_plain(r);
}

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

// The library's filter for dividing the rate by `factor`, applied directly: output m is
// sum over the taps t of taps[t] * x[factor * m - (first + t)], where the samples before the block
// are its first ones mirrored (x[-i] = x[i]) and those after it its last ones mirrored with the
// last repeated (x[n - 1 + i] = x[n - i]); the library gives (n + factor / 2) / factor samples of
// a block of n and the rest of the result is zeros, as with the library.
class Decimator {
public:
    // Measured from the library for in_rate = factor * out_rate; null where the measured filter
    // does not reproduce the library's result on the test blocks.
    static std::unique_ptr<Decimator> measure(int in_rate, int out_rate);

    // Whether a block of n samples is served (the mirrored edges lie within it).
    bool serves(std::size_t n) const { return n > 2 * reach_ + 2 * TILE_EXTRA; }
    // Appends the block's `wanted` outputs to `out` (n = the block's length, served).
    void append(std::span<const SamplePart> parts, std::size_t wanted, std::vector<float>& out) const;

private:
    static constexpr std::size_t TILE = 4096;        // outputs filtered at once (a multiple of 32)
    static constexpr std::size_t TILE_EXTRA = 1024;  // room for the rounding of the last tile

    Decimator(int factor, std::ptrdiff_t first, std::vector<float> taps);

    int factor_;
    std::ptrdiff_t first_;
    std::vector<float> taps_;
    std::vector<int> tap_phase_;         // (-(first + t)) mod factor
    std::vector<std::ptrdiff_t> tap_q_;  // (first + t + tap_phase) / factor
    std::ptrdiff_t q_min_ = 0, q_max_ = 0;
    std::size_t reach_ = 0;  // the largest |first + t|
};

Decimator::Decimator(int factor, std::ptrdiff_t first, std::vector<float> taps)
    : factor_(factor), first_(first), taps_(std::move(taps)) {
    for (std::size_t t = 0; t < taps_.size(); ++t) {
        const std::ptrdiff_t j = first_ + static_cast<std::ptrdiff_t>(t);
        const int r = static_cast<int>(((-j) % factor_ + factor_) % factor_);
        tap_phase_.push_back(r);
        tap_q_.push_back((j + r) / factor_);
        reach_ = std::max(reach_, static_cast<std::size_t>(j < 0 ? -j : j));
    }
    q_min_ = *std::min_element(tap_q_.begin(), tap_q_.end());
    q_max_ = *std::max_element(tap_q_.begin(), tap_q_.end());
}

void Decimator::append(std::span<const SamplePart> parts, std::size_t wanted, std::vector<float>& out) const {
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
    // One tile's outputs m0 .. m0 + count - 1 need the samples of phase r at indices
    // k0 + k of the phase (block index factor * (k0 + k) + r), k0 = m0 - q_max.
    std::vector<float> linear, phase_storage, results(TILE);
    std::vector<const float*> phases(static_cast<std::size_t>(factor_));
    std::vector<int> tap_shift(taps_.size());
    for (std::size_t t = 0; t < taps_.size(); ++t) tap_shift[t] = static_cast<int>(q_max_ - tap_q_[t]);
    const std::size_t base = out.size();
    out.reserve(base + wanted);
    for (std::size_t m0 = 0; m0 < given; m0 += TILE) {
        const std::size_t count = std::min(TILE, given - m0);
        const std::size_t padded = (count + 7) / 8 * 8;
        const std::ptrdiff_t k0 = static_cast<std::ptrdiff_t>(m0) - q_max_;
        const std::size_t phase_length = padded + static_cast<std::size_t>(q_max_ - q_min_);
        const std::ptrdiff_t from = f * k0;
        const std::ptrdiff_t to = from + f * static_cast<std::ptrdiff_t>(phase_length);
        linear.resize(static_cast<std::size_t>(to - from));
        // The part inside the block in one copy, the mirrored edges sample by sample.
        const std::ptrdiff_t inside_from = std::clamp<std::ptrdiff_t>(from, 0, sn);
        const std::ptrdiff_t inside_to = std::clamp<std::ptrdiff_t>(to, 0, sn);
        for (std::ptrdiff_t i = from; i < inside_from; ++i) linear[static_cast<std::size_t>(i - from)] = sample(i);
        if (inside_to > inside_from)
            block.copy(static_cast<std::size_t>(inside_from), static_cast<std::size_t>(inside_to),
                       linear.data() + (inside_from - from));
        for (std::ptrdiff_t i = std::max(inside_to, from); i < to; ++i)
            linear[static_cast<std::size_t>(i - from)] = sample(i);
        phase_storage.resize(phase_length * static_cast<std::size_t>(factor_));
        for (int r = 0; r < factor_; ++r) {
            float* dst = phase_storage.data() + static_cast<std::size_t>(r) * phase_length;
            for (std::size_t k = 0; k < phase_length; ++k)
                dst[k] = linear[k * static_cast<std::size_t>(factor_) + static_cast<std::size_t>(r)];
            phases[static_cast<std::size_t>(r)] = dst;
        }
        filter(FilterRun{phases.data(), taps_.data(), tap_phase_.data(), tap_shift.data(), taps_.size(), padded,
                         results.data()});
        out.insert(out.end(), results.data(), results.data() + count);
    }
    out.resize(base + wanted, 0.0f);
}

std::unique_ptr<Decimator> Decimator::measure(int in_rate, int out_rate) {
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
    const std::ptrdiff_t first = found.begin()->first;
    std::vector<float> taps(static_cast<std::size_t>(found.rbegin()->first - first + 1), 0.0f);
    for (const auto& [j, h] : found) taps[static_cast<std::size_t>(j - first)] = h;
    std::unique_ptr<Decimator> decimator(new Decimator(factor, first, std::move(taps)));
    // Noise blocks of every length modulo the factor, in parts with silence between them: the
    // filter, the mirrored edges and the number of samples the library gives must all agree.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> value(-0.5f, 0.5f);
    for (int extra = 0; extra < factor; ++extra) {
        const std::size_t n = 2 * decimator->reach_ + 2 * TILE_EXTRA + 1000 + static_cast<std::size_t>(extra);
        std::vector<float> noise(n);
        for (float& v : noise) v = value(random);
        const std::vector<SamplePart> parts = {
            {noise.data(), n / 3}, {nullptr, 17}, {noise.data() + n / 3 + 17, n - n / 3 - 17}};
        const std::size_t wanted = resampled_length(n, in_rate, out_rate);
        std::vector<float> expected, ours;
        swr_append(context, in_rate, out_rate, parts, wanted, scratch, zeros, expected);
        decimator->append(parts, wanted, ours);
        if (ours.size() != expected.size()) return nullptr;
        for (std::size_t i = 0; i < ours.size(); ++i)
            if (!(std::fabs(ours[i] - expected[i]) <= 1e-5f)) return nullptr;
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

bool has_decimator(int in_rate, int out_rate) { return decimator_for(in_rate, out_rate) != nullptr; }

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
