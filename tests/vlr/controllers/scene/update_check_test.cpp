// The update check in the real window, against a local server that stands in for the vendor's
// service: the first start asks before anything is sent, the program then checks at each start when
// the answer allows it and shows the notice of a newer version, and "Check for updates now" in the
// Help menu runs a check and says what it found.
#include <gtest/gtest.h>

#include <QQuickItem>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app_scene.h"
#include "scene_harness.h"
#include "support/local_http_server.h"
#include "support/qt_support.h"
#include "vlr/controllers/updater/update_checker.h"
#include "vlr/core/version.h"

namespace vlr::test::scene {
namespace {

// Runs the program's window against an HTTP server owned by the fixture, and judges it by two
// things: the requests that server recorded and what the notice strip shows. SetUp puts the
// server's address in the environment before start builds the scene, so the order matters. Each
// test routes an answer for the update endpoint; the last one changes that answer on every pass
// while one window stays open. The server outlives every scene in a test, so its request count
// adds up across starts and clicks.
constexpr char API_URL_ENV_VAR[] = "VLR_API_URL";
// The notice texts expected below repeat this version number, so a change here has to be made
// there too.
constexpr char NEWER[] = R"({"updateAvailable": true, "latestVersion": "9.1.0", "changelogs": [
    {"version": "9.1.0", "date": "2027-01-02", "changes": [{"type": "feature", "text": "Faster export"}]}]})";

struct UpdateCheck : ::testing::Test {
    void SetUp() override {
        const char* old = std::getenv(API_URL_ENV_VAR);
        // Copied into a string because setenv may invalidate the pointer from getenv. The optional
        // keeps an unset variable apart from an empty one, so TearDown can unset it again.
        previous = old ? std::optional<std::string>(old) : std::nullopt;
        setenv(API_URL_ENV_VAR, server.base_url().c_str(), 1);
    }
    void TearDown() override {
        // The scene goes first, so that it never runs with the restored address.
        app.reset();
        if (previous)
            setenv(API_URL_ENV_VAR, previous->c_str(), 1);
        else
            unsetenv(API_URL_ENV_VAR);
    }
    void start(const std::function<void(models::SettingsModel&)>& prepare) {
        // On a second start the new scene is built before the assignment destroys the old one. The
        // old window pointer is then stale, hence the reassignment that follows.
        app = std::make_unique<AppScene>("scene_update_check", false, prepare);
        window = app->window;
        ASSERT_NE(window, nullptr);
        show(window, 1280, 800);
        settle(window, 200);
    }
    std::size_t requests() const {
        std::size_t n = 0;
        // A prefix match, so a target with a query string after the endpoint still counts, while
        // requests for other targets do not.
        for (const auto& request : server.received())
            if (request.target.rfind(updater::UPDATE_CHECK_ENDPOINT, 0) == 0) ++n;
        return n;
    }
    QString notice_text() const { return text_of(named(window, "updateNoticeText")); }
    bool notice_shown() const { return shown(named(window, "updateNotice")); }
    bool question_open() const {
        // A dialog that is not found counts as closed, which lets spin_until poll before it
        // exists.
        QObject* dialog = named_object(window, "firstStartDialog");
        return dialog && dialog->property("visible").toBool();
    }

    LocalHttpServer server;
    std::optional<std::string> previous;
    std::unique_ptr<AppScene> app;
    QQuickWindow* window = nullptr;
};

TEST_F(UpdateCheck, TheFirstStartAsksAndTheAnswerStartsTheCheck) {
    if (rerun_under_xvfb()) return;
    server.route(updater::UPDATE_CHECK_ENDPOINT, LocalHttpServer::answer(200, NEWER));
    // A settings file from before the user answered: both answers unset.
    start([](models::SettingsModel& settings) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // load reads it.
        std::ofstream(settings.settings_path()) << R"({"check_updates_on_startup": null, "allow_telemetry": null})";
        settings.load(false);
        settings.set_hints_enabled(false);
    });
    ASSERT_TRUE(spin_until([&] { return question_open(); }, 3000)) << "no question asked";
    EXPECT_EQ(requests(), 0u) << "nothing is sent before the answer";
    EXPECT_TRUE(named(window, "firstStartUpdates")->property("checked").toBool());
    EXPECT_FALSE(named(window, "firstStartTelemetry")->property("checked").toBool());
    // The question's own texts fit (the page under the modal dialog is not looked at).
    QQuickItem* box = named_object(window, "firstStartDialog")->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(box, nullptr);
    // The smaller size comes last, which leaves the window at the size start gave it for the
    // picture below.
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 800}}) {
        show(window, w, h);
        EXPECT_EQ(as_lines(text_layout_problems(window, box)), "") << w;
    }
    grab(window, "first_start_question");

    // Neither box was touched, so Continue has to store what they showed: true for updates, false
    // for telemetry.
    ASSERT_TRUE(click(window, "firstStartContinue"));
    EXPECT_EQ(app->settings.check_updates_on_startup(), QVariant(true));
    EXPECT_EQ(app->settings.allow_telemetry(), QVariant(false));
    EXPECT_FALSE(app->settings.is_first_boot());
    ASSERT_TRUE(spin_until([&] { return notice_shown(); }, 10000));
    // Counted once the notice is up, so a second request sent by then would show as 2.
    EXPECT_EQ(requests(), 1u);
    EXPECT_TRUE(notice_text().contains("9.1.0")) << notice_text().toStdString();
    grab(window, "update_notice_after_first_start");
}

TEST_F(UpdateCheck, EachStartChecksWhenTheSettingAllowsItAndOnlyThen) {
    if (rerun_under_xvfb()) return;
    server.route(updater::UPDATE_CHECK_ENDPOINT, LocalHttpServer::answer(200, NEWER));
    start([](models::SettingsModel& settings) { settings.set_check_updates_on_startup(true); });
    EXPECT_FALSE(question_open());
    ASSERT_TRUE(spin_until([&] { return notice_shown(); }, 10000));
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(notice_text(), QString("Version 9.1.0 is available. You have %1.").arg(APP_VERSION));
    grab(window, "update_notice_at_start");

    start([](models::SettingsModel&) {});
    // An absence cannot be polled for, so this gives an unwanted check time to reach the server.
    // The count stays at the 1 left by the first start.
    settle(window, 500);
    EXPECT_EQ(requests(), 1u) << "no check when the setting says no";
    EXPECT_FALSE(notice_shown());
}

TEST_F(UpdateCheck, CheckNowInTheHelpMenuRunsACheckAndSaysWhatItFound) {
    if (rerun_under_xvfb()) return;
    start([](models::SettingsModel&) {});
    // The loop's expected count of i + 1 relies on starting from zero.
    ASSERT_EQ(requests(), 0u);
    // One server answer and the exact notice text it must lead to.
    struct Case {
        int status;
        std::string body;
        QString said;
    };
    const std::string current = std::string(R"({"updateAvailable": false, "latestVersion": ")") + APP_VERSION + "\"}";
    const std::vector<Case> cases = {
        {200, current, QString("You are using the latest version (%1).").arg(APP_VERSION)},
        {500, R"({"error": "down"})", "The check for updates got no answer. Try again later."},
        {200, NEWER, QString("Version 9.1.0 is available. You have %1.").arg(APP_VERSION)},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].status);
        server.route(updater::UPDATE_CHECK_ENDPOINT, LocalHttpServer::answer(cases[i].status, cases[i].body));
        ASSERT_TRUE(click(window, "helpButton"));
        QQuickItem* item = nullptr;
        // The assignment inside the condition keeps the found item for the click below.
        ASSERT_TRUE(spin_until([&] { return (item = find(window, "checkUpdatesNowItem")) != nullptr; }, 3000));
        EXPECT_EQ(text_of(item), "Check for updates now");
        // The strip stays from the click to the result: hidden and shown again within one change, its
        // row kept the places it had before the result's buttons came.
        int hidden = 0;
        QQuickItem* notice = named(window, "updateNotice");
        // Only a change to invisible adds 1; becoming visible adds 0, so the strip's first
        // appearance does not count.
        const auto watch =
            QObject::connect(notice, &QQuickItem::visibleChanged, [&] { hidden += !notice->isVisible(); });
        ASSERT_TRUE(click(window, item));
        // The count is cumulative: 1, 2 and 3 for the three passes.
        ASSERT_TRUE(spin_until([&] { return requests() == i + 1; }, 10000));
        ASSERT_TRUE(spin_until([&] { return notice_text() == cases[i].said; }, 10000)) << notice_text().toStdString();
        // The lambda holds references to locals of this pass, so it must be disconnected before
        // they go out of scope.
        QObject::disconnect(watch);
        EXPECT_EQ(hidden, 0);
        EXPECT_TRUE(notice_shown());
        grab(window, "update_check_now_" + std::to_string(i));
    }
    // The last pass leaves the newer-version notice showing, so its text is part of what is
    // measured.
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
}

}  // namespace
}  // namespace vlr::test::scene
