// Facts about the running build: whether it is the packaged release, and the platform.
#pragma once

namespace vlr {

// True in the packaged build shipped to users (the build setting VLR_PACKAGED), false when the
// program runs from its development tree.
extern const bool PACKAGED;

#if defined(__linux__)
inline constexpr bool IS_LINUX = true;
#else
inline constexpr bool IS_LINUX = false;
#endif
#if defined(__APPLE__)
inline constexpr bool IS_MACOS = true;
#else
inline constexpr bool IS_MACOS = false;
#endif
#if defined(_WIN32)
inline constexpr bool IS_WINDOWS = true;
#else
inline constexpr bool IS_WINDOWS = false;
#endif

}  // namespace vlr
