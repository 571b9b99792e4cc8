/*
 * Checks that the theme controller mirrors the theme and margin mode of a settings model and
 * changes them only through that model. A setter call goes to the settings, whose change signal
 * moves the controller's property, and the file is saved after that. The fixture records property
 * signals and saves in one journal, so the tests compare their order as well as their number.
 * Taking the journal also empties it, so each check sees only what happened since the last one.
 */
#include "vlr/controllers/theme_controller.h"

#include "vlr/core/json_io.h"
#include "vlr/models/settings/settings_model.h"

#include "support/settings_files.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vlr::controllers {
namespace {

using Strings = std::vector<std::string>;

// A theme controller on its own settings file, with every notify signal and every file write
// recorded in one journal.
struct ThemeFixture {
    // The text has to be on disk before the settings model is made, because the model reads its
    // file while it is built. An empty text writes no file, which gives the defaults. The theme
    // controller is handed qGuiApp, so the test program needs a running QGuiApplication.
    explicit ThemeFixture(const std::string& name, const std::string& settings_text = "") {
        files = test::settings_scratch(name);
        if (!settings_text.empty()) test::write_text(files.settings, settings_text);
        settings = std::make_unique<models::SettingsModel>(files.settings, files.keysets);
        theme = std::make_unique<ThemeController>(qGuiApp, settings.get());
        // Makes a formatter that puts a label before the signal's value: text("mode") turns "dark"
        // into the entry "mode dark".
        const auto text = [](const char* what) {
            return [what](const QString& value) { return std::string(what) + " " + value.toStdString(); };
        };
        journal.on(theme.get(), &ThemeController::modeChanged, text("mode"));
        journal.on(theme.get(), &ThemeController::marginModeChanged, text("margin"));
        journal.on(settings.get(), &models::SettingsModel::settings_saved, "saved");
    }
    // Reads the file itself, not the model, and gives "(none)" when the key is absent.
    std::string stored(const char* key) const {
        return json_loads(test::read_text(files.settings)).value(key, std::string("(none)"));
    }

    // The order serves destruction, which runs backwards: the journal goes first, then the theme
    // controller, then the settings it points to.
    test::SettingsFiles files;
    std::unique_ptr<models::SettingsModel> settings;
    std::unique_ptr<ThemeController> theme;
    test::SignalRecorder journal;
};

TEST(ThemeController, StartsFromTheStoredValuesWithoutSignals) {
    struct Case {
        std::string file;
        std::string mode;
        std::string margin;
    };
    // Stored values are matched exactly: "Dark" in the file is not accepted and gives "light",
    // although setMode takes any case. The unknown margin "cramped" likewise falls back to
    // "normal".
    const std::vector<Case> cases = {
        {"", "light", "normal"},
        {R"({"theme": "dark", "margin_mode": "very_airy"})", "dark", "very_airy"},
        {R"({"theme": "Dark", "margin_mode": "cramped"})", "light", "normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ThemeFixture f("theme_start", c.file);
        EXPECT_EQ(f.theme->_get_mode().toStdString(), c.mode);
        EXPECT_EQ(f.theme->_get_materialTheme().toStdString(), c.mode);
        EXPECT_EQ(f.theme->_get_margin_mode().toStdString(), c.margin);
        EXPECT_EQ(f.theme->property("mode").toString().toStdString(), c.mode);
        EXPECT_EQ(f.theme->property("marginMode").toString().toStdString(), c.margin);
        EXPECT_TRUE(f.journal.take().empty());
    }
}

TEST(ThemeController, SetModeStoresTheLowerCasedModeAndFollowsTheSettingBeforeTheWrite) {
    ThemeFixture f("theme_set_mode");
    f.theme->setMode("DARK");
    // The property moves inside the settings model's setter, before the file is written.
    EXPECT_EQ(f.journal.take(), (Strings{"mode dark", "saved"}));
    EXPECT_EQ(f.theme->_get_mode(), "dark");
    EXPECT_EQ(f.theme->property("materialTheme").toString(), "dark");
    EXPECT_EQ(f.stored("theme"), "dark");

    // "dark" and "Dark" equal the mode in force once lower-cased. The two spaced forms show that
    // blanks are not trimmed, and the last two are not modes at all.
    for (const char* ignored : {"dark", "Dark", " light", "light ", "", "sepia"}) {
        SCOPED_TRACE(ignored);
        f.theme->setMode(ignored);
        EXPECT_TRUE(f.journal.take().empty());
        EXPECT_EQ(f.theme->_get_mode(), "dark");
    }
    f.theme->setMode("LiGhT");
    EXPECT_EQ(f.journal.take(), (Strings{"mode light", "saved"}));
}

TEST(ThemeController, ToggleSwitchesBetweenDarkAndLightOneSignalAndOneWriteEach) {
    ThemeFixture f("theme_toggle");
    f.theme->toggle();
    EXPECT_EQ(f.theme->_get_mode(), "dark");
    f.theme->toggle();
    EXPECT_EQ(f.theme->_get_mode(), "light");
    // The start mode is "light", so the first toggle gives "dark" and the second returns. Had the
    // file been saved before the property moved, the pairs would be reversed.
    EXPECT_EQ(f.journal.take(), (Strings{"mode dark", "saved", "mode light", "saved"}));
    EXPECT_EQ(f.stored("theme"), "light");
}

TEST(ThemeController, SetMarginModeAcceptsTheFiveDensitiesInAnyCase) {
    ThemeFixture f("theme_margin");
    f.theme->setMarginMode("Very_Tight");
    EXPECT_EQ(f.journal.take(), (Strings{"margin very_tight", "saved"}));
    EXPECT_EQ(f.stored("margin_mode"), "very_tight");
    for (const char* ignored : {"very_tight", " airy", "airy ", "roomy", ""}) {
        SCOPED_TRACE(ignored);
        f.theme->setMarginMode(ignored);
        EXPECT_TRUE(f.journal.take().empty());
    }
    // Together with "very_tight" above, these make up the five. Each differs from the one before,
    // so every call is a real change and not a repeat.
    for (const char* mode : {"tight", "NORMAL", "airy", "very_airy"}) {
        f.theme->setMarginMode(mode);
        EXPECT_EQ(f.theme->_get_margin_mode(), QString::fromLatin1(mode).toLower());
    }
}

TEST(ThemeController, FollowsChangesMadeOnTheSettingsModelByAnyone) {
    ThemeFixture f("theme_follow");
    f.settings->set_theme("dark");
    f.settings->set_margin_mode("airy");
    EXPECT_EQ(f.journal.take(), (Strings{"mode dark", "saved", "margin airy", "saved"}));
    EXPECT_EQ(f.theme->_get_mode(), "dark");
    EXPECT_EQ(f.theme->_get_margin_mode(), "airy");

    // A change signal with the value in force, or one outside the allowed set, moves nothing.
    emit f.settings->theme_changed("dark");
    // Values arriving by signal are not lower-cased: otherwise "Light" would become "light" and
    // switch the mode.
    emit f.settings->theme_changed("Light");
    emit f.settings->margin_mode_changed("airy");
    emit f.settings->margin_mode_changed("AIRY");
    EXPECT_TRUE(f.journal.take().empty());
    EXPECT_EQ(f.theme->_get_mode(), "dark");
    EXPECT_EQ(f.theme->_get_margin_mode(), "airy");
    // The signal is emitted by hand, so the settings still hold "dark" and no "saved" follows. The
    // controller takes the value the signal carries.
    emit f.settings->theme_changed("light");
    EXPECT_EQ(f.journal.take(), (Strings{"mode light"}));
}

}  // namespace
}  // namespace vlr::controllers
