// Analysis-audio loading of a 60-minute file with two audio tracks: through the timeline backend
// (attach, requests, answers, status, rows) beside the media model alone doing the same two
// preparations on the same "audio" pool. The backend should add under 5 %. Also prints the longest
// stall of the GUI thread's event loop while the backend loads (target: under 50 ms).
// Last line: "timeline_loading: <backend> s vs media model: <media model> s = ratio <x>".
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace fs = std::filesystem;

namespace {

constexpr int SECONDS = 3600;

fs::path media() {
    const std::string d = std::to_string(SECONDS);
    return vlr::bench::cached_media(
        "timeline_loading_60min_two_tracks.mka",
        {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + d, "-f", "lavfi", "-i",
         "anoisesrc=color=pink:amplitude=0.1:sample_rate=48000:duration=" + d, "-map", "0:a", "-map", "1:a", "-c:a",
         "aac", "-b:a", "96k"});
}

// Runs the event loop until `done` holds.
template <typename F>
void run_until(F done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(1);
    loop.exec();
}

double media_model_seconds(vlr::models::TaskManager& tasks, const std::string& path) {
    auto container = std::make_shared<splicora::MediaContainer>(path);
    vlr::models::MediaModel model(&tasks);
    model.set_media_container(container);
    int answered = 0;
    QObject::connect(&model, &vlr::models::MediaModel::track_audio_processed, [&] { ++answered; });
    const auto start = std::chrono::steady_clock::now();
    for (const auto& track : container->audio_tracks) model.request_track_audio(track.index);
    run_until([&] { return answered == 2; });
    return vlr::bench::seconds_since(start);
}

double backend_seconds(vlr::models::TaskManager& tasks, const std::string& path, qint64& longest_stall_ms) {
    auto container = std::make_shared<splicora::MediaContainer>(path);
    vlr::models::ProjectModel project;
    vlr::models::TimelineBackend timeline;
    timeline.set_task_manager(&tasks);
    timeline.set_project_model(&project);
    timeline.set_join_model(project.join_model());
    timeline.setViewParameters(1920, 68, 0.0, 1.0);

    QElapsedTimer clock;
    qint64 last = 0;
    longest_stall_ms = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest_stall_ms = std::max(longest_stall_ms, clock.elapsed() - last);
        last = clock.elapsed();
    });
    const auto start = std::chrono::steady_clock::now();
    clock.start();
    tick.start(2);
    project.attach_media_container(container, path);
    longest_stall_ms = clock.elapsed();  // the attach itself counts as a stall
    std::printf("attach on the GUI thread: %lld ms\n", static_cast<long long>(longest_stall_ms));
    last = clock.elapsed();
    run_until([&] { return timeline._get_status() == vlr::models::timeline::STATUS_READY; });
    return vlr::bench::seconds_since(start);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const std::string path = media().string();
    vlr::models::TaskManager tasks;

    double ours = 1e300, theirs = 1e300;
    qint64 worst_stall = 0;
    // Four rounds, the order of the two swapped every round (the machine is shared); the best time
    // of each counts.
    for (int round = 0; round < 4; ++round) {
        qint64 stall = 0;
        if (round % 2 == 0) {
            theirs = std::min(theirs, media_model_seconds(tasks, path));
            ours = std::min(ours, backend_seconds(tasks, path, stall));
        } else {
            ours = std::min(ours, backend_seconds(tasks, path, stall));
            theirs = std::min(theirs, media_model_seconds(tasks, path));
        }
        worst_stall = std::max(worst_stall, stall);
    }
    std::printf("two tracks of %d s: backend %.3f s, media model %.3f s: the backend adds %.1f %% (target < 5 %%)\n",
                SECONDS, ours, theirs, (ours / theirs - 1.0) * 100.0);
    std::printf("longest GUI-thread stall while loading: %lld ms (target < 50 ms)\n",
                static_cast<long long>(worst_stall));
    vlr::bench::print_ratio("timeline_loading", ours, "media model", theirs);
    return 0;
}
