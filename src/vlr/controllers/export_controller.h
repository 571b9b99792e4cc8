// Exporting for the editing workspace: keeps the export form in step with the project, checks it
// after every change, starts single-file exports (with the transcript's subtitles when asked) and
// joined exports of several files through the execution model, cancels them, and writes
// interchange timelines synchronously.
//
//     ExportController exports(&execution, &configuration, &form, workspace);
//     exports.register_with_project(&project);           // cut changes reach the form
//     exports.accept_form();      // the dialog's button: the job prepared once, or its refusal shown
//     exports.conflicting_files(); // the prepared job's files that exist already
//     exports.begin_export();     // runs the prepared job as it is
//     exports.start_export(container, mix, mix_settings); // false + form_validation_changed if invalid
//     exports.cancel_export();
//
// The scene sees only the snake_case signals. GUI thread only; every connection is direct.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"
#include "vlr/media/export/subtitles.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/join_files.h"
#include "vlr/models/export/prepared_export.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {
class SettingsModel;
class TimelineBackend;
class TranscriptionStateModel;
struct AudioMixUISettings;
class ExportExecutionModel;
class ExportConfigurationModel;
class ExportFormModel;
struct ExportConfig;
class ProjectModel;
struct MixInfo;
class GlobalCutList;
}  // namespace vlr::models

namespace vlr::controllers {

inline constexpr char TIMELINE_EXPORT_COMPLETE[] = "Timeline export complete";

// Limits of the embedded transcript subtitles.
struct SubtitleLimits {
    int max_chars_per_line = models::SUBTITLE_MAX_CHARS_PER_LINE;
    int max_lines = models::SUBTITLE_MAX_LINES;
    double max_duration = models::SUBTITLE_MAX_DURATION;
};

// The mixed track's encoding chosen per output format from the channel counts of the source's
// audio tracks (a count of 0 is unknown): codec and bit rate only.
splicora::AudioExportSettings auto_mix_export_settings(const std::string& output_format,
                                                       const std::vector<int>& channel_counts);
// The user's choice; a value that is none, zero or empty takes the format's default.
splicora::AudioExportSettings manual_mix_export_settings(const models::AudioMixUISettings& ui,
                                                         const std::string& output_format);

class ExportFormController;

class ExportController : public QObject {
    Q_OBJECT
    // What the export dialog reaches through this one object: the form it edits and the run it
    // follows (both outlive this controller).
    Q_PROPERTY(QObject* form READ _get_form CONSTANT)
    Q_PROPERTY(QObject* execution READ _get_execution CONSTANT)
public:
    // The three objects are the workspace's and must outlive this controller.
    ExportController(models::ExportExecutionModel* export_model, models::ExportConfigurationModel* config_model,
                     models::ExportFormModel* form_model, QObject* parent = nullptr);

    models::ExportExecutionModel* const export_model;
    models::ExportConfigurationModel* const config_model;
    models::ExportFormModel* const form_model;

    // Follows the project's cut changes from now on (media changes come through
    // on_project_media_changed).
    void register_with_project(models::ProjectModel* project_model);

    // What the workspace's export start reads besides the project: the subtitle limits of the
    // settings, the transcript to embed and the timeline's audio mix. All outlive this controller.
    struct WorkspaceSources {
        models::SettingsModel* settings_model;
        const models::TranscriptionStateModel* transcript;
        models::TimelineBackend* timeline_backend;
    };
    void set_workspace_sources(WorkspaceSources sources);
    // The form the dialog edits (set once, before the scene reads `form`). From then on the form
    // controller's one validation after each change is the form's verdict here too:
    // form_validation_changed relays it, and no change is validated twice.
    void set_form_controller(ExportFormController* form);
    QObject* _get_form() const;
    QObject* _get_execution() const;
    // Accepts the form for the workspace's export of the registered project: a joined export for
    // several files, else a single-file export with the mixed-audio settings (when the form mixes)
    // and the transcript's subtitles (when they are to be embedded). The job is checked and
    // prepared once (prepare_export); a refusal is shown as the form's validation. False without
    // media, when refused, or when its inputs cannot be built (reported like a failed export:
    // status ERROR, export_failed). The conflict check, the file names and begin_export read the
    // prepared job until the form, the cuts or the media change.
    Q_INVOKABLE bool accept_form();
    // Runs the job accept_form prepared (accepting the form first when none is held). False
    // without media or when the export does not start; inputs that cannot be built are reported
    // like a failed export.
    Q_INVOKABLE bool begin_export();
    // The interchange timeline of the registered project's media; false without media.
    Q_INVOKABLE bool export_timeline_xml();

    // Builds the job from the form (with the mix values when both are given), validates and stores
    // it, groups the finished transcript segments ("status" "done") into subtitle entries within
    // the kept segments, and starts the export. False when the job is invalid (reported through
    // form_validation_changed) or the execution model refuses.
    bool start_export(std::shared_ptr<splicora::MediaContainer> media_container,
                      std::shared_ptr<const models::MixInfo> mix_info,
                      std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings, bool debug_sync = false,
                      const std::optional<std::vector<Json>>& transcription_segments = std::nullopt,
                      SubtitleLimits limits = {});
    // A project of several files: the form's output path, tracks and video choices with the cuts
    // model's kept segments, joined into one file. The job is validated like a single-file one; the
    // transcript, when given, is embedded across the whole joined timeline.
    bool start_join_export(const std::vector<std::string>& input_paths,
                           std::optional<models::MixAudioConfig> mix = std::nullopt, bool debug_sync = false,
                           const std::optional<std::vector<Json>>& transcription_segments = std::nullopt,
                           SubtitleLimits limits = {});
    // Writes the interchange timeline; xml_export_completed or xml_export_failed tells the outcome.
    bool export_xml(const splicora::MediaContainer& media_container);
    Q_INVOKABLE void cancel_export();

    void set_cuts(const models::GlobalCutList& cuts);
    void set_cuts(const std::vector<std::pair<double, double>>& cuts);
    void reset_form(std::shared_ptr<splicora::MediaContainer> media_container = nullptr, const Json& defaults = Json());
    // True when exporting to `output_path` would replace an existing file (packaged build only),
    // also one of the per-segment files segment mode would write.
    bool check_file_conflicts(const std::string& output_path) const;
    // The existing files that exporting the form would replace: the accepted job's files (its
    // output file, or in segment mode each numbered file), or those of the form as it is when no
    // job is accepted. Only the packaged build reports them (a development build never does); the
    // export dialog asks before it replaces them.
    Q_INVOKABLE QStringList conflicting_files() const;
    // The files an export writes: the accepted job's, or those of the form as it is when no job is
    // accepted (what the dialog names once the export is done).
    Q_INVOKABLE QStringList output_files() const;
    // Reports conflicts as the packaged build does (true) or as a development build (false); this
    // build's own packaging unless set.
    void set_packaged(bool packaged) { packaged_ = packaged; }
    // The reaction to a change of the project's media (none: the media is gone): the form is reset
    // for the new container and takes the project's cuts. With a form controller, that controller's
    // own reaction (which runs first) resets the form, and this one only says its track selection.
    // Called by the media session's attach().
    void on_project_media_changed(const std::shared_ptr<splicora::MediaContainer>& container);

signals:
    void form_validation_changed(bool valid, const QString& error_message, const QStringList& warnings);
    void track_selection_updated(const QVariantList& tracks);
    void ui_state_update_requested();
    void xml_export_completed(const QString& message);
    void xml_export_failed(const QString& message);

private:
    // A job accepted and prepared, with what its run needs besides it.
    struct AcceptedJob {
        models::PreparedExport prepared;
        std::shared_ptr<splicora::MediaContainer> container;  // single-file exports
        std::optional<std::vector<models::SubtitleSegment>> subtitles;
        std::optional<models::JoinRequest> join;  // joined exports
    };
    std::optional<AcceptedJob> accept_single(std::shared_ptr<splicora::MediaContainer> media_container,
                                             std::shared_ptr<const models::MixInfo> mix_info,
                                             std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings,
                                             const std::optional<std::vector<Json>>& transcription_segments,
                                             const SubtitleLimits& limits);
    std::optional<AcceptedJob> accept_join(const std::vector<std::string>& input_paths,
                                           std::optional<models::MixAudioConfig> mix,
                                           const std::optional<std::vector<Json>>& transcription_segments,
                                           const SubtitleLimits& limits);
    // The workspace's job for the registered project; none (and false from the callers) as
    // accept_form describes. Throws when its inputs cannot be built.
    std::optional<AcceptedJob> accept_workspace_job();
    bool run(AcceptedJob job, bool debug_sync);
    void report_start_failure(const std::exception& error);
    std::vector<std::string> accepted_files() const;
    splicora::AudioExportSettings mix_export_settings(const splicora::MediaContainer& container) const;
    // Drops the accepted job after a change of the form; validates the form only without a form
    // controller (which validates it otherwise).
    void validate_current_form();
    void emit_verdict(const models::ValidationResult& verdict);
    void emit_track_selection();
    std::optional<std::vector<models::SubtitleSegment>> subtitle_entries(
        const std::optional<std::vector<Json>>& transcription_segments,
        const std::vector<models::SubtitleKeptSegment>& kept, const SubtitleLimits& limits) const;

    std::vector<std::string> files_replaced_by(const std::string& output_path) const;
    // How many files segment mode writes for the form's kept segments.
    std::size_t segment_count() const;
    // Checks the job with the form's own checks and prepares it; none (with form_validation_changed
    // and the refusal shown by the form) when it is refused. An accepted job is stored.
    std::optional<models::PreparedExport> accept_job(models::ExportConfig job, const splicora::MediaContainer* source);

    models::ProjectModel* project_model_ = nullptr;
    ExportFormController* form_controller_ = nullptr;
    WorkspaceSources sources_{};
    bool packaged_;
    // The job accept_form prepared; dropped when the form, the cuts or the media change.
    std::optional<AcceptedJob> accepted_;
};

void register_export_controller_qml_type();

}  // namespace vlr::controllers
