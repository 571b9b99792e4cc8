// The application version, fixed when the program is built.
#pragma once

namespace vlr {

inline constexpr char APP_VERSION[] = "2.0.3";

}  // namespace vlr
