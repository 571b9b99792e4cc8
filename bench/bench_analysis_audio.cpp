// Analysis audio of a 60-minute stereo AAC track (index the file, decode in 60-second chunks, fold
// to mono, resample to 16 kHz, build the maximum tree) beside the ffmpeg tool making the same
// 16 kHz mono float stream from the same file:
//   ffmpeg -i IN -ac 1 -ar 16000 -f f32le -
// Prints our time, the tool's time and their ratio (ours / tool: below 1 means we are faster), and
// how many times real time we run. Ours includes indexing the file (the tool reads it too).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "splicora/media_container.h"
#include "vlr/models/media/media_model.h"

namespace fs = std::filesystem;

namespace {

using vlr::bench::seconds_since;

constexpr int SECONDS = 3600;

fs::path media() {
    const std::string d = std::to_string(SECONDS);
    return vlr::bench::cached_media(
        "analysis_audio_60min_stereo.m4a",
        {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + d, "-f", "lavfi", "-i",
         "anoisesrc=color=pink:amplitude=0.05:sample_rate=44100:duration=" + d, "-filter_complex",
         "[0:a][1:a]amerge=inputs=2,aformat=channel_layouts=stereo[a]", "-map", "[a]", "-c:a", "aac", "-b:a", "128k"});
}

}  // namespace

int main() {
    const fs::path file = media();

    // Ours and the tool in turn, three rounds; the best time of each counts (the machine is shared).
    const std::vector<std::string> tool = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin",
                                           "-i",     file.string(),  "-ac",       "1",     "-ar",
                                           "16000",  "-f",           "f32le",     "-"};
    double index_time = 1e300, analysis_time = 1e300, ours = 1e300, theirs = 1e300;
    for (int round = 0; round < 3; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        auto container = std::make_shared<splicora::MediaContainer>(file.string());
        const double index = seconds_since(t0);
        auto t1 = std::chrono::steady_clock::now();
        const vlr::models::TrackAudioResult r =
            vlr::models::MediaModel::load_track_audio(vlr::models::audio_track_ref(container, 0));
        const double analysis = seconds_since(t1);
        if (!r.succeeded() || r.audio_16k->size() != static_cast<std::size_t>(SECONDS) * 16000) {
            std::fprintf(stderr, "unexpected analysis result\n");
            return 1;
        }
        if (index + analysis < ours) {
            ours = index + analysis;
            index_time = index;
            analysis_time = analysis;
        }
        theirs = std::min(theirs, vlr::bench::best_run_seconds(tool, 1));
    }

    std::printf("index %.3f s + analysis audio %.3f s = %.3f s for %d s of audio: %.0fx real time\n", index_time,
                analysis_time, ours, SECONDS, SECONDS / ours);
    vlr::bench::print_ratio("analysis_audio", ours, "ffmpeg", theirs);
    return 0;
}
