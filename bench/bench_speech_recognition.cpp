// Speech recognition of 34 spoken sentences with pauses between them (about three minutes, made
// with espeak-ng) with the shared test model, the way the transcription controller does it: the
// voice-activity detector finds the speech, packaging makes one package per speech segment (the
// local target length), and the local recogniser works through the packages. Beside it whisper.cpp's
// own whisper-cli, built from the same source, on the same audio with the same model, language and
// thread count, and the same attention: the recogniser runs without flash attention because
// whisper.cpp drops the DTW token times under it, and whisper-cli's default (flash attention on)
// would silently skip the DTW alignment the recogniser does, so it is given -nfa to do the same work.
// The figure of ours is the recognition of the packages (the detection is timed apart).
#include "bench_support.h"

#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/analysis/whisper_log.h"
#include "vlr/models/transcription/audio_packaging.h"
#include "vlr/models/transcription/transcription_model.h"

#include <ggml-backend.h>

#include <QCoreApplication>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

using vlr::bench::best_run_seconds;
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

const char* const SUBJECTS[] = {"The old teacher", "A young farmer",  "My sister",       "The quiet engineer",
                                "Our neighbour",   "The tired pilot", "A clever student"};
const char* const ACTIONS[] = {"carried the heavy boxes", "painted the wooden fence", "wrote a long letter",
                               "repaired the broken radio", "planted tall sunflowers"};
const char* const PLACES[] = {"behind the station", "before the storm arrived", "near the harbour",
                              "after the long meeting", "in the early morning light"};

// One spoken sentence as 16 kHz samples at a normal recording level, its silent ends trimmed.
std::vector<float> sentence_audio(int i) {
    const std::string text = std::string(SUBJECTS[i % 7]) + " " + ACTIONS[i % 5] + " " + PLACES[(i / 5) % 5] + ".";
    const fs::path wav = vlr::bench::cache_dir() / ("speech-sentence-" + std::to_string(i) + ".wav");
    const fs::path raw = vlr::bench::cache_dir() / ("speech-sentence-" + std::to_string(i) + ".f32");
    if (!fs::exists(raw)) {
        if (vlr::bench::run_quiet({"espeak-ng", "-v", "en", "-w", wav.string(), text}) != 0 ||
            vlr::bench::run_quiet({"ffmpeg", "-y", "-loglevel", "error", "-i", wav.string(), "-af", "volume=-6dB",
                                   "-ar", "16000", "-ac", "1", "-f", "f32le", raw.string()}) != 0) {
            std::fprintf(stderr, "cannot make the spoken sentences (espeak-ng, ffmpeg)\n");
            std::exit(1);
        }
    }
    std::vector<float> s = read_f32(raw);
    const auto loud = [](float v) { return std::abs(v) >= 0.001f; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    return first < last ? std::vector<float>(first, last) : std::vector<float>{};
}

constexpr int SENTENCES = 34;
constexpr int RUNS = 2;

// The features of the CPU back end ggml chose for this processor, e.g. "AVX2 FMA F16C".
std::string cpu_backend_features() {
    vlr::whisper_backend::ensure_compute_backends();
    ggml_backend_reg_t reg = ggml_backend_reg_by_name("CPU");
    if (!reg) return "no CPU back end";
    using GetFeatures = ggml_backend_feature* (*)(ggml_backend_reg_t);
    auto get = reinterpret_cast<GetFeatures>(ggml_backend_reg_get_proc_address(reg, "ggml_backend_get_features"));
    if (!get) return "unknown";
    std::string out;
    for (const ggml_backend_feature* f = get(reg); f && f->name; ++f)
        if (std::strcmp(f->value, "0") != 0) out += std::string(out.empty() ? "" : " ") + f->name;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const fs::path model = shared_file("models/for-tests-ggml-tiny.bin");
    const fs::path vad_model = shared_file("models/ggml-silero-v6.2.0.bin");
    if (!fs::exists(model) || !fs::exists(vad_model)) {
        std::fprintf(stderr, "shared test models missing\n");
        return 1;
    }
    std::printf("CPU back end features: %s\n", cpu_backend_features().c_str());

    // The sentences with pauses of 0.6 to 1.5 s between them.
    std::vector<float> audio(8000, 0.0f);
    for (int i = 0; i < SENTENCES; ++i) {
        const auto said = sentence_audio(i);
        audio.insert(audio.end(), said.begin(), said.end());
        audio.resize(audio.size() + static_cast<std::size_t>((0.6 + 0.3 * (i % 4)) * 16000));
    }
    const fs::path raw = vlr::bench::cache_dir() / "speech_sentences.f32";
    {
        std::ofstream out(raw, std::ios::binary);
        out.write(reinterpret_cast<const char*>(audio.data()), static_cast<std::streamsize>(audio.size() * 4));
    }
    const fs::path wav = vlr::bench::cache_dir() / "speech_sentences.wav";
    if (vlr::bench::run_quiet({"ffmpeg", "-y", "-loglevel", "error", "-f", "f32le", "-ar", "16000", "-ac", "1", "-i",
                               raw.string(), "-c:a", "pcm_s16le", wav.string()}) != 0)
        return 1;

    const fs::path models = vlr::bench::cache_dir() / "speech-models";
    fs::create_directories(models);
    if (!fs::exists(models / "ggml-tiny.bin")) fs::copy_file(model, models / "ggml-tiny.bin");
    if (!fs::exists(models / "ggml-silero-v6.2.0.bin")) fs::copy_file(vad_model, models / "ggml-silero-v6.2.0.bin");
    const int threads = vlr::models::VADModel::vad_threads_for(std::thread::hardware_concurrency());

    // The controller's path: detection, packaging at the local target, recognition.
    vlr::models::VADModel vad(models.string());
    std::vector<vlr::models::SpeechSegment> speech;
    const double detection = vlr::bench::seconds([&] { speech = vad.detect_speech_segments(audio, 0); });
    const auto pieces = vlr::models::split_long_speech_segments(speech, audio);
    const auto packages =
        vlr::models::package_vad_segments(pieces, audio, vlr::controllers::TARGET_LOCAL_PACKAGE_DURATION);
    std::printf("%.1f s of audio: %zu speech segments found in %.3f s, %zu packages\n", audio.size() / 16000.0,
                speech.size(), detection, packages.size());

    vlr::models::TranscriptionModel recogniser(models.string());
    recogniser.set_model_size("tiny");
    recogniser.set_language("en");
    recogniser.initialize_model();
    if (!recogniser.model_ready_flag()) {
        std::fprintf(stderr, "the test model did not load\n");
        return 1;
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
