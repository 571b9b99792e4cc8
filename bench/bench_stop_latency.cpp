// How long stopping takes, at five points of a run, for the two long background jobs of speech:
//
// - local transcription of 5 minutes of speech (the shared speech sample, one package per 11 s) with
//   the shared test model, its packages recognised side by side: from the cancel until the run's
//   thread has returned ("idle"), from the shutdown's cleanup until both it and the run's thread
//   have returned ("quit": the workspace's shutdown then waits for the run's pool), and from the
//   cancel until a new run, started at once, begins its first segment ("next"), and the processor
//   time the process spends from the cancel until the recognitions the stop left in whisper.cpp
//   have ended ("work", no new run started);
// - speechless detection of 30 minutes of speech through the analysis controller: from the cancel
//   until its pool is idle, from the cancel to the task manager's shutdown having returned (as the
//   workspace quits), and from the cancel until a new detection's detector starts on its audio.
//
// The five points are 10, 30, 50, 70 and 90 % of the time a whole run takes (the transcription's is
// estimated from its second batch). Prints every figure and, last, the slowest of them.
//
//   bench_stop_latency [LANGUAGE]   the recognition language ("en", ...; automatic when not given,
//                                   which has whisper.cpp detect it per package in an encoder pass
//                                   of its own)
#include "bench_support.h"
#include "vlr/controllers/analysis_controller.h"
#include "vlr/media/audio_utils.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/analysis/whisper_log.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/transcription/transcription_model.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using vlr::bench::process_cpu_seconds;
using vlr::bench::shared_file;

namespace {

constexpr double POINTS[] = {0.1, 0.3, 0.5, 0.7, 0.9};
constexpr int NEXT_RUN_INDEX = 100000;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

std::vector<float> read_f32(const fs::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<float> samples;
    if (!f) return samples;
    float buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, sizeof(float), 4096, f)) > 0) samples.insert(samples.end(), buffer, buffer + n);
    std::fclose(f);
    return samples;
}

// The shared file `relative` copied into `folder` under `name` (once); exits when it is missing.
fs::path shared_model(const std::string& relative, const fs::path& folder, const std::string& name) {
    const fs::path file = shared_file(relative);
    if (file.empty()) {
        std::fprintf(stderr, "the shared file %s is missing\n", relative.c_str());
        std::exit(1);
    }
    fs::create_directories(folder);
    if (!fs::exists(folder / name)) fs::copy_file(file, folder / name);
    return folder;
}

struct Figures {
    std::vector<double> idle, quit, next;
    // Processor seconds after a stop (not a latency: not in worst()).
    std::vector<double> work;
    double worst() const {
        double w = 0.0;
        for (const auto* list : {&idle, &quit, &next})
            for (double v : *list) w = std::max(w, v);
        return w;
    }
};

void print_figures(const char* name, const Figures& f) {
    const auto line = [](const char* what, const std::vector<double>& values) {
        std::printf("  %-5s", what);
        for (double v : values) std::printf(" %7.3f s", v);
        std::printf("\n");
    };
    std::printf("%s (at 10/30/50/70/90 %% of a run):\n", name);
    line("idle", f.idle);
    line("quit", f.quit);
    line("next", f.next);
    if (!f.work.empty()) line("work", f.work);
}

// ---- local transcription ----

struct Recognition {
    vlr::models::TranscriptionModel model;
    std::vector<vlr::models::SegmentPackage> packages;
    std::atomic<int> done{0};
    std::atomic<Clock::rep> next_started{0};

    explicit Recognition(const fs::path& root) : model(root.string()) {
        model.set_model_size("tiny");
        QObject::connect(
            &model, &vlr::models::TranscriptionModel::segment_done, &model, [this](int) { ++done; },
            Qt::DirectConnection);
        QObject::connect(
            &model, &vlr::models::TranscriptionModel::segment_started, &model,
            [this](int index) {
                Clock::rep none = 0;
                if (index == NEXT_RUN_INDEX)
                    next_started.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
            },
            Qt::DirectConnection);
    }
    void load() {
        model.initialize_model();
        if (!model.model_ready_flag()) {
            std::fprintf(stderr, "the test model does not load\n");
            std::exit(1);
        }
    }
    std::thread start() {
        done = 0;
        model.reset();
        for (const auto& p : packages) model.queue_package(p);
        return std::thread([this] { model.process_queue(); });
    }
};

vlr::models::SegmentPackage speech_package(const std::vector<float>& speech, int index) {
    vlr::models::PackagedSegment s;
    s.vad_index = index;
    s.audio = speech;
    s.audio_start = index * 11.0;
    s.speech_start = s.audio_start + 0.2;
    s.speech_end = s.audio_start + s.duration() - 0.2;
    vlr::models::SegmentPackage p;
    p.audio = speech;
    p.segments.push_back(std::move(s));
    p.total_duration = static_cast<double>(speech.size()) / vlr::models::SAMPLE_RATE;
    return p;
}

Figures transcription_figures(const fs::path& speech_file, const std::string& language) {
    const fs::path root = shared_model("models/for-tests-ggml-tiny.bin",
                                       vlr::bench::cache_dir() / "stop_latency_models", "ggml-tiny.bin");
    const fs::path raw = vlr::bench::cache_dir() / "jfk_16k.f32";
    if (!fs::exists(raw) && vlr::bench::run_quiet({"ffmpeg", "-y", "-v", "error", "-i", speech_file.string(), "-ar",
                                                   "16000", "-ac", "1", "-f", "f32le", raw.string()}) != 0) {
        std::fprintf(stderr, "cannot decode the speech sample\n");
        std::exit(1);
    }
    const std::vector<float> speech = read_f32(raw);

    Recognition r(root);
    r.model.set_language(language);
    const int count = static_cast<int>(300.0 / (static_cast<double>(speech.size()) / 16000.0) + 0.5);
    for (int i = 0; i < count; ++i) r.packages.push_back(speech_package(speech, i));
    r.load();
    const int lanes = vlr::models::VADModel::vad_threads_for(std::thread::hardware_concurrency());

    // The run's length from its second batch (the first makes the states).
    std::thread first = r.start();
    while (r.done < std::min(lanes, count)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    auto t = Clock::now();
    while (r.done < std::min(2 * lanes, count)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const double batch = since(t);
    r.model.cancel_transcription();
    first.join();
    const double run = batch * ((count + lanes - 1) / lanes);
    std::printf(
        "transcription (language %s): %d packages of %.1f s, %d side by side, a batch %.2f s, a run about %.1f s\n",
        language.empty() ? "automatic" : language.c_str(), count, static_cast<double>(speech.size()) / 16000.0, lanes,
        batch, run);
    std::fflush(stdout);

    Figures f;
    for (double point : POINTS) {
        // Cancel, then a new run at once.
        std::thread worker = r.start();
        std::this_thread::sleep_for(std::chrono::duration<double>(point * run));
        r.next_started = 0;
        t = Clock::now();
        r.model.cancel_transcription();
        r.model.reset();
        r.model.queue_package(speech_package(speech, NEXT_RUN_INDEX));
        std::thread next([&] { r.model.process_queue(); });
        worker.join();
        f.idle.push_back(since(t));
        while (r.next_started == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        f.next.push_back(
            std::chrono::duration<double>(Clock::time_point(Clock::duration(r.next_started.load())) - t).count());
        r.model.cancel_transcription();
        next.join();

        // What runs on after a stop with no new run.
        worker = r.start();
        std::this_thread::sleep_for(std::chrono::duration<double>(point * run));
        const double cpu = process_cpu_seconds();
        r.model.cancel_transcription();
        worker.join();
        vlr::models::finish_stopped_recognitions();
        f.work.push_back(process_cpu_seconds() - cpu);

        // Quit: the shutdown's cleanup.
        worker = r.start();
        std::this_thread::sleep_for(std::chrono::duration<double>(point * run));
        t = Clock::now();
        r.model.cleanup();
        worker.join();
        f.quit.push_back(since(t));
        r.load();
    }
    return f;
}

// ---- speechless detection ----

struct Detection {
    vlr::models::TaskManager tasks;
    vlr::models::ProjectModel project;
    vlr::models::UndoManager undo;
    vlr::models::VADModel& vad;
    vlr::controllers::AnalysisController controller;

    Detection(vlr::models::VADModel& v, const fs::path& media) : vad(v), controller(&project, &tasks, &vad, &undo) {
        if (!project.open_media(media.string())) std::exit(1);
        const auto container = project.media_container();
        const auto audio = vlr::models::MediaModel::load_track_audio(vlr::models::audio_track_ref(container, 0));
        if (!audio.succeeded()) std::exit(1);
        project.get_analyzed_track(container->audio_tracks[0].index)
            ->set_analysis_audio(audio.audio_16k, audio.max_tree);
    }
    void run() { controller.runSpeechlessDetection(0.5, 0.0, 0.0, 0.0, 0.0, false); }
    // Runs the event loop for `seconds`.
    static void spin(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            QThread::usleep(200);
        }
    }
};

Figures speechless_figures(const fs::path& speech_file) {
    const fs::path models_root = shared_model("models/ggml-silero-v6.2.0.bin",
                                              vlr::bench::cache_dir() / "speechless_models", "ggml-silero-v6.2.0.bin");
    const fs::path media =
        vlr::bench::cached_media("speech_30min.wav", {"-stream_loop", "-1", "-i", speech_file.string(), "-t", "1800",
                                                      "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"});
    vlr::models::VADModel vad(models_root.string());
    std::atomic<Clock::rep> detector_started{0};
    QObject::connect(
        &vad, &vlr::models::VADModel::processing_started, &vad,
        [&](int) { detector_started = Clock::now().time_since_epoch().count(); }, Qt::DirectConnection);

    // A whole detection's length.
    double run;
    {
        Detection d(vad, media);
        const auto t = Clock::now();
        d.run();
        while (d.controller.busy()) Detection::spin(0.005);
        run = since(t);
    }
    std::printf("speechless detection of 30 min: a run %.2f s\n", run);
    std::fflush(stdout);

    Figures f;
    for (double point : POINTS) {
        {
            Detection d(vad, media);
            d.run();
            Detection::spin(point * run);
            const auto t = Clock::now();
            d.controller.cancel_analysis();
            while (d.tasks.pool(vlr::models::ANALYSIS_POOL)->activeThreadCount() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            f.idle.push_back(since(t));
        }
        {
            Detection d(vad, media);
            d.run();
            Detection::spin(point * run);
            const auto t = Clock::now();
            d.controller.cancel_analysis();
            detector_started = 0;
            d.run();  // the next run, at once
            // A run that had ended before the cancel left its speech segments in the project, and
            // the next run takes those without starting the detector: then its end counts.
            while (detector_started == 0 && d.controller.busy()) Detection::spin(0.001);
            if (detector_started == 0) {
                f.next.push_back(since(t));
                std::printf("  (at %.0f %% the run had ended: the next one took its segments)\n", point * 100);
            } else {
                f.next.push_back(
                    std::chrono::duration<double>(Clock::time_point(Clock::duration(detector_started.load())) - t)
                        .count());
            }
            d.controller.cancel_analysis();
        }
        {
            Detection d(vad, media);
            d.run();
            Detection::spin(point * run);
            const auto t = Clock::now();
            d.controller.cancel_analysis();
            d.tasks.shutdown();
            f.quit.push_back(since(t));
        }
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    vlr::whisper_backend::install_whisper_log_handler();
    const fs::path speech = shared_file("media/jfk.wav");
    if (speech.empty()) {
        std::fprintf(stderr, "the shared speech sample is missing\n");
        return 1;
    }
    const Figures recognition = transcription_figures(speech, argc > 1 ? argv[1] : "");
    print_figures("local transcription", recognition);
    std::fflush(stdout);
    const Figures speechless = speechless_figures(speech);
    print_figures("speechless detection", speechless);
    std::printf("stop_latency: %.3f s\n", std::max(recognition.worst(), speechless.worst()));
    return 0;
}
