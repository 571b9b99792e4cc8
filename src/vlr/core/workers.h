// A worker runs one function on a thread of a Qt thread pool and reports the outcome through a
// small signals object: the function's return value, the text of its failure, and every progress
// value the function reports while it runs.
//
// A function receives a TaskContext: its positional and named arguments and, when the worker was
// asked for them, a progress reporter and a cancellation check. A named argument "progress" or
// "is_cancelled" that the creator passes itself is never replaced: the function then finds the
// creator's value in `named_args` (and in the typed member as well when that value holds a
// ProgressReporter or CancelChecker).
//
// Failures are reported by throwing. The worker catches everything, logs "Worker task failed: %s"
// on the channel "vlr.workers" and emits `error` with the message ("unknown error" for a throw of
// something that is not a std::exception).
//
// Lifetime: the signals object is created on the constructing thread and shared; its last owner
// releases it with deleteLater, so it is destroyed on its own thread after the queued deliveries
// already posted there, never on the pool thread. A reporter kept beyond the end of the run emits
// nothing once the worker is gone.
#pragma once

#include <QObject>
#include <QRunnable>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace vlr {

// Names under which a function is offered the progress reporter and the cancellation check.
inline constexpr char PROGRESS_ARG[] = "progress";
inline constexpr char IS_CANCELLED_ARG[] = "is_cancelled";

// Reports one progress value of any type.
using ProgressReporter = std::function<void(const QVariant& value)>;
// Answers true once cancellation was requested. Called on the pool thread.
using CancelChecker = std::function<bool()>;

// What a function receives when it runs.
struct TaskContext {
    QVariantList args;
    QVariantMap named_args;
    // The value offered under the name "progress"; empty when there is none.
    ProgressReporter progress;
    // The value offered under the name "is_cancelled"; empty when there is none.
    CancelChecker is_cancelled;

    // Reports through `progress` when there is one.
    void report_progress(const QVariant& value) const {
        if (progress) progress(value);
    }
    // Polls `is_cancelled`; false when there is none.
    bool cancelled() const { return is_cancelled && is_cancelled(); }
};

using TaskFunction = std::function<QVariant(const TaskContext& context)>;

namespace detail {
// A function's return value as a QVariant; C texts and std::string become QString.
template <typename R>
QVariant to_variant(R&& value) {
    using T = std::decay_t<R>;
    if constexpr (std::is_same_v<T, QVariant>)
        return std::forward<R>(value);
    else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        return QVariant(QString::fromUtf8(value));
    else if constexpr (std::is_same_v<T, std::string>)
        return QVariant(QString::fromStdString(value));
    else
        return QVariant::fromValue(std::forward<R>(value));
}
}  // namespace detail

// Turns a callable taking a TaskContext (or nothing) and returning a value (or nothing) into a
// TaskFunction. A function that returns nothing gives an empty QVariant.
template <typename F>
TaskFunction make_task_function(F fn) {
    if constexpr (std::is_invocable_v<F&, const TaskContext&>) {
        using R = std::invoke_result_t<F&, const TaskContext&>;
        return [fn = std::move(fn)](const TaskContext& context) mutable -> QVariant {
            if constexpr (std::is_void_v<R>) {
                fn(context);
                return QVariant();
            } else {
                return detail::to_variant(fn(context));
            }
        };
    } else {
        static_assert(std::is_invocable_v<F&>, "a task takes a TaskContext or nothing");
        using R = std::invoke_result_t<F&>;
        return [fn = std::move(fn)](const TaskContext&) mutable -> QVariant {
            if constexpr (std::is_void_v<R>) {
                fn();
                return QVariant();
            } else {
                return detail::to_variant(fn());
            }
        };
    }
}

// The three signals of one worker, in declaration order error, result, progress.
class WorkerSignals : public QObject {
    Q_OBJECT
public:
    WorkerSignals() = default;

signals:
    void error(const QString& message);
    void result(const QVariant& value);
    void progress(const QVariant& value);
};

// A QRunnable that runs one function once. Auto-delete stays on: the pool deletes the worker after
// run() returns.
class Worker : public QRunnable {
public:
    Worker(TaskFunction fn, QVariantList args = {}, bool provide_progress = false, CancelChecker cancel_checker = {},
           QVariantMap named_args = {});
    ~Worker() override;

    // The signals object (created by the constructor, on the constructing thread). Connect to it
    // before the worker is started. Holding the pointer keeps the object alive.
    const std::shared_ptr<WorkerSignals>& signals_object() const { return signals_; }

    const QVariantList& args() const { return args_; }
    const QVariantMap& named_args() const { return named_args_; }
    bool provides_progress() const { return provide_progress_; }
    bool has_cancel_checker() const { return static_cast<bool>(cancel_checker_); }

    // Runs the function with its arguments and emits exactly one of result or error.
    void run() override;

private:
    TaskFunction fn_;
    QVariantList args_;
    QVariantMap named_args_;
    std::shared_ptr<WorkerSignals> signals_;
    bool provide_progress_;
    CancelChecker cancel_checker_;
};

// A Worker that always provides progress.
class WorkerWithProgress : public Worker {
public:
    WorkerWithProgress(TaskFunction fn, QVariantList args = {}, CancelChecker cancel_checker = {},
                       QVariantMap named_args = {});
};

}  // namespace vlr

Q_DECLARE_METATYPE(vlr::ProgressReporter)
Q_DECLARE_METATYPE(vlr::CancelChecker)
