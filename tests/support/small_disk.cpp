/*
 * Forks a child that mounts a size-limited tmpfs in its own namespace, runs the body there and
 * returns the verdict through its exit code. The fill and remount helpers act on the file system
 * at their directory, so they belong inside that body.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vlr::test {

namespace {
constexpr int CANNOT_MOUNT = 77;
}

std::optional<bool> in_small_disk(const std::filesystem::path& dir, std::size_t bytes,
                                  const std::function<bool()>& body) {
    // Empties the stdio buffers first, or the child's own flush would print inherited text a
    // second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        const std::string options = "size=" + std::to_string(bytes);
        // Without the private remount, the tmpfs could propagate to the parent's namespace.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
            std::_Exit(CANNOT_MOUNT);
        bool verdict = false;
        try {
            verdict = body();
        } catch (...) {
            std::fprintf(stderr, "the body threw\n");
        }
        std::fflush(nullptr);
        std::_Exit(verdict ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {}
    if (!WIFEXITED(status)) return false;
    if (WEXITSTATUS(status) == CANNOT_MOUNT) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

void fill_disk(const std::filesystem::path& dir) {
    const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    static const char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {}
    // Single bytes fill what is left once a whole block fails.
    while (::write(fd, block, 1) > 0) {}
    ::close(fd);
}

bool remount_read_only(const std::filesystem::path& dir) {
    return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace vlr::test
