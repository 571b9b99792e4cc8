// The scene's light or dark colour mode and its margin density.
//
// The controller keeps no preference of its own: it mirrors the settings model's "theme" and
// "margin_mode". It reads both once at construction (an unknown stored value reads as "light" or
// "normal") and from then on follows the settings model's change signals. Its slots change a value
// only by writing the setting, so the properties and their notify signals move when the settings
// model has accepted the value, inside the slot call:
//
//     ThemeController theme(app, &settings);
//     theme.setMode("DARK");   // settings.theme_changed("dark") -> modeChanged("dark"), then the file is written
//     theme.toggle();          // back to "light"
//
// Values are compared exactly (case-sensitive, untrimmed); the slots lower-case what the scene
// gives. GUI thread only.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <string_view>

class QGuiApplication;

namespace vlr::models {
class SettingsModel;
}

namespace vlr::controllers {

inline constexpr std::array<std::string_view, 2> ALLOWED_MODES = {"light", "dark"};
inline constexpr std::array<std::string_view, 5> ALLOWED_MARGIN_MODES = {"very_tight", "tight", "normal", "airy",
                                                                         "very_airy"};
inline constexpr char DEFAULT_MODE[] = "light";
inline constexpr char DEFAULT_MARGIN_MODE[] = "normal";

class ThemeController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mode READ _get_mode NOTIFY modeChanged)
    // The Material style theme the scene's bindings expect: always the same text as `mode`.
    Q_PROPERTY(QString materialTheme READ _get_materialTheme NOTIFY modeChanged)
    Q_PROPERTY(QString marginMode READ _get_margin_mode NOTIFY marginModeChanged)

public:
    // Neither argument is owned; `settings` must outlive the controller.
    ThemeController(QGuiApplication* app, models::SettingsModel* settings);

    QString _get_mode() const { return mode_; }
    QString _get_materialTheme() const { return mode_; }
    QString _get_margin_mode() const { return margin_mode_; }

public slots:
    // Stores the lower-cased mode when it is allowed and differs from the current one.
    void setMode(const QString& mode);
    // "dark" -> "light", anything else -> "dark".
    void toggle();
    // Stores the lower-cased margin mode when it is allowed and differs from the current one.
    void setMarginMode(const QString& mode);

signals:
    void modeChanged(const QString& mode);
    void marginModeChanged(const QString& mode);

private:
    void handle_settings_theme_change(const QString& value);
    void handle_settings_margin_mode_change(const QString& value);

    QGuiApplication* app_;
    models::SettingsModel* settings_;
    QString mode_;
    QString margin_mode_;
};

// "ThemeController" in "VLR.Controllers" 1.0, uncreatable (the instance is the shell's
// "themeController" context property); usable as a property type. Made once per process.
inline constexpr char THEME_CONTROLLER_UNCREATABLE_REASON[] =
    "Use MainController-provided themeController context property";
void register_theme_controller_qml_type();

}  // namespace vlr::controllers
