// Times keyframe-aware exports with as many cuts as editing by text makes: 1,000 and 10,000 kept
// ranges (words and sentences of 0.2 to 4 s, with pauses cut between them) spread over the 2-hour
// 1080p30 screen recording, each from indexing the file, with its peak memory; beside
// `ffmpeg -c copy` of the same ranges through the concat demuxer (not frame-exact) with its peak
// memory, and beside the export's floor: that copy plus one continuous encode of as many pictures
// as the export re-encodes, with the pieces' settings. Each export's pictures are counted against
// its ranges (the engine fails an export that writes fewer).
// SPLICORA_MANY_CUTS_MINUTES=N takes the first N minutes of the recording (a quicker look);
// SPLICORA_MANY_CUTS=1000 (or 10000) runs only that count; SPLICORA_MANY_CUTS_REPEAT=N measures
// each count N times, the export and its floor back to back each time (on a loaded machine the
// ratios of one run vary by a quarter or more). The engine's counters of each export go to stderr
// (among them how many pictures may wait for the kept encoder and how many decoders decode ahead).
#include "splicora/splicora.h"

#include "bench_support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace fs = std::filesystem;
using splicora::Fraction;

namespace {

using vlr::bench::load_average;

// `count` kept ranges over [60 s, end - 60 s) in whole frames: each 6 to 120 frames long, the cut
// pauses between them 3 to 15 frames, spread evenly (the gaps between the groups of ranges are
// cut too), drawn with a fixed seed. Their bounds are given half a frame early, so that a
// container's rounded picture times (Matroska's milliseconds) keep each range's pictures.
std::vector<std::pair<long, long>> kept_frames(int count, long first, long last) {
    std::mt19937 random(20261229);
    std::vector<std::pair<long, long>> out;
    const double spacing = static_cast<double>(last - first) / count;
    for (int i = 0; i < count; ++i) {
        const long slot = first + static_cast<long>(spacing * i);
        const long slot_end = first + static_cast<long>(spacing * (i + 1));
        const long start = slot + 3 + static_cast<long>(random() % 13);
        const long end = std::min(slot_end - 1, start + 6 + static_cast<long>(random() % 115));
        if (end > start) out.emplace_back(start, end);
    }
    return out;
}

struct ExportFigures {
    double seconds = 0;
    double cpu = 0;
    long peak_kib = 0;
    long long recoded = 0;
    long long copied = 0;
    long long kept = 0;      // the source's pictures in the ranges
    long long pictures = 0;  // written
    long long encoder_threads = 0;
};

// One export from opening the file, in a child process of its own (its memory figures are the
// export's alone).
ExportFigures our_export(const fs::path& source, const std::vector<std::pair<long, long>>& frames,
                         const fs::path& out) {
    struct Made {
        double seconds, cpu;
        long long recoded, copied, encoder_threads, kept;
    };
    ExportFigures f;
    const vlr::bench::ChildRun child = vlr::bench::run_in_child([&] {
        const double cpu0 = vlr::bench::process_cpu_seconds();
        const auto t0 = std::chrono::steady_clock::now();
        splicora::MediaContainer mc(source.string());
        std::vector<splicora::TimeRange> ranges;
        long long kept = 0;  // the pictures of the file in the ranges
        const splicora::TickTimes times = mc.video_frame_times();
        for (const auto& [a, b] : frames) {
            ranges.emplace_back(Fraction(2 * a - 1, 60), Fraction(2 * b - 1, 60));
            kept += std::lower_bound(times.begin(), times.end(), ranges.back().second + mc.start_time) -
                    std::lower_bound(times.begin(), times.end(), ranges.back().first + mc.start_time);
        }
        splicora::AudioExportInfo audio;
        for (std::size_t i = 0; i < mc.audio_tracks.size(); ++i)
            audio.output_tracks.push_back(splicora::AudioExportSettings{"passthru"});
        std::map<std::string, long long> stats;
        try {
            splicora::splicora_cut(mc, ranges, out.string(),
                                   {.audio_export_info = &audio, .log_level = "error", .stats_out = &stats});
        } catch (const std::exception& e) {
            std::fprintf(stderr, "export failed: %s\n", e.what());
            return 1;
        }
        std::string counters;
        for (const auto& [name, value] : stats) counters += " " + name + "=" + std::to_string(value);
        std::fprintf(stderr, "engine counters:%s\n", counters.c_str());
        const Made made{vlr::bench::seconds_since(t0),  vlr::bench::process_cpu_seconds() - cpu0,
                        stats["recoded_frames"],        stats["remuxed_packets"],
                        stats["piece_encoder_threads"], kept};
        std::ofstream(out.string() + ".figures", std::ios::binary)
            .write(reinterpret_cast<const char*>(&made), sizeof made);
        return 0;
    });
    if (child.exit_status != 0) std::exit(1);
    Made made{};
    std::ifstream(out.string() + ".figures", std::ios::binary).read(reinterpret_cast<char*>(&made), sizeof made);
    f.seconds = made.seconds;
    f.cpu = made.cpu;
    f.peak_kib = child.peak_kib;
    f.recoded = made.recoded;
    f.copied = made.copied;
    f.encoder_threads = made.encoder_threads;
    f.kept = made.kept;
    const std::string count = [&] {
        const std::string tmp = out.string() + ".count";
        vlr::bench::run_quiet({"sh", "-c",
                               "ffprobe -v error -select_streams v:0 -count_packets -show_entries "
                               "stream=nb_read_packets -of csv=p=0 '" +
                                   out.string() + "' > '" + tmp + "'"});
        std::string s;
        std::ifstream(tmp) >> s;
        return s;
    }();
    f.pictures = std::atoll(count.c_str());
    return f;
}

// `ffmpeg -c copy` of the ranges through the concat demuxer.
vlr::bench::RunFigures copy_run(const fs::path& source, const std::vector<std::pair<long, long>>& frames,
                                const fs::path& work) {
    const fs::path list = work / "many_cuts_ranges.txt";
    {
        std::ofstream l(list);
        for (const auto& [a, b] : frames)
            l << "file '" << source.string() << "'\ninpoint " << (a - 0.5) / 30 << "\noutpoint " << (b - 0.5) / 30
              << "\n";
    }
    return vlr::bench::measured_run({"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-nostdin", "-f", "concat",
                                     "-safe", "0", "-i", list.string(), "-c", "copy",
                                     (work / "many_cuts_copy.mkv").string()});
}

// One continuous encode of `pictures` pictures of the file with the pieces' settings (libx264
// "superfast" at the default rate factor, no B-frames, CAVLC, no look-ahead), decoding included.
vlr::bench::RunFigures floor_encode(const fs::path& source, long long pictures) {
    return vlr::bench::measured_run({"ffmpeg",
                                     "-hide_banner",
                                     "-loglevel",
                                     "error",
                                     "-nostdin",
                                     "-ss",
                                     "60",
                                     "-i",
                                     source.string(),
                                     "-an",
                                     "-frames:v",
                                     std::to_string(pictures),
                                     "-c:v",
                                     "libx264",
                                     "-preset",
                                     "superfast",
                                     "-crf",
                                     "18",
                                     "-bf",
                                     "0",
                                     "-x264-params",
                                     "rc-lookahead=0:sync-lookahead=2:scenecut=0:force-cfr=1:cabac=0",
                                     "-f",
                                     "null",
                                     "-"});
}

double mib(long kib) { return static_cast<double>(kib) / 1024.0; }

}  // namespace

int main() {
    av_log_set_level(AV_LOG_ERROR);
    const char* minutes_env = std::getenv("SPLICORA_MANY_CUTS_MINUTES");
    const int minutes = minutes_env ? std::max(3, std::atoi(minutes_env)) : 120;
    const char* only_env = std::getenv("SPLICORA_MANY_CUTS");
    const int only = only_env ? std::atoi(only_env) : 0;
    const char* repeat_env = std::getenv("SPLICORA_MANY_CUTS_REPEAT");
    const int repeat = repeat_env ? std::max(1, std::atoi(repeat_env)) : 1;
    fs::path source = vlr::bench::two_hour_recording();
    if (minutes < 120) {
        source = vlr::bench::cached_media("recording_" + std::to_string(minutes) + "min_1080p30_2850k_aac_voice.mkv",
                                          {"-i", source.string(), "-t", std::to_string(minutes * 60), "-c", "copy"});
    }
    const fs::path work = vlr::bench::cache_dir() / "many_cuts";
    fs::create_directories(work);
    const long last = static_cast<long>(minutes) * 60 * 30 - 60 * 30;
    for (const int count : {1000, 10000}) {
        if (only && only != count) continue;
        const auto frames = kept_frames(count, 60 * 30, last);
        for (int run = 0; run < repeat; ++run) {
            const double load_before = load_average();
            const ExportFigures ours = our_export(source, frames, work / "many_cuts_ours.mkv");
            const vlr::bench::RunFigures copy = copy_run(source, frames, work);
            const vlr::bench::RunFigures encode = floor_encode(source, ours.recoded);
            const double floor = copy.seconds + encode.seconds;
            std::printf(
                "%d cuts on %d minutes (%zu ranges, %lld pictures kept, %lld written; %lld re-encoded on %lld "
                "threads, %lld copied): export from opening the file %.2f s (processor %.2f s), peak %.1f MiB; "
                "ffmpeg -c copy %.2f s, peak %.1f MiB (the export %.1fx the copy); floor %.2f s (copy and one encode "
                "of the re-encoded pictures %.2f s): %.2fx the floor (goal <= 1.5); load average %.1f before, %.1f "
                "after\n",
                count, minutes, frames.size(), ours.kept, ours.pictures, ours.recoded, ours.encoder_threads,
                ours.copied, ours.seconds, ours.cpu, mib(ours.peak_kib), copy.seconds, mib(copy.peak_kib),
                ours.seconds / copy.seconds, floor, encode.seconds, ours.seconds / floor, load_before, load_average());
            const std::string name = "splicora_cut_" + std::to_string(count) + "_cuts_vs_floor";
            vlr::bench::print_ratio(name.c_str(), ours.seconds, "floor", floor);
            const std::string copy_name = "splicora_cut_" + std::to_string(count) + "_cuts_vs_copy";
            vlr::bench::print_ratio(copy_name.c_str(), ours.seconds, "ffmpeg -c copy", copy.seconds);
            if (ours.pictures != ours.kept) {
                std::fprintf(stderr, "the export wrote %lld pictures of %lld kept\n", ours.pictures, ours.kept);
                return 1;
            }
        }
    }
    return 0;
}
