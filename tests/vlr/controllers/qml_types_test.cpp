/*
 * Feeds tiny QML documents to an engine and judges the type registration by whether they compile,
 * what errors they give and whether an object comes out. The fixture registers the types before
 * each test and gives it its own engine; the tests then build documents from an import line and a
 * type name. Most loops run over the registration tables, so a new row is tried without an edit
 * here, but the expected counts and the list of creatable types are written out by hand.
 */
#include "vlr/controllers/qml_types.h"

#include "vlr/controllers/theme_controller.h"
#include "vlr/models/settings/settings_model.h"

#include "support/settings_files.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vlr::controllers {
namespace {

// Compiles a QML document; returns "" when it is ready, otherwise its error texts.
std::string compile_errors(QQmlEngine& engine, const std::string& document) {
    // Nothing is instantiated here: a document can be ready and still fail in create(), so tests
    // that need a live object make their own component.
    QQmlComponent component(&engine);
    component.setData(QByteArray::fromStdString(document), QUrl());
    return component.isReady() ? "" : component.errorString().toStdString();
}

std::string import_line(const char* module) { return std::string("import ") + module + " 1.0\n"; }

class QmlTypes : public ::testing::Test {
protected:
    void SetUp() override {
        register_qml_types();
        register_qml_types();  // a second call makes nothing and breaks nothing
    }
    // Built before SetUp() runs, so the types are registered after the engine exists but before
    // any document imports them.
    QQmlEngine engine;
};

TEST_F(QmlTypes, EveryModuleCanBeImported) {
    // Without this count an empty module list would let the loop pass with nothing checked.
    ASSERT_EQ(qml_modules().size(), 5u);
    for (const char* module : qml_modules()) {
        SCOPED_TRACE(module);
        EXPECT_EQ(compile_errors(engine, "import QtQml\n" + import_line(module) + "QtObject {}\n"), "");
    }
}

TEST_F(QmlTypes, EveryRegisteredNameIsAPropertyType) {
    for (const QmlRegistration& row : qml_registrations()) {
        SCOPED_TRACE(std::string(row.module) + " " + row.name);
        // A null value needs no instance, so this works for uncreatable types too; only a name the
        // import doesn't supply as a type stops the document from compiling.
        EXPECT_EQ(compile_errors(engine, "import QtQml\n" + import_line(row.module) + "QtObject { property " +
                                             row.name + " value: null }\n"),
                  "");
    }
}

TEST_F(QmlTypes, UncreatableTypesReportWhereTheirInstanceComesFrom) {
    int with_reason = 0;
    for (const QmlRegistration& row : qml_registrations()) {
        SCOPED_TRACE(std::string(row.module) + " " + row.name);
        // The braces ask for a new object, as in "property var value: ThemeController {}", which
        // an uncreatable type refuses while compiling.
        const std::string errors = compile_errors(engine, "import QtQml\n" + import_line(row.module) +
                                                              "QtObject { property var value: " + row.name + " {} }\n");
        if (row.creatable) continue;
        EXPECT_NE(errors, "");
        // A row without a reason must still fail, but there is no text to look for.
        if (!row.uncreatable_reason) continue;
        ++with_reason;
        EXPECT_NE(errors.find(row.uncreatable_reason), std::string::npos) << errors;
    }
    // features.cut's TimelineBackend, ThemeController and both transcription controller rows, so far.
    EXPECT_EQ(with_reason, 4);
}

TEST_F(QmlTypes, TheCreatableTypesCanBeMadeByTheScene) {
    for (const auto& [module, name] :
         std::vector<std::pair<const char*, const char*>>{{"VLR.Models", "TaskManager"},
                                                          {"VLR.Models", "AppModel"},
                                                          {"VLR.Models", "SettingsModel"},
                                                          {"VLR.Models", "ExportFormModel"},
                                                          {"VLR.Models", "ExportExecutionModel"},
                                                          {"VLR.Models", "FrameImageCache"},
                                                          {"VLR.Components", "VideoTextureItem"}}) {
        SCOPED_TRACE(name);
        QQmlComponent component(&engine);
        component.setData(QByteArray::fromStdString(import_line(module)) + name + " {}\n", QUrl());
        // create() returns null on failure and otherwise hands the object to the caller, hence the
        // unique_ptr.
        std::unique_ptr<QObject> object(component.create());
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    }
}

TEST_F(QmlTypes, TheThemeControllerInstanceFromTheContextFitsItsType) {
    const test::SettingsFiles files = test::settings_scratch("qml_types_theme");
    models::SettingsModel settings(files.settings, files.keysets);
    ThemeController theme(qGuiApp, &settings);
    // Set before create(), because the binding looks the name up then. The context doesn't take
    // ownership; the created object is declared last and so goes before the theme it points to.
    engine.rootContext()->setContextProperty("themeController", &theme);
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml\nimport VLR.Controllers 1.0\n"
        "QtObject { property ThemeController theme: themeController; property string mode: theme.mode }\n",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("theme").value<QObject*>(), &theme);
    // The binding on theme.mode must pick up the change in the object that already exists.
    theme.setMode("dark");
    EXPECT_EQ(object->property("mode").toString(), "dark");
}

TEST_F(QmlTypes, TheRecoveryAndJoinClassesAreNoTypes) {
    for (const char* module : qml_modules()) {
        for (const char* name : {"RecoveryController", "RecoveryModel", "JoinModel"}) {
            SCOPED_TRACE(std::string(module) + " " + name);
            // Same document shape as for the registered names, so the type name is what makes it
            // fail.
            EXPECT_NE(compile_errors(engine, "import QtQml\n" + import_line(module) + "QtObject { property " + name +
                                                 " value: null }\n"),
                      "");
        }
    }
}

}  // namespace
}  // namespace vlr::controllers
