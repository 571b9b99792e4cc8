// The waits around a 2-hour recording joined from 60 pieces (5.3 GB Matroska, the file of
// bench_ready_to_edit) in the workspace controller, as a user meets them: adding it to a join list
// that holds one of its 2-minute pieces (from the call to the list holding it), and reopening the
// saved project of that join (from the call to the list holding both files again). Its index is read
// in one go and in parts side by side on the analysis audio's pool, rounds of the two alternating in
// one process, each in a fresh workspace; the analysis audio the addition starts is let finish
// before the project is saved, and nothing runs between the rounds. Each figure with the machine's
// one-minute load average at its end; the last line compares the medians of the reopen.
#include "bench_support.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vlr;

namespace {

constexpr int ROUNDS = 3;

bool spin_until(const std::function<bool()>& done, int timeout_ms = 300000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

using vlr::bench::load_average;

struct Round {
    double add = 0.0;
    double add_load = 0.0;
    double reopen = 0.0;
    double reopen_load = 0.0;
    std::size_t parts = 0;
};

// One round in a fresh workspace; exits the benchmark when a step fails.
Round one_round(const fs::path& piece, const fs::path& recording, const fs::path& work, bool in_parts) {
    fs::remove_all(work);
    fs::create_directories(work);
    models::SettingsModel settings(work / "settings.conf");
    QQmlApplicationEngine engine;
    controllers::AppWorkspaceController workspace(&engine, &settings);
    // One part as large as any file: the index is read in one go.
    if (!in_parts) workspace.media_session()->set_index_part_bytes(std::numeric_limits<std::int64_t>::max());
    auto* join = workspace.project_model()->join_model();
    const auto ready = [&] { return workspace.media_session()->_get_mediaStatus() == QLatin1String("ready"); };
    const auto holds = [&](int n) { return [&, n] { return join->file_count() == n; }; };
    const auto fail = [&](const char* step) {
        std::fprintf(stderr, "%s failed (status %s)\n", step,
                     workspace.media_session()->_get_mediaStatus().toStdString().c_str());
        std::exit(1);
    };
    Round r;
    if (!workspace.media_session()->openMedia(QVariant(QString::fromStdString(piece.string()))) || !spin_until(ready))
        fail("opening the piece");
    auto start = std::chrono::steady_clock::now();
    if (!workspace.media_session()->addMedia(QVariant(QString::fromStdString(recording.string()))) ||
        !spin_until(holds(2)))
        fail("adding the recording");
    r.add = bench::seconds_since(start);
    r.add_load = load_average();
    r.parts = join->entries().at(1)->media_container->index_parts();
    if (!spin_until(ready)) fail("the analysis audio");
    const QString project = QString::fromStdString((work / "join.vlrproj").string());
    bool saved = false;
    QObject::connect(workspace.project_io_controller(), &controllers::ProjectIOController::project_saved,
                     [&](const QString&) { saved = true; });
    if (!workspace.project_io_controller()->save_to(QVariant(project)) || !spin_until([&] { return saved; }))
        fail("saving the project");
    workspace.media_session()->closeMedia();
    if (!spin_until(holds(0))) fail("closing");
    start = std::chrono::steady_clock::now();
    if (!workspace.project_io_controller()->load_from(QVariant(project)) || !spin_until(holds(2)))
        fail("reopening the project");
    r.reopen = bench::seconds_since(start);
    r.reopen_load = load_average();
    workspace.shutdown();
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VLR_AUDIO_DISABLE", "1");
    QGuiApplication app(argc, argv);
    const fs::path recording = bench::joined_two_hour_recording();
    const fs::path piece = bench::cache_dir() / "recording_piece_2min_1080p30_5800k.mp4";
    if (!fs::exists(piece)) {
        std::fprintf(stderr, "no piece of %s beside it\n", recording.c_str());
        return 1;
    }
    const fs::path work = fs::temp_directory_path() / ("vlr-bench-join-reopen-" + std::to_string(getpid()));
    std::vector<double> add[2], reopen[2];
    for (int round = 0; round < ROUNDS; ++round) {
        for (const bool in_parts : {false, true}) {
            const Round r = one_round(piece, recording, work, in_parts);
            add[in_parts].push_back(r.add);
            reopen[in_parts].push_back(r.reopen);
            std::printf(
                "  round %d, %s (%zu part(s)): add to the join %.3f s (load %.1f), reopen the project %.3f s "
                "(load %.1f)\n",
                round + 1, in_parts ? "in parts" : "one read", r.parts, r.add, r.add_load, r.reopen, r.reopen_load);
            std::fflush(stdout);
        }
    }
    fs::remove_all(work);
    std::printf(
        "medians of %d: add to the join %.3f s in parts vs %.3f s in one read; reopen the project %.3f s vs "
        "%.3f s (load %.1f)\n",
        ROUNDS, median(add[1]), median(add[0]), median(reopen[1]), median(reopen[0]), load_average());
    bench::print_ratio("join_reopen", median(reopen[1]), "one read", median(reopen[0]));
    return 0;
}
