/*
 * Runs a libcurl easy handle through a multi handle made for that one call, so the calling thread
 * gets control back between short waits. Each round of the loop moves data, counts the bytes, then
 * tests the quit flag, the caller's cancel check, the idle time and the deadline before it waits
 * again. The byte total goes back into the caller's progress record, so a later transfer of the
 * same exchange continues the same deadline.
 */
#include "vlr/core/curl_transfer.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace vlr {
namespace {

using Clock = std::chrono::steady_clock;

// Nothing here sets it back to false, so one stop lasts for the rest of the process.
std::atomic<bool> stopped{false};

// Everything the transfer has moved so far: headers, body received, body sent.
double bytes_of(CURL* easy) {
    curl_off_t received = 0;
    curl_off_t sent = 0;
    // The header size is a long while the other two are curl_off_t; curl_easy_getinfo writes
    // through an unchecked pointer, so each type must match its query.
    long header_bytes = 0;
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &header_bytes);
    return static_cast<double>(received) + static_cast<double>(sent) + static_cast<double>(header_bytes);
}

}  // namespace

void ensure_curl_initialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void apply_transfer_defaults(CURL* handle, const std::string& url, char* error_buffer) {
    // libcurl copies the address, so `url` may go away after this call, unlike `error_buffer`.
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_buffer);
    // Through an HTTPS proxy, the proxy's own CONNECT reply must not pass for the server's answer.
    curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
}

bool past_deadline(Clock::duration elapsed, double bytes_moved, const TransferLimits& limits) {
    // With the defaults, 1048576 bytes earn 1024 seconds, which allows 1144 in all. A rate of zero
    // or less earns nothing and avoids the division.
    const double earned = limits.earning_rate > 0 ? bytes_moved / limits.earning_rate : 0.0;
    const double allowed = std::chrono::duration<double>(limits.total_timeout).count() + earned;
    return std::chrono::duration<double>(elapsed).count() > allowed;
}

TransferOutcome run_transfer(CURL* easy, const TransferLimits& limits, TransferProgress& progress) {
    if (transfers_stopped()) return {TransferEnd::QUITTING};
    if (limits.cancelled && limits.cancelled()) return {TransferEnd::CANCELLED};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi) return {TransferEnd::FINISHED, CURLE_OUT_OF_MEMORY};
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.idle_timeout.count()));
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return {TransferEnd::FINISHED, CURLE_FAILED_INIT};
    // Declared after `multi`, so it is destroyed first: the easy handle leaves the multi handle
    // before that is cleaned up, on every return below.
    struct Detach {
        CURLM* multi;
        CURL* easy;
        ~Detach() { curl_multi_remove_handle(multi, easy); }
    } detach{multi.get(), easy};

    double seen = 0.0;
    Clock::time_point last_activity = Clock::now();
    const auto account = [&] {
        const double now_bytes = bytes_of(easy);
        if (now_bytes != seen) {
            seen = now_bytes;
            last_activity = Clock::now();
        }
    };
    const auto finish = [&](TransferEnd end) {
        progress.bytes_moved += seen;
        return TransferOutcome{end};
    };

    int running = 1;
    while (true) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
        account();
        if (!running) break;
        if (transfers_stopped()) return finish(TransferEnd::QUITTING);
        if (limits.cancelled && limits.cancelled()) return finish(TransferEnd::CANCELLED);
        const Clock::time_point now = Clock::now();
        if (now - last_activity >= limits.idle_timeout) return finish(TransferEnd::IDLE);
        if (past_deadline(now - progress.start, progress.bytes_moved + seen, limits))
            return finish(TransferEnd::DEADLINE);
        // Above zero here, since the idle test has returned otherwise, but 0.4 ms truncates to 0;
        // the clamp raises that to 1 so the loop does not spin.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(limits.idle_timeout - (now - last_activity));
        const int wait_ms =
            static_cast<int>(std::clamp(left, std::chrono::milliseconds(1), TRANSFER_POLL_STEP).count());
        if (curl_multi_poll(multi.get(), nullptr, 0, wait_ms, nullptr) != CURLM_OK) break;
    }
    progress.bytes_moved += seen;
    int queued = 0;
    // Read while the easy handle is still attached, because removing it also drops its queued
    // result.
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &queued)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) return {TransferEnd::FINISHED, msg->data.result};
    }
    return {TransferEnd::FINISHED, CURLE_FAILED_INIT};
}

void stop_all_transfers() { stopped.store(true); }

bool transfers_stopped() { return stopped.load(); }

}  // namespace vlr
