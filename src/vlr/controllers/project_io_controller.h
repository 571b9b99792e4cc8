// Saving and loading the project file for the editing workspace: the current project path, the
// unsaved-changes flag, the text of the last save or load error and the recent-projects list.
//
//     ProjectIOController io(&project, &export_form, &timeline, &undo, nullptr, &settings);
//     io.save_to(QString("/p/show"));   // writes /p/show.vlrproj; project_saved, path, recent list
//     io.load_from(QString("/p/show.vlrproj"));
//         // -> timeline_state_loaded(timeline), then media_load_requested(media, deferred state)
//
// Saving collects the project model's keys, "export_settings", "timeline", "undo" (at most 10
// entries) and, when not empty, "transcript", and has the serializer write them. Loading reads the
// file and hands it over: first the "timeline" section, then the media path with a deferred state
// ("playback_position", "selection", "cuts", and when usable "join_files", "export_settings",
// "undo", "transcript", "black_detection", "speechless_segments") that the workspace applies once it
// has opened the media in the background; a project without media resets the project model. Values
// of the file are checked where they are handed on: one of the wrong form is left out (or given its
// default) and named in the error text after a load that otherwise succeeded.
//
// A project with media becomes the current project only once its media is open: load_from holds
// its path until the workspace calls media_load_succeeded (the path is recorded and added to the
// recent projects) or media_load_failed (it is dropped and the previous project path stays), so
// that a save in between, or after a failed open, cannot write the workspace's other state into
// that file. The workspace connects UndoManager::contentModified to mark_dirty, calls clear_dirty
// once the deferred state is applied, clear_project_path when the user opens media directly, and
// report_invalid_values for saved values it could not apply.
//
// Saving: the project's state is taken on the GUI thread when the save is asked for (what must be
// consistent: the sections as they stand at that moment, the undo window as frozen records); with
// a task manager the serializing and writing run on a worker of its "default" pool, else at once.
// One write runs at a time: a save asked for while one is being written is written after it, in
// the order asked. Only a write that succeeded moves the project path, clears the dirty flag
// (unless the project changed since its state was taken), joins the recent projects and emits
// project_saved; a failed one sets the error text and emits project_save_failed. finish_saves()
// waits for every save asked for (the workspace calls it before it quits).
//
// GUI thread only; a file is read synchronously.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"
#include "vlr/models/project/project_serializer.h"

namespace vlr::models {
class ProjectModel;
class ExportSettingsSection;
class TaskManager;
class TimelineSection;
class TranscriptSection;
class UndoManager;
class SettingsModel;
}  // namespace vlr::models

namespace vlr::controllers {

inline constexpr const char* NO_MEDIA_LOADED_MESSAGE = "No media loaded";
inline constexpr const char* INVALID_DESTINATION_MESSAGE = "Invalid destination path";
inline constexpr const char* INVALID_SOURCE_MESSAGE = "Invalid source path";
inline constexpr const char* LOAD_FAILED_PREFIX = "Failed to load project: ";
// A project that could not be loaded (%1: its path, %2: why, one of the reasons below), in the
// context "ProjectIOController".
inline constexpr const char* LOAD_FAILED_MESSAGE =
    QT_TRANSLATE_NOOP("ProjectIOController", "Failed to load project: %1 (%2)");
inline constexpr const char* LOAD_REASON_NOT_FOUND =
    QT_TRANSLATE_NOOP("ProjectIOController", "the file does not exist");
inline constexpr const char* LOAD_REASON_FOLDER = QT_TRANSLATE_NOOP("ProjectIOController", "it is a folder");
inline constexpr const char* LOAD_REASON_NO_PERMISSION =
    QT_TRANSLATE_NOOP("ProjectIOController", "you have no permission to read it");
inline constexpr const char* LOAD_REASON_UNREADABLE = QT_TRANSLATE_NOOP("ProjectIOController", "it cannot be read");
inline constexpr const char* LOAD_REASON_NOT_JSON =
    QT_TRANSLATE_NOOP("ProjectIOController", "it is not a project file: its content is not JSON");
inline constexpr const char* LOAD_REASON_NOT_A_PROJECT =
    QT_TRANSLATE_NOOP("ProjectIOController", "it is not a project file of this program");
inline constexpr const char* LOAD_REASON_NEWER =
    QT_TRANSLATE_NOOP("ProjectIOController", "it was saved by a newer version of the program (project version %1)");
inline constexpr const char* LOAD_REASON_OTHER_VERSION =
    QT_TRANSLATE_NOOP("ProjectIOController", "its project version %1 is not one this version reads");
inline constexpr const char* APPLY_FAILED_PREFIX = "Failed to apply project data: ";
// Before the list of the keys whose values were of the wrong form, after a load.
inline constexpr const char* INVALID_VALUES_PREFIX = "Invalid project values ignored: ";
inline constexpr const char* UNTITLED_PROJECT_NAME = "untitled";
inline constexpr int PROJECT_UNDO_MAX_ENTRIES = 10;

// Keys of the sections other owners write.
inline constexpr char KEY_EXPORT_SETTINGS[] = "export_settings";
inline constexpr char KEY_TIMELINE[] = "timeline";
inline constexpr char KEY_UNDO[] = "undo";
inline constexpr char KEY_TRANSCRIPT[] = "transcript";

class ProjectIOController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString projectPath READ project_path NOTIFY project_path_changed)
    Q_PROPERTY(QString projectSaveError READ project_save_error NOTIFY project_save_error_changed)
    Q_PROPERTY(QString projectFileExtension READ project_file_extension CONSTANT)
    Q_PROPERTY(bool projectDirty READ project_dirty NOTIFY project_dirty_changed)

public:
    // The collaborators are owned by the workspace and must outlive this controller; the export
    // form, timeline and undo manager may be null (their sections are then written empty).
    ProjectIOController(models::ProjectModel* project_model, models::ExportSettingsSection* export_form_controller,
                        models::TimelineSection* timeline_backend, models::UndoManager* undo_manager,
                        models::TranscriptSection* transcription_controller = nullptr,
                        models::SettingsModel* settings_model = nullptr, QObject* parent = nullptr);
    ~ProjectIOController() override;

    // The project path in its native text form; empty when there is none.
    QString project_path() const;
    // In the interface's language (kept as it was made).
    QString project_save_error() const;
    QString project_file_extension() const { return QString::fromLatin1(models::ProjectSerializer::FILE_EXTENSION); }
    bool project_dirty() const { return is_dirty_; }

    // From now on every save includes the transcript section when it is not empty.
    void set_transcription_controller(models::TranscriptSection* transcription_controller);
    // From now on project files are written on a worker of this task manager (null: at once, on
    // the calling thread). It must outlive this controller.
    void set_task_manager(models::TaskManager* task_manager) { task_manager_ = task_manager; }
    // Whether a save that was asked for is not yet written and reported.
    bool save_pending() const { return current_save_ || !queued_saves_.empty(); }
    // Writes every save asked for and not yet written, in order, and reports each (blocking the
    // calling thread until the last is on disk). Nothing when none is pending.
    void finish_saves();
    // Forgets the project path (project_path_changed when one was set) and a project path held for
    // a media load, and clears the dirty flag.
    void clear_project_path();
    // The media of the last loaded project is open: its path becomes the project path and joins
    // the recent projects. Nothing when no path is held.
    void media_load_succeeded();
    // The media of the last loaded project could not be opened (or its open was abandoned): the
    // held path is dropped; the project path and the dirty flag stay as they are.
    void media_load_failed();
    // The path held for a project whose media is still being opened; empty when none.
    QString pending_project_path() const;
    // Saved values of the last loaded project that could not be applied: their keys join the list
    // after "Invalid project values ignored: " in the error text (each key once).
    void report_invalid_values(const std::vector<std::string>& keys);
    void set_dirty(bool dirty = true);
    void mark_dirty() { set_dirty(true); }
    void clear_dirty() { set_dirty(false); }

    // What the restore of a deferred state hands to others: the saved black-frame detection (in the
    // form normalized_black_detection gives) and the playhead, once the cuts stand; and what a save
    // asks of them: whether the black sections are drawn on the timeline.
    struct ProjectRestoreHooks {
        std::function<void(const Json&)> restore_black_detection;
        std::function<void(double)> seek_playhead;
        std::function<bool()> black_sections_shown;
    };
    void set_restore_hooks(ProjectRestoreHooks hooks);
    // Lays the deferred state of the project whose media was just attached over it: cuts, playhead,
    // selection, export settings, undo history, transcript and black-frame detection, each section
    // on its own. One that cannot be applied is left out with a warning (the others still are) and
    // named through report_invalid_values.
    void apply_deferred_state(const Json& state);
    // The saved "black_detection" section with every value converted as saved (a number, or text
    // that spells one); a value that does not convert takes its default and a segment that does
    // not is left out, each with a warning, and `skipped` is set.
    static Json normalized_black_detection(const Json& section, bool& skipped);

public slots:
    // Writes to the project path, else beside the open media; false with "No media loaded"
    // without either. With a task manager true means the write was started (its outcome follows as
    // project_saved or project_save_failed); without one, that the file was written.
    bool save();
    // save(), but over a project file that changed on disk since it was loaded or last saved here
    // (the user chose to overwrite what another window or program wrote there).
    bool save_overwriting();
    // `destination`: a URL or a path text; ".vlrproj" is appended when the name has no extension.
    // The result as for save().
    bool save_to(const QVariant& destination);
    // `source`: a URL or a path text (used as it is, a URL text is not decoded). Pending saves are
    // finished first.
    bool load_from(const QVariant& source);
    // The open media's absolute path with ".vlrproj" in place of its extension; "untitled.vlrproj"
    // without media.
    QString suggested_project_file_name() const;

signals:
    void project_path_changed();
    void project_save_error_changed();
    void project_dirty_changed();
    void project_saved(const QString& file_path);
    void project_save_failed(const QString& error);
    // save() wrote nothing: the project file was changed on disk since it was loaded or last saved
    // here (another window or program saved it). The scene asks whether to overwrite it
    // (save_overwriting), save under another name, or leave it.
    void project_changed_on_disk(const QString& file_path);
    void timeline_state_loaded(const vlr::Json& timeline_state);
    void media_load_requested(const QString& media_path, const vlr::Json& deferred_state);

private:
    struct SaveJob;
    std::optional<std::filesystem::path> resolve_path(const QVariant& value) const;
    // The project map as it stands; the sections that are costly to turn into JSON are left as
    // placeholders and filled in by the job, from frozen copies, where it writes.
    std::shared_ptr<SaveJob> collect_project_state(const std::filesystem::path& path);
    bool save_project_to_path(const std::filesystem::path& path);
    // Whether the project file is no longer as it was loaded or last written here.
    bool project_file_changed_on_disk() const;
    void start_save(const std::shared_ptr<SaveJob>& job);
    // Writes the job here unless a worker has taken it (then waits for it), and reports it once.
    void complete_save(const std::shared_ptr<SaveJob>& job);
    void handle_project_save_failed(const QString& error);
    void add_to_recent_projects(const QString& path);
    void set_project_save_error(const QString& message);
    void set_project_path(std::optional<std::filesystem::path> path);
    // False when `data` is not a map. `invalid_keys` receives the keys whose values were left out.
    bool apply_loaded_project(const std::filesystem::path& project_path, const Json& data,
                              std::vector<std::string>& invalid_keys);

    models::ProjectModel* project_model_;
    models::ExportSettingsSection* export_form_controller_;
    models::TimelineSection* timeline_backend_;
    models::UndoManager* undo_manager_;
    models::TranscriptSection* transcription_controller_;
    models::SettingsModel* settings_model_;
    models::ProjectSerializer project_serializer_;
    std::optional<std::filesystem::path> project_path_;
    // The loaded project whose media the workspace is opening.
    std::optional<std::filesystem::path> pending_project_path_;
    // The project file as it was read or last written here, and as the pending project was read.
    std::optional<splicora::FileFingerprint> disk_state_;
    std::optional<splicora::FileFingerprint> pending_disk_state_;
    // Keys of the last load's values that were left out, in the order reported.
    std::vector<std::string> invalid_value_keys_;
    QString project_save_error_;
    bool is_dirty_ = false;
    ProjectRestoreHooks restore_hooks_;
    models::TaskManager* task_manager_ = nullptr;
    // The save being written and those asked for after it.
    std::shared_ptr<SaveJob> current_save_;
    std::deque<std::shared_ptr<SaveJob>> queued_saves_;
    // Bumped by every change marked dirty, and by every change of which project is open: a save
    // whose state was taken before clears the dirty flag (or sets the project path) only when the
    // number has not moved since.
    std::uint64_t edit_generation_ = 0;
    std::uint64_t project_generation_ = 0;
};

// The deferred state of a loaded project map (see the header comment); keys whose values were of
// the wrong form are appended to `invalid_keys`.
Json build_deferred_state(const Json& data, std::vector<std::string>& invalid_keys);

// Registers the type as "ProjectIOController" of "VLR.Controllers" 1; the workspace creates the one
// instance, so QML cannot create it.
void register_project_io_controller_qml_type();

}  // namespace vlr::controllers
