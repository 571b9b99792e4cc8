// Waveform drawing cost: building the maximum tree of one hour of 16 kHz analysis audio, and drawing
// one 2000-column timeline row from it at several zoom levels (whole hour, one minute, ten seconds).
// Last line: "waveform_columns: <microseconds per 2000-column row, whole hour> us".
#include "vlr/core/fast_math/waveform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::size_t SAMPLE_RATE = 16000;
constexpr std::size_t ONE_HOUR = 3600 * SAMPLE_RATE;
constexpr std::int64_t COLUMNS = 2000;
constexpr std::int64_t TRACK_HEIGHT = 68;

// Speech-like test signal: a few tones under a slowly varying envelope plus deterministic noise.
const std::vector<float>& one_hour_of_samples() {
    static const std::vector<float> samples = [] {
        std::vector<float> s(ONE_HOUR);
        std::uint32_t state = 12345;
        for (std::size_t i = 0; i < s.size(); ++i) {
            state = state * 1664525u + 1013904223u;
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            const double envelope = 0.5 + 0.5 * std::sin(t * 0.7);
            const double noise = (static_cast<double>(state >> 8) / 16777216.0 - 0.5) * 0.1;
            s[i] = static_cast<float>(envelope * (0.6 * std::sin(t * 1382.3) + 0.2 * std::sin(t * 3141.6)) + noise);
        }
        return s;
    }();
    return samples;
}

const std::vector<float>& one_hour_tree() {
    static const std::vector<float> tree = vlr::build_max_tree(one_hour_of_samples());
    return tree;
}

void BM_BuildMaxTreeOneHour(benchmark::State& state) {
    const auto& samples = one_hour_of_samples();
    for (auto _ : state) {
        auto tree = vlr::build_max_tree(samples);
        benchmark::DoNotOptimize(tree.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(samples.size()));
}
BENCHMARK(BM_BuildMaxTreeOneHour)->Unit(benchmark::kMillisecond);

// Argument: seconds shown across the 2000 columns.
void BM_DrawRow2000(benchmark::State& state) {
    const auto& tree = one_hour_tree();
    const double span = static_cast<double>(state.range(0));
    const double zoom = span / static_cast<double>(COLUMNS);
    const double start = span >= 3600.0 ? 0.0 : 1800.0;
    std::vector<std::int32_t> row(COLUMNS);
    for (auto _ : state) {
        vlr::fast_math::calc_waveform_loop(COLUMNS, TRACK_HEIGHT, 1.0, start, zoom, tree, row);
        benchmark::DoNotOptimize(row.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * COLUMNS);
}
BENCHMARK(BM_DrawRow2000)->Arg(3600)->Arg(60)->Arg(10)->Unit(benchmark::kMicrosecond);

// Keeps the console output and remembers the mean real time of each run.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                real_time_us[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                                     benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                                     benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> real_time_us;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    one_hour_tree();  // built once before timing
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto it = reporter.real_time_us.find("BM_DrawRow2000/3600");
    if (it == reporter.real_time_us.end()) {
        std::printf("waveform_columns: not measured\n");
        return 0;
    }
    std::printf("waveform_columns: %.3f us\n", it->second);
    return 0;
}
