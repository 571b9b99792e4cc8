// Repair of a 10-minute 1080p H.264 + AAC recording and of a 5-minute 1080p H.264 + Opus recording,
// each cut off before its index (and, with VLR_BENCH_REPAIR_MINUTES set, of a recording of that many
// minutes at a camera's bit rate, 12 Mbit/s: 30 minutes make about 2.7 GB; its files are deleted
// once measured): the throughput in MB/s of damaged file and the peak memory of the
// repair, beside two floors measured on the same files: reading the damaged file once, and the
// ffmpeg tool copying the intact recording's streams into a new MP4 (what a repair writes). Every
// figure is the best of three runs with the files in the page cache. Memory is sampled from /proc while the repair
// runs: the process's own (anonymous) memory, which is what the repair needs, and its whole resident
// size, which also counts the pages of the mapped damaged file (page cache the kernel can drop).
#include <sys/types.h>
#include <unistd.h>

#include <fcntl.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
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

// The minutes of the long recording to measure, from VLR_BENCH_REPAIR_MINUTES; 0 when unset.
int long_recording_minutes() {
    const char* value = std::getenv("VLR_BENCH_REPAIR_MINUTES");
    if (!value || !*value) return 0;
    const int minutes = std::atoi(value);
    if (minutes <= 0) {
        std::fprintf(stderr, "VLR_BENCH_REPAIR_MINUTES must be a number of minutes\n");
        std::exit(1);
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
    double megabytes_per_second = 0;
};

constexpr int RUNS = 3;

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

// MB/s of damaged file for the ffmpeg tool copying the intact recording's streams into an MP4.
double ffmpeg_copy_rate(const fs::path& intact, const fs::path& damaged) {
    const fs::path output = bench::cache_dir() / "repair-ffmpeg-copy.mp4";
    const double secs = bench::best_run_seconds(
        {"ffmpeg", "-y", "-v", "error", "-nostdin", "-i", intact.string(), "-map", "0", "-c", "copy", output.string()},
        RUNS);
    fs::remove(output);
    return static_cast<double>(fs::file_size(damaged)) / 1e6 / secs;
}

// Repairs `damaged` with `reference` and prints what it took; absent when the repair fails.
std::optional<Figures> measure(const char* label, const fs::path& damaged, const fs::path& reference) {
    const fs::path output = bench::cache_dir() / "repair-out.mp4";
    const double megabytes = static_cast<double>(fs::file_size(damaged)) / 1e6;

    const long anon_before = status_kb("RssAnon");
    std::atomic<bool> running{true};
    long anon_peak = anon_before;
    long rss_peak = status_kb("VmRSS");
    std::thread sampler([&] {
        while (running) {
            anon_peak = std::max(anon_peak, status_kb("RssAnon"));
            rss_peak = std::max(rss_peak, status_kb("VmRSS"));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    media::RecoveryResult result;
    double secs = 1e300;
    for (int run = 0; run < RUNS; ++run)
        secs = std::min(secs, bench::seconds([&] { result = media::recover_media(damaged, reference, output); }));
    running = false;
    sampler.join();
    fs::remove(output);
    if (!result.success) {
        std::fprintf(stderr, "%s repair failed: %s\n", label, result.error.value_or("").c_str());
        return std::nullopt;
    }
    const double anon_mb = static_cast<double>(anon_peak - anon_before) / 1024.0;
    std::printf("%s: damaged file %.1f MB, %lld video and %lld audio frames, %.2f s\n", label, megabytes,
                static_cast<long long>(result.video_frames), static_cast<long long>(result.audio_frames), secs);
    std::printf(
        "%s: peak memory of the repair %.1f MB (%.3f of the file); peak resident size with mapped file pages "
        "%.1f MB\n",
        label, anon_mb, anon_mb / megabytes, static_cast<double>(rss_peak) / 1024.0);
    return Figures{megabytes / secs};
}

}  // namespace

int main() {
    const fs::path aac_reference = bench::cached_media("repair-ref-1080p.mp4", recording_args(10));
    const fs::path aac_intact = bench::cached_media("repair-rec-1080p-10min.mp4", recording_args(600));
    const fs::path opus_reference = bench::cached_media("repair-ref-1080p-opus.mp4", recording_args(10, "libopus"));
    const fs::path opus_intact = bench::cached_media("repair-rec-1080p-5min-opus.mp4", recording_args(300, "libopus"));
    const fs::path aac_damaged = damaged_copy(aac_intact);
    const fs::path opus_damaged = damaged_copy(opus_intact);
    const auto aac = measure("AAC", aac_damaged, aac_reference);
    const auto opus = measure("Opus", opus_damaged, opus_reference);
    if (!aac || !opus) return 1;
    const double aac_read = read_once_rate(aac_damaged);
    const double opus_read = read_once_rate(opus_damaged);
    const double aac_copy = ffmpeg_copy_rate(aac_intact, aac_damaged);
    const double opus_copy = ffmpeg_copy_rate(opus_intact, opus_damaged);
    std::printf(
        "AAC: read once %.1f MB/s, ffmpeg -c copy %.1f MB/s; Opus: read once %.1f MB/s, ffmpeg -c copy %.1f MB/s\n",
        aac_read, aac_copy, opus_read, opus_copy);
    std::printf("repair: %.1f MB/s (H.264 + AAC), %.1f MB/s (H.264 + Opus)\n", aac->megabytes_per_second,
                opus->megabytes_per_second);
    std::printf("Opus: repair %.1f MB/s vs ffmpeg -c copy %.1f MB/s = ratio %.3f\n", opus->megabytes_per_second,
                opus_copy, opus->megabytes_per_second / opus_copy);
    std::printf("recovery: %.1f MB/s (AAC) vs ffmpeg -c copy: %.1f MB/s = ratio %.3f\n", aac->megabytes_per_second,
                aac_copy, aac->megabytes_per_second / aac_copy);

    if (const int minutes = long_recording_minutes()) {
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
        const auto long_aac = measure(label.c_str(), damaged, reference);
        const double long_copy = long_aac ? ffmpeg_copy_rate(intact, damaged) : 0;
        fs::remove(damaged);
        fs::remove(intact);
        if (!long_aac) return 1;
        std::printf("recovery: %.1f MB/s (%s) vs ffmpeg -c copy: %.1f MB/s = ratio %.3f\n",
                    long_aac->megabytes_per_second, label.c_str(), long_copy,
                    long_aac->megabytes_per_second / long_copy);
    }
    return 0;
}
