/*
 * Plays scripted and deliberately awkward HTTP responses to a client over real loopback sockets.
 * The constructor binds, listens and starts the accepting thread, which gives each accepted socket
 * to a worker running serve. The worker reads one request, records it, looks up a handler and
 * closes the socket once that handler returns, so a connection carries a single exchange. Routes,
 * recorded requests and the worker list are shared between threads under mutex_, while the atomic
 * stopping_ is polled by the waiting loops. The static functions at the end build handlers that
 * own copies of their arguments and can therefore outlive the call that made them.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace vlr::test {
namespace {

std::string lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // Both ends are inclusive positions, hence the + 1: for " a b " they are 1 and 3, giving the 3
    // characters "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* reason_phrase(int code) {
    switch (code) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// Method, target and headers of a request head (the text before the blank line).
LocalHttpServer::Request parse_head(const std::string& head) {
    // Method and target stay empty when the first line has fewer than two spaces. For "GET /a?b=1
    // HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from position 4.
    LocalHttpServer::Request request;
    std::size_t line_end = head.find("\r\n");
    const std::string first = head.substr(0, line_end);
    const auto sp1 = first.find(' ');
    const auto sp2 = sp1 == std::string::npos ? sp1 : first.find(' ', sp1 + 1);
    if (sp2 != std::string::npos) {
        request.method = first.substr(0, sp1);
        request.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    }
    // The head comes without its final line break, so the last header is the one for which no
    // further "\r\n" is found; it is still stored before the loop ends.
    while (line_end != std::string::npos) {
        const std::size_t start = line_end + 2;
        line_end = head.find("\r\n", start);
        const std::string line =
            head.substr(start, line_end == std::string::npos ? std::string::npos : line_end - start);
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        request.headers.emplace_back(lower(trimmed(line.substr(0, colon))), trimmed(line.substr(colon + 1)));
    }
    return request;
}

}  // namespace

std::optional<std::string> LocalHttpServer::Request::header(const std::string& name) const {
    // Stored names were lowered by parse_head, so lowering the wanted name as well makes the
    // comparison ignore case.
    const std::string key = lower(name);
    for (const auto& [n, v] : headers)
        if (n == key) return v;
    return std::nullopt;
}

bool LocalHttpServer::Connection::send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (stopping_.load()) return false;
        // A send may take only part of the bytes, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // could end the whole test process.
        const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool LocalHttpServer::Connection::sleep_for(std::chrono::milliseconds duration) {
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until) {
        if (stopping_.load()) return false;
        // A step is at most 5 ms, which bounds how long a stop goes unnoticed: 12 ms is slept as
        // about 5, 5 and 2.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(5), until - std::chrono::steady_clock::now()));
    }
    return true;
}

LocalHttpServer::LocalHttpServer(const std::string& host) : host_(host) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_fd_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    if (::inet_pton(AF_INET, host_.c_str(), &addr.sin_addr) != 1) throw std::runtime_error("bad host " + host_);
    // Port 0 lets the kernel choose a free port, so servers running at once do not collide;
    // getsockname below reads back the choice for base_url.
    addr.sin_port = 0;
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) < 0 || ::listen(listen_fd_, 16) < 0)
        throw std::runtime_error("bind/listen failed");
    socklen_t len = sizeof(addr);
    getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, since the loop uses the listening socket. Clients may connect as soon as the
    // constructor returns, because the kernel already queues connections.
    acceptor_ = std::thread([this] { accept_loop(); });
}

LocalHttpServer::~LocalHttpServer() { stop(); }

void LocalHttpServer::stop() {
    // Only the first call does the work, so the destructor may follow an explicit stop().
    if (stopping_.exchange(true)) return;
    // The acceptor is joined first: after that no worker can be added, and nothing polls the
    // listening socket when it is closed below.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // The threads are moved out so that they are joined without the lock; a worker still needs
        // mutex_ to record its request, and joining it with the lock held would deadlock.
        workers.swap(workers_);
    }
    for (auto& t : workers) t.join();
    if (listen_fd_ >= 0) ::close(listen_fd_);
    listen_fd_ = -1;
}

std::string LocalHttpServer::base_url() const { return "http://" + host_ + ":" + std::to_string(port_); }

void LocalHttpServer::route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
}

std::vector<std::string> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> targets;
    for (const Request& r : requests_) targets.push_back(r.target);
    return targets;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::received() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::accept_loop() {
    while (!stopping_.load()) {
        pollfd p{listen_fd_, POLLIN, 0};
        // The 20 ms limit brings the loop back to stopping_ even when no client connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listen_fd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, fd] { serve(fd); });
    }
}

void LocalHttpServer::serve(int fd) {
    std::string data;
    char buf[4096];
    // Appends whatever arrives next to data; false means that the peer closed, the read failed or
    // the server is stopping.
    auto read_more = [&] {
        while (!stopping_.load()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
            if (n <= 0) return false;
            data.append(buf, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    };
    // One read may also bring the start of the body, which stays in data after the blank line. If
    // the input ends early, the partial request is still recorded and answered.
    while (data.find("\r\n\r\n") == std::string::npos)
        if (!read_more()) break;
    const std::size_t head_end = data.find("\r\n\r\n");
    Request request = parse_head(data.substr(0, head_end));
    if (head_end != std::string::npos) {
        std::size_t length = 0;
        if (const auto value = request.header("content-length")) length = std::stoul(*value);
        // The 4 is the length of the blank-line marker: with head_end 100 and 110 bytes read, 6
        // body bytes are present. Without a Content-Length the recorded body is empty.
        while (data.size() - (head_end + 4) < length)
            if (!read_more()) break;
        request.body = data.substr(head_end + 4, length);
    }
    // The handler is copied under the lock and run after its release, so a slow answer does not
    // hold up other connections or calls to route.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        auto it = routes_.find(request.target);
        if (it == routes_.end()) it = routes_.find(request.target.substr(0, request.target.find('?')));
        if (it != routes_.end()) handler = it->second;
        // Recorded before the answer is sent, so a test that has received its response finds the
        // request in the list. The lookup comes first because the move empties request.
        requests_.push_back(std::move(request));
    }
    Connection conn(fd, stopping_);
    if (handler) {
        handler(conn);
    } else {
        status(404, "Not Found")(conn);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

LocalHttpServer::Handler LocalHttpServer::body(std::string content, bool with_length) {
    return [content, with_length](Connection& c) {
        std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n";
        // Without the length, the client can tell the end of the body only by the connection
        // closing.
        if (with_length) head += "Content-Length: " + std::to_string(content.size()) + "\r\n";
        c.send(head + "\r\n" + content);
    };
}

LocalHttpServer::Handler LocalHttpServer::status(int code, const std::string& reason) {
    return [code, reason](Connection& c) {
        const std::string text = reason + "\n";
        c.send("HTTP/1.1 " + std::to_string(code) + " " + reason +
               "\r\nConnection: close\r\nContent-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text);
    };
}

LocalHttpServer::Handler LocalHttpServer::redirect(const std::string& location, int code) {
    return [location, code](Connection& c) {
        c.send("HTTP/1.1 " + std::to_string(code) + " Redirect\r\nConnection: close\r\nLocation: " + location +
               "\r\nContent-Length: 0\r\n\r\n");
    };
}

LocalHttpServer::Handler LocalHttpServer::answer(int code, std::string content, std::string content_type) {
    return [code, content, content_type](Connection& c) {
        std::string head = "HTTP/1.1 " + std::to_string(code) + " " + reason_phrase(code) + "\r\nConnection: close\r\n";
        // A 204 response has no body by definition, so content and content_type are ignored.
        if (code == 204) {
            c.send(head + "\r\n");
            return;
        }
        c.send(head + "Content-Type: " + content_type + "\r\nContent-Length: " + std::to_string(content.size()) +
               "\r\n\r\n" + content);
    };
}

LocalHttpServer::Handler LocalHttpServer::delayed(std::chrono::milliseconds delay, Handler then) {
    return [delay, then](Connection& c) {
        // When the server stops during the wait, the connection closes without any response.
        if (c.sleep_for(delay)) then(c);
    };
}

LocalHttpServer::Handler LocalHttpServer::short_body(std::string content, long long announced) {
    return [content, announced](Connection& c) {
        c.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(announced) + "\r\n\r\n" +
               content);
    };
}

LocalHttpServer::Handler LocalHttpServer::trickle(long long announced, int chunk, std::chrono::milliseconds interval,
                                                  int chunk_count, long long fast_prefix) {
    return [=](Connection& c) {
        std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (announced >= 0) head += "Content-Length: " + std::to_string(announced) + "\r\n";
        // The prefix goes out together with the head, before the first wait. With a prefix of 1000
        // and 5 chunks of 100, the client gets 1500 body bytes, whatever length was announced.
        if (!c.send(head + "\r\n" + std::string(static_cast<std::size_t>(fast_prefix), 'p'))) return;
        for (int i = 0; i < chunk_count; ++i) {
            if (!c.sleep_for(interval)) return;
            if (!c.send(std::string(static_cast<std::size_t>(chunk), 't'))) return;
        }
    };
}

LocalHttpServer::Handler LocalHttpServer::drip(std::chrono::milliseconds interval, long long announced) {
    return [=](Connection& c) {
        if (!c.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(announced) +
                    "\r\n\r\n"))
            return;
        // The announced length does not end this loop; only a failed send or a stopping server
        // does.
        while (c.sleep_for(interval) && c.send("d")) {}
    };
}

LocalHttpServer::Handler LocalHttpServer::drip_header(std::chrono::milliseconds interval) {
    return [=](Connection& c) {
        // The header line is left open, so each later byte extends its value and the head never
        // completes.
        if (!c.send("HTTP/1.1 200 OK\r\nConnection: close\r\nX-Drip: ")) return;
        while (c.sleep_for(interval) && c.send("h")) {}
    };
}

LocalHttpServer::Handler LocalHttpServer::header_flood(std::size_t bytes, bool one_line) {
    return [=](Connection& c) {
        if (!c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n")) return;
        // For a single line this is just the size of each write, 65536 bytes; otherwise it is the
        // length of each header's value.
        const std::size_t line = one_line ? std::size_t{1} << 16 : 1000;
        std::size_t sent = 0;
        while (sent < bytes) {
            std::string part = one_line ? std::string() : "X-Flood: ";
            // Only the filler counts towards bytes, not names or line breaks: 2500 in separate
            // lines gives values of 1000, 1000 and 500.
            part.append(std::min(line, bytes - sent), 'f');
            if (!one_line) part += "\r\n";
            // In the single-line form the name is put before the first piece only, so later pieces
            // continue the same value.
            if (!c.send(one_line && sent == 0 ? "X-Flood: " + part : part)) return;
            sent += std::min(line, bytes - sent);
        }
        // The single long line still needs its line break here, while separate lines already ended
        // with theirs. A valid two-byte body follows, so a client that accepts the headers gets a
        // complete response.
        c.send(std::string(one_line ? "\r\n" : "") + "Content-Length: 2\r\n\r\n{}");
    };
}

}  // namespace vlr::test
