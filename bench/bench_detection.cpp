// Silence detection on 2 hours of 16 kHz analysis audio and black-frame detection on a generated
// 10-minute clip, each beside the ffmpeg filter that does the same job on the same media
// (silencedetect, blackdetect). Our figures time the detection itself: the analysis audio, its
// maximum tree and the indexed file exist before a detection runs in the program.
#include "bench_support.h"
#include "splicora/ffmpeg_raii.h"
#include "vlr/core/utils.h"
#include "vlr/models/analysis/analysis_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using vlr::bench::cache_dir;
using vlr::bench::print_ratio;
using vlr::bench::seconds_since;

constexpr int RATE = 16000;
constexpr int AUDIO_SECONDS = 2 * 3600;

// Speech-like level pattern: 8 s of a 220 Hz tone, then 2 s of silence, repeated.
std::vector<float> make_audio() {
    std::vector<float> audio(static_cast<std::size_t>(AUDIO_SECONDS) * RATE);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const std::size_t in_cycle = i % (10 * RATE);
        audio[i] = in_cycle < 8 * RATE ? 0.4f * static_cast<float>(std::sin(2.0 * M_PI * 220.0 * i / RATE)) : 0.0f;
    }
    return audio;
}

void write_wav(const fs::path& path, const std::vector<float>& audio) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(audio.size() * 2);
    out.write("RIFF", 4);
    u32(36 + data_bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data_bytes);
    std::vector<std::int16_t> pcm(audio.size());
    for (std::size_t i = 0; i < audio.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lrint(std::clamp(audio[i], -1.0f, 1.0f) * 32767.0f));
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
}

// Runs a shell command (its output discarded) and returns the wall time, best of `runs`.
double time_command(const std::string& command, int runs) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = std::system((command + " >/dev/null 2>&1").c_str());
        const double t = seconds_since(t0);
        if (rc != 0) {
            std::fprintf(stderr, "command failed (%d): %s\n", rc, command.c_str());
            std::exit(1);
        }
        best = std::min(best, t);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const fs::path dir = cache_dir();

    // ---- silence ----
    const std::vector<float> audio = make_audio();
    const fs::path wav = dir / "detection_2h_16k.wav";
    if (!fs::exists(wav)) write_wav(wav, audio);
    auto t0 = std::chrono::steady_clock::now();
    const std::vector<float> tree = vlr::build_max_tree(audio);
    std::printf("max tree of %d s of audio built in %.3f s (not counted)\n", AUDIO_SECONDS, seconds_since(t0));

    vlr::models::AnalysisModel model;
    const vlr::models::SilenceTrackInput input{true, static_cast<std::int64_t>(audio.size()), tree,
                                               static_cast<double>(AUDIO_SECONDS)};
    double ours_silence = 1e300;
    std::size_t cuts = 0;
    for (int i = 0; i < 5; ++i) {
        t0 = std::chrono::steady_clock::now();
        cuts = model.detect_silent_segments(input).size();
        ours_silence = std::min(ours_silence, seconds_since(t0));
    }
    std::printf("silence detection found %zu cuts\n", cuts);
    const double ffmpeg_silence = time_command(
        "ffmpeg -hide_banner -nostats -i '" + wav.string() + "' -af silencedetect=noise=-22dB:d=1 -f null -", 2);
    print_ratio("silence_detection", ours_silence, "ffmpeg silencedetect", ffmpeg_silence);

    // ---- black frames ----
    const fs::path clip = dir / "detection_10min_black.mp4";
    if (!fs::exists(clip)) {
        const std::string make =
            "ffmpeg -y -hide_banner -loglevel error -f lavfi -i testsrc2=s=320x240:r=25:d=600 -vf "
            "\"drawbox=c=black:t=fill:enable='lt(mod(t,30),3)'\" -c:v libx264 -preset veryfast -g 50 -pix_fmt yuv420p "
            "'" +
            clip.string() + ".part.mp4' && mv '" + clip.string() + ".part.mp4' '" + clip.string() + "'";
        if (std::system(make.c_str()) != 0) {
            std::fprintf(stderr, "cannot make the video clip\n");
            return 1;
        }
    }
    splicora::FormatContextPtr fmt;
    try {
        fmt = splicora::open_input(clip.c_str(),
                                   {.open = {.file = clip.string()}, .stream_info = {.file = clip.string()}});
    } catch (const splicora::AvError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    AVFormatContext* raw = fmt.get();
    vlr::models::BlackFrameInput video;
    video.format = raw;
    video.video_stream_index = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    video.duration = raw->duration / static_cast<double>(AV_TIME_BASE);
    video.start_time = raw->start_time == AV_NOPTS_VALUE ? 0.0 : raw->start_time / static_cast<double>(AV_TIME_BASE);
    video.frame_count = 600 * 25;
    double ours_black = 1e300;
    std::size_t ranges = 0;
    for (int i = 0; i < 2; ++i) {
        t0 = std::chrono::steady_clock::now();
        ranges = model.detect_black_frames(video).size();
        ours_black = std::min(ours_black, seconds_since(t0));
    }
    std::printf("black-frame detection found %zu ranges\n", ranges);
    const double ffmpeg_black = time_command(
        "ffmpeg -hide_banner -nostats -i '" + clip.string() + "' -an -vf blackdetect=d=0.12:pix_th=0.12 -f null -", 2);
    print_ratio("black_detection", ours_black, "ffmpeg blackdetect", ffmpeg_black);

    print_ratio("detection", ours_silence + ours_black, "ffmpeg silencedetect+blackdetect",
                ffmpeg_silence + ffmpeg_black);
    return 0;
}
