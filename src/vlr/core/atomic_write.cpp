#include "vlr/core/atomic_write.h"

#include "splicora/splicora.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <set>

namespace vlr {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_WRITE_CHUNK = std::size_t{1} << 30;

// The errno a test asked `step` to fail with, or 0.
int injected_fault(AtomicWriteStep step) { return splicora::injected_file_write_fault(step); }

// The file a write to `path` replaces: the path itself, or where its symbolic link points.
fs::path write_target(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path resolved = fs::read_symlink(path, ec);
    if (ec) return path;
    if (resolved.is_relative()) resolved = path.parent_path() / resolved;
    // A chain of links is followed as far as it resolves.
    const fs::path full = fs::weakly_canonical(resolved, ec);
    return ec ? resolved : full;
}

// Creates the temporary file beside `target`; -1 with errno set when it cannot.
int create_temporary(const fs::path& target, fs::path& temp) {
    temp = splicora::partial_path_beside(target, splicora::FILE_WRITE_TAG);
    if (const int injected = injected_fault(AtomicWriteStep::OPEN)) {
        errno = injected;
        return -1;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == ENAMETOOLONG) {
        // A target name near the longest allowed leaves no room for the temporary's additions.
        temp = splicora::partial_path_beside(target.parent_path() / "t", splicora::FILE_WRITE_TAG);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    return fd;
}

// Writes all of `bytes`; 0 on success, otherwise the errno of the failed write.
int write_all(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        if (const int injected = injected_fault(AtomicWriteStep::WRITE)) return injected;
        const ssize_t n = ::write(fd, data, std::min(left, MAX_WRITE_CHUNK));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;  // no progress and no reason: never report such a file as written
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Removes, the first time this run writes into `folder`, the temporaries of this writer that a
// killed run left there; exports and repairs clean up their own.
void clean_folder_once(const fs::path& folder) {
    static std::mutex mutex;
    static std::set<fs::path> cleaned;
    std::error_code ec;
    fs::path key = fs::absolute(folder, ec);
    key = ec ? folder : key.lexically_normal();
    {
        std::lock_guard lock(mutex);
        if (!cleaned.insert(key).second) return;
    }
    splicora::remove_stale_partials(folder, splicora::FILE_WRITE_TAG);
}

}  // namespace

using file_sync::reason_of;

bool write_file_atomic(const fs::path& path, std::string_view bytes, std::string* error) {
    auto failed = [&](int error_number) {
        if (error) *error = path.string() + ": " + reason_of(error_number);
        return false;
    };
    const fs::path target = write_target(path);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) return failed(EISDIR);

    clean_folder_once(target.parent_path().empty() ? fs::path(".") : target.parent_path());

    fs::path temp;
    const int fd = create_temporary(target, temp);
    if (fd < 0) return failed(errno);
    auto discard = [&](int error_number) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failed(error_number);
    };
    if (replacing && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 0777) != 0) return discard(errno);
    if (const int e = write_all(fd, bytes)) return discard(e);
    if (const int e = file_sync::sync_file(fd)) return discard(e);
    if (::close(fd) != 0 && errno != EINTR) {
        const int e = errno;
        ::unlink(temp.c_str());
        return failed(e);
    }
    int rename_error = injected_fault(AtomicWriteStep::RENAME);
    if (!rename_error && ::rename(temp.c_str(), target.c_str()) != 0) rename_error = errno;
    if (rename_error) {
        ::unlink(temp.c_str());
        return failed(rename_error);
    }
    // The new file is in place and the old one gone: a folder that does not sync is no failed write.
    if (const int e = file_sync::sync_folder(target.parent_path())) {
        splicora::logging::Logger("files").write(
            splicora::logging::Level::WARNING,
            "Written, but its folder could not be synced to the disk: " + target.string() + ": " + reason_of(e));
    }
    return true;
}

}  // namespace vlr
