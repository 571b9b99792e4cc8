// A scripted cloud service on the loopback server for the cloud client tests: VLR_API_URL points
// at it while the fixture lives, every route answers from a script (the last entry repeats), and
// waits of the retry policy are recorded instead of slept.
#pragma once

#include "vlr/models/transcription/cloud_utils.h"

#include "support/local_http_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vlr::models::test {

using Handler = vlr::test::LocalHttpServer::Handler;

class FixedToken : public CloudTokenProvider {
public:
    explicit FixedToken(std::optional<std::string> token) : token_(std::move(token)) {}
    std::optional<std::string> get_cloud_token() override {
        ++calls;
        return token_;
    }
    std::atomic<int> calls{0};

private:
    std::optional<std::string> token_;
};

inline constexpr char SECRET_TOKEN[] = "tok-5ecret-9f3a";

// Sets an environment variable for the lifetime of the object and restores the old state.
class EnvGuard {
public:
    EnvGuard(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvGuard() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Records the waits the retry policy asks for, without waiting.
struct RecordedSleeps {
    std::mutex mutex;
    std::vector<double> delays;
    RetrySleeper sleeper() {
        return [this](double seconds, const CancelCheck&) {
            std::lock_guard lock(mutex);
            delays.push_back(seconds);
        };
    }
    std::vector<double> taken() {
        std::lock_guard lock(mutex);
        return delays;
    }
};

class CloudServiceTest : public testing::Test {
protected:
    CloudServiceTest() : env_(API_URL_VAR, server.base_url()) {}
    ~CloudServiceTest() override { server.stop(); }

    // Answers the requests to `path` in turn with `script`; the last handler answers every later one.
    void script(const std::string& path, std::vector<Handler> script) {
        auto shared = std::make_shared<std::vector<Handler>>(std::move(script));
        auto count = std::make_shared<std::atomic<std::size_t>>(0);
        server.route(path, [shared, count](vlr::test::LocalHttpServer::Connection& c) {
            const std::size_t n = (*count)++;
            (*shared)[std::min(n, shared->size() - 1)](c);
        });
    }

public:
    static Handler json_answer(const std::string& body) { return vlr::test::LocalHttpServer::answer(200, body); }
    static Handler status(int code) {
        return vlr::test::LocalHttpServer::answer(code, "{\"detail\": \"unavailable\"}");
    }
    // Silent until the server stops: whatever time-out the client has, it is met.
    static Handler stall() { return vlr::test::LocalHttpServer::delayed(std::chrono::minutes(10), status(200)); }
    // An answer that announces one byte more than 64 MiB and sends its first bytes: the size
    // limit is hit at once, however slowly the machine would move the rest.
    static Handler oversized() {
        return vlr::test::LocalHttpServer::trickle((std::int64_t{64} << 20) + 1, 1, std::chrono::milliseconds(0), 0,
                                                   16);
    }
    // The client's time-out in cases that wait for a stall, and in all others one far beyond
    // what any answer of a loopback server needs.
    static constexpr std::chrono::milliseconds STALL_TIMEOUT{300};
    static constexpr std::chrono::milliseconds ANSWER_TIMEOUT{60000};

protected:
    std::size_t request_count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& target : server.requests()) n += target == path;
        return n;
    }

    static constexpr char API_URL_VAR[] = "VLR_API_URL";
    vlr::test::LocalHttpServer server;
    RecordedSleeps sleeps;

private:
    EnvGuard env_;
};

}  // namespace vlr::models::test
