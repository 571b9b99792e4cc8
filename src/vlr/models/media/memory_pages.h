// The pages of a large array of samples that is filled bit by bit, made before the values are
// written (Linux; elsewhere nothing). Works on the whole pages inside the range only and leaves the
// values as they are, so it may be called on any part of an array's room while the array is in use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vlr::models {

// Makes the pages the `count` values from `data` lie in, so that writing them later takes no page
// faults (the writing thread then pays no first touch); nothing is written.
void prepare_pages(const float* data, std::size_t count);
void prepare_pages(const std::int16_t* data, std::size_t count);

}  // namespace vlr::models
