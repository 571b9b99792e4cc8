// Helpers shared by the benchmark programs: timing, running the peer tool, generated media cached
// in the build tree (VLR_BENCH_CACHE), and the summary line every benchmark ends with:
//   NAME: <ours> vs <peer>: <theirs> = ratio <ours / theirs>   (below 1: we are faster)
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace vlr::bench {

namespace fs = std::filesystem;

inline double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename F>
double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return seconds_since(start);
}

// Runs a program with its standard output and error discarded; returns its exit status (-1 when
// it could not start or did not exit normally).
inline int run_quiet(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The wall time of a program run, best of `runs`; exits the benchmark when the program fails.
inline double best_run_seconds(const std::vector<std::string>& args, int runs) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const int rc = run_quiet(args);
        const double t = seconds_since(start);
        if (rc != 0) {
            std::fprintf(stderr, "%s failed (%d)\n", args.front().c_str(), rc);
            std::exit(1);
        }
        if (t < best) best = t;
    }
    return best;
}

inline fs::path cache_dir() {
    const fs::path dir = VLR_BENCH_CACHE;
    fs::create_directories(dir);
    return dir;
}

// A media file made once by `ffmpeg <ffmpeg_args> <file>` in the cache folder (named `name`, whose
// extension chooses the container); exits the benchmark when ffmpeg fails.
inline fs::path cached_media(const std::string& name, const std::vector<std::string>& ffmpeg_args) {
    const fs::path target = cache_dir() / name;
    if (fs::exists(target)) return target;
    const fs::path tmp = cache_dir() / (".tmp-" + std::to_string(getpid()) + "-" + name);
    std::fprintf(stderr, "making %s (once) ...\n", target.c_str());
    std::vector<std::string> args = {"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-nostdin"};
    args.insert(args.end(), ffmpeg_args.begin(), ffmpeg_args.end());
    args.push_back(tmp.string());
    if (run_quiet(args) != 0) {
        std::fprintf(stderr, "ffmpeg failed to make %s\n", name.c_str());
        std::exit(1);
    }
    fs::rename(tmp, target);
    return target;
}

// A file of the read-only shared data (models/, media/): below $VLR_SHARED_DIR when it is set, else
// below the nearest "shared" folder beside the source tree or beside one of the folders it lies in.
// Empty when there is none.
inline fs::path shared_file(const std::string& relative) {
    std::error_code ec;
    if (const char* env = std::getenv("VLR_SHARED_DIR"); env && *env)
        return fs::exists(fs::path(env) / relative, ec) ? fs::path(env) / relative : fs::path{};
    for (fs::path dir = VLR_BENCH_SOURCE_DIR; dir.has_relative_path(); dir = dir.parent_path())
        if (fs::is_directory(dir.parent_path() / "shared", ec))
            return fs::exists(dir.parent_path() / "shared" / relative, ec) ? dir.parent_path() / "shared" / relative
                                                                           : fs::path{};
    return {};
}

// The last line of a benchmark with a peer; `unit` follows each figure ("s", "ms").
inline void print_ratio(const char* name, double ours, const char* peer, double theirs, const char* unit = "s") {
    std::printf("%s: %.3f %s vs %s: %.3f %s = ratio %.3f\n", name, ours, unit, peer, theirs, unit, ours / theirs);
    std::fflush(stdout);
}

}  // namespace vlr::bench
