// What the cloud clients share: the retry policy for their requests, the check that tells a
// transient failure from a permanent one, the account-token interface, and the rules for the
// service address.
//
// Retries: at most DEFAULT_MAX_RETRIES + 1 attempts; only what is_retryable_error accepts is
// retried; the wait after attempt k (from 0) is min(DEFAULT_RETRY_BASE_DELAY * 2^k,
// DEFAULT_RETRY_MAX_DELAY) seconds. Waits go through a RetrySleeper so tests need not wait, and
// the default sleeper wakes early once the operation is cancelled.
#pragma once

#include "vlr/core/json_io.h"

#include "splicora/splicora.h"

#include <chrono>
#include <mutex>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace vlr::models {

inline constexpr int DEFAULT_MAX_RETRIES = 3;
inline constexpr double DEFAULT_RETRY_BASE_DELAY = 1.0;
inline constexpr double DEFAULT_RETRY_MAX_DELAY = 30.0;
// Every cloud request waits at most this long for the connection and for each part of the answer.
inline constexpr int CLOUD_REQUEST_TIMEOUT_MS = 120000;
inline constexpr char UNKNOWN_CLOUD_ERROR[] = "Unknown error from cloud API";
inline constexpr char OPERATION_CANCELLED[] = "Operation cancelled";

// Supplies the account token that travels in the body of every cloud request. The object is owned
// by whoever hands it to a client and must outlive that client.
class CloudTokenProvider {
public:
    virtual ~CloudTokenProvider() = default;
    // The current token, or absent when the user has none.
    virtual std::optional<std::string> get_cloud_token() = 0;
};

// The token a request carries: the provider's answer, or "" without a provider or token.
std::string cloud_token_of(CloudTokenProvider* provider);

// Thrown by retry_request when the operation was cancelled before an attempt.
class CloudCancelledError : public std::runtime_error {
public:
    CloudCancelledError() : std::runtime_error(OPERATION_CANCELLED) {}
};

// A time-out, a connection failure, or an HTTP status of 500 or more that came with its answer.
bool is_retryable_error(const std::exception& error);
bool is_retryable_error(const std::exception_ptr& error);

// The wait in seconds after the failed attempt `attempt` (0 for the first).
double retry_delay(int attempt);

// Whether the operation was cancelled; empty means never.
using CancelCheck = std::function<bool()>;
// Blocks for `seconds`; may return early once `cancelled` answers true.
using RetrySleeper = std::function<void(double seconds, const CancelCheck& cancelled)>;
// Sleeps in short steps and returns within about 20 ms of a cancellation.
void sleep_unless_cancelled(double seconds, const CancelCheck& cancelled);

// The text of a failure (what() of a standard exception, a fixed text otherwise).
std::string error_text(const std::exception_ptr& error);
// A short name for the kind of a failure that is not an HTTP failure, for messages.
std::string error_kind_name(const std::exception_ptr& error);

// Throws HttpRequestError with a message when the base address cannot be used: empty, or not
// https (plain http only to this machine, for local servers).
void check_cloud_base_url(const std::string& base_url);

// A final failure of a cloud client; cause() is the failure that ended the last attempt.
class CloudError : public std::runtime_error {
public:
    explicit CloudError(const std::string& message, std::exception_ptr cause = nullptr)
        : std::runtime_error(message), cause_(std::move(cause)) {}
    const std::exception_ptr& cause() const { return cause_; }

private:
    std::exception_ptr cause_;
};

// "4 attempts: " (or "1 attempt: "), as the clients' final messages count them.
std::string attempts_phrase(int attempts);

// One POST of `body` to base_url + path, https only (loopback http allowed). Returns the answer
// object; throws HttpStatusError for a status from 400 to 599, HttpRequestError for an unusable
// address, HttpAnswerError for a body that is not JSON or is too large, HttpCancelledError once
// `cancelled` answers true, the other HttpError kinds from the client, and std::invalid_argument
// when the answer is JSON but not an object. Neither the body nor the token appears in any message.
Json post_cloud_request(const std::string& base_url, const std::string& path, const Json& body,
                        std::chrono::milliseconds timeout, const CancelCheck& cancelled = {});

// The service's own failure text when the answer's "success" is not true ("error", else
// UNKNOWN_CLOUD_ERROR); absent when it is.
std::optional<std::string> cloud_answer_failure(const Json& answer);

// The retry wait and the request time-out of a client, changeable from any thread (tests shorten
// both); read once per request.
class CloudRequestSettings {
public:
    void set_sleeper(RetrySleeper sleeper);
    void set_timeout(std::chrono::milliseconds timeout);
    RetrySleeper sleeper() const;
    std::chrono::milliseconds timeout() const;

private:
    mutable std::mutex mutex_;
    RetrySleeper sleeper_ = sleep_unless_cancelled;
    std::chrono::milliseconds timeout_{CLOUD_REQUEST_TIMEOUT_MS};
};

// Calls `request_fn` until it returns, at most max_retries + 1 times, retrying only what
// is_retryable_error accepts, with a warning per retry:
//   "<operation_name> attempt i/n failed: <text>. Retrying in <delay>s..."
// Throws CloudCancelledError when cancelled before an attempt, otherwise the last failure itself.
template <typename RequestFn>
auto retry_request(RequestFn&& request_fn, int max_retries = DEFAULT_MAX_RETRIES, const CancelCheck& is_cancelled = {},
                   const std::string& operation_name = "Cloud request",
                   const RetrySleeper& sleeper = sleep_unless_cancelled) -> std::invoke_result_t<RequestFn&> {
    static const splicora::logging::Logger logger("vlr.models.cloud_utils");
    std::exception_ptr last_error;
    for (int attempt = 0; attempt <= max_retries; ++attempt) {
        if (is_cancelled && is_cancelled()) throw CloudCancelledError();
        try {
            return request_fn();
        } catch (...) {
            last_error = std::current_exception();
        }
        if (!is_retryable_error(last_error) || attempt >= max_retries) break;
        const double delay = retry_delay(attempt);
        logger.warning("%s attempt %d/%d failed: %s. Retrying in %.1fs...", operation_name.c_str(), attempt + 1,
                       max_retries + 1, error_text(last_error).c_str(), delay);
        sleeper(delay, is_cancelled);
    }
    if (!last_error) throw std::invalid_argument("retry_request needs a retry count of 0 or more");
    std::rethrow_exception(last_error);
}

}  // namespace vlr::models
