#include "vlr/models/media/memory_pages.h"

#include <algorithm>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vlr::models {

namespace {

// The whole pages inside the `count` bytes from `data`: false when there are none.
bool inner_pages(const unsigned char* data, std::size_t count, void*& begin, std::size_t& length) {
#ifdef __linux__
    static const long page_size = sysconf(_SC_PAGESIZE);
    if (!data || count == 0 || page_size <= 0) return false;
    const auto page = static_cast<std::uintptr_t>(page_size);
    const auto from = reinterpret_cast<std::uintptr_t>(data);
    const auto to = reinterpret_cast<std::uintptr_t>(data + count);
    const std::uintptr_t first = (from + page - 1) / page * page;
    const std::uintptr_t last = to / page * page;
    if (last <= first) return false;
    begin = reinterpret_cast<void*>(first);
    length = last - first;
    return true;
#else
    (void)data;
    (void)count;
    (void)begin;
    (void)length;
    return false;
#endif
}

// Pages made by one call at most. A call holds the process's memory map lock for as long as it
// runs, and every other thread's page fault or mapping (the GUI thread's allocations and script
// code among them) waits for it: a large array is made in steps that each take well under a
// millisecond.
constexpr std::size_t STEP_BYTES = std::size_t{1} << 20;

void prepare_page_bytes(const void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    void* begin = nullptr;
    std::size_t length = 0;
    if (!inner_pages(static_cast<const unsigned char*>(data), bytes, begin, length)) return;
    auto* at = static_cast<unsigned char*>(begin);
    for (std::size_t done = 0; done < length; done += STEP_BYTES)
        ::madvise(at + done, std::min(STEP_BYTES, length - done), MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace

void prepare_pages(const float* data, std::size_t count) { prepare_page_bytes(data, count * sizeof(float)); }

void prepare_pages(const std::int16_t* data, std::size_t count) {
    prepare_page_bytes(data, count * sizeof(std::int16_t));
}

}  // namespace vlr::models
