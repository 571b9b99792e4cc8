// Times saving and loading a project with a join of three 4-minute files, 10,000 cuts and a 500-step undo
// history (each step one cut edit, so the saved window of the last 10 steps holds full cut lists),
// through the project I/O controller: collecting the sections, writing the file, reading it back
// and handing the state over. Best of 5 runs each. Then the same save as the workspace makes it,
// written by a worker: the longest time the GUI thread is busy with it (taking the state, and each
// event of the save until it is reported), the time until it is reported, and that the file is
// the same byte for byte.
#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/core/json_io.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace vlr;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const fs::path dir = fs::path(VLR_BENCH_CACHE) / "project_io";
    fs::create_directories(dir);
    const fs::path clip = dir / "clip.mp4";
    if (!fs::exists(clip) &&
        bench::run_quiet({"ffmpeg", "-y", "-f", "lavfi", "-i", "testsrc2=size=32x24:rate=30:duration=24040", "-c:v",
                          "libx264", "-preset", "ultrafast", "-g", "30", clip.string()}) != 0) {
        std::fprintf(stderr, "ffmpeg failed\n");
        return 1;
    }
    models::ProjectModel project;
    models::UndoManager undo;
    for (int i = 0; i < 3; ++i) {
        project.join_model()->add_container(std::make_shared<splicora::MediaContainer>(clip.string()), clip.string());
    }
    // One-frame cuts with one-frame gaps: 9,500 from one detection, then 500 single edits, each
    // one undo step.
    constexpr double frame = 1.0 / 30;
    models::TimeRanges detected;
    for (int i = 0; i < 9500; ++i) detected.emplace_back(2 * i * frame, (2 * i + 1) * frame);
    project.cut_ranges(detected);
    for (int i = 9500; i < 10000; ++i) {
        project.cuts_model()->undoable("Cut", &undo, [&] { project.cut_range(2 * i * frame, (2 * i + 1) * frame); });
    }
    controllers::ProjectIOController io(&project, nullptr, nullptr, &undo);
    const QString target = QString::fromStdString((dir / "big.vlrproj").string());
    double save_s = 1e300;
    double load_s = 1e300;
    for (int run = 0; run < 5; ++run) {
        save_s = std::min(save_s, bench::seconds([&] {
                              if (!io.save_to(target)) std::fprintf(stderr, "save failed\n");
                          }));
        load_s = std::min(load_s, bench::seconds([&] {
                              if (!io.load_from(target)) std::fprintf(stderr, "load failed\n");
                          }));
    }
    // The workspace's save: the state taken on this (the GUI) thread, the file written by a worker.
    models::TaskManager tasks;
    controllers::ProjectIOController worker_io(&project, nullptr, nullptr, &undo);
    worker_io.set_task_manager(&tasks);
    const fs::path worker_target = dir / "big_worker.vlrproj";
    double gui_busy_ms = 1e300;
    double reported_ms = 1e300;
    double taking_ms = 1e300;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer total;
        total.start();
        QElapsedTimer step;
        step.start();
        if (!worker_io.save_to(QString::fromStdString(worker_target.string()))) std::fprintf(stderr, "save failed\n");
        double busy = static_cast<double>(step.nsecsElapsed()) / 1e6;
        taking_ms = std::min(taking_ms, busy);
        while (worker_io.save_pending()) {
            step.restart();
            QCoreApplication::processEvents();
            busy = std::max(busy, static_cast<double>(step.nsecsElapsed()) / 1e6);
        }
        reported_ms = std::min(reported_ms, static_cast<double>(total.nsecsElapsed()) / 1e6);
        gui_busy_ms = std::min(gui_busy_ms, busy);
    }
    tasks.shutdown();
    const bool same = read_file(dir / "big.vlrproj") == read_file(worker_target);

    std::printf("cuts %zu, undo steps %d, file %.1f MB\n", project.get_cuts().size(), undo.count(),
                static_cast<double>(fs::file_size(dir / "big.vlrproj")) / 1e6);
    std::printf("save: %.1f ms, load: %.1f ms\n", save_s * 1e3, load_s * 1e3);
    std::printf(
        "save on a worker: GUI thread busy %.1f ms at most (taking the state %.1f ms), reported after %.1f "
        "ms, same file: %s\n",
        gui_busy_ms, taking_ms, reported_ms, same ? "yes" : "NO");
    std::printf("project_io: %.1f ms save + %.1f ms load, %.1f ms on the GUI thread per save\n", save_s * 1e3,
                load_s * 1e3, gui_busy_ms);
    return 0;
}
