#include "vlr/controllers/main_controller.h"

#include "splicora/splicora.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/language_controller.h"
#include "vlr/controllers/qml_types.h"
#include "vlr/controllers/read_only_text_keys.h"
#include "vlr/controllers/theme_controller.h"
#include "vlr/controllers/update_controller.h"
#include "vlr/core/formatting.h"
#include "vlr/core/paths.h"
#include "vlr/core/version.h"
#include "vlr/models/hints/feedback_service.h"
#include "vlr/models/hints/telemetry_service.h"
#include "vlr/models/settings/settings_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vlr::controllers {
namespace {

constexpr char LOAD_FAILED[] = "Failed to load AppRoot.qml: ";
constexpr char CREATE_FAILED[] = "Failed to create AppRoot instance: ";
constexpr char UNKNOWN_PAGE[] = "Unknown page identifier: ";
constexpr char GEOMETRY_MAXIMIZED[] = "maximized";
constexpr char GEOMETRY_WINDOWED[] = "windowed";
constexpr char TAB_MODEL[] = "tabModel";
constexpr char CURRENT_PAGE_INDEX[] = "currentPageIndex";
constexpr char PAGE_KEY[] = "key";
constexpr char TIME_RANGE_SIGNAL[] = "time_range_selected(QVariant)";
constexpr char TIME_RANGE_SLOT[] = "on_transcription_time_range_selected(QVariant)";
const splicora::logging::Logger log("vlr.controllers.main_controller");

constexpr char STARTUP_NOTICE_FUNCTION[] = "showStartupNotice";
constexpr char STORAGE_NOTICE_HEADING[] = "Some files cannot be saved";
constexpr char SETTINGS_RESET_HEADING[] = "The settings were reset";

// A number, or a text that reads as one, in seconds.
std::optional<double> seconds_from(const QVariant& value) {
    static const std::array<QMetaType, 7> NUMBER_TYPES = {
        QMetaType::fromType<double>(), QMetaType::fromType<float>(),     QMetaType::fromType<int>(),
        QMetaType::fromType<uint>(),   QMetaType::fromType<qlonglong>(), QMetaType::fromType<qulonglong>(),
        QMetaType::fromType<bool>()};
    const QMetaType type = value.metaType();
    const bool number = std::find(NUMBER_TYPES.begin(), NUMBER_TYPES.end(), type) != NUMBER_TYPES.end();
    if (!number && type != QMetaType::fromType<QString>()) return std::nullopt;
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    if (!ok) return std::nullopt;
    return seconds;
}

QString from_path(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

QVariant object_value(QObject* object) { return QVariant::fromValue(object); }

// The workspaces that still exist, for the process-exit hook.
std::set<StartupWorkspace*>& live_workspaces() {
    static std::set<StartupWorkspace*> workspaces;
    return workspaces;
}

void shut_down_live_workspaces_at_exit() {
    for (StartupWorkspace* workspace : std::set<StartupWorkspace*>(live_workspaces())) {
        try {
            workspace->shutdown();
        } catch (...) {}
    }
}

// glibc's allocator gives a thread that finds the pools busy a pool of its own, up to eight per
// processor: the preview's decoder threads, the chunks of analysis audio decoded on every processor
// and the renderer's threads make tens of pools, and each keeps what was freed in it for the
// threads that use it, some 25 MiB in all while a long file opens. A few pools serve the threads
// that allocate at the same moment. A limit the user set stays.
constexpr int MAX_ALLOCATOR_POOLS = 4;

struct FewAllocatorPools {
    FewAllocatorPools() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
        if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, MAX_ALLOCATOR_POOLS);
#endif
    }
};
// Set when the program starts, before its threads.
const FewAllocatorPools few_allocator_pools;

// The script engine compiles a function to machine code once it has run a few times (3 by
// default). Opening a file builds much of the window at once, and hundreds of functions would be
// compiled in that one turn of the event loop, each compilation changing the process's memory map:
// a change that waits for every thread decoding the file to leave the map, so the window froze. Only
// functions that run often (the waveform's painting) are compiled; the rest are interpreted, as they
// are on their first runs anyway. A value the user set stays.
constexpr char SCRIPT_COMPILE_THRESHOLD_VARIABLE[] = "QV4_JIT_CALL_THRESHOLD";
constexpr char SCRIPT_COMPILE_THRESHOLD[] = "100";

void hold_back_script_compiler() {
    if (!qEnvironmentVariableIsSet(SCRIPT_COMPILE_THRESHOLD_VARIABLE))
        qputenv(SCRIPT_COMPILE_THRESHOLD_VARIABLE, SCRIPT_COMPILE_THRESHOLD);
}

// The scene graph packs the window's small pictures (icons) into one shared texture, by default as
// large as the window rounded up to powers of two: 2048 x 2048 pixels at 1920 x 1080, 16 MiB held
// twice with a software renderer (the scene graph's copy and the GL library's) for a few icons. One
// of 512 x 512 holds them; larger pictures get textures of their own. A value the user set stays.
constexpr std::array<const char*, 2> ATLAS_SIZE_VARIABLES{"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"};
constexpr char ATLAS_SIZE[] = "512";

void keep_texture_atlas_small() {
    for (const char* variable : ATLAS_SIZE_VARIABLES)
        if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, ATLAS_SIZE);
}

}  // namespace

class MainController::WorkspaceExitGuard {
public:
    explicit WorkspaceExitGuard(StartupWorkspace* workspace) : workspace_(workspace) {
        static const bool hooked = std::atexit(&shut_down_live_workspaces_at_exit) == 0;
        (void)hooked;
        live_workspaces().insert(workspace_);
    }
    ~WorkspaceExitGuard() {
        live_workspaces().erase(workspace_);
        try {
            workspace_->shutdown();
        } catch (...) {}
    }
    WorkspaceExitGuard(const WorkspaceExitGuard&) = delete;
    WorkspaceExitGuard& operator=(const WorkspaceExitGuard&) = delete;

private:
    StartupWorkspace* workspace_;
};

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
    : app_(app), initial_file_(std::move(options.initial_file)) {
    if (!options.engine) {
        hold_back_script_compiler();
        keep_texture_atlas_small();
    }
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
    if (!options.settings) {
        // The program's own folders (a read-only home, a full or foreign disk): it starts anyway,
        // and says what it cannot keep.
        QStringList problems;
        for (const std::string& problem : paths::storage_problems()) problems << QString::fromStdString(problem);
        if (!problems.isEmpty())
            startup_notices_.emplace_back(QLatin1String(STORAGE_NOTICE_HEADING), problems.join(QLatin1Char('\n')));
    }
    if (const std::string reset = settings_->take_reset_notice(); !reset.empty())
        startup_notices_.emplace_back(QLatin1String(SETTINGS_RESET_HEADING), QString::fromStdString(reset));
    telemetry_ = std::make_unique<models::TelemetryService>(settings_);
    feedback_ = std::make_unique<models::FeedbackService>();

    resource_dir_ = options.resource_dir.value_or(from_path(paths::get_resource_dir()));
    qml_path_ = options.qml_path.value_or(QDir(resource_dir_).filePath(paths::QML_DIR_NAME));
    engine_->addImportPath(qml_path_);
    engine_->setBaseUrl(QUrl::fromLocalFile(QDir(qml_path_).absolutePath() + QLatin1Char('/')));

    register_qml_types();

    theme_controller_ = std::make_unique<ThemeController>(app_, settings_);
    language_controller_ = std::make_unique<LanguageController>(
        app_, engine_, settings_,
        LanguageControllerOptions{.translations_dir = QDir(resource_dir_).filePath(paths::TRANSLATIONS_DIR_NAME)});
    update_controller_ = std::make_unique<UpdateController>();
    if (options.workspace)
        workspace_ = std::move(options.workspace);
    else
        workspace_ = std::make_unique<AppWorkspaceController>(engine_, settings_);
    workspace_exit_guard_ = std::make_unique<WorkspaceExitGuard>(workspace_.get());

    // The workspace has connected its own handler already, so it runs first on each range.
    if (QObject* transcript = workspace_->transcript_controller()) {
        const int signal = transcript->metaObject()->indexOfSignal(TIME_RANGE_SIGNAL);
        if (signal >= 0)
            connect(transcript, transcript->metaObject()->method(signal), this,
                    metaObject()->method(metaObject()->indexOfSlot(TIME_RANGE_SLOT)));
    }

    QQmlContext* context = engine_->rootContext();
    context->setContextProperty(QStringLiteral("themeController"), theme_controller_.get());
    context->setContextProperty(QStringLiteral("settingsModel"), settings_);

    component_ =
        std::make_unique<QQmlComponent>(engine_, QUrl::fromLocalFile(QDir(qml_path_).absoluteFilePath(ROOT_QML_FILE)));
    if (!component_->isReady())
        throw std::runtime_error((QLatin1String(LOAD_FAILED) + format_errors(component_->errors())).toStdString());
    const QVariantMap initial_properties = {
        {"appWorkspaceController", object_value(workspace_->app_workspace_controller())},
        {"settingsModel", object_value(settings_)},
        {"transcriptionController", object_value(workspace_->transcription_controller())},
        {"themeController", object_value(theme_controller_.get())},
        {"updateController", object_value(update_controller_.get())},
        {"languageController", object_value(language_controller_.get())},
        {"feedbackService", object_value(feedback_.get())},
    };
    root_.reset(component_->createWithInitialProperties(initial_properties));
    if (!root_)
        throw std::runtime_error((QLatin1String(CREATE_FAILED) + format_errors(component_->errors())).toStdString());

    // The window's commands run while a read-only text (the transcript) has the focus.
    if (auto* application = QCoreApplication::instance()) application->installEventFilter(new ReadOnlyTextKeys(this));

    if (auto* window = qobject_cast<QWindow*>(root_.get())) {
        connect(window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
            if (visibility != QWindow::Hidden) last_shown_visibility_ = visibility;
        });
    }

    const QString icon = QDir(QDir(resource_dir_).filePath(paths::IMAGES_DIR_NAME)).filePath(ICON_FILE);
    if (auto* window = qobject_cast<QWindow*>(root_.get()); window && QFileInfo(icon).isFile())
        window->setIcon(QIcon(icon));

    if (app_) {
        connect(app_, &QCoreApplication::aboutToQuit, this, &MainController::handle_about_to_quit);
        // The scene's Qt.quit() and Qt.exit() end the event loop.
        connect(
            engine_, &QQmlEngine::quit, this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        connect(
            engine_, &QQmlEngine::exit, this, [](int code) { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    }
}

MainController::~MainController() {
    shutdown();
    // A root whose deferred deletion has not run yet (no event loop after the quit) goes now,
    // before the engine it was created by.
    delete released_root_.data();
}

int MainController::exec() {
    show();
    telemetry_->send_app_start(QString::fromLatin1(APP_VERSION));
    return app_ ? app_->exec() : QCoreApplication::exec();
}

void MainController::show() {
    apply_window_geometry();
    if (!startup_notices_.empty()) QTimer::singleShot(0, this, [this] { show_startup_notices(); });
    if (initial_file_) {
        const QString path = *initial_file_;
        initial_file_.reset();
        QTimer::singleShot(0, this, [this, path] { load_initial_file(path); });
    }
}

void MainController::shutdown() {
    try {
        ensure_shutdown(false);
    } catch (...) {}
}

void MainController::show_startup_notices() {
    const auto notices = std::exchange(startup_notices_, {});
    if (notices.empty()) return;
    // One dialog says everything: the first heading, each message in a paragraph of its own.
    QStringList messages;
    for (const auto& [heading, message] : notices) {
        log.warning("%s: %s", heading.toStdString().c_str(), message.toStdString().c_str());
        messages << message;
    }
    if (root_ && root_->metaObject()->indexOfMethod("showStartupNotice(QVariant,QVariant)") >= 0)
        QMetaObject::invokeMethod(root_.get(), STARTUP_NOTICE_FUNCTION, Q_ARG(QVariant, notices.front().first),
                                  Q_ARG(QVariant, messages.join(QStringLiteral("\n\n"))));
}

void MainController::load_initial_file(const QString& path) {
    if (is_project_file(path))
        workspace_->loadProjectFrom(QDir::toNativeSeparators(path));
    else
        workspace_->openMedia(QDir::toNativeSeparators(path));
}

void MainController::apply_window_geometry() {
    auto* window = qobject_cast<QWindow*>(root_.get());
    if (!window) return;
    const QVariantMap geometry = settings_->window_geometry();
    window->setWidth(geometry.value(QStringLiteral("width")).toInt());
    window->setHeight(geometry.value(QStringLiteral("height")).toInt());
    if (geometry.value(QStringLiteral("state")).toString() == QLatin1String(GEOMETRY_MAXIMIZED))
        window->showMaximized();
    else
        window->show();
}

void MainController::save_geometry() {
    auto* window = qobject_cast<QWindow*>(require_root());
    if (!window) throw std::logic_error("The root object is no window");
    // At quit Qt has closed the window already: its state is the last one it was shown in.
    QWindow::Visibility visibility = window->visibility();
    if (visibility == QWindow::Hidden) visibility = last_shown_visibility_;
    const bool maximized = visibility == QWindow::Maximized;
    settings_->set_window_geometry(QLatin1String(maximized ? GEOMETRY_MAXIMIZED : GEOMETRY_WINDOWED), window->width(),
                                   window->height(), false);
}

void MainController::handle_about_to_quit() { ensure_shutdown(true); }

void MainController::ensure_shutdown(bool save_geometry) {
    // Every step ignores its own failure, so the next one still runs.
    const auto save = [&] {
        if (!save_geometry) return;
        try {
            this->save_geometry();
        } catch (...) {}
    };
    if (shutdown_invoked_) {
        save();
        return;
    }
    shutdown_invoked_ = true;
    save();
    if (root_) {
        released_root_ = root_.release();
        released_root_->deleteLater();
    }
    try {
        workspace_->shutdown();
    } catch (...) {}
}

QObject* MainController::require_root() const {
    if (!root_) throw std::logic_error("The root window has been released");
    return root_.get();
}

QVariantList MainController::tab_definitions() const {
    QVariant value = require_root()->property(TAB_MODEL);
    if (value.canConvert<QJSValue>() && value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (!value.isValid() || value.isNull()) return {};
    QVariantList elements;
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        elements = value.toList();
    } else if (value.canConvert<QVariantList>() && value.metaType() != QMetaType::fromType<QObject*>()) {
        elements = value.value<QVariantList>();
    } else {
        return {};
    }
    QVariantList out;
    for (const QVariant& element : elements) {
        QVariant item = element;
        if (item.metaType() == QMetaType::fromType<QJSValue>()) item = item.value<QJSValue>().toVariant();
        if (!item.canConvert<QVariantMap>() || item.metaType() == QMetaType::fromType<QObject*>())
            throw std::invalid_argument("A page definition is not a map");
        out.append(QVariantMap(item.toMap()));
    }
    return out;
}

void MainController::set_current_page(int index) { require_root()->setProperty(CURRENT_PAGE_INDEX, index); }

void MainController::set_current_page(const QString& key) {
    const QVariantList definitions = tab_definitions();
    for (qsizetype i = 0; i < definitions.size(); ++i) {
        if (definitions[i].toMap().value(PAGE_KEY) == QVariant(key)) {
            set_current_page(static_cast<int>(i));
            return;
        }
    }
    throw std::invalid_argument((QLatin1String(UNKNOWN_PAGE) + key).toStdString());
}

std::optional<QString> MainController::current_page_key() const {
    const QVariantList definitions = tab_definitions();
    bool ok = false;
    const int index = require_root()->property(CURRENT_PAGE_INDEX).toInt(&ok);
    if (!ok) throw std::invalid_argument("currentPageIndex is not an integer");
    if (index < 0 || index >= definitions.size()) return std::nullopt;
    const QVariantMap page = definitions[index].toMap();
    if (!page.contains(PAGE_KEY)) return std::nullopt;
    return page.value(PAGE_KEY).toString();
}

std::optional<std::pair<double, double>> MainController::time_range_from(const QVariant& time_range) {
    QVariant value = time_range;
    if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
    const QMetaType type = value.metaType();
    if (type != QMetaType::fromType<QVariantList>() && type != QMetaType::fromType<QStringList>()) return std::nullopt;
    const QVariantList pair = value.toList();
    if (pair.size() != 2) return std::nullopt;
    const std::optional<double> start = seconds_from(pair[0]);
    const std::optional<double> end = seconds_from(pair[1]);
    if (!start || !end) return std::nullopt;
    return std::pair{*start, *end};
}

void MainController::on_transcription_time_range_selected(const QVariant& time_range) {
    if (const auto range = time_range_from(time_range)) workspace_->setSelectionRange(range->first, range->second);
}

void MainController::set_theme_mode(const QString& mode) { theme_controller_->setMode(mode.toLower()); }

QString MainController::theme_mode() const { return theme_controller_->_get_mode(); }

}  // namespace vlr::controllers
