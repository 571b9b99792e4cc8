/*
 * Checks how the interface's language is chosen, switched, stored and shown, using real settings
 * files and the compiled translations. Most tests build a LanguageFixture, whose controller
 * installs a translator on the application, and then compare exact German or French texts with
 * what the program shows. Language changes are driven through the controller or directly through
 * the settings model, and a signal journal records in which order the switch and the save happen.
 * The translator is state of the whole application, so each fixture has to be gone before English
 * can be expected again. The last tests go over the language table itself: they compare the
 * translation files with the texts marked in the sources, and their characters with the glyphs of
 * the installed fonts.
 */
#include "vlr/controllers/language_controller.h"

#include "vlr/controllers/export_form_controller.h"

#include "vlr/core/json_io.h"
#include "vlr/core/shown_text.h"
#include "vlr/models/cuts/media_fixtures.h"
#include "vlr/models/cuts/undo_label_text.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/settings/settings_model.h"

#include "support/log_capture.h"
#include "support/settings_files.h"
#include "support/signal_recorder.h"
#include "support/translation_files.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vlr::controllers {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The logger name under which the line about a missing translation file is expected.
constexpr char LOGGER[] = "vlr.controllers.language_controller";
// One text of the hint table and its German and French translations.
constexpr char SOURCE[] = "Click Export to save your edited video";
// The typographic quotes belong to the translation. The tests compare whole UTF-8 strings, so a
// change of wording in the translation file has to be made here as well.
constexpr char GERMAN[] = "Klicken Sie auf „Exportieren“, um Ihr bearbeitetes Video zu speichern";
constexpr char FRENCH[] = "Cliquez sur Exporter pour enregistrer votre vidéo montée";

// Asks the application, not the controller, so the result depends on the translators installed at
// the moment of the call. With none that knows the text, Qt returns SOURCE itself, which is how
// the tests recognise English.
std::string shown() { return QCoreApplication::translate("HintManager", SOURCE).toStdString(); }

// The translation files the build compiled.
QString built_translations() { return QString::fromStdString((test::binary_dir() / "translations").string()); }

// A start of the program in small: settings on scratch files, then a controller that picks its
// language from them or from the given locale. Building it changes the language of the whole
// application until it is destroyed.
struct LanguageFixture {
    // `stored`: the stored language on a start that is not the first one; none: a first start on a
    // system with the locale `system_locale`.
    LanguageFixture(const std::string& name, std::optional<QString> stored, QString system_locale = "en_US",
                    QString translations = built_translations()) {
        files = test::settings_scratch(name);
        settings = std::make_unique<models::SettingsModel>(files.settings, files.keysets);
        // Answering both start-up questions is what ends the first start, so a stored language
        // comes with both answers. Without them the controller takes its language from
        // `system_locale`.
        if (stored) {
            settings->set_check_updates_on_startup(true);
            settings->set_allow_telemetry(false);
            settings->set_language(*stored);
        }
        // The controller receives plain pointers to the engine and the settings, so both must
        // exist before it and outlive it.
        languages = std::make_unique<LanguageController>(
            qGuiApp, &engine, settings.get(),
            LanguageControllerOptions{.translations_dir = translations, .system_locale = system_locale});
        // Connected after the settings are filled and the controller is built, so the journal
        // starts empty and holds only what a test causes itself.
        journal.on(languages.get(), &LanguageController::languageChanged,
                   [](const QString& code) { return "changed " + code.toStdString(); });
        journal.on(settings.get(), &models::SettingsModel::settings_saved, "saved");
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // controller goes while the engine and the settings it points to are still there.
    test::SettingsFiles files;
    QQmlApplicationEngine engine;
    std::unique_ptr<models::SettingsModel> settings;
    std::unique_ptr<LanguageController> languages;
    test::SignalRecorder journal;
};

// A match on language and territory comes first, then one on the language alone, and English is
// the last resort. So pt_BR gives pt-BR, de_AT falls back to de, and pt_PT ends at en because the
// table has no plain pt.
TEST(LanguageController, DetectsTheSystemLanguageByLanguageAndTerritoryThenLanguage) {
    // The odd forms have their reasons: fil_PH must not be taken for fi because of its first
    // letters, an encoding suffix as in sv_SE.UTF-8 is ignored, a hyphen works like an underscore,
    // and "C" or an empty locale means English.
    const std::vector<std::pair<QString, std::string>> cases = {
        {"de_AT", "de"},    {"de_DE", "de"},    {"pt_BR", "pt-BR"},    {"pt_PT", "en"},
        {"zh_CN", "zh-CN"}, {"zh_TW", "zh-TW"}, {"zh_HK", "en"},       {"fil_PH", "en"},
        {"fi_FI", "fi"},    {"en_US", "en"},    {"sv_SE.UTF-8", "sv"}, {"uk_UA", "uk"},
        {"ja_JP", "ja"},    {"ru", "ru"},       {"C", "en"},           {"", "en"},
        {"xx_YY", "en"},    {"pt-BR", "pt-BR"}, {"hi_IN", "hi"},       {"th_TH", "th"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(language_for_locale(locale).toStdString(), code) << locale.toStdString();
}

TEST(LanguageController, OffersTheTwentyThreeLanguagesWithTheirOwnNames) {
    LanguageFixture f("language_table", "en");
    const QVariantList languages = f.languages->property("availableLanguages").toList();
    // Fatal on purpose: the lines below index into the list and would read outside an empty one.
    ASSERT_EQ(languages.size(), 23);
    EXPECT_EQ(languages.front().toMap(), (QVariantMap{{"code", "en"}, {"name", "English"}}));
    EXPECT_EQ(languages[1].toMap().value("code"), "ru");
    EXPECT_EQ(languages.back().toMap(), (QVariantMap{{"code", "zh-TW"}, {"name", "繁體中文"}}));
    EXPECT_EQ(f.languages->languageName("ja"), "日本語");
    EXPECT_EQ(f.languages->languageName("vi"), QString::fromUtf8("Ti\u1EBFng Vi\u1EC7t"));
    // Codes are looked up with their exact case. One that is not found comes back unchanged
    // instead of as an empty name.
    EXPECT_EQ(f.languages->languageName("pt-br"), "pt-br");
    EXPECT_EQ(f.languages->languageName("xx"), "xx");
}

TEST(LanguageController, AFirstStartInstallsTheDetectedLanguage) {
    // `translated` is false where detection ends at English, because English is the source text
    // and needs no translator.
    struct Case {
        QString locale;
        std::string code;
        bool translated;
    };
    for (const Case& c : std::vector<Case>{{"de_AT", "de", true}, {"pt_BR", "pt-BR", true}, {"fil_PH", "en", false}}) {
        SCOPED_TRACE(c.locale.toStdString());
        // Lives for one pass only, so the translator of one locale is removed before the next
        // locale is tried.
        LanguageFixture f("language_first_start", std::nullopt, c.locale);
        EXPECT_EQ(f.languages->_get_current_language().toStdString(), c.code);
        EXPECT_EQ(f.languages->installed_translator() != nullptr, c.translated);
        if (c.code == "de") EXPECT_EQ(shown(), GERMAN);
        if (!c.translated) EXPECT_EQ(shown(), SOURCE);
        EXPECT_EQ(f.settings->language(), "en");  // nothing is written at start-up
    }
    EXPECT_EQ(shown(), SOURCE);  // each controller takes its translator away with it
}

// The detected language is stored once the first start's two questions are answered, without a
// switch, so that the next start shows it too.
TEST(LanguageController, AnsweringTheFirstStartsQuestionsKeepsTheDetectedLanguage) {
    {
        LanguageFixture f("language_first_answers", std::nullopt, "de_AT");
        // One answer alone does not end the first start, so the detected language must not be
        // stored yet.
        f.settings->set_check_updates_on_startup(true);
        EXPECT_EQ(f.settings->language(), "en");  // still a first start
        f.settings->set_allow_telemetry(false);
        EXPECT_EQ(f.settings->language(), "de");
        // Three saves: the two answers and then the detected language, which the second answer
        // causes to be stored. There is no "changed de", since German was already in use.
        EXPECT_EQ(f.journal.take(), (Strings{"saved", "saved", "saved"}));
        EXPECT_EQ(shown(), GERMAN);

        // A second model on the same files stands for the next start. It reads them while the
        // first model still lives, so the values must have been written by now.
        models::SettingsModel later(f.files.settings, f.files.keysets);
        EXPECT_FALSE(later.is_first_boot());
        EXPECT_EQ(later.language(), "de");
    }

    // A language chosen during the first start is the one kept.
    LanguageFixture chosen("language_first_choice", std::nullopt, "de_AT");
    // The setting already holds "en", so this choice causes no change there. The controller still
    // has to go by it: if the second answer stored the detected language, "de" would replace what
    // the user picked.
    chosen.languages->setLanguage("en");
    chosen.settings->set_check_updates_on_startup(false);
    chosen.settings->set_allow_telemetry(false);
    EXPECT_EQ(chosen.settings->language(), "en");
    EXPECT_EQ(shown(), SOURCE);
}

// The system locale is German here, to show that it has no say once a language is stored.
TEST(LanguageController, ALaterStartInstallsTheStoredLanguageSilently) {
    LanguageFixture f("language_stored", "fr", "de_DE");
    EXPECT_EQ(f.languages->_get_current_language(), "fr");
    EXPECT_EQ(shown(), FRENCH);
    EXPECT_TRUE(f.journal.take().empty());
}

TEST(LanguageController, SwitchingAtRunTimeGoesThroughTheSettings) {
    LanguageFixture f("language_switch", "fr");
    // The spaces around the code are trimmed before it is looked up and stored.
    f.languages->setLanguage("  de ");
    EXPECT_EQ(f.journal.take(), (Strings{"changed de", "saved"}));  // switched inside the setter
    EXPECT_EQ(f.settings->language(), "de");
    EXPECT_EQ(shown(), GERMAN);

    // None of these may switch or save: "de" is already in use, "" and "xx" are not in the table,
    // and "DE" and "pt-br" differ from the table's codes in case.
    for (const char* ignored : {"de", "DE", "", "xx", "pt-br"}) {
        SCOPED_TRACE(ignored);
        f.languages->setLanguage(ignored);
        EXPECT_TRUE(f.journal.take().empty());
    }

    f.languages->setLanguage("en");
    EXPECT_EQ(f.journal.take(), (Strings{"changed en", "saved"}));
    // Switching to English means removing the translator, not loading another one.
    EXPECT_EQ(f.languages->installed_translator(), nullptr);
    EXPECT_EQ(shown(), SOURCE);

    // Whoever sets the language on the settings model switches the interface as well.
    f.settings->set_language("pt-BR");
    // The same order as through setLanguage: the controller reacts to the change in the settings
    // model, and the save is reported after that.
    EXPECT_EQ(f.journal.take(), (Strings{"changed pt-BR", "saved"}));
    ASSERT_NE(f.languages->installed_translator(), nullptr);
    // The file name is built from the code as the table writes it, with the hyphen and the
    // capitals.
    EXPECT_TRUE(f.languages->installed_translator()->filePath().endsWith("/vlr_pt-BR.qm"));
}

TEST(LanguageController, ALanguageWithoutItsFileFallsBackToEnglishWithALogLine) {
    const fs::path folder = test::scratch_dir("language_partial");
    // Only German is put in the folder, so any other language lacks its file. copy_file throws
    // when the target exists, so the scratch folder must not contain it yet.
    fs::copy_file(test::binary_dir() / "translations" / "vlr_de.qm", folder / "vlr_de.qm");
    LanguageFixture f("language_missing", "de", "en_US", QString::fromStdString(folder.string()));
    EXPECT_EQ(shown(), GERMAN);
    test::LogCapture log;
    f.languages->setLanguage("th");
    // The missing file does not undo the switch: the new code is announced, saved and reported as
    // current, and only the texts fall back.
    EXPECT_EQ(f.journal.take(), (Strings{"changed th", "saved"}));
    EXPECT_EQ(f.languages->_get_current_language(), "th");
    EXPECT_EQ(f.languages->installed_translator(), nullptr);
    EXPECT_EQ(shown(), SOURCE);  // English, not the German of before
    EXPECT_TRUE(log.has_message(LOGGER, "No translation file vlr_th.qm in " + folder.string())) << log.lines().size();

    // A code outside the table that reaches the settings another way is taken as it is.
    f.settings->set_language("xx");
    EXPECT_EQ(f.languages->_get_current_language(), "xx");
    EXPECT_EQ(f.languages->languageName("xx"), "xx");
}

// The language in use (de, detected) and the stored one (en) differ here. A request must be
// compared with the one in use: compared with the stored one, "en" would look like no change and
// the interface would stay German.
TEST(LanguageController, ARequestForTheStoredLanguageSwitchesAwayFromADetectedOne) {
    LanguageFixture f("language_detected", std::nullopt, "de_CH");
    ASSERT_EQ(f.languages->_get_current_language(), "de");
    ASSERT_EQ(f.settings->language(), "en");
    f.languages->setLanguage("en");
    EXPECT_EQ(f.journal.take(), (Strings{"changed en"}));  // the setting already holds it: no write
    EXPECT_EQ(shown(), SOURCE);
}

TEST(LanguageController, ASwitchRetranslatesTheVisibleScene) {
    LanguageFixture f("language_scene", "en");
    QQmlComponent component(&f.engine);
    // Uses the same context and text as shown(), so the same constants apply. The component
    // belongs to the engine given to the controller, because QML evaluates its translated bindings
    // again per engine and only when that engine is told to retranslate.
    component.setData(R"(import QtQuick
Text { text: qsTranslate("HintManager", "Click Export to save your edited video") })",
                      QUrl());
    // The object is created once and kept through both switches, so a new text can only come from
    // its binding being evaluated again.
    std::unique_ptr<QObject> text(component.create());
    ASSERT_NE(text, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(text->property("text").toString().toStdString(), SOURCE);
    f.languages->setLanguage("de");
    EXPECT_EQ(text->property("text").toString().toStdString(), GERMAN);
    f.languages->setLanguage("fr");
    EXPECT_EQ(text->property("text").toString().toStdString(), FRENCH);
}

// What the program keeps in English (the undo steps' labels, the texts of its parts inside a
// message) and the names of keys are shown in the interface's language.
TEST(LanguageController, StoredLabelsAndTheTextsOfThePartsAreShownInTheLanguage) {
    LanguageFixture f("language_shown_texts", "de");
    using namespace models::undo_labels;
    // Each row holds a label, its German text and its French text. The rows cover the plural (8
    // Schnitte, 1 Schnitt), both time formats (1.5 becomes 1.50, 61.2 becomes 01:01.200),
    // selections with and without a range, and a label of unknown form, which is shown as it is.
    const std::vector<std::tuple<models::UndoLabel, std::string, std::string>> labels = {
        {cut_pauses(models::PauseKind::All, 8), "Alle Pausen schneiden (8 Schnitte)",
         "Couper toutes les pauses (8 coupes)"},
        {detection(models::DetectionKind::BlackFrames, 1), "Schwarzbilder schneiden (1 Schnitt)",
         "Couper les images noires (1 coupe)"},
        {add_cut_range(1.5, 3.25), "Schnitt hinzufügen 1.50-3.25", "Ajouter une coupe 1.50-3.25"},
        {keep_sentence(61.2, 62.0), "Satz behalten 01:01.200-01:02.000", "Conserver la phrase 01:01.200-01:02.000"},
        {cut_unselected(std::pair{0.0, 2.5}), "Nur Auswahl behalten 00:00.000-00:02.500",
         "Conserver uniquement 00:00.000-00:02.500"},
        {cut_unselected(std::nullopt), "Nicht Ausgewähltes schneiden", "Couper hors de la sélection"},
        {uncut_selection(std::nullopt), "Auswahl wiederherstellen", "Rétablir la sélection"},
        {transcribe_again(), "Erneut transkribieren", "Transcrire à nouveau"},
        {clear_cuts(3), "3 Schnitte entfernen", "Effacer 3 coupes"},
        {models::UndoLabel("A label of no known form"), "A label of no known form", "A label of no known form"},
    };
    for (const auto& [label, german, french] : labels)
        EXPECT_EQ(models::shown_undo_label(label).toStdString(), german) << label.text;

    // A project file holds the steps' English texts only: a reopened history shows them in the
    // language as well.
    models::UndoManager undo;
    // Does nothing, because the test only reads the history and never undoes or redoes a step. The
    // import is given it for the target "cuts", which the entries name.
    const auto applier = [](const models::UndoStatePtr&) {};
    undo.import_state(json_loads(R"json({"index": 3, "entries": [
        {"kind": "state", "target": "cuts", "label": "Cut speechless sections (4 cuts)", "before": {}, "after": {}},
        {"kind": "state", "target": "cuts", "label": "Remove cut 0.40-0.80", "before": {}, "after": {}},
        {"kind": "state", "target": "cuts", "label": "Cut 00:01.000-00:02.000", "before": {}, "after": {}}]})json"),
                      {{"cuts", applier}});
    Strings history;
    for (const auto& entry : undo.history_entries())
        history.push_back(models::shown_undo_label(entry.label).toStdString());
    // The history lists the newest step first, so the order is the reverse of the file's. The
    // index 3 means that all three steps are applied.
    EXPECT_EQ(history, (Strings{"Schneiden 00:01.000-00:02.000", "Schnitt entfernen 0.40-0.80",
                                "Stellen ohne Sprache schneiden (4 Schnitte)"}));
    EXPECT_EQ(json_dumps(undo.export_state()["entries"][1]["label"]), R"("Remove cut 0.40-0.80")") << "stored as read";

    // The engine's and the export's failures, made from their kinds and values.
    using splicora::FailureKind;
    // Each failure carries a kind, its values and in one case an errno. The third row translates
    // only the reason after the colon, and the last stays English in both languages. French puts a
    // space before the colon, so the punctuation belongs to the translation too.
    const std::vector<std::tuple<splicora::Failure, std::string, std::string>> failures = {
        {{FailureKind::FolderPermissionDenied, {"/out"}},
         "In /out kann nicht geschrieben werden: Zugriff verweigert",
         "Impossible d’écrire dans /out : permission refusée"},
        {{FailureKind::JoinResolutionDiffers, {"b.mp4", "96x64", "64x48"}},
         "b.mp4 kann nicht angefügt werden: Die Auflösung 96x64 weicht von 64x48 ab",
         "Impossible d’assembler b.mp4 : la résolution 96x64 diffère de 64x48"},
        {{FailureKind::CannotWriteFile, {"/o/a.mp4", "Permission denied"}, EACCES},
         "Cannot write '/o/a.mp4': Zugriff verweigert",
         "Cannot write '/o/a.mp4' : permission refusée"},
        {{FailureKind::SourceFileGone, {"/s/a.mp4"}},
         "The source file /s/a.mp4 is no longer there",
         "The source file /s/a.mp4 is no longer there"},
    };
    for (const auto& [failure, german, french] : failures)
        EXPECT_EQ(shown_failure(failure).toStdString(), german) << failure.message();
    EXPECT_EQ(shown_bug_report_request("help@example.org").toStdString(),
              "Wenn das Problem bleibt, senden Sie einen Fehlerbericht an help@example.org");
    // What reaches the program as text only.
    const std::vector<std::pair<std::string, std::string>> messages = {
        {"Failed to save project: /p/a.vlrproj: Permission denied",
         "Das Projekt konnte nicht gespeichert werden: /p/a.vlrproj: Zugriff verweigert"},
        {"Network error: Could not resolve host: api.example.org",
         "Netzwerkfehler: Der Server api.example.org wurde nicht gefunden"},
        {"VAD error: bad input", "Die Spracherkennung ist fehlgeschlagen: bad input"},
    };
    // Only the finished English sentence is available here, so it is recognised by its form. Known
    // parts are translated, such as "Permission denied" at the end, while paths, host names and
    // unknown details like "bad input" pass through unchanged.
    for (const auto& [english, german] : messages)
        EXPECT_EQ(shown_text(QString::fromStdString(english)).toStdString(), german);
    // Key names are translated one by one within a combination: Ctrl+Left becomes Strg+Links.
    EXPECT_EQ(f.settings->shortcut_display_text("Space").toStdString(), "Leertaste");
    EXPECT_EQ(f.settings->shortcut_display_text("Ctrl+Left").toStdString(), "Strg+Links");

    // The labels and failures are the same objects as before the switch. Their language is
    // therefore settled when they are shown, not when they are made.
    f.languages->setLanguage("fr");
    for (const auto& [label, german, french] : labels)
        EXPECT_EQ(models::shown_undo_label(label).toStdString(), french) << label.text;
    for (const auto& [failure, german, french] : failures)
        EXPECT_EQ(shown_failure(failure).toStdString(), french) << failure.message();
}

// The export form's messages made from values (the keyframe notice, a missing folder) are shown in
// the interface's language with their values, and made again in the new language when it changes.
TEST(LanguageController, TheExportFormsMessagesAreShownInTheLanguage) {
    LanguageFixture f("language_export_form", "de");
    // 6 s at 25 fps with a keyframe every 2 s.
    const auto media = models::test_media::open(
        "language_gop2_6s.mp4",
        {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=6", "-c:v", "libx264", "-preset", "ultrafast",
         "-bf", "0", "-g", "50", "-keyint_min", "50", "-sc_threshold", "0", "-pix_fmt", "yuv420p"});
    // The messages below depend on keyframes at exactly 0, 2 and 4 s. A group of 50 frames at 25
    // fps gives that spacing, and the scene-cut threshold of 0 keeps the encoder from adding
    // keyframes in between.
    ASSERT_TRUE(media);
    models::ExportFormModel form;
    models::ExportConfigurationModel configuration;
    // Holds plain pointers to the form, the configuration and the settings. It is declared after
    // them and so is destroyed before them.
    ExportFormController controller(&form, &configuration, f.settings.get());
    form.reset_to_defaults(media);
    form.set_output_path((test::scratch_dir("language_export_form") / "out.mp4").string());
    // The groups of pictures run 0-2, 2-4 and 4-6 s. Neither 1.0-1.5 nor 2.5-4.5 contains a whole
    // one, so both cuts stay in the export: 0.5 + 2.0 = 2.5 s.
    form.set_cuts(std::vector<std::pair<double, double>>{{1.0, 1.5}, {2.5, 4.5}});
    form.set_video_mode(splicora::VideoExportMode::KEYFRAMES);
    EXPECT_EQ(controller._get_validation_warnings(),
              (QVariantList{"„Nur Keyframes“ behält jedes behaltene Bild, daher bleiben 2 Schnitte ohne ganze "
                            "Bildgruppe darin im Export (2.5 s). Wählen Sie „Splicora (Qualität erhalten)“, um an "
                            "den genauen Bildern zu schneiden."}));
    // The cut 0.5-4.5 contains the whole group 2-4, so 2 of its 4 s are removed and 2.0 s remain.
    // The cut 5.0-5.2 contains no group and remains with 0.20 s. Together the export is 2.2 s
    // longer than the edit.
    form.set_cuts(std::vector<std::pair<double, double>>{{0.5, 4.5}, {5.0, 5.2}});
    EXPECT_EQ(form.keyframe_mode_notice(),
              "„Nur Keyframes“ behält jedes behaltene Bild, daher bleibt 1 Schnitt ohne ganze Bildgruppe darin im "
              "Export (0.20 s); da die Enden der anderen Schnitte auf Keyframes fallen, ist der Export 2.2 s länger "
              "als die Bearbeitung. Wählen Sie „Splicora (Qualität erhalten)“, um an den genauen Bildern zu "
              "schneiden.");

    // Nothing on the form is touched after this call, so the notice has to be made again because
    // of the language change alone.
    f.languages->setLanguage("fr");
    const QVariantList french{
        "« Images clés uniquement » garde chaque image conservée : 1 coupe sans groupe d’images entier à "
        "l’intérieur reste donc dans l’export (0.20 s) ; avec les bouts des autres coupes sur des images clés, "
        "l’export dure 2.2 s de plus que le montage. Choisissez « Splicora (qualité préservée) » pour couper aux "
        "images exactes."};
    // The form follows once the new translator is in place (on the next turn of the event loop).
    for (int turn = 0; turn < 10 && controller._get_validation_warnings() != french; ++turn)
        QCoreApplication::processEvents();
    // The loop above gives up after ten turns, so a notice that never changes fails here instead
    // of hanging the test.
    EXPECT_EQ(controller._get_validation_warnings(), french);
    // This message is made after the switch, so it is French at once. It names the folder without
    // the file name.
    form.set_output_path("/no/such/folder/out.mp4");
    EXPECT_EQ(form.choice_errors().at(0),
              "Le dossier /no/such/folder n’existe pas. Choisissez un dossier existant pour le fichier exporté.");
}

// In English a failure is shown as its English message, whatever its kind: the texts the interface
// translates are the engine's own.
TEST(LanguageController, AFailureInEnglishIsItsMessage) {
    LanguageFixture f("language_failures_english", "en");
    // Walks the enumeration by number, so it relies on None being the first kind and
    // CannotWriteFile the last. A kind added after CannotWriteFile is covered only when the bound
    // is moved.
    for (int k = static_cast<int>(splicora::FailureKind::None);
         k <= static_cast<int>(splicora::FailureKind::CannotWriteFile); ++k) {
        // Every kind gets the same four values and the same errno, however many of them its
        // message uses.
        const splicora::Failure failure{
            static_cast<splicora::FailureKind>(k), {"a.mp4", "Permission denied", "x", "y"}, EACCES};
        EXPECT_EQ(shown_failure(failure).toStdString(), failure.message()) << k;
    }
}

// The texts the sources and the scene mark for translation, found as scripts/translations finds
// them (lupdate over src and qml).
std::vector<test::TranslationEntry> texts_marked_in_the_sources() {
    const fs::path probe = test::scratch_dir("language_sources") / "vlr_probe.ts";
    // lupdate merges into a file that exists, so one left from an earlier run could influence the
    // result. Removing a file that is not there is no error.
    fs::remove(probe);
    QProcess lupdate;
    // "src" and "qml" are passed as relative paths, so lupdate must run from the source folder.
    lupdate.setWorkingDirectory(QString::fromStdString(test::source_dir().string()));
    lupdate.start(VLR_LUPDATE,
                  {"-silent", "-locations", "none", "-no-obsolete", "-source-language", "en", "-target-language", "de",
                   "-extensions", "cpp,h,qml,js", "src", "qml", "-ts", QString::fromStdString(probe.string())});
    // Allows two minutes in place of Qt's default of 30 seconds. It also returns false when the
    // program could not be started.
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    // GoogleTest's fatal ASSERT macros work only in functions that return nothing, so the checks
    // here are EXPECTs and the caller receives whatever was read.
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    std::string error;
    std::vector<test::TranslationEntry> texts = test::read_translation_file(probe, &error);
    EXPECT_FALSE(texts.empty()) << error;
    return texts;
}

// Every language of the table has its file, and the file translates every text the interface
// marks for translation: none is missing, left unfinished or empty, and each keeps the places
// (%1, %2, ...) and the line breaks of its English text.
TEST(LanguageController, EveryLanguageTranslatesEveryTextOfTheInterface) {
    LanguageFixture f("language_files", "en");
    // A text is identified by its context and its English source together, since the same words
    // can be translated differently in two contexts. The separator character keeps the two parts
    // from running into each other.
    const auto key = [](const test::TranslationEntry& e) { return e.context + u'\x1f' + e.source; };
    const std::vector<test::TranslationEntry> marked = texts_marked_in_the_sources();
    // Matches a numbered place by its first digit. A plural's %n is not covered.
    const QRegularExpression place(QStringLiteral("%\\d"));
    // Faults are gathered over all languages and compared once at the end, so a single run lists
    // everything there is to repair.
    std::string faults;
    for (const QVariant& language : f.languages->property("availableLanguages").toList()) {
        const std::string code = language.toMap().value("code").toString().toStdString();
        if (code == "en") continue;
        std::string error;
        const std::vector<test::TranslationEntry> entries = test::translation_entries(code, &error);
        if (entries.empty()) faults += code + ": no texts " + error + "\n";
        QSet<QString> present;
        for (const test::TranslationEntry& e : entries) present.insert(key(e));
        // Looks from the sources to the file, to find texts without an entry. The loop after it
        // looks at the file's own entries, including those that the sources do not mark.
        for (const test::TranslationEntry& m : marked)
            if (!present.contains(key(m)))
                faults += code + " " + m.context.toStdString() + ": " + m.source.toStdString() + " (missing)\n";
        for (const test::TranslationEntry& e : entries) {
            // The order of the places may change, as another language's grammar can require. Each
            // one found in the English text only has to occur somewhere in the translation.
            bool places_kept = true;
            for (auto it = place.globalMatch(e.source); it.hasNext();)
                if (!e.translation.contains(it.next().captured())) places_kept = false;
            // An empty state marks a finished entry. Any other state is a fault even if a
            // translation is present, and is printed in brackets in the report.
            if (!e.state.isEmpty() || e.translation.trimmed().isEmpty() || !places_kept ||
                e.source.count('\n') != e.translation.count('\n'))
                faults += code + " " + e.context.toStdString() + ": " + e.source.toStdString() + " -> " +
                          (e.state.isEmpty() ? "" : "(" + e.state.toStdString() + ") ") + e.translation.toStdString() +
                          "\n";
        }
    }
    EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace vlr::controllers

namespace vlr::controllers {
namespace {

// The code points that the installed fonts draw, as fontconfig reports them: ranges "20-7e" and
// single points "a0", in hexadecimal.
std::vector<std::pair<char32_t, char32_t>> installed_glyphs() {
    // Prints the character set of each installed font on a line of its own. The split on
    // whitespace below then joins the sets of all fonts into one list.
    const auto listed = test::run_process({"fc-list", "--format", "%{charset}\n"});
    EXPECT_EQ(listed.exit_code, 0) << listed.err;
    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (const QString& item :
         QString::fromStdString(listed.out).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        const QStringList ends = item.split('-');
        bool ok_first = false;
        // A single point has no second end to parse, so it counts as read from the start. "20-7e"
        // gives the range 0x20 to 0x7e, and "a0" gives 0xa0 for both ends. An item with more than
        // two parts leaves this false and is dropped.
        bool ok_last = ends.size() == 1;
        const char32_t first = ends[0].toUInt(&ok_first, 16);
        const char32_t last = ends.size() == 2 ? ends[1].toUInt(&ok_last, 16) : first;
        if (ok_first && ok_last) ranges.emplace_back(first, last);
    }
    // Fonts share many characters, so the ranges may overlap and are in no particular order.
    return ranges;
}

// Every language of the list draws: each character of its translations, and its own name in the
// list of languages, has a glyph in a font the set-up installs (no empty boxes).
TEST(LanguageController, EveryLanguagesTextsHaveGlyphsInTheInstalledFonts) {
    LanguageFixture f("language_glyphs", "en");
    const auto ranges = installed_glyphs();
    // Without any range every character would be reported as missing, which would hide the real
    // cause.
    ASSERT_FALSE(ranges.empty());
    // Goes through the ranges one by one, because they are neither sorted nor merged. It is enough
    // that one font has the character; a text may draw from several.
    const auto drawn = [&](char32_t c) {
        return std::any_of(ranges.begin(), ranges.end(), [c](const auto& r) { return r.first <= c && c <= r.second; });
    };
    std::string faults;
    for (const QVariant& language : f.languages->property("availableLanguages").toList()) {
        const QString code = language.toMap().value("code").toString();
        // The language's own name is checked for English too, whose translations are skipped
        // below.
        QStringList texts{language.toMap().value("name").toString()};
        if (code != "en")
            for (const test::TranslationEntry& e : test::translation_entries(code.toStdString()))
                texts << e.translation;
        // A set, so a character counts once per language however often it is used.
        QSet<char32_t> missing;
        // The texts are read as UCS-4, so a character beyond 16 bits is looked up as one code
        // point and not as two surrogates.
        for (const QString& text : texts)
            for (const char32_t c : text.toUcs4()) {
                // Spaces, line breaks and the direction marks draw nothing of their own.
                const QChar::Category category = QChar::category(c);
                if (category == QChar::Separator_Space || category == QChar::Other_Control ||
                    category == QChar::Other_Format || category == QChar::Separator_Line ||
                    category == QChar::Separator_Paragraph)
                    continue;
                if (!drawn(c)) missing.insert(c);
            }
        if (!missing.isEmpty()) {
            faults +=
                code.toStdString() + ": " + std::to_string(missing.size()) + " characters without a glyph, such as";
            // At most eight characters are printed, while the number before them counts all. A
            // QSet has no fixed order, so the examples can differ between runs. The counter hides
            // the function shown() within this block.
            int shown = 0;
            for (const char32_t c : missing) {
                if (++shown > 8) break;
                faults += " " + QString::fromUcs4(&c, 1).toStdString();
            }
            faults += "\n";
        }
    }
    EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace vlr::controllers
