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
