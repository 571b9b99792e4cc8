// How soon a cancelled export is over: a re-encoding export of a 10 s 640x360 clip with two cuts, for
// a single file and a two-file join, cancelled while still queued and while writing (after its first
// progress). For each, the time from the cancel to the CANCELLED status and to the end of the
// export's background job (its partial file removed). The figure is the longest time to the job's
// end over every phase and run. Goal: under 500 ms.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>

#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/tasks/task_manager.h"

extern "C" {
#include <libavutil/log.h>
}

namespace fs = std::filesystem;
using vlr::models::ExportStatus;

namespace {

constexpr double GOAL_MS = 500.0;

// Runs the event loop until `done` holds; false after `timeout_ms`.
bool spin_until(const std::function<bool()>& done, int timeout_ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

struct CancelTimes {
    double status_ms = 0.0;  // to the CANCELLED status
    double job_ms = 0.0;     // to the end of the background job
};

// One cancelled export.
CancelTimes cancel_once(const fs::path& source, const fs::path& out, bool join, bool after_progress) {
    vlr::models::TaskManager tasks;
    vlr::models::ExportExecutionModel execution(nullptr, &tasks);
    vlr::models::ExportConfigurationModel configuration;
    vlr::models::ExportFormModel form;
    vlr::controllers::ExportController controller(&execution, &configuration, &form);
    auto container = std::make_shared<splicora::MediaContainer>(source.string());
    controller.reset_form(container);
    controller.set_cuts({{0.5, 0.7}, {3.3, 3.5}});
    form.set_output_path(out.string());
    form.set_video_mode(splicora::VideoExportMode::RECODE);
    const bool started = join ? controller.start_join_export({source.string(), source.string()})
                              : controller.start_export(container, nullptr, nullptr);
    if (!started) {
        std::fprintf(stderr, "the export did not start: %s\n", execution.error_message().c_str());
        std::exit(1);
    }
    if (after_progress &&
        !spin_until([&] { return execution.progress_current() > 0 || execution.status() != ExportStatus::RUNNING; })) {
        std::fprintf(stderr, "the export made no progress\n");
        std::exit(1);
    }
    if (execution.status() != ExportStatus::RUNNING) {
        std::fprintf(stderr, "the export ended before it could be cancelled (make the clip longer)\n");
        std::exit(1);
    }
    const auto asked = std::chrono::steady_clock::now();
    controller.cancel_export();
    if (!spin_until([&] { return execution.status() == ExportStatus::CANCELLED; })) {
        std::fprintf(stderr, "the export was not cancelled\n");
        std::exit(1);
    }
    const auto since_asked = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    };
    CancelTimes times;
    times.status_ms = since_asked();
    tasks.wait_for_all(60000);
    times.job_ms = since_asked();
    tasks.shutdown();
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    av_log_set_level(AV_LOG_ERROR);
    const fs::path source = vlr::bench::cached_media(
        "export_cancel_640x360_10s.mp4", {"-f",       "lavfi",   "-i",      "testsrc2=size=640x360:rate=25:duration=10",
                                          "-f",       "lavfi",   "-i",      "sine=frequency=440:duration=10",
                                          "-c:v",     "libx264", "-preset", "veryfast",
                                          "-g",       "25",      "-bf",     "0",
                                          "-pix_fmt", "yuv420p", "-c:a",    "aac",
                                          "-ar",      "48000",   "-ac",     "2",
                                          "-shortest"});
    const fs::path work = vlr::bench::cache_dir() / "export_cancel_work";
    fs::remove_all(work);
    fs::create_directories(work);

    constexpr int RUNS = 3;
    double longest = 0.0;
    for (const bool join : {false, true})
        for (const bool after_progress : {false, true}) {
            CancelTimes phase;
            for (int i = 0; i < RUNS; ++i) {
                const CancelTimes run = cancel_once(source, work / "out.mkv", join, after_progress);
                phase.status_ms = std::max(phase.status_ms, run.status_ms);
                phase.job_ms = std::max(phase.job_ms, run.job_ms);
            }
            std::printf("%s, %s: cancelled after %.1f ms, job over after %.1f ms\n", join ? "join" : "single file",
                        after_progress ? "while writing" : "while queued", phase.status_ms, phase.job_ms);
            longest = std::max(longest, phase.job_ms);
        }
    std::printf("export_cancel: %.1f ms vs goal: %.1f ms = ratio %.3f\n", longest, GOAL_MS, longest / GOAL_MS);
    return 0;
}
