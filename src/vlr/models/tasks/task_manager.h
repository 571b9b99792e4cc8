// task_manager: the background task service (TaskManager, its TaskHandles and pools) and the
// application model (AppModel).
//
// One TaskManager runs the workspace's background tasks on named Qt thread pools ("default" 4
// threads, "audio" 4, "transcription" 2, "export" 1; other names are created on first use at the
// size last given for "default"). submit() returns a shared TaskHandle; its result, error and
// progress arrive on the GUI thread as queued deliveries, in the order the task produced them, and
// the callbacks given at submission are the first receivers of each handle signal.
//
// Cancellation is cooperative: TaskHandle::cancel marks the handle cancelled and finished at once
// (signals `cancelled`, then `finished`); the task stops when it next polls its `is_cancelled`.
// From then on the handle and its callbacks get no result and no error, only progress.
//
// A task declares which named arguments it accepts through its TaskSignature (the parameter
// probe): it is offered the progress reporter when it accepts "progress" and the cancellation
// check when it accepts "is_cancelled" (or when it accepts any named argument), unless the caller
// passes a value of that name itself.
//
// Threads: every member runs on the GUI thread, except the cancellation check, which runs on pool
// threads and reads the task registry under the manager's one mutex; a handle's cancelled flag is
// atomic.
//
// Shutdown cancels everything, waits up to 3000 ms per pool and releases the pools. A pool whose
// tasks are still running after that wait (tasks that never poll their cancellation) is let go with
// a warning naming those tasks, instead of blocking the quit until they end; such a task keeps
// seeing its cancellation and its late outcome is dropped.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "vlr/core/workers.h"

namespace vlr::models {

// Passed as the priority of QThreadPool::start: among waiting tasks of one pool a higher value
// starts first, equal values in submission order.
enum class TaskPriority : int { LOW = 0, NORMAL = 1, HIGH = 2, CRITICAL = 3 };

// Names of the pools the constructor creates, and the other pools of the program.
inline constexpr char DEFAULT_POOL[] = "default";
inline constexpr char AUDIO_POOL[] = "audio";
inline constexpr char TRANSCRIPTION_POOL[] = "transcription";
inline constexpr char EXPORT_POOL[] = "export";
inline constexpr char ANALYSIS_POOL[] = "analysis";
inline constexpr char VIDEO_POOL[] = "video";

// The named parameters a task accepts.
struct TaskSignature {
    // Parameters that can be passed by name.
    QStringList named_parameters;
    // A catch-all that takes arbitrary named arguments.
    bool accepts_any_named = false;

    // Whether a named argument of this name reaches the task.
    bool accepts(const QString& name) const { return accepts_any_named || named_parameters.contains(name); }
};

// A task: the function to run and what it accepts.
struct Task {
    Task() = default;
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Task>>>
    Task(F fn, TaskSignature sig = {})  // NOLINT: any callable is a task
        : fn(make_task_function(std::move(fn))), signature(std::move(sig)) {}

    TaskFunction fn;
    TaskSignature signature;
};

// Receives one value on the GUI thread: a result, an error text or a progress value.
using TaskCallback = std::function<void(const QVariant& value)>;

// Options of TaskManager::submit; each caller gives only those it needs.
struct SubmitOptions {
    QString pool_name = DEFAULT_POOL;
    TaskPriority priority = TaskPriority::NORMAL;
    std::optional<QVariantList> task_args;
    std::optional<QVariantMap> task_named_args;
    TaskCallback result_callback;
    TaskCallback error_callback;
    TaskCallback progress_callback;
};

class TaskManager;

// One submitted task, shared between the manager's registry (until its outcome is delivered or the
// manager shuts down) and the caller. Created by TaskManager::submit on the GUI thread.
class TaskHandle : public QObject {
    Q_OBJECT
public:
    ~TaskHandle() override;

    const QString& task_id() const { return task_id_; }
    const QString& pool_name() const { return pool_name_; }
    TaskPriority priority() const { return priority_; }

    // Cancels this task through its manager (nothing once its outcome was delivered).
    void cancel();
    bool is_cancelled() const { return cancelled_->load(); }
    bool cancellation_requested() const { return cancelled_->load(); }
    // True once the end was reported: result, error or cancellation.
    bool is_done() const { return finished_; }
    const std::optional<QVariant>& result_value() const { return result_; }
    const std::optional<QVariant>& error_value() const { return error_; }

signals:
    void result(const QVariant& value);
    void error(const QVariant& error);
    void progress(const QVariant& value);
    void cancelled();
    void finished();

private:
    friend class TaskManager;
    TaskHandle(QString task_id, QString pool_name, TaskPriority priority, TaskManager* manager);

    void notify_result(const QVariant& value);
    void notify_error(const QVariant& error);
    void notify_progress(const QVariant& value);
    void notify_cancelled();

    QString task_id_;
    QString pool_name_;
    TaskPriority priority_;
    QPointer<TaskManager> manager_;
    // Shared with the task's cancellation check.
    std::shared_ptr<std::atomic<bool>> cancelled_;
    bool finished_ = false;
    std::optional<QVariant> result_;
    std::optional<QVariant> error_;
};

// Sets one pool's maximum thread count for the life of the guard and restores the previous
// maximum when it ends, also when the scope is left by an exception.
class [[nodiscard]] PoolLimit {
public:
    PoolLimit(QThreadPool* pool, int previous) : pool_(pool), previous_(previous) {}
    PoolLimit(PoolLimit&& other) noexcept : pool_(std::exchange(other.pool_, nullptr)), previous_(other.previous_) {}
    PoolLimit(const PoolLimit&) = delete;
    PoolLimit& operator=(const PoolLimit&) = delete;
    PoolLimit& operator=(PoolLimit&&) = delete;
    ~PoolLimit() {
        if (pool_) pool_->setMaxThreadCount(previous_);
    }

private:
    QPointer<QThreadPool> pool_;
    int previous_;
};

class TaskManager : public QObject {
    Q_OBJECT
public:
    TaskManager();
    // Shuts down (a no-op after shutdown()).
    ~TaskManager() override;

    std::shared_ptr<TaskHandle> submit(Task task, SubmitOptions options = {});

    // Ids that are not registered are ignored.
    void cancel_task(const QString& task_id);
    void cancel_all();
    // Waits for every pool in turn, at most timeout_ms each; a time-out is not reported.
    void wait_for_all(int timeout_ms = 5000);
    // Cancels everything, waits up to 3000 ms per pool, releases the pools and forgets all tasks. A
    // pool whose tasks still run is kept aside until join_let_go_pools.
    void shutdown();

    // Sets one pool's maximum thread count (creating the pool if needed) and records it.
    void set_pool_size(const QString& pool_name, int max_threads);
    PoolLimit with_limit(const QString& pool_name, int max_threads);

    // The pools, in creation order (empty after shutdown).
    QStringList pool_names() const;
    // The pool of that name, or nullptr.
    QThreadPool* pool(const QString& name) const;
    // The maximum last given for a pool through the manager (absent when none was).
    std::optional<int> pool_default(const QString& name) const;
    // Registered task ids, in registration order.
    QStringList active_task_ids() const;
    // The registered handle of that id, or nullptr.
    std::shared_ptr<TaskHandle> active_task(const QString& task_id) const;
    int task_counter() const { return task_counter_; }

signals:
    void task_started(const QString& task_id);
    void task_completed(const QString& task_id, const QVariant& result);
    void task_failed(const QString& task_id, const QVariant& error);
    void task_progress(const QString& task_id, const QVariant& progress);

private:
    // The task registry and the record of running tasks, shared with the cancellation checks (which
    // may outlive the manager on a pool that was let go at shutdown).
    struct Registry {
        std::mutex mutex;
        std::vector<std::pair<QString, std::shared_ptr<TaskHandle>>> active;
        std::map<QString, QString> running;  // task id -> pool name, while the function runs
    };

    void create_pool(const QString& name, int max_threads);
    QThreadPool* ensure_pool(const QString& name, std::optional<int> default_threads = std::nullopt);
    static bool accepts_parameter(const Task& task, const QString& name);
    CancelChecker make_cancel_checker(const QString& task_id, std::shared_ptr<std::atomic<bool>> flag) const;
    std::shared_ptr<TaskHandle> find_task(const QString& task_id) const;
    std::shared_ptr<TaskHandle> take_task(const QString& task_id);

    void on_task_complete(const QString& task_id, const QVariant& result);
    void on_task_error(const QString& task_id, const QVariant& error);
    void on_task_progress(const QString& task_id, const QVariant& progress);

    std::vector<std::pair<QString, std::unique_ptr<QThreadPool>>> thread_pools_;
    std::map<QString, int> pool_defaults_;
    std::shared_ptr<Registry> registry_;
    int task_counter_ = 0;
};

// Optional arguments of AppModel::submit_task.
struct TaskSubmission {
    std::optional<QVariantList> task_args;
    std::optional<QVariantMap> task_named_args;
    TaskCallback on_result;
    TaskCallback on_error;
    TaskCallback on_progress;
};

// The application-scoped model: the one task manager of the process, an in-memory settings map,
// a recent-project list and an auto-save timer. GUI thread only.
class AppModel : public QObject {
    Q_OBJECT
public:
    AppModel();
    // Shuts the task manager down, ignoring any failure.
    ~AppModel() override;

    TaskManager* task_manager() const { return task_manager_.get(); }

    // The stored value, or `default_value` when the key is not stored.
    QVariant get_setting(const QString& key, const QVariant& default_value = {}) const;
    void set_setting(const QString& key, const QVariant& value);
    void set_theme(const QString& theme);
    void set_language(const QString& language);
    void set_gpu_enabled(bool enabled);
    const QVariantMap& settings() const { return settings_; }

    void add_recent_project(const QString& path);
    void remove_recent_project(const QString& path);
    void clear_recent_projects();
    QStringList get_recent_projects() const { return recent_projects_; }

    std::shared_ptr<TaskHandle> submit_task(Task task, const QString& pool = DEFAULT_POOL,
                                            TaskPriority priority = TaskPriority::NORMAL,
                                            TaskSubmission submission = {});
    // Cancels every task, then waits for the pools (5000 ms each at most).
    void cancel_all_tasks();
    void wait_for_tasks();
    void shutdown();

    // {"settings": the settings map, "recent_projects": the list}.
    QVariantMap save_state() const;
    void load_state(const QVariantMap& state);
    // Defaults back, list emptied; no signal; the task manager is left alone.
    void reset();

    const QTimer* auto_save_timer() const { return auto_save_timer_; }

    // The settings every model starts with (and gets back from reset).
    static QVariantMap default_settings();

signals:
    void settings_changed(const QString& key, const QVariant& value);
    void recent_projects_changed(const QStringList& projects);
    void theme_changed(const QString& theme);
    void language_changed(const QString& language);

private:
    void update_auto_save_timer();
    void on_auto_save();

    QVariantMap settings_;
    QStringList recent_projects_;
    std::unique_ptr<TaskManager> task_manager_;
    QTimer* auto_save_timer_;
};

// Registers TaskManager (1.0) and AppModel (1) with QML under "VLR.Models"; once per process.
// Waits, no longer than `bound` in all, for the pools that a shutdown let go while their tasks still
// ran, and destroys them once all are done (a running task may still hand work to any of them).
// True when none is left running. Called from the main thread
// before the program exits.
bool join_let_go_pools(std::chrono::milliseconds bound);

void register_app_model_qml_types();

}  // namespace vlr::models
