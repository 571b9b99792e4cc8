// The program's one small blocking HTTPS client for the vendor's web service: JSON GET and POST
// calls made on a worker thread, on libcurl.
//
// Every call verifies the server's certificate and host name and follows redirects (at most 20,
// only to http or https addresses). A request with a body follows only redirects that keep its
// scheme, host and port: the body never goes to another address than the one it was meant for.
// A call returns the answer whatever its status; only the callers decide which status is a success.
//
// Bounds (see curl_transfer.h): the request's time-out bounds the connection and every wait for
// the next bytes; its total time-out (TOTAL_TIMEOUT_FACTOR times the time-out unless given) bounds
// the whole exchange, redirects included, extended by what its progress earns at
// MIN_AVERAGE_RATE, so a large upload that moves is not cut short. The caller's cancel check is
// asked every TRANSFER_POLL_STEP, and stop_all_transfers() ends every request at once.
//
// Failures are thrown as one of the HttpError kinds below, so callers can tell a time-out from an
// unreachable server, a refused status, a cancel, an unusable answer and everything else. The messages are plain English and
// name the address.
#pragma once

#include "vlr/core/json_io.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vlr {

// Base of every failure of an exchange.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No connection, or no further bytes, within the call's time-out.
class HttpTimeoutError : public HttpError {
public:
    using HttpError::HttpError;
};

// The server could not be reached or the connection broke: name resolution, refused or reset
// connections, a failed TLS handshake or certificate check, an answer that ends early.
class HttpConnectionError : public HttpError {
public:
    using HttpError::HttpError;
};

// The server answered with a status the caller does not accept. Thrown by callers (see
// HttpResponse::status_error), never by http_send itself.
class HttpStatusError : public HttpError {
public:
    HttpStatusError(const std::string& message, long status, std::optional<std::string> body)
        : HttpError(message), status_(status), body_(std::move(body)) {}
    long status() const { return status_; }
    // The answer's body; absent when the answer had none.
    const std::optional<std::string>& body() const { return body_; }

private:
    long status_;
    std::optional<std::string> body_;
};

// Any other failure: an address the client cannot use (an empty base address, an unsupported or
// refused scheme), too many redirects, a redirect refused for a request with a body, and the
// answers below.
class HttpRequestError : public HttpError {
public:
    using HttpError::HttpError;
};

// The server answered with something that is not an answer the client can use: a body beyond the
// size limit, a header beyond libcurl's limit, a body that is not JSON.
class HttpAnswerError : public HttpRequestError {
public:
    using HttpRequestError::HttpRequestError;
};

// The caller cancelled the request, or the program is quitting (stop_all_transfers).
class HttpCancelledError : public HttpError {
public:
    using HttpError::HttpError;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { GET, POST };

    Method method = Method::GET;
    // An absolute http or https address.
    std::string url;
    // Headers of the caller's own, in order; everything else is the client's default.
    HttpHeaders headers;
    // The body of a POST and its content type.
    std::string body;
    std::string content_type;
    // Bounds the connection and every wait for the next bytes.
    std::chrono::milliseconds timeout{30000};
    // Bounds the whole exchange (before what its progress earns); absent: TOTAL_TIMEOUT_FACTOR
    // times `timeout`.
    std::optional<std::chrono::milliseconds> total_timeout;
    // Asked while the request runs; true ends it with HttpCancelledError. Empty: never.
    std::function<bool()> cancelled;
    // Only https addresses (plain http to a loopback address is allowed, for local servers), and
    // redirects only to https: for requests that carry credentials or usage data.
    bool https_only = false;
    // Larger answers fail with HttpRequestError.
    std::size_t max_response_bytes = std::size_t{64} << 20;
};

struct HttpResponse {
    long status = 0;
    std::string body;
    // The address that answered, after redirects.
    std::string url;

    // The body decoded as JSON; HttpAnswerError when it is not JSON (or holds more values than
    // its size allows, see json_loads).
    Json json() const;
    // An HttpStatusError for this answer with the given message (the body kept when not empty).
    HttpStatusError status_error(const std::string& message) const;
};

// Sends one request and waits for the whole answer. Throws HttpTimeoutError, HttpConnectionError,
// HttpCancelledError or HttpRequestError (HttpAnswerError among them); any status is returned.
HttpResponse http_send(const HttpRequest& request);

inline constexpr int TOTAL_TIMEOUT_FACTOR = 4;
// Bytes a second that keep an exchange going past its total time-out.
inline constexpr double MIN_AVERAGE_RATE = 8192.0;
// Headers of an answer beyond this many bytes in all fail with HttpAnswerError.
inline constexpr std::size_t MAX_HEADER_BYTES = std::size_t{256} << 10;

// Whether a redirect from `from` to `to` keeps the scheme, the host and the port (the default
// port of the scheme when none is written).
bool is_same_origin(const std::string& from, const std::string& to);

// GET with the given headers.
HttpResponse http_get(const std::string& url, std::chrono::milliseconds timeout, HttpHeaders headers = {});

// POST of a JSON body (members in their insertion order, written as json.dumps writes them) with
// the content type "application/json".
HttpResponse http_post_json(const std::string& url, const Json& body, std::chrono::milliseconds timeout,
                            bool https_only = false, HttpHeaders headers = {}, std::function<bool()> cancelled = {});

// Whether `url` is an http address of this machine (localhost, 127.0.0.0/8 or ::1).
bool is_loopback_http_url(const std::string& url);

}  // namespace vlr
