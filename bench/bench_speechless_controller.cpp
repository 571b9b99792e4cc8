// Speechless detection of 30 minutes of speech (the shared speech sample repeated) end to end through
// the analysis controller (background run, mixing, voice activity detection, cut ranges, one batch
// cut and its undo entry), beside voice activity detection alone on the same audio. The analysis
// audio exists before either is timed, as it does in the program.
#include "bench_support.h"
#include "vlr/controllers/analysis_controller.h"
#include "vlr/media/audio_utils.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/media/media_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/tasks/task_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using vlr::bench::shared_file;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const fs::path model = shared_file("models/ggml-silero-v6.2.0.bin");
    const fs::path speech = shared_file("media/jfk.wav");
    if (model.empty() || speech.empty()) {
        std::fprintf(stderr, "the shared voice-activity model or speech sample is missing\n");
        return 1;
    }
    const fs::path models_root = vlr::bench::cache_dir() / "speechless_models";
    fs::create_directories(models_root);
    if (!fs::exists(models_root / model.filename())) fs::copy_file(model, models_root / model.filename());
    const fs::path media = vlr::bench::cached_media(
        "speech_30min.wav",
        {"-stream_loop", "-1", "-i", speech.string(), "-t", "1800", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le"});

    vlr::models::TaskManager tasks;
    vlr::models::ProjectModel project;
    vlr::models::UndoManager undo;
    vlr::models::VADModel vad(models_root.string());
    vlr::controllers::AnalysisController controller(&project, &tasks, &vad, &undo);
    if (!project.open_media(media.string())) return 1;
    const auto container = project.media_container();
    const auto audio = vlr::models::MediaModel::load_track_audio(vlr::models::audio_track_ref(container, 0));
    if (!audio.succeeded()) return 1;
    auto record = project.get_analyzed_track(container->audio_tracks[0].index);
    record->set_analysis_audio(audio.audio_16k, audio.max_tree);

    // Detection alone runs before and after the controller's run and its better time counts, so
    // neither side pays alone for the first load of the model or for a busy moment of the machine.
    // (A second run through the controller would reuse the stored segments.)
    // It is given the samples the controller hands it: the track's analysis audio through the
    // mixer (one track is normalised), so both sides detect on the same input.
    const std::vector<float> mixed = vlr::media::mix_audio({audio.audio_16k->floats()});
    auto detect_alone = [&] {
        return vlr::bench::seconds([&] { vad.detect_speech_segments(std::span<const float>(mixed), 0, 0.0); });
    };
    double alone = detect_alone();

    double ours = 0.0;
    std::size_t cut_count = 0;
    QObject::connect(&controller, &vlr::controllers::AnalysisController::analysis_completed,
                     [&](const QVariantList& ranges) { cut_count = static_cast<std::size_t>(ranges.size()); });
    ours = vlr::bench::seconds([&] {
        controller.runSpeechlessDetection(0.5, 0.0, 0.0, 0.0, 0.0, false);
        while (controller.busy()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(200);
        }
    });
    alone = std::min(alone, detect_alone());
    std::printf("cut ranges: %zu, undo entries: %d, controller overhead: %.2f %%\n", cut_count, undo.count(),
                (ours / alone - 1.0) * 100.0);
    vlr::bench::print_ratio("speechless_controller", ours, "vad_alone", alone);
    return 0;
}
