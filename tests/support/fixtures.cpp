#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <random>
#include <sstream>
#include <system_error>

extern char** environ;

namespace vlr::test {
namespace fs = std::filesystem;

namespace {

std::string fnv1a_hex(const std::string& text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string unique_suffix() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    return std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd());
}

}  // namespace

fs::path source_dir() { return VLR_SOURCE_DIR; }
fs::path binary_dir() { return VLR_BINARY_DIR; }

fs::path ffmpeg_fixture(const std::string& file_name, const std::vector<std::string>& args) {
    std::string key_text = file_name;
    for (const auto& a : args) key_text += '\x1f' + a;
    const fs::path cache = fs::path(VLR_FIXTURE_CACHE);
    fs::create_directories(cache);
    const fs::path target = cache / (fnv1a_hex(key_text) + "-" + file_name);
    if (fs::exists(target)) return target;

    const std::string ext = fs::path(file_name).extension().string();
    const fs::path tmp = cache / (".tmp-" + unique_suffix() + ext);
    std::vector<std::string> argv = {"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-nostdin"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(tmp.string());
    ProcessResult r = run_process(argv);
    if (r.exit_code != 0) {
        std::error_code ec;
        fs::remove(tmp, ec);
        ADD_FAILURE() << "ffmpeg failed making fixture " << file_name << ": " << r.err;
        return {};
    }
    // The first maker wins: a link never replaces a file another test may already be reading, and
    // encoders with threads do not always write the same bytes twice.
    std::error_code ec;
    fs::create_hard_link(tmp, target, ec);
    fs::remove(tmp, ec);
    return target;
}

std::vector<float> spoken_sentence(const std::string& text, double gain_db) {
    const fs::path cache = fs::path(VLR_FIXTURE_CACHE);
    fs::create_directories(cache);
    const std::string key = fnv1a_hex(text + '\x1f' + std::to_string(gain_db));
    const fs::path raw = cache / (key + "-sentence.f32");
    if (!fs::exists(raw)) {
        const fs::path wav = cache / (".tmp-" + unique_suffix() + ".wav");
        const ProcessResult spoken = run_process({"espeak-ng", "-v", "en", "-w", wav.string(), text});
        if (spoken.exit_code != 0) {
            ADD_FAILURE() << "espeak-ng failed: " << spoken.err;
            return {};
        }
        const fs::path tmp = cache / (".tmp-" + unique_suffix() + ".f32");
        const ProcessResult decoded = run_process(
            {"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-nostdin", "-i", wav.string(), "-af",
             "volume=" + std::to_string(gain_db) + "dB", "-ar", "16000", "-ac", "1", "-f", "f32le", tmp.string()});
        std::error_code ec;
        fs::remove(wav, ec);
        if (decoded.exit_code != 0) {
            ADD_FAILURE() << "ffmpeg failed decoding speech: " << decoded.err;
            return {};
        }
        fs::create_hard_link(tmp, raw, ec);
        fs::remove(tmp, ec);
    }
    const std::string bytes = read_text(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    const auto loud = [](float v) { return std::abs(v) >= 0.001f; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    if (first >= last) return {};
    return std::vector<float>(first, last);
}

std::vector<float> spoken_sentences(const std::vector<std::string>& sentences, const std::vector<double>& pauses,
                                    std::vector<std::pair<double, double>>* speech) {
    std::vector<float> audio;
    if (speech) speech->clear();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const std::vector<float> said = spoken_sentence(sentences[i]);
        const double start = static_cast<double>(audio.size()) / 16000.0;
        audio.insert(audio.end(), said.begin(), said.end());
        if (speech) speech->emplace_back(start, static_cast<double>(audio.size()) / 16000.0);
        if (i < pauses.size()) audio.resize(audio.size() + static_cast<std::size_t>(std::llround(pauses[i] * 16000.0)));
    }
    return audio;
}

fs::path cut_before_moov(const fs::path& mp4) {
    if (mp4.empty()) return {};
    const fs::path target = mp4.parent_path() / (mp4.stem().string() + ".cut" + mp4.extension().string());
    if (fs::exists(target)) return target;
    std::ifstream in(mp4, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Walk the top-level boxes (32-bit sizes, or the 64-bit size after the type when it is 1).
    std::uint64_t pos = 0;
    std::optional<std::uint64_t> moov_start;
    bool seen_mdat = false;
    const auto byte = [&](std::uint64_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])); };
    while (pos + 8 <= bytes.size()) {
        std::uint64_t size = (byte(pos) << 24) | (byte(pos + 1) << 16) | (byte(pos + 2) << 8) | byte(pos + 3);
        const std::string type = bytes.substr(pos + 4, 4);
        if (size == 1 && pos + 16 <= bytes.size()) {
            size = 0;
            for (int i = 0; i < 8; ++i) size = (size << 8) | byte(pos + 8 + i);
        }
        if (type == "mdat") seen_mdat = true;
        if (type == "moov" && seen_mdat) {
            moov_start = pos;
            break;
        }
        if (size < 8) break;
        pos += size;
    }
    if (!moov_start) {
        ADD_FAILURE() << "no moov after the mdat of " << mp4;
        return {};
    }
    const fs::path tmp = target.parent_path() / (".tmp-" + unique_suffix() + mp4.extension().string());
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(*moov_start));
    }
    std::error_code ec;
    fs::create_hard_link(tmp, target, ec);
    fs::remove(tmp, ec);
    return target;
}

fs::path shared_dir() {
    std::error_code ec;
    if (const char* env = std::getenv("VLR_SHARED_DIR"); env && *env)
        return fs::is_directory(fs::path(env) / "models", ec) ? fs::path(env) : fs::path{};
    // A "shared" folder beside the source tree, or beside a folder it lies in (a checkout kept
    // in a subfolder of the project's folder).
    for (fs::path dir = source_dir(); dir.has_relative_path(); dir = dir.parent_path())
        if (fs::is_directory(dir.parent_path() / "shared" / "models", ec)) return dir.parent_path() / "shared";
    return {};
}

fs::path shared_file(const std::string& relative) {
    const fs::path dir = shared_dir();
    if (dir.empty()) return {};
    fs::path p = dir / relative;
    std::error_code ec;
    return fs::exists(p, ec) ? p : fs::path{};
}

void write_text(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

fs::path copy_file_to(const fs::path& from, const fs::path& to) {
    if (to.has_parent_path()) fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    return to;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

// This process as it started: a death test's child that forks from it has another id.
const pid_t started_as = ::getpid();

// The id the scratch folders of this process end in: its own, or for the child of a death test
// (forked, or started again to run one statement) "<test program>-<child>", so that the test program
// removes them with its own (the child ends without the end of a test program).
std::string scratch_owner() {
    const bool child = ::getpid() != started_as || !GTEST_FLAG_GET(internal_run_death_test).empty();
    return child ? std::to_string(::getppid()) + "-" + std::to_string(::getpid()) : std::to_string(::getpid());
}

// Removes, once the test program has run and no test of it failed, the scratch folders its tests
// made (and those of its death tests' children). A run with a failure keeps every one of them to be looked at, and so does a run that never
// ends normally (a crash, a test program killed). The folders are those of this process (their
// names end in its id), so test programs running side by side never remove each other's; they are
// removed only at the end, not after each test, because some tests keep a folder for the tests
// after them (a scratch folder made once per program). Under ctest every test runs as a program
// of its own, so a test's folder goes when that test passes.
class ScratchCleaner : public ::testing::EmptyTestEventListener {
public:
    void add(const fs::path& dir) {
        std::lock_guard lock(mutex_);
        if (std::find(dirs_.begin(), dirs_.end(), dir) == dirs_.end()) dirs_.push_back(dir);
    }
    void OnTestProgramEnd(const ::testing::UnitTest& unit_test) override {
        if (unit_test.Failed() || std::getenv("VLR_KEEP_SCRATCH")) return;
        std::lock_guard lock(mutex_);
        for (const fs::path& dir : dirs_) {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
        dirs_.clear();
        const std::string children = "-" + std::to_string(::getpid()) + "-";
        std::error_code ec;
        for (fs::directory_iterator it(binary_dir() / "scratch", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            const auto at = name.rfind(children);
            if (at == std::string::npos || at + children.size() == name.size()) continue;
            if (name.find_first_not_of("0123456789", at + children.size()) != std::string::npos) continue;
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }

private:
    std::mutex mutex_;
    std::vector<fs::path> dirs_;
};

// The cleaner of this process, handed to the test framework (which owns it) at the first use.
ScratchCleaner& scratch_cleaner() {
    static ScratchCleaner* cleaner = [] {
        auto* made = new ScratchCleaner;
        ::testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *cleaner;
}

}  // namespace

std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

fs::path scratch_dir(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string base = name;
    if (info) base = std::string(info->test_suite_name()) + "." + info->name() + "." + name;
    for (char& c : base)
        if (c == '/' || c == ' ') c = '_';
    fs::path dir = binary_dir() / "scratch" / (base + "-" + scratch_owner());
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    scratch_cleaner().add(dir);
    return dir;
}

ProcessResult run_process(const std::vector<std::string>& argv,
                          const std::map<std::string, std::optional<std::string>>& env, const fs::path& cwd) {
    ProcessResult result;
    // Environment: the current one with the requested changes.
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        auto eq = kv.find('=');
        if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& [k, v] : env) {
        if (v)
            vars[k] = *v;
        else
            vars.erase(k);
    }
    std::vector<std::string> env_strings;
    for (const auto& [k, v] : vars) env_strings.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& s : env_strings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& s : args) argp.push_back(s.data());
    argp.push_back(nullptr);

    // The pipes close on exec: only the child's standard output and error (the copies made below)
    // stay open in it, so a process it leaves behind (a display server) cannot hold the read side
    // open after the child has ended.
    int out_pipe[2], err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
    posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string cwd_str = cwd.string();
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd_str.c_str());
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (rc != 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        result.err = std::string("cannot start ") + argv[0] + ": " + std::strerror(rc);
        return result;
    }
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open_count = 2;
    char buf[65536];
    while (open_count > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status))
        result.exit_code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exit_code = 128 + WTERMSIG(status);
    return result;
}

// A recording of `pieces` copies of one 10-second file (a 64x48 picture at 30 frames per second
// with B-frames, and 48 kHz AAC: 4 s of silence, a 1 kHz tone from 4 s to 6 s, 4 s of silence) in
// `piece_name`'s container, joined by the ffmpeg tool's concat demuxer without re-encoding into
// `name`, as recorders that split files and users who join them make. Each piece brings its own
// AAC priming frame, whose time stamp lies over the end of the piece before it. (No noise bands:
// their samples follow the decoder's generator, which differs between reads from different
// starting points.) `video_codec` gives the picture encoder and its settings instead of libx264
// with 2-second groups and B-frames.
std::filesystem::path joined_recording(const std::string& name, const std::string& piece_name, int pieces,
                                       const std::vector<std::string>& video_codec) {
    std::vector<std::string> args = {
        "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30:duration=10",
        "-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*1000*t)*between(t\\,4\\,6):s=48000:d=10"};
    if (video_codec.empty())
        args.insert(args.end(), {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "2", "-g", "60"});
    else
        args.insert(args.end(), video_codec.begin(), video_codec.end());
    args.insert(args.end(), {"-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "96k", "-aac_pns", "0"});
    const auto piece = ffmpeg_fixture(piece_name, args);
    if (piece.empty()) return {};
    if (pieces == 1) return piece;
    std::string list;
    for (int i = 0; i < pieces; ++i) list += "file '" + piece.string() + "'\n";
    const auto list_path = piece.parent_path() / (piece.filename().string() + "." + std::to_string(pieces) + ".txt");
    if (!std::filesystem::exists(list_path)) {
        // Written aside and renamed, for the test processes that ask for the same fixture at once.
        const auto aside = list_path.string() + "." + std::to_string(::getpid());
        write_text(aside, list);
        std::filesystem::rename(aside, list_path);
    }
    return ffmpeg_fixture(name, {"-f", "concat", "-safe", "0", "-i", list_path.string(), "-c", "copy"});
}

}  // namespace vlr::test
