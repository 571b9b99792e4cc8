// Analysis audio of the AAC stereo track of a 2-hour 1080p30 Matroska recording (decode in
// 60-second chunks side by side on every core, fold to mono, resample to 16 kHz, build the maximum
// tree) beside the ffmpeg tool making the same 16 kHz mono float stream from the same file with
// one decoder:
//   ffmpeg -i IN -vn -ac 1 -ar 16000 -f f32le -
// The file is indexed once beforehand (the media_index benchmark times that). Prints our time, the
// tool's, their ratio (below 1: we are faster) and the peak memory of each; checks that the chunks
// made side by side give the one-thread result sample for sample.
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
#include "splicora/media_container.h"
#include "vlr/models/media/media_model.h"

namespace fs = std::filesystem;

int main() {
    using vlr::bench::seconds_since;
    const fs::path file = vlr::bench::two_hour_recording();
    auto t0 = std::chrono::steady_clock::now();
    auto container = std::make_shared<splicora::MediaContainer>(file.string());
    const double index = seconds_since(t0);
    const auto track = vlr::models::audio_track_ref(container, 0);
    QThreadPool helpers;
    helpers.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));

    const std::vector<std::string> tool = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin",
                                           "-i",     file.string(),  "-vn",       "-ac",   "1",
                                           "-ar",    "16000",        "-f",        "f32le", "-"};
    double ours = 1e300, theirs = 1e300;
    long our_peak = 0, their_peak = 0;
    const long base = vlr::bench::resident_memory_kib();
    vlr::models::TrackAudioResult result;
    for (int round = 0; round < 3; ++round) {
        result = {};
        vlr::bench::reset_peak_memory();
        auto t1 = std::chrono::steady_clock::now();
        result = vlr::models::MediaModel::load_track_audio(track, nullptr, nullptr, &helpers);
        ours = std::min(ours, seconds_since(t1));
        our_peak = std::max(our_peak, vlr::bench::peak_memory_kib() - base);
        if (!result.succeeded()) {
            std::fprintf(stderr, "unexpected analysis result\n");
            return 1;
        }
        const auto peer = vlr::bench::measured_run(tool);
        theirs = std::min(theirs, peer.seconds);
        their_peak = std::max(their_peak, peer.peak_kib);
    }
    auto t2 = std::chrono::steady_clock::now();
    const vlr::models::TrackAudioResult one = vlr::models::MediaModel::load_track_audio(track);
    const double sequential = seconds_since(t2);
    const bool same =
        one.succeeded() && one.audio_16k->size() == result.audio_16k->size() &&
        std::memcmp(one.audio_16k->data(), result.audio_16k->data(), one.audio_16k->size() * sizeof(float)) == 0 &&
        *one.max_tree == *result.max_tree;
    const double seconds_of_audio = static_cast<double>(result.audio_16k->size()) / 16000.0;
    std::printf(
        "index %.3f s (once, not counted); analysis audio of %.0f s: %.3f s on %d threads (%.0fx real "
        "time), %.3f s on one; the two %s\n",
        index, seconds_of_audio, ours, helpers.maxThreadCount(), seconds_of_audio / ours, sequential,
        same ? "identical sample for sample" : "DIFFER");
    std::printf("peak memory beyond the index: ours %.1f MiB (the result is %.1f MiB), ffmpeg %.1f MiB\n",
                static_cast<double>(our_peak) / 1024.0,
                static_cast<double>(result.audio_16k->size() + result.max_tree->size()) * 4.0 / (1024.0 * 1024.0),
                static_cast<double>(their_peak) / 1024.0);
    vlr::bench::print_ratio("analysis_audio", ours, "ffmpeg -vn -ac 1 -ar 16000 -f f32le", theirs);
    return same ? 0 : 1;
}
