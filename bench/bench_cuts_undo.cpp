// Times n cut edits made one by one, each inside the undo scope (one undo entry per cut), and then
// undoing all of them, for n = 10,000 and n = 20,000 cuts in shuffled order on one file. The
// ratio of the two per-edit costs shows how the cost grows (about 1.0 for log n per edit, 2.0 for
// a cost linear in n per edit).
#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using splicora::Fraction;
using namespace vlr::models;

namespace {

using vlr::bench::seconds;

struct Result {
    double add_s = 0;
    double undo_s = 0;
};

Result measure(const fs::path& source, int n) {
    // The source is long enough that n cuts of 1 s with 1 s gaps fit in it.
    auto container = std::make_shared<splicora::MediaContainer>(source.string());
    JoinModel join;
    CutsModel cuts;
    cuts.set_join_model(&join);
    join.add_container(container);
    cuts.set_media_container(join.primary_container());
    // Like the project model, something listens to every announcement.
    std::size_t announced = 0;
    QObject::connect(&cuts, &CutsModel::cuts_changed, [&announced](const GlobalCutList&) { ++announced; });
    UndoManager undo;

    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 rng(12345);
    std::shuffle(order.begin(), order.end(), rng);

    Result r;
    r.add_s = seconds([&] {
        for (const int i : order) {
            const double start = 2.0 * i + 0.5;
            cuts.undoable(undo_labels::add_cut_range(start, start + 1.0), &undo,
                          [&] { cuts.add_cut(start, start + 1.0); });
        }
    });
    if (undo.count() != n || cuts.build_snapshot()->cuts_of(0).size() != static_cast<std::size_t>(n)) {
        std::cerr << "unexpected history: " << undo.count() << " entries\n";
        std::exit(1);
    }
    r.undo_s = seconds([&] {
        while (undo.undo()) {}
    });
    if (!cuts.get_cuts().empty()) {
        std::cerr << "undo left cuts behind\n";
        std::exit(1);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const fs::path source =
        vlr::bench::cached_media("cuts_undo_audio_40002s_100hz.wav",
                                 {"-f", "lavfi", "-i", "anullsrc=r=100:cl=mono", "-t", "40002", "-c:a", "pcm_u8"});

    measure(source, 1000);  // warm-up
    const int small = 10000;
    const int large = 20000;
    const Result a = measure(source, small);
    const Result b = measure(source, large);
    const double per_edit_small = (a.add_s + a.undo_s) / small;
    const double per_edit_large = (b.add_s + b.undo_s) / large;
    std::printf("%d cuts: add %.1f ms, undo %.1f ms, total %.1f ms\n", small, a.add_s * 1e3, a.undo_s * 1e3,
                (a.add_s + a.undo_s) * 1e3);
    std::printf("%d cuts: add %.1f ms, undo %.1f ms, total %.1f ms\n", large, b.add_s * 1e3, b.undo_s * 1e3,
                (b.add_s + b.undo_s) * 1e3);
    std::printf("per-edit cost ratio (20k / 10k): %.2f\n", per_edit_large / per_edit_small);
    std::printf("cuts_undo: %.1f ms\n", (a.add_s + a.undo_s) * 1e3);
    return 0;
}
