// Peak memory of opening projects with huge cut lists, each measured in a child process of its own
// (its peak resident size, less that of the bare child): the file read by the project serializer,
// then the whole load as the workspace makes it (the read, the state handed over with the media
// request and kept while the media opens, then applied to the project model and its cuts). The projects hold cuts
// written with 17-digit numbers, which pass the reader's own bound:
//
// - 5,000,000 cuts (about 200 MB), which the load refuses;
// - 200,000 cuts as the program saves them (indented), which it loads.
//
// The bound the whole load keeps is about 4 times the file plus a constant. Last, what the process
// keeps resident once the whole load has returned (more than before it), which for a refused file
// is the allocator's pools, unless they are given back.
#include "bench_support.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/core/json_io.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/project/project_serializer.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace vlr;

namespace {

using bench::ChildRun;
using bench::run_in_child;

// A project of `count` cuts of half a millisecond, one every millisecond, over `media`: every time
// with 17 digits.
void write_cuts_project(const fs::path& path, const fs::path& media, int count, bool indented) {
    std::ofstream out(path, std::ios::binary);
    out << "{\"version\": \"1.0\", \"media_path\": " << json_dumps(Json(media.string())) << ", \"cuts\": [";
    char buffer[96];
    for (int i = 0; i < count; ++i) {
        const double start = i / 1000.0 + 1.0 / 3000.0;
        const double end = start + 1.0 / 2000.0;
        if (indented)
            std::snprintf(buffer, sizeof buffer, "%s\n    [\n      %.17g,\n      %.17g\n    ]", i ? "," : "", start,
                          end);
        else
            std::snprintf(buffer, sizeof buffer, "%s[%.17g,%.17g]", i ? "," : "", start, end);
        out << buffer;
    }
    out << "]}";
}

struct Figure {
    double peak_mb = 0.0;
    bool loaded = false;
};

Figure measure(const std::function<bool()>& load, long baseline_kib) {
    const ChildRun run = run_in_child([&] { return load() ? 0 : 3; });
    return {static_cast<double>(run.peak_kib - baseline_kib) * 1024 / 1e6, run.exit_status == 0};
}

// The resident memory a child gains over the load (MB), measured once it has returned.
double kept_after(const std::function<bool()>& load) {
    int fds[2];
    if (::pipe(fds) != 0) return -1.0;
    run_in_child([&] {
        const long before = bench::resident_memory_kib();
        (void)load();
        const double kept = static_cast<double>(bench::resident_memory_kib() - before) * 1024 / 1e6;
        return ::write(fds[1], &kept, sizeof kept) == static_cast<ssize_t>(sizeof kept) ? 0 : 1;
    });
    double kept = -1.0;
    if (::read(fds[0], &kept, sizeof kept) != static_cast<ssize_t>(sizeof kept)) kept = -1.0;
    ::close(fds[0]);
    ::close(fds[1]);
    return kept;
}

bool read_only(const fs::path& path) {
    models::ProjectSerializer serializer;
    return serializer.load_project(path.string()).has_value();
}

// The workspace's load, over media already open: the state that comes with the media request is
// kept, as the media session keeps it while it opens the files, and applied once the read is over.
bool whole_load(const fs::path& path, const fs::path& media) {
    models::ProjectModel project;
    if (!project.open_media(media.string())) return false;
    models::UndoManager undo;
    controllers::ProjectIOController io(&project, nullptr, nullptr, &undo);
    std::optional<Json> deferred;
    QObject::connect(&io, &controllers::ProjectIOController::media_load_requested, &io,
                     [&](const QString&, const Json& state) { deferred = state; });
    if (!io.load_from(QString::fromStdString(path.string())) || !deferred) return false;
    io.apply_deferred_state(*deferred);
    return !project.get_cuts().empty();
}

void report(const char* name, const fs::path& path, const fs::path& media, long baseline) {
    const double file_mb = static_cast<double>(fs::file_size(path)) / 1e6;
    const Figure read = measure([&] { return read_only(path); }, baseline);
    const Figure whole = measure([&] { return whole_load(path, media); }, baseline);
    const double kept = kept_after([&] { return whole_load(path, media); });
    std::printf(
        "%s: %.1f MB file; read %s, peak %.1f MB (%.2f x); whole load %s, peak %.1f MB (%.2f x); "
        "kept after it %.1f MB\n",
        name, file_mb, read.loaded ? "loaded" : "refused", read.peak_mb, read.peak_mb / file_mb,
        whole.loaded ? "loaded" : "refused", whole.peak_mb, whole.peak_mb / file_mb, kept);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const fs::path dir = fs::path(VLR_BENCH_CACHE) / "project_load_memory";
    fs::create_directories(dir);
    // Silence as long as the cuts reach (5,000 s).
    const fs::path media = bench::cached_media("silence_5000s.opus", {"-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono",
                                                                      "-t", "5000", "-c:a", "libopus", "-b:a", "6k"});
    const fs::path huge = dir / "cuts_5m.vlrproj";
    const fs::path saved = dir / "cuts_200k.vlrproj";
    // Written by children, so this process stays as small as the children that measure start.
    if (!fs::exists(huge)) run_in_child([&] { return write_cuts_project(huge, media, 5'000'000, false), 0; });
    if (!fs::exists(saved)) run_in_child([&] { return write_cuts_project(saved, media, 200'000, true), 0; });

    const long baseline = run_in_child([] { return 0; }).peak_kib;
    report("200,000 cuts as saved", saved, media, baseline);
    report("5,000,000 cuts", huge, media, baseline);
    return 0;
}
