#include "vlr/core/http_client.h"

#include "support/local_http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace vlr {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;
using Clock = std::chrono::steady_clock;

constexpr auto SHORT_TIMEOUT = 300ms;

TEST(HttpClient, ReturnsEveryStatusWithItsBodyAndSendsTheCallersHeaders) {
    LocalHttpServer server;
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
    EXPECT_EQ(request.header("expect"), std::nullopt);
}

TEST(HttpClient, FollowsRedirectsAndReportsTheAnsweringAddress) {
    LocalHttpServer server;
    server.route("/old", LocalHttpServer::redirect(server.base_url() + "/new"));
    server.route("/new", LocalHttpServer::answer(200, "[]"));
    const HttpResponse response = http_get(server.base_url() + "/old", 2s);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.url, server.base_url() + "/new");
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/old", "/new"}));
}

TEST(HttpClient, ARedirectLoopIsAnOtherFailure) {
    LocalHttpServer server;
    server.route("/loop", LocalHttpServer::redirect(server.base_url() + "/loop"));
    EXPECT_THROW(http_get(server.base_url() + "/loop", 2s), HttpRequestError);
}

TEST(HttpClient, AServerThatStaysSilentPastTheTimeOutIsATimeOut) {
    LocalHttpServer server;
    server.route("/slow", LocalHttpServer::delayed(3s, LocalHttpServer::answer(200, "{}")));
    const auto start = Clock::now();
    try {
        http_get(server.base_url() + "/slow", SHORT_TIMEOUT);
        FAIL() << "no time-out";
    } catch (const HttpTimeoutError& e) {
        EXPECT_NE(std::string(e.what()).find("300 ms"), std::string::npos) << e.what();
    }
    EXPECT_LT(Clock::now() - start, 2s);
}

TEST(HttpClient, TheTimeOutBoundsEachWaitNotTheWholeExchange) {
    // Ten chunks 100 ms apart take longer than the time-out in total, but no single wait does.
    LocalHttpServer server;
    server.route("/trickle", LocalHttpServer::trickle(10, 1, 100ms, 10));
    const HttpResponse response = http_get(server.base_url() + "/trickle", SHORT_TIMEOUT);
    EXPECT_EQ(response.body, std::string(10, 't'));
}

TEST(HttpClient, AClosedPortIsAConnectionFailure) {
    std::string url;
    {
        LocalHttpServer server;
        url = server.base_url() + "/gone";
    }
    EXPECT_THROW(http_get(url, 2s), HttpConnectionError);
}

TEST(HttpClient, AnAnswerThatEndsEarlyIsAConnectionFailure) {
    LocalHttpServer server;
    server.route("/short", LocalHttpServer::short_body("abc", 10));
    EXPECT_THROW(http_get(server.base_url() + "/short", 2s), HttpConnectionError);
}

TEST(HttpClient, AddressesTheClientCannotUseAreRefusedBeforeAnythingIsSent) {
    for (const std::string url : {"", "/api/download/check-update", "ftp://127.0.0.1/file", "not an address"}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(http_get(url, 1s), HttpRequestError);
    }
}

TEST(HttpClient, RequestsLimitedToHttpsRefusePlainHttpExceptToThisMachine) {
    HttpRequest request;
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
    request.url = server.base_url() + "/local";
    EXPECT_EQ(http_send(request).status, 204);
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
    EXPECT_THROW(http_send(request), HttpRequestError);
    request.max_response_bytes = 5000;
    EXPECT_EQ(http_send(request).body.size(), 5000u);
}

TEST(HttpClient, DecodesJsonBodiesAndKeepsTheBodyOfARefusedStatus) {
    HttpResponse response;
    response.status = 500;
    response.url = "http://127.0.0.1/x";
    response.body = R"({"detail": "broken"})";
    EXPECT_EQ(response.json()["detail"], "broken");
    const HttpStatusError with_body = response.status_error("Server returned 500");
    EXPECT_STREQ(with_body.what(), "Server returned 500");
    EXPECT_EQ(with_body.status(), 500);
    EXPECT_EQ(with_body.body(), response.body);

    response.body = "<html>";
    EXPECT_THROW(response.json(), HttpRequestError);
    response.body.clear();
    EXPECT_EQ(response.status_error("x").body(), std::nullopt);
}

}  // namespace
}  // namespace vlr
