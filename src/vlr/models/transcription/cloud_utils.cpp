/*
 * Takes one cloud request from address check to parsed answer and supplies the rules for repeating
 * it. post_cloud_request ends in a JSON object or an exception, and the exception's type is what
 * is_retryable_error judges. cloud_answer_failure then finds failures that the HTTP status did not
 * show. The retry loop itself belongs to the caller, which takes the wait from retry_delay and
 * passes it to a sleeper.
 */
#include "vlr/models/transcription/cloud_utils.h"

#include "vlr/core/http_client.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace vlr::models {

std::string cloud_token_of(CloudTokenProvider* provider) {
    if (!provider) return {};
    std::optional<std::string> token = provider->get_cloud_token();
    return token ? *token : std::string();
}

bool is_retryable_error(const std::exception& error) {
    if (dynamic_cast<const HttpTimeoutError*>(&error)) return true;
    if (dynamic_cast<const HttpConnectionError*>(&error)) return true;
    // A 503 with a body is retried; a 404, or a 503 whose body is absent, is not.
    if (const auto* status = dynamic_cast<const HttpStatusError*>(&error))
        return status->body().has_value() && status->status() >= 500;
    return false;
}

bool is_retryable_error(const std::exception_ptr& error) {
    if (!error) return false;
    // The stored exception's type can only be examined by rethrowing it. Anything not derived from
    // std::exception counts as permanent.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return is_retryable_error(e);
    } catch (...) {
        return false;
    }
}

double retry_delay(int attempt) {
    // 2^5 already passes the cap; stop there so large counts cannot overflow.
    const int exponent = std::clamp(attempt, 0, 10);
    // Attempts 0 to 5 give 1, 2, 4, 8, 16 and 30 seconds, the last cut down from 32. A negative
    // attempt counts as 0.
    return std::min(DEFAULT_RETRY_BASE_DELAY * std::ldexp(1.0, exponent), DEFAULT_RETRY_MAX_DELAY);
}

void sleep_unless_cancelled(double seconds, const CancelCheck& cancelled) {
    using Clock = std::chrono::steady_clock;
    // A fixed deadline on the steady clock keeps the wait right when the system time is changed,
    // and time spent in the cancel check does not lengthen it.
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    constexpr auto step = std::chrono::milliseconds(20);
    while (Clock::now() < until) {
        if (cancelled && cancelled()) return;
        // The last step is trimmed to the time left. If the deadline passes just before this line,
        // the duration is negative and sleep_for returns at once.
        std::this_thread::sleep_for(std::min<Clock::duration>(step, until - Clock::now()));
    }
}

std::string error_text(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

std::string error_kind_name(const std::exception_ptr& error) {
    if (!error) return "Error";
    try {
        // The std::exception handler must stay behind the specific ones, because it would catch
        // them all.
        std::rethrow_exception(error);
    } catch (const nlohmann::json::type_error&) {
        return "TypeError";
    } catch (const nlohmann::json::out_of_range&) {
        return "KeyError";
    } catch (const std::invalid_argument&) {
        return "ValueError";
    } catch (const std::out_of_range&) {
        return "ValueError";
    } catch (const std::exception&) {
        return "RuntimeError";
    } catch (...) {
        return "Error";
    }
}

void check_cloud_base_url(const std::string& base_url) {
    if (base_url.empty())
        throw HttpRequestError("no address for the cloud service is configured (VLR_API_URL is empty)");
    if (base_url.rfind("https://", 0) != 0 && !is_loopback_http_url(base_url))
        throw HttpRequestError("the cloud service address must be an https address: " + base_url);
}

std::string attempts_phrase(int attempts) {
    return std::to_string(attempts) + (attempts == 1 ? " attempt: " : " attempts: ");
}

Json post_cloud_request(const std::string& base_url, const std::string& path, const Json& body,
                        std::chrono::milliseconds timeout, const CancelCheck& cancelled) {
    // The body carries the account token, so the address has to pass before anything is sent.
    check_cloud_base_url(base_url);
    const std::string url = base_url + path;
    const HttpResponse response = http_post_json(url, body, timeout, true, {}, cancelled);
    if (response.status >= 400 && response.status <= 599)
        throw response.status_error(std::to_string(response.status) + " error from " + url);
    Json answer = response.json();
    // Callers look up keys in the answer, so a list or a bare value is refused here. The exception
    // is not a retryable kind.
    if (!answer.is_object())
        throw std::invalid_argument(std::string("the answer is ") + answer.type_name() + ", not an object");
    return answer;
}

std::optional<std::string> cloud_answer_failure(const Json& answer) {
    const auto success = answer.find("success");
    // Only the boolean true is success; a missing key, the text "true" or the number 1 is a
    // failure. The type test comes first because get<bool> throws on other types.
    if (success != answer.end() && success->is_boolean() && success->get<bool>()) return std::nullopt;
    const auto error = answer.find("error");
    if (error == answer.end()) return std::string(UNKNOWN_CLOUD_ERROR);
    // An error that is not a string, such as an object with a code, is shown as its JSON text.
    return error->is_string() ? error->get<std::string>() : json_dumps(*error);
}

void CloudRequestSettings::set_sleeper(RetrySleeper sleeper) {
    std::lock_guard lock(mutex_);
    // An empty function restores the default, so sleeper() never hands out one that cannot be
    // called.
    sleeper_ = sleeper ? std::move(sleeper) : RetrySleeper(sleep_unless_cancelled);
}

void CloudRequestSettings::set_timeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(mutex_);
    timeout_ = timeout;
}

// Returns a copy, so the caller waits without holding the mutex and the setters are not blocked
// meanwhile.
RetrySleeper CloudRequestSettings::sleeper() const {
    std::lock_guard lock(mutex_);
    return sleeper_;
}

std::chrono::milliseconds CloudRequestSettings::timeout() const {
    std::lock_guard lock(mutex_);
    return timeout_;
}

}  // namespace vlr::models
