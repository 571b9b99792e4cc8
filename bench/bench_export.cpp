// Times a 10-cut keyframe-aware export of a 3-minute 720p30 H.264+AAC file through the export
// controller and the execution model (form, validation, the "export" pool, progress on the GUI
// thread) beside the cutting engine alone on the same ranges, and a three-file join beside
// ffmpeg's concat demuxer with -c copy (not frame-exact: the I/O floor).
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <fstream>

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
using splicora::Fraction;
using vlr::models::ExportStatus;

namespace {

// With keyint and min-keyint at 60 and scene cuts off, a keyframe comes every 60 frames, or 2 s at
// 30 frames per second. The cut times in main rely on this spacing to fall inside a group of
// pictures.
std::vector<std::string> clip_args(int seconds, const std::string& tone) {
    return {"-f",           "lavfi",
            "-i",           "testsrc2=size=1280x720:rate=30:duration=" + std::to_string(seconds),
            "-f",           "lavfi",
            "-i",           "sine=frequency=" + tone + ":sample_rate=48000:duration=" + std::to_string(seconds),
            "-c:v",         "libx264",
            "-preset",      "veryfast",
            "-pix_fmt",     "yuv420p",
            "-x264-params", "keyint=60:min-keyint=60:scenecut=0",
            "-c:a",         "aac",
            "-b:a",         "128k"};
}

// Runs the event loop until the export ends; the export's wall time.
double wait_for(vlr::models::ExportExecutionModel& execution) {
    const auto start = std::chrono::steady_clock::now();
    // The status is polled rather than awaited through a signal, so an export that ends before the
    // loop starts is still noticed at the first tick. Running the loop also lets the export's
    // progress be delivered on this thread. The 1 ms interval limits how finely the end is timed.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const auto s = execution.status();
        // All three final states must end the loop; without ERROR and CANCELLED a failed export
        // would leave it running forever.
        if (s == ExportStatus::COMPLETED || s == ExportStatus::ERROR || s == ExportStatus::CANCELLED) loop.quit();
    });
    poll.start(1);
    loop.exec();
    if (execution.status() != ExportStatus::COMPLETED) {
        std::fprintf(stderr, "export failed: %s\n", execution.error_message().c_str());
        std::exit(1);
    }
    return vlr::bench::seconds_since(start);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    av_log_set_level(AV_LOG_ERROR);
    const fs::path source = vlr::bench::cached_media("export_720p30_3min.mp4", clip_args(180, "440"));
    const fs::path work = vlr::bench::cache_dir() / "export_work";
    // Starting from an empty directory keeps the outputs of an earlier run out of this one. The
    // cached source lies outside it and survives.
    fs::remove_all(work);
    fs::create_directories(work);

    // Ten cuts of 4.6 s, each starting and ending inside a group of pictures.
    std::vector<std::pair<double, double>> cuts;
    // Keyframes lie at even seconds, so the first cut, 7.37 to 11.97, starts between those at 6
    // and 8 and ends between those at 10 and 12. The step of 17 s keeps the cuts apart, and the
    // last one ends at 164.97, inside the 180 s source.
    for (int i = 0; i < 10; ++i) cuts.emplace_back(7.37 + 17.0 * i, 11.97 + 17.0 * i);

    auto container = std::make_shared<splicora::MediaContainer>(source.string());
    // The task manager is declared before the execution model that points to it, and the models
    // before the controller, so that each is destroyed after its user.
    vlr::models::TaskManager tasks;
    vlr::models::ExportExecutionModel execution(nullptr, &tasks);
    vlr::models::ExportConfigurationModel configuration;
    vlr::models::ExportFormModel form;
    vlr::controllers::ExportController controller(&execution, &configuration, &form);
    controller.reset_form(container);
    controller.set_cuts(cuts);
    form.set_output_path((work / "controller.mp4").string());
    // Read after the file and the cuts are set, so that the engine alone gets the same ranges as
    // the export through the controller. Ten separate cuts of 4.6 s leave eleven pieces, about 134
    // s in all.
    const auto kept = form.calculate_positive_segments();

    // The engine receives this by pointer and each join request by assignment, so it must live
    // through both loops.
    splicora::AudioExportInfo audio{{splicora::AudioExportSettings{"passthru"}}};
    const int runs = 3;
    double engine = 1e300;
    double through_controller = 1e300;
    // The engine and the controller take turns within a round, so a slow spell of the machine
    // tends to touch both figures. Each writes its own output file.
    for (int i = 0; i < runs; ++i) {
        engine = std::min(engine, vlr::bench::seconds([&] {
                              splicora::splicora_cut(*container, kept, (work / "engine.mp4").string(),
                                                     {.audio_export_info = &audio});
                          }));
        if (!controller.start_export(container, nullptr, nullptr)) return 1;
        through_controller = std::min(through_controller, wait_for(execution));
    }

    // Three 60-second files joined whole.
    std::vector<std::string> parts;
    // The parts differ in tone (300, 400 and 500 Hz) but share all encoding settings, as joining
    // them with -c copy requires.
    for (int i = 0; i < 3; ++i)
        parts.push_back(vlr::bench::cached_media("export_join_part" + std::to_string(i) + ".mp4",
                                                 clip_args(60, std::to_string(300 + 100 * i)))
                            .string());
    const fs::path list = work / "concat.txt";
    {
        // The inner scope closes the stream, so the list is completely on disk before ffmpeg reads
        // it.
        std::ofstream out(list);
        for (const auto& p : parts) out << "file '" << p << "'\n";
    }
    double join = 1e300;
    for (int i = 0; i < runs; ++i) {
        vlr::models::JoinRequest request;
        request.input_paths = parts;
        request.output_path = (work / "joined.mp4").string();
        request.audio_export_info = audio;
        if (!execution.start_join(request)) return 1;
        join = std::min(join, wait_for(execution));
    }
    // -safe 0 makes the concat demuxer accept absolute paths in the list, and -y lets the later
    // runs overwrite the first one's output.
    const double concat =
        vlr::bench::best_run_seconds({"ffmpeg", "-y", "-v", "error", "-f", "concat", "-safe", "0", "-i", list.string(),
                                      "-c", "copy", (work / "concat.mp4").string()},
                                     runs);
    std::printf("join_files: %.3f s vs ffmpeg concat -c copy: %.3f s = ratio %.3f\n", join, concat, join / concat);
    // Here the engine alone is the yardstick, so the part of the ratio above 1 is what the
    // controller and the execution model add.
    vlr::bench::print_ratio("export", through_controller, "splicora_cut", engine);
    return 0;
}
