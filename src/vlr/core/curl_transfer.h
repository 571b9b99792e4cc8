// What every libcurl transfer of the program shares: the process-wide set-up, the options that
// keep a transfer safe (certificates and host names verified, redirects followed within a limit),
// and the loop that runs a transfer within its bounds.
//
// Bounds of a transfer (run_transfer):
// - idle: the connection, and every wait for the next bytes in either direction, last at most
//   `idle_timeout`;
// - deadline: the whole exchange lasts at most `total_timeout` plus the time its progress has
//   earned: every byte moved (sent, or received as header or body) earns 1/`earning_rate`
//   seconds. A transfer that averages at least `earning_rate` bytes a second is never cut short
//   by the deadline, so large downloads that progress keep going; one that drips ends soon
//   after `total_timeout`;
// - cancel: the caller's check is asked every POLL_STEP, so a cancel takes effect at once;
// - quitting: stop_all_transfers() ends every transfer of the process within POLL_STEP and
//   refuses new ones, so quitting never waits for the network.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <string>

namespace vlr {

// libcurl's process-wide set-up, done once (thread-safe); every user of libcurl calls it first.
void ensure_curl_initialised();

// Sets the address and the shared options on `handle`: certificate and host verification, at most
// MAX_REDIRECTS redirects followed, no signals, failure texts into `error_buffer` (CURL_ERROR_SIZE
// bytes, kept alive for the transfer), and a proxy's CONNECT reply kept apart from the answer.
void apply_transfer_defaults(CURL* handle, const std::string& url, char* error_buffer);

inline constexpr long MAX_REDIRECTS = 20;

// How often a running transfer looks at its bounds, its cancel check and the quit flag.
inline constexpr std::chrono::milliseconds TRANSFER_POLL_STEP{50};

struct TransferLimits {
    std::chrono::milliseconds idle_timeout{30000};
    std::chrono::milliseconds total_timeout{120000};
    // Bytes a second that keep a transfer going past total_timeout (see above).
    double earning_rate = 1024.0;
    // True stops the transfer; empty means never.
    std::function<bool()> cancelled;
};

// The clock of one exchange, shared by the transfers it is made of (one per redirect it follows
// itself), so the deadline bounds them together.
struct TransferProgress {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    // Bytes moved by the finished transfers of the exchange.
    double bytes_moved = 0.0;
};

enum class TransferEnd {
    FINISHED,   // libcurl ended the transfer; see `code`
    IDLE,       // nothing moved within idle_timeout
    DEADLINE,   // past the deadline
    CANCELLED,  // the caller's check answered true
    QUITTING,   // stop_all_transfers() was called
};

struct TransferOutcome {
    TransferEnd end = TransferEnd::FINISHED;
    CURLcode code = CURLE_OK;  // libcurl's result when FINISHED
};

// Runs the transfer set up on `easy` on the calling thread until it ends or a bound strikes.
// Sets the connect time-out to the idle time-out; leaves every other option of `easy` alone.
TransferOutcome run_transfer(CURL* easy, const TransferLimits& limits, TransferProgress& progress);

// Whether an exchange that has lasted `elapsed` and moved `bytes_moved` bytes is past its deadline.
bool past_deadline(std::chrono::steady_clock::duration elapsed, double bytes_moved, const TransferLimits& limits);

// Ends every transfer in flight and refuses every later one, for the rest of the process. Called
// when the program quits. Safe from any thread.
void stop_all_transfers();
bool transfers_stopped();

}  // namespace vlr
