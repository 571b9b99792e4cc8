/*
 * Hands out one function-local static mutex, constructed thread-safely on first use.
 */
#include "vlr/media/fftw_planner.h"

namespace vlr::media {

std::mutex& fftw_planner_mutex() {
    static std::mutex m;
    return m;
}

}  // namespace vlr::media
