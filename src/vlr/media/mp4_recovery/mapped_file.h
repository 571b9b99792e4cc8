// A whole file mapped read-only into memory, so that gigabytes of sample data can be read in place
// without a copy. The view stays valid as long as the MappedFile lives; the file should not be
// shortened meanwhile (reading a page that no longer exists ends the process).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace vlr::media {

class MappedFile {
public:
    // Maps the file at `path`; throws std::runtime_error with the system's reason and the path when
    // it cannot be opened or mapped. An empty file gives an empty view.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;

    std::span<const std::uint8_t> view() const { return {data_, size_}; }
    std::uint64_t size() const { return size_; }

private:
    void release() noexcept;
    const std::uint8_t* data_ = nullptr;
    std::uint64_t size_ = 0;
};

}  // namespace vlr::media
