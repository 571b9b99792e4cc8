// Repair of a 10-minute 1080p H.264 + AAC recording and of a 5-minute 1080p H.264 + Opus recording,
// each cut off before its index (and, with VLR_BENCH_REPAIR_MINUTES set, of recordings of those
// many minutes at a camera's bit rate, 12 Mbit/s: "5,30,50" make about 0.46, 2.7 and 4.6 GB; their
// files are deleted once measured): the throughput in MB/s of damaged file and the peak memory of
// the repair, beside floors measured on the same files: reading the damaged file once, and the
// ffmpeg tool copying the intact recording's streams into a new MP4 (what a repair writes), also
// with its output then flushed to the disk, as the repair flushes its own. Repair and copy run in
// turns, RUNS times each, with the files in the page cache; the best and the median run are given.
// The long recordings are given beside the target throughput another repair tool reaches on
// recordings of those sizes. Memory is sampled from /proc while the repair runs: the process's own
// (anonymous) memory, which is what the repair needs, and its whole resident size, which also
// counts the pages of the mapped damaged file (page cache the kernel can drop).
#include <sys/types.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "vlr/media/mp4_recovery/mapped_file.h"
#include "vlr/media/mp4_recovery/mp4_recovery.h"

namespace {

namespace fs = std::filesystem;
using namespace vlr;

std::vector<std::string> recording_args(int seconds, const std::string& audio_codec = "aac",
                                        const std::string& video_rate = "2M") {
    return {"-f",       "lavfi",
            "-i",       "testsrc2=size=1920x1080:rate=30",
            "-f",       "lavfi",
            "-i",       "sine=frequency=440:sample_rate=48000,aformat=channel_layouts=stereo",
            "-t",       std::to_string(seconds),
            "-c:v",     "libx264",
            "-preset",  "ultrafast",
            "-g",       "30",
            "-b:v",     video_rate,
            "-threads", "3",
            "-pix_fmt", "yuv420p",
            "-c:a",     audio_codec,
            "-b:a",     "128k"};
}

// The recording cut where its top-level moov starts, as a recorder that stopped before its index leaves it.
fs::path damaged_copy(const fs::path& intact) {
    const fs::path target = bench::cache_dir() / ("damaged-" + intact.filename().string());
    if (fs::exists(target)) return target;
    std::uint64_t moov = 0;
    {
        const media::MappedFile file(intact);
        for (const auto& box : media::iter_atoms(file.view())) {
            if (box.type == "moov") moov = box.offset;
        }
    }
    if (moov == 0) {
        std::fprintf(stderr, "no moov in %s\n", intact.c_str());
        std::exit(1);
    }
    const fs::path tmp = target.string() + ".tmp";
    fs::copy_file(intact, tmp, fs::copy_options::overwrite_existing);
    fs::resize_file(tmp, moov);
    fs::rename(tmp, target);
    return target;
}

// Writes the file's pages to the disk, so that what was written to make it is not written back
// while a measurement after it runs.
void settle(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        std::fprintf(stderr, "cannot write %s to the disk\n", file.c_str());
        std::exit(1);
    }
    ::close(fd);
}

// The minutes of the long recordings to measure, from VLR_BENCH_REPAIR_MINUTES ("30" or "5,30,50");
// none when unset.
std::vector<int> long_recording_minutes() {
    const char* value = std::getenv("VLR_BENCH_REPAIR_MINUTES");
    std::vector<int> minutes;
    if (!value || !*value) return minutes;
    std::stringstream list(value);
    for (std::string item; std::getline(list, item, ',');) {
        const int m = std::atoi(item.c_str());
        if (m <= 0) {
            std::fprintf(stderr, "VLR_BENCH_REPAIR_MINUTES must be minutes, separated by commas\n");
            std::exit(1);
        }
        minutes.push_back(m);
    }
    return minutes;
}

// A field of /proc/self/status in kB.
long status_kb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    }
    return 0;
}

struct Figures {
    double megabytes_per_second = 0;  // the best run
    double median_megabytes_per_second = 0;
    double copy_megabytes_per_second = 0;          // ffmpeg -c copy, best run
    double copy_flushed_megabytes_per_second = 0;  // the same with its output flushed to the disk
};

constexpr int RUNS = 5;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// MB/s of reading `file` once from start to end, best of RUNS.
double read_once_rate(const fs::path& file) {
    std::vector<char> buffer(8 << 20);
    double best = 1e300;
    for (int run = 0; run < RUNS; ++run) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(stderr, "cannot open %s\n", file.c_str());
            std::exit(1);
        }
        long long sum = 0;
        best = std::min(best, bench::seconds([&] {
                            for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
                                sum += buffer[got - 1];
                        }));
        ::close(fd);
        if (sum == 42) std::fprintf(stderr, " ");  // keeps the reads
    }
    return static_cast<double>(fs::file_size(file)) / 1e6 / best;
}

// Repairs `damaged` with `reference` and copies `intact` with the ffmpeg tool, in turns, and prints
// what the repair took; absent when the repair fails.
std::optional<Figures> measure(const char* label, const fs::path& damaged, const fs::path& reference,
                               const fs::path& intact) {
    const fs::path output = bench::cache_dir() / "repair-out.mp4";
    const fs::path copy = bench::cache_dir() / "repair-ffmpeg-copy.mp4";
    const double megabytes = static_cast<double>(fs::file_size(damaged)) / 1e6;

    const long anon_before = status_kb("RssAnon");
    std::atomic<bool> running{false};
    long anon_peak = anon_before;
    long rss_peak = status_kb("VmRSS");
    std::atomic<bool> done{false};
    std::thread sampler([&] {
        while (!done) {
            if (running) {
                anon_peak = std::max(anon_peak, status_kb("RssAnon"));
                rss_peak = std::max(rss_peak, status_kb("VmRSS"));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    media::RecoveryResult result;
    std::vector<double> repair_secs, copy_secs, flushed_secs;
    for (int run = 0; run < RUNS; ++run) {
        running = true;
        repair_secs.push_back(bench::seconds([&] { result = media::recover_media(damaged, reference, output); }));
        running = false;
        fs::remove(output);
        if (!result.success) break;
        const double copy_only = bench::best_run_seconds({"ffmpeg", "-y", "-v", "error", "-nostdin", "-i",
                                                          intact.string(), "-map", "0", "-c", "copy", copy.string()},
                                                         1);
        copy_secs.push_back(copy_only);
        flushed_secs.push_back(copy_only + bench::seconds([&] { settle(copy); }));
        fs::remove(copy);
    }
    done = true;
    sampler.join();
    if (!result.success) {
        std::fprintf(stderr, "%s repair failed: %s\n", label, result.error.value_or("").c_str());
        return std::nullopt;
    }
    const double best = *std::min_element(repair_secs.begin(), repair_secs.end());
    const double anon_mb = static_cast<double>(anon_peak - anon_before) / 1024.0;
    std::printf("%s: damaged file %.1f MB, %lld video and %lld audio frames, %.2f s (median %.2f s)\n", label,
                megabytes, static_cast<long long>(result.video_frames), static_cast<long long>(result.audio_frames),
                best, median(repair_secs));
    std::printf(
        "%s: peak memory of the repair %.1f MB (%.3f of the file); peak resident size with mapped file pages "
        "%.1f MB\n",
        label, anon_mb, anon_mb / megabytes, static_cast<double>(rss_peak) / 1024.0);
    Figures f;
    f.megabytes_per_second = megabytes / best;
    f.median_megabytes_per_second = megabytes / median(repair_secs);
    f.copy_megabytes_per_second = megabytes / *std::min_element(copy_secs.begin(), copy_secs.end());
    f.copy_flushed_megabytes_per_second = megabytes / *std::min_element(flushed_secs.begin(), flushed_secs.end());
    std::printf(
        "%s: repair %.1f MB/s (median %.1f), flushed to the disk; ffmpeg -c copy %.1f MB/s, %.1f MB/s with its "
        "output flushed; ratio to the copy %.3f, to the flushed copy %.3f\n",
        label, f.megabytes_per_second, f.median_megabytes_per_second, f.copy_megabytes_per_second,
        f.copy_flushed_megabytes_per_second, f.megabytes_per_second / f.copy_megabytes_per_second,
        f.megabytes_per_second / f.copy_flushed_megabytes_per_second);
    return f;
}

// What another repair tool reaches on recordings about `megabytes` large, H.264 + AAC at a
// camera's bit rate: the target the repair's throughput is set against.
struct Target {
    double megabytes;
    const char* text;
    double megabytes_per_second;
};
constexpr Target TARGETS[] = {{458, "458 MB at 611-727 MB/s", 727},
                              {2750, "2.75 GB in 3.7 s", 2750 / 3.7},
                              {4580, "4.58 GB in 6.45 s", 4580 / 6.45}};

const Target& nearest_target(double megabytes) {
    const Target* best = &TARGETS[0];
    for (const Target& t : TARGETS) {
        if (std::abs(t.megabytes - megabytes) < std::abs(best->megabytes - megabytes)) best = &t;
    }
    return *best;
}

}  // namespace

int main() {
    const fs::path aac_reference = bench::cached_media("repair-ref-1080p.mp4", recording_args(10));
    const fs::path aac_intact = bench::cached_media("repair-rec-1080p-10min.mp4", recording_args(600));
    const fs::path opus_reference = bench::cached_media("repair-ref-1080p-opus.mp4", recording_args(10, "libopus"));
    const fs::path opus_intact = bench::cached_media("repair-rec-1080p-5min-opus.mp4", recording_args(300, "libopus"));
    const fs::path aac_damaged = damaged_copy(aac_intact);
    const fs::path opus_damaged = damaged_copy(opus_intact);
    const auto aac = measure("AAC", aac_damaged, aac_reference, aac_intact);
    const auto opus = measure("Opus", opus_damaged, opus_reference, opus_intact);
    if (!aac || !opus) return 1;
    std::printf("AAC: read once %.1f MB/s; Opus: read once %.1f MB/s\n", read_once_rate(aac_damaged),
                read_once_rate(opus_damaged));
    std::printf("repair: %.1f MB/s (H.264 + AAC), %.1f MB/s (H.264 + Opus)\n", aac->megabytes_per_second,
                opus->megabytes_per_second);

    for (const int minutes : long_recording_minutes()) {
        // A minute at 12 Mbit/s, repeated by copying its streams: encoding the whole length would
        // take longer than all the rest.
        const std::string name = "repair-rec-1080p-12M-" + std::to_string(minutes) + "min.mp4";
        const fs::path reference = bench::cached_media("repair-ref-1080p-12M.mp4", recording_args(10, "aac", "12M"));
        const fs::path minute = bench::cached_media("repair-rec-1080p-12M-1min.mp4", recording_args(60, "aac", "12M"));
        const fs::path intact = bench::cached_media(
            name, {"-stream_loop", std::to_string(minutes - 1), "-i", minute.string(), "-map", "0", "-c", "copy"});
        const fs::path damaged = damaged_copy(intact);
        settle(intact);
        settle(damaged);
        const std::string label = "AAC " + std::to_string(minutes) + " min";
        const auto long_aac = measure(label.c_str(), damaged, reference, intact);
        const double megabytes = static_cast<double>(fs::file_size(damaged)) / 1e6;
        fs::remove(damaged);
        fs::remove(intact);
        if (!long_aac) return 1;
        const Target& target = nearest_target(megabytes);
        std::printf("%s: repair %.1f MB/s vs the target %.1f MB/s (another repair tool: %s)\n", label.c_str(),
                    long_aac->megabytes_per_second, target.megabytes_per_second, target.text);
    }
    return 0;
}
