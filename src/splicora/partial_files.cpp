/*
 * Builds the names of temporary files and reads them back: partial_path_beside() and
 * recovery_temp_prefix() put the writer's process id into a name, and owner_of() takes it out
 * again, so the two sides must change together. Both remove_stale_partials() overloads end in
 * remove_stale(), which deletes a file only after its name, its process, its type and its user
 * have all been checked.
 */
#include "splicora/partial_files.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace splicora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view PARTIAL_SUFFIX = ".partial";
constexpr std::string_view REPAIR_MARK = ".repair-";
constexpr std::size_t REPAIR_RANDOM_CHARS = 6;

bool all_digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The pid of "<digits>" when it is one; -1 otherwise.
long parse_pid(std::string_view digits) {
    // Nine digits at most fit even a 32-bit long, so from_chars cannot overflow here.
    if (!all_digits(digits) || digits.size() > 9) return -1;
    long pid = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return pid;
}

// The tags a temporary name may carry before its counter.
constexpr std::string_view KNOWN_TAGS = "jw";

struct Owner {
    long pid = -1;
    std::string_view tag;  // empty for an export, REPAIR_MARK for a repair
};

// The owning pid and kind of one of our temporary names; pid -1 when the name is not one of them:
//   ".<name>.<pid>-<n>.partial", ".<name>.<pid>-<tag><n>.partial", ".<name>.repair-<pid>-XXXXXX".
Owner owner_of(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return {};
    if (name.size() > PARTIAL_SUFFIX.size() && name.ends_with(PARTIAL_SUFFIX)) {
        std::string_view stem = name.substr(1, name.size() - 1 - PARTIAL_SUFFIX.size());
        // Searching from the end lets the target's own name hold dashes and dots:
        // ".my-clip.mp4.123-j0.partial" splits at the last dash into "my-clip.mp4.123" and "j0",
        // which gives tag "j", counter "0" and pid 123.
        const auto dash = stem.rfind('-');
        if (dash == std::string_view::npos) return {};
        std::string_view counter = stem.substr(dash + 1);
        std::string_view tag;
        if (!counter.empty() && KNOWN_TAGS.find(counter[0]) != std::string_view::npos) {
            tag = counter.substr(0, 1);
            counter.remove_prefix(1);
        }
        if (!all_digits(counter)) return {};
        stem = stem.substr(0, dash);
        const auto dot = stem.rfind('.');
        if (dot == std::string_view::npos || dot == 0) return {};
        return {parse_pid(stem.substr(dot + 1)), tag};
    }
    const auto mark = name.rfind(REPAIR_MARK);
    if (mark == std::string_view::npos || mark == 0) return {};
    std::string_view rest = name.substr(mark + REPAIR_MARK.size());
    const auto dash = rest.find('-');
    // For ".clip.mp4.repair-123-AbCdEf" the rest is "123-AbCdEf", with the dash at 3, and 10 - 3 -
    // 1 = 6 characters after it.
    if (dash == std::string_view::npos || rest.size() - dash - 1 != REPAIR_RANDOM_CHARS) return {};
    return {parse_pid(rest.substr(0, dash)), REPAIR_MARK};
}

// A null `only_tag` takes every kind of temporary, repairs included.
void remove_stale(const fs::path& folder, const std::string_view* only_tag) {
    std::error_code ec;
    // A bare file name has an empty parent path, which stands for the current folder but cannot be
    // opened as it is.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return;
    const uid_t me = ::getuid();
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        const fs::path& path = it->path();
        const std::string name = path.filename().native();  // the owner's tag points into it
        const Owner owner = owner_of(name);
        if (owner.pid <= 0 || owner.pid == ::getpid()) continue;
        if (only_tag && owner.tag != *only_tag) continue;
        if (!process_is_gone(owner.pid)) continue;
        struct stat st {};
        // lstat looks at a symbolic link itself, so a link with a matching name is skipped.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me) continue;
        std::error_code ignored;
        fs::remove(path, ignored);
    }
}

}  // namespace

fs::path partial_path_beside(const fs::path& target, std::string_view tag) {
    // One counter serves all targets and tags; being atomic, it gives concurrent callers different
    // numbers.
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                             std::string(tag) + std::to_string(counter++) + std::string(PARTIAL_SUFFIX);
    return target.parent_path() / name;
}

std::string recovery_temp_prefix(const fs::path& target) {
    return "." + target.filename().string() + std::string(REPAIR_MARK) + std::to_string(::getpid()) + "-";
}

void adopt_target_permissions(const fs::path& temp, const fs::path& target) {
    struct stat st {};
    // Only the nine read, write and execute bits are carried over, not set-user-ID, set-group-ID
    // or sticky.
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    ::chmod(temp.c_str(), st.st_mode & 0777);
}

bool process_is_gone(long pid) {
    // kill() takes zero and negative ids as process groups or broadcasts.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only tests for existence; EPERM means that the process lives
    // under another user, so ESRCH alone counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void remove_stale_partials(const fs::path& folder) { remove_stale(folder, nullptr); }

void remove_stale_partials(const fs::path& folder, std::string_view tag) {
    // The length test is needed because find() also accepts the whole of "jw"; an empty tag would
    // select the exports.
    if (tag.empty() || KNOWN_TAGS.find(tag) == std::string_view::npos || tag.size() != 1) return;
    remove_stale(folder, &tag);
}

}  // namespace splicora
