/*
 * Walks the box tree of an MP4 file and clears one flag bit in the headers of chosen text tracks,
 * leaving the size and position of everything else unchanged. The public function finds the movie
 * box, steps through its tracks and rewrites a single byte where needed. Box lookups work on
 * absolute file offsets and read only headers, so large media data is skipped, not loaded. System
 * call errors surface as exceptions, while a box that does not fit its parent comes back as an
 * empty optional for the caller to judge.
 */
#include "splicora/mp4_track_flags.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace splicora {

namespace {

// The "enabled" bit of a track header's flags (the last of its three flag bytes).
constexpr std::uint8_t TRACK_ENABLED = 0x01;

// Owns the descriptor for its lifetime. Reads and writes pass explicit offsets, so they do not
// depend on the file position that size() moves.
class File {
public:
    // `shown_name` is what the messages call the file.
    File(const std::string& path, const std::string& shown_name)
        : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)), shown_name_(shown_name) {
        if (fd_ < 0) fail("Cannot open");
    }
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::int64_t size() const {
        const off_t end = ::lseek(fd_, 0, SEEK_END);
        if (end < 0) fail("Cannot measure");
        return end;
    }
    // Reads exactly `n` bytes at `offset`; false when the file ends first.
    bool read(std::int64_t offset, void* out, std::size_t n) const {
        auto* p = static_cast<std::uint8_t*>(out);
        // pread may return fewer bytes than asked, so the loop advances until all have arrived; an
        // interrupted call is simply repeated.
        while (n > 0) {
            const ssize_t got = ::pread(fd_, p, n, offset);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) fail("Cannot read");
            if (got == 0) return false;
            p += got;
            n -= static_cast<std::size_t>(got);
            offset += got;
        }
        return true;
    }
    void write_byte(std::int64_t offset, std::uint8_t value) const {
        for (;;) {
            const ssize_t put = ::pwrite(fd_, &value, 1, offset);
            if (put == 1) return;
            if (put < 0 && errno == EINTR) continue;
            fail("Cannot write");
        }
    }

private:
    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(std::string(what) + " '" + shown_name_ + "': " + std::strerror(errno));
    }
    int fd_;
    std::string shown_name_;
};

// Offsets are absolute in the file and `end` is exclusive; box_at returns only boxes with start <
// body <= end.
struct Box {
    std::int64_t start = 0;  // of the header
    std::int64_t body = 0;   // of the contents
    std::int64_t end = 0;
    std::array<char, 4> type{};
    // The type has no terminating null, hence a comparison of exactly four bytes; `name` must hold
    // at least four.
    bool is(const char* name) const { return std::memcmp(type.data(), name, 4) == 0; }
};

// Big-endian. Widening before the shift keeps a top byte of 0x80 or more out of the sign bit of an
// int.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The box at `offset` inside [.., limit), or none when no whole box header fits or its size
// leaves the parent.
std::optional<Box> box_at(const File& file, std::int64_t offset, std::int64_t limit) {
    if (limit - offset < 8) return std::nullopt;
    std::uint8_t header[16];
    if (!file.read(offset, header, 8)) return std::nullopt;
    Box box;
    box.start = offset;
    std::memcpy(box.type.data(), header + 4, 4);
    std::uint64_t size = be32(header);
    box.body = offset + 8;
    // Size 1 means that a 64-bit size follows the type, making the header 16 bytes long; size 0
    // means that the box runs to the limit.
    if (size == 1) {
        if (limit - offset < 16 || !file.read(offset + 8, header + 8, 8)) return std::nullopt;
        size = (std::uint64_t{be32(header + 8)} << 32) | be32(header + 12);
        box.body = offset + 16;
    } else if (size == 0) {
        size = static_cast<std::uint64_t>(limit - offset);
    }
    // Rejecting sizes below the header length guarantees that `end` lies past `offset`, so the
    // loops that step from box to box always advance. The unsigned comparison also stops huge
    // 64-bit sizes before the signed cast below.
    if (size < static_cast<std::uint64_t>(box.body - offset) || size > static_cast<std::uint64_t>(limit - offset))
        return std::nullopt;
    box.end = offset + static_cast<std::int64_t>(size);
    return box;
}

// The first child of `parent` of the given type.
std::optional<Box> child(const File& file, const Box& parent, const char* type) {
    for (std::int64_t at = parent.body; at < parent.end;) {
        const auto box = box_at(file, at, parent.end);
        // A malformed sibling ends the search, so callers see the same result as for a missing
        // child.
        if (!box) return std::nullopt;
        if (box->is(type)) return box;
        at = box->end;
    }
    return std::nullopt;
}

bool is_text_handler(const File& file, const Box& trak) {
    const auto mdia = child(file, trak, "mdia");
    if (!mdia) return false;
    const auto hdlr = child(file, *mdia, "hdlr");
    // version and flags, pre-defined, then the handler type
    if (!hdlr || hdlr->end - hdlr->body < 12) return false;
    char type[4];
    if (!file.read(hdlr->body + 8, type, 4)) return false;
    for (const char* text : {"sbtl", "text", "subt"})
        if (std::memcmp(type, text, 4) == 0) return true;
    return false;
}

}  // namespace

int clear_subtitle_track_enabled(const std::string& path, const std::vector<bool>& hidden,
                                 const std::string& shown_name) {
    const std::string& name = shown_name.empty() ? path : shown_name;
    const File file(path, name);
    const std::int64_t size = file.size();
    std::optional<Box> moov;
    for (std::int64_t at = 0; at < size && !moov;) {
        const auto box = box_at(file, at, size);
        if (!box) break;
        if (box->is("moov")) moov = box;
        at = box->end;
    }
    if (!moov) throw std::runtime_error("No movie header in '" + name + "'");
    int changed = 0;
    std::size_t track = 0;
    // Tracks beyond the end of `hidden` are left alone.
    for (std::int64_t at = moov->body; at < moov->end && track < hidden.size();) {
        const auto box = box_at(file, at, moov->end);
        if (!box) throw std::runtime_error("A damaged movie header in '" + name + "'");
        at = box->end;
        if (!box->is("trak")) continue;
        // The counter moves for every track, whatever its kind, before the handler is looked at;
        // otherwise later entries of `hidden` would refer to the wrong tracks.
        const bool hide = hidden[track++];
        if (!hide || !is_text_handler(file, *box)) continue;
        const auto tkhd = child(file, *box, "tkhd");
        std::uint8_t flags = 0;
        // The body opens with a version byte and three flag bytes, so offset 3 holds the lowest
        // flags. For example, 0x03 becomes 0x02.
        if (!tkhd || tkhd->end - tkhd->body < 4 || !file.read(tkhd->body + 3, &flags, 1)) continue;
        // A bit that is already clear is neither written nor counted, so a second run returns 0.
        if (!(flags & TRACK_ENABLED)) continue;
        file.write_byte(tkhd->body + 3, static_cast<std::uint8_t>(flags & ~TRACK_ENABLED));
        ++changed;
    }
    return changed;
}

}  // namespace splicora
