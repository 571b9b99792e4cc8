/*
 * Decides between the dark and the light default theme from what the system reveals.
 * system_appearance_probe packs two questions into an AppearanceProbe, and each one asks
 * explicit_preference first and palette_lightness only when that is undecided.
 * detect_default_theme turns the answers into a theme name, and default_theme keeps the first
 * result.
 */
#include "vlr/models/settings/system_theme.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdlib>

namespace vlr::models {

namespace {

// The INI value arrives as text, so the usual spellings of true are compared after trimming and
// lowercasing: " Yes " counts as true, while "0", "2" and an empty text do not.
bool text_means_true(const QString& text) {
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes") ||
           t == QLatin1String("on");
}

// What the platform states explicitly: true for dark, false for light, no value when it says
// nothing.
std::optional<bool> explicit_preference() {
#ifdef Q_OS_WIN
    QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    // The value says whether light is used, so 0 means dark and any other number light. A missing
    // value is invalid and must not reach toInt, which would give 0 and read as dark.
    if (light.isValid()) return light.toInt() == 0;
    return std::nullopt;
#else
    // GTK_THEME names the theme and an optional variant ("Adwaita:dark").
    if (const char* gtk_theme = std::getenv("GTK_THEME"); gtk_theme && *gtk_theme)
        return QString::fromUtf8(gtk_theme).contains(QLatin1String("dark"), Qt::CaseInsensitive);

    QString config_home = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // An unset and an empty variable are treated alike: both fall back to .config in the home
    // directory.
    if (config_home.isEmpty()) config_home = QDir::homePath() + QStringLiteral("/.config");
    const QString ini_path = config_home + QStringLiteral("/gtk-3.0/settings.ini");
    if (!QFileInfo::exists(ini_path)) return std::nullopt;
    QSettings ini(ini_path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Settings"));
    const QVariant prefer_dark = ini.value(QStringLiteral("gtk-application-prefer-dark-theme"));
    const QVariant theme_name = ini.value(QStringLiteral("gtk-theme-name"));
    ini.endGroup();
    // With neither key present the file says nothing about appearance, so the palette gets its
    // turn.
    if (!prefer_dark.isValid() && !theme_name.isValid()) return std::nullopt;
    // A false flag does not settle the matter, because the theme name may still be a dark one:
    // flag 0 with "Adwaita-dark" gives true, flag 0 with "Adwaita" gives false.
    if (prefer_dark.isValid() && text_means_true(prefer_dark.toString())) return true;
    if (theme_name.isValid() && theme_name.toString().contains(QLatin1String("dark"), Qt::CaseInsensitive)) return true;
    return false;
#endif
}

// Lightness (0 to 255) of the palette's window colour; no value without a GUI application.
std::optional<int> palette_lightness() {
    // The palette belongs to QGuiApplication; with a plain QCoreApplication, or none at all, there
    // is nothing to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return std::nullopt;
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window).lightness();
}

}  // namespace

AppearanceProbe system_appearance_probe() {
    AppearanceProbe probe;
    probe.available = true;
    probe.is_dark = []() -> std::optional<bool> {
        if (const auto stated = explicit_preference()) return *stated;
        // The border matches the one in is_light, so a lightness answers exactly one question with
        // true: 127 is dark, 128 is light.
        if (const auto lightness = palette_lightness()) return *lightness < 128;
        return std::nullopt;
    };
    probe.is_light = []() -> std::optional<bool> {
        if (const auto stated = explicit_preference()) return !*stated;
        if (const auto lightness = palette_lightness()) return *lightness >= 128;
        return std::nullopt;
    };
    return probe;
}

std::string detect_default_theme(const AppearanceProbe& probe) {
    if (!probe.available) return THEME_LIGHT;
    try {
        // An empty std::function would throw when called, so a question that was not supplied is
        // skipped. Dark is asked first and wins if both questions answer true.
        if (probe.is_dark) {
            const auto dark = probe.is_dark();
            if (dark.value_or(false)) return THEME_DARK;
        }
        if (probe.is_light) {
            const auto light = probe.is_light();
            if (light.value_or(false)) return THEME_LIGHT;
        }
    } catch (...) {
        return THEME_LIGHT;
    }
    return THEME_LIGHT;
}

const std::string& default_theme() {
    // The first call fixes the answer, so it should come after the QGuiApplication exists; before
    // that the palette cannot contribute. The initialisation of a local static is thread-safe.
    static const std::string theme = detect_default_theme(system_appearance_probe());
    return theme;
}

}  // namespace vlr::models
