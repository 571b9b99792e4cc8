// The runtime side of exports: one job at a time on the task manager's "export" pool, through the
// cutting engine (one source file) or the joiner (several files), with its status, progress,
// statistics, cancellation and errors reported as signals.
//
//     ExportExecutionModel model(nullptr, &tasks);
//     model.start_export(container, job, false, subtitle_entries);   // IDLE -> RUNNING
//     // ... progress_total_changed(N), progress_changed(k) ... status_changed(COMPLETED),
//     // [export_warning(text)] export_completed("Export complete"); or export_failed(text) /
//     // export_cancelled()
//
// Each job has its own cancel object; cancel_export sets it and cancels the job's task, which turns
// the status to CANCELLED at once while the worker stops at its next check. Results, errors and
// progress of a job that is no longer the current one are dropped, so an old job never reports as a
// new one. A start while a job runs is refused with export_failed(EXPORT_ALREADY_RUNNING).
//
// GUI thread only, except the task functions (export thread), which read only what they were
// handed and the cancel flag.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/media/export/subtitles.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/join_files.h"
#include "vlr/models/export/prepared_export.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

class TaskManager;
class TaskHandle;
class SettingsModel;

inline constexpr char EXPORT_COMPLETE[] = "Export complete";
inline constexpr char NO_EXPORT_CONFIGURATION[] = "No export configuration provided";
inline constexpr char EXPORT_ALREADY_RUNNING[] = "An export is already running. Wait for it to finish or cancel it.";
// After "No tracks to mix": a mix asked for when every track is muted or silent in the timeline.
inline constexpr char MIX_OF_MUTED_TRACKS[] =
    ": every track is muted or at zero volume in the timeline. Unmute a track, or leave the mix out.";
// Follows the text of what failed in every failure message.
inline constexpr char EXPORT_HELP_TEXT[] = "If the problem persists, send a bug report to ";
inline constexpr char MILESTONE_RAN_EXPORT[] = "ran_export";
// Said beside the completion of an export whose file was renamed into place but whose folder could
// not be written to the disk after it: "%1" why. The file is there; a power cut before the system
// writes the folder could still lose it.
inline constexpr char EXPORT_FOLDER_NOT_SYNCED[] =
    "The exported file is saved, but its folder could not be written to the disk (%1): a power cut before the "
    "system writes it could still lose the file.";
// EXPORT_FOLDER_NOT_SYNCED with `reason` in its place.
std::string export_folder_warning(const std::string& reason);
// What keeps an export from running that the user can mend is said as it is (no bug report asked
// for): the failures SourceFileGone, SourceFileChanged, FolderPermissionDenied and FolderReadOnly.

// "The source file <path> has changed since it was opened: open it again to export it." for the first
// of `containers` whose file is no longer the one that was opened; none when none is.
splicora::Failure changed_source(const std::vector<std::shared_ptr<const splicora::MediaContainer>>& containers);

// Why an export of `sources` into `output_path` cannot run, in words the user can act on: "The
// source file <path> is no longer there" for the first missing source, "Cannot write to <folder>:
// permission denied" when no file can be made in the output's folder (tried with a probe file that
// is removed at once; ": the file system is read-only" instead where that is why); none when
// neither holds. Other failures are left to the export itself.
splicora::Failure export_obstacle(const std::vector<std::string>& sources, const std::string& output_path);

// What export_failed says of a failure, in the interface's language: the failure made from its kind
// and values (a failure of no kind of its own as its English `message`), and for a failure the
// user cannot mend (`with_help`) the line that asks for a bug report.
QString shown_export_failure(const splicora::Failure& failure, const std::string& message, bool with_help);

// The statistics of the last completed export.
struct ExportStats {
    long long recoded_frames = 0;
    long long remuxed_packets = 0;
    long long hybrid_recode_leading_frames = 0;
    long long hybrid_recode_remuxed_packets = 0;

    long long total_recoded() const { return recoded_frames + hybrid_recode_leading_frames; }
    long long total_remuxed() const { return remuxed_packets + hybrid_recode_remuxed_packets; }
    void clear() { *this = ExportStats{}; }
};

// A joined export of several source files into one output.
struct JoinRequest {
    std::vector<std::string> input_paths;
    std::string output_path;
    splicora::AudioExportInfo audio_export_info;
    // Per subtitle track of the first file: false leaves it out; a track without a flag is written.
    std::vector<bool> subtitle_tracks;
    std::optional<splicora::VideoSettings> video_settings;
    std::optional<std::vector<JoinRange>> positive_segments;  // global time; none: every file whole
    std::vector<MixAudioConfig> mix_audio_config;
    std::vector<SubtitleSegment> subtitle_segments;  // embedded, on the joined output timeline
    // The video and audio streams the joined file must hold (verify_written_streams); 0 checks none.
    std::size_t expected_streams = 0;
    // The files already indexed (the join list's), by input; JoinOptions::containers.
    std::vector<std::shared_ptr<const splicora::MediaContainer>> containers;
};

// The joined export of `job` over `input_paths`, planned on `first` (the first file, the template of
// the output's streams) as a single-file export of it is: the tracks it copies and converts and the
// streams the joined file must hold; the job's output path, video settings and kept segments. No
// mix and no embedded transcript. Throws std::invalid_argument with the plan's refusal.
JoinRequest join_request_for(const splicora::MediaContainer& first, const ExportConfig& job,
                             std::vector<std::string> input_paths);
// The same from a plan of `first` already made for the job (a prepared export's).
JoinRequest join_request_for(const splicora::MediaContainer& first, const ExportConfig& job, const StreamPlan& plan,
                             std::vector<std::string> input_paths);

// The engine's audio for a job's track flags: "passthru" for each selected track, none otherwise.
splicora::AudioExportInfo passthrough_tracks(const std::vector<bool>& output_tracks);
// The engine's video settings for a job: none without a video stream; else the job's mode, the
// quality numbered video_quality_index + 1, and the encoder override ("copy" when empty). Throws
// std::invalid_argument for a quality index outside 0..5.
std::optional<splicora::VideoSettings> video_settings_for(const ExportConfig& config, bool has_video);

// The support address quoted in the failure text (a build setting).
const char* support_email();

// Whether exporting to `output_path` would replace an existing entry: in segment mode with
// `segment_count` kept segments, any of the per-segment names the engine derives. Only the packaged
// build reports conflicts (a development build never does).
bool has_file_conflict(const std::string& output_path, bool segment_mode, std::size_t segment_count, bool packaged);
// The files an export to `output_path` writes: `output_path` itself or, in segment mode with
// `segment_count` files, the per-segment names the engine derives.
std::vector<std::string> output_file_names(const std::string& output_path, bool segment_mode,
                                           std::size_t segment_count);
// Those of them that exist already.
std::vector<std::string> existing_output_files(const std::string& output_path, bool segment_mode,
                                               std::size_t segment_count);

class ExportExecutionModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString statusValue READ status_value NOTIFY status_changed)
    Q_PROPERTY(int statsRecodedFrames READ stats_recoded_frames NOTIFY export_stats_changed)
    Q_PROPERTY(int statsRemuxedPackets READ stats_remuxed_packets NOTIFY export_stats_changed)

public:
    // Without a task manager the model makes its own.
    explicit ExportExecutionModel(QObject* parent = nullptr, TaskManager* task_manager = nullptr);
    ~ExportExecutionModel() override;

    // Completion records the usage milestone "ran_export" there (none: nothing is recorded).
    void set_settings_model(SettingsModel* settings_model) { settings_model_ = settings_model; }

    // Starts one single-file export of `media_container`. False with export_failed for an absent
    // job or while another runs. Errors while the engine's inputs are built (before anything
    // changes) reach the caller. With `debug_sync` the engine runs on the calling thread.
    bool start_export(std::shared_ptr<splicora::MediaContainer> media_container,
                      const std::optional<ExportConfig>& config, bool debug_sync = false,
                      std::optional<std::vector<SubtitleSegment>> subtitle_segments = std::nullopt);
    // The same for a job prepared for `media_container` (prepare_export): its streams and files go
    // to the engine as they are, and only what it lacks is planned (a refused plan throws
    // std::invalid_argument with its refusal).
    bool start_export(std::shared_ptr<splicora::MediaContainer> media_container, PreparedExport job,
                      bool debug_sync = false,
                      std::optional<std::vector<SubtitleSegment>> subtitle_segments = std::nullopt);
    // Starts a joined export of several files, reported through the same signals.
    bool start_join(JoinRequest request, bool debug_sync = false);

    void cancel_export();
    // has_file_conflict with this build's packaging.
    bool check_file_conflicts(const std::string& output_path, bool segment_mode = false,
                              std::size_t segment_count = 0) const;

    // The first value after a reset is the total, later ones the current count.
    void update_progress(long long value);
    void reset_progress();
    void reset();
    // Jobs run outside the model: stores the status (and the error text, silently) and always
    // emits status_changed.
    void set_external_status(ExportStatus status, const std::optional<std::string>& error = std::nullopt);

    // The current job's cancel flag (a new one per job).
    std::shared_ptr<splicora::CancelObject> cancel_object() const { return cancel_object_; }
    bool is_running() const { return task_handle_ != nullptr || running_inline_; }

    ExportStatus status() const { return status_; }
    void set_status(ExportStatus status);
    const std::string& error_message() const { return error_message_; }
    void set_error_message(const std::string& message);
    long long progress_current() const { return progress_.current; }
    long long progress_total() const { return progress_.total; }
    const ExportStats& export_stats() const { return export_stats_; }

    QString status_value() const { return QString::fromStdString(to_value(status_)); }
    int stats_recoded_frames() const { return static_cast<int>(export_stats_.total_recoded()); }
    int stats_remuxed_packets() const { return static_cast<int>(export_stats_.total_remuxed()); }

signals:
    // Just before export_completed, when the file is saved but may not yet be safe on the disk
    // (EXPORT_FOLDER_NOT_SYNCED).
    void export_warning(const QString& message);
    void export_completed(const QString& message);
    void export_failed(const QString& message);
    void export_cancelled();
    void export_stats_changed();
    void status_changed(vlr::models::ExportStatus status);
    void progress_changed(long long value);
    void progress_total_changed(long long value);
    void error_message_changed(const QString& message);

private:
    using Work = std::function<std::map<std::string, long long>(splicora::ProgressCallback&)>;
    bool refuse_if_running();
    // Installs the job's cancel flag (the one `work` polls) and runs or submits it.
    // `unsynced`: where the job says why its output's folder could not be written to the disk.
    bool launch(Work work, std::shared_ptr<splicora::CancelObject> cancel, bool debug_sync,
                std::shared_ptr<const std::optional<std::string>> unsynced);
    void handle_task_result(const std::map<std::string, long long>& stats,
                            const std::optional<std::string>& folder_not_synced);
    // `failure`: the kind and values of the engine's failure, when it said them.
    void handle_task_error(const std::string& message, const splicora::Failure& failure);
    // Sets ERROR and says the failure (export_failed).
    void fail_with(const splicora::Failure& failure, const std::string& message, bool with_help);
    void handle_task_cancelled();
    void set_task_handle(std::shared_ptr<TaskHandle> handle);
    // Refuses a job export_obstacle finds a reason against (ERROR, export_failed with the reason);
    // otherwise remembers its files for the failure report and returns false.
    bool refuse_obstacle(const std::vector<std::string>& sources, const std::string& output_path);

    std::shared_ptr<splicora::CancelObject> cancel_object_;
    std::unique_ptr<TaskManager> own_task_manager_;
    TaskManager* task_manager_;
    std::shared_ptr<TaskHandle> task_handle_;
    QMetaObject::Connection handle_cancelled_connection_;
    QMetaObject::Connection handle_finished_connection_;
    SettingsModel* settings_model_ = nullptr;  // outlives this model
    ExportStatus status_ = ExportStatus::IDLE;
    ExportProgress progress_;
    std::string error_message_;
    ExportStats export_stats_;
    std::uint64_t job_id_ = 0;  // the current job; callbacks of older ones are dropped
    // Refuses a job whose source changed since it was opened (ERROR, export_failed); else false.
    bool refuse_changed_source(const std::vector<std::shared_ptr<const splicora::MediaContainer>>& containers);

    // The current job's source files and output, to tell a failure the user can mend.
    std::vector<std::shared_ptr<const splicora::MediaContainer>> job_containers_;
    std::vector<std::string> job_sources_;
    std::string job_output_;
    bool running_inline_ = false;
};

// The QML element "ExportExecutionModel" of "VLR.Models" 1.
class QmlExportExecutionModel : public ExportExecutionModel {
    Q_OBJECT
public:
    using ExportExecutionModel::ExportExecutionModel;
};
void register_export_execution_model_qml_type();

}  // namespace vlr::models
