// vlr/controllers: the objects the QML scene calls.
//
// The application shell: builds the QML engine and the scene's root object ("AppRoot.qml" from the
// qml folder), holds the editing workspace and, in exec(), opens the start-up file on the first
// pass of the event loop and runs that loop.
//
// The constructor opens no file. It throws std::runtime_error with "Failed to load AppRoot.qml: "
// followed by the list of the component's error texts when the root component is not ready after
// loading, and with "Failed to create AppRoot instance: " followed by the list of error texts when
// no root object results. The workspace is stopped once: on the application's about-to-quit
// signal, or when the controller is destroyed.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

#include "vlr/controllers/startup_workspace.h"

class QGuiApplication;
class QQmlApplicationEngine;
class QQmlError;

namespace vlr::models {
class FeedbackService;
class SettingsModel;
class TelemetryService;
}  // namespace vlr::models

namespace vlr::controllers {

class UpdateController;

// What the shell is built with.
struct MainControllerOptions {
    // The folder of the QML files; default the "qml" folder beside the program.
    std::optional<QString> qml_path;
    // A QML engine to use (not owned); default a new QQmlApplicationEngine owned by the controller.
    QQmlApplicationEngine* engine = nullptr;
    // The start-up file as an absolute filesystem path.
    std::optional<QString> initial_file;
    // The workspace that receives the start-up file; default LoggingStartupWorkspace.
    std::unique_ptr<StartupWorkspace> workspace;
    // The persistent settings (not owned); default a SettingsModel on the settings file of the
    // application data directory, owned by the controller.
    models::SettingsModel* settings = nullptr;
    // Initial properties of the root object, by name (appWorkspaceController, settingsModel,
    // transcriptionController, themeController, updateController, languageController,
    // feedbackService), for the objects that exist.
    QVariantMap root_properties;
    // Called by exec() before the loop runs: restores the saved window geometry on the root
    // object and shows it (default: the geometry kept by the settings), then announces the start
    // (default: the telemetry start event, sent only when the user allowed telemetry).
    std::function<void(QObject* root)> restore_window_geometry;
    std::function<void()> announce_start;
};

class MainController : public QObject {
    Q_OBJECT
public:
    // The last extension (lower case, without the dot) of a start-up file opened as a project.
    static constexpr char PROJECT_EXTENSION[] = "vlrproj";
    static constexpr char ROOT_QML_FILE[] = "AppRoot.qml";

    using Options = MainControllerOptions;

    MainController(QGuiApplication* app, Options options = {});
    ~MainController() override;

    // Restores the window geometry, schedules the start-up file (if any) on a zero-delay
    // single-shot timer, announces the start and runs the application's event loop; returns the
    // loop's result.
    int exec();

    QQmlApplicationEngine* engine() const { return engine_; }
    QObject* root_object() const { return root_.get(); }
    StartupWorkspace* workspace() const { return workspace_.get(); }
    models::SettingsModel* settings() const { return settings_; }
    models::TelemetryService* telemetry() const { return telemetry_.get(); }
    models::FeedbackService* feedback() const { return feedback_.get(); }
    UpdateController* update_controller() const { return update_controller_.get(); }
    const QString& qml_path() const { return qml_path_; }
    // The start-up file still waiting for exec().
    const std::optional<QString>& initial_file() const { return initial_file_; }

    // Whether a start-up file is opened as a project: its last extension, in lower case, is
    // PROJECT_EXTENSION (a name that only starts with a dot has no extension).
    static bool is_project_file(const QString& path);
    // The error texts in list form: ['first', 'second'].
    static QString format_errors(const QList<QQmlError>& errors);

private:
    void open_startup_file(const QString& path);
    // Sizes the root window from the settings' geometry and shows it (maximized when so saved).
    void apply_window_geometry();
    // Stores the root window's state and size in the settings, without a change signal.
    void save_window_geometry();
    // The one-time shutdown; a later call only saves the geometry again when asked to.
    void shutdown_once(bool save_geometry);

    QGuiApplication* app_;
    std::unique_ptr<QQmlApplicationEngine> own_engine_;
    QQmlApplicationEngine* engine_ = nullptr;
    QString qml_path_;
    std::unique_ptr<StartupWorkspace> workspace_;
    std::unique_ptr<models::SettingsModel> own_settings_;
    models::SettingsModel* settings_ = nullptr;
    std::unique_ptr<models::TelemetryService> telemetry_;
    std::unique_ptr<models::FeedbackService> feedback_;
    std::unique_ptr<UpdateController> update_controller_;
    std::unique_ptr<QObject> root_;
    // The root after the shutdown handed it to deferred deletion.
    QPointer<QObject> released_root_;
    std::optional<QString> initial_file_;
    std::function<void(QObject*)> restore_window_geometry_;
    std::function<void()> announce_start_;
    bool shut_down_ = false;
};

}  // namespace vlr::controllers
