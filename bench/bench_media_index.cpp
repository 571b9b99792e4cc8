// Indexing a long H.264 + AAC file with MediaContainer, timed beside `ffprobe -show_packets` on the
// same file (which reads every packet once as well). Also reports the memory the index keeps and
// the audio payload it holds.
#include "splicora/media_container.h"

#include "bench_support.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vlr::bench::seconds_since;

fs::path bench_media() {
    return vlr::bench::cached_media("index_30min_320x240_h264_aac.mp4",
                                    {"-f",      "lavfi",     "-i",       "testsrc2=size=320x240:rate=30",
                                     "-f",      "lavfi",     "-i",       "sine=frequency=440:sample_rate=48000",
                                     "-t",      "1800",      "-c:v",     "libx264",
                                     "-preset", "ultrafast", "-bf",      "2",
                                     "-g",      "60",        "-pix_fmt", "yuv420p",
                                     "-c:a",    "aac",       "-b:a",     "96k"});
}

long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages_total = 0;
    long pages_resident = 0;
    statm >> pages_total >> pages_resident;
    return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    const fs::path media = bench_media();
    if (media.empty()) {
        std::fprintf(stderr, "could not generate the benchmark media\n");
        return 1;
    }
    constexpr int kRuns = 5;
    std::vector<double> ours;
    std::vector<double> theirs;
    long kept_kib = 0;
    std::size_t audio_bytes = 0;
    std::size_t audio_packets = 0;
    std::size_t frames = 0;
    for (int run = 0; run < kRuns; ++run) {
        const long before = resident_kib();
        const auto start = std::chrono::steady_clock::now();
        {
            splicora::MediaContainer mc(media.string());
            ours.push_back(seconds_since(start));
            if (run == 0) {
                kept_kib = resident_kib() - before;
                frames = mc.video_frame_times_pts.size();
                for (const auto& track : mc.audio_tracks) {
                    audio_packets += track.packets.size();
                    for (const auto& p : track.packets) audio_bytes += static_cast<std::size_t>(p->size);
                }
            }
        }
        const auto peer_start = std::chrono::steady_clock::now();
        if (vlr::bench::run_quiet({"ffprobe", "-v", "error", "-show_packets", media.string()}) != 0) {
            std::fprintf(stderr, "ffprobe failed\n");
            return 1;
        }
        theirs.push_back(seconds_since(peer_start));
    }
    const double our_ms = median(ours) * 1000.0;
    const double their_ms = median(theirs) * 1000.0;
    std::printf("video frames: %zu, audio packets: %zu, audio payload kept: %.1f MiB\n", frames, audio_packets,
                static_cast<double>(audio_bytes) / (1024.0 * 1024.0));
    std::printf("resident memory kept by the index: %.1f MiB (%.2f x the audio payload)\n",
                static_cast<double>(kept_kib) / 1024.0,
                audio_bytes ? static_cast<double>(kept_kib) * 1024.0 / static_cast<double>(audio_bytes) : 0.0);
    vlr::bench::print_ratio("media_index", our_ms, "ffprobe -show_packets", their_ms, "ms");
    return 0;
}
