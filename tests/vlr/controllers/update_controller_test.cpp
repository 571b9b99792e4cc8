/*
 * Runs the update controller against a loopback HTTP server whose address the fixture puts into
 * VLR_API_URL. A check finishes through signals, so a test starts one and spins until the recorder
 * has updateCheckComplete as its latest event, then reads the getters. Routes are set before the
 * check that uses them starts. The fixture drains the global thread pool before it withdraws the
 * address.
 */
#include "vlr/controllers/update_controller.h"

#include "vlr/core/version.h"

#include "support/local_http_server.h"
#include "support/qt_support.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace vlr::controllers {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;
using Strings = std::vector<std::string>;

constexpr char TWO_RELEASES[] = R"({
    "updateAvailable": true, "currentVersion": "1.0.0", "latestVersion": "2.2.0",
    "changelogs": [
        {"version": "2.2.0", "date": "2025-03-01", "changes": [{"type": "feature", "text": "Faster"},
                                                               {"type": "fix", "text": "Crash"}]},
        {"version": "2.1.0", "date": "2025-01-10", "changes": []}
    ]})";

// The controller's signals as text, in emission order.
struct Recorder {
    Strings events;
    // The lambdas capture this and stay connected as long as the controller lives, so a recorder
    // must not be moved and must outlive the last signal sent to it.
    explicit Recorder(UpdateController& c) {
        QObject::connect(&c, &UpdateController::isCheckingChanged, [this](bool on) {
            events.push_back(std::string("isCheckingChanged(") + (on ? "true" : "false") + ")");
        });
        QObject::connect(&c, &UpdateController::updateAvailableChanged,
                         [this] { events.push_back("updateAvailableChanged"); });
        QObject::connect(&c, &UpdateController::updateCheckComplete, [this](bool available, bool manual) {
            events.push_back(std::string("updateCheckComplete(") + (available ? "true" : "false") + "," +
                             (manual ? "true" : "false") + ")");
        });
    }
    // rfind with position 0 is a starts-with test, so the event matches whatever its two flags
    // are.
    bool completed() const { return !events.empty() && events.back().rfind("updateCheckComplete", 0) == 0; }
};

class UpdateControllerTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("VLR_API_URL", server.base_url().c_str(), 1); }
    void TearDown() override {
        // Lets pool jobs finish while the server still exists and before the environment changes,
        // because getenv in one thread must not overlap unsetenv in another.
        QThreadPool::globalInstance()->waitForDone();
        unsetenv("VLR_API_URL");
    }
    // Runs one check to its end.
    void check(Recorder& recorder, bool manual) {
        // Without this the completion event of an earlier check would end the wait below at once.
        recorder.events.clear();
        controller.checkForUpdates(manual);
        ASSERT_TRUE(test::spin_until([&] { return recorder.completed(); }));
    }

    LocalHttpServer server;
    UpdateController controller;
};

TEST_F(UpdateControllerTest, BeforeAnyCheckThereIsNoResult) {
    EXPECT_FALSE(controller.isChecking());
    EXPECT_FALSE(controller.updateAvailable());
    EXPECT_EQ(controller.latestVersion(), "");
    EXPECT_TRUE(controller.changelogs().isEmpty());
    EXPECT_EQ(controller.currentVersion(), QString::fromLatin1(APP_VERSION));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(UpdateControllerTest, AResultIsKeptWithTheReleaseNotesInTheServersOrder) {
    server.route("/api/download/check-update", LocalHttpServer::answer(200, TWO_RELEASES));
    Recorder recorder(controller);
    check(recorder, true);
    // The checking flag drops first, then the result is announced, with completion last; that is
    // why completed() can look at the last event alone.
    EXPECT_EQ(recorder.events, (Strings{"isCheckingChanged(true)", "isCheckingChanged(false)", "updateAvailableChanged",
                                        "updateCheckComplete(true,true)"}));
    EXPECT_EQ(server.requests(), (Strings{"/api/download/check-update?version=" + std::string(APP_VERSION)}));
    EXPECT_TRUE(controller.updateAvailable());
    EXPECT_EQ(controller.latestVersion(), "2.2.0");
    // The server's "currentVersion" never replaces the running version.
    EXPECT_EQ(controller.currentVersion(), QString::fromLatin1(APP_VERSION));

    const QVariantList notes = controller.changelogs();
    ASSERT_EQ(notes.size(), 2);
    const QVariantMap first = notes[0].toMap();
    // QVariantMap sorts its keys, so this list is alphabetical; the order of the releases is
    // carried by the surrounding QVariantList.
    EXPECT_EQ(first.keys(), (QStringList{"changes", "date", "version"}));
    EXPECT_EQ(first["version"].toString(), "2.2.0");
    EXPECT_EQ(first["date"].toString(), "2025-03-01");
    const QVariantList changes = first["changes"].toList();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].toMap(), (QVariantMap{{"type", "feature"}, {"text", "Faster"}}));
    EXPECT_EQ(changes[1].toMap(), (QVariantMap{{"type", "fix"}, {"text", "Crash"}}));
    EXPECT_EQ(notes[1].toMap()["version"].toString(), "2.1.0");
    EXPECT_TRUE(notes[1].toMap()["changes"].toList().isEmpty());
}

TEST_F(UpdateControllerTest, ACheckWhileOneRunsIsIgnoredWithItsFlag) {
    server.route("/api/download/check-update",
                 LocalHttpServer::delayed(200ms, LocalHttpServer::answer(200, R"({"updateAvailable": false})")));
    Recorder recorder(controller);
    // This call leaves the manual flag at its default, false. The 200 ms delay keeps the check
    // open while the second call arrives, which is dropped along with its true flag: one request
    // is sent and completion reports manual as false.
    controller.checkForUpdates();
    EXPECT_TRUE(controller.isChecking());
    controller.checkForUpdates(true);
    ASSERT_TRUE(test::spin_until([&] { return recorder.completed(); }));
    EXPECT_EQ(recorder.events, (Strings{"isCheckingChanged(true)", "isCheckingChanged(false)", "updateAvailableChanged",
                                        "updateCheckComplete(false,false)"}));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(controller.isChecking());
}

TEST_F(UpdateControllerTest, AFailedCheckDropsTheEarlierResult) {
    server.route("/api/download/check-update", LocalHttpServer::answer(200, TWO_RELEASES));
    Recorder recorder(controller);
    check(recorder, false);
    ASSERT_TRUE(controller.updateAvailable());

    // The same route now answers 500. The controller holds a good result at this point, so the
    // getters below prove a reset and not just an initial state.
    server.route("/api/download/check-update", LocalHttpServer::answer(500, "{}"));
    check(recorder, true);
    EXPECT_EQ(recorder.events.back(), "updateCheckComplete(false,true)");
    EXPECT_FALSE(controller.updateAvailable());
    EXPECT_EQ(controller.latestVersion(), "");
    EXPECT_TRUE(controller.changelogs().isEmpty());
}

TEST_F(UpdateControllerTest, AnErrorOfTheWorkerEndsTheCheckLikeAFailure) {
    server.route("/api/download/check-update", LocalHttpServer::answer(200, TWO_RELEASES));
    Recorder recorder(controller);
    check(recorder, true);
    recorder.events.clear();
    // Called directly, after a finished check, to reach the error path without a real worker
    // failure. The handler gets just a message, so the manual flag it reports is the one kept from
    // the last check. It emits isCheckingChanged(false) although that check had already ended.
    controller.on_check_error("boom");
    EXPECT_EQ(recorder.events,
              (Strings{"isCheckingChanged(false)", "updateAvailableChanged", "updateCheckComplete(false,true)"}));
    EXPECT_FALSE(controller.updateAvailable());
    EXPECT_TRUE(controller.changelogs().isEmpty());
}

TEST_F(UpdateControllerTest, DownloadPagesFollowTheServiceAddressAndTheLanguage) {
    // Both trailing slashes must go before the path is appended.
    setenv("VLR_API_URL", "https://example.test//", 1);
    EXPECT_EQ(controller.downloadUrl(), "https://example.test/downloads");
    struct Case {
        QString code;
        QString url;
    };
    // The code en adds no language segment, and the comparison is case-sensitive: EN is put into
    // the path as it stands.
    const std::vector<Case> cases = {
        {"", "https://example.test/downloads"},      {"en", "https://example.test/downloads"},
        {"de", "https://example.test/de/downloads"}, {"pt-BR", "https://example.test/pt-BR/downloads"},
        {"EN", "https://example.test/EN/downloads"},
    };
    for (const Case& c : cases) EXPECT_EQ(controller.localizedDownloadUrl(c.code), c.url) << c.code.toStdString();
    // The address is read on each call, so a change reaches a controller that already exists.
    setenv("VLR_API_URL", "https://other.test", 1);
    EXPECT_EQ(controller.downloadUrl(), "https://other.test/downloads");
}

}  // namespace
}  // namespace vlr::controllers
