/*
 * Chooses the service address afresh at each call, from the environment or the build's default.
 */
#include "vlr/core/api_config.h"

#include <cstdlib>

#ifndef VLR_DEFAULT_API_URL
#error "VLR_DEFAULT_API_URL must be set by the build"
#endif

namespace vlr {

extern const char DEFAULT_API_URL[] = VLR_DEFAULT_API_URL;

std::string get_api_base_url() {
    const char* from_environment = std::getenv(API_URL_ENV_VAR);
    std::string url = from_environment ? from_environment : DEFAULT_API_URL;
    while (!url.empty() && url.back() == '/') url.pop_back();
    // A value of slashes alone comes out empty.
    return url;
}

}  // namespace vlr
