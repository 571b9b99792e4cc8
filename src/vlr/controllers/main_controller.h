// vlr/controllers: the objects the QML scene calls.
//
// The application shell. The constructor builds, in this order: the QML engine, the settings
// model, the telemetry and feedback services, the engine's import path and base URL (the qml
// folder), the QML type registrations, the theme, language and update controllers and the editing
// workspace; then it sets the root context properties "themeController" and "settingsModel" and
// creates the scene's root window from "AppRoot.qml" with its seven
// initial properties (appWorkspaceController, settingsModel, transcriptionController,
// themeController, updateController, languageController, feedbackService) and the window icon
// "logo_head.png" from the resource directory's images folder. It shows nothing and opens nothing:
//
//     MainController shell(&app, {.initial_file = "/footage/talk.vlrproj"});
//     return shell.exec();   // window at its saved geometry, the project opened on the first pass
//                            // of the event loop, the start announced to telemetry, the loop's result
//
// The constructor throws std::runtime_error with "Failed to load AppRoot.qml: " or "Failed to create
// AppRoot instance: " followed by the component's error texts in list form (['first', 'second'])
// when the scene does not load or its root cannot be created; the workspace still exists then and is
// stopped when the shell goes. The one-time shutdown (at the application's about-to-quit, or by
// shutdown()/the destructor) saves the window geometry (at quit only), releases the root window and
// stops the workspace; the workspace is stopped once more when the shell goes or the process exits
// while it exists. GUI thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "vlr/controllers/startup_workspace.h"

class QGuiApplication;
class QQmlApplicationEngine;
class QQmlComponent;
class QQmlError;

namespace vlr::models {
class FeedbackService;
class SettingsModel;
class TelemetryService;
}  // namespace vlr::models

namespace vlr::controllers {

class LanguageController;
class ThemeController;
class UpdateController;

// What the shell is built with.
struct MainControllerOptions {
    // The folder of the QML files; default the resource directory's "qml".
    std::optional<QString> qml_path;
    // A QML engine to use (not owned); default a new QQmlApplicationEngine owned by the controller.
    QQmlApplicationEngine* engine = nullptr;
    // The start-up file as an absolute filesystem path.
    std::optional<QString> initial_file;
    // The workspace that receives the start-up file; default the editing workspace
    // (AppWorkspaceController) on this engine and these settings.
    std::unique_ptr<StartupWorkspace> workspace;
    // The persistent settings (not owned); default a SettingsModel on the settings file of the
    // application data directory, owned by the controller.
    models::SettingsModel* settings = nullptr;
    // The folder with "images" and "translations"; default the resource directory beside the
    // program. The window icon comes from here even when qml_path is given.
    std::optional<QString> resource_dir;
};

class MainController : public QObject {
    Q_OBJECT
public:
    // The last extension (lower case, without the dot) of a start-up file opened as a project.
    static constexpr char PROJECT_EXTENSION[] = "vlrproj";
    static constexpr char ROOT_QML_FILE[] = "AppRoot.qml";
    static constexpr char ICON_FILE[] = "logo_head.png";

    using Options = MainControllerOptions;

    MainController(QGuiApplication* app, Options options = {});
    ~MainController() override;

    // show(), then the telemetry start event (sent only when the user allowed telemetry), then the
    // application's event loop; returns the loop's result.
    int exec();
    // Sizes the root window from the saved geometry and shows it (maximized when so saved), and
    // schedules the start-up file, once, on a zero-delay single-shot timer.
    void show();
    // The one-time shutdown without saving the geometry, for use when no event loop runs.
    void shutdown();

    QQmlApplicationEngine* engine() const { return engine_; }
    // The root object (the scene's window); null after the shutdown released it.
    QObject* root_object() const { return root_.get(); }
    StartupWorkspace* workspace() const { return workspace_.get(); }
    StartupWorkspace* app_workspace_controller() const { return workspace_.get(); }
    models::SettingsModel* settings() const { return settings_; }
    models::TelemetryService* telemetry() const { return telemetry_.get(); }
    models::FeedbackService* feedback() const { return feedback_.get(); }
    ThemeController* theme_controller() const { return theme_controller_.get(); }
    LanguageController* language_controller() const { return language_controller_.get(); }
    UpdateController* update_controller() const { return update_controller_.get(); }
    const QString& qml_path() const { return qml_path_; }
    // The start-up file still waiting for show().
    const std::optional<QString>& initial_file() const { return initial_file_; }
    // What the window is told once it is shown, as (heading, message): what cannot be saved where,
    // settings that were reset. Handed to the scene's showStartupNotice(heading, message).
    const std::vector<std::pair<QString, QString>>& startup_notices() const { return startup_notices_; }

    // ---- for tools that drive the application ----------------------------------------------
    // The root's "tabModel" as one map per page (empty when it is no list); throws
    // std::invalid_argument for an element that is no map, std::logic_error without a root.
    QVariantList tab_definitions() const;
    // Sets the root's "currentPageIndex" to the index (unchecked) or to the position of the page
    // with that "key"; an unknown key throws std::invalid_argument "Unknown page identifier: <key>".
    void set_current_page(int index);
    void set_current_page(const QString& key);
    // The "key" of the page shown; none for an index outside the pages or a page without a key.
    std::optional<QString> current_page_key() const;
    // The lower-cased mode handed to the theme controller, which decides whether it applies.
    void set_theme_mode(const QString& mode);
    QString theme_mode() const;

    // Whether a start-up file is opened as a project: its last extension, in lower case, is
    // PROJECT_EXTENSION (a name that only starts with a dot has no extension).
    static bool is_project_file(const QString& path);
    // The error texts in list form: ['first', 'second'].
    static QString format_errors(const QList<QQmlError>& errors);
    // A time range from the transcript as (start, end) seconds: a list of exactly two values that
    // are numbers or numeric texts; none for anything else.
    static std::optional<std::pair<double, double>> time_range_from(const QVariant& time_range);

private slots:
    // The transcript controller's time_range_selected: a well-formed range becomes the
    // workspace's selection (after the workspace's own handler has run); anything else is ignored.
    void on_transcription_time_range_selected(const QVariant& time_range);

private:
    // Stops the workspace when the shell goes (also when its construction failed after the
    // workspace was made), and at process exit while the shell still exists.
    class WorkspaceExitGuard;

    void load_initial_file(const QString& path);
    void show_startup_notices();
    void apply_window_geometry();
    // Stores the root window's state and size in the settings, without a change signal; throws
    // without a root window.
    void save_geometry();
    void handle_about_to_quit();
    // The one-time shutdown; a later call only saves the geometry again when asked to.
    void ensure_shutdown(bool save_geometry);
    QObject* require_root() const;

    QGuiApplication* app_;
    std::unique_ptr<QQmlApplicationEngine> own_engine_;
    QQmlApplicationEngine* engine_ = nullptr;
    std::unique_ptr<models::SettingsModel> own_settings_;
    models::SettingsModel* settings_ = nullptr;
    std::unique_ptr<models::TelemetryService> telemetry_;
    std::unique_ptr<models::FeedbackService> feedback_;
    QString qml_path_;
    QString resource_dir_;
    std::unique_ptr<ThemeController> theme_controller_;
    std::unique_ptr<LanguageController> language_controller_;
    std::unique_ptr<UpdateController> update_controller_;
    std::unique_ptr<StartupWorkspace> workspace_;
    std::unique_ptr<WorkspaceExitGuard> workspace_exit_guard_;
    std::unique_ptr<QQmlComponent> component_;
    std::unique_ptr<QObject> root_;
    std::vector<std::pair<QString, QString>> startup_notices_;
    // The root after the shutdown handed it to deferred deletion.
    QPointer<QObject> released_root_;
    // The root window's state the last time it was visible.
    QWindow::Visibility last_shown_visibility_ = QWindow::Windowed;
    bool shutdown_invoked_ = false;
    std::optional<QString> initial_file_;
};

}  // namespace vlr::controllers
