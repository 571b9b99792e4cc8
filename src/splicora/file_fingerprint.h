// What tells one state of a file from another without reading all of it: its identity (device and
// inode), its size, its modification time and a hash of a few blocks (the start, the middle and the
// end). A file copied over another of the same name and size, or moved into its place, gives a
// different fingerprint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace splicora {

struct FileFingerprint {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::uint64_t blocks_hash = 0;

    bool operator==(const FileFingerprint&) const = default;
};

// The fingerprint of the file at `path` as it is now; none when it cannot be opened or read.
std::optional<FileFingerprint> fingerprint_file(const std::string& path);

// " has changed since it was opened": said after the file's path when its fingerprint differs from
// the one taken when it was opened.
inline constexpr char FILE_CHANGED_SUFFIX[] = " has changed since it was opened";

}  // namespace splicora
