#include "vlr/models/media/memory_pages.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vlr::models {

namespace {

// The whole pages inside [data, data + count): false when there are none.
bool inner_pages(const float* data, std::size_t count, void*& begin, std::size_t& length) {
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

}  // namespace

void prepare_pages(const float* data, std::size_t count) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    void* begin = nullptr;
    std::size_t length = 0;
    if (inner_pages(data, count, begin, length)) ::madvise(begin, length, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)count;
#endif
}

}  // namespace vlr::models
