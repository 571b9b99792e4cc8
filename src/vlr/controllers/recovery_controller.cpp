/*
 * Runs the repair as a task and turns its outcome into model state and signals. start_recovery()
 * checks the model, puts it into the recovering state and submits the work; the result and error
 * callbacks then drop the handle and end in completion or in _fail(). Progress takes its own way,
 * through a queued signal stamped with generation_, so that reports of an abandoned repair can be
 * told apart. Cancel, reset, restart and destruction share _cancel_task(), which remembers the id
 * of a task still running and so holds back new starts until the task manager reports its end.
 */
#include "vlr/controllers/recovery_controller.h"

#include <QPointer>

#include "vlr/media/mp4_recovery/mp4_recovery.h"

namespace vlr::controllers {

namespace {

std::filesystem::path to_path(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace

media::RecoveryResult _run_recovery(const QString& corrupt_path, const QString& reference_path,
                                    const QString& output_path, const ProgressReporter& progress,
                                    const CancelChecker& is_cancelled) {
    media::RecoveryOptions options;
    // An empty reporter leaves the callback unset, so the wrapper never calls through an empty
    // one. Each report travels as a QVariant, which the progress callback in start_recovery()
    // unpacks.
    if (progress) {
        options.progress_callback = [progress](const media::RecoveryProgress& p) { progress(QVariant::fromValue(p)); };
    }
    options.is_cancelled = is_cancelled;
    return media::recover_media(to_path(corrupt_path), to_path(reference_path), to_path(output_path), options);
}

RecoveryController::RecoveryController(models::TaskManager* task_manager, QObject* parent, RecoveryFunction repair)
    : QObject(parent),
      model_(new models::RecoveryModel(this)),
      task_manager_(task_manager),
      recovery_(repair ? std::move(repair) : RecoveryFunction(&_run_recovery)) {
    using M = models::RecoveryModel;
    using C = RecoveryController;
    connect(model_, &M::corrupt_path_changed, this, &C::corrupt_path_changed);
    connect(model_, &M::reference_path_changed, this, &C::reference_path_changed);
    connect(model_, &M::output_path_changed, this, &C::output_path_changed);
    connect(model_, &M::status_changed, this, &C::status_changed);
    connect(model_, &M::error_message_changed, this, &C::error_message_changed);
    connect(model_, &M::can_recover_changed, this, &C::can_recover_changed);
    connect(model_, &M::progress_percent_changed, this, &C::progress_percent_changed);
    connect(model_, &M::progress_message_changed, this, &C::progress_message_changed);
    connect(model_, &M::reference_audio_track_count_changed, this, &C::reference_audio_track_count_changed);
    // Queued, so the slot runs later from this object's event loop. A report can therefore still
    // be waiting when its repair is cancelled, which is why it carries its generation.
    connect(this, &C::_progressUpdate, this, &C::_on_progress_update, Qt::QueuedConnection);
    if (task_manager_) {
        // These signals are not tied to one task; _on_task_ended() picks out the cancelled repair
        // by its id. Failure counts as an end too, otherwise a cancelled repair that fails would
        // block new starts for good.
        connect(task_manager_, &models::TaskManager::task_completed, this,
                [this](const QString& id, const QVariant&) { _on_task_ended(id); });
        connect(task_manager_, &models::TaskManager::task_failed, this,
                [this](const QString& id, const QVariant&) { _on_task_ended(id); });
    }
}

RecoveryController::~RecoveryController() {
    _cancel_task();
    if (track_count_task_) track_count_task_->cancel();
}

void RecoveryController::set_corrupt_path(const QString& path) { model_->set_corrupt_path(path); }

void RecoveryController::set_output_path(const QString& path) { model_->set_output_path(path); }

void RecoveryController::set_reference_path(const QString& path) {
    model_->set_reference_path(path);
    // The old count belongs to the previous reference, so 0 stands until the new count arrives.
    model_->set_reference_audio_track_count(0);
    if (!path.isEmpty()) {
        _detect_audio_track_count(path);
    } else if (track_count_task_) {
        // A count for a reference that is no longer chosen would set a number for nothing.
        track_count_task_->cancel();
        track_count_task_.reset();
    }
}

void RecoveryController::_detect_audio_track_count(const QString& path) {
    if (track_count_task_) track_count_task_->cancel();
    models::Task task([path] { return media::get_reference_audio_track_count(to_path(path)); });
    models::SubmitOptions options;
    options.priority = models::TaskPriority::LOW;
    // The pointer turns null when the controller is destroyed, so a count delivered afterwards is
    // dropped.
    QPointer<RecoveryController> self(this);
    options.result_callback = [self](const QVariant& result) {
        if (self) self->_on_track_count_result(result);
    };
    track_count_task_ = task_manager_->submit(std::move(task), std::move(options));
}

void RecoveryController::_on_track_count_result(const QVariant& result) {
    track_count_task_.reset();
    // A result of another type leaves the count at the 0 that set_reference_path() put there.
    if (result.typeId() == QMetaType::Int) model_->set_reference_audio_track_count(result.toInt());
}

bool RecoveryController::start_recovery() {
    if (!model_->_get_can_recover() || cancelled_recovery_running()) return false;
    const QString corrupt = model_->_get_corrupt_path();
    const QString reference = model_->_get_reference_path();
    const QString output = model_->_get_output_path();
    // A refusal here only sets the error message: the status stays as it was and recovery_failed
    // is not emitted, so the caller learns of it from the false return.
    if (media::is_same_file(to_path(output), to_path(corrupt)) ||
        media::is_same_file(to_path(output), to_path(reference))) {
        model_->set_error_message(QString::fromUtf8(media::OUTPUT_WOULD_REPLACE_INPUT));
        return false;
    }
    _cancel_task();
    // The running state is set before the submit, so these resets cannot overwrite an outcome that
    // comes back from the task.
    model_->set_status(models::RECOVERY_RECOVERING);
    model_->set_error_message(QString());
    model_->set_progress_percent(0);
    model_->set_progress_message(QString());
    emit recovery_started();

    // With generation_ at 4 and a live handle, _cancel_task() above moves it to 5 and this line to
    // 6; a report still queued with 4 no longer matches.
    const quint64 generation = ++generation_;
    models::Task task(
        [repair = recovery_, corrupt, reference, output](const TaskContext& context) {
            return QVariant::fromValue(repair(corrupt, reference, output, context.progress, context.is_cancelled));
        },
        models::TaskSignature{QStringList{QString::fromUtf8(PROGRESS_ARG), QString::fromUtf8(IS_CANCELLED_ARG)}});
    models::SubmitOptions options;
    options.priority = models::TaskPriority::HIGH;
    QPointer<RecoveryController> self(this);
    options.result_callback = [self](const QVariant& result) {
        if (self) self->_on_recovery_result(result);
    };
    options.error_callback = [self](const QVariant& error) {
        if (self) self->_on_recovery_error(error);
    };
    options.progress_callback = [self, generation](const QVariant& value) {
        if (!self || !value.canConvert<media::RecoveryProgress>()) return;
        const auto p = value.value<media::RecoveryProgress>();
        emit self->_progressUpdate(p.percent, QString::fromStdString(p.phase), generation);
    };
    task_handle_ = task_manager_->submit(std::move(task), std::move(options));
    return true;
}

QString RecoveryController::_get_warning_message() const {
    const auto& result = model_->result();
    // The status is checked as well as the result, so a result kept from an earlier run gives no
    // warning during a new one.
    if (model_->_get_status() != models::RECOVERY_COMPLETED || !result || !result->warning) return {};
    return QString::fromStdString(*result->warning);
}

void RecoveryController::_on_progress_update(int percent, const QString& message, quint64 generation) {
    if (generation != generation_) return;  // a cancelled or replaced repair
    model_->set_progress_percent(percent);
    model_->set_progress_message(message);
}

void RecoveryController::_on_recovery_result(const QVariant& result) {
    task_handle_.reset();
    // The type must match exactly; an empty variant or any other type ends as an invalid result.
    if (result.metaType() != QMetaType::fromType<media::RecoveryResult>()) {
        _fail(QString::fromUtf8(INVALID_RECOVERY_RESULT));
        return;
    }
    const auto r = result.value<media::RecoveryResult>();
    // Stored before the status changes, because warningMessage is announced by status_changed and
    // reads this result.
    model_->set_result(r);
    if (r.success) {
        model_->set_status(models::RECOVERY_COMPLETED);
        emit recovery_completed(r.output_path ? QString::fromStdString(*r.output_path) : QString());
        return;
    }
    const QString error = r.error ? QString::fromStdString(*r.error) : QString();
    // A missing error and an empty one both fall back to the general text, so a failure is never
    // reported without words.
    _fail(error.isEmpty() ? QString::fromUtf8(RECOVERY_FAILED) : error);
}

void RecoveryController::_on_recovery_error(const QVariant& error) {
    task_handle_.reset();
    const QString text = error.toString();
    _fail(text.isEmpty() ? QString::fromUtf8(RECOVERY_FAILED) : text);
}

void RecoveryController::_fail(const QString& message) {
    model_->set_status(models::RECOVERY_ERROR);
    model_->set_error_message(message);
    // Emitted last, so a handler that reads the model finds the error status and the message
    // already in place.
    emit recovery_failed(message);
}

void RecoveryController::cancel() {
    _cancel_task();
    // Only a repair under way goes back to idle; a completed or failed status is kept. Idle can
    // come before the task has really ended, and until then start_recovery() still refuses.
    if (model_->_get_status() == models::RECOVERY_RECOVERING) model_->set_status(models::RECOVERY_IDLE);
}

void RecoveryController::_cancel_task() {
    if (!task_handle_) return;
    const auto handle = std::move(task_handle_);
    task_handle_.reset();
    // Recorded before cancel(), so an end reported during that call is still recognised. A handle
    // that is already done is not recorded: its end may have been announced before, and the id
    // would then never be cleared.
    if (!handle->is_done()) winding_down_task_ = handle->task_id();
    ++generation_;
    handle->cancel();
}

void RecoveryController::_on_task_ended(const QString& task_id) {
    // The empty check is needed because winding_down_task_ is empty when nothing is pending, and
    // an empty id would otherwise match it.
    if (task_id.isEmpty() || task_id != winding_down_task_) return;
    winding_down_task_.clear();
    // A start refused while the cancelled repair ran may be tried again now.
    emit can_recover_changed(model_->_get_can_recover());
}

void RecoveryController::reset() {
    // Cancelling first moves generation_ on, so a queued report of the running repair cannot write
    // into the cleared model.
    _cancel_task();
    if (track_count_task_) {
        track_count_task_->cancel();
        track_count_task_.reset();
    }
    model_->reset();
}

}  // namespace vlr::controllers
