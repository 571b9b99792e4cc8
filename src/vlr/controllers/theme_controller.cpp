/*
 * Checks each colour mode and margin value against its fixed set twice: in the slot before it goes
 * to the settings, and in the handler when the settings report it. After construction just the two
 * handlers change the values held here, so a slot that writes nothing leaves the properties as
 * they are.
 */
#include "vlr/controllers/theme_controller.h"

#include "vlr/core/qml_modules.h"
#include "vlr/models/settings/settings_model.h"

#include <QGuiApplication>
#include <QtQml>

#include <algorithm>
#include <mutex>

namespace vlr::controllers {
namespace {

constexpr char QML_NAME[] = "ThemeController";

template <std::size_t N>
bool allowed(const std::array<std::string_view, N>& set, const QString& value) {
    // The byte array must stay a named local, because the view compared below points into it.
    const QByteArray utf8 = value.toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return std::find(set.begin(), set.end(), text) != set.end();
}

}  // namespace

ThemeController::ThemeController(QGuiApplication* app, models::SettingsModel* settings)
    : QObject(nullptr), app_(app), settings_(settings) {
    const QString theme = settings_->theme();
    // The fallback is held here alone; the unknown value in the settings is not overwritten.
    mode_ = allowed(ALLOWED_MODES, theme) ? theme : QString::fromLatin1(DEFAULT_MODE);
    const QString margin = settings_->margin_mode();
    margin_mode_ = allowed(ALLOWED_MARGIN_MODES, margin) ? margin : QString::fromLatin1(DEFAULT_MARGIN_MODE);
    connect(settings_, &models::SettingsModel::theme_changed, this, &ThemeController::handle_settings_theme_change);
    connect(settings_, &models::SettingsModel::margin_mode_changed, this,
            &ThemeController::handle_settings_margin_mode_change);
}

void ThemeController::setMode(const QString& mode) {
    const QString normalized = mode.toLower();
    if (!allowed(ALLOWED_MODES, normalized) || normalized == mode_) return;
    settings_->set_theme(normalized);
}

void ThemeController::toggle() { setMode(QString::fromLatin1(mode_ == QLatin1String("dark") ? "light" : "dark")); }

void ThemeController::setMarginMode(const QString& mode) {
    const QString normalized = mode.toLower();
    if (!allowed(ALLOWED_MARGIN_MODES, normalized) || normalized == margin_mode_) return;
    settings_->set_margin_mode(normalized);
}

void ThemeController::handle_settings_theme_change(const QString& value) {
    // No lower-casing takes place on this side: "Dark" coming from the settings is ignored,
    // although setMode("Dark") is accepted. An equal value emits no second signal.
    if (!allowed(ALLOWED_MODES, value) || value == mode_) return;
    mode_ = value;
    emit modeChanged(mode_);
}

void ThemeController::handle_settings_margin_mode_change(const QString& value) {
    if (!allowed(ALLOWED_MARGIN_MODES, value) || value == margin_mode_) return;
    margin_mode_ = value;
    emit marginModeChanged(margin_mode_);
}

void register_theme_controller_qml_type() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<ThemeController>(QML_CONTROLLERS_MODULE, 1, 0, QML_NAME,
                                                    QString::fromLatin1(THEME_CONTROLLER_UNCREATABLE_REASON));
    });
}

}  // namespace vlr::controllers
