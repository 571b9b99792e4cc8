/*
 * Runs a task function and turns its return value or exception into a signal. The constructor
 * stores the function and creates the signals object; run() builds a TaskContext, calls the
 * function and emits either result or error, logging a failure first. Progress reporters reach the
 * shared signals object through a weak pointer.
 */
#include "vlr/core/workers.h"

#include "splicora/splicora.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

namespace vlr {
namespace {

const splicora::logging::Logger log("vlr.workers");

constexpr char UNKNOWN_ERROR[] = "unknown error";

// The signals object goes away on its own thread, after what is already queued there.
void release_signals(WorkerSignals* object) {
    if (object) object->deleteLater();
}

// The name from __cxa_demangle is allocated with malloc, so it is copied and then released with
// free, which accepts null. If demangling fails, the raw type name is returned.
std::string demangled(const std::type_info* type) {
    if (!type) return "unknown type";
    int status = 0;
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && name) ? name : type->name();
    std::free(name);
    return out;
}

// The type of the exception being handled (inside a catch block).
std::string current_exception_type() { return demangled(abi::__cxa_current_exception_type()); }

// Call this only inside a catch block, because the type is read from the exception being handled.
void log_failure(const std::string& message) {
    log.write(splicora::logging::Level::ERROR,
              "Worker task failed: " + message + "\nException type: " + current_exception_type());
}

}  // namespace

Worker::Worker(TaskFunction fn, QVariantList args, bool provide_progress, CancelChecker cancel_checker,
               QVariantMap named_args)
    : fn_(std::move(fn)),
      args_(std::move(args)),
      named_args_(std::move(named_args)),
      signals_(new WorkerSignals(), &release_signals),
      provide_progress_(provide_progress),
      cancel_checker_(std::move(cancel_checker)) {}

Worker::~Worker() = default;

void Worker::run() {
    QVariantMap named = named_args_;
    if (provide_progress_ && !named.contains(PROGRESS_ARG)) {
        // Held weakly, so a reporter that the function stores away does not keep the signals
        // object alive.
        std::weak_ptr<WorkerSignals> weak = signals_;
        ProgressReporter reporter = [weak](const QVariant& value) {
            if (const auto object = weak.lock()) emit object->progress(value);
        };
        named.insert(PROGRESS_ARG, QVariant::fromValue(reporter));
    }
    if (cancel_checker_ && !named.contains(IS_CANCELLED_ARG))
        named.insert(IS_CANCELLED_ARG, QVariant::fromValue(cancel_checker_));

    TaskContext context;
    context.args = args_;
    // Read back from the map, so a creator's own value is used too; a value of another type leaves
    // the typed member empty.
    if (const auto it = named.constFind(PROGRESS_ARG);
        it != named.constEnd() && it->metaType() == QMetaType::fromType<ProgressReporter>())
        context.progress = it->value<ProgressReporter>();
    if (const auto it = named.constFind(IS_CANCELLED_ARG);
        it != named.constEnd() && it->metaType() == QMetaType::fromType<CancelChecker>())
        context.is_cancelled = it->value<CancelChecker>();
    context.named_args = std::move(named);

    QVariant value;
    try {
        // Thrown inside the try, so an empty function ends in error like any other failure.
        if (!fn_) throw std::bad_function_call();
        value = fn_(context);
    } catch (const std::exception& e) {
        const std::string message = e.what();
        log_failure(message);
        emit signals_->error(QString::fromStdString(message));
        return;
    } catch (...) {
        log_failure(UNKNOWN_ERROR);
        emit signals_->error(QString::fromLatin1(UNKNOWN_ERROR));
        return;
    }
    // Emitted outside the try, so an exception from a directly connected receiver cannot lead to
    // error after result.
    emit signals_->result(value);
}

WorkerWithProgress::WorkerWithProgress(TaskFunction fn, QVariantList args, CancelChecker cancel_checker,
                                       QVariantMap named_args)
    : Worker(std::move(fn), std::move(args), true, std::move(cancel_checker), std::move(named_args)) {}

}  // namespace vlr
