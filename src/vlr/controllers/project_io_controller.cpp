/*
 * Saves and opens project files and tracks which file the open project belongs to and whether it
 * has unsaved edits. A save gathers state from the models into a SaveJob, which a worker or the
 * GUI thread writes; complete_save then updates the path, the disk fingerprint and the dirty flag,
 * and starts the next queued job. Opening goes the other way: load_from reads and checks the file,
 * apply_loaded_project asks for the media, and the project's path is adopted only once
 * media_load_succeeded is called. The remaining sections travel with the media request in the form
 * that apply_deferred_state takes. Two counters, edit_generation_ and project_generation_, tell a
 * finishing save whether the project has moved on since its state was taken.
 */
#include "vlr/controllers/project_io_controller.h"

#include "vlr/core/shown_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "splicora/splicora.h"
#include "vlr/core/qml_modules.h"
#include "vlr/models/analysis/analysis_model.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/project/project_sections.h"
#include "vlr/models/project/project_values.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"

namespace vlr::controllers {

namespace fs = std::filesystem;
using models::ProjectSerializer;
namespace keys = models::project_keys;

namespace {

const splicora::logging::Logger log("vlr.controllers.project_io_controller");

// Used wherever a path is shown, logged, emitted or put in the recent list, so that these carry
// the platform's own separators; file access uses the plain path.
std::string path_text(const fs::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path.string())).toStdString();
}

// Compares spelling only, without touching the disk: /a/x/../b equals /a/b, but a link and its
// target differ. An unset path equals nothing.
bool same_path(const std::optional<fs::path>& a, const fs::path& b) {
    return a && a->lexically_normal() == b.lexically_normal();
}

// The pointer reaches into the given object and lives no longer than it does. A key that holds
// null is still found here, unlike with set_member.
const Json* member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Used before times are put into the state, because JSON has no form for infinity or NaN.
bool finite_pair(const models::TimeRange& pair) { return std::isfinite(pair.first) && std::isfinite(pair.second); }

// A double from a number or from text that spells one (surrounding blanks allowed).
double to_double(const Json& value, const char* what) {
    // A JSON true or false does not count as a number and ends in the exception below.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::size_t used = 0;
        try {
            const double parsed = std::stod(text, &used);
            // `used` is where parsing stopped, so "1.5 " gives 1.5 while "1.5x" leaves an x behind
            // and is refused.
            if (text.find_first_not_of(" \t\n\r", used) == std::string::npos) return parsed;
        } catch (const std::exception&) {}
    }
    throw std::invalid_argument(std::string(what) + " is not a number: " + value.dump());
}

// An integer from a number (truncated toward zero) or from text that spells a whole number.
int to_int(const Json& value, const char* what) {
    // Integers and fractions share one path through double, which holds each int value exactly.
    if (value.is_number_integer() || value.is_number_float()) {
        const double number = value.get<double>();
        // The check comes before the cast because casting an out-of-range double to int is
        // undefined. The bounds lie one outside the int range and are excluded, so 2147483647.9
        // still passes and truncates to 2147483647.
        if (std::isfinite(number) && number > -2147483649.0 && number < 2147483648.0) {
            return static_cast<int>(std::trunc(number));
        }
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::size_t used = 0;
        try {
            // Text is stricter than a number here: 12.7 as a number becomes 12, but "12.7" stops
            // at the point with ".7" left over and is refused.
            const long parsed = std::stol(text, &used);
            if (text.find_first_not_of(" \t\n\r", used) == std::string::npos &&
                parsed >= std::numeric_limits<int>::min() && parsed <= std::numeric_limits<int>::max()) {
                // The range was tested just before because long is wider than int on some
                // platforms.
                return static_cast<int>(parsed);
            }
        } catch (const std::exception&) {}
    }
    throw std::invalid_argument(std::string(what) + " is not a whole number: " + value.dump());
}

// Treats a missing key, a null value and a container that is no object alike, so callers need a
// single null test before they use the value.
const Json* set_member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// A value that counts as present: not null, not an empty list, map or text, not false or 0.
bool present(const Json* value) { return value && json_truth(*value); }

}  // namespace

// Turns the raw project map into the state handed over with the media request. A bad value never
// stops the load: its key goes into invalid_keys and the section keeps its default or is left out.
// `data` must be an object, which apply_loaded_project checks first.
Json build_deferred_state(const Json& data, std::vector<std::string>& invalid_keys) {
    Json state = Json::object();
    // Position, selection and cuts are always present, with their defaults when unusable.
    state[keys::PLAYBACK_POSITION] = 0.0;
    if (const Json* v = member(data, keys::PLAYBACK_POSITION)) {
        const auto position = models::json_seconds(*v);
        if (position && std::isfinite(*position)) {
            state[keys::PLAYBACK_POSITION] = *position;
        } else {
            invalid_keys.emplace_back(keys::PLAYBACK_POSITION);
        }
    }
    state[keys::SELECTION] = nullptr;
    // Null and an empty list both mean that nothing was selected, so they are not reported as
    // invalid.
    if (const Json* v = member(data, keys::SELECTION); v && !v->is_null() && !(v->is_array() && v->empty())) {
        const auto pair = models::json_time_pair(*v);
        if (pair && finite_pair(*pair)) {
            state[keys::SELECTION] = Json::array({pair->first, pair->second});
        } else {
            invalid_keys.emplace_back(keys::SELECTION);
        }
    }
    state[keys::CUTS] = Json::array();
    if (const Json* v = member(data, keys::CUTS)) {
        const auto cuts = models::json_time_pairs(*v);
        // The list is taken whole or not at all: one pair with an infinite time rejects all cuts
        // and leaves the empty list set above.
        if (cuts && std::all_of(cuts->begin(), cuts->end(), finite_pair)) {
            for (const auto& [start, end] : *cuts) {
                state[keys::CUTS].push_back(Json::array({start, end}));
            }
        } else {
            invalid_keys.emplace_back(keys::CUTS);
        }
    }
    // What the files were, for a file that is looked for elsewhere.
    if (const Json* v = member(data, keys::MEDIA_FILES); v && v->is_array()) state[keys::MEDIA_FILES] = *v;
    // A joined project reopens with all its files, in order.
    if (const Json* v = member(data, keys::JOIN_FILES); v && !v->is_null()) {
        // When no paths come back, a list of zero or one entries is passed over without a report,
        // since it describes no join; anything else is reported.
        if (const auto paths = models::join_paths_from_json(*v)) {
            state[keys::JOIN_FILES] = *paths;
        } else if (!(v->is_array() && v->size() <= 1)) {
            invalid_keys.emplace_back(keys::JOIN_FILES);
        }
    }
    // Only the outer shape is checked here. What is inside each object is judged later by the part
    // that restores it.
    for (const char* key : {KEY_EXPORT_SETTINGS, KEY_UNDO, KEY_TRANSCRIPT, keys::BLACK_DETECTION}) {
        if (const Json* v = member(data, key); v && !v->is_null()) {
            if (v->is_object()) {
                state[key] = *v;
            } else {
                invalid_keys.emplace_back(key);
            }
        }
    }
    // The conversion serves only as a check; the JSON is passed on as it was stored.
    if (const Json* v = member(data, keys::SPEECHLESS_SEGMENTS); v && json_truth(*v)) {
        if (models::json_time_pairs(*v)) {
            state[keys::SPEECHLESS_SEGMENTS] = *v;
        } else {
            invalid_keys.emplace_back(keys::SPEECHLESS_SEGMENTS);
        }
    }
    return state;
}

// One save: the project map taken on the GUI thread, with the sections whose JSON form is costly
// left as placeholders and filled in from frozen copies by whoever writes the file. Exactly one
// writer takes it (a worker, or the GUI thread when it has to wait for the file or the worker never
// ran); the others wait until it is written.
struct ProjectIOController::SaveJob {
    // Fixed when the save is asked for, so a later change of the project's path does not redirect
    // a queued write.
    std::string path;
    // Filled on the GUI thread before the job is handed over, then moved from by write(), so it
    // must not be read after that.
    Json state;
    // Pairs of a key and a function that builds its JSON. The functions must use only what they
    // captured, because they may run on a worker while the models change.
    models::ProjectModel::DeferredSections deferred;
    // The counter's value when the state was taken. If it was 7 and an edit has since made it 8,
    // the file lacks that edit and the project stays dirty.
    std::uint64_t edit_generation = 0;
    // The same for the project as a whole: a different value at completion means another project
    // or other media took its place.
    std::uint64_t project_generation = 0;
    // GUI thread only.
    bool reported = false;

    // True for the one caller that is to write.
    bool take() {
        std::lock_guard lock(mutex_);
        // exchange returns the old value, so the first caller sees false and gets true back, and
        // later callers get false.
        return !std::exchange(taken_, true);
    }
    // Only the caller for whom take() returned true may run this, and only once. It lets no
    // std::exception out, since a waiting thread would otherwise never be woken.
    void write() {
        Json data = std::move(state);
        try {
            // Replaces each placeholder in the map with the section built from its frozen copy.
            for (auto& [key, build] : deferred) data[key] = build();
            outcome_ = ProjectSerializer::write_project(path, std::move(data));
        } catch (const std::exception& e) {
            // A section that fails to build becomes an ordinary failed outcome, with the same
            // prefix as other save errors.
            outcome_ = {
                false, {}, QString::fromLatin1(models::PROJECT_SAVE_FAILED_PREFIX) + QString::fromUtf8(e.what())};
        }
        // Releases the frozen copies now, as the job itself may live on in callbacks.
        deferred.clear();
        {
            // outcome_ is complete before this flag is set under the lock, so a thread that sees
            // written_ as true also sees the whole outcome.
            std::lock_guard lock(mutex_);
            written_ = true;
        }
        written_changed_.notify_all();
    }
    // Blocks until some thread has finished write(). A caller must know that the job was taken, or
    // it waits forever. The reference is valid as long as the job is.
    const ProjectSerializer::WriteOutcome& wait() {
        std::unique_lock lock(mutex_);
        written_changed_.wait(lock, [this] { return written_; });
        return outcome_;
    }

private:
    std::mutex mutex_;
    std::condition_variable written_changed_;
    bool taken_ = false;
    bool written_ = false;
    ProjectSerializer::WriteOutcome outcome_;
};

// The pointers are stored without taking ownership. project_model must not be null, as it is used
// unchecked; the others are tested before use and their sections are skipped or left empty when
// absent.
ProjectIOController::ProjectIOController(models::ProjectModel* project_model,
                                         models::ExportSettingsSection* export_form_controller,
                                         models::TimelineSection* timeline_backend, models::UndoManager* undo_manager,
                                         models::TranscriptSection* transcription_controller,
                                         models::SettingsModel* settings_model, QObject* parent)
    : QObject(parent),
      project_model_(project_model),
      export_form_controller_(export_form_controller),
      timeline_backend_(timeline_backend),
      undo_manager_(undo_manager),
      transcription_controller_(transcription_controller),
      settings_model_(settings_model) {}

// A save still pending is written before the controller goes (without reports: nobody is left to
// hear them).
ProjectIOController::~ProjectIOController() {
    std::deque<std::shared_ptr<SaveJob>> pending = std::move(queued_saves_);
    // The running save goes to the front so that the files are still written in the order asked,
    // and the newest state of a path is the last one on disk.
    if (current_save_) pending.push_front(std::move(current_save_));
    for (const auto& job : pending) {
        // A job no worker has started is written here. One that is already being written is waited
        // for.
        if (job->take())
            job->write();
        else
            job->wait();
    }
}

QString ProjectIOController::project_path() const {
    return project_path_ ? QString::fromStdString(path_text(*project_path_)) : QString();
}

// While this is null, saves carry no transcript, and restored undo steps for transcripts do
// nothing.
void ProjectIOController::set_transcription_controller(models::TranscriptSection* transcription_controller) {
    transcription_controller_ = transcription_controller;
}

// Signals on each call, even for an equal path, so callers compare first.
void ProjectIOController::set_project_path(std::optional<fs::path> path) {
    project_path_ = std::move(path);
    emit project_path_changed();
}

// Detaches the project from its file. Raising the generation keeps a save still being written from
// giving its path back to the new project or clearing its dirty flag when it completes.
void ProjectIOController::clear_project_path() {
    ++project_generation_;
    pending_project_path_.reset();
    disk_state_.reset();
    if (project_path_) {
        set_project_path(std::nullopt);
    }
    clear_dirty();
}

void ProjectIOController::media_load_succeeded() {
    // No pending path means that the media was opened on its own and not as part of a project, so
    // the project's path stays as it is.
    if (!pending_project_path_) {
        return;
    }
    // Taking the value out also clears it, so a second call for the same load does nothing.
    const fs::path path = *std::exchange(pending_project_path_, std::nullopt);
    disk_state_ = std::exchange(pending_disk_state_, std::nullopt);
    // Raised even when the same file is opened again, because the state of an earlier save no
    // longer describes what is now loaded.
    ++project_generation_;
    if (!same_path(project_path_, path)) {
        set_project_path(path);
    }
    add_to_recent_projects(QString::fromStdString(path_text(path)));
}

// Only the pending path is dropped. The path and fingerprint of the project that was open before
// stay in force, so its next save still goes to its own file.
void ProjectIOController::media_load_failed() {
    if (pending_project_path_) {
        log.info("The media of %s could not be opened; the project stays %s", path_text(*pending_project_path_).c_str(),
                 project_path_ ? path_text(*project_path_).c_str() : "unsaved");
        pending_project_path_.reset();
    }
}

QString ProjectIOController::pending_project_path() const {
    return pending_project_path_ ? QString::fromStdString(path_text(*pending_project_path_)) : QString();
}

// Adds to the keys already reported for this load and rewrites the whole note, so keys from
// several steps end up in one message. Keys keep the order of their first report: A, then A and B,
// gives "A, B".
void ProjectIOController::report_invalid_values(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (std::find(invalid_value_keys_.begin(), invalid_value_keys_.end(), key) == invalid_value_keys_.end()) {
            invalid_value_keys_.push_back(key);
        }
    }
    QString note;
    // With no keys at all the note stays empty, which clears an earlier error; load_from relies on
    // this after a load without problems.
    if (!invalid_value_keys_.empty()) {
        note = QString::fromLatin1(INVALID_VALUES_PREFIX);
        for (std::size_t i = 0; i < invalid_value_keys_.size(); ++i) {
            note += (i ? ", " : "") + QString::fromStdString(invalid_value_keys_[i]);
        }
    }
    set_project_save_error(note);
}

void ProjectIOController::set_dirty(bool dirty) {
    // Counted even when the flag is already set. Otherwise an edit made during a save would go
    // unnoticed and complete_save would mark the project as saved without it.
    if (dirty) ++edit_generation_;
    if (dirty == is_dirty_) {
        return;
    }
    is_dirty_ = dirty;
    emit project_dirty_changed();
}

void ProjectIOController::set_project_save_error(const QString& message) {
    if (message == project_save_error_) {
        return;
    }
    project_save_error_ = message;
    emit project_save_error_changed();
}

// Accepts a file URL or plain text, as QML may pass either, and returns nothing for an unset or
// empty value. Whether the path exists is not checked.
std::optional<fs::path> ProjectIOController::resolve_path(const QVariant& value) const {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    if (value.metaType() == QMetaType::fromType<QUrl>()) {
        const QString local = value.toUrl().toLocalFile();
        // A URL with no local file path falls through and is tried as text.
        if (!local.isEmpty()) {
            return fs::path(local.toStdString());
        }
    }
    if (!value.canConvert<QString>()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return fs::path(text.toStdString());
}

// Without media this is a bare file name. With media it is a full path in the media's folder,
// which save() uses directly as its destination.
QString ProjectIOController::suggested_project_file_name() const {
    const auto& media = project_model_->media_path();
    if (!media || media->empty()) {
        return QString::fromLatin1(UNTITLED_PROJECT_NAME) + ProjectSerializer::FILE_EXTENSION;
    }
    std::error_code ec;
    // weakly_canonical resolves links for the part of the path that exists and accepts a missing
    // rest, so media that has been moved away still yields a name.
    fs::path path = fs::weakly_canonical(fs::absolute(fs::path(*media), ec), ec);
    if (ec) {
        // When the path cannot be resolved, for instance because a folder may not be read, the
        // absolute path is only tidied as text.
        path = fs::absolute(fs::path(*media), ec).lexically_normal();
    }
    std::string text = path.string();
    // Cuts the media's extension off the end before the project's is added: if extension_of gives
    // ".mp4" for /v/clip.mp4, four characters go and /v/clip remains.
    text.resize(text.size() - ProjectSerializer::extension_of(text).size());
    return QString::fromStdString(path_text(fs::path(text + ProjectSerializer::FILE_EXTENSION)));
}

// Takes the state for one save on the GUI thread. Both generations are recorded along with it, so
// that complete_save can tell what changed while the file was being written.
std::shared_ptr<ProjectIOController::SaveJob> ProjectIOController::collect_project_state(const fs::path& path) {
    auto job = std::make_shared<SaveJob>();
    job->path = path.string();
    job->edit_generation = edit_generation_;
    job->project_generation = project_generation_;
    Json& state = job->state;
    state = project_model_->save_state(job->deferred);
    // Whether the sections are shown is known only to the hook, so it is added to the section the
    // project model saved.
    if (const auto black = state.find(keys::BLACK_DETECTION);
        black != state.end() && black->is_object() && restore_hooks_.black_sections_shown) {
        (*black)[keys::BLACK_SHOWN] = restore_hooks_.black_sections_shown();
    }
    // The export and timeline keys are written even without their owner, as empty objects.
    state[KEY_EXPORT_SETTINGS] = export_form_controller_ ? export_form_controller_->save_state() : Json::object();
    models::AudioTracksModel* tracks = timeline_backend_ ? timeline_backend_->audio_tracks_model() : nullptr;
    state[KEY_TIMELINE] = tracks ? tracks->serialize_state() : Json::object();
    // The undo window holds whole cut lists per step: frozen here, written out by the writer.
    state[KEY_UNDO] = nullptr;
    // The captured window is exported at this point, when the function is created; only its
    // conversion to JSON waits for the writer. Exporting inside the body would read the undo
    // manager from another thread.
    job->deferred.emplace_back(
        KEY_UNDO, [window = undo_manager_ ? undo_manager_->export_window(PROJECT_UNDO_MAX_ENTRIES)
                                          : models::UndoManager::ExportedWindow{}] { return window.to_json(); });
    if (transcription_controller_) {
        Json transcript = transcription_controller_->save_state();
        // An empty transcript leaves the key out of the file altogether.
        if (json_truth(transcript)) {
            state[KEY_TRANSCRIPT] = std::move(transcript);
        }
    }
    return job;
}

// False means that nothing was started or that an immediate write failed. With a task manager,
// true means only that the save was accepted; the result comes later through project_saved or
// project_save_failed.
bool ProjectIOController::save() {
    if (project_path_) {
        // Another window or program saved the file since: its work is not overwritten unasked. (A
        // save of ours still to be written changes the file itself.)
        if (!save_pending() && project_file_changed_on_disk()) {
            log.warning("%s changed on disk since it was loaded or saved here; nothing written",
                        path_text(*project_path_).c_str());
            emit project_changed_on_disk(QString::fromStdString(path_text(*project_path_)));
            return false;
        }
        return save_project_to_path(*project_path_);
    }
    const auto& media = project_model_->media_path();
    if (!media || media->empty()) {
        set_project_save_error(QString::fromLatin1(NO_MEDIA_LOADED_MESSAGE));
        return false;
    }
    // A first save goes next to the media under the suggested name. complete_save makes that file
    // the project's own once it is written.
    return save_project_to_path(fs::path(suggested_project_file_name().toStdString()));
}

// Skips the check for changes on disk, for use once the user has agreed to replace the file. With
// no file yet there is nothing to replace and the normal save applies.
bool ProjectIOController::save_overwriting() {
    if (!project_path_) return save();
    return save_project_to_path(*project_path_);
}

bool ProjectIOController::project_file_changed_on_disk() const {
    // With no fingerprint to compare against, the file counts as unchanged.
    if (!project_path_ || !disk_state_) return false;
    std::error_code ec;
    // A file that is gone is written anew: nobody's work is in the way.
    if (!fs::exists(*project_path_, ec)) return false;
    return splicora::fingerprint_file(project_path_->string()) != disk_state_;
}

// Saves under a chosen path without the check for changes on disk. When the write succeeds and the
// project is still the same one, that path becomes the project's own.
bool ProjectIOController::save_to(const QVariant& destination) {
    const auto path = resolve_path(destination);
    if (!path) {
        set_project_save_error(QString::fromLatin1(INVALID_DESTINATION_MESSAGE));
        return false;
    }
    return save_project_to_path(*path);
}

bool ProjectIOController::save_project_to_path(const fs::path& path) {
    // Collected before any queueing, so each save holds the project as it was when the save was
    // asked for and not when its turn comes.
    std::shared_ptr<SaveJob> job = collect_project_state(path);
    // Without a task manager the whole save runs here, and the return value is the real result of
    // the write.
    if (!task_manager_) {
        job->take();
        job->write();
        complete_save(job);
        return job->wait().ok;
    }
    // One write at a time, in the order asked.
    if (save_pending()) {
        // complete_save starts this job once those before it are done.
        queued_saves_.push_back(std::move(job));
    } else {
        start_save(job);
    }
    return true;
}

void ProjectIOController::start_save(const std::shared_ptr<SaveJob>& job) {
    // Set before the task is submitted, so that save_pending() and finish_saves() know of the job
    // from the start.
    current_save_ = job;
    // The task shares ownership of the job and never touches the controller, so it may outlive it.
    // If the GUI thread has already taken the job, the task does nothing.
    models::Task task([job] {
        if (job->take()) job->write();
        return QVariant();
    });
    // Becomes null when the controller is destroyed, which turns late callbacks into no-ops.
    QPointer<ProjectIOController> self(this);
    // One callback serves both success and error, because complete_save reads the result from the
    // job and not from the task.
    const auto report = [self, job](const QVariant&) {
        if (self) self->complete_save(job);
    };
    models::SubmitOptions options;
    options.pool_name = QString::fromLatin1(models::DEFAULT_POOL);
    options.priority = models::TaskPriority::HIGH;
    options.result_callback = report;
    options.error_callback = report;
    const std::shared_ptr<models::TaskHandle> handle = task_manager_->submit(std::move(task), std::move(options));
    // A cancelled task reports nothing more: the save is finished here instead.
    connect(handle.get(), &models::TaskHandle::cancelled, this, [self, job] {
        if (self) self->complete_save(job);
    });
}

// Finishes a save on the GUI thread. A worker's callback, a cancelled task and finish_saves can
// all lead here for the same job; `reported` lets only the first one through.
void ProjectIOController::complete_save(const std::shared_ptr<SaveJob>& job) {
    if (job->reported) return;
    // Covers a job whose task was cancelled or has not begun. Without it the wait below would
    // never end.
    if (job->take()) job->write();
    const ProjectSerializer::WriteOutcome& outcome = job->wait();
    job->reported = true;
    // Cleared before any signal goes out, so that a handler that asks for another save does not
    // find this one still pending.
    if (current_save_ == job) current_save_.reset();
    if (outcome.ok) {
        const fs::path written(outcome.file_path.toStdString());
        // A save of a project that has been replaced since (other media, another project) moves
        // nothing; one with edits made after its state was taken leaves the flag set.
        if (job->project_generation == project_generation_ && !same_path(project_path_, written)) {
            set_project_path(written);
        }
        // The fingerprint follows each write of ours to the project's file. Otherwise the next
        // save would take our own change for someone else's.
        if (same_path(project_path_, written)) disk_state_ = splicora::fingerprint_file(written.string());
        if (job->project_generation == project_generation_ && job->edit_generation == edit_generation_) {
            clear_dirty();
        }
        add_to_recent_projects(outcome.file_path);
        emit project_saved(outcome.file_path);
    } else {
        handle_project_save_failed(outcome.error);
    }
    // Tested again because a handler of the signals above may already have started a save; two
    // must not run at once.
    if (!current_save_ && !queued_saves_.empty()) {
        std::shared_ptr<SaveJob> next = std::move(queued_saves_.front());
        queued_saves_.pop_front();
        start_save(next);
    }
}

// Blocks until no save is left, reporting each as usual. Each round completes one job, and
// complete_save may itself start the next, which the following round then picks up.
void ProjectIOController::finish_saves() {
    while (save_pending()) {
        // A copy is needed: complete_save resets current_save_, and passing that member directly
        // would empty the argument while it is in use.
        std::shared_ptr<SaveJob> job = current_save_;
        // Nothing is running but jobs are queued, so the oldest becomes the current one without
        // going through a worker.
        if (!job) {
            job = std::move(queued_saves_.front());
            queued_saves_.pop_front();
            current_save_ = job;
        }
        // Written here when no worker has taken it; the next one too, as the loop goes on.
        complete_save(job);
    }
}

// The text stays readable as the project's save error, while the signal marks the single event,
// even when the same error occurs twice in a row.
void ProjectIOController::handle_project_save_failed(const QString& error) {
    set_project_save_error(error);
    emit project_save_failed(error);
}

void ProjectIOController::add_to_recent_projects(const QString& path) {
    if (settings_model_) {
        settings_model_->add_recent_project(path);
    }
}

namespace {

QString translated(const char* source) { return QCoreApplication::translate("ProjectIOController", source); }

// The major number of a version text ("2.1" -> 2), absent when it has none.
std::optional<long> major_of(const QString& version) {
    bool ok = false;
    // Parsed as a number so that 10 ranks above 9, which a comparison of texts would get wrong.
    // Empty text or letters give no number.
    const long major = version.section(QLatin1Char('.'), 0, 0).trimmed().toLong(&ok);
    return ok ? std::optional<long>(major) : std::nullopt;
}

// Why a project could not be loaded, in the user's words: the file is missing, a folder, unreadable
// (for lack of permission or otherwise), no JSON, no project, or of another version (newer or not).
// `failure` is the loader's own message, which names the version or, for other failures, what it met.
QString load_failure_text(const QString& shown_path, const fs::path& path, models::ProjectSerializer::LoadFailure kind,
                          const QString& failure) {
    using Kind = models::ProjectSerializer::LoadFailure;
    QString reason;
    switch (kind) {
        case Kind::NOT_FOUND: reason = translated(LOAD_REASON_NOT_FOUND); break;
        case Kind::FOLDER: reason = translated(LOAD_REASON_FOLDER); break;
        case Kind::UNREADABLE: {
            // The loader does not say why reading failed, so the file is looked at again: one that
            // exists but is not readable points to missing permission.
            const QFileInfo info(QString::fromStdString(path.string()));
            reason =
                translated(info.exists() && !info.isReadable() ? LOAD_REASON_NO_PERMISSION : LOAD_REASON_UNREADABLE);
            break;
        }
        case Kind::NOT_JSON: reason = translated(LOAD_REASON_NOT_JSON); break;
        case Kind::NOT_A_PROJECT: reason = translated(LOAD_REASON_NOT_A_PROJECT); break;
        case Kind::VERSION: {
            // The version is whatever follows the known prefix in the loader's message. Without
            // the prefix it stays empty.
            const int at = failure.indexOf(QLatin1String(models::INCOMPATIBLE_VERSION_PREFIX));
            const QString version =
                at < 0 ? QString() : failure.mid(at + static_cast<int>(qstrlen(models::INCOMPATIBLE_VERSION_PREFIX)));
            const auto theirs = major_of(version);
            const auto ours = major_of(QString::fromLatin1(models::ProjectSerializer::VERSION));
            // Only a higher major number counts as newer: 3 against our 2 does, while an equal or
            // lower one, or a version without a number, gets the general text.
            reason = translated(theirs && ours && *theirs > *ours ? LOAD_REASON_NEWER : LOAD_REASON_OTHER_VERSION)
                         .arg(version);
            break;
        }
        case Kind::NONE:
        case Kind::OTHER:
            // The loader's prefix is cut off because the reason is placed inside a message of its
            // own below.
            reason = failure.startsWith(QLatin1String(models::PROJECT_LOAD_FAILED_PREFIX))
                         ? failure.mid(static_cast<int>(qstrlen(models::PROJECT_LOAD_FAILED_PREFIX)))
                         : failure;
            break;
    }
    // Both values go in with one call, so a "%2" that happens to be in the path is not mistaken
    // for the place of the reason.
    return translated(LOAD_FAILED_MESSAGE).arg(shown_path, reason);
}

}  // namespace

// True means that the file was read and its contents handed on. If the project names media, it
// becomes the open project only when that media has loaded.
bool ProjectIOController::load_from(const QVariant& source) {
    const auto path = resolve_path(source);
    if (!path) {
        set_project_save_error(QString::fromLatin1(INVALID_SOURCE_MESSAGE));
        return false;
    }
    // A save asked for before is on disk first: the file may be the one it writes.
    finish_saves();
    const QString text = QString::fromStdString(path_text(*path));
    QString failure;
    // The serializer gives its message only by signal, so it is caught in a local variable for the
    // length of this call.
    const auto watch = connect(&project_serializer_, &models::ProjectSerializer::load_failed, this,
                               [&failure](const QString& message) { failure = message; });
    // Taken before the file is read, so that a change made while it is read shows at the next save.
    const auto read_state = splicora::fingerprint_file(path->string());
    const auto data = project_serializer_.load_project(path->string());
    // Must happen before the function returns, since the connection refers to a local variable. A
    // later failure would otherwise write to a dead one.
    disconnect(watch);
    // An empty map is treated as a failed load too.
    if (!data || data->empty()) {
        set_project_save_error(load_failure_text(text, *path, project_serializer_.last_load_failure(), failure));
        return false;
    }
    std::vector<std::string> invalid_keys;
    // Cleared before the project is applied, because handlers that run during it may already
    // report keys of their own through report_invalid_values.
    invalid_value_keys_.clear();
    // Kept apart from disk_state_ until the project is adopted, and set before applying because
    // the media may finish loading within that call.
    pending_disk_state_ = read_state;
    if (!apply_loaded_project(*path, *data, invalid_keys)) {
        set_project_save_error(QString::fromLatin1(APPLY_FAILED_PREFIX) + text);
        return false;
    }
    // Keys the workspace reported while the load ran come after those found here.
    std::vector<std::string> keys = invalid_keys;
    // Taken out and put back behind the others, so that report_invalid_values builds one list in
    // the intended order.
    const std::vector<std::string> reported = std::exchange(invalid_value_keys_, {});
    keys.insert(keys.end(), reported.begin(), reported.end());
    // Called even without keys, which clears the message of an earlier save or load.
    report_invalid_values(keys);
    if (!invalid_keys.empty()) {
        log.warning("%s: %s", text.toStdString().c_str(), project_save_error_.toStdString().c_str());
    }
    return true;
}

bool ProjectIOController::apply_loaded_project(const fs::path& project_path, const Json& data,
                                               std::vector<std::string>& invalid_keys) {
    if (!data.is_object()) {
        return false;
    }
    // Sent ahead of the media request, so that listeners have the timeline state before the media
    // starts to load.
    if (const Json* timeline = member(data, KEY_TIMELINE); timeline && timeline->is_object()) {
        emit timeline_state_loaded(*timeline);
    }
    std::string media_path;
    if (const Json* v = member(data, keys::MEDIA_PATH); v && !v->is_null()) {
        // Something other than text is reported, and the project is then opened as one without
        // media.
        if (v->is_string()) {
            media_path = v->get<std::string>();
        } else {
            invalid_keys.emplace_back(keys::MEDIA_PATH);
        }
    }
    if (!media_path.empty()) {
        // Recorded by media_load_succeeded once the workspace has the media open.
        pending_project_path_ = project_path;
        const Json deferred = build_deferred_state(data, invalid_keys);
        // A handler may finish or fail the load before this returns, which is why the pending path
        // is set first. True says only that the request was made.
        emit media_load_requested(QString::fromStdString(media_path), deferred);
        return true;
    }
    // Without media there is nothing to wait for, so the project is adopted at once, with the same
    // steps as in media_load_succeeded.
    pending_project_path_.reset();
    disk_state_ = std::exchange(pending_disk_state_, std::nullopt);
    ++project_generation_;
    // The dirty flag is cleared after the reset, so the emptied project counts as unedited even if
    // the reset marks a change.
    project_model_->reset();
    clear_dirty();
    if (!same_path(project_path_, project_path)) {
        set_project_path(project_path);
    }
    add_to_recent_projects(QString::fromStdString(path_text(project_path)));
    return true;
}

// --- the deferred state of an opened project -------------------------------------------------------

Json ProjectIOController::normalized_black_detection(const Json& section, bool& skipped) {
    // Reads one value or falls back. A missing value takes the default quietly; an unusable one
    // also logs and sets `skipped`. The fallback must have exactly the type that convert_one
    // returns, so 0.0 is needed with to_double where 0 would not compile.
    const auto convert = [&skipped](const Json* object, const char* key, auto convert_one, auto fallback) {
        const Json* value = object ? set_member(*object, key) : nullptr;
        if (!value) return fallback;
        try {
            return convert_one(*value, key);
        } catch (const std::invalid_argument& e) {
            log.warning("Black-frame detection: %s; the default is used", e.what());
            skipped = true;
            return fallback;
        }
    };
    const Json* area_json = set_member(section, keys::BLACK_DETECTION_AREA);
    const Json* params_json = set_member(section, keys::BLACK_PARAMS);
    Json area = Json::object();
    // An area that is missing altogether gives 0.0 for all four edges.
    for (const char* key : {keys::AREA_TOP, keys::AREA_LEFT, keys::AREA_RIGHT, keys::AREA_BOTTOM}) {
        area[key] = convert(area_json, key, to_double, 0.0);
    }
    const models::BlackDetectionParams defaults;
    Json params = Json::object();
    params[keys::BLACK_AVG_BRIGHTNESS] =
        convert(params_json, keys::BLACK_AVG_BRIGHTNESS, to_int, defaults.avg_brightness_threshold);
    params[keys::BLACK_MAX_BRIGHTNESS] =
        convert(params_json, keys::BLACK_MAX_BRIGHTNESS, to_int, defaults.max_brightness_threshold);
    params[keys::BLACK_MIN_FRAMES] = convert(params_json, keys::BLACK_MIN_FRAMES, to_int, defaults.min_black_frames);
    Json segments = Json::array();
    if (const Json* list = set_member(section, keys::BLACK_SEGMENTS); list && list->is_array()) {
        for (const Json& entry : *list) {
            // Entries that are no list or hold fewer than two values are dropped without setting
            // `skipped`. Values after the second are ignored, so [1, 2, 9] becomes [1.0, 2.0].
            if (!entry.is_array() || entry.size() < 2) continue;
            try {
                // Both ends are converted before anything is added, so a bad end never leaves half
                // a segment behind.
                segments.push_back(
                    Json::array({to_double(entry[0], "segment start"), to_double(entry[1], "segment end")}));
            } catch (const std::invalid_argument& e) {
                log.warning("Black-frame detection: %s; the segment is left out", e.what());
                skipped = true;
            }
        }
    }
    Json out = Json::object();
    out[keys::BLACK_SEGMENTS] = std::move(segments);
    out[keys::BLACK_PARAMS] = std::move(params);
    out[keys::BLACK_DETECTION_AREA] = std::move(area);
    // The key is left out of the result when it is missing or unusable, so the receiver can tell
    // that from a stored false.
    if (const Json* shown = set_member(section, keys::BLACK_SHOWN)) {
        if (shown->is_boolean()) {
            out[keys::BLACK_SHOWN] = *shown;
        } else {
            log.warning("Black-frame detection: whether the sections were shown is not true or false; they are shown");
            skipped = true;
        }
    }
    return out;
}

// Restores the sections of an opened project in a fixed order. The cuts come first because the
// undo history and the playhead depend on them. Sections that fail are gathered and reported
// together at the end.
void ProjectIOController::apply_deferred_state(const Json& state) {
    if (!state.is_object() || state.empty()) return;
    std::vector<std::string> skipped;
    // Each section on its own: one that cannot be applied is left out with a warning, the others
    // still are.
    const auto section = [&](const char* key, auto&& apply) {
        const Json* value = set_member(state, key);
        // An empty section is passed over, so an empty list of cuts leaves the model's cuts
        // untouched and sets no snapshot.
        if (!present(value)) return;
        try {
            apply(*value);
        } catch (const std::exception& e) {
            log.warning("The saved %s could not be restored: %s", key, e.what());
            skipped.emplace_back(key);
        }
    };
    models::CutsModel* cuts = project_model_->cuts_model();
    // The saved cuts as they stand once applied (it shares the model's lists), for a history that
    // fails to load.
    models::CutSnapshotPtr saved_cuts;
    section(keys::CUTS, [&](const Json& value) {
        if (!value.is_array()) throw std::invalid_argument("not a list of (start, end) pairs");
        std::vector<models::CutTimeRange> ranges;
        ranges.reserve(value.size());
        // All pairs are checked before the model is changed, so a bad third pair does not leave
        // two cuts applied.
        for (const Json& element : value) {
            const auto pair = models::json_time_pair(element);
            if (!pair) throw std::invalid_argument("not a list of (start, end) pairs");
            if (!std::isfinite(pair->first) || !std::isfinite(pair->second))
                throw std::invalid_argument("a time is not finite");
            ranges.emplace_back(pair->first, pair->second);
        }
        cuts->set_cuts(ranges);
        saved_cuts = cuts->build_snapshot();
    });
    std::optional<double> position;
    // Does not go through `section`, because `present` counts 0 as empty and a saved position at
    // the very start would be passed over.
    if (const Json* value = set_member(state, keys::PLAYBACK_POSITION)) {
        const auto seconds = models::json_seconds(*value);
        if (seconds && std::isfinite(*seconds)) {
            position = *seconds;
            project_model_->set_playback_position(*seconds);
            // Sent after the model has the value, so a listener that reads it back gets the new
            // position.
            emit project_model_->playback_position_changed(*seconds);
        } else {
            log.warning("The saved playback_position could not be restored: %s", value->dump().c_str());
            skipped.emplace_back(keys::PLAYBACK_POSITION);
        }
    }
    section(keys::SELECTION, [&](const Json& value) {
        const auto pair = models::json_time_pair(value);
        if (!pair) throw std::invalid_argument("not a (start, end) pair");
        project_model_->set_selection(pair->first, pair->second);
    });
    section(KEY_EXPORT_SETTINGS, [&](const Json& value) {
        if (export_form_controller_) export_form_controller_->load_state(value);
    });
    section(KEY_UNDO, [&](const Json& value) {
        if (!undo_manager_) return;
        try {
            // Without a transcript controller, these targets get appliers that do nothing, so that
            // a history naming them still has one for each.
            const models::UndoApplier decisions = transcription_controller_
                                                      ? transcription_controller_->decision_undo_applier()
                                                      : models::UndoApplier([](const models::UndoStatePtr&) {});
            const models::UndoApplier transcripts = transcription_controller_
                                                        ? transcription_controller_->transcript_undo_applier()
                                                        : models::UndoApplier([](const models::UndoStatePtr&) {});
            // A composite step can hold a change of cuts and a transcript decision together, so
            // its applier is built from one for each.
            undo_manager_->import_state(
                value, {{models::UNDO_TARGET_CUTS, cuts->snapshot_applier()},
                        {models::UNDO_TARGET_TRANSCRIPT, transcripts},
                        {models::UNDO_TARGET_COMPOSITE,
                         models::composite_applier({{models::UNDO_TARGET_CUTS, cuts->snapshot_applier()},
                                                    {models::UNDO_TARGET_TRANSCRIPT_DECISION, decisions}})}});
        } catch (...) {
            // A history that failed half-way is no history; the saved cuts stand.
            undo_manager_->clear();
            // Steps may have changed the cuts before the failure, so they are put back as saved.
            // The exception then goes on to `section`, which logs it and records the key.
            if (saved_cuts) cuts->restore_snapshot(*saved_cuts);
            throw;
        }
    });
    section(KEY_TRANSCRIPT, [&](const Json& value) {
        if (transcription_controller_) transcription_controller_->load_state(value);
    });
    // Handled outside `section` because single bad values are replaced by defaults here and the
    // rest is still restored; the key is reported all the same.
    if (const Json* value = set_member(state, keys::BLACK_DETECTION); value && value->is_object() && !value->empty()) {
        bool values_skipped = false;
        const Json section_values = normalized_black_detection(*value, values_skipped);
        if (restore_hooks_.restore_black_detection) restore_hooks_.restore_black_detection(section_values);
        if (values_skipped) skipped.emplace_back(keys::BLACK_DETECTION);
    }
    // The playhead reaches the preview once the cuts stand (skip-cut playback leaves a cut).
    if (position && restore_hooks_.seek_playhead) restore_hooks_.seek_playhead(*position);
    // Skipped when nothing failed, because a call with no keys would rewrite the error text and
    // could clear a message set elsewhere.
    if (!skipped.empty()) report_invalid_values(skipped);
}

QString ProjectIOController::project_save_error() const { return shown_text(project_save_error_); }

// Any hook may be left unset; each is tested before it is called, and its part of the save or
// restore is then left out.
void ProjectIOController::set_restore_hooks(ProjectRestoreHooks hooks) { restore_hooks_ = std::move(hooks); }

void register_project_io_controller_qml_type() {
    // Repeated calls are harmless: the type is registered only once in the process, even when
    // calls come from several threads.
    static std::once_flag once;
    std::call_once(once, [] {
        // QML can name the type and use its members, but an attempt to create one fails with this
        // message.
        qmlRegisterUncreatableType<ProjectIOController>(QML_CONTROLLERS_MODULE, 1, 0, "ProjectIOController",
                                                        "ProjectIOController is created by the workspace");
    });
}

}  // namespace vlr::controllers
