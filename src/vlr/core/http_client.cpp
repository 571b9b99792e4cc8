/*
 * Sends a request through libcurl and returns the whole answer in memory, or throws an error whose
 * type tells timeouts, cancellation, connection failures and unusable answers apart. http_send
 * checks the address and hands over to Exchange, whose run makes one or more transfers, each
 * through once with a handle of its own. Redirects of a request with a body are followed in run,
 * so that each new address can be checked before anything is sent there. The callbacks record in a
 * Transfer why they stopped, and once reads those flags before it judges libcurl's error code.
 */
#include "vlr/core/http_client.h"

#include "vlr/core/curl_transfer.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <memory>

namespace vlr {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char JSON_CONTENT_TYPE[] = "application/json";

std::string lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string duration_text(std::chrono::milliseconds timeout) {
    const auto ms = timeout.count();
    // 30000 ms reads "30 s", while 1500 ms stays "1500 ms" so that no fraction is lost.
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// The scheme and host of an absolute address; absent when libcurl cannot parse it as one.
struct UrlParts {
    std::string scheme;
    std::string host;
};

std::optional<UrlParts> parse_url(const std::string& url) {
    // The smart pointer frees the handle on each of the early returns below.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle || url.empty() || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    UrlParts parts;
    for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
        char* text = nullptr;
        // The text is allocated by libcurl, so it is copied and then given back with curl_free.
        // Both parts are lowercased so that later comparisons ignore case.
        if (curl_url_get(handle.get(), part, &text, 0) != CURLUE_OK || !text) return std::nullopt;
        *out = lower(text);
        curl_free(text);
    }
    if (parts.host.empty()) return std::nullopt;
    return parts;
}

bool is_loopback_host(std::string host) {
    // libcurl keeps the brackets around an IPv6 host, and they have to go before the comparison
    // with "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host == "localhost" || host == "::1") return true;
    in_addr v4{};
    // The whole IPv4 block that begins with 127 counts as loopback. ntohl puts the first octet in
    // the top byte whatever the machine's byte order.
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// Refuses what the client must not send before anything goes out.
void check_address(const std::string& url, bool https_only) {
    const auto parts = parse_url(url);
    if (!parts) throw HttpRequestError("invalid address: '" + url + "'");
    if (parts->scheme != "http" && parts->scheme != "https")
        throw HttpRequestError("unsupported address scheme '" + parts->scheme + "': " + url);
    // Plain http to a loopback host stays allowed even with https_only.
    if (https_only && parts->scheme != "https" && !is_loopback_host(parts->host))
        throw HttpRequestError("refusing to send over plain http: " + url);
}

// State of one transfer, shared with libcurl's callbacks.
struct Transfer {
    // Lets write_callback ask for the announced length of the answer.
    CURL* easy = nullptr;
    std::string body;
    std::size_t limit = 0;
    // libcurl reports a callback's refusal only as a general write error, so this flag and
    // headers_too_large keep the actual reason.
    bool too_large = false;
    std::size_t header_bytes = 0;
    bool headers_too_large = false;
};

std::size_t write_callback(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // The body never exceeds the limit, so this subtraction cannot wrap, as adding n to the size
    // might. With 90 of 100 bytes held, a piece of 10 is taken and one of 11 refused.
    if (n > t->limit - t->body.size()) {
        t->too_large = true;
        // Returning fewer bytes than were offered makes libcurl abort the transfer.
        return 0;
    }
    if (t->body.empty()) {
        // An announced length beyond the limit is refused on the first bytes, not after all of
        // them; otherwise room for it is made at once, so the body is not copied as it grows.
        curl_off_t announced = -1;
        curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // An unknown length is reported as -1; it passes both checks here, and the body then grows
        // piece by piece under the limit above.
        if (announced > 0 && static_cast<std::uint64_t>(announced) > t->limit) {
            t->too_large = true;
            return 0;
        }
        if (announced > 0) t->body.reserve(static_cast<std::size_t>(announced));
    }
    t->body.append(data, n);
    return n;
}

std::size_t header_callback(char*, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Only the size is kept. The count runs over the whole transfer, so the headers of redirects
    // that libcurl follows add up in it.
    t->header_bytes += n;
    if (t->header_bytes > MAX_HEADER_BYTES) {
        t->headers_too_large = true;
        return 0;
    }
    return n;
}

// Picks the codes for a connection that could not be made or broke on the way; once turns them
// into HttpConnectionError and leaves the others to more general errors.
bool is_connection_failure(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM: return true;
        default: return false;
    }
}

// Other 3xx answers, such as 304, are not redirects to follow and go back to the caller.
bool is_redirect_status(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

std::string port_of(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    char* text = nullptr;
    // CURLU_DEFAULT_PORT fills in the scheme's own port when the address names none, so an https
    // address without a port gives "443".
    if (curl_url_get(handle.get(), CURLUPART_PORT, &text, CURLU_DEFAULT_PORT) != CURLUE_OK || !text) return {};
    std::string port = text;
    curl_free(text);
    return port;
}

// One answer of a request whose redirects the client follows itself.
struct Hop {
    HttpResponse response;
    std::string location;  // the resolved redirect address, when the answer is a redirect
};

class Exchange {
public:
    explicit Exchange(const HttpRequest& request) : request_(request) {
        limits_.idle_timeout = request.timeout;
        // Without a total limit of its own, a request gets a multiple of its idle timeout.
        limits_.total_timeout = request.total_timeout.value_or(request.timeout * TOTAL_TIMEOUT_FACTOR);
        limits_.earning_rate = MIN_AVERAGE_RATE;
        limits_.cancelled = request.cancelled;
    }

    HttpResponse run() {
        const bool with_body = request_.method == HttpRequest::Method::POST;
        std::string url = request_.url;
        // Can turn false on the way, while with_body stays as it was: once a redirect has changed
        // the POST into a GET, later hops are still followed and checked here.
        bool post = with_body;
        for (long redirects = 0;; ++redirects) {
            Hop hop = once(url, post, with_body);
            // A redirect status without a usable target leaves location empty too, and that answer
            // goes to the caller as it is.
            if (!with_body || hop.location.empty()) return std::move(hop.response);
            // `redirects` counts those already followed, so at most MAX_REDIRECTS + 1 transfers
            // are made.
            if (redirects >= MAX_REDIRECTS)
                throw HttpRequestError("Maximum (" + std::to_string(MAX_REDIRECTS) + ") redirects followed (" +
                                       request_.url + ")");
            // The body and whatever it carries go only where the caller sent them.
            if (!is_same_origin(url, hop.location))
                throw HttpRequestError("refusing to follow a redirect from " + url + " to " + hop.location +
                                       ": the request's body goes to its own address only");
            check_address(hop.location, request_.https_only);
            // As browsers do: 307 and 308 repeat the request, the others fetch the new address.
            if (hop.response.status != 307 && hop.response.status != 308) post = false;
            url = hop.location;
        }
    }

private:
    // A reference, not a copy: the request has to outlive the Exchange, as it does within
    // http_send.
    const HttpRequest& request_;
    TransferLimits limits_;
    // One object for all hops, handed to each run_transfer call; elapsed_text measures from its
    // start.
    TransferProgress progress_;

    std::string elapsed_text() const {
        return duration_text(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - progress_.start));
    }

    // One transfer to `url`; libcurl follows redirects itself only when no body is involved.
    Hop once(const std::string& url, bool post, bool manual_redirects) {
        EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
        if (!easy) throw HttpRequestError("cannot create the HTTP client");
        CURL* c = easy.get();
        // Starts zeroed, so an empty first byte later means that libcurl left no message.
        std::array<char, CURL_ERROR_SIZE> errbuf{};
        Transfer t;
        t.easy = c;
        t.limit = request_.max_response_bytes;

        HeaderList headers(nullptr, &curl_slist_free_all);
        auto add_header = [&headers](const std::string& line) {
            // On failure curl_slist_append returns null and leaves the old list intact, still
            // owned by `headers`. Ownership is released only after success, when `grown` stands
            // for the whole list; a plain reset would free nodes still in use.
            curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
            if (!grown) throw HttpRequestError("cannot build the request headers");
            headers.release();
            headers.reset(grown);
        };
        for (const auto& [name, value] : request_.headers) add_header(name + ": " + value);

        apply_transfer_defaults(c, url, errbuf.data());
        // Comes after the defaults, because the last setting of an option wins.
        if (manual_redirects) curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects that libcurl follows do not pass through check_address, so https_only is
        // enforced here as well, this time without the loopback exception.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, request_.https_only ? "https" : "http,https");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &write_callback);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &header_callback);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
        if (post) {
            curl_easy_setopt(c, CURLOPT_POST, 1L);
            // The explicit size lets the body contain zero bytes. libcurl does not copy the data
            // behind POSTFIELDS, so the request must stay unchanged until the transfer ends.
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request_.body.data());
            if (!request_.content_type.empty()) add_header("Content-Type: " + request_.content_type);
            // The body goes at once, without waiting for a "100 Continue".
            add_header("Expect:");
        } else {
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        }
        // Set after the last add_header, since the first append to an empty list creates the head
        // pointer passed here. libcurl keeps only that pointer, so the list must live through the
        // transfer.
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

        const TransferOutcome outcome = run_transfer(c, limits_, progress_);
        // Ends other than FINISHED throw here, before libcurl's own code is looked at.
        switch (outcome.end) {
            case TransferEnd::IDLE:
                throw HttpTimeoutError("no answer within " + duration_text(limits_.idle_timeout) + " from " + url);
            case TransferEnd::DEADLINE:
                throw HttpTimeoutError("the answer from " + url + " was not complete after " + elapsed_text());
            case TransferEnd::CANCELLED: throw HttpCancelledError("request cancelled: " + url);
            case TransferEnd::QUITTING: throw HttpCancelledError("request stopped, the program is quitting: " + url);
            case TransferEnd::FINISHED: break;
        }
        if (outcome.code != CURLE_OK) {
            // The flags come before the error code, which would only say that writing failed.
            if (t.too_large)
                throw HttpAnswerError("the answer from " + url + " is larger than " +
                                      std::to_string(request_.max_response_bytes) + " bytes");
            // libcurl refuses a single header line beyond CURL_MAX_HTTP_HEADER as "out of memory",
            // after the status line has come.
            const bool long_header_line = outcome.code == CURLE_OUT_OF_MEMORY && t.header_bytes > 0 && t.body.empty();
            if (t.headers_too_large || long_header_line)
                throw HttpAnswerError(
                    "the answer from " + url + " has headers larger than " +
                    std::to_string(t.headers_too_large ? MAX_HEADER_BYTES : std::size_t{CURL_MAX_HTTP_HEADER}) +
                    " bytes");
            const std::string text =
                (errbuf[0] ? std::string(errbuf.data()) : std::string(curl_easy_strerror(outcome.code))) + " (" + url +
                ")";
            // Covers a time limit that libcurl noticed itself, as opposed to the ends handled
            // above.
            if (outcome.code == CURLE_OPERATION_TIMEDOUT) throw HttpTimeoutError(text);
            if (is_connection_failure(outcome.code)) throw HttpConnectionError(text);
            throw HttpRequestError(text);
        }

        Hop hop;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &hop.response.status);
        char* effective = nullptr;
        curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective);
        // The effective address differs from `url` when libcurl followed redirects. The string
        // belongs to the handle, so it is copied before the handle is freed.
        hop.response.url = effective ? effective : url;
        hop.response.body = std::move(t.body);
        char* location = nullptr;
        // With its own following switched off, libcurl offers the address it would have gone to
        // next, already made absolute.
        if (manual_redirects && is_redirect_status(hop.response.status) &&
            curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
            hop.location = location;
        return hop;
    }
};

}  // namespace

// False for https, even to a loopback host, and for an address that cannot be parsed.
bool is_loopback_http_url(const std::string& url) {
    const auto parts = parse_url(url);
    return parts && parts->scheme == "http" && is_loopback_host(parts->host);
}

Json HttpResponse::json() const {
    try {
        return json_loads(body);
    } catch (const JsonDecodeError& e) {
        // Turns the parser's error into one that names the address, so a caller can treat it like
        // other unusable answers.
        throw HttpAnswerError("the answer from " + url + " is not JSON: " + e.what());
    }
}

HttpStatusError HttpResponse::status_error(const std::string& message) const {
    // An empty body is passed on as absent, not as an empty text.
    return HttpStatusError(message, status, body.empty() ? std::nullopt : std::optional<std::string>(body));
}

HttpResponse http_send(const HttpRequest& request) {
    // Comes first because check_address already uses libcurl to parse the address.
    ensure_curl_initialised();
    check_address(request.url, request.https_only);
    return Exchange(request).run();
}

// Compares scheme, host and effective port, so an address that spells out its scheme's default
// port matches one that omits it. An address that cannot be parsed matches nothing, not even
// itself.
bool is_same_origin(const std::string& from, const std::string& to) {
    const auto a = parse_url(from);
    const auto b = parse_url(to);
    return a && b && a->scheme == b->scheme && a->host == b->host && port_of(from) == port_of(to);
}

HttpResponse http_get(const std::string& url, std::chrono::milliseconds timeout, HttpHeaders headers) {
    HttpRequest request;
    request.url = url;
    request.timeout = timeout;
    request.headers = std::move(headers);
    return http_send(request);
}

HttpResponse http_post_json(const std::string& url, const Json& body, std::chrono::milliseconds timeout,
                            bool https_only, HttpHeaders headers, std::function<bool()> cancelled) {
    HttpRequest request;
    request.method = HttpRequest::Method::POST;
    request.url = url;
    request.timeout = timeout;
    request.https_only = https_only;
    request.headers = std::move(headers);
    // The JSON text is stored in the request, which lives until http_send returns, as the uncopied
    // POST data requires.
    request.body = json_dumps(body);
    request.content_type = JSON_CONTENT_TYPE;
    request.cancelled = std::move(cancelled);
    return http_send(request);
}

}  // namespace vlr
