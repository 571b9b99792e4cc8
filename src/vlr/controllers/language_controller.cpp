/*
 * Keeps the interface's language and the installed translators in step with the settings model. A
 * choice made through setLanguage is normally only written to the settings; their change signal
 * brings it back to on_settings_language_changed, which swaps the translators, retranslates the
 * scene and emits languageChanged. The constructor and that handler share install_translator,
 * which takes the previous translators out first. On a first start the detected language is in
 * force without being stored, so current_language_ and the setting can differ until
 * store_detected_language writes it.
 */
#include "vlr/controllers/language_controller.h"

#include "splicora/splicora.h"
#include "vlr/core/paths.h"
#include "vlr/core/qml_modules.h"
#include "vlr/models/settings/settings_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QTranslator>
#include <QVariantMap>
#include <QtQml>

#include <mutex>

namespace vlr::controllers {
namespace {

const splicora::logging::Logger log("vlr.controllers.language_controller");

constexpr char QML_NAME[] = "LanguageController";
constexpr char QML_UNCREATABLE_REASON[] = "LanguageController is created by the application shell";
// Used for the log text alone: QTranslator::load adds this suffix itself when it looks for the
// file.
constexpr char TRANSLATION_FILE_SUFFIX[] = ".qm";

// An absolute folder path with symbolic links resolved as far as the folder exists.
QString resolved_folder(const QString& path) {
    const QString absolute = QDir(path).absolutePath();
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist.
    return canonical.isEmpty() ? absolute : canonical;
}

}  // namespace

bool is_language_code(const QString& code) {
    for (const LanguageEntry& entry : AVAILABLE_LANGUAGES)
        if (code == QLatin1String(entry.code)) return true;
    return false;
}

QString language_for_locale(const QString& locale_name) {
    // "de_AT" or "de-AT", possibly with an encoding or modifier ("de_AT.UTF-8@euro").
    QString name = locale_name;
    // Cut before hyphens become underscores, because an encoding such as UTF-8 has a hyphen of its
    // own that would add a false part.
    for (const QChar stop : {QChar(u'.'), QChar(u'@')}) {
        const qsizetype at = name.indexOf(stop);
        if (at >= 0) name.truncate(at);
    }
    name.replace(u'-', u'_');
    const QStringList parts = name.split(u'_');
    const QString language = parts.value(0).toLower();
    if (parts.size() >= 2) {
        // The last part is taken as the territory, so a script in between is skipped: "zh-Hant-TW"
        // gives "zh-TW".
        const QString territorial = language + u'-' + parts.last().toUpper();
        if (is_language_code(territorial)) return territorial;
    }
    if (is_language_code(language)) return language;
    // Reached by "pt_PT" too: the table has neither "pt-PT" nor "pt", so the answer is "en".
    return QString::fromLatin1(DEFAULT_LANGUAGE);
}

QString detect_system_language() { return language_for_locale(QLocale::system().name()); }

LanguageController::LanguageController(QGuiApplication* app, QQmlApplicationEngine* engine,
                                       models::SettingsModel* settings, LanguageControllerOptions options)
    : QObject(nullptr),
      app_(app),
      engine_(engine),
      settings_(settings),
      translations_dir_(std::move(options.translations_dir)) {
    detected_ = settings_->is_first_boot();
    if (detected_)
        current_language_ =
            options.system_locale ? language_for_locale(*options.system_locale) : detect_system_language();
    else
        current_language_ = settings_->language();
    install_translator(current_language_);
    connect(settings_, &models::SettingsModel::language_changed, this,
            &LanguageController::on_settings_language_changed);
    if (detected_) {
        // Nothing is written at start-up; the first start ends when both its questions are answered.
        connect(settings_, &models::SettingsModel::check_updates_on_startup_changed, this,
                &LanguageController::store_detected_language);
        connect(settings_, &models::SettingsModel::allow_telemetry_changed, this,
                &LanguageController::store_detected_language);
    }
}

void LanguageController::store_detected_language() {
    // Connected to both answers, so it can run while the first start is still open; it then waits
    // for the other answer.
    if (!detected_ || settings_->is_first_boot()) return;
    // Cleared before the setting is written, so signals raised by the write cannot start this
    // again. A language_changed for the language in force ends at the first test of its handler.
    detected_ = false;
    // The language in force, which the setting already holds after a switch during the first start.
    if (settings_->language() != current_language_) settings_->set_language(current_language_);
}

// The translators are children of app_, so without this they would stay installed after the
// controller is gone.
LanguageController::~LanguageController() {
    for (QTranslator* qt : qt_translators_) {
        QCoreApplication::removeTranslator(qt);
        delete qt;
    }
    if (!translator_) return;
    QCoreApplication::removeTranslator(translator_);
    delete translator_;
}

QVariantList LanguageController::_get_available_languages() const {
    QVariantList out;
    for (const LanguageEntry& entry : AVAILABLE_LANGUAGES)
        out.append(QVariantMap{{"code", QString::fromUtf8(entry.code)}, {"name", QString::fromUtf8(entry.name)}});
    return out;
}

QString LanguageController::translations_dir() const {
    if (translations_dir_) return resolved_folder(*translations_dir_);
    return resolved_folder(QFile::decodeName(QByteArray::fromStdString(paths::get_translations_dir().string())));
}

void LanguageController::setLanguage(const QString& lang_code) {
    const QString normalized = lang_code.trimmed();
    if (!is_language_code(normalized) || normalized == current_language_) return;
    // With "de" detected and "en" stored, choosing "en" comes this way.
    if (settings_->language() == normalized) {
        // The settings already hold this code (the language in force was detected at a first
        // start), so storing it again would report no change: switch here.
        on_settings_language_changed(normalized);
        return;
    }
    settings_->set_language(normalized);
}

QString LanguageController::languageName(const QString& lang_code) const {
    for (const LanguageEntry& entry : AVAILABLE_LANGUAGES)
        if (lang_code == QLatin1String(entry.code)) return QString::fromUtf8(entry.name);
    return lang_code;
}

void LanguageController::on_settings_language_changed(const QString& lang_code) {
    if (lang_code == current_language_) return;
    // Set before the translators and the scene change, so that bindings evaluated during
    // retranslate already read the new code; the translators come next because retranslate
    // evaluates the texts with whatever is installed.
    current_language_ = lang_code;
    install_translator(lang_code);
    if (engine_) engine_->retranslate();
    emit languageChanged(lang_code);
}

namespace {

// The labels of Qt's own file dialog (drawn by Qt Quick where the desktop offers none), which Qt
// ships no translations of: they are translated with the interface, in the dialog's context.
[[maybe_unused]] constexpr const char* QT_FILE_DIALOG_TEXTS[] = {
    QT_TRANSLATE_NOOP("FileDialog", "File name"),
    QT_TRANSLATE_NOOP("FileDialog", "Filter"),
};

}  // namespace

void LanguageController::install_translator(const QString& lang_code) {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
        translator_->deleteLater();
        // Stays null when the new language is English or its file does not load, which is what
        // installed_translator reports.
        translator_ = nullptr;
    }
    for (QTranslator* qt : qt_translators_) {
        QCoreApplication::removeTranslator(qt);
        qt->deleteLater();
    }
    qt_translators_.clear();
    if (lang_code == QLatin1String(DEFAULT_LANGUAGE)) return;
    // Qt's own texts first, so that the interface's translation wins where both have a text. Qt
    // names its files with an underscore (qtbase_pt_BR.qm).
    const QString qt_code = QString(lang_code).replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase_", "qtdeclarative_"}) {
        auto* qt = new QTranslator(app_);
        // load also tries shorter names, cut at underscores and dots, so "qtbase_pt_BR" can fall
        // back to "qtbase_pt". A missing Qt catalogue does not stop the interface's own
        // translation.
        if (qt->load(QLatin1String(catalogue) + qt_code, qt_folder)) {
            QCoreApplication::installTranslator(qt);
            qt_translators_.push_back(qt);
        } else {
            log.info("No Qt translation %s%s in %s", catalogue, qUtf8Printable(qt_code), qUtf8Printable(qt_folder));
            qt->deleteLater();
        }
    }
    const QString folder = translations_dir();
    auto* translator = new QTranslator(app_);
    if (!translator->load(QLatin1String(TRANSLATION_FILE_PREFIX) + lang_code, folder)) {
        log.warning("No translation file %s%s%s in %s; the interface is shown in English", TRANSLATION_FILE_PREFIX,
                    qUtf8Printable(lang_code), TRANSLATION_FILE_SUFFIX, qUtf8Printable(folder));
        translator->deleteLater();
        // Qt's own translators stay installed, so its dialogs can be in the chosen language while
        // the interface is in English.
        return;
    }
    // Qt searches the newest translator first, which is why this one is installed last.
    QCoreApplication::installTranslator(translator);
    translator_ = translator;
}

void register_language_controller_qml_type() {
    static std::once_flag once;
    // QML type registration is process-wide, so further calls, from any thread, do nothing.
    std::call_once(once, [] {
        qmlRegisterUncreatableType<LanguageController>(QML_CONTROLLERS_MODULE, 1, 0, QML_NAME,
                                                       QString::fromLatin1(QML_UNCREATABLE_REASON));
    });
}

}  // namespace vlr::controllers
