// Helpers shared by the benchmark programs: timing, running the peer tool, generated media cached
// in the build tree (VLR_BENCH_CACHE), and the summary line every benchmark ends with:
//   NAME: <ours> vs <peer>: <theirs> = ratio <ours / theirs>   (below 1: we are faster)
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

extern char** environ;

namespace vlr::bench {

namespace fs = std::filesystem;

// Processor time (user and system, seconds) that getrusage counts for `who` so far.
inline double rusage_cpu_seconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

// Processor time (user and system, seconds) of every thread of this process so far.
inline double process_cpu_seconds() { return rusage_cpu_seconds(RUSAGE_SELF); }

// Processor time (user and system, seconds) of this process's children that have been waited for
// (the peer tool's runs).
inline double children_cpu_seconds() { return rusage_cpu_seconds(RUSAGE_CHILDREN); }

// The machine's load average over the last minute (other work competes for the cores).
inline double load_average() {
    double one = 0;
    std::ifstream("/proc/loadavg") >> one;
    return one;
}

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

// A program run with its output discarded: wall time and the peak resident memory of the process
// (KiB); exits the benchmark when the program fails. The peak comes from /usr/bin/time where it is
// installed: the kernel counts a child started by posix_spawn from a large process with the
// parent's memory, which is not the program's own.
struct RunFigures {
    double seconds = 0.0;
    long peak_kib = 0;
};
inline RunFigures measured_run(const std::vector<std::string>& program) {
    std::vector<std::string> args = program;
    const std::string peak_file = "/tmp/.vlr-bench-peak-" + std::to_string(getpid());
    const bool timed = fs::exists("/usr/bin/time");
    if (timed) args.insert(args.begin(), {"/usr/bin/time", "-f", "%M", "-o", peak_file});
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage {};
    if (rc == 0)
        while (wait4(pid, &status, 0, &usage) < 0) {}
    RunFigures f;
    f.seconds = seconds_since(start);
    f.peak_kib = usage.ru_maxrss;
    if (timed) {
        std::ifstream(peak_file) >> f.peak_kib;
        fs::remove(peak_file);
    }
    if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program.front().c_str());
        std::exit(1);
    }
    return f;
}

// This process's resident memory and its peak since the last reset_peak_memory() (KiB).
inline long status_kib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == field) {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}
inline long resident_memory_kib() { return status_kib("VmRSS:"); }
inline long peak_memory_kib() { return status_kib("VmHWM:"); }
inline void reset_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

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

// Runs `make` in a child process forked now and returns what it made (a record of plain values), so
// that the child's memory figures are its own and no memory this process freed is reused; exits
// the benchmark, naming `what`, when the child fails.
template <typename Record, typename Make>
Record in_child_process(Make&& make, const std::string& what) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Record made = make();
        const ssize_t written = write(fds[1], &made, sizeof made);
        _exit(written == static_cast<ssize_t>(sizeof made) ? 0 : 1);
    }
    close(fds[1]);
    Record made{};
    const ssize_t got = read(fds[0], &made, sizeof made);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != static_cast<ssize_t>(sizeof made) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", what.c_str());
        std::exit(1);
    }
    return made;
}

// What a child process used: its peak resident size and how it exited.
struct ChildRun {
    long peak_kib = 0;
    int exit_status = -1;
};

// Runs `work` in a child process, which exits with what `work` returns.
inline ChildRun run_in_child(const std::function<int()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) std::_Exit(work());
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {}
    return {usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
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

// Speech by espeak-ng into a WAV file in the cache folder, made once.
inline fs::path spoken_wav(const std::string& name, const std::string& text) {
    const fs::path voice = cache_dir() / name;
    if (fs::exists(voice)) return voice;
    const fs::path tmp = cache_dir() / (".tmp-" + std::to_string(getpid()) + "-" + name);
    if (run_quiet({"espeak-ng", "-s", "150", "-w", tmp.string(), text}) != 0) {
        std::fprintf(stderr, "espeak-ng failed\n");
        std::exit(1);
    }
    fs::rename(tmp, voice);
    return voice;
}

// The ffmpeg arguments of `seconds` of a screen recording: the 1080p30 test picture in H.264 High
// with B-frames and a keyframe every 2 s at `kbps`, and the sound of `voice` looped, in AAC stereo
// at 48 kHz.
inline std::vector<std::string> screen_recording_args(const fs::path& voice, int seconds, int kbps) {
    const std::string rate = std::to_string(kbps) + "k", buffer = std::to_string(2 * kbps) + "k";
    return {"-f",
            "lavfi",
            "-i",
            "testsrc2=size=1920x1080:rate=30",
            "-stream_loop",
            "-1",
            "-i",
            voice.string(),
            "-t",
            std::to_string(seconds),
            "-map",
            "0:v",
            "-map",
            "1:a",
            "-c:v",
            "libx264",
            "-profile:v",
            "high",
            "-preset",
            "veryfast",
            "-b:v",
            rate,
            "-maxrate",
            rate,
            "-bufsize",
            buffer,
            "-bf",
            "3",
            "-g",
            "60",
            "-keyint_min",
            "60",
            "-sc_threshold",
            "0",
            "-pix_fmt",
            "yuv420p",
            "-c:a",
            "aac",
            "-ac",
            "2",
            "-ar",
            "48000",
            "-b:a",
            "128k"};
}

// A 2-hour screen recording with a voice, as users bring them: 1080p30 H.264 High with B-frames
// and a keyframe every 2 s at about 2.85 Mbit/s, AAC stereo at 48 kHz, in Matroska (216,000
// frames, about 337,500 audio packets, some 2.7 GB). Made once from a 60-second segment
// (espeak-ng speech under the test picture) repeated 120 times with -c copy.
inline fs::path two_hour_recording() {
    const fs::path target = cache_dir() / "recording_2h_1080p30_h264_2850k_aac_voice.mkv";
    if (fs::exists(target)) return target;
    const fs::path voice =
        spoken_wav("recording_voice.wav",
                   "This is a screen recording with a voice over it. We open the settings, change the export "
                   "folder, and then we cut the parts where nothing happens. Silence follows.");
    const fs::path segment =
        cached_media("recording_segment_60s_1080p30_2850k.mkv", screen_recording_args(voice, 60, 2850));
    return cached_media(target.filename().string(), {"-stream_loop", "119", "-i", segment.string(), "-c", "copy"});
}

// A screen recording joined from `pieces` pieces, as recorders that split files and users who join
// them make: a 2-minute MP4 piece (1080p30 H.264 High with B-frames and a keyframe every 2 s at
// about 5.8 Mbit/s, AAC stereo at 48 kHz whose priming its edit list takes off, espeak-ng speech
// with pauses under the test picture) joined by `ffmpeg -f concat -c copy` into Matroska (about
// 88 MB a piece). Every join brings the next piece's priming frame, stamped over the end of the
// piece before.
inline fs::path joined_recording(int pieces) {
    const std::string minutes =
        pieces % 30 == 0 ? std::to_string(pieces / 30) + "h" : std::to_string(2 * pieces) + "min";
    const fs::path target = cache_dir() / ("recording_" + minutes + "_joined_" + std::to_string(pieces) +
                                           "x2min_1080p30_5800k_aac_voice.mkv");
    if (fs::exists(target)) return target;
    const fs::path voice = spoken_wav("recording_joined_voice.wav",
                                      "We open the settings first. Then we change the export folder, and we wait for "
                                      "the preview. Now we cut the parts where nothing happens.");
    // The sentences, then 2.5 s of silence, over and over.
    const fs::path spoken = cached_media("recording_joined_voice_paused.wav",
                                         {"-i", voice.string(), "-af", "apad=pad_dur=2.5", "-ar", "48000"});
    const fs::path piece =
        cached_media("recording_piece_2min_1080p30_5800k.mp4", screen_recording_args(spoken, 120, 5800));
    const fs::path list = cache_dir() / ("recording_joined_" + std::to_string(pieces) + "_pieces.txt");
    {
        std::ofstream out(list);
        for (int i = 0; i < pieces; ++i) out << "file '" << piece.string() << "'\n";
    }
    return cached_media(target.filename().string(), {"-f", "concat", "-safe", "0", "-i", list.string(), "-c", "copy"});
}

// The 2-hour one: 60 pieces, about 5.2 GB.
inline fs::path joined_two_hour_recording() { return joined_recording(60); }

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

// Busy loops in child processes of their own beside the benchmark, as other work on the machine,
// for as long as the object lives: VLR_BENCH_BUSY_LOOPS of them (none when unset), each niced by
// VLR_BENCH_BUSY_NICE more than the benchmark (0, the default: the same priority; 19: the lowest).
// They die with the benchmark should it end without letting them go.
class BusyLoops {
public:
    BusyLoops() {
        const char* count = std::getenv("VLR_BENCH_BUSY_LOOPS");
        const char* nice = std::getenv("VLR_BENCH_BUSY_NICE");
        const int n = count ? std::atoi(count) : 0;
        nice_ = nice ? std::atoi(nice) : 0;
        const pid_t parent = ::getpid();
        for (int i = 0; i < n; ++i) {
            const pid_t pid = ::fork();
            if (pid < 0) {
                std::perror("busy loop");
                break;
            }
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (::getppid() != parent) std::_Exit(0);
                errno = 0;
                const int now = ::getpriority(PRIO_PROCESS, 0);
                if (errno == 0) (void)::setpriority(PRIO_PROCESS, 0, now + nice_);
                volatile unsigned long spin = 0;
                for (;;) spin = spin + 1;
            }
            pids_.push_back(pid);
        }
    }
    ~BusyLoops() {
        for (const pid_t pid : pids_) ::kill(pid, SIGKILL);
        for (const pid_t pid : pids_)
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;
    // "beside N busy loops of the same priority" (of lower priority by K), or "" without any.
    std::string description() const {
        if (pids_.empty()) return "";
        return " beside " + std::to_string(pids_.size()) + " busy loops " +
               (nice_ == 0 ? std::string("of the same priority") : "niced by " + std::to_string(nice_));
    }

private:
    std::vector<pid_t> pids_;
    int nice_ = 0;
};

// The last line of a benchmark with a peer; `unit` follows each figure ("s", "ms").
inline void print_ratio(const char* name, double ours, const char* peer, double theirs, const char* unit = "s") {
    std::printf("%s: %.3f %s vs %s: %.3f %s = ratio %.3f\n", name, ours, unit, peer, theirs, unit, ours / theirs);
    std::fflush(stdout);
}

}  // namespace vlr::bench
