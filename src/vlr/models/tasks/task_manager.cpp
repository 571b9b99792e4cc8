/*
 * Runs functions on named thread pools, brings their outcomes back to the manager's thread, and
 * keeps the application's settings and recent projects. submit wraps a function in a Worker,
 * registers its TaskHandle and starts it; the worker's signals return through queued connections
 * to the on_task_ methods, which look up the handle and notify it. The registry has a mutex
 * because workers read it too, whereas the pool list has none and belongs to one thread. AppModel
 * owns a TaskManager and forwards work to it. Pools whose tasks outlast a shutdown move to a
 * process-wide list that join_let_go_pools empties.
 */
#include "vlr/models/tasks/task_manager.h"

#include "splicora/splicora.h"

#include <QtQml/qqml.h>
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>

namespace vlr::models {
namespace {

const splicora::logging::Logger log("vlr.models.app_model");

// Applied to each pool in turn, not to the shutdown as a whole: with four busy pools the wait can
// reach 12 seconds.
constexpr int SHUTDOWN_WAIT_MS = 3000;
// Used by ensure_pool only when no size is given and the default pool has no recorded one either.
constexpr int FALLBACK_POOL_THREADS = 4;

constexpr char QML_MODULE[] = "VLR.Models";

// These texts are the keys of the settings map and so also of the map save_state returns. After a
// change of one, load_state would no longer match a state saved under the old key.
constexpr char KEY_THEME[] = "theme";
constexpr char KEY_LANGUAGE[] = "language";
constexpr char KEY_AUTO_SAVE[] = "auto_save";
constexpr char KEY_AUTO_SAVE_INTERVAL[] = "auto_save_interval";
constexpr char KEY_MAX_RECENT[] = "max_recent_projects";
constexpr char KEY_GPU_ENABLED[] = "gpu_enabled";
constexpr char STATE_SETTINGS[] = "settings";
constexpr char STATE_RECENT[] = "recent_projects";

// In seconds; update_auto_save_timer converts it to the timer's milliseconds.
constexpr int DEFAULT_AUTO_SAVE_INTERVAL_S = 300;
constexpr int DEFAULT_MAX_RECENT = 10;

// Truth of a setting value the way a dynamically typed settings map reads it: empty values, zero,
// empty texts and empty containers are false.
bool truthy(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return false;
    // Texts are judged by length before a numeric conversion is tried, so "0" and "false" are both
    // true and only "" is false.
    switch (value.metaType().id()) {
        case QMetaType::Bool: return value.toBool();
        case QMetaType::QString: return !value.toString().isEmpty();
        case QMetaType::QVariantList:
        case QMetaType::QStringList: return !value.toList().isEmpty();
        case QMetaType::QVariantMap: return !value.toMap().isEmpty();
        default: break;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok) return number != 0.0;
    // A value with no numeric form, and not one of the types above, counts as true because it is
    // present.
    return true;
}

// The pools a shutdown let go while their tasks still ran: kept until the program joins them before
// it exits. Never destroyed, so that a pool's threads never find it gone.
struct LetGoPools {
    std::mutex mutex;
    std::vector<std::unique_ptr<QThreadPool>> pools;
};

LetGoPools& let_go_pools() {
    static LetGoPools* pools = new LetGoPools;
    return *pools;
}

// Converting a double outside the int range is undefined behaviour in C++, so the limits are
// tested before the cast: 3e9 becomes 2147483647. NaN fails every comparison and needs its own
// test first.
int clamp_to_int(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

// ---- TaskHandle ----

TaskHandle::TaskHandle(QString task_id, QString pool_name, TaskPriority priority, TaskManager* manager)
    : task_id_(std::move(task_id)),
      pool_name_(std::move(pool_name)),
      priority_(priority),
      manager_(manager),
      cancelled_(std::make_shared<std::atomic<bool>>(false)) {}

TaskHandle::~TaskHandle() = default;

void TaskHandle::cancel() {
    // Goes through the manager by id, so it acts only while the task is still registered; once the
    // outcome has been delivered it does nothing.
    if (manager_) manager_->cancel_task(task_id_);
}

// The state is stored before the signals go out, so a slot on result or finished already reads the
// final value from the handle.
void TaskHandle::notify_result(const QVariant& value) {
    finished_ = true;
    result_ = value;
    emit result(value);
    emit finished();
}

void TaskHandle::notify_error(const QVariant& error_value) {
    finished_ = true;
    error_ = error_value;
    emit error(error_value);
    emit finished();
}

void TaskHandle::notify_progress(const QVariant& value) { emit progress(value); }

// Marks the task as cancelled at once, without waiting for the function to return. The flag is
// shared with the cancel checker, which is how a running function learns of it. A repeated cancel
// returns early, and on_task_complete and on_task_error skip a cancelled handle, so finished is
// not emitted a second time.
void TaskHandle::notify_cancelled() {
    if (cancelled_->load()) return;
    cancelled_->store(true);
    finished_ = true;
    emit cancelled();
    emit finished();
}

// ---- TaskManager ----

TaskManager::TaskManager() : registry_(std::make_shared<Registry>()) {
    // The export pool has a single thread, so its tasks run one after another unless its limit is
    // raised.
    create_pool(DEFAULT_POOL, 4);
    create_pool(AUDIO_POOL, 4);
    create_pool(TRANSCRIPTION_POOL, 2);
    create_pool(EXPORT_POOL, 1);
}

// Also reached after an explicit shutdown; the pool list is then normally empty and the second
// pass has little to do.
TaskManager::~TaskManager() { shutdown(); }

// Does not look for an existing pool of that name; ensure_pool does so first, since lookups stop
// at the first match and a duplicate would never be found.
void TaskManager::create_pool(const QString& name, int max_threads) {
    auto pool = std::make_unique<QThreadPool>();
    pool->setMaxThreadCount(max_threads);
    pool->setObjectName(QStringLiteral("vlr-pool-") + name);
    thread_pools_.emplace_back(name, std::move(pool));
    pool_defaults_[name] = max_threads;
}

// Finds or creates a pool. The size given matters only for a new pool: an existing one is returned
// with its limit untouched. Zero counts as not given, and the default pool's recorded size is
// used, so after set_pool_size(DEFAULT_POOL, 8) a pool created without a size gets 8 threads. The
// pointer stays good while the list grows, because the pools are held by unique_ptr, but not
// beyond shutdown.
QThreadPool* TaskManager::ensure_pool(const QString& name, std::optional<int> default_threads) {
    if (QThreadPool* existing = pool(name)) return existing;
    int size = FALLBACK_POOL_THREADS;
    if (default_threads && *default_threads != 0) {
        size = *default_threads;
    } else if (const auto it = pool_defaults_.find(DEFAULT_POOL); it != pool_defaults_.end()) {
        size = it->second;
    }
    create_pool(name, size);
    return pool(name);
}

QThreadPool* TaskManager::pool(const QString& name) const {
    for (const auto& [pool_name, pool] : thread_pools_)
        if (pool_name == name) return pool.get();
    return nullptr;
}

QStringList TaskManager::pool_names() const {
    QStringList names;
    for (const auto& entry : thread_pools_) names << entry.first;
    return names;
}

std::optional<int> TaskManager::pool_default(const QString& name) const {
    const auto it = pool_defaults_.find(name);
    if (it == pool_defaults_.end()) return std::nullopt;
    return it->second;
}

// Returns a snapshot, so callers can go through the ids without holding the lock.
QStringList TaskManager::active_task_ids() const {
    std::lock_guard lock(registry_->mutex);
    QStringList ids;
    for (const auto& entry : registry_->active) ids << entry.first;
    return ids;
}

std::shared_ptr<TaskHandle> TaskManager::active_task(const QString& task_id) const { return find_task(task_id); }

std::shared_ptr<TaskHandle> TaskManager::find_task(const QString& task_id) const {
    std::lock_guard lock(registry_->mutex);
    for (const auto& [id, handle] : registry_->active)
        if (id == task_id) return handle;
    return nullptr;
}

// Removes the handle from the registry and returns it. Whoever takes it delivers the outcome; a
// later lookup of the same id gets null, which keeps an outcome from being delivered twice.
std::shared_ptr<TaskHandle> TaskManager::take_task(const QString& task_id) {
    std::lock_guard lock(registry_->mutex);
    auto& active = registry_->active;
    for (auto it = active.begin(); it != active.end(); ++it) {
        if (it->first == task_id) {
            auto handle = std::move(it->second);
            active.erase(it);
            return handle;  // released by the caller, outside the lock
        }
    }
    return nullptr;
}

bool TaskManager::accepts_parameter(const Task& task, const QString& name) { return task.signature.accepts(name); }

CancelChecker TaskManager::make_cancel_checker(const QString& task_id, std::shared_ptr<std::atomic<bool>> flag) const {
    // The checker runs on a worker thread and may outlive the manager, so it holds the registry
    // weakly and keeps its own share of the flag to fall back on.
    std::weak_ptr<Registry> weak = registry_;
    return [weak, task_id, flag = std::move(flag)]() -> bool {
        const auto registry = weak.lock();
        if (!registry) return flag->load();
        std::lock_guard lock(registry->mutex);
        for (const auto& [id, handle] : registry->active)
            if (id == task_id) return handle->cancellation_requested();
        // Not registered while the task still runs: shutdown let it go after cancelling it.
        return flag->load();
    };
}

std::shared_ptr<TaskHandle> TaskManager::submit(Task task, SubmitOptions options) {
    // The counter only goes up, so an id is not reused by this manager: the first task is
    // "task_1".
    ++task_counter_;
    const QString task_id = QStringLiteral("task_") + QString::number(task_counter_);

    QVariantList args;
    if (options.task_args && !options.task_args->isEmpty()) args = *options.task_args;
    QVariantMap named_args = options.task_named_args.value_or(QVariantMap());

    // Progress reporting and the cancel checker are supplied only to a function whose signature
    // accepts them, and a named argument the caller already passed takes precedence.
    const bool provide_progress = accepts_parameter(task, PROGRESS_ARG) && !named_args.contains(PROGRESS_ARG);

    std::shared_ptr<TaskHandle> handle(new TaskHandle(task_id, options.pool_name, options.priority, this));

    CancelChecker checker;
    if (accepts_parameter(task, IS_CANCELLED_ARG) && !named_args.contains(IS_CANCELLED_ARG))
        checker = make_cancel_checker(task_id, handle->cancelled_);

    // Record while the function runs, so that shutdown can name the tasks it has to let go.
    std::weak_ptr<Registry> weak_registry = registry_;
    TaskFunction fn = [weak_registry, task_id, pool_name = options.pool_name,
                       inner = std::move(task.fn)](const TaskContext& context) -> QVariant {
        // Its destructor removes the running entry on return and on an exception alike. Both sides
        // hold the registry weakly, as a task that was let go can end after the manager is gone.
        struct Running {
            std::weak_ptr<Registry> registry;
            QString id;
            ~Running() {
                if (const auto r = registry.lock()) {
                    std::lock_guard lock(r->mutex);
                    r->running.erase(id);
                }
            }
        } running{weak_registry, task_id};
        if (const auto r = weak_registry.lock()) {
            std::lock_guard lock(r->mutex);
            r->running[task_id] = pool_name;
        }
        // An empty function fails here, inside the task, rather than in submit.
        if (!inner) throw std::bad_function_call();
        return inner(context);
    };

    auto* worker =
        new Worker(std::move(fn), std::move(args), provide_progress, std::move(checker), std::move(named_args));

    // The handle is the context object of its own callbacks, so these connections end with it.
    if (options.result_callback) connect(handle.get(), &TaskHandle::result, handle.get(), options.result_callback);
    if (options.error_callback) connect(handle.get(), &TaskHandle::error, handle.get(), options.error_callback);
    if (options.progress_callback)
        connect(handle.get(), &TaskHandle::progress, handle.get(), options.progress_callback);

    // Connected before the worker starts, since a short task could otherwise emit its outcome
    // before anyone listens. Queued delivery moves the call from the pool thread to the manager's
    // thread, which therefore needs a running event loop to see outcomes.
    WorkerSignals* outcome = worker->signals_object().get();
    connect(
        outcome, &WorkerSignals::result, this,
        [this, task_id](const QVariant& value) { on_task_complete(task_id, value); }, Qt::QueuedConnection);
    connect(
        outcome, &WorkerSignals::error, this,
        [this, task_id](const QString& message) { on_task_error(task_id, QVariant(message)); }, Qt::QueuedConnection);
    connect(
        outcome, &WorkerSignals::progress, this,
        [this, task_id](const QVariant& value) { on_task_progress(task_id, value); }, Qt::QueuedConnection);

    {
        // The registry's share keeps the handle alive until the outcome arrives, even if the
        // caller drops the returned one.
        std::lock_guard lock(registry_->mutex);
        registry_->active.emplace_back(task_id, handle);
    }

    QThreadPool* target = ensure_pool(options.pool_name);
    target->start(worker, static_cast<int>(options.priority));

    // On the manager's thread this comes before the task's queued outcome, and the caller still
    // has time to connect to the returned handle.
    emit task_started(task_id);
    return handle;
}

void TaskManager::on_task_complete(const QString& task_id, const QVariant& result) {
    // Null means that the task was already taken or that shutdown dropped it; the late outcome is
    // then ignored. For a cancelled task the handle stays silent, but task_completed is still
    // emitted.
    const auto handle = take_task(task_id);
    if (!handle) return;
    if (!handle->is_cancelled()) handle->notify_result(result);
    emit task_completed(task_id, result);
}

void TaskManager::on_task_error(const QString& task_id, const QVariant& error) {
    const auto handle = take_task(task_id);
    if (!handle) return;
    if (!handle->is_cancelled()) handle->notify_error(error);
    emit task_failed(task_id, error);
}

void TaskManager::on_task_progress(const QString& task_id, const QVariant& progress) {
    // Only looked up, not taken: the task goes on and its outcome still needs the entry.
    const auto handle = find_task(task_id);
    if (!handle) return;
    handle->notify_progress(progress);
    emit task_progress(task_id, progress);
}

void TaskManager::cancel_task(const QString& task_id) {
    // The handle stays registered after a cancel until the worker's outcome removes it. find_task
    // has released the lock by then, so slots of the cancelled signal can call back into the
    // manager.
    if (const auto handle = find_task(task_id)) handle->notify_cancelled();
}

void TaskManager::cancel_all() {
    for (const QString& id : active_task_ids()) cancel_task(id);
}

void TaskManager::wait_for_all(int timeout_ms) {
    // The timeout counts anew for each pool.
    for (const auto& entry : thread_pools_) entry.second->waitForDone(timeout_ms);
}

// Cancels first so that cooperative tasks can end within the wait, then sorts the pools into idle
// ones to destroy and busy ones to hand over. Example: if only the audio pool is still busy, the
// idle pools are kept along with it; if none is busy, they are all destroyed here.
void TaskManager::shutdown() {
    cancel_all();
    wait_for_all(SHUTDOWN_WAIT_MS);

    // Moved out first, so the manager no longer offers these pools while they are being sorted.
    auto pools = std::move(thread_pools_);
    thread_pools_.clear();
    // A task still running may still hand work to another pool (an index gives its parts to the
    // audio-chunk pool): while any runs, the idle pools are kept as well.
    const bool any_running =
        std::any_of(pools.begin(), pools.end(), [](const auto& entry) { return !entry.second->waitForDone(0); });
    std::vector<std::unique_ptr<QThreadPool>> let_go;
    for (auto& [name, pool] : pools) {
        if (pool->waitForDone(0)) {
            if (any_running) let_go.push_back(std::move(pool));  // kept, as those below
            continue;                                            // else idle: destroyed below at once
        }
        // Tasks that have not started yet never will; the running ones are let go.
        pool->clear();
        QStringList still_running;
        {
            std::lock_guard lock(registry_->mutex);
            for (const auto& [id, pool_name] : registry_->running)
                if (pool_name == name) still_running << id;
        }
        log.warning("Shutdown: pool '%s' still runs %s after %d ms; not waiting for it", qUtf8Printable(name),
                    still_running.isEmpty() ? "tasks" : qUtf8Printable(still_running.join(", ")), SHUTDOWN_WAIT_MS);
        // Destroying it would block until those tasks end: it is kept until the program joins it
        // before exiting (join_let_go_pools).
        let_go.push_back(std::move(pool));
    }
    // Destroys the pools not handed over; the entries moved to let_go are null by now.
    pools.clear();
    if (!let_go.empty()) {
        LetGoPools& kept = let_go_pools();
        const std::lock_guard lock(kept.mutex);
        for (auto& pool : let_go) kept.pools.push_back(std::move(pool));
    }

    std::vector<std::pair<QString, std::shared_ptr<TaskHandle>>> forgotten;
    {
        std::lock_guard lock(registry_->mutex);
        // Swapped out under the lock and released after it, so that no handle is destroyed while
        // the mutex is held.
        forgotten.swap(registry_->active);
    }
    forgotten.clear();
}

bool join_let_go_pools(std::chrono::milliseconds bound) {
    // One deadline for all pools: with a bound of 3000 ms, a first pool that takes 2000 leaves
    // 1000 for the next.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    LetGoPools& kept = let_go_pools();
    const std::lock_guard lock(kept.mutex);
    for (const auto& pool : kept.pools) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Clamped at zero because a negative timeout makes waitForDone wait without limit. Once
        // the deadline has passed, the remaining pools are merely polled. On false the pools stay
        // in the list, so the call can be repeated.
        if (!pool->waitForDone(static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0))))
            return false;
    }
    // A task still running may hand work to any of them (idle ones too): they go only all together,
    // once none runs any more.
    for (const auto& pool : kept.pools)
        if (!pool->waitForDone(0)) return false;
    kept.pools.clear();
    return true;
}

// Sets the limit explicitly after ensure_pool, which ignores the size for an existing pool. The
// new size is recorded as well, unlike in with_limit.
void TaskManager::set_pool_size(const QString& pool_name, int max_threads) {
    QThreadPool* target = ensure_pool(pool_name, max_threads);
    target->setMaxThreadCount(max_threads);
    pool_defaults_[pool_name] = max_threads;
}

PoolLimit TaskManager::with_limit(const QString& pool_name, int max_threads) {
    QThreadPool* target = ensure_pool(pool_name);
    // Read before the change, so that the PoolLimit receives the earlier limit together with the
    // pool.
    const int previous = target->maxThreadCount();
    target->setMaxThreadCount(max_threads);
    return PoolLimit(target, previous);
}

// ---- AppModel ----

QVariantMap AppModel::default_settings() {
    return QVariantMap{
        {KEY_THEME, QStringLiteral("auto")},
        {KEY_LANGUAGE, QStringLiteral("en")},
        {KEY_AUTO_SAVE, true},
        {KEY_AUTO_SAVE_INTERVAL, DEFAULT_AUTO_SAVE_INTERVAL_S},
        {KEY_MAX_RECENT, DEFAULT_MAX_RECENT},
        {QStringLiteral("default_export_format"), QStringLiteral("mp4")},
        {KEY_GPU_ENABLED, false},
        {QStringLiteral("whisper_model_size"), QStringLiteral("base")},
    };
}

AppModel::AppModel()
    : settings_(default_settings()),
      task_manager_(std::make_unique<TaskManager>()),
      auto_save_timer_(new QTimer(this)) {
    connect(auto_save_timer_, &QTimer::timeout, this, &AppModel::on_auto_save);
    // Needs settings_ and the timer, both set up in the initialiser list.
    update_auto_save_timer();
}

AppModel::~AppModel() {
    try {
        shutdown();
    } catch (...) {}
}

QVariant AppModel::get_setting(const QString& key, const QVariant& default_value) const {
    const auto it = settings_.constFind(key);
    // The default stands in only for a missing key; a stored value is returned even if it is
    // invalid.
    return it == settings_.constEnd() ? default_value : *it;
}

// Stores first, then signals, so a slot that calls get_setting reads the new value. The general
// settings_changed comes before the specific signal, and both are emitted even if the value is the
// same as before.
void AppModel::set_setting(const QString& key, const QVariant& value) {
    settings_.insert(key, value);
    emit settings_changed(key, value);
    if (key == QLatin1String(KEY_THEME)) {
        emit theme_changed(value.toString());
    } else if (key == QLatin1String(KEY_LANGUAGE)) {
        emit language_changed(value.toString());
    } else if (key == QLatin1String(KEY_AUTO_SAVE) || key == QLatin1String(KEY_AUTO_SAVE_INTERVAL)) {
        update_auto_save_timer();
    }
}

void AppModel::set_theme(const QString& theme) { set_setting(KEY_THEME, theme); }
void AppModel::set_language(const QString& language) { set_setting(KEY_LANGUAGE, language); }
void AppModel::set_gpu_enabled(bool enabled) { set_setting(KEY_GPU_ENABLED, enabled); }

void AppModel::add_recent_project(const QString& path) {
    // Removing the path first moves a known project to the front instead of listing it twice: with
    // a limit of 2, adding C to [A, B] gives [C, A], and adding A then gives [A, C].
    recent_projects_.removeOne(path);
    recent_projects_.prepend(path);
    int limit = DEFAULT_MAX_RECENT;
    bool ok = false;
    const int stored = get_setting(KEY_MAX_RECENT, DEFAULT_MAX_RECENT).toInt(&ok);
    // A stored limit that is no number leaves 10 in force; a negative one counts as 0 and empties
    // the list.
    if (ok) limit = std::max(stored, 0);
    if (recent_projects_.size() > limit) recent_projects_ = recent_projects_.mid(0, limit);
    emit recent_projects_changed(recent_projects_);
}

void AppModel::remove_recent_project(const QString& path) {
    // Signals only if the path was in the list.
    if (recent_projects_.removeOne(path)) emit recent_projects_changed(recent_projects_);
}

void AppModel::clear_recent_projects() {
    recent_projects_.clear();
    emit recent_projects_changed(recent_projects_);
}

std::shared_ptr<TaskHandle> AppModel::submit_task(Task task, const QString& pool, TaskPriority priority,
                                                  TaskSubmission submission) {
    SubmitOptions options;
    options.pool_name = pool;
    options.priority = priority;
    options.task_args = std::move(submission.task_args);
    options.task_named_args = std::move(submission.task_named_args);
    options.result_callback = std::move(submission.on_result);
    options.error_callback = std::move(submission.on_error);
    options.progress_callback = std::move(submission.on_progress);
    return task_manager_->submit(std::move(task), std::move(options));
}

void AppModel::cancel_all_tasks() {
    task_manager_->cancel_all();
    // Blocks the calling thread; outcomes queued for that thread are delivered once its event loop
    // runs again.
    task_manager_->wait_for_all();
}

void AppModel::wait_for_tasks() { task_manager_->wait_for_all(); }

void AppModel::shutdown() {
    try {
        task_manager_->shutdown();
    } catch (...) {}
}

QVariantMap AppModel::save_state() const {
    return QVariantMap{{STATE_SETTINGS, settings_}, {STATE_RECENT, recent_projects_}};
}

void AppModel::load_state(const QVariantMap& state) {
    if (const auto it = state.constFind(STATE_SETTINGS); it != state.constEnd()) {
        const QVariantMap loaded = it->toMap();
        // Merged key by key, so settings absent from the state keep their current values, whereas
        // the recent projects below are replaced as a whole.
        for (auto entry = loaded.constBegin(); entry != loaded.constEnd(); ++entry)
            settings_.insert(entry.key(), entry.value());
        update_auto_save_timer();
    }
    if (const auto it = state.constFind(STATE_RECENT); it != state.constEnd()) {
        recent_projects_ = it->toStringList();
        emit recent_projects_changed(recent_projects_);
    }
}

void AppModel::reset() {
    // Replaces the whole map, so keys that are not among the defaults disappear too.
    settings_ = default_settings();
    recent_projects_.clear();
    update_auto_save_timer();
}

void AppModel::update_auto_save_timer() {
    // Without an application object there is no event loop to drive a timer, so the model can be
    // built without one.
    if (!QCoreApplication::instance()) return;
    if (truthy(get_setting(KEY_AUTO_SAVE, true))) {
        const double seconds = get_setting(KEY_AUTO_SAVE_INTERVAL, DEFAULT_AUTO_SAVE_INTERVAL_S).toDouble();
        // start also restarts a running timer, so a change of the setting begins a full new
        // interval: 300 seconds become 300000 ms.
        auto_save_timer_->start(clamp_to_int(seconds * 1000.0));
    } else {
        auto_save_timer_->stop();
    }
}

void AppModel::on_auto_save() {
    // Nothing is saved from here: projects are saved by the project I/O controller.
}

void register_app_model_qml_types() {
    // Repeated calls, from different threads too, register the types once. Both types can be
    // created from QML, which requires their constructors to work without arguments.
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterType<TaskManager>(QML_MODULE, 1, 0, "TaskManager");
        qmlRegisterType<AppModel>(QML_MODULE, 1, 0, "AppModel");
    });
}

}  // namespace vlr::models
