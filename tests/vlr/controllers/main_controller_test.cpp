#include "vlr/controllers/main_controller.h"

#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/app_model.h"

#include "vlr/controllers/update_controller.h"
#include "vlr/core/json_io.h"
#include "vlr/core/version.h"
#include "vlr/models/hints/feedback_service.h"
#include "vlr/models/hints/telemetry_service.h"

#include "support/fixtures.h"
#include "support/local_http_server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlr::controllers {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Records what start-up hands over and ends the event loop on the first request.
struct Journal {
    Strings events;
    bool in_event_loop = false;
};

class RecordingWorkspace : public StartupWorkspace {
public:
    explicit RecordingWorkspace(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void openMedia(const QString& path) override { record("media " + path.toStdString()); }
    void loadProjectFrom(const QString& path) override { record("project " + path.toStdString()); }
    void shutdown() override { journal_->events.push_back("shutdown"); }

private:
    void record(std::string event) {
        journal_->events.push_back(std::move(event));
        journal_->in_event_loop = QThread::currentThread()->loopLevel() > 0;
        QCoreApplication::exit(7);
    }
    std::shared_ptr<Journal> journal_;
};

QString scene_folder() { return QString::fromStdString((test::source_dir() / "qml").string()); }

MainController::Options options_with(std::shared_ptr<Journal> journal, std::optional<QString> file = {}) {
    MainController::Options options;
    options.qml_path = scene_folder();
    options.initial_file = std::move(file);
    options.workspace = std::make_unique<RecordingWorkspace>(std::move(journal));
    return options;
}

TEST(MainController, OpensTheStartupFileOnTheFirstPassOfTheEventLoop) {
    struct Case {
        QString file;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/footage/clip.mp4", "media /footage/clip.mp4"},
        {"/footage/talk.vlrproj", "project /footage/talk.vlrproj"},
        {"/footage/TALK.VlrProj", "project /footage/TALK.VlrProj"},
        {"/footage", "media /footage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        auto journal = std::make_shared<Journal>();
        auto options = options_with(journal, c.file);
        options.restore_window_geometry = [journal](QObject* root) {
            journal->events.push_back(root ? "restore geometry" : "restore geometry without root");
        };
        options.announce_start = [journal] { journal->events.push_back("announce start"); };
        MainController controller(qGuiApp, std::move(options));
        EXPECT_TRUE(journal->events.empty());  // the constructor opens nothing
        EXPECT_EQ(controller.initial_file(), c.file);

        EXPECT_EQ(controller.exec(), 7);
        EXPECT_FALSE(controller.initial_file());
        EXPECT_EQ(journal->events, (Strings{"restore geometry", "announce start", c.expected, "shutdown"}));
        EXPECT_TRUE(journal->in_event_loop);
    }
}

TEST(MainController, WithoutAStartupFileNothingIsOpenedAndTheLoopResultIsReturned) {
    auto journal = std::make_shared<Journal>();
    {
        MainController controller(qGuiApp, options_with(journal));
        QTimer::singleShot(0, qGuiApp, [] { QCoreApplication::quit(); });
        EXPECT_EQ(controller.exec(), 0);
        EXPECT_EQ(journal->events, (Strings{"shutdown"}));  // once, on about-to-quit
    }
    EXPECT_EQ(journal->events, (Strings{"shutdown"}));
}

TEST(MainController, BuildsTheSceneFromTheQmlFolderWithItsInitialProperties) {
    auto journal = std::make_shared<Journal>();
    QObject settings;
    auto options = options_with(journal);
    options.root_properties = {{"settingsModel", QVariant::fromValue(&settings)}};
    QPointer<QObject> root;
    {
        MainController controller(qGuiApp, std::move(options));
        auto* window = qobject_cast<QQuickWindow*>(controller.root_object());
        ASSERT_NE(window, nullptr);
        root = window;
        EXPECT_EQ(window->title(), "Vellaro");
        EXPECT_EQ(window->property("settingsModel").value<QObject*>(), &settings);
        EXPECT_EQ(window->property("updateController").value<QObject*>(), controller.update_controller());
        EXPECT_EQ(window->property("feedbackService").value<QObject*>(), controller.feedback());
        EXPECT_NE(controller.update_controller(), nullptr);
        EXPECT_NE(controller.feedback(), nullptr);
        for (const char* name :
             {"appWorkspaceController", "transcriptionController", "themeController", "languageController"}) {
            SCOPED_TRACE(name);
            const QVariant value = window->property(name);
            EXPECT_TRUE(value.isValid());
            EXPECT_TRUE(value.isNull());
        }
        EXPECT_EQ(controller.qml_path(), scene_folder());
        EXPECT_TRUE(controller.engine()->importPathList().contains(scene_folder()));
    }
    EXPECT_EQ(journal->events, (Strings{"shutdown"}));  // destroyed without running the loop
    EXPECT_TRUE(root.isNull());                         // the root goes with the controller, not after its engine
}

TEST(MainController, TheStartIsAnnouncedToTelemetryOnlyWhenTheUserAllowedIt) {
    test::LocalHttpServer server;
    server.route("/api/v1/telemetry/event", test::LocalHttpServer::answer(204, ""));
    setenv("VLR_API_URL", server.base_url().c_str(), 1);
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        const fs::path dir = test::scratch_dir("telemetry_start");
        models::SettingsModel settings(dir / "settings.conf", dir / "keysets");
        if (allowed) settings.set_allow_telemetry(true);
        auto options = options_with(std::make_shared<Journal>());
        options.settings = &settings;
        MainController controller(qGuiApp, std::move(options));
        ASSERT_NE(controller.telemetry(), nullptr);
        QTimer::singleShot(0, qGuiApp, [] { QCoreApplication::quit(); });
        EXPECT_EQ(controller.exec(), 0);
        QThreadPool::globalInstance()->waitForDone();
    }
    unsetenv("VLR_API_URL");
    const auto requests = server.received();
    ASSERT_EQ(requests.size(), 1u);
    const Json body = json_loads(requests[0].body);
    EXPECT_EQ(body["event_type"], "app_start");
    EXPECT_EQ(body["data"], APP_VERSION);
}

TEST(MainController, AQmlFolderGivenRelativeToTheWorkingDirectoryIsFound) {
    const fs::path relative = fs::relative(scene_folder().toStdString(), fs::current_path());
    ASSERT_TRUE(relative.is_relative());
    auto options = options_with(std::make_shared<Journal>());
    options.qml_path = QString::fromStdString(relative.string());
    MainController controller(qGuiApp, std::move(options));
    EXPECT_NE(controller.root_object(), nullptr);
}

TEST(MainController, ShowsTheWindowAtTheSavedGeometryAndStoresItAtQuit) {
    const fs::path dir = test::scratch_dir("geometry");
    models::SettingsModel settings(dir / "settings.conf", dir / "keysets");
    settings.set_window_geometry("windowed", 900, 600);
    auto journal = std::make_shared<Journal>();
    auto options = options_with(journal);
    options.settings = &settings;
    MainController controller(qGuiApp, std::move(options));
    auto* window = qobject_cast<QQuickWindow*>(controller.root_object());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());  // shown by exec, not by the constructor
    EXPECT_EQ(window->property("settingsModel").value<QObject*>(), &settings);

    int geometry_signals = 0;
    QObject::connect(&settings, &models::SettingsModel::window_geometry_changed,
                     [&](const QVariantMap&) { ++geometry_signals; });
    QTimer::singleShot(0, qGuiApp, [&] {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->width(), 900);
        EXPECT_EQ(window->height(), 600);
        window->resize(1000, 700);
        QCoreApplication::quit();
    });
    EXPECT_EQ(controller.exec(), 0);
    const QVariantMap saved = settings.window_geometry();
    EXPECT_EQ(saved.value("state").toString(), "windowed");
    EXPECT_EQ(saved.value("width").toInt(), 1000);
    EXPECT_EQ(saved.value("height").toInt(), 700);
    EXPECT_EQ(geometry_signals, 0);  // the save at quit is silent
    EXPECT_EQ(controller.root_object(), nullptr);
    EXPECT_EQ(journal->events, (Strings{"shutdown"}));
}

TEST(MainController, UsesAGivenEngineWithoutOwningIt) {
    QQmlApplicationEngine engine;
    auto journal = std::make_shared<Journal>();
    auto options = options_with(journal);
    options.engine = &engine;
    {
        MainController controller(qGuiApp, std::move(options));
        EXPECT_EQ(controller.engine(), &engine);
    }
    EXPECT_TRUE(engine.importPathList().contains(scene_folder()));
}

void write_scene(const fs::path& folder, const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(folder / "AppRoot.qml") << text;
}

std::string construction_error(const fs::path& folder) {
    MainController::Options options;
    options.qml_path = QString::fromStdString(folder.string());
    try {
        MainController controller(qGuiApp, std::move(options));
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(MainController, ASceneThatDoesNotLoadOrCannotBeCreatedFails) {
    const fs::path broken = test::scratch_dir("main_controller_broken");
    write_scene(broken, "import QtQuick\nItem {\n");
    const std::string url = "file://" + (broken / "AppRoot.qml").string();
    // The text holds a single quote, so it is shown in double quotes.
    EXPECT_EQ(construction_error(broken), "Failed to load AppRoot.qml: [\"" + url + ":3:1: Expected token `}'\"]");

    const fs::path missing = test::scratch_dir("main_controller_missing");
    const std::string missing_error = construction_error(missing);
    EXPECT_EQ(missing_error.rfind("Failed to load AppRoot.qml: ['file://" + (missing / "AppRoot.qml").string(), 0), 0u)
        << missing_error;

    const fs::path uncreatable = test::scratch_dir("main_controller_uncreatable");
    write_scene(uncreatable, "import QtQuick\nItem {\n    required property var appWorkspaceController\n}\n");
    const std::string create_error = construction_error(uncreatable);
    EXPECT_EQ(create_error.rfind("Failed to create AppRoot instance: ['", 0), 0u) << create_error;
    EXPECT_NE(create_error.find("appWorkspaceController"), std::string::npos) << create_error;
}

TEST(MainController, TheSceneCanCreateTheRegisteredModelTypes) {
    const fs::path folder = test::scratch_dir("main_controller_types");
    write_scene(folder,
                "import QtQuick\nimport VLR.Models 1.0\n"
                "Item {\n    property var manager: TaskManager {}\n    property var model: AppModel {}\n}\n");
    MainController::Options options;
    options.qml_path = QString::fromStdString(folder.string());
    MainController controller(qGuiApp, std::move(options));
    ASSERT_NE(controller.root_object(), nullptr);
    EXPECT_NE(qobject_cast<models::TaskManager*>(controller.root_object()->property("manager").value<QObject*>()),
              nullptr);
    EXPECT_NE(qobject_cast<models::AppModel*>(controller.root_object()->property("model").value<QObject*>()), nullptr);
}

TEST(MainController, ProjectFilesAreRecognisedByTheirLastExtension) {
    const std::vector<std::pair<QString, bool>> cases = {
        {"/a/b.vlrproj", true},      {"/a/b.VLRPROJ", true}, {"/a/b.mp4.vlrproj", true},
        {"/a/b.vlrproj.mp4", false}, {"/a/.vlrproj", false}, {"/a/b.vlrproj/", true},
        {"/a/vlrproj", false},       {"/a/b.", false},       {"/a.vlrproj/b", false},
    };
    for (const auto& [path, project] : cases)
        EXPECT_EQ(MainController::is_project_file(path), project) << path.toStdString();
}

}  // namespace
}  // namespace vlr::controllers
