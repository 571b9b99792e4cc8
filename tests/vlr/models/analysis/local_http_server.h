// A small HTTP/1.1 server on 127.0.0.1 for download tests: each request is answered by a handler
// that writes the raw response (status line, headers, body) itself, so tests can send short
// bodies, trickle data or stall. One thread per connection; stop() ends them all.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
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

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string base_url() const;
    void route(const std::string& path, Handler handler);
    // Paths requested so far, in order.
    std::vector<std::string> requests() const;
    void stop();

    // Common answers.
    static Handler body(std::string content, bool with_length = true);
    static Handler status(int code, const std::string& reason);
    static Handler redirect(const std::string& location);
    // Announces `announced` bytes, sends `content` and closes the connection.
    static Handler short_body(std::string content, long long announced);
    // Sends `chunk_count` chunks of `chunk` bytes with `interval` between them, announcing
    // `announced` bytes (no header when negative); the first `fast_prefix` bytes go at once.
    static Handler trickle(long long announced, int chunk, std::chrono::milliseconds interval, int chunk_count,
                           long long fast_prefix = 0);

private:
    void accept_loop();
    void serve(int fd);

    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler> routes_;
    std::vector<std::string> requests_;
    std::vector<std::thread> workers_;
};

}  // namespace vlr::test
