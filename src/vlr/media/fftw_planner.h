// FFTW's planner is not reentrant: every plan of the process is made and destroyed under this one
// lock (executing a plan needs no lock).
#pragma once

#include <mutex>

namespace vlr::media {

std::mutex& fftw_planner_mutex();

}  // namespace vlr::media
