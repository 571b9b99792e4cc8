#include "splicora/file_sync.h"

#include "splicora/failure.h"
#include "splicora/partial_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>

namespace splicora {

namespace fs = std::filesystem;

namespace {

std::mutex fault_mutex;
std::function<int(FileWriteStep)> fault_hook;

}  // namespace

void set_file_write_fault(std::function<int(FileWriteStep)> fault) {
    std::lock_guard lock(fault_mutex);
    fault_hook = std::move(fault);
}

int injected_file_write_fault(FileWriteStep step) {
    std::function<int(FileWriteStep)> hook;
    {
        std::lock_guard lock(fault_mutex);
        hook = fault_hook;
    }
    return hook ? hook(step) : 0;
}

namespace file_sync {

int sync_file(int fd) {
    if (const int injected = injected_file_write_fault(FileWriteStep::SYNC)) return injected;
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

int sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;  // the file is in place; a folder we cannot open cannot be synced either
    int result = injected_file_write_fault(FileWriteStep::FOLDER_SYNC);
    while (result == 0 && ::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        if (errno != EINVAL && errno != ENOTSUP && errno != EROFS) result = errno;
        break;
    }
    ::close(fd);
    return result;
}

std::string reason_of(int error_number) {
    if (error_number == ENOSPC || error_number == EDQUOT) return DISK_FULL_MESSAGE;
    return std::generic_category().message(error_number);
}

}  // namespace file_sync

std::optional<std::string> commit_written_file(const fs::path& temp, const fs::path& target) {
    auto fail = [&](int error_number) -> std::optional<std::string> {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw FailureError(
            {FailureKind::CannotWriteFile, {target.string(), file_sync::reason_of(error_number)}, error_number});
    };
    // The file's writer has closed it: a descriptor of our own reaches the same pages to flush.
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    const int synced = file_sync::sync_file(fd);
    ::close(fd);
    if (synced) return fail(synced);
    adopt_target_permissions(temp, target);
    int renamed = injected_file_write_fault(FileWriteStep::RENAME);
    if (!renamed && ::rename(temp.c_str(), target.c_str()) != 0) renamed = errno;
    if (renamed) return fail(renamed);
    // The new file is in place and the old one gone: a folder that does not sync is no failed write.
    if (const int e = file_sync::sync_folder(target.parent_path())) return file_sync::reason_of(e);
    return std::nullopt;
}

}  // namespace splicora
