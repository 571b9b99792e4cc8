#include "vlr/controllers/main_controller.h"

#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/controllers/update_controller.h"
#include "vlr/core/formatting.h"
#include "vlr/core/version.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/hints/feedback_service.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/hints/telemetry_service.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/app_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <stdexcept>

namespace vlr::controllers {
namespace {

constexpr char QML_FOLDER[] = "qml";
constexpr char LOAD_FAILED[] = "Failed to load AppRoot.qml: ";
constexpr char CREATE_FAILED[] = "Failed to create AppRoot instance: ";
constexpr char SETTINGS_MODEL_NAME[] = "settingsModel";
constexpr char UPDATE_CONTROLLER_NAME[] = "updateController";
constexpr char FEEDBACK_SERVICE_NAME[] = "feedbackService";
constexpr char GEOMETRY_MAXIMIZED[] = "maximized";
constexpr char GEOMETRY_WINDOWED[] = "windowed";

}  // namespace

QString MainController::format_errors(const QList<QQmlError>& errors) {
    QStringList parts;
    for (const QQmlError& error : errors) parts << QString::fromStdString(quoted(error.toString().toStdString()));
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
}

bool MainController::is_project_file(const QString& path) {
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/')) trimmed.chop(1);
    const QString name = trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1) return false;
    return name.mid(dot + 1).toLower() == QLatin1String(PROJECT_EXTENSION);
}

MainController::MainController(QGuiApplication* app, Options options)
    : app_(app),
      initial_file_(std::move(options.initial_file)),
      restore_window_geometry_(std::move(options.restore_window_geometry)),
      announce_start_(std::move(options.announce_start)) {
    if (options.engine) {
        engine_ = options.engine;
    } else {
        own_engine_ = std::make_unique<QQmlApplicationEngine>();
        engine_ = own_engine_.get();
    }

    if (options.settings) {
        settings_ = options.settings;
    } else {
        own_settings_ = std::make_unique<models::SettingsModel>();
        settings_ = own_settings_.get();
    }
    telemetry_ = std::make_unique<models::TelemetryService>(settings_);
    feedback_ = std::make_unique<models::FeedbackService>();

    qml_path_ = options.qml_path.value_or(QDir(QCoreApplication::applicationDirPath()).filePath(QML_FOLDER));
    engine_->addImportPath(qml_path_);
    engine_->setBaseUrl(QUrl::fromLocalFile(QDir(qml_path_).absolutePath() + QLatin1Char('/')));

    engine_->rootContext()->setContextProperty(SETTINGS_MODEL_NAME, settings_);

    models::register_app_model_qml_types();
    models::register_settings_model_qml_type();
    models::register_export_configuration_model_qml_type();
    models::register_export_form_model_qml_type();
    models::register_export_execution_model_qml_type();
    register_export_form_controller_qml_type();
    register_transcription_controller_qml_type();
    register_export_controller_qml_type();
    models::register_hint_manager_qml_type();

    update_controller_ = std::make_unique<UpdateController>();
    using Property = std::pair<const char*, QObject*>;
    for (const auto& [name, object] :
         {Property{SETTINGS_MODEL_NAME, settings_}, Property{UPDATE_CONTROLLER_NAME, update_controller_.get()},
          Property{FEEDBACK_SERVICE_NAME, feedback_.get()}}) {
        if (!options.root_properties.contains(name)) options.root_properties.insert(name, QVariant::fromValue(object));
    }

    workspace_ = options.workspace ? std::move(options.workspace) : std::make_unique<LoggingStartupWorkspace>();

    QQmlComponent component(engine_, QUrl::fromLocalFile(QDir(qml_path_).absoluteFilePath(ROOT_QML_FILE)));
    if (!component.isReady())
        throw std::runtime_error((QLatin1String(LOAD_FAILED) + format_errors(component.errors())).toStdString());
    root_.reset(component.createWithInitialProperties(options.root_properties));
    if (!root_)
        throw std::runtime_error((QLatin1String(CREATE_FAILED) + format_errors(component.errors())).toStdString());

    if (app_) connect(app_, &QCoreApplication::aboutToQuit, this, [this] { shutdown_once(true); });
}

MainController::~MainController() {
    shutdown_once(false);
    // A root whose deferred deletion has not run yet (no event loop after the quit) goes now,
    // before the engine it was created by.
    delete released_root_.data();
}

int MainController::exec() {
    if (restore_window_geometry_)
        restore_window_geometry_(root_.get());
    else
        apply_window_geometry();
    if (initial_file_) {
        const QString path = *initial_file_;
        initial_file_.reset();
        QTimer::singleShot(0, this, [this, path] { open_startup_file(path); });
    }
    if (announce_start_)
        announce_start_();
    else
        telemetry_->send_app_start(QString::fromLatin1(APP_VERSION));
    return app_ ? app_->exec() : QCoreApplication::exec();
}

void MainController::open_startup_file(const QString& path) {
    if (is_project_file(path))
        workspace_->loadProjectFrom(path);
    else
        workspace_->openMedia(path);
}

void MainController::apply_window_geometry() {
    auto* window = qobject_cast<QWindow*>(root_.get());
    if (!window || !settings_) return;
    const QVariantMap geometry = settings_->window_geometry();
    window->setWidth(geometry.value(QStringLiteral("width")).toInt());
    window->setHeight(geometry.value(QStringLiteral("height")).toInt());
    if (geometry.value(QStringLiteral("state")).toString() == QLatin1String(GEOMETRY_MAXIMIZED))
        window->showMaximized();
    else
        window->show();
}

void MainController::save_window_geometry() {
    auto* window = qobject_cast<QWindow*>(root_.get());
    if (!window || !settings_) return;
    const bool maximized = window->visibility() == QWindow::Maximized;
    settings_->set_window_geometry(QLatin1String(maximized ? GEOMETRY_MAXIMIZED : GEOMETRY_WINDOWED), window->width(),
                                   window->height(), false);
}

void MainController::shutdown_once(bool save_geometry) {
    // Every step ignores its own failure, so the workspace is always stopped.
    if (save_geometry) {
        try {
            save_window_geometry();
        } catch (...) {}
    }
    if (shut_down_) return;
    shut_down_ = true;
    if (root_) {
        released_root_ = root_.release();
        released_root_->deleteLater();
    }
    if (workspace_) {
        try {
            workspace_->shutdown();
        } catch (...) {}
    }
}

}  // namespace vlr::controllers
