// Audio preview and playback clock cost: the mix-and-stretch step of one block (0.7 s of source
// audio) from 4 stereo tracks at 48 kHz, at normal speed and stretched (1.5x and 0.5x), as a
// real-time factor on one core; and the playback tick's own cost per frame, playing a 60 s video
// in skip-cuts mode over 100 cuts with an injected clock.
// Last line: "audio_preview: <real-time factor of the stretched mix at 1.5x>x real time".
#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "splicora/splicora.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/playback/audio_preview_engine.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/project/project_model.h"

namespace {

namespace fs = std::filesystem;
using namespace vlr::models;

constexpr int RATE = 48000;
constexpr int TRACKS = 4;

// Seconds per mix step at `speed`, best of a few rounds of `steps` steps.
double mix_seconds(const splicora::MediaContainer& container, double speed, int steps) {
    TrackReaderList readers;
    for (const auto& track : container.audio_tracks)
        readers.push_back(std::make_unique<TrackReader>(
            track, RATE, 2, TrackReader::Options{.capacity_seconds = TRACK_BUFFER_CAPACITY}));
    const auto block = static_cast<std::size_t>(RATE * TRACK_WATERMARK);
    std::vector<float> source(block * 2);
    for (std::size_t i = 0; i < block; ++i) {
        const double t = static_cast<double>(i) / RATE;
        source[2 * i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 220 * t) + 0.1 * std::sin(2 * M_PI * 3100 * t));
        source[2 * i + 1] = static_cast<float>(0.3 * std::sin(2 * M_PI * 330 * t));
    }
    const MixLevels levels{{0, 1.0}, {1, 0.8}, {2, 0.5}, {3, 1.2}};
    PreviewMixer mixer;
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        double total = 0.0;
        for (int s = 0; s < steps; ++s) {
            for (auto& r : readers) r->write(source.data(), block);
            total += vlr::bench::seconds([&] {
                const auto out = mixer.mix(readers, block, 2, levels, 1.0, false, speed);
                if (out.frame_count == 0) std::abort();
            });
        }
        best = std::min(best, total / steps);
    }
    return best;
}

// Seconds of the tick's own work per frame played.
double tick_seconds_per_frame(const fs::path& video) {
    ProjectModel project;
    if (!project.open_media(video.string())) std::abort();
    for (int i = 0; i < 100; ++i) project.cut_range(i * 0.6 + 0.2, i * 0.6 + 0.32);
    double now = 1000.0;
    PlaybackModel playback(&project, nullptr, nullptr, nullptr, [&now] { return now; });
    playback.set_join_model(project.join_model());
    playback.set_media_container(project.media_container());
    playback.set_playback_mode(PlaybackMode::SKIP_CUTS);
    long frames = 0;
    double total = 0.0;
    for (int run = 0; run < 5; ++run) {
        playback.seek_to_time(0.0);
        playback.play();
        while (playback.is_playing()) {
            now += 0.04;
            total += vlr::bench::seconds([&] { playback.tick_playback(); });
            ++frames;
        }
    }
    return total / static_cast<double>(frames);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args;
    for (int t = 0; t < TRACKS; ++t)
        args.insert(args.end(), {"-f", "lavfi", "-i",
                                 "sine=frequency=" + std::to_string(220 * (t + 1)) + ":sample_rate=48000:duration=1"});
    for (int t = 0; t < TRACKS; ++t) args.insert(args.end(), {"-map", std::to_string(t)});
    args.insert(args.end(), {"-ac", "2", "-c:a", "pcm_s16le"});
    const fs::path tracks = vlr::bench::cached_media("audio_preview_4_tracks.mkv", args);
    const fs::path video =
        vlr::bench::cached_media("audio_preview_video_60s.mp4",
                                 {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=60", "-c:v", "libx264",
                                  "-preset", "ultrafast", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p"});
    const splicora::MediaContainer container(tracks.string());
    if (container.audio_tracks.size() != TRACKS) {
        std::fprintf(stderr, "expected %d audio tracks\n", TRACKS);
        return 1;
    }
    double stretched_factor = 0.0;
    for (double speed : {1.0, 1.5, 0.5}) {
        const double s = mix_seconds(container, speed, 20);
        const double factor = TRACK_WATERMARK / s;
        std::printf("mix %d stereo tracks, %.1fx: %.3f ms per 0.7 s block = %.0fx real time\n", TRACKS, speed, s * 1e3,
                    factor);
        if (speed == 1.5) stretched_factor = factor;
    }
    std::printf("playback tick (skip-cuts, 100 cuts, 1500 frames): %.2f us per frame\n",
                tick_seconds_per_frame(video) * 1e6);
    std::printf("audio_preview: %.0fx real time\n", stretched_factor);
    return 0;
}
