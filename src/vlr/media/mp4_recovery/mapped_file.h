// A whole file mapped read-only into memory, so that gigabytes of sample data can be read in place
// without a copy. The view stays valid as long as the MappedFile lives.
//
// A mapped file can shrink under its reader (another program truncates it, the card or stick it
// lives on is pulled): reading a page the file no longer has would end the process with a bus error.
// Such a read instead finds zeros from there to the end of the mapping, and the file reports itself
// no longer intact; a reader checks intact() before it trusts what it read.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <thread>

namespace vlr::media {

class MappedFile {
public:
    // Maps the file at `path`; throws std::runtime_error with the system's reason and the path when
    // it cannot be opened or mapped, and with what it is ("Not a regular file but a named pipe") when
    // it names no regular file, without waiting on it. An empty file gives an empty view.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;

    std::span<const std::uint8_t> view() const { return {data_, size_}; }
    std::uint64_t size() const { return size_; }

    // Whether every read of the view so far saw the file's bytes: false once a read met a page the
    // file could not give (it was shortened or its device failed), or when its size has changed
    // since it was mapped.
    bool intact() const;

private:
    void release() noexcept;
    const std::uint8_t* data_ = nullptr;
    std::uint64_t size_ = 0;
    int fd_ = -1;
    std::size_t guard_ = SIZE_MAX;  // the slot of the fault guard covering the mapping; SIZE_MAX: none
};

// Makes the pages of a mapped file present from byte `from` on, on a thread of its own, so that a
// reader going through them after it does not stop at each page to have it mapped, and the bytes
// of a file not yet in memory are read meanwhile. It reads nothing itself: a page the file no
// longer has ends its work, as does the end of the file or its destruction (which waits for its
// thread). Where the system cannot, nothing is done.
class PagesAhead {
public:
    PagesAhead(const MappedFile& file, std::uint64_t from);
    ~PagesAhead();
    PagesAhead(const PagesAhead&) = delete;
    PagesAhead& operator=(const PagesAhead&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace vlr::media
