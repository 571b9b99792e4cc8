// A repair against a hostile reference: a small recording whose audio track's sample-size table
// claims 2^25 - 1 samples of one size, all in its first chunk. Prints the peak memory the repair
// takes beyond what the process held before it (VmHWM, reset before the run), its outcome and how
// long it runs, and how soon a cancel set from another thread while it runs is seen.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "bench_support.h"
#include "vlr/media/mp4_recovery/mapped_file.h"
#include "vlr/media/mp4_recovery/mp4_recovery.h"

namespace {

namespace fs = std::filesystem;
using namespace vlr;

std::vector<std::string> recording_args(int seconds, const std::string& layout) {
    return {"-f",       "lavfi",
            "-i",       "testsrc2=size=320x180:rate=30",
            "-f",       "lavfi",
            "-i",       "sine=frequency=440:sample_rate=48000,aformat=channel_layouts=" + layout,
            "-t",       std::to_string(seconds),
            "-c:v",     "libx264",
            "-preset",  "ultrafast",
            "-g",       "15",
            "-b:v",     "100k",
            "-pix_fmt", "yuv420p",
            "-c:a",     "aac",
            "-b:a",     "32k"};
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The reference with its audio track's tables made hostile.
fs::path hostile_reference(const fs::path& healthy) {
    std::string bytes = read_file(healthy);
    const std::size_t sound = bytes.find("soun");
    const std::size_t stsc = bytes.find("stsc", sound);
    const std::size_t stsz = bytes.find("stsz", sound);
    if (sound == std::string::npos || stsc == std::string::npos || stsz == std::string::npos) {
        std::fprintf(stderr, "no audio tables in %s\n", healthy.c_str());
        std::exit(1);
    }
    auto put = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    constexpr std::uint32_t CLAIMED = (1u << 25) - 1;
    put(stsz + 8, 1);
    put(stsz + 12, CLAIMED);
    put(stsc + 16, CLAIMED);
    const fs::path target = bench::cache_dir() / "repair-hostile-reference.mp4";
    write_file(target, bytes);
    return target;
}

// The recording cut where its top-level moov starts.
fs::path damaged_copy(const fs::path& intact) {
    std::uint64_t moov = 0;
    {
        const media::MappedFile file(intact);
        for (const auto& box : media::iter_atoms(file.view())) {
            if (box.type == "moov") moov = box.offset;
        }
    }
    const fs::path target = bench::cache_dir() / ("damaged-" + intact.filename().string());
    std::string bytes = read_file(intact);
    bytes.resize(moov);
    write_file(target, bytes);
    return target;
}

}  // namespace

int main() {
    const fs::path healthy = bench::cached_media("repair-hostile-base-mono.mp4", recording_args(3, "mono"));
    const fs::path reference = hostile_reference(healthy);
    const fs::path damaged =
        damaged_copy(bench::cached_media("repair-hostile-recording.mp4", recording_args(20, "stereo")));
    const fs::path output = bench::cache_dir() / "repair-hostile-out.mp4";

    const long before = bench::resident_memory_kib();
    bench::reset_peak_memory();
    media::RecoveryResult result;
    const double secs = bench::seconds([&] { result = media::recover_media(damaged, reference, output); });
    const double peak_mib = static_cast<double>(bench::peak_memory_kib() - before) / 1024.0;
    std::printf("hostile reference (%.1f KB): \"%s\" after %.3f s\n",
                static_cast<double>(fs::file_size(reference)) / 1e3,
                result.error.value_or(result.success ? "repaired" : "").c_str(), secs);

    // A cancel set while the repair runs (at its first report), timed from the moment it is set.
    std::atomic<bool> cancelled{false};
    std::chrono::steady_clock::time_point set_at;
    media::RecoveryOptions options;
    options.progress_callback = [&](const media::RecoveryProgress&) {
        if (!cancelled) {
            set_at = std::chrono::steady_clock::now();
            cancelled = true;
        }
    };
    options.is_cancelled = [&] { return cancelled.load(); };
    bool threw = false;
    try {
        media::recover_media(damaged, reference, output, options);
    } catch (const media::RecoveryCancelled&) {
        threw = true;
    }
    const double cancel_secs = bench::seconds_since(set_at);
    std::printf("cancel seen after %.3f s (%s)\n", cancel_secs, threw ? "cancelled" : "finished first");
    std::printf("recovery_hostile_reference: %.1f MiB peak memory\n", peak_mib);
    return 0;
}
