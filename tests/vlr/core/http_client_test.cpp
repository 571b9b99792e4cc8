/*
 * Runs the HTTP client against a small server on this machine whose routes answer, redirect,
 * stall, drip or break off. Tests register routes, send a request, then compare what the caller
 * got with what the server recorded, which also proves when nothing was sent. Error statuses come
 * back as ordinary responses; time-outs, lost connections, unusable requests or answers and
 * cancels are told apart by exception type. Where a request must be interrupted, it runs on a
 * second thread and the test waits until the server has seen it.
 */
#include "vlr/core/http_client.h"

#include "vlr/core/curl_transfer.h"

#include "support/local_http_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace vlr {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;
using Clock = std::chrono::steady_clock;

// The time-out test looks for this value in the error text as "300 ms", so the two change
// together.
constexpr auto SHORT_TIMEOUT = 300ms;

TEST(HttpClient, ReturnsEveryStatusWithItsBodyAndSendsTheCallersHeaders) {
    LocalHttpServer server;
    // Routes are registered by path alone; the query in the first case still has to show up in the
    // recorded target.
    server.route("/ok", LocalHttpServer::answer(200, R"({"a": 1})"));
    server.route("/empty", LocalHttpServer::answer(204, ""));
    server.route("/missing", LocalHttpServer::answer(404, R"({"error": "no"})"));
    server.route("/broken", LocalHttpServer::answer(500, "oops", "text/plain"));
    struct Case {
        std::string path;
        long status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"/ok?x=1", 200, R"({"a": 1})"},
        {"/empty", 204, ""},
        {"/missing", 404, R"({"error": "no"})"},
        {"/broken", 500, "oops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse response =
            http_get(server.base_url() + c.path, 2s, {{"User-Agent", "Vellaro/1.0"}, {"Accept", "application/json"}});
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        const auto request = server.received().back();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, c.path);
        EXPECT_EQ(request.header("user-agent"), "Vellaro/1.0");
        EXPECT_EQ(request.header("accept"), "application/json");
    }
}

TEST(HttpClient, PostsJsonWithItsMembersInInsertionOrder) {
    LocalHttpServer server;
    server.route("/post", LocalHttpServer::answer(204, ""));
    const Json body = {{"zeta", "z\u00e9"}, {"alpha", nullptr}, {"mid", 3}};
    const HttpResponse response = http_post_json(server.base_url() + "/post", body, 2s);
    EXPECT_EQ(response.status, 204);
    const auto request = server.received().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, R"({"zeta": "z\u00e9", "alpha": null, "mid": 3})");
    EXPECT_EQ(request.header("content-type"), "application/json");
    // libcurl can add "Expect: 100-continue" to a POST and hold the body back until the server
    // reacts, so the header must be absent.
    EXPECT_EQ(request.header("expect"), std::nullopt);
}

TEST(HttpClient, FollowsRedirectsAndReportsTheAnsweringAddress) {
    LocalHttpServer server;
    server.route("/old", LocalHttpServer::redirect(server.base_url() + "/new"));
    server.route("/new", LocalHttpServer::answer(200, "[]"));
    const HttpResponse response = http_get(server.base_url() + "/old", 2s);
    EXPECT_EQ(response.status, 200);
    // The address reported is the one that answered, not the one asked for.
    EXPECT_EQ(response.url, server.base_url() + "/new");
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/old", "/new"}));
}

TEST(HttpClient, ARedirectLoopIsAnOtherFailure) {
    LocalHttpServer server;
    // The route leads back to itself, so there is no final answer; the client has to give up and
    // throw rather than hand back the last redirect.
    server.route("/loop", LocalHttpServer::redirect(server.base_url() + "/loop"));
    EXPECT_THROW(http_get(server.base_url() + "/loop", 2s), HttpRequestError);
}

TEST(HttpClient, AServerThatStaysSilentPastTheTimeOutIsATimeOut) {
    LocalHttpServer server;
    // The delay is far longer than the time-out, so the answer cannot arrive first.
    server.route("/slow", LocalHttpServer::delayed(10min, LocalHttpServer::answer(200, "{}")));
    try {
        http_get(server.base_url() + "/slow", SHORT_TIMEOUT);
        FAIL() << "no time-out";
    } catch (const HttpTimeoutError& e) {
        EXPECT_NE(std::string(e.what()).find("300 ms"), std::string::npos) << e.what();
    }
}

TEST(HttpClient, TheTimeOutBoundsEachWaitNotTheWholeExchange) {
    // Forty chunks 100 ms apart take longer than the time-out in total, but no single wait does
    // (each falls short of it by far more than a busy machine's delays).
    LocalHttpServer server;
    server.route("/trickle", LocalHttpServer::trickle(40, 1, 100ms, 40));
    HttpRequest request;
    request.url = server.base_url() + "/trickle";
    // Forty gaps of 100 ms add up to about 4 s, twice what a single wait may take but well inside
    // the 60 s for the whole exchange.
    request.timeout = 2s;
    request.total_timeout = 60s;
    EXPECT_EQ(http_send(request).body, std::string(40, 't'));
}

// A server that never stays silent long enough for the idle bound, but never finishes either,
// meets the deadline; one that stops mid-header meets the idle bound.
TEST(HttpClient, AnAnswerThatDripsEndsAtItsDeadline) {
    LocalHttpServer server;
    server.route("/drip", LocalHttpServer::drip(20ms));
    server.route("/drip-header", LocalHttpServer::drip_header(20ms));
    struct Case {
        std::string path;
        std::string message;
    };
    for (const Case& c : {Case{"/drip", "was not complete after"}, Case{"/drip-header", "was not complete after"}}) {
        SCOPED_TRACE(c.path);
        for (const auto method : {HttpRequest::Method::GET, HttpRequest::Method::POST}) {
            HttpRequest request;
            request.method = method;
            request.url = server.base_url() + c.path;
            request.body = "{}";
            // Something arrives every 20 ms, so 5 s of silence never builds up and the 400 ms
            // total has to end the request. The message check tells which of the two bounds fired,
            // as both throw the same type.
            request.timeout = 5s;
            request.total_timeout = 400ms;
            try {
                http_send(request);
                ADD_FAILURE() << "the answer ended";
            } catch (const HttpTimeoutError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
    }
}

// The checks fit a bound of total_timeout plus bytes moved divided by earning_rate. With 2000
// bytes at 1000 a second, 10 s grows to 12 s, so 11 s is within it and 13 s is past; 4,000,000
// bytes stretch it to 4010 s, which covers the hour.
TEST(HttpClient, TheDeadlineGrowsWithTheBytesThatMove) {
    TransferLimits limits;
    limits.total_timeout = 10s;
    limits.earning_rate = 1000.0;
    EXPECT_FALSE(past_deadline(9s, 0.0, limits));
    EXPECT_TRUE(past_deadline(11s, 0.0, limits));
    EXPECT_FALSE(past_deadline(11s, 2000.0, limits));  // two bytes a millisecond earn two seconds
    EXPECT_TRUE(past_deadline(13s, 2000.0, limits));
    EXPECT_FALSE(past_deadline(3600s, 4.0e6, limits));  // an hour at a kilobyte a second goes on
}

// The caller's cancel check ends a request that would otherwise go on for a long time.
TEST(HttpClient, ACancelEndsTheRequestUnderWay) {
    LocalHttpServer server;
    server.route("/drip", LocalHttpServer::drip(20ms));
    // No byte arrives on this route, so the cancel has to be noticed while the client is merely
    // waiting, not just when data comes in.
    server.route("/silent", LocalHttpServer::delayed(60s, LocalHttpServer::answer(200, "{}")));
    for (const std::string path : {"/drip", "/silent"}) {
        SCOPED_TRACE(path);
        // Set by this thread and read by the check while the request runs on another, hence
        // atomic.
        std::atomic<bool> cancel{false};
        HttpRequest request;
        request.url = server.base_url() + path;
        request.timeout = 60s;
        request.cancelled = [&cancel] { return cancel.load(); };
        // The server is shared by both rounds, so the count is taken before sending. Waiting for
        // it to change makes sure the cancel hits a request under way and not one that has yet to
        // start.
        const std::size_t before = server.received().size();
        // Each outcome is turned into text inside the task, so a wrong exception type shows up in
        // the comparison below. The request is captured by reference and has to outlive the task,
        // which get() waits for.
        auto outcome = std::async(std::launch::async, [&request]() -> std::string {
            try {
                http_send(request);
                return "answered";
            } catch (const HttpCancelledError& e) {
                return e.what();
            } catch (const std::exception& e) {
                return std::string("other failure: ") + e.what();
            }
        });
        while (server.received().size() == before) std::this_thread::sleep_for(5ms);
        cancel = true;
        EXPECT_EQ(outcome.get(), "request cancelled: " + request.url);
    }
}

// Quitting ends every request in flight and refuses every later one. In a child process, since
// it holds for the rest of the process.
TEST(HttpClientDeathTest, QuittingEndsEveryRequestInFlight) {
    // In this style the child process starts the test binary afresh instead of carrying on from a
    // fork, which matters because this test uses threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only if both requests failed with the quitting message and the server
    // saw just the first one. The messages go to stderr because that is where EXPECT_EXIT looks
    // for its pattern.
    EXPECT_EXIT(
        {
            LocalHttpServer server;
            server.route("/drip", LocalHttpServer::drip(20ms));
            server.route("/ok", LocalHttpServer::answer(200, "{}"));
            auto in_flight = std::async(std::launch::async, [&server]() -> std::string {
                try {
                    http_get(server.base_url() + "/drip", 60s);
                    return "answered";
                } catch (const HttpCancelledError& e) {
                    return e.what();
                }
            });
            while (server.received().empty()) std::this_thread::sleep_for(5ms);
            stop_all_transfers();
            const std::string first = in_flight.get();
            std::string later;
            try {
                // This route would answer at once, so a failure here can only come from the stop,
                // which has to outlast the transfers it ended.
                http_get(server.base_url() + "/ok", 60s);
            } catch (const HttpCancelledError& e) {
                later = e.what();
            }
            std::fprintf(stderr, "%s\n%s\n", first.c_str(), later.c_str());
            const std::string quitting = "request stopped, the program is quitting";
            std::_Exit(first.find(quitting) == 0 && later.find(quitting) == 0 && server.received().size() == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "request stopped, the program is quitting");
}

TEST(HttpClient, AClosedPortIsAConnectionFailure) {
    std::string url;
    {
        // The server is gone at the end of this block, which leaves an address with a real port
        // number that nobody listens on any more.
        LocalHttpServer server;
        url = server.base_url() + "/gone";
    }
    EXPECT_THROW(http_get(url, 2s), HttpConnectionError);
}

TEST(HttpClient, AnAnswerThatEndsEarlyIsAConnectionFailure) {
    LocalHttpServer server;
    // The answer announces ten bytes but ends after three; the partial body must not be returned
    // as if it were whole.
    server.route("/short", LocalHttpServer::short_body("abc", 10));
    EXPECT_THROW(http_get(server.base_url() + "/short", 2s), HttpConnectionError);
}

TEST(HttpClient, AddressesTheClientCannotUseAreRefusedBeforeAnythingIsSent) {
    // The second entry is what joining a path to an empty base address gives: it has no scheme or
    // host.
    for (const std::string url : {"", "/api/download/check-update", "ftp://127.0.0.1/file", "not an address"}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(http_get(url, 1s), HttpRequestError);
    }
}

TEST(HttpClient, RequestsLimitedToHttpsRefusePlainHttpExceptToThisMachine) {
    HttpRequest request;
    // Names under .invalid are reserved and never resolve, so even a request that was let through
    // would reach no one. The check on the message tells a refusal from a failed lookup.
    request.url = "http://example.invalid/api";
    request.https_only = true;
    try {
        http_send(request);
        FAIL() << "sent over plain http";
    } catch (const HttpRequestError& e) {
        EXPECT_NE(std::string(e.what()).find("plain http"), std::string::npos) << e.what();
    }

    LocalHttpServer server;
    server.route("/local", LocalHttpServer::answer(204, ""));
    // The same request is used again with https_only still set, so it is the loopback address
    // alone that lets plain http pass.
    request.url = server.base_url() + "/local";
    EXPECT_EQ(http_send(request).status, 204);
}

// A request with a body follows a redirect only to its own scheme, host and port; the body never
// reaches another address. Without a body, redirects go anywhere (within http and https).
TEST(HttpClient, ABodyNeverCrossesToAnotherSchemeOrHost) {
    LocalHttpServer server;
    // The whole 127.x.x.x range is loopback, so this second server runs on the same machine yet
    // counts as another host.
    LocalHttpServer elsewhere("127.0.0.2");
    elsewhere.route("/target", LocalHttpServer::answer(200, R"({"where": "elsewhere"})"));
    server.route("/target", LocalHttpServer::answer(200, R"({"where": "here"})"));
    // Taking the port from the text after the last colon lets the last two cases differ from the
    // server in scheme or host name only.
    const std::string port = server.base_url().substr(server.base_url().rfind(':') + 1);
    struct Case {
        std::string location;
        bool followed;
    };
    // A relative location is resolved against the address that sent it, so it stays on the same
    // server. "localhost" reaches the same machine but is refused, since hosts are compared as
    // written.
    const std::vector<Case> cases = {
        {server.base_url() + "/target", true},           {"/target", true},
        {elsewhere.base_url() + "/target", false},       {"https://127.0.0.1:" + port + "/target", false},
        {"http://localhost:" + port + "/target", false},
    };
    for (const Case& c : cases) {
        for (const int code : {307, 308, 302}) {
            SCOPED_TRACE(c.location + " " + std::to_string(code));
            server.route("/from", LocalHttpServer::redirect(c.location, code));
            // The record keeps growing over the rounds, so each is judged by the difference: two
            // more requests when the redirect is followed, one when it is refused.
            const std::size_t before = server.received().size();
            const Json body = {{"secret", "my words"}};
            if (c.followed) {
                const HttpResponse response = http_post_json(server.base_url() + "/from", body, 2s, true);
                EXPECT_EQ(response.json()["where"], "here");
                const auto received = server.received();
                ASSERT_EQ(received.size(), before + 2);
                // 307 and 308 repeat the request with its body; the others fetch the new address.
                const bool repeated = code != 302;
                EXPECT_EQ(received.back().method, repeated ? "POST" : "GET");
                EXPECT_EQ(received.back().body, repeated ? json_dumps(body) : "");
            } else {
                try {
                    http_post_json(server.base_url() + "/from", body, 2s, true);
                    ADD_FAILURE() << "followed";
                } catch (const HttpRequestError& e) {
                    EXPECT_EQ(std::string(e.what()).rfind("refusing to follow a redirect from ", 0), 0u) << e.what();
                }
                // Only the first request arrived, so the refusal came before anything was sent to
                // the new address.
                EXPECT_EQ(server.received().size(), before + 1);
            }
        }
    }
    // This has to stand before the request below, which does reach the second server.
    EXPECT_TRUE(elsewhere.received().empty());

    server.route("/away", LocalHttpServer::redirect(elsewhere.base_url() + "/target"));
    EXPECT_EQ(http_get(server.base_url() + "/away", 2s).json()["where"], "elsewhere");
}

TEST(HttpClient, SameOriginMeansSameSchemeHostAndPort) {
    struct Case {
        std::string from;
        std::string to;
        bool same;
    };
    const std::vector<Case> cases = {
        {"https://api.example.com/a", "https://api.example.com/b?x=1", true},
        {"https://api.example.com/a", "https://API.example.com:443/b", true},
        {"https://api.example.com/a", "http://api.example.com/a", false},
        {"https://api.example.com/a", "https://evil.example.com/a", false},
        {"https://api.example.com/a", "https://api.example.com:8443/a", false},
        {"http://127.0.0.1:80/a", "http://127.0.0.1/b", true},
        {"http://127.0.0.1:8080/a", "http://localhost:8080/a", false},
        {"https://api.example.com/a", "not an address", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_same_origin(c.from, c.to), c.same) << c.from << " -> " << c.to;
}

// Headers beyond what the client takes are an unusable answer, told in plain words.
TEST(HttpClient, AnswerHeadersBeyondTheLimitAreRefused) {
    LocalHttpServer server;
    // 50 << 20 is 52,428,800 bytes. The two routes send that amount as many headers and as a long
    // one, so a limit on single lines alone would not be enough.
    server.route("/many", LocalHttpServer::header_flood(std::size_t{50} << 20, false));
    server.route("/long", LocalHttpServer::header_flood(std::size_t{50} << 20, true));
    for (const std::string path : {"/many", "/long"}) {
        SCOPED_TRACE(path);
        try {
            http_get(server.base_url() + path, 5s);
            ADD_FAILURE() << "accepted";
        } catch (const HttpAnswerError& e) {
            EXPECT_NE(std::string(e.what()).find("has headers larger than"), std::string::npos) << e.what();
        }
    }
}

TEST(HttpClient, RecognisesAddressesOfThisMachine) {
    struct Case {
        std::string url;
        bool loopback;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080/x", true},
        {"http://127.4.5.6/", true},
        {"http://localhost/", true},
        {"http://LOCALHOST:1/", true},
        {"http://[::1]:9/", true},
        {"https://127.0.0.1/", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://example.com/127.0.0.1", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_loopback_http_url(c.url), c.loopback) << c.url;
}

TEST(HttpClient, AnAnswerBeyondTheSizeLimitFails) {
    LocalHttpServer server;
    server.route("/big", LocalHttpServer::answer(200, std::string(5000, 'x')));
    HttpRequest request;
    request.url = server.base_url() + "/big";
    request.max_response_bytes = 4096;
    EXPECT_THROW(http_send(request), HttpAnswerError);
    // The limit is inclusive: 5000 bytes pass a limit of 5000 but fail one of 4096.
    request.max_response_bytes = 5000;
    EXPECT_EQ(http_send(request).body.size(), 5000u);
}

TEST(HttpClient, DecodesJsonBodiesAndKeepsTheBodyOfARefusedStatus) {
    // Filled in by hand, since decoding and error building need only these fields and no server.
    HttpResponse response;
    response.status = 500;
    response.url = "http://127.0.0.1/x";
    response.body = R"({"detail": "broken"})";
    EXPECT_EQ(response.json()["detail"], "broken");
    // status_error returns the exception and leaves the throwing to its caller. The message is the
    // caller's text unchanged, with the status and body carried beside it.
    const HttpStatusError with_body = response.status_error("Server returned 500");
    EXPECT_STREQ(with_body.what(), "Server returned 500");
    EXPECT_EQ(with_body.status(), 500);
    EXPECT_EQ(with_body.body(), response.body);

    response.body = "<html>";
    // A body that is not JSON counts as an unusable answer, so callers need not handle the
    // parser's own exceptions.
    EXPECT_THROW(response.json(), HttpAnswerError);
    response.body.clear();
    // An empty body is reported as no body at all, not as an empty string.
    EXPECT_EQ(response.status_error("x").body(), std::nullopt);
}

}  // namespace
}  // namespace vlr
