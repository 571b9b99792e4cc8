// Opus multipass resolution: 1,000 ordinary gaps (one of ten trivial, the rest two or three packets
// with a few surplus TOC positions each), reported per gap; and one pathological gap whose chains
// are cut by the partition search's beam.
#include "vlr/media/mp4_recovery/mp4_recovery_opus.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace vlr::media;

// The resolution's progress lines go to /dev/null while it runs; the benchmark's report does not.
void resolve_quietly(std::vector<OpusGap>& gaps) {
    // Text already waiting in stdout's buffer is written out first, or it would follow the
    // descriptor to /dev/null.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    resolve_gaps_multipass(gaps);
    // The progress lines may still sit in the buffer, so they are flushed before descriptor 1
    // points back at the real output.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(null);
    close(saved);
}

// The scores are plain arithmetic on the positions, so every run resolves the same input: s = 40
// and e = 120 give 280 zero crossings, an energy ratio of 60 and a peak of 1360.
OpusCandidate cand(std::int64_t s, std::int64_t e, int byte1) {
    OpusCandidate c;
    c.start_pos = s;
    c.end_pos = e;
    c.byte1 = byte1;
    c.zero_crossings = static_cast<std::int32_t>((s * 7) % 400);
    c.energy_ratio = static_cast<double>((e * 13) % 250);
    c.peak = static_cast<double>((s * 31 + e) % 30000);
    return c;
}

// A gap of `n` packets of about 120 bytes with TOC positions every 40 bytes: its slots hold every
// abutting pair the enumeration would give.
OpusGap ordinary_gap(std::int64_t start, int n) {
    OpusGap gap;
    gap.start_pos = start;
    gap.end_pos = start + 120 * n;
    gap.expected_packets = n;
    gap.pattern.assign(static_cast<std::size_t>(n), 4);
    gap.pattern.push_back(END_OF_GAP);
    gap.track_id = 4;
    std::vector<std::int64_t> tocs;
    // A single packet gets one TOC position; two packets get six (0, 40 ... 200 from the start).
    for (std::int64_t p = gap.start_pos; p < gap.end_pos; p += n == 1 ? 120 : 40) tocs.push_back(p);
    gap.toc_count = static_cast<int>(tocs.size());
    // Holds the positions where slot k may begin, which are the distinct ends of slot k - 1, so
    // that neighbouring candidates abut.
    std::vector<std::int64_t> starts = {gap.start_pos};
    for (int k = 0; k < n; ++k) {
        std::vector<OpusCandidate> list;
        std::vector<std::int64_t> ends;
        for (std::int64_t s : starts) {
            // The last slot has to close the gap, so each start gets one candidate, without the
            // 240-byte cap.
            if (k == n - 1) {
                list.push_back(cand(s, gap.end_pos, 0x28));
                continue;
            }
            for (std::int64_t e : tocs) {
                // Leaves at least 40 bytes for each later packet. With n = 2 and start 0, the
                // first slot ends at 40, 80, 120, 160 or 200.
                if (e > s && e - s <= 240 && gap.end_pos - e >= 40 * (n - k - 1)) {
                    list.push_back(cand(s, e, (e - s) % 120 == 0 ? 0x28 : 0x57));
                    ends.push_back(e);
                }
            }
        }
        gap.candidates.push_back(std::move(list));
        // Different starts can reach the same end, and std::unique drops only neighbouring
        // duplicates; a repeated start would repeat its candidates in the next slot.
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        starts = ends;
    }
    return gap;
}

void BM_ResolveOrdinaryGaps(benchmark::State& state) {
    constexpr int kGaps = 1000;
    for (auto _ : state) {
        // Resolving works on the gaps in place, so each iteration builds new ones off the clock.
        state.PauseTiming();
        std::vector<OpusGap> gaps;
        for (int g = 0; g < kGaps; ++g) gaps.push_back(ordinary_gap(g * 1000, g % 10 == 0 ? 1 : 2 + g % 2));
        std::stable_sort(gaps.begin(), gaps.end(),
                         [](const OpusGap& a, const OpusGap& b) { return a.excess_tocs() < b.excess_tocs(); });
        state.ResumeTiming();
        resolve_quietly(gaps);
        benchmark::DoNotOptimize(gaps.data());
    }
    state.SetItemsProcessed(state.iterations() * kGaps);
    // The inverted rate is time per gap: 2 iterations in one second show as 0.5 ms.
    state.counters["per_gap"] = benchmark::Counter(static_cast<double>(state.iterations() * kGaps),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResolveOrdinaryGaps)->Unit(benchmark::kMillisecond);

void BM_ResolvePathologicalGap(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        constexpr int kSlots = 30;
        constexpr std::int64_t kStep = 400;
        std::vector<OpusGap> gaps(1);
        OpusGap& gap = gaps[0];
        gap.end_pos = kSlots * kStep;
        gap.expected_packets = kSlots;
        gap.pattern.assign(kSlots, 4);
        gap.pattern.push_back(END_OF_GAP);
        gap.toc_count = 3000;
        gap.candidates.resize(kSlots);
        for (int k = 0; k < kSlots; ++k) {
            // Each inner boundary has 21 positions, 40 bytes either way in steps of 4, so an inner
            // slot holds 21 x 21 = 441 candidates and the chains multiply by 21 at each of the 29
            // boundaries.
            for (std::int64_t s = k * kStep - 40; s <= k * kStep + 40; s += 4) {
                if (s < 0 || (k == 0 && s != 0)) continue;
                for (std::int64_t e = (k + 1) * kStep - 40; e <= (k + 1) * kStep + 40; e += 4) {
                    if (k == kSlots - 1 && e != gap.end_pos) continue;
                    gap.candidates[static_cast<std::size_t>(k)].push_back(cand(s, e, 0x28));
                }
            }
        }
        state.ResumeTiming();
        resolve_quietly(gaps);
        benchmark::DoNotOptimize(gaps.data());
    }
}
BENCHMARK(BM_ResolvePathologicalGap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
