// What every libcurl transfer of the program shares: the process-wide set-up and the options that
// keep a transfer safe (certificates and host names verified, redirects followed within a limit).
#pragma once

#include <curl/curl.h>

#include <string>

namespace vlr {

// libcurl's process-wide set-up, done once (thread-safe); every user of libcurl calls it first.
void ensure_curl_initialised();

// Sets the address and the shared options on `handle`: certificate and host verification, at most
// MAX_REDIRECTS redirects followed, no signals, failure texts into `error_buffer` (CURL_ERROR_SIZE
// bytes, kept alive for the transfer), and a proxy's CONNECT reply kept apart from the answer.
void apply_transfer_defaults(CURL* handle, const std::string& url, char* error_buffer);

inline constexpr long MAX_REDIRECTS = 20;

}  // namespace vlr
