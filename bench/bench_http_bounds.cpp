// How soon web requests end against a loopback server that drips its answer one byte every
// 100 ms (never idle, never done): at the deadline (time-out 1 s, so a deadline of 4 s), after a
// cancel, and after the quit (stop_all_transfers). Figures are the time from the cause to the
// return of the call, median of 5 runs (the deadline once).
#include "bench_support.h"
#include "vlr/core/curl_transfer.h"
#include "vlr/core/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace vlr;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Answers every connection with a 200 whose body drips until the client goes or the server stops.
class DripServer {
public:
    DripServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(fd_, 16);
        socklen_t len = sizeof(addr);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0) continue;
                const int client = ::accept(fd_, nullptr, nullptr);
                if (client < 0) continue;
                ++accepted_;
                workers_.emplace_back([this, client] { drip(client); });
            }
        });
    }
    ~DripServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& w : workers_) w.join();
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/drip"; }
    int accepted() const { return accepted_; }

private:
    void drip(int client) {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n";
        bool ok = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        while (ok && !stop_) {
            std::this_thread::sleep_for(100ms);
            ok = ::send(client, "d", 1, MSG_NOSIGNAL) > 0;
        }
        ::close(client);
    }
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptor_;
    std::vector<std::thread> workers_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Starts a request, waits until the server has it, runs `cause` and returns the seconds from the
// cause to the return of the request.
double time_to_end(DripServer& server, std::atomic<bool>& cancel, const std::function<void()>& cause) {
    HttpRequest request;
    request.url = server.url();
    request.timeout = 60s;
    request.cancelled = [&cancel] { return cancel.load(); };
    const int before = server.accepted();
    auto call = std::async(std::launch::async, [&] {
        try {
            http_send(request);
        } catch (const HttpError&) {}
        return Clock::now();
    });
    while (server.accepted() == before) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(300ms);
    const auto caused = Clock::now();
    cause();
    return std::chrono::duration<double>(call.get() - caused).count();
}

}  // namespace

int main() {
    DripServer server;

    HttpRequest request;
    request.url = server.url();
    request.timeout = 1s;
    const auto start = Clock::now();
    try {
        http_send(request);
    } catch (const HttpTimeoutError&) {}
    const double deadline_s = bench::seconds_since(start);
    std::printf("a dripping answer with a 1 s time-out ends after %.2f s (deadline %d s)\n", deadline_s,
                TOTAL_TIMEOUT_FACTOR);

    std::vector<double> cancels;
    for (int i = 0; i < 5; ++i) {
        std::atomic<bool> cancel{false};
        cancels.push_back(time_to_end(server, cancel, [&cancel] { cancel = true; }));
    }
    std::vector<double> quits;
    {
        std::atomic<bool> never{false};
        quits.push_back(time_to_end(server, never, [] { stop_all_transfers(); }));
    }
    const double cancel_ms = median(cancels) * 1000;
    const double quit_ms = median(quits) * 1000;
    std::printf("cancel ends the request after %.1f ms, the quit after %.1f ms\n", cancel_ms, quit_ms);
    std::printf("http_bounds: %.1f ms to end a request on cancel\n", cancel_ms);
    return 0;
}
