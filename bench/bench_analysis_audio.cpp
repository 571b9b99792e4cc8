// Analysis audio of the AAC stereo track of a 2-hour 1080p30 Matroska recording, as the user waits
// for it from opening the file: the index, then the chunks decoded 60 seconds at a time side by
// side on every core, folded to mono, resampled to 16 kHz, and the maximum tree; beside the ffmpeg
// tool's whole run making the same 16 kHz mono float stream from the same file with one decoder:
//   ffmpeg -i IN -vn -ac 1 -ar 16000 -f f32le -
// Prints our time (and its index and analysis parts), the tool's, their ratio (below 1: we are
// faster), the processor time of the analysis audio and the peak memory of each; checks that the
// chunks made side by side give the one-thread result sample for sample.
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/models/media/media_model.h"

namespace fs = std::filesystem;

int main() {
    using vlr::bench::seconds_since;
    const fs::path file = vlr::bench::two_hour_recording();
    QThreadPool helpers;
    helpers.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));

    const std::vector<std::string> tool = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin",
                                           "-i",     file.string(),  "-vn",       "-ac",   "1",
                                           "-ar",    "16000",        "-f",        "f32le", "-"};
    double ours = 1e300, theirs = 1e300, index = 0.0, analysis = 0.0, analysis_cpu = 0.0;
    long our_peak = 0, their_peak = 0;
    const long base = vlr::bench::resident_memory_kib();
    std::shared_ptr<splicora::MediaContainer> container;
    vlr::models::TrackAudioResult result;
    for (int round = 0; round < 3; ++round) {
        result = {};
        container.reset();
        vlr::bench::reset_peak_memory();
        const auto t0 = std::chrono::steady_clock::now();
        container = std::make_shared<splicora::MediaContainer>(file.string());
        const double indexed = seconds_since(t0);
        const double cpu_before = vlr::bench::process_cpu_seconds();
        result = vlr::models::MediaModel::load_track_audio(vlr::models::audio_track_ref(container, 0), nullptr, nullptr,
                                                           &helpers);
        const double whole = seconds_since(t0);
        const double cpu = vlr::bench::process_cpu_seconds() - cpu_before;
        if (whole < ours) {
            ours = whole;
            index = indexed;
            analysis = whole - indexed;
            analysis_cpu = cpu;
        }
        our_peak = std::max(our_peak, vlr::bench::peak_memory_kib() - base);
        if (!result.succeeded()) {
            std::fprintf(stderr, "unexpected analysis result\n");
            return 1;
        }
        const auto peer = vlr::bench::measured_run(tool);
        theirs = std::min(theirs, peer.seconds);
        their_peak = std::max(their_peak, peer.peak_kib);
    }
    const auto track = vlr::models::audio_track_ref(container, 0);
    auto t2 = std::chrono::steady_clock::now();
    const double cpu_before = vlr::bench::process_cpu_seconds();
    const vlr::models::TrackAudioResult one = vlr::models::MediaModel::load_track_audio(track);
    const double sequential = seconds_since(t2);
    const double sequential_cpu = vlr::bench::process_cpu_seconds() - cpu_before;
    const bool same = one.succeeded() && one.audio_16k->size() == result.audio_16k->size() &&
                      *one.audio_16k == *result.audio_16k && *one.max_tree == *result.max_tree;
    const double seconds_of_audio = static_cast<double>(result.audio_16k->size()) / 16000.0;
    // The chunks are worked on by at most this many of the pool's threads.
    const int threads = std::min(helpers.maxThreadCount(), vlr::models::ANALYSIS_CHUNK_THREADS);
    std::printf(
        "from opening the file: %.3f s (index %.3f s, then analysis audio of %.0f s: %.3f s on %d threads, %.0fx "
        "real time); analysis audio on one thread %.3f s; the two %s\n",
        ours, index, seconds_of_audio, analysis, threads, seconds_of_audio / analysis, sequential,
        same ? "identical sample for sample" : "DIFFER");
    std::printf(
        "analysis audio processor time: %.3f s on %d threads (the fastest round), %.3f s on one; load average %.1f\n",
        analysis_cpu, threads, sequential_cpu, vlr::bench::load_average());
    std::printf("peak memory: ours %.1f MiB with the index (the result is %.1f MiB), ffmpeg %.1f MiB\n",
                static_cast<double>(our_peak) / 1024.0,
                static_cast<double>(result.audio_16k->size() * 2 + result.max_tree->byte_size()) / (1024.0 * 1024.0),
                static_cast<double>(their_peak) / 1024.0);
    vlr::bench::print_ratio("analysis_audio", ours, "ffmpeg -vn -ac 1 -ar 16000 -f f32le", theirs);
    return same ? 0 : 1;
}
