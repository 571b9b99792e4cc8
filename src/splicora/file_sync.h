// Getting a written file to the disk before it takes its target's place, for every writer that
// renames a complete temporary file over its target (exports, joined exports, repairs, the
// program's own small files): the flushes of the file and of its folder, the words for why one
// failed, and one hook through which tests make a step fail.
//
//     ... write and close temp ...
//     const std::optional<std::string> unsynced = commit_written_file(temp, target);
//     // throws FailureError (CannotWriteFile, naming `target`) when the file could not be flushed
//     // or renamed: the old target stays; `unsynced` says why the folder was not written, if so.
//
// Safe to call from any thread; the fault hook is for tests only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace splicora {

// The reason a full disk is given in, instead of the system's own words.
inline constexpr char DISK_FULL_MESSAGE[] = "the disk is full (no space left on the device)";

// The steps of a write at which a fault can be injected.
enum class FileWriteStep { OPEN, WRITE, SYNC, RENAME, FOLDER_SYNC };

// For tests: `fault` is asked before each step and returns 0 to let it run, or an errno value that the
// step then fails with. An empty function removes the hook. Not for concurrent use with writes.
void set_file_write_fault(std::function<int(FileWriteStep)> fault);

// The errno a test asked `step` to fail with, or 0 (for the writers that ask the hook themselves).
int injected_file_write_fault(FileWriteStep step);

namespace file_sync {

// fsync of `fd`, resumed when a signal interrupts it: 0 when it succeeded, else its errno.
int sync_file(int fd);

// Syncs `folder` (empty: the working folder), so that a rename into it reaches the disk: 0 when it
// did, and also when the folder cannot be opened or its file system cannot sync a folder (EINVAL,
// ENOTSUP, EROFS), none of which is a failure of the write; else the errno.
int sync_folder(const std::filesystem::path& folder);

// Why a file operation failed, as the user reads it: DISK_FULL_MESSAGE for a full disk or quota,
// else the system's text for the errno.
std::string reason_of(int error_number);

}  // namespace file_sync

// Puts the complete, closed file `temp` in the place of `target`: flushes its bytes to the disk,
// gives it the permissions of an existing target (adopt_target_permissions), renames it over the
// target and syncs the folder. When the flush or the rename fails, `temp` is removed, the target
// stays as it was, and FailureError CannotWriteFile is thrown with `target` (never the temporary
// name) and the reason. Once the file is renamed into place the write has succeeded: a folder that
// then fails to sync is returned as the reason (reason_of) for the caller to warn of; none when it
// synced.
std::optional<std::string> commit_written_file(const std::filesystem::path& temp, const std::filesystem::path& target);

}  // namespace splicora
