// Indexing a 2-hour 1080p30 H.264 + AAC Matroska recording with MediaContainer, timed beside
// `ffprobe -show_packets` on the same file (which reads every packet once as well), with the peak
// memory of each and the memory the index keeps: per video frame, and per audio packet beyond its
// payload (measured on an audio-only copy of the same track).
#include "splicora/splicora.h"

#include "bench_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vlr::bench::seconds_since;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Kept {
    double seconds = 0;
    long kept_kib = 0;
    long peak_kib = 0;
    std::size_t frames = 0, packets = 0, payload = 0, store_bytes = 0, spilled = 0;
};

Kept index_here(const fs::path& media) {
    Kept k;
    vlr::bench::reset_peak_memory();
    const long before = vlr::bench::resident_memory_kib();
    const auto start = std::chrono::steady_clock::now();
    splicora::MediaContainer mc(media.string());
    k.seconds = seconds_since(start);
    k.kept_kib = vlr::bench::resident_memory_kib() - before;
    k.peak_kib = vlr::bench::peak_memory_kib() - before;
    k.frames = mc.video_frame_times_pts.size();
    for (const auto& track : mc.audio_tracks) {
        k.packets += track.packets.size();
        k.store_bytes += track.packets.memory_bytes();
        k.spilled += track.packets.spilled_bytes();
        for (const auto& p : track.packets) k.payload += static_cast<std::size_t>(p->size);
    }
    return k;
}

// Indexes the file in a child process of its own, so that no memory an earlier index freed (and
// the allocator keeps) is counted or reused.
Kept index_once(const fs::path& media) {
    return vlr::bench::in_child_process<Kept>([&] { return index_here(media); }, "indexing " + media.string());
}

}  // namespace

int main() {
    const fs::path media = vlr::bench::two_hour_recording();
    const fs::path audio_only =
        vlr::bench::cached_media("recording_2h_audio_only.mka", {"-i", media.string(), "-map", "0:a", "-c", "copy"});
    // What the index keeps, each measured in a fresh process.
    const Kept audio = index_once(audio_only);
    const Kept first = index_once(media);
    constexpr int kRuns = 3;
    std::vector<double> ours{first.seconds};
    std::vector<double> theirs;
    long their_peak = 0;
    for (int run = 0; run < kRuns; ++run) {
        if (run > 0) ours.push_back(index_once(media).seconds);
        const auto peer = vlr::bench::measured_run({"ffprobe", "-v", "error", "-show_packets", media.string()});
        theirs.push_back(peer.seconds);
        their_peak = std::max(their_peak, peer.peak_kib);
    }
    const double per_packet = audio.packets
                                  ? (static_cast<double>(audio.kept_kib) * 1024.0 -
                                     (static_cast<double>(audio.payload) - static_cast<double>(audio.spilled))) /
                                        static_cast<double>(audio.packets)
                                  : 0.0;
    const double per_frame =
        first.frames ? static_cast<double>(first.kept_kib - audio.kept_kib) * 1024.0 / static_cast<double>(first.frames)
                     : 0.0;
    std::printf("video frames: %zu, audio packets: %zu, audio payload kept: %.1f MiB\n", first.frames, first.packets,
                static_cast<double>(first.payload) / (1024.0 * 1024.0));
    std::printf(
        "kept by the index: %.1f MiB; %.0f bytes per video frame, %.0f bytes per audio packet beyond its "
        "payload (packet store: %.0f bytes per packet beyond payload)\n",
        static_cast<double>(first.kept_kib) / 1024.0, per_frame, per_packet,
        audio.packets ? (static_cast<double>(audio.store_bytes) -
                         (static_cast<double>(audio.payload) - static_cast<double>(audio.spilled))) /
                            static_cast<double>(audio.packets)
                      : 0.0);
    // The payloads beyond the store's limit lie in its scratch file, not in memory.
    std::printf("audio payload sent to the scratch file: %.1f MiB\n",
                static_cast<double>(audio.spilled) / (1024.0 * 1024.0));
    std::printf("peak memory: ours %.1f MiB, ffprobe -show_packets %.1f MiB (%.2fx)\n",
                static_cast<double>(first.peak_kib) / 1024.0, static_cast<double>(their_peak) / 1024.0,
                their_peak ? static_cast<double>(first.peak_kib) / static_cast<double>(their_peak) : 0.0);
    vlr::bench::print_ratio("media_index", median(ours) * 1000.0, "ffprobe -show_packets", median(theirs) * 1000.0,
                            "ms");
    return 0;
}
