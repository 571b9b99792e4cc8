// A small HTTP/1.1 server on 127.0.0.1 (or another loopback address) for the tests of network clients: each request is answered
// by a handler that writes the raw response (status line, headers, body) itself, so tests can send
// short bodies, trickle data or stall. A route is found by the whole request target, else by its
// path without the query. Every request is recorded with its method, headers and body. One thread
// per connection; stop() ends them all.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vlr::test {

class LocalHttpServer {
public:
    class Connection {
    public:
        explicit Connection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
        // False once the peer has gone or the server stops.
        bool send(const std::string& bytes);
        bool stopping() const { return stopping_.load(); }
        // Sleeps in small steps; false when the server stops meanwhile.
        bool sleep_for(std::chrono::milliseconds duration);

    private:
        int fd_;
        const std::atomic<bool>& stopping_;
    };
    using Handler = std::function<void(Connection&)>;

    // One received request.
    struct Request {
        std::string method;
        std::string target;                                        // path and query, as sent
        std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in order
        std::string body;
        // The value of the first header of that name (any case); absent when there is none.
        std::optional<std::string> header(const std::string& name) const;
    };

    // Listens on `host`, an IPv4 loopback address: a second server on "127.0.0.2" is "another host".
    explicit LocalHttpServer(const std::string& host = "127.0.0.1");
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://<host>:<port>"
    std::string base_url() const;
    void route(const std::string& path, Handler handler);
    // Request targets received so far, in order.
    std::vector<std::string> requests() const;
    // The requests received so far, in order.
    std::vector<Request> received() const;
    void stop();

    // Common answers.
    static Handler body(std::string content, bool with_length = true);
    static Handler status(int code, const std::string& reason);
    // A redirect with that status (302, 307, ...) to `location`.
    static Handler redirect(const std::string& location, int code = 302);
    // An answer with that status and body (no body and no length for 204).
    static Handler answer(int code, std::string content, std::string content_type = "application/json");
    // Waits `delay` (or until the server stops), then runs `then`.
    static Handler delayed(std::chrono::milliseconds delay, Handler then);
    // Announces `announced` bytes, sends `content` and closes the connection.
    static Handler short_body(std::string content, long long announced);
    // Sends `chunk_count` chunks of `chunk` bytes with `interval` between them, announcing
    // `announced` bytes (no header when negative); the first `fast_prefix` bytes go at once.
    static Handler trickle(long long announced, int chunk, std::chrono::milliseconds interval, int chunk_count,
                           long long fast_prefix = 0);
    // A 200 whose body (announced as `announced` bytes) then comes one byte every `interval`, for
    // as long as the client listens: never idle, never done.
    static Handler drip(std::chrono::milliseconds interval, long long announced = 1 << 20);
    // A status line and then one header byte every `interval`, for as long as the client listens.
    static Handler drip_header(std::chrono::milliseconds interval);
    // A 200 with `bytes` bytes of headers: one header line of that size, or lines of 1000 bytes.
    static Handler header_flood(std::size_t bytes, bool one_line);

private:
    void accept_loop();
    void serve(int fd);

    std::string host_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler> routes_;
    std::vector<Request> requests_;
    std::vector<std::thread> workers_;
};

}  // namespace vlr::test
