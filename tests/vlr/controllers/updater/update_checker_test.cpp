/*
 * Checks how an update response is read and how it is fetched. The first tests pass JSON text
 * straight to the parser, with no network; the later ones let check_for_update talk to a loopback
 * server, found through VLR_API_URL unless a base address is passed. Both layers report failure as
 * an empty optional and a log line, and the wording of that line tells which step failed.
 */
#include "vlr/controllers/updater/update_checker.h"

#include "support/local_http_server.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vlr::updater {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;
using test::LogCapture;

constexpr char LOGGER[] = "vlr.updater.update_checker";
constexpr char VERSION[] = "2.0.3";

// VERSION plays the version sent with the request, which is also the fallback for versions the
// body leaves out.
std::optional<UpdateInfo> parse(const std::string& body) { return parse_update_response(json_loads(body), VERSION); }

// The flag is judged by truthiness, not by type: null, 0, [] and {} count as false, while the text
// "false" and [0] are non-empty and count as true.
TEST(UpdateResponse, TheFlagIsTheTruthOfWhateverStandsThere) {
    struct Case {
        std::string value;
        bool available;
    };
    const std::vector<Case> cases = {
        {"true", true},  {"false", false},    {"null", false}, {"0", false},  {"1", true},
        {"\"\"", false}, {"\"false\"", true}, {"[]", false},   {"[0]", true}, {"{}", false},
    };
    for (const Case& c : cases) {
        const auto info = parse(R"({"updateAvailable": )" + c.value + "}");
        ASSERT_TRUE(info) << c.value;
        EXPECT_EQ(info->update_available, c.available) << c.value;
    }
    EXPECT_FALSE(parse("{}")->update_available);
}

TEST(UpdateResponse, MissingVersionsAreTheVersionSent) {
    const auto info = parse(R"({"updateAvailable": true})");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->update_available);
    EXPECT_EQ(info->current_version, VERSION);
    EXPECT_EQ(info->latest_version, VERSION);
    EXPECT_TRUE(info->changelogs.empty());

    // A version given as a number is turned into text instead of being replaced by the fallback.
    const auto named = parse(R"({"currentVersion": "2.0.1", "latestVersion": 3})");
    EXPECT_EQ(named->current_version, "2.0.1");
    EXPECT_EQ(named->latest_version, "3");
}

TEST(UpdateResponse, ReleaseNotesKeepTheirOrderAndSkipWhatIsNoObject) {
    const auto info = parse(R"({
        "updateAvailable": true, "latestVersion": "2.2.0",
        "changelogs": [
            {"version": "2.2.0", "date": "2025-03-01",
             "changes": [{"type": "feature", "text": "Faster export"}, "junk", {"text": "No type"}]},
            "a string", 42,
            {"version": "2.1.0", "changes": "not a list"},
            {"date": 20250101}
        ]})");
    ASSERT_TRUE(info);
    // Five entries go in; the string and 42 are no objects, so three remain. Within the first
    // release the same rule drops "junk" and leaves two of three changes.
    ASSERT_EQ(info->changelogs.size(), 3u);
    const VersionChangelog& first = info->changelogs[0];
    EXPECT_EQ(first.version, "2.2.0");
    EXPECT_EQ(first.date, "2025-03-01");
    ASSERT_EQ(first.changes.size(), 2u);
    EXPECT_EQ(first.changes[0].type, "feature");
    EXPECT_EQ(first.changes[0].text, "Faster export");
    EXPECT_EQ(first.changes[1].type, "");
    EXPECT_EQ(first.changes[1].text, "No type");
    EXPECT_EQ(info->changelogs[1].version, "2.1.0");
    EXPECT_TRUE(info->changelogs[1].changes.empty());
    // A release without a version doesn't borrow the version sent, unlike the top-level fields.
    EXPECT_EQ(info->changelogs[2].version, "");
    EXPECT_EQ(info->changelogs[2].date, "20250101");
}

TEST(UpdateResponse, ChangelogsThatAreNoArrayGiveNoReleaseNotes) {
    const auto info = parse(R"({"updateAvailable": true, "latestVersion": "9", "changelogs": {"version": "9"}})");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->update_available);
    EXPECT_EQ(info->latest_version, "9");
    EXPECT_TRUE(info->changelogs.empty());
}

TEST(UpdateResponse, ABodyThatIsNoObjectGivesNothing) {
    for (const std::string body : {"[]", "null", "\"text\"", "3"}) {
        // A fresh capture in each round keeps the message of an earlier body from satisfying this
        // one.
        LogCapture log;
        EXPECT_FALSE(parse(body)) << body;
        EXPECT_TRUE(log.has_message(LOGGER, "Error parsing update response: ")) << body;
    }
}

// Points VLR_API_URL at a loopback server for one test.
class UpdateCheckExchange : public ::testing::Test {
protected:
    // The added slash checks that the request path still begins with a single one.
    void SetUp() override { setenv("VLR_API_URL", (server.base_url() + "/").c_str(), 1); }
    void TearDown() override { unsetenv("VLR_API_URL"); }

    LocalHttpServer server;
    LogCapture log;
};

TEST_F(UpdateCheckExchange, SendsOneGetWithTheVersionAndItsOwnTwoHeaders) {
    server.route(UPDATE_CHECK_ENDPOINT,
                 LocalHttpServer::answer(200, R"({"updateAvailable": true, "latestVersion": "2.1.0"})"));
    const auto info = check_for_update(VERSION);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->update_available);
    EXPECT_EQ(info->latest_version, "2.1.0");

    const auto requests = server.received();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/api/download/check-update?version=2.0.3");
    EXPECT_EQ(requests[0].header("User-Agent"), "Vellaro/2.0.3");
    EXPECT_EQ(requests[0].header("Accept"), "application/json");
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
    EXPECT_EQ(requests[0].body, "");

    const auto messages = log.messages(LOGGER);
    // At least two, because further lines may follow; the address and the raw body must come
    // first, in that order.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Checking for updates: " + server.base_url() + "/api/download/check-update?version=2.0.3");
    EXPECT_EQ(messages[1], R"(Update API raw response: {"updateAvailable": true, "latestVersion": "2.1.0"})");
}

TEST_F(UpdateCheckExchange, AnExplicitBaseAddressIsUsedAsGiven) {
    server.route(UPDATE_CHECK_ENDPOINT, LocalHttpServer::answer(200, "{}"));
    // The base passed as an argument takes precedence over the variable, so the request must still
    // arrive at the test server.
    setenv("VLR_API_URL", "http://127.0.0.1:1", 1);
    EXPECT_TRUE(check_for_update("1.0", server.base_url()));
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/api/download/check-update?version=1.0"}));
}

TEST_F(UpdateCheckExchange, EveryStatusButTwoHundredGivesNothing) {
    struct Case {
        int status;
        std::string body;
    };
    // 204 shows that another success code is refused too. The 404 carries a body that would parse
    // to an available update, so the status has to be judged apart from the body.
    for (const Case& c : std::vector<Case>{{204, ""}, {404, R"({"updateAvailable": true})"}, {500, "{}"}}) {
        SCOPED_TRACE(c.status);
        log.clear();
        server.route(UPDATE_CHECK_ENDPOINT, LocalHttpServer::answer(c.status, c.body));
        EXPECT_FALSE(check_for_update(VERSION));
        EXPECT_TRUE(log.has_message(LOGGER, "Update check returned status " + std::to_string(c.status)));
    }
}

TEST_F(UpdateCheckExchange, FailuresOfTheExchangeGiveNothingAndOneDebugLine) {
    // The page isn't JSON and so fails as a request error; [1, 2] further down is valid JSON and
    // gets as far as the parser, which rejects it for not being an object.
    server.route(UPDATE_CHECK_ENDPOINT, LocalHttpServer::answer(200, "<html>error</html>", "text/html"));
    EXPECT_FALSE(check_for_update(VERSION));
    EXPECT_TRUE(log.has_message(LOGGER, "Update check request error: "));

    server.route(UPDATE_CHECK_ENDPOINT, LocalHttpServer::answer(200, "[1, 2]"));
    EXPECT_FALSE(check_for_update(VERSION));
    EXPECT_TRUE(log.has_message(LOGGER, "Error parsing update response: "));

    // The answer is held back for ten minutes and the call gives up after 300 ms, so the timeout
    // decides. nullopt keeps the address from the variable.
    server.route(UPDATE_CHECK_ENDPOINT, LocalHttpServer::delayed(10min, LocalHttpServer::answer(200, "{}")));
    EXPECT_FALSE(check_for_update(VERSION, std::nullopt, 300ms));
    EXPECT_TRUE(log.has_message(LOGGER, "Update check timed out"));
}

TEST_F(UpdateCheckExchange, AnUnreachableOrEmptyAddressGivesNothing) {
    std::string closed;
    {
        // The server lives just for this block, so its address is well formed but its listener is
        // gone when the checks run.
        LocalHttpServer gone;
        closed = gone.base_url();
    }
    for (const std::string base : {closed, std::string()}) {
        SCOPED_TRACE(base);
        // Both rounds expect the same message, so the one from the first round must be removed.
        log.clear();
        setenv("VLR_API_URL", base.c_str(), 1);
        EXPECT_FALSE(check_for_update(VERSION));
        EXPECT_TRUE(log.has_message(LOGGER, "Update check request error: "));
    }
    EXPECT_TRUE(server.received().empty());
}

}  // namespace
}  // namespace vlr::updater
