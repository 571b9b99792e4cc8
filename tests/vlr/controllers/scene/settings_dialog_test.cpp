// The settings dialog, the update notice and the feedback form in a window over a real settings
// store in a scratch folder, the theme and language controllers, the update controller and the
// feedback service (both talking to a loopback server): switching theme and language, editing a
// shortcut and keeping it as a set of one's own, an update found by a check, a report sent and one
// refused.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "panel_scene.h"
#include "support/fixtures.h"
#include "support/local_http_server.h"
#include "support/log_capture.h"
#include "support/qt_support.h"
#include "vlr/controllers/language_controller.h"
#include "vlr/controllers/update_controller.h"
#include "vlr/controllers/updater/update_checker.h"
#include "vlr/core/api_config.h"
#include "vlr/models/hints/feedback_service.h"

namespace vlr::test::scene {
namespace {

namespace fs = std::filesystem;

// Puts a language controller beside the store, theme and scene of PanelTest, so that the dialog
// has every controller it binds to. The tests act through the window and then check both the
// controllers or the store and what the dialog shows.
class SceneSettings : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Made after the base SetUp because it takes the engine and the store created there. The
        // locale is fixed so that the interface starts in English on a machine of any language;
        // the tests compare texts such as "English" and "Space".
        languages = std::make_unique<controllers::LanguageController>(
            qGuiApp, scene->engine(), settings.get(),
            controllers::LanguageControllerOptions{
                .translations_dir = QString::fromStdString((binary_dir() / "translations").string()),
                .system_locale = QString("en_GB")});
    }
    void TearDown() override {
        // The order matters: the dialog's bindings read the language controller, so the scene goes
        // first, and the controller was given the store, so it goes before the base takes its own
        // objects down.
        scene.reset();
        languages.reset();
        PanelTest::TearDown();
    }
    // The dialog opens itself once it is complete, so a test can click in it as soon as this
    // returns true. Only `languages` is added here; `ws` and `theme` are names the panel fixture
    // has to offer.
    bool load_settings() {
        return load_panel(R"(
            Settings.SettingsDialog {
                workspace: ws; themeController: theme; languageController: languages
                Component.onCompleted: open()
            }
        )",
                          {{"languages", QVariant::fromValue<QObject*>(languages.get())}});
    }
    // A colour of the palette an item of the dialog draws with.
    QColor palette_colour(const QString& object_name, const char* role) {
        // Reads the colour through properties: the item's palette is itself an object with one
        // property per role. A missing item or palette gives an invalid colour, whose lightness is
        // 0, so it fails a "> 0.5" check but would pass a "< 0.5" one.
        QObject* object = named_object(window, object_name);
        auto* palette = object ? object->property("palette").value<QObject*>() : nullptr;
        return palette ? palette->property(role).value<QColor>() : QColor();
    }

    std::unique_ptr<controllers::LanguageController> languages;
};

TEST_F(SceneSettings, SwitchesThemeAndLanguageThroughTheStore) {
    // The dialog's frame takes the window's colours without a binding that feeds itself.
    const PrintedWarnings loops("Binding loop");
    // The collector already lives when the scene loads, so loops printed while the bindings are
    // first evaluated count too.
    ASSERT_TRUE(load_settings());
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    // The layout check leaves the window at 1920 x 1080, so the picture has that size.
    grab(window, "settings_general_light");
    ASSERT_TRUE(click(window, "settingsTabAppearance"));
    // Half lightness separates the themes without fixing exact colours: black is 0.0 and white
    // 1.0, so a light theme has its background above 0.5 and its text below. The same two colours
    // are checked the other way round after the switch.
    EXPECT_GT(palette_colour("settingsDialog", "window").lightnessF(), 0.5);
    EXPECT_LT(palette_colour("settingsThemeDark", "windowText").lightnessF(), 0.5);
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "settings_appearance_light");

    ASSERT_TRUE(click(window, "settingsThemeDark"));
    EXPECT_EQ(theme->_get_mode().toStdString(), "dark");
    EXPECT_EQ(settings->theme().toStdString(), "dark");
    // The open dialog follows at once, down to the controls inside it.
    EXPECT_LT(palette_colour("settingsDialog", "window").lightnessF(), 0.5);
    EXPECT_GT(palette_colour("settingsThemeDark", "windowText").lightnessF(), 0.5);
    EXPECT_GT(palette_colour("settingsCloseButton", "buttonText").lightnessF(), 0.5);
    grab(window, "settings_appearance_dark");

    // The language list offers the interface languages by their own names; choosing one by
    // keyboard stores it and installs it.
    QQuickItem* combo = named(window, "settingsLanguage");
    ASSERT_TRUE(shown(combo));
    EXPECT_EQ(combo->property("currentText").toString().toStdString(), "English");
    // Keys go to the focused item. Down on a closed combo box moves the choice by one entry
    // without opening the list, so the next step relies on Russian standing right after English.
    combo->forceActiveFocus();
    key(window, Qt::Key_Down);  // Русский
    EXPECT_EQ(languages->_get_current_language().toStdString(), "ru");
    EXPECT_EQ(settings->language().toStdString(), "ru");
    EXPECT_EQ(combo->property("currentText").toString().toStdString(), "Русский");

    // The interface is Russian by now; the click still finds its button because items are looked
    // up by objectName and not by their text.
    ASSERT_TRUE(click(window, "settingsThemeLight"));
    EXPECT_EQ(settings->theme().toStdString(), "light");
    // Checked last, so that it covers the load, both theme switches and the change of language.
    EXPECT_EQ(as_lines(loops.lines()), "");
}

TEST_F(SceneSettings, EditsAShortcutAndKeepsItAsAUserSet) {
    ASSERT_TRUE(load_settings());
    ASSERT_TRUE(click(window, "settingsTabShortcuts"));
    // The name is read and not written into the test; it is needed again for the modified mark and
    // for the return to this set.
    const QString builtin = settings->active_keyset();
    ASSERT_FALSE(builtin.isEmpty());
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "settings_shortcuts_light");
    // The names of the keys follow a switch of the language while the list is shown.
    QQuickItem* playback_keys = named(window, "shortcutKeys_toggle_playback");
    ASSERT_NE(playback_keys, nullptr);
    EXPECT_EQ(playback_keys->property("text").toString().toStdString(), "Space");
    languages->setLanguage("ru");
    // Polls the item found before the switch, so the row has to change its text in place.
    EXPECT_TRUE(spin_until([&] { return playback_keys->property("text").toString() == QStringLiteral("Пробел"); }))
        << playback_keys->property("text").toString().toStdString();
    // Back to English, since the checks below compare the English names of keys.
    languages->setLanguage("en");
    EXPECT_TRUE(spin_until([&] { return playback_keys->property("text").toString() == QStringLiteral("Space"); }));
    // The wheel scrolls the list.
    QQuickItem* list = named(window, "settingsShortcutList");
    ASSERT_NE(list, nullptr);
    // Sends a wheel event to the window at the middle of the list, and the window passes it to
    // what lies there. One notch is an angle of 120, so roll(-2) sends -240, which moves the list
    // towards its end and makes contentY grow.
    const auto roll = [&](int notches) {
        const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        QWheelEvent wheel(at, QPointF(window->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(window, &wheel);
        settle(window);
    };
    roll(-2);
    // Scrolling may be animated, so the position is polled for up to two seconds.
    EXPECT_TRUE(spin_until([&] { return list->property("contentY").toDouble() > 50.0; }, 2000));
    ASSERT_TRUE(named(window, "shortcutKeys_toggle_mute"));
    EXPECT_EQ(named(window, "shortcutKeys_toggle_mute")->property("text").toString().toStdString(), "M");

    // Recording: a modifier alone waits for its key; Escape keeps the old shortcut and the dialog.
    ASSERT_TRUE(click(window, "shortcutChange_toggle_mute"));
    EXPECT_TRUE(shown(named(window, "settingsCaptureHint")));
    key(window, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(shown(named(window, "settingsCaptureHint")));
    // Escape normally closes a dialog too. The recording has to take the key for itself, which is
    // why the dialog's visibility is checked after the hint's.
    key(window, Qt::Key_Escape);
    EXPECT_FALSE(shown(named(window, "settingsCaptureHint")));
    EXPECT_TRUE(named_object(window, "settingsDialog")->property("visible").toBool());
    EXPECT_EQ(settings->shortcut("toggle_mute").toStdString(), "M");

    ASSERT_TRUE(click(window, "shortcutChange_toggle_mute"));
    key(window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(settings->shortcut("toggle_mute").toStdString(), "Ctrl+Shift+U");
    EXPECT_EQ(named(window, "shortcutKeys_toggle_mute")->property("text").toString().toStdString(), "Ctrl+Shift+U");
    // An edit leaves the active set's name alone and only marks the set as modified; the box shows
    // that as the name followed by the suffix.
    EXPECT_TRUE(settings->is_keyset_modified());
    EXPECT_EQ(named(window, "settingsKeysetCombo")->property("displayText").toString(),
              builtin + models::SettingsModel::MODIFIED_SUFFIX);
    EXPECT_FALSE(named(window, "settingsKeysetDelete")->isEnabled()) << "a built-in set cannot be deleted";
    theme->setMode("dark");
    grab(window, "settings_shortcuts_dark");

    // The Enter that type_into presses at the end is what saves the set. The edits then belong to
    // "Mine" and its file, so nothing counts as modified any more.
    type_into(window, named(window, "settingsKeysetName"), "Mine");
    EXPECT_EQ(settings->active_keyset().toStdString(), "Mine");
    EXPECT_FALSE(settings->is_keyset_modified());
    EXPECT_TRUE(fs::exists(dir / "keysets" / "Mine.json"));
    EXPECT_EQ(named(window, "settingsKeysetCombo")->property("displayText").toString().toStdString(), "Mine");

    // Back to the built-in set, then the user's set again: each brings its own shortcut.
    QQuickItem* combo = named(window, "settingsKeysetCombo");
    combo->forceActiveFocus();
    // Home picks the first entry and End the last, so this relies on the built-in set leading the
    // list and the user's set closing it. "M" returns with the built-in set because the edit was
    // kept in "Mine" alone.
    key(window, Qt::Key_Home);
    EXPECT_EQ(settings->active_keyset(), builtin);
    EXPECT_EQ(named(window, "shortcutKeys_toggle_mute")->property("text").toString().toStdString(), "M");
    key(window, Qt::Key_End);
    EXPECT_EQ(settings->active_keyset().toStdString(), "Mine");
    EXPECT_EQ(named(window, "shortcutKeys_toggle_mute")->property("text").toString().toStdString(), "Ctrl+Shift+U");

    // A shortcut can be taken away, and a user set deleted.
    ASSERT_TRUE(click(window, "shortcutClear_toggle_mute"));
    // "Mine" is active here, so the removal and the deletion both concern the user's set. An
    // action without a shortcut has an empty list.
    EXPECT_TRUE(settings->shortcuts("toggle_mute").isEmpty());
    ASSERT_TRUE(click(window, "settingsKeysetDelete"));
    EXPECT_FALSE(fs::exists(dir / "keysets" / "Mine.json"));
    // Deleting the active set must leave another one active; the test asks only that it is a
    // built-in one.
    EXPECT_TRUE(settings->is_builtin_keyset(settings->active_keyset()));
}

TEST_F(SceneSettings, GeneralPreferencesAreStoredAndShownAgain) {
    ASSERT_TRUE(load_settings());
    // The starting value is read, so the test holds whichever default the store has.
    const bool hints = settings->hints_enabled();
    ASSERT_TRUE(click(window, "settingsHints"));
    EXPECT_EQ(settings->hints_enabled(), !hints);
    ASSERT_TRUE(click(window, "settingsTelemetry"));
    EXPECT_EQ(settings->allow_telemetry(), QVariant(true));

    // A change made elsewhere shows in the open dialog.
    settings->set_frame_strip_show_frame_types(true);
    settle(window);
    EXPECT_TRUE(named(window, "settingsFrameStripTypes")->property("checked").toBool());
    // This box was clicked above, and a click changes `checked` from inside the control; it must
    // still follow the store afterwards.
    settings->set_hints_enabled(hints);
    settle(window);
    EXPECT_EQ(named(window, "settingsHints")->property("checked").toBool(), hints);
}

// Points the service address at a loopback server for one test.
class SceneServices : public SceneSettings {
protected:
    void SetUp() override {
        SceneSettings::SetUp();
        const char* old = std::getenv(API_URL_ENV_VAR);
        // Copied, because a later setenv may invalidate the pointer getenv gave. The optional
        // keeps a variable that was unset apart from one that was set but empty, and TearDown
        // restores either case.
        previous = old ? std::optional<std::string>(old) : std::nullopt;
        setenv(API_URL_ENV_VAR, server.base_url().c_str(), 1);
    }
    void TearDown() override {
        if (previous)
            setenv(API_URL_ENV_VAR, previous->c_str(), 1);
        else
            unsetenv(API_URL_ENV_VAR);
        SceneSettings::TearDown();
    }
    LocalHttpServer server;
    std::optional<std::string> previous;
};

TEST_F(SceneServices, AnUpdateFoundByACheckIsShownWithItsNotesAndCanBeDismissed) {
    server.route(updater::UPDATE_CHECK_ENDPOINT,
                 LocalHttpServer::answer(200, R"({"updateAvailable": true, "latestVersion": "9.1.0", "changelogs": [
                     {"version": "9.1.0", "date": "2027-01-02", "changes": [{"type": "feature", "text": "Faster export"}]}
                 ]})"));
    controllers::UpdateController updates;
    ASSERT_TRUE(load_panel("Settings.UpdateNotice { width: parent.width; updateController: updates }",
                           {{"updates", QVariant::fromValue<QObject*>(&updates)}}));
    QQuickItem* notice = named(window, "updateNotice");
    EXPECT_FALSE(shown(notice)) << "nothing before a check";

    updates.checkForUpdates(true);
    // The check answers in the background, so the notice is awaited while events run.
    ASSERT_TRUE(spin_until([&] { return shown(notice); }, 10000));
    const QString text = named(window, "updateNoticeText")->property("text").toString();
    EXPECT_TRUE(text.contains("9.1.0")) << text.toStdString();
    EXPECT_TRUE(text.contains(updates.currentVersion())) << text.toStdString();
    ASSERT_TRUE(click(window, "updateNoticeNotes"));
    // The change text "Faster export" of the answer appears as the line "• Faster export";
    // visible_texts reports it only when it is on screen.
    EXPECT_TRUE(visible_texts(window).contains("• Faster export"));
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "update_notice_light");
    theme->setMode("dark");
    grab(window, "update_notice_dark");

    ASSERT_TRUE(click(window, "updateNoticeDismiss"));
    EXPECT_FALSE(shown(notice));
}

TEST_F(SceneServices, FeedbackIsSentInTheBackgroundAndARefusalIsShown) {
    server.route(models::FeedbackService::FEEDBACK_ENDPOINT, LocalHttpServer::answer(204, ""));
    models::FeedbackService feedback;
    ASSERT_TRUE(load_panel("Settings.FeedbackDialog { feedbackService: feedback; Component.onCompleted: open() }",
                           {{"feedback", QVariant::fromValue<QObject*>(&feedback)}}));
    EXPECT_FALSE(named(window, "feedbackSendButton")->isEnabled()) << "nothing to send yet";

    QQuickItem* message = named(window, "feedbackMessage");
    message->forceActiveFocus();
    type_text(window, "The export button is hard to find.");
    type_into(window, named(window, "feedbackEmail"), "not an address");
    EXPECT_TRUE(shown(named(window, "feedbackEmailError")));
    // The message is already filled in, so only the address can hold the button back.
    EXPECT_FALSE(named(window, "feedbackSendButton")->isEnabled());
    type_into(window, named(window, "feedbackEmail"), "user@example.org");
    EXPECT_FALSE(shown(named(window, "feedbackEmailError")));
    EXPECT_EQ(as_lines(text_layout_problems_at_common_sizes(window)), "");
    grab(window, "feedback_dialog_light");

    ASSERT_TRUE(click(window, "feedbackSendButton"));
    ASSERT_TRUE(spin_until([&] { return shown(named(window, "feedbackResult")); }, 10000));
    const auto received = server.received();
    // type_into pressed Enter in the address field twice; neither press may add a report to the
    // one sent by the button.
    ASSERT_EQ(received.size(), 1u);
    // Looked up as plain substrings, so the names and order of the fields in the body don't matter
    // here.
    EXPECT_NE(received[0].body.find("The export button is hard to find."), std::string::npos);
    EXPECT_NE(received[0].body.find("user@example.org"), std::string::npos);
    EXPECT_TRUE(message->property("text").toString().isEmpty()) << "a sent message is cleared";

    // Takes the place of the 204 answer for the same endpoint, so the next report is refused.
    server.route(models::FeedbackService::FEEDBACK_ENDPOINT, LocalHttpServer::answer(500, R"({"error": "down"})"));
    message->forceActiveFocus();
    type_text(window, "Second try");
    ASSERT_TRUE(click(window, "feedbackSendButton"));
    ASSERT_TRUE(spin_until([&] { return shown(named(window, "feedbackError")); }, 10000));
    // The success line of the first report must be gone once the second has failed.
    EXPECT_FALSE(shown(named(window, "feedbackResult")));
    EXPECT_EQ(message->property("text").toString().toStdString(), "Second try") << "a refused message is kept";
    theme->setMode("dark");
    grab(window, "feedback_dialog_failed_dark");
}

// The server's drip mode: the answer never ends, one header byte after another, for as long as
// the client listens. Closing the update notice or the feedback form ends the request at once:
// the client says it was cancelled (after its deadline it would say it timed out), the server
// sees it go, and the form shows no outcome of it.
TEST_F(SceneServices, ClosingTheNoticeOrTheFeedbackFormCancelsItsRequest) {
    // Shared and atomic: the handlers raise it while the test reads it, and their copies stay in
    // the server, a fixture member that outlives this function's locals.
    auto ended = std::make_shared<std::atomic<int>>(0);
    // Each call makes a handler with a drip of its own. The drip returns only when the client has
    // gone, so `ended` counts connections closed by the client.
    const auto dripping = [ended] {
        return [ended,
                drip = LocalHttpServer::drip_header(std::chrono::milliseconds(20))](LocalHttpServer::Connection& c) {
            drip(c);
            ++*ended;
        };
    };
    server.route(updater::UPDATE_CHECK_ENDPOINT, dripping());
    server.route(models::FeedbackService::FEEDBACK_ENDPOINT, dripping());
    LogCapture log;
    controllers::UpdateController updates;
    models::FeedbackService feedback;
    // Success and failure are counted together, since a cancelled report may announce neither.
    int feedback_outcomes = 0;
    QObject::connect(&feedback, &models::FeedbackService::feedbackSent, [&] { ++feedback_outcomes; });
    QObject::connect(&feedback, &models::FeedbackService::feedbackFailed, [&] { ++feedback_outcomes; });
    ASSERT_TRUE(load_panel(R"(
        Item {
            anchors.fill: parent
            Settings.UpdateNotice { width: parent.width; updateController: updates }
            Settings.FeedbackDialog { feedbackService: feedback }
        }
    )",
                           {{"updates", QVariant::fromValue<QObject*>(&updates)},
                            {"feedback", QVariant::fromValue<QObject*>(&feedback)}}));

    // A check asked for from the Help menu says it runs and offers to cancel it.
    QQuickItem* notice = named(window, "updateNotice");
    // Called by name because the method belongs to the QML item; invokeMethod returns false if
    // there is none. It comes before the check, so the notice knows that its progress is to be
    // shown.
    ASSERT_TRUE(QMetaObject::invokeMethod(notice, "expectManualResult"));
    updates.checkForUpdates(true);
    // The request must have reached the server before it is cancelled, or the handler might never
    // run and `ended` would stay at 0.
    ASSERT_TRUE(spin_until([&] { return server.received().size() == 1; }));
    ASSERT_TRUE(spin_until([&] { return shown(named(window, "updateNoticeCancel")); }));
    EXPECT_EQ(text_of(named(window, "updateNoticeText")), "Checking for updates…");
    grab(window, "update_notice_checking");
    ASSERT_TRUE(click(window, "updateNoticeCancel"));
    // Not polled: for the user the check is over with the click, while the connection may take a
    // little longer to close.
    EXPECT_FALSE(updates.isChecking());
    EXPECT_FALSE(shown(notice));
    ASSERT_TRUE(spin_until([&] { return *ended == 1; }));
    ASSERT_TRUE(spin_until([&] { return log.has_message("vlr.updater.update_checker", "Update check cancelled"); }));
    // Leaves time for a late result to arrive, so that the hidden notice below means something.
    settle(window, 100);
    EXPECT_FALSE(shown(notice)) << "the cancelled check says nothing";

    // A report on its way, and the form closed.
    auto* form = named_object(window, "feedbackDialog");
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "open"));
    ASSERT_TRUE(spin_until([&] { return shown(named(window, "feedbackMessage")); }));
    named(window, "feedbackMessage")->forceActiveFocus();
    type_text(window, "Is anybody there?");
    ASSERT_TRUE(click(window, "feedbackSendButton"));
    // The server's list runs through the whole test: the update check was the first request, the
    // report is the second.
    ASSERT_TRUE(spin_until([&] { return server.received().size() == 2; }));
    EXPECT_TRUE(shown(named(window, "feedbackProgress")));
    ASSERT_TRUE(click(window, "feedbackCloseButton"));
    ASSERT_TRUE(spin_until([&] { return !form->property("visible").toBool(); }));
    ASSERT_TRUE(spin_until([&] { return *ended == 2; }));
    ASSERT_TRUE(
        spin_until([&] { return log.has_message("vlr.models.feedback_service", "Feedback report cancelled"); }));
    // First the background jobs end, then settle delivers the signals they queued. Only after both
    // does a count of 0 show that no outcome was announced.
    QThreadPool::globalInstance()->waitForDone();
    settle(window, 100);
    EXPECT_EQ(feedback_outcomes, 0) << "the cancelled report has no outcome";
    EXPECT_FALSE(form->property("sending").toBool());
}

}  // namespace
}  // namespace vlr::test::scene
