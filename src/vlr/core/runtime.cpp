/*
 * Defines PACKAGED from the build setting; any non-zero value means true.
 */
#include "vlr/core/runtime.h"

#ifndef VLR_PACKAGED
#error "VLR_PACKAGED must be set by the build"
#endif

namespace vlr {

extern const bool PACKAGED = (VLR_PACKAGED) != 0;

}  // namespace vlr
