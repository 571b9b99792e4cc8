/*
 * Runs TaskManager, TaskHandle and AppModel against real thread pools and the test thread's event
 * loop. Task bodies execute on pool threads, while progress and outcomes come back as queued
 * deliveries that take effect only when the test thread handles events, which is why the tests
 * wait through spin_until instead of blocking. Small log structs turn signals into strings, so
 * that content and order are checked with one vector comparison. A gate keeps a pool thread busy
 * wherever a test needs a known queue state before it submits, cancels or shuts down. AppModel is
 * tested on top of this, as the owner of settings, recent projects, an auto-save timer and a task
 * manager.
 */
#include "vlr/models/tasks/task_manager.h"

#include "splicora/splicora.h"

#include "support/qt_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vlr::models {
namespace {

using vlr::test::spin_until;

// The condition never holds, so the call lasts the full time while events are handled. Use it to
// show that nothing more arrives; to wait for something, use spin_until with a real condition.
void spin_for(int ms) {
    spin_until([] { return false; }, ms);
}

// A gate that tasks wait on until the test opens it.
class Gate {
public:
    // A gate opens once: a second set_value on the same promise throws std::future_error. Since
    // the open state stays, a task that reaches wait() later passes straight through.
    void open() { promise_.set_value(); }
    void wait() const { future_.wait(); }

private:
    std::promise<void> promise_;
    // Must stay below promise_, because members are initialised in declaration order and
    // get_future() needs a constructed promise. It is shared because more than one task can wait
    // at the same gate, as in the bounded-wait shutdown test.
    std::shared_future<void> future_ = promise_.get_future().share();
};

// Records the manager's signals in order.
struct ManagerLog {
    // The lambdas capture this, so the log has to stay where it was built; the QObject member
    // already rules out copying. Payloads are written through QVariant::toString, so 0.5 becomes
    // "progress task_1 0.5".
    explicit ManagerLog(TaskManager& manager) {
        QObject::connect(&manager, &TaskManager::task_started, &context,
                         [this](const QString& id) { events.push_back("started " + id.toStdString()); });
        QObject::connect(&manager, &TaskManager::task_completed, &context,
                         [this](const QString& id, const QVariant& v) {
                             events.push_back("completed " + id.toStdString() + " " + v.toString().toStdString());
                         });
        QObject::connect(&manager, &TaskManager::task_failed, &context, [this](const QString& id, const QVariant& e) {
            events.push_back("failed " + id.toStdString() + " " + e.toString().toStdString());
        });
        QObject::connect(&manager, &TaskManager::task_progress, &context, [this](const QString& id, const QVariant& v) {
            events.push_back("progress " + id.toStdString() + " " + v.toString().toStdString());
        });
    }
    // Receiver for the connections above: destroying it disconnects them, so a manager that
    // outlives its log does not call into a dead object.
    QObject context;
    std::vector<std::string> events;
};

// Records one handle's signals in order.
struct HandleLog {
    // Built after submit() has returned, yet it misses no outcome: deliveries wait for the event
    // loop, which has not run in between. Build it before the first spin_until, or early events
    // are lost.
    explicit HandleLog(TaskHandle* handle) {
        QObject::connect(handle, &TaskHandle::result, &context,
                         [this](const QVariant& v) { events.push_back("result " + v.toString().toStdString()); });
        QObject::connect(handle, &TaskHandle::error, &context,
                         [this](const QVariant& e) { events.push_back("error " + e.toString().toStdString()); });
        QObject::connect(handle, &TaskHandle::progress, &context,
                         [this](const QVariant& v) { events.push_back("progress " + v.toString().toStdString()); });
        QObject::connect(handle, &TaskHandle::cancelled, &context, [this] { events.push_back("cancelled"); });
        QObject::connect(handle, &TaskHandle::finished, &context, [this] { events.push_back("finished"); });
    }
    QObject context;
    std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

// Declares that a task accepts the named arguments "progress" and "is_cancelled" and, through the
// false, no others. A task that reports progress or polls for cancellation is wrapped with this
// signature, since the manager offers those two only to tasks that declare them.
const TaskSignature COOPERATIVE{{"progress", "is_cancelled"}, false};

// A pool's size is fixed when the pool is created, from the size recorded for "default" at that
// moment. Later changes to "default" affect new pools only.
TEST(TaskManager, CreatesTheFourConfiguredPoolsAndSizesNewOnesFromDefault) {
    TaskManager manager;
    EXPECT_EQ(manager.pool_names(), (QStringList{"default", "audio", "transcription", "export"}));
    const std::vector<std::pair<QString, int>> sizes = {
        {"default", 4}, {"audio", 4}, {"transcription", 2}, {"export", 1}};
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name.toStdString());
        // ASSERT rather than EXPECT, because the following checks dereference the pointer.
        ASSERT_NE(manager.pool(name), nullptr);
        EXPECT_EQ(manager.pool(name)->maxThreadCount(), size);
        EXPECT_EQ(manager.pool_default(name), size);
    }

    // First use of an unknown pool creates it at the size recorded for "default".
    auto first = manager.submit([] { return 1; }, {.pool_name = "analysis"});
    ASSERT_NE(manager.pool("analysis"), nullptr);
    EXPECT_EQ(manager.pool("analysis")->maxThreadCount(), 4);

    manager.set_pool_size("default", 2);
    EXPECT_EQ(manager.pool("default")->maxThreadCount(), 2);
    EXPECT_EQ(manager.pool("analysis")->maxThreadCount(), 4);  // existing pools keep their size
    // "default" was lowered to 2 just before, so this new pool gets 2 threads, while "analysis",
    // created earlier, stays at 4.
    auto second = manager.submit([] { return 2; }, {.pool_name = "elsewhere"});
    EXPECT_EQ(manager.pool("elsewhere")->maxThreadCount(), 2);

    // Setting the size of an unknown pool creates it and records the size, so both the live
    // maximum and pool_default() read 3.
    manager.set_pool_size("video", 3);
    EXPECT_EQ(manager.pool("video")->maxThreadCount(), 3);
    EXPECT_EQ(manager.pool_default("video"), 3);
    // Names come back in creation order: the four configured pools, then the two made by submit(),
    // then the one made by set_pool_size().
    EXPECT_EQ(manager.pool_names(),
              (QStringList{"default", "audio", "transcription", "export", "analysis", "elsewhere", "video"}));
    EXPECT_TRUE(spin_until([&] { return first->is_done() && second->is_done(); }));
}

TEST(TaskManager, WithLimitSetsAMaximumForAScopeAndRestoresIt) {
    TaskManager manager;
    {
        // The returned object holds the limit until it is destroyed, so it needs a name. As an
        // unnamed temporary it would restore the old maximum at the end of this statement.
        auto limit = manager.with_limit("export", 3);
        EXPECT_EQ(manager.pool("export")->maxThreadCount(), 3);
    }
    EXPECT_EQ(manager.pool("export")->maxThreadCount(), 1);

    // Unwinding destroys the limit object, so the old maximum of 4 has to return on the exception
    // path too.
    EXPECT_THROW(
        {
            auto limit = manager.with_limit("audio", 1);
            EXPECT_EQ(manager.pool("audio")->maxThreadCount(), 1);
            throw std::runtime_error("scope failed");
        },
        std::runtime_error);
    EXPECT_EQ(manager.pool("audio")->maxThreadCount(), 4);

    // A missing pool is created at the size of "default"; the recorded sizes stay as they were.
    manager.set_pool_size("default", 3);
    { auto limit = manager.with_limit("scratch", 6); }
    // Created at 3, raised to 6 inside the braces, then put back to 3. The limit changes only the
    // live maximum: pool_default() never takes on the 6, and "export" still records 1 after its
    // earlier limit of 3.
    EXPECT_EQ(manager.pool("scratch")->maxThreadCount(), 3);
    EXPECT_EQ(manager.pool_default("scratch"), 3);
    EXPECT_EQ(manager.pool_default("export"), 1);
}

// One counter serves all pools, and it outlives shutdown together with the recorded pool sizes.
// Pools themselves do not survive; the next submit() creates the one it needs.
TEST(TaskManager, IdsCountUpAcrossPoolsAndAreNeverReused) {
    TaskManager manager;
    std::vector<std::shared_ptr<TaskHandle>> handles;
    handles.push_back(manager.submit([] {}));
    handles.push_back(manager.submit([] {}, {.pool_name = "audio", .priority = TaskPriority::HIGH}));
    handles.push_back(manager.submit([] {}, {.pool_name = "export"}));
    EXPECT_EQ(handles[0]->task_id(), "task_1");
    EXPECT_EQ(handles[0]->pool_name(), "default");
    EXPECT_EQ(handles[0]->priority(), TaskPriority::NORMAL);
    EXPECT_EQ(handles[1]->task_id(), "task_2");
    EXPECT_EQ(handles[1]->pool_name(), "audio");
    EXPECT_EQ(handles[1]->priority(), TaskPriority::HIGH);
    EXPECT_EQ(handles[2]->task_id(), "task_3");
    // Lets the three tasks end and be unregistered first, so that the shutdown below has nothing
    // left to cancel.
    EXPECT_TRUE(spin_until([&] { return manager.active_task_ids().isEmpty(); }));

    // Changed from the initial 4 so that the check after shutdown can tell a remembered size from
    // a freshly configured one.
    manager.set_pool_size("default", 2);
    manager.shutdown();
    EXPECT_TRUE(manager.pool_names().isEmpty());
    auto after = manager.submit([] { return 5; });
    // The numbering goes on from task_3 instead of starting again at task_1, so an id kept from
    // before the shutdown cannot match a new task.
    EXPECT_EQ(after->task_id(), "task_4");
    EXPECT_EQ(manager.task_counter(), 4);
    ASSERT_NE(manager.pool("default"), nullptr);
    EXPECT_EQ(manager.pool("default")->maxThreadCount(), 2);
    EXPECT_TRUE(spin_until([&] { return after->is_done(); }));
    EXPECT_EQ(after->result_value().value_or(QVariant()).toInt(), 5);
}

// Fixes the delivery order for one outcome: callbacks passed to submit(), then receivers connected
// to the handle, then the handle's finished signal, and last the manager's own signal.
TEST(TaskManager, DeliversProgressThenResultOnTheGuiThreadCallbacksFirst) {
    TaskManager manager;
    ManagerLog manager_log(manager);
    QThread* gui = QThread::currentThread();
    // Atomic because the pool thread writes it and the test thread reads it.
    std::atomic<QThread*> ran_on{nullptr};
    Strings order;
    bool callbacks_on_gui = true;
    auto handle =
        manager.submit(Task(
                           [&ran_on](const TaskContext& context) {
                               ran_on = QThread::currentThread();
                               context.report_progress(0.5);
                               context.report_progress(1);
                               // Positional and named arguments both arrive through the context:
                               // "take" and "-two" join to "take-two", the result expected below.
                               return context.args.value(0).toString() + context.named_args.value("suffix").toString();
                           },
                           COOPERATIVE),
                       {.pool_name = "transcription",
                        .task_args = QVariantList{"take"},
                        .task_named_args = QVariantMap{{"suffix", "-two"}},
                        .result_callback =
                            [&](const QVariant& v) {
                                // One false comparison keeps the flag false for good, so the
                                // single check after the wait covers the result callback and both
                                // progress calls.
                                callbacks_on_gui &= QThread::currentThread() == gui;
                                order.push_back("callback result " + v.toString().toStdString());
                            },
                        .progress_callback =
                            [&](const QVariant& v) {
                                callbacks_on_gui &= QThread::currentThread() == gui;
                                order.push_back("callback progress " + v.toString().toStdString());
                            }});
    // No events have been handled since submit(), so task_started must have been emitted inside
    // the call itself. A listener that connects after submit() would miss it.
    EXPECT_EQ(manager_log.events, (Strings{"started task_1"}));
    EXPECT_EQ(manager.active_task_ids(), (QStringList{"task_1"}));
    // The body may already have ended on its pool thread, but a handle becomes done only when its
    // outcome is delivered on this thread.
    EXPECT_FALSE(handle->is_done());
    // These receivers connect after submit() and still see the result, because its delivery is
    // waiting for the event loop. They run after the callback passed to submit(), which was
    // attached first.
    QObject::connect(handle.get(), &TaskHandle::result, [&](const QVariant&) { order.push_back("late receiver"); });
    QObject::connect(handle.get(), &TaskHandle::finished, [&] { order.push_back("finished"); });
    QObject::connect(&manager, &TaskManager::task_completed,
                     [&](const QString&, const QVariant&) { order.push_back("task_completed"); });

    ASSERT_TRUE(spin_until([&] { return handle->is_done(); }));
    EXPECT_NE(ran_on.load(), gui);
    EXPECT_TRUE(callbacks_on_gui);
    EXPECT_EQ(order, (Strings{"callback progress 0.5", "callback progress 1", "callback result take-two",
                              "late receiver", "finished", "task_completed"}));
    EXPECT_EQ(manager_log.events,
              (Strings{"started task_1", "progress task_1 0.5", "progress task_1 1", "completed task_1 take-two"}));
    EXPECT_EQ(handle->result_value().value_or(QVariant()).toString(), "take-two");
    // Result and error are optionals, and just the one that matches the outcome is filled.
    EXPECT_FALSE(handle->error_value());
    EXPECT_FALSE(handle->is_cancelled());
    EXPECT_TRUE(manager.active_task_ids().isEmpty());
}

// An exception that leaves the task body is caught on the way and becomes an error delivery
// carrying its what() text. The handle then counts as done, with an error value and no result.
TEST(TaskManager, AFailingTaskDeliversItsMessageAsTheError) {
    // Swallows log lines while the task fails, to keep them out of the test output. The sink is
    // process-wide, so it is set back once the handle is done.
    splicora::logging::set_sink([](const std::string&) {});
    TaskManager manager;
    ManagerLog manager_log(manager);
    QVariant received;
    // The return type is spelled out because a body that only throws would be deduced as void, and
    // this case is about a task that should have produced a value.
    auto handle = manager.submit([]() -> int { throw std::runtime_error("no such stream"); },
                                 {.error_callback = [&](const QVariant& e) { received = e; }});
    HandleLog handle_log(handle.get());
    ASSERT_TRUE(spin_until([&] { return handle->is_done(); }));
    splicora::logging::set_sink(nullptr);
    EXPECT_EQ(received.toString(), "no such stream");
    // A failing task still emits finished, after the error, so code that waits for the end needs
    // just that one signal.
    EXPECT_EQ(handle_log.events, (Strings{"error no such stream", "finished"}));
    EXPECT_EQ(handle->error_value().value_or(QVariant()).toString(), "no such stream");
    EXPECT_FALSE(handle->result_value());
    EXPECT_EQ(manager_log.events, (Strings{"started task_1", "failed task_1 no such stream"}));
    EXPECT_TRUE(manager.active_task_ids().isEmpty());
}

// A task gets the progress and is_cancelled functions when it declares their names or accepts any
// named argument, unless the caller already passes a value under that name. The caller's value
// then wins and reaches the task unchanged.
TEST(TaskManager, OffersProgressAndCancellationAsTheTaskDeclares) {
    struct Case {
        const char* name;
        TaskSignature signature;
        QVariantMap named;
        bool has_progress;
        bool has_is_cancelled;
    };
    // Each row holds a signature, the caller's named arguments, and whether each of the two
    // functions must be present. In the last row the signature declares both, but the caller
    // supplies 3 and "no", so neither function is offered.
    const std::vector<Case> cases = {
        {"accepts nothing", {}, {}, false, false},
        {"progress only", {{"progress"}, false}, {}, true, false},
        {"is_cancelled only", {{"is_cancelled"}, false}, {}, false, true},
        {"any named argument", {{}, true}, {}, true, true},
        {"other names", {{"path", "level"}, false}, {}, false, false},
        {"caller passes both", COOPERATIVE, {{"progress", 3}, {"is_cancelled", "no"}}, false, false},
    };
    TaskManager manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared with the task, so the map lives as long as either side needs it. The test reads
        // it only after the task has been unregistered, when the body no longer writes.
        auto seen = std::make_shared<QVariantMap>();
        auto handle = manager.submit(Task(
                                         [seen](const TaskContext& context) {
                                             (*seen)["progress"] = static_cast<bool>(context.progress);
                                             (*seen)["is_cancelled"] = static_cast<bool>(context.is_cancelled);
                                             (*seen)["named"] = context.named_args;
                                         },
                                         c.signature),
                                     {.task_named_args = c.named});
        // In this row the body has no way to ask about cancellation, so cancel() can affect the
        // handle but not the task.
        if (!c.named.isEmpty()) handle->cancel();  // still marks the handle
        // Waits for the registration to end, not for is_done(): a cancelled handle is done at
        // once, possibly before the body has filled the map.
        ASSERT_TRUE(spin_until([&] { return manager.active_task_ids().isEmpty(); }));
        EXPECT_EQ((*seen)["progress"].toBool(), c.has_progress);
        EXPECT_EQ((*seen)["is_cancelled"].toBool(), c.has_is_cancelled);
        if (!c.named.isEmpty()) {
            EXPECT_TRUE(handle->is_cancelled());
            const QVariantMap named = (*seen)["named"].toMap();
            EXPECT_EQ(named.value("progress").toInt(), 3);
            EXPECT_EQ(named.value("is_cancelled").toString(), "no");
        }
    }
}

// "export" has a single thread, so the blocker occupies it and the other five tasks queue up
// behind. Without that, the first ones submitted could start before a higher priority was even in
// the queue.
TEST(TaskManager, HigherPrioritiesStartFirstInOnePool) {
    TaskManager manager;
    Gate gate;
    auto blocker = manager.submit([&gate] { gate.wait(); }, {.pool_name = "export"});
    std::mutex mutex;
    Strings started;
    // The name is captured by value because the parameter is gone by the time the task runs. The
    // mutex and the list are captured by reference and outlive the tasks, since the test waits for
    // them all.
    const auto task = [&](std::string name) {
        return [&, name] {
            std::lock_guard lock(mutex);
            started.push_back(name);
        };
    };
    std::vector<std::shared_ptr<TaskHandle>> handles;
    handles.push_back(manager.submit(task("low"), {.pool_name = "export", .priority = TaskPriority::LOW}));
    handles.push_back(manager.submit(task("high 1"), {.pool_name = "export", .priority = TaskPriority::HIGH}));
    handles.push_back(manager.submit(task("normal"), {.pool_name = "export"}));
    handles.push_back(manager.submit(task("high 2"), {.pool_name = "export", .priority = TaskPriority::HIGH}));
    handles.push_back(manager.submit(task("critical"), {.pool_name = "export", .priority = TaskPriority::CRITICAL}));
    gate.open();
    ASSERT_TRUE(spin_until([&] { return manager.active_task_ids().isEmpty(); }));
    // Submitted as low, high 1, normal, high 2, critical. Priority decides first, and the two
    // equal ones keep their submission order.
    EXPECT_EQ(started, (Strings{"critical", "high 1", "high 2", "normal", "low"}));
}

// Cancelling settles the handle immediately but does not take the task out of its pool. The body
// still runs when its turn comes, and its outcome reaches the manager's signals but neither the
// handle nor the callbacks.
TEST(TaskManager, CancellingAWaitingTaskEndsTheHandleAtOnceAndDropsItsResult) {
    TaskManager manager;
    ManagerLog manager_log(manager);
    Gate gate;
    auto blocker = manager.submit([&gate] { gate.wait(); }, {.pool_name = "export"});
    // Starts at -1 so that a body that never ran can be told apart from one that ran and saw no
    // cancellation (0).
    std::atomic<int> saw_cancelled{-1};
    int callbacks = 0;
    auto handle = manager.submit(Task(
                                     [&saw_cancelled](const TaskContext& context) {
                                         saw_cancelled = context.cancelled() ? 1 : 0;
                                         return "ran anyway";
                                     },
                                     COOPERATIVE),
                                 {.pool_name = "export",
                                  .result_callback = [&](const QVariant&) { ++callbacks; },
                                  .error_callback = [&](const QVariant&) { ++callbacks; }});
    HandleLog handle_log(handle.get());

    handle->cancel();
    // Both events are there with no event handling since cancel(), so the handle emits them inside
    // that call.
    EXPECT_EQ(handle_log.events, (Strings{"cancelled", "finished"}));
    EXPECT_TRUE(handle->is_cancelled());
    EXPECT_TRUE(handle->cancellation_requested());
    EXPECT_TRUE(handle->is_done());
    EXPECT_EQ(manager.active_task_ids(), (QStringList{"task_1", "task_2"}));  // still registered
    // Cancelling again, cancelling by id and cancelling an unknown id must all leave the log as it
    // is: a handle announces its end once.
    handle->cancel();
    manager.cancel_task("task_2");
    manager.cancel_task("task_99");
    EXPECT_EQ(handle_log.events, (Strings{"cancelled", "finished"}));

    gate.open();
    ASSERT_TRUE(spin_until([&] { return manager.active_task_ids().isEmpty(); }));
    // The waiting task was started after its cancellation and could see it, so a body that wants
    // to skip its work has to check for itself.
    EXPECT_EQ(saw_cancelled.load(), 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(handle_log.events, (Strings{"cancelled", "finished"}));
    EXPECT_FALSE(handle->result_value());
    // The manager reports what the task really returned, even though the handle ended as cancelled
    // and kept no result.
    EXPECT_EQ(manager_log.events.back(), "completed task_2 ran anyway");
}

// Covers a task that is already running when it is cancelled, once returning and once throwing.
// Progress keeps flowing to the handle and the callback after cancellation, while the result or
// error is held back from both.
TEST(TaskManager, CancellingARunningTaskStillForwardsItsProgressButNotItsOutcome) {
    splicora::logging::set_sink([](const std::string&) {});
    TaskManager manager;
    ManagerLog manager_log(manager);
    const auto polling_task = [](bool fail) {
        return Task(
            [fail](const TaskContext& context) -> QVariant {
                // This first report tells the test that the body is running, so that cancel() hits
                // a running task and not a waiting one.
                context.report_progress("started");
                while (!context.cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                context.report_progress("stopping");
                if (fail) throw std::runtime_error("stopped badly");
                return "stopped";
            },
            COOPERATIVE);
    };
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "fails" : "returns");
        // The callbacks refer to this local, so each pass must wait until no task is registered
        // before it ends and destroys the list.
        Strings callbacks;
        auto handle = manager.submit(
            polling_task(fail),
            {.result_callback = [&](const QVariant& v) { callbacks.push_back("result " + v.toString().toStdString()); },
             .error_callback = [&](const QVariant& e) { callbacks.push_back("error " + e.toString().toStdString()); },
             .progress_callback =
                 [&](const QVariant& v) { callbacks.push_back("progress " + v.toString().toStdString()); }});
        HandleLog handle_log(handle.get());
        // The first event to arrive is "progress started". Cancelling before it could also catch
        // the task in the queue and change the expected order.
        ASSERT_TRUE(spin_until([&] { return !handle_log.events.empty(); }));
        handle->cancel();
        ASSERT_TRUE(spin_until([&] { return manager.active_task_ids().isEmpty(); }));
        // "progress stopping" comes after "finished", so a receiver must not take finished to mean
        // that no more progress follows a cancellation.
        EXPECT_EQ(handle_log.events, (Strings{"progress started", "cancelled", "finished", "progress stopping"}));
        EXPECT_EQ(callbacks, (Strings{"progress started", "progress stopping"}));
        const std::string id = handle->task_id().toStdString();
        // One manager serves both passes, so the ids are task_1 and task_2, and the id is read
        // from the handle instead of being written out.
        EXPECT_EQ(manager_log.events.back(), fail ? "failed " + id + " stopped badly" : "completed " + id + " stopped");
        EXPECT_FALSE(handle->result_value());
        EXPECT_FALSE(handle->error_value());
    }
    splicora::logging::set_sink(nullptr);
}

// Once a result is delivered the handle is settled: neither its own cancel() nor cancel_all()
// turns it into a cancelled one or emits anything further.
TEST(TaskManager, CancelAfterTheResultDoesNothing) {
    TaskManager manager;
    auto handle = manager.submit([] { return 7; });
    HandleLog handle_log(handle.get());
    ASSERT_TRUE(spin_until([&] { return handle->is_done(); }));
    handle->cancel();
    manager.cancel_all();
    EXPECT_FALSE(handle->is_cancelled());
    EXPECT_EQ(handle_log.events, (Strings{"result 7", "finished"}));
}

// Brings three tasks into shutdown in different states: one still polling, one fully delivered,
// and one that has ended but whose outcome has not been handled yet.
TEST(TaskManager, ShutdownCancelsWaitsAndDropsLateOutcomesAndCanBeRepeated) {
    TaskManager manager;
    ManagerLog manager_log(manager);
    auto cooperative = manager.submit(Task(
                                          [](const TaskContext& context) {
                                              while (!context.cancelled())
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                              return "late";
                                          },
                                          COOPERATIVE),
                                      {.pool_name = "audio"});
    auto quick = manager.submit([] { return "queued"; });
    // Gets this outcome delivered first, so that the event list is settled before the two
    // remaining tasks meet the shutdown.
    ASSERT_TRUE(spin_until([&] { return quick->is_done(); }));
    auto finished_before = manager.submit([] { return "undelivered"; }, {.pool_name = "export"});
    // waitForDone blocks without handling events, so the body has ended but its delivery is still
    // pending. The 5000 ms is an upper limit; the call returns as soon as the pool is idle.
    manager.pool("export")->waitForDone(5000);  // its result waits in the GUI thread's queue

    manager.shutdown();
    EXPECT_TRUE(cooperative->is_cancelled());
    // What counts is delivery, not the end of the body: this task had returned "undelivered", yet
    // its handle ends as cancelled and keeps no result.
    EXPECT_TRUE(finished_before->is_cancelled());
    EXPECT_TRUE(manager.pool_names().isEmpty());
    EXPECT_TRUE(manager.active_task_ids().isEmpty());
    const auto events_at_shutdown = manager_log.events;
    // Gives any delivery still in the queue the chance to be handled; the unchanged event list
    // then shows that it was dropped.
    spin_for(50);
    EXPECT_EQ(manager_log.events, events_at_shutdown);
    EXPECT_FALSE(finished_before->result_value());

    manager.shutdown();
    EXPECT_TRUE(manager.pool_names().isEmpty());
    EXPECT_EQ(manager_log.events, events_at_shutdown);
}

// A task that ignores cancellation cannot hold up shutdown for ever. Pools that are still busy
// after the wait are let go and kept alive, and join_let_go_pools() later waits for them.
TEST(TaskManager, ShutdownLetsGoOfATaskThatNeverPollsAfterTheBoundedWait) {
    std::mutex mutex;
    Strings lines;
    // Lines may come from any thread, hence the lock. The sink refers to two locals of this test,
    // so it has to be removed before they go out of scope.
    splicora::logging::set_sink([&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    // State that the tasks use after the manager is gone. It is held by shared_ptr and captured by
    // value, so it lives until the last task, the helper or the test releases it.
    struct Stubborn {
        Gate gate;
        std::atomic<bool> saw_cancelled{false};
        std::atomic<bool> helper_ran{false};
        std::atomic<bool> done{false};
        QThreadPool* idle_pool = nullptr;  // idle at shutdown; the task still hands it work after
    };
    auto stubborn = std::make_shared<Stubborn>();
    {
        // The inner scope destroys the manager while its tasks are still blocked, so the checks
        // after it run without a manager.
        TaskManager manager;
        manager.set_pool_size("helpers", 2);
        stubborn->idle_pool = manager.pool("helpers");
        auto handle = manager.submit(Task(
                                         [stubborn](const TaskContext& context) {
                                             stubborn->gate.wait();
                                             stubborn->saw_cancelled = context.cancelled();
                                             // Shared with the helper, which may still be in open()
                                             // when this task has returned.
                                             auto helped = std::make_shared<Gate>();
                                             // Runs only after the gate opens, long after
                                             // shutdown, so the raw pool pointer is valid only if
                                             // the idle "helpers" pool was kept along with the
                                             // busy ones.
                                             stubborn->idle_pool->start([stubborn, helped] {
                                                 stubborn->helper_ran = true;
                                                 helped->open();
                                             });
                                             helped->wait();
                                             stubborn->done = true;
                                             return 1;
                                         },
                                         COOPERATIVE),
                                     {.pool_name = "transcription"});
        // Takes the one "export" thread, so never_started stays queued behind it. The log line for
        // that pool accordingly names task_2 and not task_3.
        auto export_blocker = manager.submit([stubborn] { stubborn->gate.wait(); }, {.pool_name = "export"});
        auto never_started = manager.submit([] { return 2; }, {.pool_name = "export"});
        manager.shutdown();  // returns after the bounded wait although the tasks still run
        EXPECT_TRUE(manager.pool_names().isEmpty());
        EXPECT_TRUE(manager.active_task_ids().isEmpty());
        EXPECT_TRUE(handle->is_cancelled());
    }
    {
        std::lock_guard lock(mutex);
        // One line for each pool that was still busy, in pool order. "helpers" had nothing to do
        // and gets none.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Shutdown: pool 'transcription' still runs task_1 after 3000 ms; not waiting for it");
        EXPECT_EQ(lines[1], "Shutdown: pool 'export' still runs task_2 after 3000 ms; not waiting for it");
    }
    splicora::logging::set_sink(nullptr);
    // The pools let go are kept until the program joins them before it exits.
    EXPECT_FALSE(join_let_go_pools(std::chrono::milliseconds(0)));
    EXPECT_FALSE(stubborn->done);
    stubborn->gate.open();
    // The long limit is for slow machines and is not normally used up. Joining before the gate is
    // opened would block here until it ran out.
    EXPECT_TRUE(join_let_go_pools(std::chrono::minutes(10)));  // returns once the tasks have ended
    EXPECT_TRUE(stubborn->done);
    EXPECT_TRUE(join_let_go_pools(std::chrono::milliseconds(0)));  // nothing left
    EXPECT_TRUE(stubborn->saw_cancelled);                          // a task let go keeps seeing its cancellation
    EXPECT_TRUE(stubborn->helper_ran);                             // and the pools it gives work to are still there
    // Handles events once more with the manager destroyed, so that an outcome posted late by the
    // released tasks would be processed within this test.
    spin_for(20);
}

// ---- AppModel ----

struct ModelLog {
    // Records the model's signals as text, with the recent list joined by commas; an empty list
    // therefore reads "recent " with nothing after it.
    explicit ModelLog(AppModel& model) {
        QObject::connect(&model, &AppModel::settings_changed, &context, [this](const QString& k, const QVariant& v) {
            events.push_back("settings " + k.toStdString() + "=" + v.toString().toStdString());
        });
        QObject::connect(&model, &AppModel::theme_changed, &context,
                         [this](const QString& t) { events.push_back("theme " + t.toStdString()); });
        QObject::connect(&model, &AppModel::language_changed, &context,
                         [this](const QString& l) { events.push_back("language " + l.toStdString()); });
        QObject::connect(&model, &AppModel::recent_projects_changed, &context, [this](const QStringList& list) {
            events.push_back("recent " + list.join(",").toStdString());
        });
    }
    QObject context;
    Strings events;
};

TEST(AppModel, StartsWithTheDefaultsAndTheAutoSaveTimer) {
    AppModel model;
    const QVariantMap expected{{"theme", "auto"},           {"language", "en"},
                               {"auto_save", true},         {"auto_save_interval", 300},
                               {"max_recent_projects", 10}, {"default_export_format", "mp4"},
                               {"gpu_enabled", false},      {"whisper_model_size", "base"}};
    // Compares the whole map, so a default that is added, removed or changed has to be updated
    // here as well.
    EXPECT_EQ(model.settings(), expected);
    EXPECT_TRUE(model.get_recent_projects().isEmpty());
    ASSERT_NE(model.task_manager(), nullptr);
    EXPECT_EQ(model.task_manager()->pool_names().size(), 4);
    EXPECT_TRUE(model.auto_save_timer()->isActive());
    EXPECT_FALSE(model.auto_save_timer()->isSingleShot());
    // The setting is in seconds and the timer in milliseconds: 300 becomes 300000.
    EXPECT_EQ(model.auto_save_timer()->interval(), 300000);

    EXPECT_FALSE(model.get_setting("missing").isValid());
    EXPECT_EQ(model.get_setting("missing", 3).toInt(), 3);
    // A key stored with an invalid QVariant still counts as present, so the fallback 3 is returned
    // for "missing" but not for "empty".
    model.set_setting("empty", QVariant());
    EXPECT_FALSE(model.get_setting("empty", 3).isValid());
}

// Each call emits settings_changed, even for an unchanged value. Theme and language add their own
// signal right after it; the other settings have none.
TEST(AppModel, SetSettingAlwaysStoresAndEmitsWithTheSpecificSignals) {
    AppModel model;
    ModelLog log(model);
    model.set_theme("auto");  // the stored value: still announced
    model.set_language("de");
    model.set_gpu_enabled(true);
    model.set_setting("whisper_model_size", "small");
    EXPECT_EQ(log.events, (Strings{"settings theme=auto", "theme auto", "settings language=de", "language de",
                                   "settings gpu_enabled=true", "settings whisper_model_size=small"}));
    EXPECT_EQ(model.get_setting("gpu_enabled").toBool(), true);

    // Auto-save settings act on the timer at once: a new interval of 60 gives 60000 ms and leaves
    // it running, and the auto_save flag stops and starts it.
    model.set_setting("auto_save_interval", 60);
    EXPECT_TRUE(model.auto_save_timer()->isActive());
    EXPECT_EQ(model.auto_save_timer()->interval(), 60000);
    model.set_setting("auto_save", false);
    EXPECT_FALSE(model.auto_save_timer()->isActive());
    model.set_setting("auto_save", true);
    EXPECT_TRUE(model.auto_save_timer()->isActive());
}

TEST(AppModel, RecentProjectsMoveToTheFrontAndKeepTheLimit) {
    AppModel model;
    ModelLog log(model);
    model.add_recent_project("/a.vlrproj");
    model.add_recent_project("/b.vlrproj");
    // Adding a known path moves it to the front instead of listing it twice, and the change of
    // order is announced like any other.
    model.add_recent_project("/a.vlrproj");
    EXPECT_EQ(model.get_recent_projects(), (QStringList{"/a.vlrproj", "/b.vlrproj"}));
    model.add_recent_project("/A.vlrproj");  // exact texts: a different path
    EXPECT_EQ(model.get_recent_projects().size(), 3);
    EXPECT_EQ(log.events, (Strings{"recent /a.vlrproj", "recent /b.vlrproj,/a.vlrproj", "recent /a.vlrproj,/b.vlrproj",
                                   "recent /A.vlrproj,/a.vlrproj,/b.vlrproj"}));

    model.clear_recent_projects();
    // Eleven additions against the default limit of 10: the newest, /p11, is at the front, and /p1
    // has dropped off, which leaves /p2 at the back.
    for (int i = 1; i <= 11; ++i) model.add_recent_project(QString("/p%1").arg(i));
    EXPECT_EQ(model.get_recent_projects().size(), 10);
    EXPECT_EQ(model.get_recent_projects().front(), "/p11");
    EXPECT_EQ(model.get_recent_projects().back(), "/p2");

    log.events.clear();
    // Removing a path that is not listed changes nothing and emits nothing.
    model.remove_recent_project("/nowhere");
    EXPECT_TRUE(log.events.empty());
    model.remove_recent_project("/p5");
    EXPECT_EQ(model.get_recent_projects().size(), 9);
    model.clear_recent_projects();
    model.clear_recent_projects();
    // One event for removing /p5 and one for each clear: clearing announces itself even when the
    // list is already empty.
    EXPECT_EQ(log.events.size(), 3u);
    EXPECT_EQ(log.events.back(), "recent ");

    // With a limit of 0 the new entry is trimmed away in the same call, so the list stays empty.
    model.set_setting("max_recent_projects", 0);
    model.add_recent_project("/only");
    EXPECT_TRUE(model.get_recent_projects().isEmpty());
}

// Loaded settings are merged over the current ones without any settings, theme or language signal;
// only the recent list is announced. Code that mirrors settings has to read them again after a
// load.
TEST(AppModel, LoadStateMergesSilentlyAndKeepsTheListUntilTheNextAdd) {
    AppModel model;
    ModelLog log(model);
    QStringList twenty;
    for (int i = 0; i < 20; ++i) twenty << QString("/p%1").arg(i);
    model.load_state({{"settings", QVariantMap{{"theme", "dark"}, {"language", "fr"}, {"auto_save_interval", 10}}},
                      {"recent_projects", twenty},
                      {"unknown", 1}});
    EXPECT_EQ(log.events, (Strings{"recent " + twenty.join(",").toStdString()}));
    EXPECT_EQ(model.get_setting("theme").toString(), "dark");
    // Absent from the loaded map, so the existing value stays: loading merges and does not
    // replace.
    EXPECT_EQ(model.get_setting("whisper_model_size").toString(), "base");
    // The timer follows the loaded interval even though no signal was emitted: 10 seconds become
    // 10000 ms.
    EXPECT_EQ(model.auto_save_timer()->interval(), 10000);
    // Twenty entries exceed the limit of 10 and are still kept as loaded. The limit is applied by
    // the next addition, which cuts 21 down to 10.
    EXPECT_EQ(model.get_recent_projects().size(), 20);
    model.add_recent_project("/new");
    EXPECT_EQ(model.get_recent_projects().size(), 10);

    const QVariantMap state = model.save_state();
    // Exactly two keys, in QMap's sorted order, so the "unknown" entry given to load_state() is
    // not carried into the saved state.
    EXPECT_EQ(state.keys(), (QStringList{"recent_projects", "settings"}));
    EXPECT_EQ(state["settings"].toMap().value("language").toString(), "fr");
    EXPECT_EQ(state["recent_projects"].toStringList().front(), "/new");
}

TEST(AppModel, ResetRestoresDefaultsSilentlyAndLeavesTasksAlone) {
    AppModel model;
    Gate gate;
    // The gate keeps this task active across the reset, so the test can show that reset() neither
    // cancels nor unregisters it.
    auto handle = model.submit_task([&gate] {
        gate.wait();
        return 9;
    });
    model.set_setting("auto_save_interval", 5);
    model.add_recent_project("/x");
    // Attached after the changes above, so that anything recorded would come from reset() alone.
    ModelLog log(model);
    model.reset();
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(model.settings(), AppModel::default_settings());
    EXPECT_TRUE(model.get_recent_projects().isEmpty());
    // The interval had been set to 5 seconds; a silent reset must bring the running timer back in
    // line with the default too.
    EXPECT_EQ(model.auto_save_timer()->interval(), 300000);
    EXPECT_EQ(model.task_manager()->active_task_ids(), (QStringList{"task_1"}));
    gate.open();
    ASSERT_TRUE(spin_until([&] { return handle->is_done(); }));
    EXPECT_EQ(handle->result_value().value_or(QVariant()).toInt(), 9);
}

// Checks that pool, priority, arguments and callbacks reach the manager through the model: 21 goes
// in as the first argument, is doubled on the "audio" pool and comes back as 42.
TEST(AppModel, SubmitTaskForwardsAndShutdownCanBeRepeated) {
    auto model = std::make_unique<AppModel>();
    QVariant result;
    QVariant progress;
    auto handle = model->submit_task(Task(
                                         [](const TaskContext& context) {
                                             context.report_progress("half");
                                             return context.args.value(0).toInt() * 2;
                                         },
                                         COOPERATIVE),
                                     "audio", TaskPriority::LOW,
                                     {.task_args = QVariantList{21},
                                      .on_result = [&](const QVariant& v) { result = v; },
                                      .on_progress = [&](const QVariant& v) { progress = v; }});
    EXPECT_EQ(handle->pool_name(), "audio");
    EXPECT_EQ(handle->priority(), TaskPriority::LOW);
    ASSERT_TRUE(spin_until([&] { return handle->is_done(); }));
    EXPECT_EQ(result.toInt(), 42);
    EXPECT_EQ(progress.toString(), "half");

    // Both calls have to cope with having no task left, since the only one is already done.
    model->wait_for_tasks();
    model->cancel_all_tasks();
    model->shutdown();
    EXPECT_TRUE(model->task_manager()->pool_names().isEmpty());
    model->shutdown();
    // Destroying the model here, after two explicit shutdowns, runs the destructor's own shutdown
    // as a third one within the test body.
    model.reset();  // the destructor's shutdown finds nothing to do
}

}  // namespace
}  // namespace vlr::models
