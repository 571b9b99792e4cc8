// The language of the user interface.
//
// At construction the controller picks the language (on a first start from the system locale,
// otherwise the stored "language" setting) and installs its translation file "vlr_<code>.qm" from
// the translations folder on the application, so the scene's first load is already translated.
// Afterwards it follows the settings model's language_changed: each change removes the previous
// translator, installs the new one, retranslates the QML engine and emits languageChanged. Its
// slot setLanguage changes the language only through the settings model.
//
//     LanguageController languages(app, &engine, &settings);
//     languages.setLanguage(" de ");   // settings store "de" -> German installed, retranslated,
//                                      // languageChanged("de")
//
// English is the source language: it has no file and installs no translator. A language whose
// file is missing shows the English source texts (with a warning in the log) while
// currentLanguage still reports the requested code. GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <array>
#include <optional>
#include <vector>

class QGuiApplication;
class QQmlApplicationEngine;
class QTranslator;

namespace vlr::models {
class SettingsModel;
}

namespace vlr::controllers {

struct LanguageEntry {
    const char* code;
    const char* name;  // the language's own name, UTF-8
};

// The selectable languages: English, Russian, then the others by code.
inline constexpr std::array<LanguageEntry, 23> AVAILABLE_LANGUAGES = {{
    {"en", "English"},    {"ru", "Русский"},     {"cs", "Čeština"},     {"da", "Dansk"},
    {"de", "Deutsch"},    {"es", "Español"},     {"fi", "Suomi"},       {"fr", "Français"},
    {"hi", "हिन्दी"},      {"hr", "Hrvatski"},    {"hu", "Magyar"},      {"it", "Italiano"},
    {"ja", "日本語"},     {"ko", "한국어"},      {"pl", "Polski"},      {"pt-BR", "Português (Brasil)"},
    {"sv", "Svenska"},    {"th", "ไทย"},         {"tr", "Türkçe"},      {"uk", "Українська"},
    {"vi", "Tiếng Việt"}, {"zh-CN", "简体中文"}, {"zh-TW", "繁體中文"},
}};
inline constexpr char DEFAULT_LANGUAGE[] = "en";
// A translation file is this prefix, the language code as it stands and ".qm".
inline constexpr char TRANSLATION_FILE_PREFIX[] = "vlr_";

// Whether `code` is one of the table's codes (exact comparison).
bool is_language_code(const QString& code);

// The language for a locale name of the form language_TERRITORY (as QLocale names them, e.g.
// "de_AT", "pt_BR", "fil_PH"): language and territory as a table code ("pt-BR"), else the
// language alone ("de"), else DEFAULT_LANGUAGE.
QString language_for_locale(const QString& locale_name);
// language_for_locale of the system locale's name.
QString detect_system_language();

// Optional constructor arguments.
struct LanguageControllerOptions {
    // The folder of the translation files; default the resource directory's "translations".
    std::optional<QString> translations_dir;
    // The system locale's name for first-start detection; default QLocale::system().name().
    std::optional<QString> system_locale;
};

class LanguageController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentLanguage READ _get_current_language NOTIFY languageChanged)
    // One map of "code" and "name" per table entry, in table order.
    Q_PROPERTY(QVariantList availableLanguages READ _get_available_languages CONSTANT)

public:
    // None of the objects is owned; all must outlive the controller.
    LanguageController(QGuiApplication* app, QQmlApplicationEngine* engine, models::SettingsModel* settings,
                       LanguageControllerOptions options = {});
    // Removes the translator it installed.
    ~LanguageController() override;

    QString _get_current_language() const { return current_language_; }
    QVariantList _get_available_languages() const;

    // The folder translations are loaded from (absolute, symbolic links resolved).
    QString translations_dir() const;
    // The translator installed by this controller, or null (English, or the file did not load).
    const QTranslator* installed_translator() const { return translator_; }

public slots:
    // Asks for a language by code (white space around it ignored): an unknown code or the one in
    // force does nothing; otherwise the settings model stores it and the switch follows.
    void setLanguage(const QString& lang_code);
    // The native name of a code (exact comparison), or the code itself.
    QString languageName(const QString& lang_code) const;

signals:
    void languageChanged(const QString& lang_code);

private:
    void on_settings_language_changed(const QString& lang_code);
    // Once the first start's questions are answered, a language that was detected (and is still
    // in force) is stored, so that later starts keep it.
    void store_detected_language();
    void install_translator(const QString& lang_code);

    QGuiApplication* app_;
    QQmlApplicationEngine* engine_;
    models::SettingsModel* settings_;
    std::optional<QString> translations_dir_;
    QTranslator* translator_ = nullptr;
    // Qt's own translations (its dialogs' buttons and labels, the names of keys), installed beside
    // the interface's.
    std::vector<QTranslator*> qt_translators_;
    QString current_language_;
    bool detected_ = false;  // current_language_ came from the system's locale
};

// "LanguageController" in "VLR.Controllers" 1.0, uncreatable (the shell passes the instance as the
// root's "languageController"). Made once per process.
void register_language_controller_qml_type();

}  // namespace vlr::controllers
