/*
 * Opens a regular file, takes its identity, size and time from fstat, then hashes up to three 64
 * KiB blocks with FNV-1a. One descriptor serves the stat and the reads, so both concern the same
 * file even if the path is replaced meanwhile. The hash runs on through the blocks in order, and a
 * failed read gives no fingerprint at all.
 */
#include "splicora/file_fingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace splicora {

namespace {

constexpr std::int64_t BLOCK_BYTES = 64 * 1024;
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

// Reads up to BLOCK_BYTES at `offset` into the hash; false on a read error.
bool hash_block(int fd, std::int64_t offset, std::int64_t size, std::uint64_t& hash) {
    std::vector<unsigned char> buffer(static_cast<std::size_t>(BLOCK_BYTES));
    std::int64_t done = 0;
    const std::int64_t wanted = std::min(BLOCK_BYTES, size - offset);
    while (done < wanted) {
        const ssize_t n = ::pread(fd, buffer.data() + done, static_cast<std::size_t>(wanted - done), offset + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;  // shorter than it said: the hash then differs from that of the full file
        done += n;
    }
    for (std::int64_t i = 0; i < done; ++i) hash = (hash ^ buffer[static_cast<std::size_t>(i)]) * FNV_PRIME;
    hash = (hash ^ static_cast<std::uint64_t>(done)) * FNV_PRIME;
    return true;
}

}  // namespace

std::optional<FileFingerprint> fingerprint_file(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer; the S_ISREG test below
    // then turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    FileFingerprint print;
    print.device = static_cast<std::uint64_t>(st.st_dev);
    print.inode = static_cast<std::uint64_t>(st.st_ino);
    print.size = static_cast<std::int64_t>(st.st_size);
    print.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    std::uint64_t hash = FNV_OFFSET;
    const std::int64_t size = print.size;
    // Up to 192 KiB the blocks touch or overlap and cover every byte. For 200000 bytes they start
    // at 0, 67232 and 134464; for 100000, at 0 and 34464.
    const std::int64_t middle = size > 2 * BLOCK_BYTES ? (size / 2) - BLOCK_BYTES / 2 : 0;
    const std::int64_t last = size > BLOCK_BYTES ? size - BLOCK_BYTES : 0;
    bool ok = hash_block(fd, 0, size, hash);
    if (ok && middle > 0) ok = hash_block(fd, middle, size, hash);
    if (ok && last > 0) ok = hash_block(fd, last, size, hash);
    ::close(fd);
    if (!ok) return std::nullopt;
    print.blocks_hash = hash;
    return print;
}

}  // namespace splicora
