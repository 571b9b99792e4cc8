// Times a 10-range keyframe-aware export of a 10-minute 720p30 H.264+AAC file (2-second groups of
// pictures) beside `ffmpeg -c copy` of the same ranges (not frame-exact: the I/O floor) and beside
// a full re-encode of them at the same quality (libx264, CRF 18) and beside the export's floor (that
// copy plus one encode of as many pictures as the export re-encodes, in wall and processor time);
// then a 20-range export of a
// 10-minute 1080p30 H.264 High file with B-frames beside `ffmpeg -c copy`, a full re-encode of its
// ranges and its floor (in wall and processor time); then a 20-range export of the 2-hour 1080p30 recording joined from 60 pieces (every
// range starting and ending inside a group of pictures), timed from opening the file (the index
// included), with its peak memory, beside `ffmpeg -c copy` of the same ranges and its peak memory
// and beside the export's floor (that copy plus one encode of the pictures the export re-encodes,
// which is timed again on the export's encoder threads), and a 60-range export of it (the peak must
// not grow with the ranges). The 2-hour export is set beside its floor twice: from pressing Export
// with the file open (the user's wait) and from opening the file (the index included). Beside the
// wall times it prints the processor time of our runs and of
// the ffmpeg tool's, with the machine's load: on a shared machine each run's wall time follows the
// share of the cores it gets.
// The 2-hour file is indexed as the program indexes a long Matroska file: in parts side by side,
// each part's demuxer on a thread (here the bench's own threads; the program lends those of its
// pool). The export itself runs on the calling thread and creates none.
// The 2-hour case runs in a process that holds nothing else (no other file's index, no memory the
// other cases freed), so that its memory figures are those of an export of that file alone.
// SPLICORA_BENCH_ONLY_OURS=1 (or =1080p) runs only our export of the 720p (or 1080p) case, for a
// profiler; SPLICORA_BENCH_ONLY_2H=1 only the 2-hour case.
#include "splicora/splicora.h"

#include "bench_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace fs = std::filesystem;
using splicora::Fraction;

namespace {

int run(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Mean PSNR (all planes, dB) of the output's pictures that differ from the source's kept pictures,
// i.e. the re-encoded ones (copied pictures are identical), and how many there are; through the
// psnr filter of the ffmpeg tool.
std::pair<double, long long> reencoded_psnr(const fs::path& output, const fs::path& source,
                                            const std::vector<std::pair<double, double>>& ranges,
                                            const fs::path& stats) {
    std::string select;
    for (const auto& [s, e] : ranges)
        select +=
            (select.empty() ? "" : "+") + std::string("between(t,") + std::to_string(s) + "," + std::to_string(e) + ")";
    const std::string graph = "[1:v]select='" + select + "',setpts=N/30/TB[ref];[0:v]setpts=N/30/TB[out];" +
                              "[out][ref]psnr=stats_file=" + stats.string();
    run({"ffmpeg", "-hide_banner", "-loglevel", "error", "-i", output.string(), "-i", source.string(),
         "-filter_complex", graph, "-f", "null", "-"});
    std::ifstream in(stats);
    std::string line;
    double sum = 0;
    long long n = 0;
    while (std::getline(in, line)) {
        const auto at = line.find("psnr_avg:");
        if (at == std::string::npos) continue;
        const std::string value = line.substr(at + 9, line.find(' ', at) - at - 9);
        if (value == "inf") continue;
        sum += std::atof(value.c_str());
        ++n;
    }
    return {n ? sum / static_cast<double>(n) : 0.0, n};
}

using vlr::bench::seconds;

// Wall time and processor time of `f`, run in this process (or in its children that are waited
// for: the ffmpeg tool's runs). On a shared machine the wall times follow the share of the cores
// each run gets; the processor time is the work done.
struct Timed {
    double seconds = 1e300;
    double cpu = 1e300;
};
template <typename F>
Timed timed_here(F&& f) {
    const double cpu = vlr::bench::process_cpu_seconds();
    const double wall = seconds(std::forward<F>(f));
    return {wall, vlr::bench::process_cpu_seconds() - cpu};
}
template <typename F>
Timed timed_children(F&& f) {
    const double cpu = vlr::bench::children_cpu_seconds();
    const double wall = seconds(std::forward<F>(f));
    return {wall, vlr::bench::children_cpu_seconds() - cpu};
}
Timed fastest(const Timed& a, const Timed& b) { return {std::min(a.seconds, b.seconds), std::min(a.cpu, b.cpu)}; }

using vlr::bench::load_average;

// `ffmpeg -c copy` of the ranges through the concat demuxer (not frame-exact: the I/O floor).
double copy_seconds(const fs::path& source, const std::vector<std::pair<double, double>>& ranges, const fs::path& work,
                    const std::string& ext) {
    const fs::path list = work / "copy_ranges.txt";
    {
        std::ofstream l(list);
        for (const auto& [s, e] : ranges)
            l << "file '" << source.string() << "'\ninpoint " << s << "\noutpoint " << e << "\n";
    }
    return seconds([&] {
        run({"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-f", "concat", "-safe", "0", "-i", list.string(),
             "-c", "copy", (work / ("copy" + ext)).string()});
    });
}

// A full re-encode of the ranges at the same quality (libx264, CRF 18), audio copied.
double recode_seconds(const fs::path& source, const std::vector<std::pair<double, double>>& ranges,
                      const fs::path& work, const std::string& ext) {
    const fs::path list = work / "recode_ranges.txt";
    {
        std::ofstream l(list);
        for (const auto& [s, e] : ranges)
            l << "file '" << source.string() << "'\ninpoint " << s << "\noutpoint " << e << "\n";
    }
    return seconds([&] {
        run({"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-f", "concat", "-safe", "0", "-i", list.string(),
             "-c:v", "libx264", "-crf", "18", "-c:a", "copy", (work / ("recode" + ext)).string()});
    });
}

vlr::bench::RunFigures piece_encode(const fs::path& source, long long pictures, int threads = 0);

// The 1080p case: 10 minutes of 1080p30 H.264 High (3 B-frames, 2-second groups) with AAC, 20
// kept ranges of 14.1 s that start and end inside groups.
int bench_1080p(const fs::path& work, bool only_ours, int rounds) {
    const fs::path source = vlr::bench::cached_media(
        "splicora_cut_1080p30_10min_bframes.mp4",
        {"-f",         "lavfi",   "-i",           "testsrc2=size=1920x1080:rate=30:duration=600",
         "-f",         "lavfi",   "-i",           "sine=frequency=440:sample_rate=48000:duration=600",
         "-c:v",       "libx264", "-preset",      "veryfast",
         "-profile:v", "high",    "-bf",          "3",
         "-pix_fmt",   "yuv420p", "-x264-params", "keyint=60:min-keyint=60:scenecut=0",
         "-c:a",       "aac",     "-b:a",         "128k"});
    std::vector<splicora::TimeRange> ranges;
    std::vector<std::pair<double, double>> ranges_d;
    for (int i = 0; i < 20; ++i) {
        const Fraction start = Fraction(5 + 29 * i) + Fraction(53, 100);
        const Fraction end = start + Fraction(141, 10);
        ranges.emplace_back(start, end);
        ranges_d.emplace_back(start.to_double(), end.to_double());
    }
    splicora::MediaContainer mc(source.string());
    splicora::AudioExportInfo audio;
    for (std::size_t i = 0; i < mc.audio_tracks.size(); ++i)
        audio.output_tracks.push_back(splicora::AudioExportSettings{"passthru"});
    std::map<std::string, long long> stats;
    auto run_ours = [&] {
        return seconds([&] {
            splicora::splicora_cut(mc, ranges, (work / "ours_1080p.mp4").string(),
                                   {.audio_export_info = &audio, .log_level = "error", .stats_out = &stats});
        });
    };
    if (only_ours) {
        const double ours = run_ours();
        std::printf("splicora_cut_1080p: %.2f s (recoded frames: %lld, copied packets: %lld)\n", ours,
                    stats["recoded_frames"], stats["remuxed_packets"]);
        return 0;
    }
    double ours = 1e300, copy = 1e300, recode = 1e300;
    Timed ours_cpu, copy_cpu;
    const double load_before = load_average();
    for (int i = 0; i < rounds; ++i) {
        ours_cpu = fastest(ours_cpu, timed_here([&] { ours = std::min(ours, run_ours()); }));
        copy_cpu = fastest(
            copy_cpu, timed_children([&] { copy = std::min(copy, copy_seconds(source, ranges_d, work, ".mp4")); }));
        recode = std::min(recode, recode_seconds(source, ranges_d, work, ".mp4"));
    }
    std::printf(
        "1080p B-frames, 20 ranges: processor time %.2f s vs ffmpeg -c copy %.2f s (ratio %.2f); load average %.1f "
        "before, %.1f after\n",
        ours_cpu.cpu, copy_cpu.cpu, ours_cpu.cpu / copy_cpu.cpu, load_before, load_average());
    std::printf("1080p B-frames, 20 ranges: recoded frames: %lld, copied packets: %lld\n", stats["recoded_frames"],
                stats["remuxed_packets"]);
    vlr::bench::RunFigures encode;
    const Timed encode_cpu = timed_children([&] { encode = piece_encode(source, stats["recoded_frames"]); });
    std::printf(
        "1080p B-frames, 20 ranges: floor %.2f s (ffmpeg -c copy %.2f s and one encode of the %lld pictures %.2f s), "
        "processor time %.2f s (%.2f s and %.2f s): the export is %.2fx the floor in wall time, %.2fx in processor "
        "time\n",
        copy + encode.seconds, copy, stats["recoded_frames"], encode.seconds, copy_cpu.cpu + encode_cpu.cpu,
        copy_cpu.cpu, encode_cpu.cpu, ours / (copy + encode.seconds), ours_cpu.cpu / (copy_cpu.cpu + encode_cpu.cpu));
    std::printf("splicora_cut_1080p_vs_reencode: %.2f s vs ffmpeg full re-encode: %.2f s = ratio %.2f\n", ours, recode,
                recode / ours);
    std::printf("splicora_cut_1080p_vs_floor: %.2f s vs floor: %.2f s = ratio %.3f\n", ours, copy + encode.seconds,
                ours / (copy + encode.seconds));
    std::printf("splicora_cut_1080p: %.2f s vs ffmpeg -c copy: %.2f s = ratio %.2f (target <= 3)\n", ours, copy,
                ours / copy);
    return 0;
}

// The export of the 2-hour recording with `count` ranges (each starting and ending inside a group
// of pictures, spread over the file): its time and peak memory (of the whole process, and beyond
// what it held before: the index).
struct TwoHourFigures {
    double seconds = 1e300;
    double cpu = 1e300;  // processor time of the fastest round
    long peak_kib = 0;
    long beyond_kib = 0;
    long long recoded = 0;
    long long copied = 0;
    long long skipped = 0;          // pictures before the pieces passed over undecoded
    long long encoder_threads = 0;  // of the busiest piece encoder
};
TwoHourFigures two_hour_run(const splicora::MediaContainer& mc, const fs::path& out, int count, int rounds,
                            const fs::path* copy_list) {
    std::vector<splicora::TimeRange> ranges;
    std::ofstream l;
    if (copy_list) l.open(*copy_list);
    const Fraction spacing = Fraction(7100, count);
    for (int i = 0; i < count; ++i) {
        const Fraction start = Fraction(120) + spacing * Fraction(i) + Fraction(37, 100) + Fraction(i % 30, 30);
        const Fraction end = start + Fraction(103, 10);
        ranges.emplace_back(start, end);
        if (copy_list)
            l << "file '" << mc.path << "'\ninpoint " << start.to_double() << "\noutpoint " << end.to_double() << "\n";
    }
    if (copy_list) l.close();
    splicora::AudioExportInfo audio;
    for (std::size_t i = 0; i < mc.audio_tracks.size(); ++i)
        audio.output_tracks.push_back(splicora::AudioExportSettings{"passthru"});
    std::map<std::string, long long> stats;
    TwoHourFigures f;
    for (int round = 0; round < rounds; ++round) {
        vlr::bench::reset_peak_memory();
        const long base = vlr::bench::resident_memory_kib();
        const Timed run = timed_here([&] {
            splicora::splicora_cut(mc, ranges, out.string(),
                                   {.audio_export_info = &audio, .log_level = "error", .stats_out = &stats});
        });
        if (run.seconds < f.seconds) f.cpu = run.cpu;
        f.seconds = std::min(f.seconds, run.seconds);
        f.peak_kib = std::max(f.peak_kib, vlr::bench::peak_memory_kib());
        f.beyond_kib = std::max(f.beyond_kib, vlr::bench::peak_memory_kib() - base);
    }
    f.recoded = stats["recoded_frames"];
    f.copied = stats["remuxed_packets"];
    f.skipped = stats["unreferenced_pictures_skipped"];
    f.encoder_threads = stats["piece_encoder_threads"];
    return f;
}

// The export's floor beside its copying: one continuous encode of as many pictures as the export
// re-encodes, from the same file and with the pieces' settings (libx264 "superfast" at the default
// rate factor, no B-frames, CAVLC, no look-ahead), decoding included; on libx264's own choice of
// threads (one and a half per core), or on `threads` (> 0) as the export's piece encoders get.
vlr::bench::RunFigures piece_encode(const fs::path& source, long long pictures, int threads) {
    std::vector<std::string> args{"ffmpeg",        "-hide_banner", "-loglevel", "error",
                                  "-nostdin",      "-ss",          "120",       "-i",
                                  source.string(), "-an",          "-frames:v", std::to_string(pictures),
                                  "-c:v",          "libx264",      "-preset",   "superfast",
                                  "-crf",          "18",           "-bf",       "0"};
    if (threads > 0) args.insert(args.end(), {"-threads", std::to_string(threads)});
    args.insert(args.end(), {"-x264-params", "sps-id=3:rc-lookahead=0:sync-lookahead=2:scenecut=0:force-cfr=1:cabac=0",
                             "-f", "null", "-"});
    return vlr::bench::measured_run(args);
}

// Index helpers as the program gives them for a long file: as many parts as its pool has threads
// (one per core), each part on a thread of the bench's own.
splicora::IndexHelpers index_parts_on_threads() {
    splicora::IndexHelpers helpers;
    helpers.max_parts = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    helpers.run_parts = [](std::size_t count, const std::function<void(std::size_t)>& job) {
        std::vector<std::thread> threads;
        for (std::size_t k = 1; k < count; ++k) threads.emplace_back([&job, k] { job(k); });
        job(0);
        for (std::thread& t : threads) t.join();
    };
    return helpers;
}

// The 20-range export of the 2-hour joined recording from opening the file (the index, then the
// export) beside the ffmpeg tool's whole run copying the same ranges and beside the export's floor
// (that copy plus one continuous encode of the pictures the export re-encodes), and a 60-range
// export of it:
// the peak must not grow with the number of ranges.
void two_hour_export(const fs::path& work) {
    const fs::path source = vlr::bench::joined_two_hour_recording();
    const double load_before = load_average();
    const splicora::IndexHelpers helpers = index_parts_on_threads();
    double index = 1e300;
    Timed index_cpu;
    std::size_t parts = 0;
    for (int round = 0; round < 2; ++round) {
        const auto t0 = std::chrono::steady_clock::now();
        index_cpu = fastest(index_cpu, timed_here([&] {
                                splicora::MediaContainer indexed(source.string(), helpers);
                                parts = indexed.index_parts();
                            }));
        index = std::min(index, vlr::bench::seconds_since(t0));
    }
    splicora::MediaContainer mc(source.string(), helpers);
    const long before = vlr::bench::resident_memory_kib();
    const fs::path list = work / "ranges_2h.txt";
    const fs::path out = work / "ours_2h.mkv";
    const TwoHourFigures ours = two_hour_run(mc, out, 20, 2, &list);
    const TwoHourFigures many = two_hour_run(mc, out, 60, 1, nullptr);
    // The fastest of a tool's runs, at the highest peak any of them reached.
    const auto keep_best = [](vlr::bench::RunFigures& best, const vlr::bench::RunFigures& r) {
        best.seconds = std::min(best.seconds, r.seconds);
        best.peak_kib = std::max(best.peak_kib, r.peak_kib);
    };
    vlr::bench::RunFigures copy{1e300, 0}, encode{1e300, 0}, on_export_threads{1e300, 0};
    Timed copy_cpu, encode_cpu;
    for (int round = 0; round < 2; ++round) {
        copy_cpu =
            fastest(copy_cpu, timed_children([&] {
                        keep_best(copy, vlr::bench::measured_run({"ffmpeg", "-y", "-hide_banner", "-loglevel", "error",
                                                                  "-f", "concat", "-safe", "0", "-i", list.string(),
                                                                  "-c", "copy", (work / "copy_2h.mkv").string()}));
                    }));
    }
    for (int round = 0; round < 2; ++round)
        encode_cpu =
            fastest(encode_cpu, timed_children([&] { keep_best(encode, piece_encode(source, ours.recoded)); }));
    // The same encode on as many threads as the export's piece encoder got: how much of the floor
    // is libx264's threads, which the export's memory goal holds down, rather than the one thread
    // that decodes and hands each picture to libx264 (as the export's does).
    for (int round = 0; round < 2; ++round)
        keep_best(on_export_threads, piece_encode(source, ours.recoded, static_cast<int>(ours.encoder_threads)));
    const double whole = index + ours.seconds;
    const double floor = copy.seconds + encode.seconds;
    auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    std::printf(
        "2-hour recording, 20 ranges: %lld pictures re-encoded, %lld packets copied, %lld pictures before the pieces "
        "that no picture refers to left undecoded\n",
        ours.recoded, ours.copied, ours.skipped);
    std::printf(
        "2-hour recording, 60 ranges: %lld pictures re-encoded, %lld packets copied, %.2f s, peak %.1f MiB "
        "for the process\n",
        many.recoded, many.copied, many.seconds, mib(many.peak_kib));
    std::printf(
        "2-hour export peak memory: %.1f MiB for the process (index %.1f MiB), %.1f MiB beyond it (target: the "
        "process < 400 MB = 381.5 MiB); ffmpeg -c copy %.1f MiB\n",
        mib(ours.peak_kib), mib(before), mib(ours.beyond_kib), mib(copy.peak_kib));
    std::printf(
        "2-hour export from opening the file: %.2f s (index %.2f s in %zu parts, export %.2f s); floor %.2f s "
        "(ffmpeg -c copy %.2f s and one encode of the %lld pictures %.2f s): %.2fx the floor (goal <= 1.3), the export "
        "alone %.2fx\n",
        whole, index, parts, ours.seconds, floor, copy.seconds, ours.recoded, encode.seconds, whole / floor,
        ours.seconds / floor);
    // The work done, whatever share of the cores each run got.
    const double whole_cpu = index_cpu.cpu + ours.cpu;
    const double floor_cpu = copy_cpu.cpu + encode_cpu.cpu;
    std::printf(
        "2-hour export processor time from opening the file: %.2f s (index %.2f s, export %.2f s); the floor's "
        "%.2f s (ffmpeg -c copy %.2f s, the encode %.2f s): %.2fx; load average %.1f before, %.1f after\n",
        whole_cpu, index_cpu.cpu, ours.cpu, floor_cpu, copy_cpu.cpu, encode_cpu.cpu, whole_cpu / floor_cpu, load_before,
        load_average());
    // The user's wait from pressing Export with the file open, and the whole run from opening it,
    // each beside the floor in wall and processor time (goal <= 1.3x the floor's processor time).
    std::printf(
        "2-hour export from pressing Export (the file open): wall %.2f s vs the floor's %.2f s = %.2fx, processor "
        "time %.2f s vs %.2f s = %.2fx (goal <= 1.3)\n",
        ours.seconds, floor, ours.seconds / floor, ours.cpu, floor_cpu, ours.cpu / floor_cpu);
    std::printf(
        "2-hour export from opening the file (index included): wall %.2f s vs the floor's %.2f s = %.2fx, processor "
        "time %.2f s vs %.2f s = %.2fx (goal <= 1.3)\n",
        whole, floor, whole / floor, whole_cpu, floor_cpu, whole_cpu / floor_cpu);
    std::printf("splicora_cut_2h_export_vs_floor: %.3f s vs floor: %.3f s = ratio %.3f\n", ours.seconds, floor,
                ours.seconds / floor);
    std::printf("splicora_cut_2h_export_cpu_vs_floor: %.3f s vs floor: %.3f s = ratio %.3f\n", ours.cpu, floor_cpu,
                ours.cpu / floor_cpu);
    std::printf("splicora_cut_2h_cpu_vs_floor: %.3f s vs floor: %.3f s = ratio %.3f\n", whole_cpu, floor_cpu,
                whole_cpu / floor_cpu);
    std::printf(
        "2-hour export floor's encode: %.2f s at a peak of %.1f MiB on libx264's own threads, %.2f s at %.1f MiB on "
        "the export's %lld\n",
        encode.seconds, mib(encode.peak_kib), on_export_threads.seconds, mib(on_export_threads.peak_kib),
        ours.encoder_threads);
    std::printf("splicora_cut_2h_vs_floor: %.3f s vs floor: %.3f s = ratio %.3f\n", whole, floor, whole / floor);
    vlr::bench::print_ratio("splicora_cut_2h", whole, "ffmpeg -c copy", copy.seconds);
}

// Runs the 2-hour case in a child process forked before this one holds anything; returns what it
// printed, for the end of the report.
std::string two_hour_export_alone(const fs::path& work) {
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        two_hour_export(work);
        std::fflush(stdout);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(got));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the 2-hour export failed\n");
        std::exit(1);
    }
    return out;
}

}  // namespace

int main() {
    av_log_set_level(AV_LOG_ERROR);
    const fs::path cache = VLR_BENCH_CACHE;
    fs::create_directories(cache);
    const fs::path source = cache / "splicora_cut_720p30_10min.mp4";
    if (!fs::exists(source)) {
        std::cerr << "Generating " << source << " (once)...\n";
        const fs::path tmp = cache / "splicora_cut_720p30_10min.tmp.mp4";
        const int rc = run({"ffmpeg",
                            "-y",
                            "-hide_banner",
                            "-loglevel",
                            "error",
                            "-f",
                            "lavfi",
                            "-i",
                            "testsrc2=size=1280x720:rate=30:duration=600",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=frequency=440:sample_rate=48000:duration=600",
                            "-c:v",
                            "libx264",
                            "-preset",
                            "veryfast",
                            "-pix_fmt",
                            "yuv420p",
                            "-x264-params",
                            "keyint=60:min-keyint=60:scenecut=0",
                            "-c:a",
                            "aac",
                            "-b:a",
                            "128k",
                            tmp.string()});
        if (rc != 0) {
            std::cerr << "ffmpeg failed\n";
            return 1;
        }
        fs::rename(tmp, source);
    }
    const fs::path work = cache / "splicora_cut_work";
    fs::remove_all(work);
    fs::create_directories(work);
    int rounds = 1;
    if (const char* r = std::getenv("SPLICORA_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    const char* only_ours = std::getenv("SPLICORA_BENCH_ONLY_OURS");
    if (only_ours && std::string(only_ours) == "1080p") {
        const int rc = bench_1080p(work, true, 1);
        fs::remove_all(work);
        return rc;
    }
    if (std::getenv("SPLICORA_BENCH_ONLY_2H")) {
        two_hour_export(work);
        fs::remove_all(work);
        return 0;
    }
    const std::string two_hour = only_ours ? std::string() : two_hour_export_alone(work);

    // Ten kept ranges of 23.3 s, each starting and ending inside a group of pictures.
    std::vector<splicora::TimeRange> ranges;
    std::vector<std::pair<double, double>> ranges_d;
    for (int i = 0; i < 10; ++i) {
        const Fraction start = Fraction(10 + 58 * i) + Fraction(37, 100);
        const Fraction end = start + Fraction(233, 10);
        ranges.emplace_back(start, end);
        ranges_d.emplace_back(start.to_double(), end.to_double());
    }

    splicora::MediaContainer mc(source.string());
    splicora::AudioExportInfo audio;
    for (std::size_t i = 0; i < mc.audio_tracks.size(); ++i)
        audio.output_tracks.push_back(splicora::AudioExportSettings{"passthru"});
    std::map<std::string, long long> stats;
    const fs::path ours_out = work / "ours.mp4";
    auto run_ours = [&] {
        return seconds([&] {
            splicora::splicora_cut(mc, ranges, ours_out.string(),
                                   {.audio_export_info = &audio, .log_level = "error", .stats_out = &stats});
        });
    };
    auto print_quality = [&] {
        const auto [psnr, frames] = reencoded_psnr(ours_out, source, ranges_d, work / "psnr.log");
        std::printf("re-encoded pictures (two runs per range): %lld, mean PSNR %.2f dB\n", frames, psnr);
    };
    if (only_ours) {
        timespec cpu0{}, cpu1{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
        const double wall = run_ours();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
        const double engine_cpu =
            static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) + 1e-9 * static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec);
        std::printf("splicora_cut: %.2f s (engine thread on a core %.2f s; %lld piece encoders)\n", wall, engine_cpu,
                    stats["piece_encoders_opened"]);
        print_quality();
        return 0;
    }
    // The same ranges through ffmpeg's concat demuxer.
    const fs::path list = work / "ranges.txt";
    {
        std::ofstream l(list);
        for (const auto& [s, e] : ranges_d)
            l << "file '" << source.string() << "'\ninpoint " << s << "\noutpoint " << e << "\n";
    }
    auto run_copy = [&] {
        return seconds([&] {
            run({"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-f", "concat", "-safe", "0", "-i",
                 list.string(), "-c", "copy", (work / "copy.mp4").string()});
        });
    };
    auto run_recode = [&] {
        return seconds([&] {
            run({"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-f", "concat", "-safe", "0", "-i",
                 list.string(), "-c:v", "libx264", "-crf", "18", "-c:a", "copy", (work / "recode.mp4").string()});
        });
    };
    // The machine may be shared: the three runs alternate for a few rounds and the best of each counts.
    double ours = 1e300, copy = 1e300, recode = 1e300;
    Timed ours_cpu, copy_cpu;
    for (int i = 0; i < rounds; ++i) {
        ours_cpu = fastest(ours_cpu, timed_here([&] { ours = std::min(ours, run_ours()); }));
        copy_cpu = fastest(copy_cpu, timed_children([&] { copy = std::min(copy, run_copy()); }));
        recode = std::min(recode, run_recode());
        std::fprintf(stderr, "round %d: best so far ours %.2f s, copy %.2f s, re-encode %.2f s\n", i + 1, ours, copy,
                     recode);
    }

    // VP9 re-encoding speed: 7.4 s of a 720p30 VP9 file re-encoded whole (the engine's VP9 settings).
    const fs::path vp9_source = cache / "splicora_cut_vp9_720p30_10s.webm";
    if (!fs::exists(vp9_source)) {
        const fs::path tmp = cache / "splicora_cut_vp9_720p30_10s.tmp.webm";
        run({"ffmpeg",    "-y",         "-hide_banner",
             "-loglevel", "error",      "-f",
             "lavfi",     "-i",         "testsrc2=size=1280x720:rate=30:duration=10",
             "-c:v",      "libvpx-vp9", "-deadline",
             "realtime",  "-cpu-used",  "8",
             "-row-mt",   "1",          "-g",
             "60",        "-b:v",       "2M",
             tmp.string()});
        fs::rename(tmp, vp9_source);
    }
    splicora::MediaContainer vp9(vp9_source.string());
    std::map<std::string, long long> vp9_stats;
    const double vp9_seconds = seconds([&] {
        splicora::splicora_cut(vp9, {{Fraction(13, 10), Fraction(87, 10)}}, (work / "vp9.webm").string(),
                               {.log_level = "error",
                                .video_settings = splicora::VideoSettings{splicora::VideoExportMode::RECODE,
                                                                          splicora::VideoExportQuality::NORMAL},
                                .stats_out = &vp9_stats});
    });
    std::printf("vp9 re-encode (720p): %lld pictures in %.2f s = %.1f pictures/s\n", vp9_stats["recoded_frames"],
                vp9_seconds, static_cast<double>(vp9_stats["recoded_frames"]) / vp9_seconds);

    std::printf("recoded frames: %lld, copied packets: %lld\n", stats["recoded_frames"], stats["remuxed_packets"]);
    print_quality();
    std::printf("splicora_cut_vs_reencode: %.2f s vs ffmpeg full re-encode: %.2f s = ratio %.2f (target >= 10)\n", ours,
                recode, recode / ours);
    vlr::bench::RunFigures encode;
    const Timed encode_cpu = timed_children([&] { encode = piece_encode(source, stats["recoded_frames"]); });
    std::printf(
        "floor %.2f s: ffmpeg -c copy %.2f s and one encode of the %lld pictures %.2f s; processor time %.2f s vs the "
        "floor's %.2f s (%.2f s and %.2f s) = %.2fx\n",
        copy + encode.seconds, copy, stats["recoded_frames"], encode.seconds, ours_cpu.cpu,
        copy_cpu.cpu + encode_cpu.cpu, copy_cpu.cpu, encode_cpu.cpu, ours_cpu.cpu / (copy_cpu.cpu + encode_cpu.cpu));
    std::printf("splicora_cut: %.2f s vs ffmpeg -c copy: %.2f s = ratio %.2f (target <= 3)\n", ours, copy, ours / copy);
    std::printf("splicora_cut_vs_floor: %.2f s vs floor: %.2f s = ratio %.3f\n", ours, copy + encode.seconds,
                ours / (copy + encode.seconds));
    const int rc = bench_1080p(work, false, rounds);
    std::fputs(two_hour.c_str(), stdout);
    fs::remove_all(work);
    return rc;
}
