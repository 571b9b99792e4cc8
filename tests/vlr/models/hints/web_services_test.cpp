// The telemetry and feedback services against a loopback server named by VLR_API_URL.
#include "vlr/models/hints/feedback_service.h"
#include "vlr/models/hints/telemetry_service.h"

#include "vlr/core/curl_transfer.h"
#include "vlr/core/json_io.h"
#include "vlr/core/version.h"
#include "vlr/models/settings/settings_model.h"

#include "support/fixtures.h"
#include "support/local_http_server.h"
#include "support/log_capture.h"
#include "support/qt_support.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vlr::models {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::LocalHttpServer;
using test::LogCapture;
using Strings = std::vector<std::string>;

constexpr char TELEMETRY_LOGGER[] = "vlr.models.telemetry_service";
// A version 4 UUID in lower case: the third group starts with 4, the fourth with 8, 9, a or b. The
// anchors also refuse the braces that QUuid::toString() adds by default.
const QRegularExpression UUID_V4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

// What the server received, once every queued request has been made.
std::vector<LocalHttpServer::Request> settled(const LocalHttpServer& server) {
    // The pool has to be idle before the list is read. Otherwise a check that nothing arrived
    // could pass while a worker is still about to post.
    QThreadPool::globalInstance()->waitForDone();
    return server.received();
}

// Gives a test its own loopback server and directory, and points the services at that server
// through the environment. The variable belongs to the whole process, so TearDown removes it
// again.
class WebServiceTest : public ::testing::Test {
protected:
    WebServiceTest()
        : dir_(test::scratch_dir(std::string("web_") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
    void SetUp() override {
        setenv("VLR_API_URL", server.base_url().c_str(), 1);
        server.route(TelemetryService::EVENT_ENDPOINT, LocalHttpServer::answer(204, ""));
    }
    void TearDown() override {
        // A worker still running here could read the variable while it is being removed, or call a
        // server that is destroyed right after this method.
        QThreadPool::globalInstance()->waitForDone();
        unsetenv("VLR_API_URL");
    }
    fs::path settings_file() const { return dir_ / "settings.conf"; }

    fs::path dir_;
    LocalHttpServer server;
};

using TelemetryTest = WebServiceTest;

TEST_F(TelemetryTest, NothingIsSentOrCreatedWithoutConsent) {
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "refused" : "not answered");
        const fs::path dir = test::scratch_dir("web_no_consent");
        SettingsModel settings(dir / "settings.conf", dir / "keysets");
        if (answered) settings.set_allow_telemetry(false);
        TelemetryService telemetry(&settings);
        telemetry.send_app_start(APP_VERSION);
        settings.record_milestone("made_cut");
        EXPECT_TRUE(settled(server).empty());
        EXPECT_EQ(settings.telemetry_device_id(), std::nullopt);
        const auto stored = read_file(dir / "settings.conf");
        ASSERT_TRUE(stored);
        // The text searched for ends in the quote that opens a string value, so a key stored as
        // null passes and one with a string fails.
        EXPECT_EQ(stored->find("telemetry_device_id\": \""), std::string::npos);
    }
}

// Two settings models over one file play two runs of the program. The second run has to read the
// id back from the file, since all three bodies must carry the same one.
TEST_F(TelemetryTest, TheFirstEventCreatesTheDeviceIdThatEveryLaterEventCarries) {
    LogCapture log;
    QString device_id;
    {
        SettingsModel settings(settings_file(), dir_ / "keysets");
        settings.set_allow_telemetry(true);
        TelemetryService telemetry(&settings);
        telemetry.send_app_start(APP_VERSION);
        ASSERT_TRUE(settings.telemetry_device_id());
        device_id = *settings.telemetry_device_id();
        EXPECT_TRUE(UUID_V4.match(device_id).hasMatch()) << device_id.toStdString();
        EXPECT_TRUE(log.has_message(TELEMETRY_LOGGER, "Generated new telemetry device ID: " + device_id.toStdString()));
        settings.record_milestone("ran_export");
        // The repeat must add no event: the 3 requests below are one app start and one milestone
        // from this run and one app start from the next.
        settings.record_milestone("ran_export");
    }
    {
        SettingsModel settings(settings_file(), dir_ / "keysets");
        TelemetryService telemetry(&settings);
        telemetry.send_app_start("9.9");
    }
    const auto requests = settled(server);
    ASSERT_EQ(requests.size(), 3u);
    const std::string id = device_id.toStdString();
    Strings bodies;
    for (const auto& r : requests) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/api/v1/telemetry/event");
        EXPECT_EQ(r.header("Content-Type"), "application/json");
        EXPECT_EQ(r.header("User-Agent"), std::nullopt);
        bodies.push_back(r.body);
    }
    // Workers may deliver in any order, so the bodies are compared sorted: app_start before
    // milestone, and 2.0.3 before 9.9.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (Strings{
                          R"({"device_id": ")" + id + R"(", "event_type": "app_start", "data": "2.0.3"})",
                          R"({"device_id": ")" + id + R"(", "event_type": "app_start", "data": "9.9"})",
                          R"({"device_id": ")" + id + R"(", "event_type": "milestone", "data": "ran_export"})",
                      }));
}

TEST_F(TelemetryTest, AMilestoneIsSentAgainAfterAResetAndAnEmptyStoredIdIsReplaced) {
    ASSERT_TRUE(write_file_atomic(settings_file(), R"({"allow_telemetry": true, "telemetry_device_id": ""})"));
    SettingsModel settings(settings_file(), dir_ / "keysets");
    TelemetryService telemetry(&settings);
    settings.record_milestone("zoom_controls");
    // Without the reset, the second recording of the same name would send nothing, as in the test
    // before this one.
    settings.reset_milestones();
    settings.record_milestone("zoom_controls");
    const auto requests = settled(server);
    ASSERT_EQ(requests.size(), 2u);
    const Json first = json_loads(requests[0].body);
    EXPECT_TRUE(UUID_V4.match(QString::fromStdString(first["device_id"].get<std::string>())).hasMatch());
    EXPECT_EQ(first["event_type"], "milestone");
    EXPECT_EQ(first["data"], "zoom_controls");
    // Equal bodies mean equal ids: the empty id was replaced once and the new one reused. It also
    // does not matter which request arrived first.
    EXPECT_EQ(requests[1].body, requests[0].body);
}

TEST_F(TelemetryTest, TurningTelemetryOffKeepsTheIdAndStopsSendingAtOnce) {
    SettingsModel settings(settings_file(), dir_ / "keysets");
    settings.set_allow_telemetry(true);
    TelemetryService telemetry(&settings);
    telemetry.send_app_start(APP_VERSION);
    // The first event has to arrive before consent is withdrawn. If it were still queued, the
    // check before posting might drop it, and the later counts would start from 0 instead of 1.
    ASSERT_EQ(settled(server).size(), 1u);
    const auto id = settings.telemetry_device_id();

    settings.set_allow_telemetry(false);
    settings.record_milestone("made_cut");
    // An event already queued checks the consent again just before it is posted.
    std::atomic<bool> withdrawn{false};
    // The direct call bypasses the queue and the settings, so the flag alone has to stop the post.
    TelemetryService::do_send(id->toStdString(), "milestone", "made_cut", withdrawn);
    EXPECT_EQ(settled(server).size(), 1u);
    EXPECT_EQ(settings.telemetry_device_id(), id);

    settings.set_allow_telemetry(true);
    // This name was not recorded before; a repeated one might send nothing for that reason alone.
    settings.record_milestone("loop_playback");
    const auto requests = settled(server);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[1].body.find(id->toStdString()), std::string::npos);
}

// do_send runs in the test's own thread here, so an exception escaping from it would fail the
// test. 204 leaves no log line; another status or a network failure leaves exactly one.
TEST_F(TelemetryTest, EveryOutcomeButNoContentIsOnlyLogged) {
    std::atomic<bool> consent{true};
    struct Case {
        std::string name;
        LocalHttpServer::Handler handler;
        std::string expected;  // start of the debug line, or "" for none
    };
    const std::string long_body(150, 'x');
    const std::vector<Case> cases = {
        {"no content", LocalHttpServer::answer(204, ""), ""},
        {"ok", LocalHttpServer::answer(200, R"({"ok": true})"), R"(Telemetry response: 200 {"ok": true})"},
        {"long body", LocalHttpServer::answer(500, long_body, "text/plain"),
         "Telemetry response: 500 " + std::string(100, 'x')},
        {"silent", LocalHttpServer::delayed(10min, LocalHttpServer::answer(204, "")), "Telemetry request failed: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        server.route(TelemetryService::EVENT_ENDPOINT, c.handler);
        // The limit of 300 ms is what ends the silent case, whose answer is held back for 10
        // minutes.
        TelemetryService::do_send("id", "app_start", "2.0.3", consent, 300ms);
        const auto messages = log.messages(TELEMETRY_LOGGER);
        if (c.expected.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].rfind(c.expected, 0), 0u) << messages[0];
            // The prefix test above would also accept all 150 characters, so the cut to 100 is
            // checked by equality.
            if (c.name == "long body") EXPECT_EQ(messages[0], c.expected);
        }
    }
}

TEST_F(TelemetryTest, EventsGoOnlyToHttpsAddressesOrThisMachine) {
    std::atomic<bool> consent{true};
    LogCapture log;
    // Plain http to another host, then an empty address. Names under .invalid are reserved and do
    // not resolve, so no real service can be reached.
    for (const std::string base : {"http://telemetry.example.invalid", ""}) {
        SCOPED_TRACE(base);
        log.clear();
        setenv("VLR_API_URL", base.c_str(), 1);
        TelemetryService::do_send("id", "app_start", "2.0.3", consent);
        EXPECT_TRUE(log.has_message(TELEMETRY_LOGGER, "Telemetry request failed: ")) << base;
    }
    std::string closed;
    {
        // A server started and destroyed leaves an address whose port has no listener. It is on
        // this machine, so the address rule lets it through and the connection itself fails.
        LocalHttpServer gone;
        closed = gone.base_url();
    }
    setenv("VLR_API_URL", closed.c_str(), 1);
    log.clear();
    TelemetryService::do_send("id", "app_start", "2.0.3", consent);
    EXPECT_TRUE(log.has_message(TELEMETRY_LOGGER, "Telemetry request failed: "));
    EXPECT_TRUE(server.received().empty());
}

// The outcomes of reports, as text, in arrival order.
struct Outcomes {
    Strings events;
    // The lambdas hold this and are connected without a receiver object, so the connections do not
    // end with Outcomes. It must not be moved, and a test waits for its outcomes before letting go
    // of it.
    explicit Outcomes(FeedbackService& service) {
        QObject::connect(&service, &FeedbackService::feedbackSent, [this] { events.push_back("sent"); });
        QObject::connect(&service, &FeedbackService::feedbackFailed,
                         [this](const QString& message) { events.push_back("failed: " + message.toStdString()); });
    }
    bool wait_for(std::size_t count) {
        // Waits for at least the count, so a surplus outcome also ends the wait and then shows up
        // when the list is compared.
        return test::spin_until([&] { return events.size() >= count; });
    }
};

using FeedbackTest = WebServiceTest;

TEST_F(FeedbackTest, PostsTheReportWithItsMembersInOrder) {
    server.route(FeedbackService::FEEDBACK_ENDPOINT, LocalHttpServer::answer(204, ""));
    FeedbackService service;
    Outcomes outcomes(service);
    service.send_feedback("bug_report", "It crashed \u00e9");
    // Waiting here makes the first report request 0. The next two may arrive either way round, so
    // they are compared sorted.
    ASSERT_TRUE(outcomes.wait_for(1));
    service.send_feedback("general", "Nice", "me@example.com", "tok-123");
    service.send_feedback("", "");
    ASSERT_TRUE(outcomes.wait_for(3));
    EXPECT_EQ(outcomes.events, (Strings{"sent", "sent", "sent"}));

    const auto requests = settled(server);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/api/v1/feedback");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].header("User-Agent"), std::nullopt);
    EXPECT_EQ(requests[0].body, R"({"topic": "bug_report", "content": "It crashed \u00e9", "email": null, )"
                                R"("app_version": "2.0.3", "platform": "linux"})");
    Strings others = {requests[1].body, requests[2].body};
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (Strings{
                          R"({"topic": "", "content": "", "email": null, "app_version": "2.0.3", "platform": "linux"})",
                          R"({"topic": "general", "content": "Nice", "email": "me@example.com", )"
                          R"("app_version": "2.0.3", "platform": "linux", "cloud_token": "tok-123"})",
                      }));
}

TEST_F(FeedbackTest, EveryOtherStatusFailsWithTheCode) {
    FeedbackService service;
    Outcomes outcomes(service);
    // 200 is in the list because a success status other than 204 counts as a failure too.
    for (const int status : {200, 404, 500}) {
        server.route(FeedbackService::FEEDBACK_ENDPOINT, LocalHttpServer::answer(status, "{}"));
        // Without this, wait_for(1) would be met at once by the outcome of the round before.
        outcomes.events.clear();
        service.send_feedback("general", "x");
        ASSERT_TRUE(outcomes.wait_for(1));
        EXPECT_EQ(outcomes.events, (Strings{"failed: Server returned " + std::to_string(status)}));
    }
}

TEST_F(FeedbackTest, NetworkFailuresAreToldApartFromTimeOuts) {
    server.route(FeedbackService::FEEDBACK_ENDPOINT, LocalHttpServer::delayed(10min, LocalHttpServer::answer(204, "")));
    try {
        // The direct call accepts a time limit, 300 ms against an answer held back for 10 minutes,
        // and reports failure by throwing instead of by a signal.
        FeedbackService::do_send("general", "x", std::nullopt, "2.0.3", "linux", std::nullopt, 300ms);
        FAIL() << "no time-out";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Request timed out: ", 0), 0u) << e.what();
    }

    std::string closed;
    {
        LocalHttpServer gone;
        closed = gone.base_url();
    }
    setenv("VLR_API_URL", closed.c_str(), 1);
    FeedbackService service;
    Outcomes outcomes(service);
    service.send_feedback("general", "x");
    ASSERT_TRUE(outcomes.wait_for(1));
    ASSERT_EQ(outcomes.events.size(), 1u);
    EXPECT_EQ(outcomes.events[0].rfind("failed: Network error: ", 0), 0u) << outcomes.events[0];
}

TEST_F(FeedbackTest, TheReportNeverGoesOverPlainHttpWithOrWithoutAToken) {
    setenv("VLR_API_URL", "http://feedback.example.invalid", 1);
    FeedbackService service;
    Outcomes outcomes(service);
    // One report has a token and no email, the other an email and no token: the refusal must not
    // depend on either.
    service.send_feedback("general", "x", "", "secret-token");
    service.send_feedback("general", "x", "me@example.com", "");
    ASSERT_TRUE(outcomes.wait_for(2));
    // The host name cannot resolve anyway, so the text matters: it has to name the refusal, not a
    // failed lookup.
    for (const std::string& event : outcomes.events)
        EXPECT_EQ(event.rfind("failed: Network error: refusing to send over plain http", 0), 0u) << event;
    setenv("VLR_API_URL", "", 1);
    outcomes.events.clear();
    service.send_feedback("general", "x");
    ASSERT_TRUE(outcomes.wait_for(1));
    EXPECT_EQ(outcomes.events[0].rfind("failed: Network error: invalid address", 0), 0u) << outcomes.events[0];
}

// A redirect of the report to another host or scheme is not followed: the message and the address
// in its body reach only the service they were sent to.
TEST_F(FeedbackTest, TheReportFollowsNoRedirectToAnotherAddress) {
    // Another loopback address counts as another host yet stays on this machine. It would accept
    // the report, so a followed redirect would show in its list.
    LocalHttpServer elsewhere("127.0.0.2");
    elsewhere.route(FeedbackService::FEEDBACK_ENDPOINT, LocalHttpServer::answer(204, ""));
    // The last colon is the one before the port, so a base address ending in :8080 gives 8080. The
    // target keeps the server's port but asks for https.
    const std::string same_host_https =
        "https://127.0.0.1:" + server.base_url().substr(server.base_url().rfind(':') + 1);
    for (const std::string& target : {elsewhere.base_url(), same_host_https}) {
        SCOPED_TRACE(target);
        // 307 asks the client to repeat the same method and body at the new address, so following
        // it would hand over the whole report.
        server.route(FeedbackService::FEEDBACK_ENDPOINT,
                     LocalHttpServer::redirect(target + FeedbackService::FEEDBACK_ENDPOINT, 307));
        // The server's list grows across the rounds, so a round is judged by the difference: one
        // more request, the one answered with the redirect.
        const std::size_t before = server.received().size();
        try {
            FeedbackService::do_send("general", "my words", std::string("me@example.com"), "2.0.3", "linux",
                                     std::string("tok-1"));
            ADD_FAILURE() << "the redirect was followed";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Network error: refusing to follow a redirect", 0), 0u) << e.what();
        }
        EXPECT_EQ(server.received().size(), before + 1);
    }
    EXPECT_TRUE(elsewhere.received().empty());
}

// Quitting does not wait for a report under way: the worker of the global pool, which the
// application's exit waits for, ends with the quit. Run in a child process, since the quit stops
// every later request of the process too.
TEST_F(FeedbackTest, QuittingEndsAReportThatDrips) {
    // The threadsafe style starts the test program anew for the child. A plain fork copies just
    // the calling thread, so threads the parent had started would be missing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child has to exit with 0 and print the expected error. It waits until the server has
    // seen the request, so the stop hits a transfer under way. std::_Exit then ends it without
    // running destructors or exit handlers.
    EXPECT_EXIT(
        {
            server.route(FeedbackService::FEEDBACK_ENDPOINT, LocalHttpServer::drip(20ms));
            std::string message;
            QThreadPool::globalInstance()->start([&message] {
                try {
                    // With 60 s allowed, the stop and not the time limit has to end the transfer.
                    FeedbackService::do_send("general", "x", std::nullopt, "2.0.3", "linux", std::nullopt, 60s);
                } catch (const std::exception& e) {
                    // Written by the worker and read after waitForDone, so the two threads do not
                    // touch the text at once.
                    message = e.what();
                }
            });
            while (server.received().empty()) std::this_thread::sleep_for(5ms);
            stop_all_transfers();
            QThreadPool::globalInstance()->waitForDone();
            std::fprintf(stderr, "%s\n", message.c_str());
            std::_Exit(message.rfind("Network error: request stopped, the program is quitting", 0) == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "Network error: request stopped, the program is quitting");
}

}  // namespace
}  // namespace vlr::models
