#include "vlr/core/http_client.h"

#include "vlr/core/curl_transfer.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace vlr {
namespace {

using Clock = std::chrono::steady_clock;

// How long one wait for socket activity lasts at most, so the time-out is checked in time.
constexpr std::chrono::milliseconds POLL_STEP{50};
constexpr char JSON_CONTENT_TYPE[] = "application/json";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string duration_text(std::chrono::milliseconds timeout) {
    const auto ms = timeout.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// The scheme and host of an absolute address; absent when libcurl cannot parse it as one.
struct UrlParts {
    std::string scheme;
    std::string host;
};

std::optional<UrlParts> parse_url(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle || url.empty() || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    UrlParts parts;
    for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
        char* text = nullptr;
        if (curl_url_get(handle.get(), part, &text, 0) != CURLUE_OK || !text) return std::nullopt;
        *out = lower(text);
        curl_free(text);
    }
    if (parts.host.empty()) return std::nullopt;
    return parts;
}

bool is_loopback_host(std::string host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host == "localhost" || host == "::1") return true;
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// Refuses what the client must not send before anything goes out.
void check_address(const HttpRequest& request) {
    const auto parts = parse_url(request.url);
    if (!parts) throw HttpRequestError("invalid address: '" + request.url + "'");
    if (parts->scheme != "http" && parts->scheme != "https")
        throw HttpRequestError("unsupported address scheme '" + parts->scheme + "': " + request.url);
    if (request.https_only && parts->scheme != "https" && !is_loopback_host(parts->host))
        throw HttpRequestError("refusing to send over plain http: " + request.url);
}

// State of one exchange, shared with libcurl's callbacks.
struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool too_large = false;
    Clock::time_point last_activity = Clock::now();
    curl_off_t downloaded = 0;
    curl_off_t uploaded = 0;
};

std::size_t write_callback(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    t->last_activity = Clock::now();
    if (t->body.size() + n > t->limit) {
        t->too_large = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

std::size_t header_callback(char*, std::size_t size, std::size_t count, void* user) {
    static_cast<Transfer*>(user)->last_activity = Clock::now();
    return size * count;
}

int progress_callback(void* user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    if (dlnow != t->downloaded || ulnow != t->uploaded) {
        t->downloaded = dlnow;
        t->uploaded = ulnow;
        t->last_activity = Clock::now();
    }
    return 0;
}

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

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Runs the transfer, checking the time-out between socket waits. Returns libcurl's result, or
// absent when the time-out struck first.
std::optional<CURLcode> run_transfer(CURL* easy, Transfer& t, std::chrono::milliseconds timeout) {
    MultiHandle multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi) throw HttpRequestError("cannot create the HTTP client");
    curl_multi_add_handle(multi.get(), easy);
    struct Detach {
        CURLM* multi;
        CURL* easy;
        ~Detach() { curl_multi_remove_handle(multi, easy); }
    } detach{multi.get(), easy};

    t.last_activity = Clock::now();
    int running = 1;
    while (true) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
        if (!running) break;
        const auto idle = Clock::now() - t.last_activity;
        if (idle >= timeout) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(timeout - idle);
        const int wait_ms = static_cast<int>(std::clamp(left, std::chrono::milliseconds(1), POLL_STEP).count());
        if (curl_multi_poll(multi.get(), nullptr, 0, wait_ms, nullptr) != CURLM_OK) break;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &queued)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) return msg->data.result;
    }
    return CURLE_FAILED_INIT;
}

}  // namespace

bool is_loopback_http_url(const std::string& url) {
    const auto parts = parse_url(url);
    return parts && parts->scheme == "http" && is_loopback_host(parts->host);
}

Json HttpResponse::json() const {
    try {
        return json_loads(body);
    } catch (const JsonDecodeError& e) {
        throw HttpRequestError("the answer from " + url + " is not JSON: " + e.what());
    }
}

HttpStatusError HttpResponse::status_error(const std::string& message) const {
    return HttpStatusError(message, status, body.empty() ? std::nullopt : std::optional<std::string>(body));
}

HttpResponse http_send(const HttpRequest& request) {
    ensure_curl_initialised();
    check_address(request);

    EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) throw HttpRequestError("cannot create the HTTP client");
    CURL* c = easy.get();
    std::array<char, CURL_ERROR_SIZE> errbuf{};
    Transfer t;
    t.limit = request.max_response_bytes;

    HeaderList headers(nullptr, &curl_slist_free_all);
    auto add_header = [&headers](const std::string& line) {
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (!grown) throw HttpRequestError("cannot build the request headers");
        headers.release();
        headers.reset(grown);
    };
    for (const auto& [name, value] : request.headers) add_header(name + ": " + value);

    apply_transfer_defaults(c, request.url, errbuf.data());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, request.https_only ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &write_callback);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &header_callback);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &progress_callback);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    if (request.method == HttpRequest::Method::POST) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
        if (!request.content_type.empty()) add_header("Content-Type: " + request.content_type);
        // The body goes at once, without waiting for a "100 Continue".
        add_header("Expect:");
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    const std::optional<CURLcode> result = run_transfer(c, t, request.timeout);
    if (!result) throw HttpTimeoutError("no answer within " + duration_text(request.timeout) + " from " + request.url);
    if (*result != CURLE_OK) {
        if (t.too_large)
            throw HttpRequestError("the answer from " + request.url + " is larger than " +
                                   std::to_string(request.max_response_bytes) + " bytes");
        const std::string text = (errbuf[0] ? std::string(errbuf.data()) : std::string(curl_easy_strerror(*result))) +
                                 " (" + request.url + ")";
        if (*result == CURLE_OPERATION_TIMEDOUT) throw HttpTimeoutError(text);
        if (is_connection_failure(*result)) throw HttpConnectionError(text);
        throw HttpRequestError(text);
    }

    HttpResponse response;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    char* effective = nullptr;
    curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective);
    response.url = effective ? effective : request.url;
    response.body = std::move(t.body);
    return response;
}

HttpResponse http_get(const std::string& url, std::chrono::milliseconds timeout, HttpHeaders headers) {
    HttpRequest request;
    request.url = url;
    request.timeout = timeout;
    request.headers = std::move(headers);
    return http_send(request);
}

HttpResponse http_post_json(const std::string& url, const Json& body, std::chrono::milliseconds timeout,
                            bool https_only, HttpHeaders headers) {
    HttpRequest request;
    request.method = HttpRequest::Method::POST;
    request.url = url;
    request.timeout = timeout;
    request.https_only = https_only;
    request.headers = std::move(headers);
    request.body = json_dumps(body);
    request.content_type = JSON_CONTENT_TYPE;
    return http_send(request);
}

}  // namespace vlr
