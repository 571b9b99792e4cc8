// Analysis audio of a 60-minute stereo AAC track (index the file, decode in 60-second chunks, fold
// to mono, resample to 16 kHz, build the maximum tree) beside the ffmpeg tool making the same
// 16 kHz mono float stream from the same file:
//   ffmpeg -i IN -ac 1 -ar 16000 -f f32le -
// Prints our time, the tool's time and their ratio (tool / ours: above 1 means we are faster), and
// how many times real time we run. Ours includes indexing the file (the tool reads it too).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "splicora/media_container.h"
#include "vlr/models/media_model.h"

namespace fs = std::filesystem;

namespace {

constexpr int SECONDS = 3600;

std::string quoted(const fs::path& p) {
    std::string out = "'";
    for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

fs::path media() {
    const fs::path dir = VLR_BENCH_CACHE;
    fs::create_directories(dir);
    const fs::path file = dir / "analysis_audio_60min_stereo.m4a";
    if (fs::exists(file)) return file;
    const fs::path tmp = dir / "analysis_audio_60min_stereo.tmp.m4a";
    const std::string d = std::to_string(SECONDS);
    const std::string cmd =
        "ffmpeg -y -hide_banner -loglevel error -nostdin -f lavfi -i 'sine=frequency=440:sample_rate=44100:duration=" +
        d + "' -f lavfi -i 'anoisesrc=color=pink:amplitude=0.05:sample_rate=44100:duration=" + d +
        "' -filter_complex '[0:a][1:a]amerge=inputs=2,aformat=channel_layouts=stereo[a]' -map '[a]' -c:a aac -b:a "
        "128k " + quoted(tmp);
    std::printf("making %s ...\n", file.c_str());
    std::fflush(stdout);
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg failed to make the benchmark media\n");
        std::exit(1);
    }
    fs::rename(tmp, file);
    return file;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    const fs::path file = media();

    // Ours and the tool in turn, three rounds; the best time of each counts (the machine is shared).
    const std::string cmd = "ffmpeg -hide_banner -loglevel error -nostdin -i " + quoted(file) +
                            " -ac 1 -ar 16000 -f f32le - > /dev/null";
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
        auto t2 = std::chrono::steady_clock::now();
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "ffmpeg failed\n");
            return 1;
        }
        theirs = std::min(theirs, seconds_since(t2));
    }

    std::printf("index %.3f s + analysis audio %.3f s = %.3f s for %d s of audio: %.0fx real time\n", index_time,
                analysis_time, ours, SECONDS, SECONDS / ours);
    std::printf("analysis_audio: %.3f s vs ffmpeg: %.3f s = ratio %.2f\n", ours, theirs, theirs / ours);
    return 0;
}
