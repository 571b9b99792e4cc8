/*
 * Drives a real MainController, with a real QML engine and scene, against a workspace that only
 * writes down the calls it gets. The workspace is moved into the controller, while the Journal it
 * writes to is shared, so a test can still read the calls after the controller is gone. Most
 * checks therefore compare the journal's ordered strings, with the scene's root object, the
 * settings and the exit code of exec() as further evidence. Tests that run the event loop queue
 * their quit before exec(), or rely on the recorder to end the loop when a file is opened.
 * Settings, engines and journals are declared before the controller that uses them, so they
 * outlive it.
 */
#include "vlr/controllers/main_controller.h"

#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"

#include "vlr/controllers/language_controller.h"
#include "vlr/controllers/theme_controller.h"
#include "vlr/controllers/update_controller.h"
#include "vlr/core/json_io.h"
#include "vlr/core/version.h"
#include "vlr/models/hints/feedback_service.h"
#include "vlr/models/hints/telemetry_service.h"

#include "support/fixtures.h"
#include "support/local_http_server.h"
#include "support/root_scene.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>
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
    // Calls in the order they arrived, each as a verb with its arguments, such as "media /footage"
    // or "select 9 2". Repeats are kept, so the number of "shutdown" entries can be checked too.
    Strings events;
    // This flag and the next are written only when a file or project is opened; selections and
    // shutdowns leave them as they were.
    bool in_event_loop = false;
    bool window_was_visible = false;
};

// Stands for the workspace's transcript controller: only its time-range signal.
class FakeTranscript : public QObject {
    Q_OBJECT
signals:
    // The payload is an untyped QVariant, so a test can emit malformed ranges as easily as good
    // ones. Declaring a signal in a .cpp file is also why the generated .moc is included at the
    // very end.
    void time_range_selected(const QVariant& range);
};

// Opening calls go through record(), which also ends the loop, whereas selections and shutdowns
// are merely logged. That lets a shutdown arrive while the loop is already ending without changing
// its exit code.
class RecordingWorkspace : public StartupWorkspace {
public:
    explicit RecordingWorkspace(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void openMedia(const QString& path) override { record("media " + path.toStdString()); }
    void loadProjectFrom(const QString& path) override { record("project " + path.toStdString()); }
    void setSelectionRange(double start, double end) override {
        // QString::number prints doubles in its short default format, so 9.0 becomes "9" and 3.5
        // stays "3.5". The expected strings in the tests depend on this.
        journal_->events.push_back("select " + QString::number(start).toStdString() + " " +
                                   QString::number(end).toStdString());
    }
    void shutdown() override { journal_->events.push_back("shutdown"); }
    QObject* app_workspace_controller() const override { return &workspace_; }
    QObject* transcription_controller() const override { return &transcription_; }
    // Returns the concrete type, so a test can emit the signal without a cast.
    FakeTranscript* transcript_controller() const override { return &transcript_; }

private:
    // Samples the state at the moment of the call, because by the time exec() has returned the
    // loop is over and the window may be gone.
    void record(std::string event) {
        journal_->events.push_back(std::move(event));
        // loopLevel() counts running event loops on this thread. It is 0 during construction, so
        // an open made there would leave the flag false.
        journal_->in_event_loop = QThread::currentThread()->loopLevel() > 0;
        const QWindowList windows = QGuiApplication::topLevelWindows();
        journal_->window_was_visible =
            std::any_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isVisible(); });
        // 7 differs from the 0 that quit() gives, so an exec() result of 7 shows that an opening
        // call ended the loop. exit() has no effect without a running loop, so an open made too
        // early could not produce it.
        QCoreApplication::exit(7);
    }
    std::shared_ptr<Journal> journal_;
    // Mutable because the const accessors above hand out non-const pointers to these members. The
    // objects live inside the workspace, so such pointers are valid only as long as it is.
    mutable QObject workspace_;
    mutable QObject transcription_;
    mutable FakeTranscript transcript_;
};

QString scene_folder() { return QString::fromStdString((test::source_dir() / "qml").string()); }

// Creates the folder if needed and replaces any AppRoot.qml in it. The temporary stream closes at
// the end of its statement, so the text is on disk before a controller loads it.
void write_scene(const fs::path& folder, const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(folder / "AppRoot.qml") << text;
}

// A root window that shows what reached it through the root context, with pages for the tools.
const std::string PROPERTY_SCENE =
    std::string("import QtQuick\nimport QtQuick.Window\nWindow {") + test::ROOT_SCENE_PROPERTIES + R"(
    property string themeMode: themeController ? themeController.mode : ""
    property var tabModel: [{"key": "cut", "title": "Cut"}, {"key": "transcribe"}, {"title": "Export"}]
    property int currentPageIndex: 0
}
)";

// Baseline for nearly every test: the source tree's scene, a recording workspace and, by default,
// no startup file. The result owns the workspace through a unique_ptr, so it has to be moved into
// the controller.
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
    // The extension picks the call regardless of case, yet the path is passed on with its spelling
    // intact: "TALK.VlrProj" is a project and keeps its capitals. A path without an extension,
    // such as a folder, goes to openMedia. The paths need not exist, since the recorder never
    // touches them.
    const std::vector<Case> cases = {
        {"/footage/clip.mp4", "media /footage/clip.mp4"},
        {"/footage/talk.vlrproj", "project /footage/talk.vlrproj"},
        {"/footage/TALK.VlrProj", "project /footage/TALK.VlrProj"},
        {"/footage", "media /footage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        auto journal = std::make_shared<Journal>();
        {
            MainController controller(qGuiApp, options_with(journal, c.file));
            EXPECT_TRUE(journal->events.empty());  // the constructor opens nothing
            EXPECT_EQ(controller.initial_file(), c.file);
            auto* window = qobject_cast<QWindow*>(controller.root_object());
            ASSERT_NE(window, nullptr);
            EXPECT_FALSE(window->isVisible());

            EXPECT_EQ(controller.exec(), 7);
            // The startup file is used up by the first open, so it can't be opened a second time.
            EXPECT_FALSE(controller.initial_file());
            // The "shutdown" is already there when exec() returns, before the controller is
            // destroyed.
            EXPECT_EQ(journal->events, (Strings{c.expected, "shutdown"}));
            EXPECT_TRUE(journal->in_event_loop);
            EXPECT_TRUE(journal->window_was_visible);
            controller.show();  // a second show opens nothing again
            // Gives an open that show() might have queued the chance to run; without this pass the
            // size check below would prove nothing.
            QCoreApplication::processEvents();
            EXPECT_EQ(journal->events.size(), 2u);
        }
        // The shell stops the workspace once more when it goes.
        EXPECT_EQ(journal->events, (Strings{c.expected, "shutdown", "shutdown"}));
    }
}

TEST(MainController, WithoutAStartupFileNothingIsOpenedAndTheLoopResultIsReturned) {
    auto journal = std::make_shared<Journal>();
    {
        MainController controller(qGuiApp, options_with(journal));
        // Queued now and delivered once exec() runs. A direct quit() here would be lost, because
        // no loop is running yet.
        QTimer::singleShot(0, qGuiApp, [] { QCoreApplication::quit(); });
        EXPECT_EQ(controller.exec(), 0);
        EXPECT_EQ(journal->events, (Strings{"shutdown"}));  // once, on about-to-quit
        controller.shutdown();                              // later shutdowns change nothing
        EXPECT_EQ(journal->events, (Strings{"shutdown"}));
    }
    EXPECT_EQ(journal->events, (Strings{"shutdown", "shutdown"}));  // and the exit guard's repeat
}

TEST(MainController, HandsTheSceneItsContextAndInitialProperties) {
    auto journal = std::make_shared<Journal>();
    const fs::path folder = test::scratch_dir("main_controller_properties");
    write_scene(folder, PROPERTY_SCENE);
    auto options = options_with(journal);
    options.qml_path = QString::fromStdString(folder.string());
    // A QPointer turns null when its object is deleted, so it can be tested after the controller
    // is gone, where a plain pointer would dangle.
    QPointer<QObject> root;
    {
        MainController controller(qGuiApp, std::move(options));
        QObject* window = controller.root_object();
        ASSERT_NE(window, nullptr);
        root = window;
        // The static_cast is valid because options_with() put a RecordingWorkspace in the options.
        const RecordingWorkspace& workspace = *static_cast<RecordingWorkspace*>(controller.workspace());
        // Pairs each property name on the root with the object it must hold. Identity is compared,
        // so an equal but separate object would fail.
        const std::vector<std::pair<const char*, QObject*>> initial = {
            {"appWorkspaceController", workspace.app_workspace_controller()},
            {"settingsModel", controller.settings()},
            {"transcriptionController", workspace.transcription_controller()},
            {"themeController", controller.theme_controller()},
            {"updateController", controller.update_controller()},
            {"languageController", controller.language_controller()},
            {"feedbackService", controller.feedback()},
        };
        for (const auto& [name, object] : initial) {
            SCOPED_TRACE(name);
            // Without this check a missing object and an unset property would both be null and
            // compare as equal.
            EXPECT_NE(object, nullptr);
            EXPECT_EQ(window->property(name).value<QObject*>(), object);
        }
        // The two context properties, set before the root was created; the scene reaches the
        // workspace's controllers through the workspace alone.
        const QQmlContext* context = controller.engine()->rootContext();
        EXPECT_EQ(context->contextProperty("themeController").value<QObject*>(), controller.theme_controller());
        EXPECT_EQ(context->contextProperty("settingsModel").value<QObject*>(), controller.settings());
        EXPECT_FALSE(context->contextProperty("cutWorkspaceController").isValid());
        // themeMode is a binding in PROPERTY_SCENE that falls back to "" when themeController is
        // null, so "light" shows that the scene really reached the controller.
        EXPECT_EQ(window->property("themeMode").toString(), "light");

        const QString scene = QString::fromStdString(folder.string());
        EXPECT_EQ(controller.qml_path(), scene);
        EXPECT_TRUE(controller.engine()->importPathList().contains(scene));
        // The trailing slash matters: relative URLs then resolve inside the folder instead of
        // beside it.
        EXPECT_EQ(controller.engine()->baseUrl(), QUrl::fromLocalFile(scene + "/"));
    }
    EXPECT_EQ(journal->events, (Strings{"shutdown", "shutdown"}));  // destroyed without running the loop
    EXPECT_TRUE(root.isNull());  // the root goes with the controller, not after its engine
}

TEST(MainController, TheStartAndEachNewMilestoneAreAnnouncedToTelemetryOnlyWhenTheUserAllowedIt) {
    test::LocalHttpServer server;
    server.route("/api/v1/telemetry/event", test::LocalHttpServer::answer(204, ""));
    // Set before any controller is built and removed after the loop, because the environment is
    // shared by the whole process and would carry over into later tests.
    setenv("VLR_API_URL", server.base_url().c_str(), 1);
    // Both passes use the same server, so the count at the end covers both: 0 requests without
    // consent plus 2 with it.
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
        // Waits for the pool's work to finish, so the start event has been sent before the
        // milestone is recorded. The checks by index below rely on that order.
        QThreadPool::globalInstance()->waitForDone();
        // A milestone recorded for the first time goes out as its event too.
        settings.record_milestone("ran_export");
        QThreadPool::globalInstance()->waitForDone();
    }
    unsetenv("VLR_API_URL");
    const auto requests = server.received();
    ASSERT_EQ(requests.size(), 2u);
    const Json start = json_loads(requests[0].body);
    EXPECT_EQ(start["event_type"], "app_start");
    EXPECT_EQ(start["data"], APP_VERSION);
    const Json milestone = json_loads(requests[1].body);
    EXPECT_EQ(milestone["event_type"], "milestone");
    EXPECT_EQ(milestone["data"], "ran_export");
}

TEST(MainController, AQmlFolderGivenRelativeToTheWorkingDirectoryIsFound) {
    // Rewrites the absolute scene folder as a path from the current directory, so the controller
    // has to resolve it before the scene can load.
    const fs::path relative = fs::relative(scene_folder().toStdString(), fs::current_path());
    ASSERT_TRUE(relative.is_relative());
    auto options = options_with(std::make_shared<Journal>());
    options.qml_path = QString::fromStdString(relative.string());
    MainController controller(qGuiApp, std::move(options));
    EXPECT_NE(controller.root_object(), nullptr);
}

// A shell on its own settings, which hold a windowed geometry of 900 x 600.
struct GeometryFixture {
    // The members below are initialised in declaration order before this body runs: settings needs
    // dir, and the controller needs both settings and journal. Destruction goes the other way, so
    // the controller can still use the settings and the journal while it shuts down.
    explicit GeometryFixture(const std::string& name) : dir(test::scratch_dir(name)) {
        settings.set_window_geometry("windowed", 900, 600);
        auto options = options_with(journal);
        options.settings = &settings;
        controller = std::make_unique<MainController>(qGuiApp, std::move(options));
    }
    fs::path dir;
    models::SettingsModel settings{dir / "settings.conf", dir / "keysets"};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::unique_ptr<MainController> controller;
};

TEST(MainController, ShowsTheWindowAtTheSavedGeometryAndStoresItAtQuit) {
    GeometryFixture f("geometry");
    auto& settings = f.settings;
    auto& controller = *f.controller;
    auto& journal = f.journal;
    auto* window = qobject_cast<QQuickWindow*>(controller.root_object());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());  // shown by exec, not by the constructor
    EXPECT_EQ(window->property("settingsModel").value<QObject*>(), &settings);

    int geometry_signals = 0;
    // Connected after the fixture stored its 900 x 600, so that first write is not counted.
    QObject::connect(&settings, &models::SettingsModel::window_geometry_changed,
                     [&](const QVariantMap&) { ++geometry_signals; });
    // Runs inside the loop, after exec() has shown the window. The resize comes before quit(), so
    // 1000 x 700 is the size found at quit and must replace the stored 900 x 600.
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
    // The root has been released by now, so the window pointer taken above must not be used from
    // here on.
    EXPECT_EQ(controller.root_object(), nullptr);
    EXPECT_EQ(journal->events, (Strings{"shutdown"}));
}

// The engine is on the stack and is used again after the controller's scope ends, so a controller
// that deleted it would break the test. Finding the scene folder among its import paths shows that
// the given engine was really set up.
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

// Builds a controller on the given folder and returns the text of the runtime_error it throws. It
// also checks the clean-up shared by all failed constructions. Other exception types pass through
// and fail the calling test.
std::string construction_error(const fs::path& folder) {
    auto journal = std::make_shared<Journal>();
    auto options = options_with(journal);
    options.qml_path = QString::fromStdString(folder.string());
    // Stays in place when construction succeeds, so the caller's comparison then fails with a
    // readable message.
    std::string error = "(no error)";
    try {
        MainController controller(qGuiApp, std::move(options));
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    // The workspace existed before the scene failed, and it is stopped all the same.
    EXPECT_EQ(journal->events, (Strings{"shutdown"}));
    EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
    return error;
}

TEST(MainController, ASceneThatDoesNotLoadOrCannotBeCreatedFails) {
    const fs::path broken = test::scratch_dir("main_controller_broken");
    write_scene(broken, "import QtQuick\nItem {\n");
    const std::string url = "file://" + (broken / "AppRoot.qml").string();
    // The text holds a single quote, so it is shown in double quotes.
    EXPECT_EQ(construction_error(broken), "Failed to load AppRoot.qml: [\"" + url + ":3:1: Expected token `}'\"]");

    const fs::path missing = test::scratch_dir("main_controller_missing");
    const std::string missing_error = construction_error(missing);
    // rfind(prefix, 0) == 0 means "starts with". Only the prefix is compared, since the rest is
    // Qt's own wording.
    EXPECT_EQ(missing_error.rfind("Failed to load AppRoot.qml: ['file://" + (missing / "AppRoot.qml").string(), 0), 0u)
        << missing_error;

    const fs::path uncreatable = test::scratch_dir("main_controller_uncreatable");
    // This scene parses, but a required property that nobody sets makes its creation fail. That
    // takes it past loading and to the second kind of message.
    write_scene(uncreatable, "import QtQuick\nItem {\n    required property var projectPath\n}\n");
    const std::string create_error = construction_error(uncreatable);
    EXPECT_EQ(create_error.rfind("Failed to create AppRoot instance: ['", 0), 0u) << create_error;
    EXPECT_NE(create_error.find("projectPath"), std::string::npos) << create_error;
}

TEST(MainController, TheSceneCanCreateTheRegisteredModelTypes) {
    const fs::path folder = test::scratch_dir("main_controller_types");
    write_scene(folder,
                "import QtQuick\nimport VLR.Models 1.0\n"
                "Item {\n    property var manager: TaskManager {}\n    property var model: AppModel {}\n}\n");
    // Built without options_with(), so no recording workspace is given and the other options keep
    // their defaults.
    MainController::Options options;
    options.qml_path = QString::fromStdString(folder.string());
    MainController controller(qGuiApp, std::move(options));
    ASSERT_NE(controller.root_object(), nullptr);
    // The qobject_cast yields null for an object of another class, so this checks the registered
    // type as well as the creation.
    EXPECT_NE(qobject_cast<models::TaskManager*>(controller.root_object()->property("manager").value<QObject*>()),
              nullptr);
    EXPECT_NE(qobject_cast<models::AppModel*>(controller.root_object()->property("model").value<QObject*>()), nullptr);
}

TEST(MainController, TheWindowIconComesFromTheResourceDirectory) {
    const fs::path resources = test::scratch_dir("main_controller_resources");
    fs::create_directories(resources / "images");
    QImage logo(32, 32, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QString::fromStdString((resources / "images" / "logo_head.png").string())));
    // The order matters: the first pass needs the image and the second deletes it.
    for (const bool with_icon : {true, false}) {
        SCOPED_TRACE(with_icon);
        if (!with_icon) fs::remove(resources / "images" / "logo_head.png");
        auto options = options_with(std::make_shared<Journal>());  // the scene from another folder
        options.resource_dir = QString::fromStdString(resources.string());
        MainController controller(qGuiApp, std::move(options));
        auto* window = qobject_cast<QWindow*>(controller.root_object());
        ASSERT_NE(window, nullptr);
        // With the image, isNull() is false and so is !with_icon; without it both are true.
        // QWindow::icon() falls back to the application's icon, so the second pass also needs that
        // one to be unset.
        EXPECT_EQ(window->icon().isNull(), !with_icon);
    }
}

TEST(MainController, ToolsCanReadAndChooseThePageAndTheTheme) {
    const fs::path folder = test::scratch_dir("main_controller_tools");
    write_scene(folder, PROPERTY_SCENE);
    auto options = options_with(std::make_shared<Journal>());
    options.qml_path = QString::fromStdString(folder.string());
    MainController controller(qGuiApp, std::move(options));
    const QVariantList tabs = controller.tab_definitions();
    ASSERT_EQ(tabs.size(), 3);
    // A missing title or key is allowed in the model; the first page has both, so its whole map
    // can be compared.
    EXPECT_EQ(tabs[0].toMap(), (QVariantMap{{"key", "cut"}, {"title", "Cut"}}));
    EXPECT_EQ(controller.current_page_key(), "cut");
    // The QString overload looks the key up and sets its position, here 1. The int overload
    // further down sets the index directly.
    controller.set_current_page(QString("transcribe"));
    EXPECT_EQ(controller.root_object()->property("currentPageIndex").toInt(), 1);
    EXPECT_EQ(controller.current_page_key(), "transcribe");
    controller.set_current_page(2);
    EXPECT_EQ(controller.current_page_key(), std::nullopt);  // a page without a key
    // One below the first page, one past the last of the three, and one far beyond. The scene
    // receives each index as given, and the key lookup answers nullopt instead of reading outside
    // the list.
    for (const int outside : {-1, 3, 7}) {
        controller.set_current_page(outside);  // unchecked
        EXPECT_EQ(controller.root_object()->property("currentPageIndex").toInt(), outside);
        EXPECT_EQ(controller.current_page_key(), std::nullopt);
    }
    // Caught by hand instead of with EXPECT_THROW, so that the message can be checked as well.
    try {
        controller.set_current_page(QString("render"));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown page identifier: render");
    }
    controller.root_object()->setProperty("tabModel", QVariant::fromValue<QObject*>(controller.feedback()));
    EXPECT_TRUE(controller.tab_definitions().isEmpty());  // an object is no list of pages

    // The mode is accepted in any case but reported and stored in lower case: "DARK" becomes
    // "dark". An unknown mode, such as "sepia" below, leaves the current one in place.
    controller.set_theme_mode("DARK");
    EXPECT_EQ(controller.theme_mode(), "dark");
    EXPECT_EQ(controller.settings()->theme(), "dark");
    controller.set_theme_mode("sepia");
    EXPECT_EQ(controller.theme_mode(), "dark");

    controller.shutdown();  // releases the root: the page operations have nothing to work on
    EXPECT_EQ(controller.root_object(), nullptr);
    // A missing root is an error, unlike the unusable tabModel above, which only gives an empty
    // list.
    EXPECT_THROW(controller.tab_definitions(), std::logic_error);
}

TEST(MainController, AShutdownBeforeTheLoopSavesNoGeometryAndAQuitAfterItNeither) {
    GeometryFixture f("geometry_early_shutdown");
    auto& settings = f.settings;
    auto& controller = *f.controller;
    auto& journal = f.journal;
    // Moves the window away from the stored size, so an unwanted save would show up as a width of
    // 640 instead of 900.
    qobject_cast<QWindow*>(controller.root_object())->resize(640, 480);
    controller.shutdown();
    EXPECT_EQ(journal->events, (Strings{"shutdown"}));
    // Fires the application's signal by name without ending the application. The direct connection
    // runs its receivers before the call returns, so the journal can be checked at once.
    QMetaObject::invokeMethod(qGuiApp, "aboutToQuit", Qt::DirectConnection);
    EXPECT_EQ(journal->events, (Strings{"shutdown"}));
    EXPECT_EQ(settings.window_geometry().value("width").toInt(), 900);
}

TEST(MainController, ATimeRangeChosenInTheTranscriptBecomesTheSelection) {
    auto journal = std::make_shared<Journal>();
    MainController controller(qGuiApp, options_with(journal));
    auto* transcript = static_cast<RecordingWorkspace*>(controller.workspace())->transcript_controller();
    // A range counts only as a list of exactly two values that both convert to numbers. The text
    // "1.5" converts, while "start", an empty QVariant and a nested list do not. An empty expected
    // string means that no selection is made.
    const std::vector<std::pair<QVariant, std::string>> cases = {
        {QVariantList{3.5, 7.25}, "select 3.5 7.25"},
        {QVariantList{9, 2}, "select 9 2"},  // neither ordered nor clamped here
        {QVariantList{"1.5", 4}, "select 1.5 4"},
        {QStringList{"2", "3"}, "select 2 3"},
        {QVariantList{1.0, 2.0, 3.0}, ""},
        {QVariantList{1.0}, ""},
        {QVariantList{}, ""},
        {QVariant(4.5), ""},
        {QVariant("3.5"), ""},
        {QVariant(), ""},
        {QVariantList{"start", 2.0}, ""},
        {QVariantList{QVariant(), 2.0}, ""},
        {QVariantList{QVariantList{1.0}, 2.0}, ""},
    };
    for (const auto& [range, expected] : cases) {
        SCOPED_TRACE(range.toString().toStdString() + " " + expected);
        // Sender and receiver share a thread, so the selection has been recorded by the time emit
        // returns and no event loop is needed.
        emit transcript->time_range_selected(range);
        EXPECT_EQ(journal->events, expected.empty() ? Strings{} : Strings{expected});
        // Clears the journal so that each case is judged on its own call.
        journal->events.clear();
    }
}

TEST(MainController, ProjectFilesAreRecognisedByTheirLastExtension) {
    // Only the last extension of the last path component counts: "b.mp4.vlrproj" is a project,
    // "b.vlrproj.mp4" and "/a.vlrproj/b" are not. A name that is nothing but ".vlrproj" has no
    // extension, and a trailing slash is ignored.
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

#include "main_controller_test.moc"
