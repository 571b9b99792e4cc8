// One timeline redraw: the waveform row of a 1920-pixel view over a three-hour track (the column
// kernel over the maximum tree and the scene's list of ints), at zoom levels from the whole track
// down to one tree leaf per pixel. Target: under 2 ms per redraw at every level.
// Last line: "timeline_waveform: <slowest level, ms per redraw> ms".
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "vlr/core/fast_math/waveform.h"
#include "vlr/models/timeline/timeline_waveform.h"

namespace {

constexpr double TRACK_SECONDS = 3 * 3600.0;
constexpr int WIDTH = 1920;
constexpr int TRACK_HEIGHT = 68;

// The maximum tree of three hours of 16 kHz audio (2000 leaves per second, each leaf the peak of 8
// samples), made from leaf values directly: the samples themselves would take 700 MB.
std::vector<float> three_hour_tree() {
    const std::int64_t leaves = static_cast<std::int64_t>(TRACK_SECONDS * vlr::fast_math::MAX_TREE_LEAVES_PER_SECOND);
    std::int64_t n = 1;
    while (n < leaves) n *= 2;
    std::vector<float> tree(static_cast<std::size_t>(2 * n), 0.0f);
    std::uint32_t state = 777;
    for (std::int64_t k = 0; k < leaves; ++k) {
        state = state * 1664525u + 1013904223u;
        const double envelope = 0.2 + 0.8 * static_cast<double>((k / 20000) % 7) / 6.0;
        tree[static_cast<std::size_t>(n + k)] =
            static_cast<float>(envelope * static_cast<double>(state >> 8) / 16777216.0);
    }
    vlr::fast_math::calc_max_tree(n, tree);
    return tree;
}

}  // namespace

int main() {
    const std::vector<float> tree = three_hour_tree();
    const double levels[] = {TRACK_SECONDS / WIDTH, 1.0, 0.1, 0.01, 0.001, 0.0005};
    double slowest = 0.0;
    for (double spp : levels) {
        const double visible = spp * WIDTH;
        const int redraws = 400;
        double best = 1e300, total = 0.0;
        long long sink = 0;
        for (int i = 0; i < redraws; ++i) {
            // Scroll across the track so that every redraw reads other parts of the tree.
            const double offset = std::max(0.0, (TRACK_SECONDS - visible)) * i / redraws;
            const auto start = std::chrono::steady_clock::now();
            const auto columns = vlr::models::single_file_waveform(
                tree, vlr::models::WaveformView{WIDTH, TRACK_HEIGHT, offset, spp}, 1.0);
            const QVariantList row = vlr::models::waveform_to_variant_list(columns);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            sink += row.size() + row[WIDTH / 2].toInt();
            best = std::min(best, ms);
            total += ms;
        }
        const double mean = total / redraws;
        slowest = std::max(slowest, mean);
        std::printf("%10.4f s/px (%9.1f s visible): %.3f ms per redraw (best %.3f ms) [%lld]\n", spp, visible, mean,
                    best, sink % 10);
    }
    std::printf("target: under 2 ms per redraw: %s\n", slowest < 2.0 ? "met" : "MISSED");
    std::printf("timeline_waveform: %.3f ms\n", slowest);
    return 0;
}
