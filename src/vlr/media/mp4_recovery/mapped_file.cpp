#include "vlr/media/mp4_recovery/mapped_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "splicora/splicora.h"

namespace vlr::media {

namespace {

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif

// Bytes made present by one request of PagesAhead: its destruction waits for one at most.
constexpr std::uintptr_t PAGES_AHEAD_STEP = std::uintptr_t{8} << 20;

[[noreturn]] void fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(error) + ": '" + path.string() + "'");
}

// ---- Bus-error guard ------------------------------------------------------------------------------
// Every live mapping has a slot here. A bus error at an address inside one replaces the mapping from
// the faulting page to its end with zero pages, marks the slot, and lets the read go on; a bus error
// anywhere else goes to the handler that was installed before. The handler reads only these atomics
// and calls mmap, so it may run on any thread at any time.

constexpr std::size_t GUARD_SLOTS = 64;
constexpr std::size_t NO_GUARD = SIZE_MAX;

struct Guard {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0};  // 0: not covering anything (yet)
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> faulted{false};
};

std::array<Guard, GUARD_SLOTS> guards;
struct sigaction previous_action {};
std::uintptr_t page_size = 4096;

void on_bus_error(int signal_number, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Guard& g : guards) {
        const std::uintptr_t begin = g.begin.load(std::memory_order_acquire);
        const std::uintptr_t end = g.end.load(std::memory_order_acquire);
        if (begin == 0 || address < begin || address >= end) continue;
        const std::uintptr_t page = address & ~(page_size - 1);
        void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED) break;
        g.faulted.store(true, std::memory_order_release);
        return;
    }
    if (previous_action.sa_flags & SA_SIGINFO) {
        if (previous_action.sa_sigaction) {
            previous_action.sa_sigaction(signal_number, info, context);
            return;
        }
    } else if (previous_action.sa_handler != SIG_DFL && previous_action.sa_handler != SIG_IGN) {
        previous_action.sa_handler(signal_number);
        return;
    }
    // Nobody else handles it: the fault repeats on return and ends the process as it would have.
    ::signal(signal_number, SIG_DFL);
}

void install_handler() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (const long size = ::sysconf(_SC_PAGESIZE); size > 0) page_size = static_cast<std::uintptr_t>(size);
        struct sigaction action {};
        action.sa_sigaction = &on_bus_error;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previous_action);
    });
}

std::size_t take_guard(const void* data, std::uint64_t size) {
    install_handler();
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t end = begin + ((static_cast<std::uintptr_t>(size) + page_size - 1) & ~(page_size - 1));
    for (std::size_t i = 0; i < GUARD_SLOTS; ++i) {
        bool expected = false;
        if (!guards[i].taken.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) continue;
        guards[i].faulted.store(false, std::memory_order_relaxed);
        guards[i].end.store(end, std::memory_order_release);
        guards[i].begin.store(begin, std::memory_order_release);
        return i;
    }
    return NO_GUARD;
}

void give_back_guard(std::size_t slot) {
    if (slot >= GUARD_SLOTS) return;
    guards[slot].begin.store(0, std::memory_order_release);
    guards[slot].end.store(0, std::memory_order_release);
    guards[slot].taken.store(false, std::memory_order_release);
}

}  // namespace

MappedFile::MappedFile(const std::filesystem::path& path) : guard_(NO_GUARD) {
    // A named pipe, a device or a folder is refused by what it is before it is opened: the open of a
    // pipe would wait for a writer. The open itself does not wait either.
    try {
        splicora::require_regular_file(path.string());
    } catch (const splicora::NotRegularFileError& e) {
        throw std::runtime_error(std::string("Cannot map file: ") + e.what());
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) fail("Cannot open file", path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        fail("Cannot read file size", path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fail("Cannot map file", path, EINVAL);
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
    if (size_ > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(size_), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            const int error = errno;
            ::close(fd);
            size_ = 0;
            fail("Cannot map file", path, error);
        }
        // One sequential pass reads the sample data: let the kernel read ahead.
        ::madvise(p, static_cast<std::size_t>(size_), MADV_SEQUENTIAL);
        data_ = static_cast<const std::uint8_t*>(p);
        guard_ = take_guard(data_, size_);
    }
    fd_ = fd;  // kept open to see whether the file's size changes
}

MappedFile::~MappedFile() { release(); }

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      fd_(std::exchange(other.fd_, -1)),
      guard_(std::exchange(other.guard_, NO_GUARD)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        fd_ = std::exchange(other.fd_, -1);
        guard_ = std::exchange(other.guard_, NO_GUARD);
    }
    return *this;
}

bool MappedFile::intact() const {
    if (guard_ < GUARD_SLOTS && guards[guard_].faulted.load(std::memory_order_acquire)) return false;
    if (fd_ < 0) return size_ == 0;
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && static_cast<std::uint64_t>(st.st_size) == size_;
}

void MappedFile::release() noexcept {
    give_back_guard(std::exchange(guard_, NO_GUARD));
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), static_cast<std::size_t>(size_));
    if (fd_ >= 0) ::close(fd_);
    data_ = nullptr;
    size_ = 0;
    fd_ = -1;
}

PagesAhead::PagesAhead(const MappedFile& file, std::uint64_t from) {
    const std::span<const std::uint8_t> view = file.view();
    if (from >= view.size()) return;
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0) return;
    // The mapping starts on a page: the page that holds `from` lies inside it.
    const std::uintptr_t begin =
        reinterpret_cast<std::uintptr_t>(view.data() + from) & ~(static_cast<std::uintptr_t>(page) - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(view.data() + view.size());
    try {
        thread_ = std::thread([this, begin, end] {
            for (std::uintptr_t at = begin; at < end && !stop_.load(std::memory_order_relaxed);) {
                const std::size_t length = std::min(PAGES_AHEAD_STEP, end - at);
                // A failure: not supported here, or the file is shorter now.
                if (::madvise(reinterpret_cast<void*>(at), length, MADV_POPULATE_READ) != 0) return;
                at += length;
            }
        });
    } catch (const std::system_error&) {
        // No thread to spare: the reader maps the pages as it meets them.
    }
}

PagesAhead::~PagesAhead() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace vlr::media
