/*
 * These tests run Worker objects on a real thread pool and check what comes back on the GUI
 * thread. run() connects to the worker's signals object, starts the worker, turns the event loop
 * until a result or an error has come in, and returns what it collected as an Outcome. The fixture
 * supplies the pool and catches log lines through a sink. Worker functions run on a pool thread,
 * so data they share with a test is either atomic or locked, or is read after run() has waited for
 * the pool.
 */
#include "vlr/core/workers.h"

#include "splicora/splicora.h"

#include "support/qt_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlr {
namespace {

using vlr::test::spin_until;

// What reached the GUI thread from one worker.
struct Outcome {
    std::vector<std::string> events;  // "progress:<v>", "result", "error"
    std::vector<QVariant> progress;
    // Optional, because a worker whose function returns nothing still delivers a result, as an
    // invalid QVariant. Checking the variant alone could not tell that from no result at all.
    std::optional<QVariant> result;
    std::optional<QString> error;
    bool all_on_gui_thread = true;
    bool done() const { return result.has_value() || error.has_value(); }
};

// Starts the worker on `pool` and collects its emissions on the GUI thread until it has ended.
Outcome run(Worker* worker, QThreadPool& pool) {
    // Shared with the lambdas, so the data stays valid for as long as a connection still holds one
    // of them.
    auto outcome = std::make_shared<Outcome>();
    // Lives on the calling thread and serves as context for the connections, which makes Qt queue
    // emissions from the pool thread to this one. Its destruction on return also cuts the
    // connections.
    QObject receiver;
    QThread* gui = QThread::currentThread();
    // Fetched before the start, because the worker may already be deleted once the pool has it.
    // Connecting first also makes sure that an early emission is not missed.
    WorkerSignals* source = worker->signals_object().get();
    QObject::connect(source, &WorkerSignals::progress, &receiver, [outcome, gui](const QVariant& v) {
        // With &= a single delivery on a wrong thread leaves the flag false for good.
        outcome->all_on_gui_thread &= QThread::currentThread() == gui;
        outcome->events.push_back("progress:" + v.toString().toStdString());
        outcome->progress.push_back(v);
    });
    QObject::connect(source, &WorkerSignals::result, &receiver, [outcome, gui](const QVariant& v) {
        outcome->all_on_gui_thread &= QThread::currentThread() == gui;
        outcome->events.push_back("result");
        outcome->result = v;
    });
    QObject::connect(source, &WorkerSignals::error, &receiver, [outcome, gui](const QString& e) {
        outcome->all_on_gui_thread &= QThread::currentThread() == gui;
        outcome->events.push_back("error");
        outcome->error = e;
    });
    pool.start(worker);
    // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
    // form.
    EXPECT_TRUE(spin_until([&] { return outcome->done(); }));
    // Waits up to five seconds for the pool thread itself to finish, so that whatever it might
    // still emit has been queued before the last turn of the event loop.
    pool.waitForDone(5000);
    // Anything queued after the end (there should be nothing) would arrive now.
    spin_until([] { return false; }, 20);
    return *outcome;
}

class WorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is called on whichever thread logs, including the pool threads, hence the lock
        // around the list.
        splicora::logging::set_sink([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { splicora::logging::set_sink(nullptr); }
    // Returns a copy made under the lock, so callers can go through it while other threads log.
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    QThreadPool pool_;

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST_F(WorkerTest, RunsOnAPoolThreadAndDeliversProgressThenResultOnTheGuiThread) {
    // Atomic because the pool thread writes it and the test thread reads it.
    std::atomic<QThread*> ran_on{nullptr};
    auto* worker = new WorkerWithProgress(
        [&ran_on](const TaskContext& context) {
            ran_on = QThread::currentThread();
            for (int i = 1; i <= 3; ++i) context.report_progress(i);
            return context.args.value(0).toInt() + context.args.value(1).toInt();
        },
        {QVariant(40), QVariant(2)});
    const Outcome outcome = run(worker, pool_);
    EXPECT_NE(ran_on.load(), QThread::currentThread());
    EXPECT_TRUE(outcome.all_on_gui_thread);
    // Queued deliveries to one receiver keep their order, so the result has to come after the
    // progress values sent before it.
    EXPECT_EQ(outcome.events, (std::vector<std::string>{"progress:1", "progress:2", "progress:3", "result"}));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->toInt(), 42);
}

TEST_F(WorkerTest, AFunctionReturningNothingGivesAnEmptyResult) {
    // make_task_function turns a function without a return value into one the worker can run; the
    // result signal is still sent, so a waiting caller is released.
    auto* worker = new Worker(make_task_function([](const TaskContext&) {}));
    const Outcome outcome = run(worker, pool_);
    EXPECT_EQ(outcome.events, (std::vector<std::string>{"result"}));
    ASSERT_TRUE(outcome.result);
    EXPECT_FALSE(outcome.result->isValid());
}

TEST_F(WorkerTest, FailuresBecomeTheErrorTextAndALogRecord) {
    struct Case {
        std::function<void()> fail;
        std::string message;
        std::string type;
    };
    // An exception with an empty text keeps it empty. "unknown error" stands in when the thrown
    // object is not a std::exception, as with the int 42.
    const std::vector<Case> cases = {
        {[] { throw std::runtime_error("disk full"); }, "disk full", "std::runtime_error"},
        {[] { throw std::invalid_argument(""); }, "", "std::invalid_argument"},
        {[] { throw 42; }, "unknown error", "int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The log list grows over the whole loop, so each case compares with the size it started
        // from.
        const std::size_t before = lines().size();
        auto* worker = new Worker(make_task_function([fail = c.fail](const TaskContext&) { fail(); }));
        const Outcome outcome = run(worker, pool_);
        EXPECT_EQ(outcome.events, (std::vector<std::string>{"error"}));
        // The "?" keeps a missing error apart from an error with an empty text, which is what the
        // second case expects.
        EXPECT_EQ(outcome.error.value_or("?").toStdString(), c.message);
        const auto all = lines();
        // Exactly one record per failure. For the first case it reads "Worker task failed: disk
        // full", followed by a second line "Exception type: std::runtime_error".
        ASSERT_EQ(all.size(), before + 1);
        EXPECT_EQ(all.back(), "Worker task failed: " + c.message + "\nException type: " + c.type);
    }
}

// Which named arguments the function saw.
struct Seen {
    bool has_progress = false;
    bool has_is_cancelled = false;
    QStringList named_keys;
    QVariant named_progress;
    QVariant named_is_cancelled;
    bool cancelled = false;
};

TEST_F(WorkerTest, AddsProgressAndTheCancellationCheckOnlyWhereTheCallerGaveNone) {
    auto caller_reported = std::make_shared<std::vector<QVariant>>();
    const ProgressReporter callers_reporter = [caller_reported](const QVariant& v) { caller_reported->push_back(v); };
    struct Case {
        const char* name;
        bool provide_progress;
        bool with_checker;
        QVariantMap named;
        bool has_progress;
        bool has_is_cancelled;
        QStringList keys;
    };
    // A caller's entry in the named arguments takes precedence over what the worker would add. If
    // that entry is a ProgressReporter, it becomes context.progress; a plain value such as 5 stays
    // visible among the arguments but leaves context.progress empty. The expected keys are in
    // alphabetical order because QVariantMap sorts them.
    const std::vector<Case> cases = {
        {"plain", false, false, {}, false, false, {}},
        {"progress", true, false, {}, true, false, {"progress"}},
        {"checker", false, true, {}, false, true, {"is_cancelled"}},
        {"both", true, true, {{"x", 1}}, true, true, {"is_cancelled", "progress", "x"}},
        {"callers progress value", true, false, {{"progress", 5}}, false, false, {"progress"}},
        {"callers is_cancelled value", false, true, {{"is_cancelled", "mine"}}, false, false, {"is_cancelled"}},
        {"callers reporter",
         true,
         false,
         {{"progress", QVariant::fromValue(callers_reporter)}},
         true,
         false,
         {"progress"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The caller's reporter is shared by all cases, so its list is emptied before each one.
        caller_reported->clear();
        auto seen = std::make_shared<Seen>();
        CancelChecker checker;
        // Answers true at once, so cancelled() shows whether the checker reached the context;
        // without one it has to be false.
        if (c.with_checker) checker = [] { return true; };
        auto* worker = new Worker(make_task_function([seen](const TaskContext& context) {
                                      seen->has_progress = static_cast<bool>(context.progress);
                                      seen->has_is_cancelled = static_cast<bool>(context.is_cancelled);
                                      seen->named_keys = context.named_args.keys();
                                      seen->named_progress = context.named_args.value("progress");
                                      seen->named_is_cancelled = context.named_args.value("is_cancelled");
                                      seen->cancelled = context.cancelled();
                                      // Called in every case, also where the context has no
                                      // reporter; there the call has to do nothing.
                                      context.report_progress(7);
                                  }),
                                  {}, c.provide_progress, checker, c.named);
        const Outcome outcome = run(worker, pool_);
        EXPECT_EQ(seen->has_progress, c.has_progress);
        EXPECT_EQ(seen->has_is_cancelled, c.has_is_cancelled);
        EXPECT_EQ(seen->cancelled, c.has_is_cancelled);
        EXPECT_EQ(seen->named_keys, c.keys);
        // The type test skips the case where the entry is a reporter and has no number to compare.
        if (c.named.contains("progress") && c.named["progress"].metaType().id() == QMetaType::Int)
            EXPECT_EQ(seen->named_progress.toInt(), 5);
        if (c.named.contains("is_cancelled")) EXPECT_EQ(seen->named_is_cancelled.toString(), "mine");
        // Only the worker's own reporter emits on its signals object.
        const bool own_reporter = c.has_progress && !c.named.contains("progress");
        // A caller's reporter bypasses the worker's signals, so the 7 turns up in exactly one
        // place, or nowhere if there is no reporter.
        EXPECT_EQ(outcome.progress.size(), own_reporter ? 1u : 0u);
        EXPECT_EQ(caller_reported->size(), std::string(c.name) == "callers reporter" ? 1u : 0u);
    }
}

TEST_F(WorkerTest, TheSignalsObjectOutlivesTheRunAndGoesAwayOnTheGuiThread) {
    // Lets the reporter survive the worker, which shows that holding one does not keep the signals
    // object alive.
    auto kept = std::make_shared<ProgressReporter>();
    auto* worker = new WorkerWithProgress([kept](const TaskContext& context) {
        *kept = context.progress;  // kept beyond the run
        context.report_progress("during");
        return QString("done");
    });
    struct Destruction {
        std::atomic<QThread*> thread{nullptr};
    };
    auto destruction = std::make_shared<Destruction>();
    // Connected without a context object, so the lambda runs directly on the thread that destroys
    // the signals object. With a receiver on the GUI thread the call would be queued there, and
    // the check would pass whatever thread did the work.
    QObject::connect(worker->signals_object().get(), &QObject::destroyed,
                     [destruction](QObject*) { destruction->thread = QThread::currentThread(); });
    const Outcome outcome = run(worker, pool_);  // the pool deletes the worker after its run
    EXPECT_EQ(outcome.events, (std::vector<std::string>{"progress:during", "result"}));
    // Turns the event loop until the object is gone, since its deletion may still be pending when
    // run() returns. It also has to come before the last call below, which is meant to use the
    // reporter after its target has been destroyed.
    EXPECT_TRUE(spin_until([&] { return destruction->thread.load() != nullptr; }));
    EXPECT_EQ(destruction->thread.load(), QThread::currentThread());
    ASSERT_TRUE(*kept);
    (*kept)("after");  // returns normally and emits nothing
}

}  // namespace
}  // namespace vlr
