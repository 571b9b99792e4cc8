// The application version, fixed when the program is built.
#pragma once

namespace vlr {

inline constexpr char APP_VERSION[] = VLR_APP_VERSION;  // the project version of the build

}  // namespace vlr
