#include "vlr/controllers/main_controller.h"

#include "vlr/models/app_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlError>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace vlr::controllers {
namespace {

constexpr char QML_FOLDER[] = "qml";
constexpr char LOAD_FAILED[] = "Failed to load AppRoot.qml: ";
constexpr char CREATE_FAILED[] = "Failed to create AppRoot instance: ";

// One text in quotes, the way a list of texts is printed: single quotes unless the text holds a
// single quote and no double quote; backslashes, the quote and control characters escaped.
QString quoted(const QString& text) {
    const QChar quote = (text.contains(u'\'') && !text.contains(u'"')) ? u'"' : u'\'';
    QString out(quote);
    for (const QChar c : text) {
        if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == quote) {
            out += u'\\';
            out += c;
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += quote;
    return out;
}

}  // namespace

QString MainController::format_errors(const QList<QQmlError>& errors) {
    QStringList parts;
    for (const QQmlError& error : errors) parts << quoted(error.toString());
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

    qml_path_ = options.qml_path.value_or(
        QDir(QCoreApplication::applicationDirPath()).filePath(QML_FOLDER));
    engine_->addImportPath(qml_path_);
    engine_->setBaseUrl(QUrl::fromLocalFile(QDir(qml_path_).absolutePath() + QLatin1Char('/')));

    models::register_app_model_qml_types();

    workspace_ = options.workspace ? std::move(options.workspace)
                                   : std::make_unique<LoggingStartupWorkspace>();

    QQmlComponent component(engine_, QUrl::fromLocalFile(QDir(qml_path_).filePath(ROOT_QML_FILE)));
    if (!component.isReady())
        throw std::runtime_error((QLatin1String(LOAD_FAILED) + format_errors(component.errors())).toStdString());
    root_.reset(component.createWithInitialProperties(options.root_properties));
    if (!root_)
        throw std::runtime_error((QLatin1String(CREATE_FAILED) + format_errors(component.errors())).toStdString());

    if (app_) connect(app_, &QCoreApplication::aboutToQuit, this, &MainController::shutdown_once);
}

MainController::~MainController() {
    shutdown_once();
    root_.reset();
}

int MainController::exec() {
    if (restore_window_geometry_) restore_window_geometry_(root_.get());
    if (initial_file_) {
        const QString path = *initial_file_;
        initial_file_.reset();
        QTimer::singleShot(0, this, [this, path] { open_startup_file(path); });
    }
    if (announce_start_) announce_start_();
    return app_ ? app_->exec() : QCoreApplication::exec();
}

void MainController::open_startup_file(const QString& path) {
    if (is_project_file(path))
        workspace_->loadProjectFrom(path);
    else
        workspace_->openMedia(path);
}

void MainController::shutdown_once() {
    if (shut_down_) return;
    shut_down_ = true;
    if (workspace_) workspace_->shutdown();
}

}  // namespace vlr::controllers
