// Peak memory of loading project files, each measured in a child process of its own (its peak
// resident size, less that of the bare child): a 100 MB project of nested empty arrays (millions of
// values in few bytes, which the reader refuses before building them) and a 100 MB project of
// transcript words as the program writes them (indented objects, which it loads). The bound the
// reader keeps is about 4 times the file plus a constant.
#include "bench_support.h"
#include "vlr/core/json_io.h"
#include "vlr/models/project/project_serializer.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;
using namespace vlr;

namespace {

using bench::ChildRun;
using bench::run_in_child;

constexpr std::size_t TARGET_BYTES = std::size_t{100} << 20;

void write_nested_arrays(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "{\"version\": \"1.0\", \"data\": [";
    const std::string nest = std::string(100, '[') + std::string(100, ']');
    std::size_t written = 0;
    for (bool first = true; written < TARGET_BYTES; first = false) {
        if (!first) out << ',';
        out << nest;
        written += nest.size() + 1;
    }
    out << "]}";
}

void write_transcript(const fs::path& path) {
    Json words = Json::array();
    std::size_t estimate = 0;
    for (int i = 0; estimate < TARGET_BYTES; ++i) {
        Json word = Json::object();
        word["word"] = " word" + std::to_string(i % 1000);
        word["start"] = i * 0.31;
        word["end"] = i * 0.31 + 0.25;
        word["probability"] = 0.875;
        words.push_back(std::move(word));
        estimate += 150;
    }
    Json project = {{"version", "1.0"}, {"transcript", {{"segments", {{{"words", std::move(words)}}}}}}};
    std::ofstream(path, std::ios::binary) << json_dumps_indented(project, 2);
}

struct Figure {
    double file_mb;
    double peak_mb;
    bool loaded;
};

Figure measure(const fs::path& path, long baseline_kib) {
    const ChildRun run = run_in_child([&] {
        models::ProjectSerializer serializer;
        return serializer.load_project(path.string()).has_value() ? 0 : 3;
    });
    return {static_cast<double>(fs::file_size(path)) / 1e6,
            static_cast<double>(run.peak_kib - baseline_kib) * 1024 / 1e6, run.exit_status == 0};
}

}  // namespace

int main() {
    const fs::path dir = fs::path(VLR_BENCH_CACHE) / "json_memory";
    fs::create_directories(dir);
    const fs::path nested = dir / "nested_arrays.vlrproj";
    const fs::path transcript = dir / "transcript.vlrproj";
    // Written by children, so this process stays as small as the children that measure start.
    if (!fs::exists(nested)) run_in_child([&] { return write_nested_arrays(nested), 0; });
    if (!fs::exists(transcript)) run_in_child([&] { return write_transcript(transcript), 0; });

    const long baseline = run_in_child([] { return 0; }).peak_kib;
    const Figure words = measure(transcript, baseline);
    std::printf("transcript project: %.1f MB file, %s, peak %.1f MB (%.2f x the file)\n", words.file_mb,
                words.loaded ? "loaded" : "refused", words.peak_mb, words.peak_mb / words.file_mb);
    const Figure arrays = measure(nested, baseline);
    std::printf("nested empty arrays project: %.1f MB file, %s, peak %.1f MB (%.2f x the file)\n", arrays.file_mb,
                arrays.loaded ? "loaded" : "refused", arrays.peak_mb, arrays.peak_mb / arrays.file_mb);
    std::printf("json_nested_arrays_peak: %.2f x the file\n", arrays.peak_mb / arrays.file_mb);
    return 0;
}
