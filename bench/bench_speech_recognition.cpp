// Speech recognition of the speech sample repeated to 5 minutes with the shared test model: the
// local recogniser (TranscriptionModel, one 30 s package after another) against whisper.cpp's own
// whisper-cli built from the same source, with the same model, language and thread count, and the
// same attention: the recogniser runs without flash attention because whisper.cpp drops the DTW
// token times under it, and whisper-cli's default (flash attention on) would silently skip the DTW
// alignment the recogniser does, so it is given -nfa to do the same work.
#include "bench_support.h"

#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/transcription/transcription_model.h"

#include <QCoreApplication>

#include <clocale>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

using vlr::bench::best_run_seconds;
using vlr::bench::cached_media;
using vlr::bench::print_ratio;
using vlr::bench::shared_file;
namespace fs = std::filesystem;

namespace {

std::vector<float> read_f32(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

constexpr int RUNS = 2;
constexpr double WINDOW = 30.0;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const fs::path model = shared_file("models/for-tests-ggml-tiny.bin");
    const fs::path speech = shared_file("media/jfk.wav");
    if (!fs::exists(model) || !fs::exists(speech)) {
        std::fprintf(stderr, "shared test model or speech sample missing\n");
        return 1;
    }
    const std::vector<std::string> loop = {"-stream_loop", "-1",  "-i",    speech.string(), "-t",
                                           "300",          "-ar", "16000", "-ac",           "1"};
    std::vector<std::string> wav_args = loop, raw_args = loop;
    wav_args.insert(wav_args.end(), {"-c:a", "pcm_s16le"});
    raw_args.insert(raw_args.end(), {"-f", "f32le"});
    const fs::path wav = cached_media("speech_5min.wav", wav_args);
    const std::vector<float> audio = read_f32(cached_media("speech_5min.f32", raw_args));

    const fs::path models = vlr::bench::cache_dir() / "speech-models";
    fs::create_directories(models);
    if (!fs::exists(models / "ggml-tiny.bin")) fs::copy_file(model, models / "ggml-tiny.bin");
    const int threads = vlr::models::VADModel::vad_threads_for(std::thread::hardware_concurrency());

    vlr::models::TranscriptionModel recogniser(models.string());
    recogniser.set_model_size("tiny");
    recogniser.set_language("en");
    recogniser.initialize_model();
    if (!recogniser.model_ready_flag()) {
        std::fprintf(stderr, "the test model did not load\n");
        return 1;
    }
    // 30 s packages, as whisper-cli decodes the file in 30 s windows.
    std::vector<vlr::models::SegmentPackage> packages;
    const auto window = static_cast<std::size_t>(WINDOW * vlr::models::SAMPLE_RATE);
    for (std::size_t at = 0; at < audio.size(); at += window) {
        vlr::models::SegmentPackage p;
        p.audio.assign(audio.begin() + at, audio.begin() + std::min(audio.size(), at + window));
        p.total_duration = static_cast<double>(p.audio.size()) / vlr::models::SAMPLE_RATE;
        p.segments.push_back({static_cast<int>(packages.size()), p.audio, at / 16000.0, 0.0, at / 16000.0,
                              at / 16000.0 + p.total_duration});
        packages.push_back(std::move(p));
    }

    double ours = 1e300;
    for (int run = 0; run < RUNS; ++run) {
        recogniser.reset();
        for (const auto& p : packages) recogniser.queue_package(p);
        ours = std::min(ours, vlr::bench::seconds([&] { recogniser.process_queue(); }));
    }
    recogniser.cleanup();

    const double theirs =
        best_run_seconds({VLR_WHISPER_CLI, "-m", (models / "ggml-tiny.bin").string(), "-f", wav.string(), "-t",
                          std::to_string(threads), "-l", "en", "-bs", "1", "-mc", "0", "-dtw", "tiny", "-nfa", "-np"},
                         RUNS);
    print_ratio("speech_recognition", ours, "whisper-cli", theirs);
    return 0;
}
