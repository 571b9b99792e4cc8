#include "splicora/huge_pages.h"

#include <mutex>

#include <malloc.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace splicora {

namespace {

std::mutex guard_mutex;
int guards = 0;
int setting_found = 0;  // PR_GET_THP_DISABLE before the first guard

// glibc's allocator raises its thresholds as it goes: once a block of some MiB (a decoded picture,
// an encoder's planes) that it had mapped on its own is freed, it keeps up to twice that much free
// at the top of every thread's pool, where malloc_trim does not reach. Reading a long file's index
// in parts leaves such a top in each part's pool (some 5 MiB each at 1080p): tens of MiB held for
// nothing beside an export's codecs. With fixed thresholds blocks up to MMAP_THRESHOLD come from
// the pools (pictures reuse their pages instead of mapping fresh ones each time), and a pool gives
// back what lies free above its top beyond TRIM_THRESHOLD.
constexpr int MMAP_THRESHOLD = 32 << 20;
constexpr int TRIM_THRESHOLD = 1 << 20;

struct AllocatorThresholds {
    AllocatorThresholds() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
        mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
        mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
#endif
    }
};
// Set when the program starts, in every process that reads media with this library.
const AllocatorThresholds allocator_thresholds;

}  // namespace

NoHugePages::NoHugePages() {
#ifdef __linux__
    const std::lock_guard lock(guard_mutex);
    if (guards++ == 0) {
        const int found = prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0);
        setting_found = found > 0 ? 1 : 0;
        if (setting_found == 0) prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    }
#endif
}

NoHugePages::~NoHugePages() {
#ifdef __linux__
    const std::lock_guard lock(guard_mutex);
    if (--guards == 0 && setting_found == 0) prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
#endif
}

void release_freed_memory() {
#if !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

}  // namespace splicora
