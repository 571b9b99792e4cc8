// Media loading: single-file opens in the background, the repair offer for an MP4-family file
// without its index, and the results of a join-list addition.
#include "vlr/controllers/app_workspace_controller.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "splicora/logging.h"
#include "splicora/media_container.h"
#include "vlr/controllers/app_workspace_flows.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/media/mp4_recovery/mp4_recovery.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/project/project_model.h"

namespace vlr::controllers {

namespace {

// Opens media containers as background tasks and hands each result to a member function of the
// controller. openMedia and submit_join_add both go through submit_open to submit, which wraps the
// handlers so that they run only while their generation counter is unchanged. A handler then
// compares the delivered path with the pending one before the container is attached or appended,
// and closes what does not match. When a single-file open fails on an MP4-family name, a second
// task inspects the file, and its answer decides between a plain error and the repair offer.
// Giving up an open means cancelling its handle, resetting its pending fields and bumping its
// counter.
const splicora::logging::Logger log("vlr.controllers.app_workspace_controller");

// One name for three uses that must agree: the parameter declared in the task's signature, the key
// of the submitted argument and the lookup inside the task.
constexpr char MEDIA_PATH_ARG[] = "media_path";
constexpr char STATUS_LOADING[] = "loading";
constexpr char STATUS_IDLE[] = "idle";

// Extensions of the files the repair can mend (compared in lower case).
bool has_mp4_family_extension(const QString& path) {
    const QString lower = path.toLower();
    for (const char* ext : {".mp4", ".mov", ".m4v", ".m4a"}) {
        // Only the name is tested, so "clip.MP4" passes whatever the file holds.
        if (lower.endsWith(QLatin1String(ext))) return true;
    }
    return false;
}

OpenedMedia pair_from(const QVariant& value) {
    const QVariantList pair = value.toList();
    if (pair.size() != 2) return {};
    const QVariant& container = pair[0];
    // The type check also tells one pair from a list of two pairs. Both have size 2, but in the
    // list the first element is itself a list, so it is refused here and opened_media_from goes on
    // to read the items one by one.
    if (container.metaType() != QMetaType::fromType<std::shared_ptr<splicora::MediaContainer>>()) return {};
    return {container.value<std::shared_ptr<splicora::MediaContainer>>(), pair[1].toString()};
}

}  // namespace

std::vector<OpenedMedia> opened_media_from(const QVariant& result) {
    // A null container marks "not a pair". Entries with one never get into the returned vector,
    // which is why close_opened and the handlers use the container without checking it.
    if (OpenedMedia one = pair_from(result); one.container) return {std::move(one)};
    std::vector<OpenedMedia> all;
    for (const QVariant& item : result.toList()) {
        // Items that are no pair drop out silently, so the vector can be shorter than the list;
        // callers compare its size with the number of files they expect.
        if (OpenedMedia one = pair_from(item); one.container) all.push_back(std::move(one));
    }
    return all;
}

void close_opened(const std::vector<OpenedMedia>& opened) {
    for (const OpenedMedia& media : opened) {
        // Caught per file, so that one container that fails to close does not keep the rest open.
        try {
            media.container->close();
        } catch (const std::exception& e) {
            log.warning("Closing %s failed: %s", media.path.toStdString().c_str(), e.what());
        }
    }
}

bool path_exists(const QString& path) {
    std::error_code ec;
    // With the error code passed in, a failed lookup, such as a folder that may not be read,
    // counts as "does not exist" instead of throwing.
    return !path.isEmpty() && std::filesystem::exists(std::filesystem::path(path.toStdString()), ec);
}

QString error_text_or_default(const QVariant& error) {
    const QString text = error.toString();
    return text.isEmpty() ? QString::fromLatin1(FAILED_TO_OPEN_MEDIA) : text;
}

std::shared_ptr<models::TaskHandle> AppWorkspaceController::LoadingOps::submit(
    AppWorkspaceController* workspace, models::Task task, QVariantMap named_args, models::TaskPriority priority,
    std::uint64_t FlowsState::*counter, Handler on_result, Handler on_error) {
    const std::uint64_t generation = ++(workspace->flows_.get()->*counter);
    QPointer<AppWorkspaceController> self(workspace);
    // The pointer is tested first because the counter lives in the controller: once that is
    // destroyed, the result counts as given up and its files are closed.
    const auto current = [self, counter, generation] { return self && self->flows_.get()->*counter == generation; };
    models::SubmitOptions options;
    options.pool_name = QString::fromLatin1(models::DEFAULT_POOL);
    options.priority = priority;
    options.task_named_args = std::move(named_args);
    options.result_callback = [self, current, on_result](const QVariant& result) {
        if (!current()) {
            // An open that was given up: nobody takes its files.
            close_opened(opened_media_from(result));
            return;
        }
        (self.data()->*on_result)(result);
    };
    options.error_callback = [self, current, on_error](const QVariant& error) {
        if (current()) (self.data()->*on_error)(error);
    };
    return workspace->app_model_->task_manager()->submit(std::move(task), std::move(options));
}

std::shared_ptr<models::TaskHandle> AppWorkspaceController::LoadingOps::submit_open(
    AppWorkspaceController* workspace, const QString& path, models::TaskPriority priority,
    std::uint64_t FlowsState::*counter, Handler on_result, Handler on_error) {
    models::Task task(
        [](const TaskContext& context) {
            return create_media_container(context.named_args.value(QString::fromLatin1(MEDIA_PATH_ARG)).toString());
        },
        models::TaskSignature{QStringList{QString::fromLatin1(MEDIA_PATH_ARG)}});
    return submit(workspace, std::move(task), QVariantMap{{QString::fromLatin1(MEDIA_PATH_ARG), path}}, priority,
                  counter, on_result, on_error);
}

std::shared_ptr<models::TaskHandle> AppWorkspaceController::submit_join_add(const QString& path) {
    // Joins have a counter of their own, so starting one does not make a running media open stale.
    // pending_join_add_path_ must hold this path when the result arrives, or
    // on_join_container_created closes the file.
    return LoadingOps::submit_open(this, path, models::TaskPriority::NORMAL, &FlowsState::join_add_generation,
                                   &AppWorkspaceController::on_join_container_created,
                                   &AppWorkspaceController::on_join_container_error);
}

void AppWorkspaceController::cancel_pending_join_add() {
    if (pending_join_add_handle_) pending_join_add_handle_->cancel();
    pending_join_add_handle_.reset();
    pending_join_add_path_.reset();
    // Cancelling alone does not cover a result that is already on its way; the bump makes its
    // callback drop it.
    ++flows_->join_add_generation;
}

bool AppWorkspaceController::openMedia(const QVariant& source) {
    const std::optional<QString> path = resolve_media_path(source);
    // Refused before the cancels below, so a bad path does not end an open that is still running.
    if (!path || !path_exists(*path)) {
        apply_media_error(QString::fromLatin1(UNABLE_TO_LOCATE_MEDIA));
        return false;
    }
    pause();
    // A project whose media was still opening is given up with it.
    if (deferred_project_state_) project_io_controller_->media_load_failed();
    // Also resets deferred_project_state_, so the test above has to come first.
    cancel_pending_media_load();
    cancel_pending_join_add();
    set_media_status(QString::fromLatin1(STATUS_LOADING));
    media_error_.clear();
    emit mediaErrorChanged();
    // Per-track state held for other media must not be laid over this file's tracks.
    pending_timeline_state_.reset();
    // Set after the cancel, which clears it, and before the submit, because
    // on_media_container_created accepts only a result with this path.
    pending_media_path_ = *path;
    pending_media_load_handle_ = LoadingOps::submit_open(
        this, *path, models::TaskPriority::HIGH, &FlowsState::media_load_generation,
        &AppWorkspaceController::on_media_container_created, &AppWorkspaceController::on_media_container_error);
    // True means the open was started; a failure to open arrives later in
    // on_media_container_error.
    return true;
}

void AppWorkspaceController::closeMedia() {
    pause();
    cancel_pending_join_add();
    project_model_->close_media();
    // Without its media the project is closed too: a later save must not empty its file.
    project_io_controller_->clear_project_path();
}

void AppWorkspaceController::cancel_pending_media_load() {
    if (pending_media_load_handle_) {
        pending_media_load_handle_->cancel();
        pending_media_load_handle_.reset();
    }
    pending_media_path_.reset();
    deferred_project_state_.reset();
    // The index check is the second stage of a failed open and shares its counter, so giving up
    // the open ends both.
    if (flows_->repair_check_handle) {
        flows_->repair_check_handle->cancel();
        flows_->repair_check_handle.reset();
    }
    ++flows_->media_load_generation;
}

QVariant AppWorkspaceController::create_media_container(const QString& media_path) {
    auto container = std::make_shared<splicora::MediaContainer>(media_path.toStdString());
    // The path travels with the container so that the handlers can match the result against the
    // path they wait for.
    return QVariant(QVariantList{QVariant::fromValue(std::move(container)), media_path});
}

void AppWorkspaceController::on_media_container_created(const QVariant& result) {
    pending_media_load_handle_.reset();
    const std::vector<OpenedMedia> opened = opened_media_from(result);
    if (opened.size() != 1 || !pending_media_path_ || opened.front().path != *pending_media_path_) {
        close_opened(opened);
        return;
    }
    const OpenedMedia& media = opened.front();
    pending_media_path_.reset();
    project_model_->attach_media_container(media.container, media.path.toStdString());
    // Media opened on its own is no project's: a later save must not overwrite the project that
    // was open before with it.
    project_io_controller_->clear_project_path();
    media_name_ = QString::fromStdString(models::display_name_of(media.path.toStdString()));
    media_duration_ = resolve_duration();
    // Emitted once both name and duration are set, so a listener never sees the new name with the
    // old duration.
    emit mediaMetadataChanged();
    sync_media_status();
}

void AppWorkspaceController::on_media_container_error(const QVariant& error) {
    pending_media_load_handle_.reset();
    // Copied before the reset, as the extension test and the index check still need it.
    const QString failed = pending_media_path_.value_or(QString());
    pending_media_path_.reset();
    if (failed.isEmpty() || !has_mp4_family_extension(failed)) {
        apply_media_error(error_text_or_default(error));
        return;
    }
    // Whether the index is missing is read from the file: off the GUI thread. The status stays
    // "loading" until the answer is in.
    const QString text = error_text_or_default(error);
    // Read, not bumped: the check belongs to the open that failed. If that one had number 6, the
    // check carries 6 too, and opening another file makes its answer stale.
    const std::uint64_t generation = flows_->media_load_generation;
    QPointer<AppWorkspaceController> self(this);
    const auto current = [self, generation] { return self && self->flows_->media_load_generation == generation; };
    models::Task task([failed] { return media::is_mp4_missing_moov(std::filesystem::path(failed.toStdString())); });
    models::SubmitOptions options;
    options.pool_name = QString::fromLatin1(models::DEFAULT_POOL);
    options.priority = models::TaskPriority::HIGH;
    options.result_callback = [self, current, failed, text](const QVariant& missing_moov) {
        if (!current()) return;
        self->flows_->repair_check_handle.reset();
        // The index is there, so the file failed for another reason and the open's own error text
        // is shown.
        if (!missing_moov.toBool()) {
            self->apply_media_error(text);
            return;
        }
        self->set_media_status(QString::fromLatin1(STATUS_IDLE));
        // Set before the signal, so that the path is in place when a receiver reacts to it.
        self->recovery_controller_->set_corrupt_path(failed);
        emit self->corrupt_mp4_detected(failed);
    };
    // The check's own error is ignored; the user gets the text of the open that failed first.
    options.error_callback = [self, current, text](const QVariant&) {
        if (!current()) return;
        self->flows_->repair_check_handle.reset();
        self->apply_media_error(text);
    };
    flows_->repair_check_handle = app_model_->task_manager()->submit(std::move(task), std::move(options));
}

void AppWorkspaceController::on_join_container_created(const QVariant& result) {
    const std::vector<OpenedMedia> opened = opened_media_from(result);
    if (opened.size() != 1 || !pending_join_add_path_ || opened.front().path != *pending_join_add_path_) {
        // An addition that was given up (other media or a project opened, the list cleared).
        close_opened(opened);
        return;
    }
    pending_join_add_path_.reset();
    pending_join_add_handle_.reset();
    append_to_join_list(opened.front().container, opened.front().path);
    sync_media_status();
}

void AppWorkspaceController::on_join_container_error(const QVariant& error) {
    if (!pending_join_add_path_) return;
    // Logged before the reset below, which clears the path the message names. The join list stays
    // as it was.
    log.warning("Adding %s failed: %s", pending_join_add_path_->toStdString().c_str(),
                error.toString().toStdString().c_str());
    pending_join_add_path_.reset();
    pending_join_add_handle_.reset();
    sync_media_status();
}

// Deleting needs the complete type, which only the private header defines; with this deleter, code
// that sees just the controller's header can still hold the pointer.
void AppWorkspaceController::FlowsStateDeleter::operator()(FlowsState* state) const { delete state; }

std::unique_ptr<AppWorkspaceController::FlowsState, AppWorkspaceController::FlowsStateDeleter>
AppWorkspaceController::make_flows_state() {
    // std::make_unique would return a pointer with the default deleter, which does not convert to
    // this type.
    return std::unique_ptr<FlowsState, FlowsStateDeleter>(new FlowsState());
}

}  // namespace vlr::controllers
