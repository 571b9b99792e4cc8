// The one way the program writes a file of its own (projects, settings, shortcut sets, subtitles,
// timelines, caches): the bytes go to a temporary file in the target's folder, every write is
// checked, the file is flushed to the disk, and only a complete file is renamed over the target,
// after which the folder itself is synced. On any failure the temporary file is removed, the old
// file stays byte for byte as it was, and the reason is returned.
//
// The file layer of the toolkit is not used here: its buffered writer can report a commit as done
// when the write into the disk failed (a full disk with a small text), which leaves the target empty.
#pragma once

#include "splicora/file_sync.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vlr {

// The reason a full disk is given in, instead of the system's own words.
using splicora::DISK_FULL_MESSAGE;

// Writes `bytes` to `path` so that the target is either the old file or the complete new one. The
// folder must exist. A new file gets the mode of any new file under the umask; a replaced file keeps
// its mode. A symbolic link is followed: the file it points to is replaced, the link stays. Returns
// success; on failure `error`, when given, receives the path, ": " and the reason. Once the complete
// file is renamed into place the write has succeeded: a folder that then fails to sync is logged as a
// warning in the log, not reported as a failure (the new file is there, the old one is gone).
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The steps of a write at which a fault can be injected.
using AtomicWriteStep = splicora::FileWriteStep;

// For tests: `fault` is asked before each step and returns 0 to let it run, or an errno value that the
// step then fails with. An empty function removes the hook. Not for concurrent use with writes. The
// engine's flushes (splicora/file_sync.h) ask the same hook, for every writer that uses them: the
// exports, the repairs and the functions of file_sync below.
inline void set_atomic_write_fault(std::function<int(AtomicWriteStep)> fault) {
    splicora::set_file_write_fault(std::move(fault));
}

// The pieces of the write above for writers that fill their temporary file themselves (a repaired
// recording): the same flushes, and the same words for why one failed.
namespace file_sync {

using splicora::file_sync::reason_of;
using splicora::file_sync::sync_file;
using splicora::file_sync::sync_folder;

}  // namespace file_sync

}  // namespace vlr
