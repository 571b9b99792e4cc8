// The base address of the vendor's web service.
#pragma once

#include <string>

namespace vlr {

// The build's default address: an https origin without a trailing "/" (build setting
// VLR_DEFAULT_API_URL).
extern const char DEFAULT_API_URL[];

// Name of the environment variable that overrides the address.
inline constexpr char API_URL_ENV_VAR[] = "VLR_API_URL";

// $VLR_API_URL when the variable exists (even when empty), else DEFAULT_API_URL, with every
// trailing "/" removed. Reads the environment at every call.
std::string get_api_base_url();

}  // namespace vlr
