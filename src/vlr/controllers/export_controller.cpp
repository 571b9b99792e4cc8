/*
 * Turns the export form's state into checked jobs and hands them to the execution model, either as
 * a single-file export or as a join of several files. Both kinds pass through the same acceptance
 * step, which prepares the job, reports a refusal and stores the accepted configuration. The
 * workspace path splits this in two: accepting leaves the prepared job in accepted_, and beginning
 * the export consumes it, so the conflict check and the run work on the same job. Changes to the
 * form, the cuts or the media drop that job. Timelines take a separate, synchronous path that
 * never touches it.
 */
#include "vlr/controllers/export_controller.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <exception>
#include <filesystem>

#include "splicora/splicora.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/core/qml_modules.h"
#include "vlr/core/runtime.h"
#include "vlr/media/export/audio_mix_generator.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/export/export_stream_plan.h"
#include "vlr/models/export/otio_export.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcription_state_model.h"

#include <QtQml/qqml.h>

#include <mutex>

namespace vlr::controllers {

namespace {

const splicora::logging::Logger log("vlr.controllers.export_controller");

// Bit rate of a manual mix when the user gave none and the codec is not lossless.
constexpr std::int64_t MANUAL_MIX_BITRATE = 128000;

QStringList to_qstrings(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& t : texts) list << QString::fromStdString(t);
    return list;
}

// The checks run from the outside in: object, key present, value a string. A segment that fails
// one of them counts as unfinished, so get<std::string>() is reached only for a string.
bool is_done(const Json& segment) {
    if (!segment.is_object()) return false;
    const auto it = segment.find(models::segment_keys::STATUS);
    return it != segment.end() && it->is_string() && it->get<std::string>() == models::STATUS_DONE;
}

}  // namespace

// Null until set_form_controller has run. The conversion to QObject* needs the full class, which
// the header only forward-declares.
QObject* ExportController::_get_form() const { return form_controller_; }

QObject* ExportController::_get_execution() const { return export_model; }

ExportController::ExportController(models::ExportExecutionModel* export_model,
                                   models::ExportConfigurationModel* config_model, models::ExportFormModel* form_model,
                                   QObject* parent)
    : QObject(parent),
      export_model(export_model),
      config_model(config_model),
      form_model(form_model),
      packaged_(PACKAGED) {
    // The direct connection runs the slot inside the emit, so the accepted job is already gone
    // when the code that changed the form continues.
    connect(form_model, &models::ExportFormModel::form_state_changed, this, &ExportController::validate_current_form,
            Qt::DirectConnection);
}

// Only later cut changes arrive through this connection; cuts the project already holds are not
// copied here. The lambda names the argument type, which selects between the two set_cuts
// overloads.
void ExportController::register_with_project(models::ProjectModel* project_model) {
    project_model_ = project_model;
    connect(
        project_model, &models::ProjectModel::cuts_changed, this,
        [this](const models::GlobalCutList& cuts) { set_cuts(cuts); }, Qt::DirectConnection);
}

void ExportController::set_form_controller(ExportFormController* form) {
    // With null for signal and method this removes every connection from the old form controller
    // to this object, so its validations are no longer relayed. Passing null as the new form is
    // allowed and brings back the validation done in validate_current_form.
    if (form_controller_) disconnect(form_controller_, nullptr, this, nullptr);
    form_controller_ = form;
    if (form_controller_)
        connect(
            form_controller_, &ExportFormController::validation_changed, this,
            [this] { emit_verdict(form_controller_->verdict()); }, Qt::DirectConnection);
}

void ExportController::emit_verdict(const models::ValidationResult& verdict) {
    emit form_validation_changed(verdict.is_valid, QString::fromStdString(verdict.error_message),
                                 to_qstrings(verdict.warnings));
}

void ExportController::validate_current_form() {
    accepted_.reset();  // the form changed: the accepted job no longer describes it
    if (form_controller_) return;
    // Building the job can throw on a half-filled form. The exception becomes an invalid verdict
    // here, so it does not travel out through the signal that called this slot.
    try {
        // Both mix values are null, so this check after each change runs without generating a mix;
        // the mix is gathered only when a job is accepted.
        const models::ExportConfig job = form_model->build_export_config(nullptr, nullptr);
        emit_verdict(models::validate_form_job(*config_model, job, *form_model, form_model->media_container().get()));
    } catch (const std::exception& e) {
        emit_verdict(models::ValidationResult{false, std::string(VALIDATION_ERROR_PREFIX) + e.what()});
    }
}

std::optional<models::PreparedExport> ExportController::accept_job(models::ExportConfig job,
                                                                   const splicora::MediaContainer* source) {
    // The job's checks and then the form's own; a job either refuses is not stored.
    models::PreparedExport prepared = models::prepare_export(*config_model, std::move(job), *form_model, source);
    // Refers into prepared, so it has to be read before prepared is returned.
    const models::ValidationResult& verdict = prepared.verdict;
    if (!verdict.is_valid) {
        // Shown by the form, whose validation_changed is relayed; said directly without one.
        if (form_controller_)
            form_controller_->show_verdict(verdict);
        else
            emit_verdict(verdict);
        return std::nullopt;
    }
    // The configuration that came out of the preparation is stored, since job was moved into it. A
    // refused job has returned by now and leaves the stored configuration as it was.
    config_model->store_config(prepared.config);
    return prepared;
}

// Gives none, rather than an empty list, when there is no transcript, no finished segment or no
// kept range. With three segments of which two are done, only those two are split to the limits
// and fitted to the kept ranges.
std::optional<std::vector<models::SubtitleSegment>> ExportController::subtitle_entries(
    const std::optional<std::vector<Json>>& transcription_segments,
    const std::vector<models::SubtitleKeptSegment>& kept, const SubtitleLimits& limits) const {
    if (!transcription_segments || transcription_segments->empty()) return std::nullopt;
    std::vector<Json> finished;
    for (const Json& segment : *transcription_segments)
        if (is_done(segment)) finished.push_back(segment);
    if (finished.empty() || kept.empty()) return std::nullopt;
    return models::split_long_segments(finished, kept, limits.max_chars_per_line, limits.max_lines,
                                       limits.max_duration);
}

// Checks and prepares a single-file job without starting it. None means the job was refused and
// the verdict has already been reported; exceptions from building the configuration pass to the
// caller.
std::optional<ExportController::AcceptedJob> ExportController::accept_single(
    std::shared_ptr<splicora::MediaContainer> media_container, std::shared_ptr<const models::MixInfo> mix_info,
    std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings,
    const std::optional<std::vector<Json>>& transcription_segments, const SubtitleLimits& limits) {
    // The container is lent as a raw pointer here and moved only after acceptance, so it stays
    // alive throughout the check.
    std::optional<models::PreparedExport> prepared = accept_job(
        form_model->build_export_config(std::move(mix_info), std::move(mix_export_settings)), media_container.get());
    if (!prepared) return std::nullopt;
    // The job takes over the shared pointer, which keeps the media alive between accepting and
    // running even if the project moves on to other media.
    AcceptedJob job{std::move(*prepared), std::move(media_container), std::nullopt, std::nullopt};
    // Timed on what the export writes: at keyframes only, whole groups around each kept segment.
    if (transcription_segments && !transcription_segments->empty())
        job.subtitles = subtitle_entries(transcription_segments, job.prepared.written_ranges, limits);
    return job;
}

// Builds the join request in stages: streams from the first file or from the form alone, then kept
// segments, open containers, mix and subtitles. The same acceptance step as for a single file
// comes first, so a refused join never builds a request.
std::optional<ExportController::AcceptedJob> ExportController::accept_join(
    const std::vector<std::string>& input_paths, std::optional<models::MixAudioConfig> mix,
    const std::optional<std::vector<Json>>& transcription_segments, const SubtitleLimits& limits) {
    // The first file is the template of the joined streams: its plan is the join's.
    const splicora::MediaContainer* first = form_model->media_container().get();
    std::optional<models::PreparedExport> prepared =
        accept_job(form_model->build_export_config(nullptr, nullptr), first);
    if (!prepared) return std::nullopt;
    // A reference into prepared, which is why prepared is moved only in the return statement.
    const models::ExportConfig& config = prepared->config;
    models::JoinRequest request;
    if (first) {
        // The stream plan is passed on when the preparation made one; otherwise the request is
        // derived from the first file and the configuration.
        request = prepared->streams ? models::join_request_for(*first, config, *prepared->streams, input_paths)
                                    : models::join_request_for(*first, config, input_paths);
        // The mixed track comes on top of the streams taken from the template: a request expecting
        // 3 streams expects 4 with a mix.
        if (mix) ++request.expected_streams;
    } else {
        // Without an open first file there is no template, so the request is filled from the
        // form's configuration and expected_streams keeps its default.
        request.input_paths = input_paths;
        request.output_path = config.output_path;
        request.audio_export_info = models::passthrough_tracks(config.output_tracks);
        request.video_settings = models::video_settings_for(config, config.video_mode.has_value());
    }
    // A registered project's cut list takes precedence over the segments in the configuration,
    // which serve only when no project is registered.
    const std::vector<models::KeptSegment> kept =
        project_model_ ? project_model_->cuts_model()->get_positive_segments() : config.positive_segments;
    // Copied, not moved, because the subtitles below are timed on the same segments.
    request.positive_segments = kept;
    // The files of the join list are indexed already: the export reads their indexes as they are.
    if (project_model_) {
        const models::JoinEntryList files = project_model_->join_model()->entries();
        // Adds one container per input path, in the same order, so that the two lists match by
        // index. A path without an open container gets a null in its place: if only the second of
        // three is missing, the list is first, null, third.
        for (const std::string& path : request.input_paths) {
            const auto held = std::find_if(files.begin(), files.end(), [&](const models::JoinEntryPtr& e) {
                return e && e->path == path && e->media_container;
            });
            request.containers.push_back(held == files.end() ? nullptr : (*held)->media_container);
        }
    }
    // The mix is moved from here on; the test that raises expected_streams has to come before
    // this.
    if (mix) request.mix_audio_config.push_back(std::move(*mix));
    if (auto entries = subtitle_entries(transcription_segments, kept, limits)) request.subtitle_segments = *entries;
    // A join writes one file.
    prepared->output_files = {request.output_path};
    // The container and subtitle members stay empty because a join carries both inside its
    // request. The output path was copied into output_files above, before the request is moved
    // away.
    return AcceptedJob{std::move(*prepared), nullptr, std::nullopt, std::move(request)};
}

// The presence of a join request alone decides which start is called. The job is taken by value
// and its parts are moved out, so it can run once.
bool ExportController::run(AcceptedJob job, bool debug_sync) {
    if (job.join) return export_model->start_join(std::move(*job.join), debug_sync);
    return export_model->start_export(std::move(job.container), std::move(job.prepared), debug_sync,
                                      std::move(job.subtitles));
}

// Accepts and runs in one call without using accepted_. A refused job never reaches run, and an
// exception while building the job goes to the caller instead of being reported as a failed
// export.
bool ExportController::start_export(std::shared_ptr<splicora::MediaContainer> media_container,
                                    std::shared_ptr<const models::MixInfo> mix_info,
                                    std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings,
                                    bool debug_sync, const std::optional<std::vector<Json>>& transcription_segments,
                                    SubtitleLimits limits) {
    std::optional<AcceptedJob> job = accept_single(std::move(media_container), std::move(mix_info),
                                                   std::move(mix_export_settings), transcription_segments, limits);
    return job && run(std::move(*job), debug_sync);
}

bool ExportController::start_join_export(const std::vector<std::string>& input_paths,
                                         std::optional<models::MixAudioConfig> mix, bool debug_sync,
                                         const std::optional<std::vector<Json>>& transcription_segments,
                                         SubtitleLimits limits) {
    std::optional<AcceptedJob> job = accept_join(input_paths, std::move(mix), transcription_segments, limits);
    return job && run(std::move(*job), debug_sync);
}

// Runs to the end before it returns. Reading the form is inside the try as well, so a failure
// there is also reported through xml_export_failed and as false.
bool ExportController::export_xml(const splicora::MediaContainer& media_container) {
    try {
        const std::string path = form_model->get_xml_export_path_with_extension();
        const std::string name = form_model->xml_timeline_name();
        const auto mode = form_model->xml_mode();
        const bool ripple = form_model->xml_ripple_mode();
        const auto kept = form_model->calculate_positive_segments();
        std::optional<models::JoinEntryList> entries;
        // The file list is passed only for two or more files; with one file, or no project,
        // entries stays empty and the timeline rests on media_container alone.
        if (project_model_ && project_model_->join_model()->file_count() > 1)
            entries = project_model_->join_model()->entries();
        models::exporters::write_timeline_file(path, name, mode, media_container, kept, ripple, entries);
        emit xml_export_completed(QString::fromUtf8(TIMELINE_EXPORT_COMPLETE));
        return true;
    } catch (const std::exception& e) {
        emit xml_export_failed(QString::fromStdString(e.what()));
        return false;
    }
}

void ExportController::cancel_export() { export_model->cancel_export(); }

// The accepted job was prepared from the former cuts, so it is dropped here whether or not the
// form model signals a change.
void ExportController::set_cuts(const models::GlobalCutList& cuts) {
    accepted_.reset();
    form_model->set_cuts(cuts);
}

void ExportController::set_cuts(const std::vector<std::pair<double, double>>& cuts) {
    accepted_.reset();
    form_model->set_cuts(cuts);
}

// Sends one boolean per track in the form model's order, for example true, false, true for three
// tracks with the middle one off.
void ExportController::emit_track_selection() {
    QVariantList tracks;
    for (const bool selected : form_model->selected_tracks()) tracks << selected;
    emit track_selection_updated(tracks);
}

void ExportController::reset_form(std::shared_ptr<splicora::MediaContainer> media_container, const Json& defaults) {
    // Read before the move below, after which media_container is null.
    const bool has_media = media_container != nullptr;
    form_model->reset_to_defaults(std::move(media_container), defaults);
    if (has_media) emit_track_selection();
}

void ExportController::on_project_media_changed(const std::shared_ptr<splicora::MediaContainer>& container) {
    accepted_.reset();
    // The dialog's form controller resets the form for the new media and gives it the cuts, before
    // this reaction: the form is made once, and the tracks it selects are said as it made them.
    if (form_controller_) {
        // When the media is gone there are no tracks to announce, so nothing is emitted.
        if (container) emit_track_selection();
        return;
    }
    // Media gone: the form goes back to its defaults and loses its cuts. The explicit vector type
    // selects the set_cuts overload.
    if (!container) {
        reset_form();
        set_cuts(std::vector<std::pair<double, double>>{});
        return;
    }
    const auto cuts =
        project_model_ ? project_model_->cuts_model()->get_cuts() : std::vector<std::pair<double, double>>{};
    // The reset comes first so that the cuts are applied to the form as made for the new media.
    reset_form(container);
    set_cuts(cuts);
}

// Zero outside segment mode, where the callers pass the mode along with the count.
std::size_t ExportController::segment_count() const {
    if (!form_model->segment_mode()) return 0;
    // The names the engine gives: one file per range as it adjusts them to whole pictures.
    const auto& media = form_model->media_container();
    const auto kept = form_model->calculate_positive_segments();
    // Without media there are no pictures to adjust to, so each kept range counts as one file: 3
    // ranges give 3.
    return media ? splicora::segment_file_count(kept, *media) : kept.size();
}

// An empty list means either nothing to replace, no path yet, or a build that does not report
// conflicts.
std::vector<std::string> ExportController::files_replaced_by(const std::string& output_path) const {
    if (!packaged_ || output_path.empty()) return {};
    return models::existing_output_files(output_path, form_model->segment_mode(), segment_count());
}

// Requires an accepted job, since accepted_ is dereferenced unchecked; conflicting_files tests it
// first.
std::vector<std::string> ExportController::accepted_files() const {
    std::vector<std::string> existing;
    for (const std::string& path : accepted_->prepared.output_files) {
        // With an error code, exists() returns false instead of throwing, so a path that cannot be
        // examined is left out of the list.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) existing.push_back(path);
    }
    return existing;
}

bool ExportController::check_file_conflicts(const std::string& output_path) const {
    return !files_replaced_by(output_path).empty();
}

QStringList ExportController::conflicting_files() const {
    // The packaging test stands here because accepted_files does not make it, whereas
    // files_replaced_by does.
    if (accepted_) return packaged_ ? to_qstrings(accepted_files()) : QStringList{};
    return to_qstrings(files_replaced_by(form_model->output_path()));
}

QStringList ExportController::output_files() const {
    // Unlike the conflict list, this one does not depend on packaging or on whether the files
    // exist.
    if (accepted_) return to_qstrings(accepted_->prepared.output_files);
    const std::string& path = form_model->output_path();
    if (path.empty()) return {};
    return to_qstrings(models::output_file_names(path, form_model->segment_mode(), segment_count()));
}

void register_export_controller_qml_type() {
    // The flag makes repeated calls register the type once, also when they come from different
    // threads. QML can use the type's properties and signals but gets the given message if it
    // tries to create one.
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<ExportController>(QML_CONTROLLERS_MODULE, 1, 0, "ExportController",
                                                     "ExportController is created by the workspace");
    });
}

// --- the workspace's export start ---------------------------------------------------------------

std::optional<ExportController::AcceptedJob> ExportController::accept_workspace_job() {
    // Without a project or media there is simply no job: no verdict and no failure is reported.
    if (!project_model_) return std::nullopt;
    const auto container = project_model_->media_container();
    if (!container) return std::nullopt;
    const models::SettingsModel* settings = sources_.settings_model;
    // Without a settings model the default limits of SubtitleLimits apply.
    const SubtitleLimits limits =
        settings ? SubtitleLimits{settings->subtitle_max_chars_per_line(), settings->subtitle_max_lines(),
                                  settings->subtitle_max_duration()}
                 : SubtitleLimits{};
    // With several files the job is a join, which is given neither a mix nor a transcript here;
    // the code after this block serves a single file.
    if (project_model_->join_model()->file_count() > 1) {
        if (form_model->output_path().empty()) return std::nullopt;
        std::vector<std::string> input_paths;
        for (const auto& entry : project_model_->join_model()->entries()) {
            if (entry) input_paths.push_back(entry->path);
        }
        // Null entries were skipped, so the paths can be fewer than file_count() said: two entries
        // with one null leave one path, which is not a join.
        if (input_paths.size() < 2) return std::nullopt;
        // Checked like a single-file export; the kept segments come from the cut list itself.
        return accept_join(input_paths, std::nullopt, std::nullopt, limits);
    }
    // Stays none unless embedding is switched on and the transcript has at least one record.
    // Whether a record is finished is decided later, in subtitle_entries.
    std::optional<std::vector<Json>> segments;
    const models::TranscriptionStateModel* transcript = sources_.transcript;
    if (transcript && transcript->get_embed_subtitles_on_export()) {
        std::vector<Json> records;
        for (const auto& record : transcript->get_segments()) {
            // Copies the record's content, so preparing the subtitles does not read the transcript
            // again.
            if (record) records.push_back(*record);
        }
        if (!records.empty()) segments = std::move(records);
    }
    std::shared_ptr<const models::MixInfo> mix_info;
    std::shared_ptr<const splicora::AudioExportSettings> mix_settings;
    // Both mix values are filled together or stay null together. The test for timeline_backend
    // also covers mix_export_settings, which dereferences it.
    if (form_model->mix_enabled() && sources_.timeline_backend) {
        mix_info =
            std::make_shared<models::MixInfo>(sources_.timeline_backend->audio_tracks_model()->generate_mix_info());
        mix_settings = std::make_shared<splicora::AudioExportSettings>(mix_export_settings(*container));
    }
    return accept_single(container, mix_info, mix_settings, segments, limits);
}

void ExportController::report_start_failure(const std::exception& error) {
    // The job's inputs could not be built: reported like a failed export.
    log.error("The export could not start: %s", error.what());
    // The status is set before the signal, so that a directly connected slot reading the model
    // finds ERROR already there.
    export_model->set_external_status(models::ExportStatus::ERROR, error.what());
    emit export_model->export_failed(QString::fromStdString(error.what()));
}

bool ExportController::accept_form() {
    // Dropped before the attempt, so a refusal or an exception cannot leave an older job behind
    // for begin_export to run.
    accepted_.reset();
    try {
        accepted_ = accept_workspace_job();
    } catch (const std::exception& e) {
        report_start_failure(e);
        return false;
    }
    return accepted_.has_value();
}

bool ExportController::begin_export() {
    // A held job runs without a second check; the form is accepted here only when none is held.
    if (!accepted_ && !accept_form()) return false;
    AcceptedJob job = std::move(*accepted_);
    // Moving out of an optional leaves it engaged, so it must be cleared explicitly. Otherwise the
    // next call would run an emptied job instead of accepting the form afresh. From here on the
    // file lists describe the form again.
    accepted_.reset();
    try {
        return run(std::move(job), false);
    } catch (const std::exception& e) {
        report_start_failure(e);
        return false;
    }
}

bool ExportController::export_timeline_xml() {
    const auto container = project_model_ ? project_model_->media_container() : nullptr;
    if (!container) return false;
    return export_xml(*container);
}

void ExportController::set_workspace_sources(WorkspaceSources sources) { sources_ = sources; }

// Each user value can be missing in two ways, unset or zero/empty, and both lead to the default.
// The codec is settled first because the default bit rate depends on it.
splicora::AudioExportSettings manual_mix_export_settings(const models::AudioMixUISettings& ui,
                                                         const std::string& output_format) {
    splicora::AudioExportSettings settings;
    settings.codec =
        ui.codec && !ui.codec->isEmpty() ? ui.codec->toStdString() : models::mix_encoder_for(output_format);
    settings.sample_rate = ui.sample_rate && *ui.sample_rate ? *ui.sample_rate : exporting::DEFAULT_MIX_SAMPLE_RATE;
    settings.channels =
        ui.channels && !ui.channels->isEmpty() ? ui.channels->toStdString() : exporting::DEFAULT_MIX_LAYOUT;
    if (ui.bitrate && *ui.bitrate) {
        settings.bitrate = *ui.bitrate;
    } else {
        // Example: with no bit rate given, a lossless codec gets 0 and any other codec gets
        // 128000.
        settings.bitrate = exporting::is_lossless_codec(settings.codec) ? 0 : MANUAL_MIX_BITRATE;
    }
    return settings;
}

splicora::AudioExportSettings auto_mix_export_settings(const std::string& output_format,
                                                       const std::vector<int>& channel_counts) {
    // Starting at 2 makes stereo the floor for the bit rate: counts of 1 and 0 still give 2, while
    // 2, 6 and 0 give 6.
    int max_channels = 2;
    for (const int channels : channel_counts) {
        if (channels) max_channels = std::max(max_channels, channels);
    }
    splicora::AudioExportSettings settings;
    settings.codec = models::mix_encoder_for(output_format);
    settings.bitrate = exporting::default_audio_bitrate(settings.codec, max_channels);
    return settings;
}

// Requires sources_.timeline_backend to be set; accept_workspace_job tests it before calling. Any
// mode other than manual is treated as automatic.
splicora::AudioExportSettings ExportController::mix_export_settings(const splicora::MediaContainer& container) const {
    const models::AudioMixUISettings& ui = sources_.timeline_backend->audio_tracks_model()->mix_ui_settings();
    if (ui.mode == QLatin1String(models::MIX_MODE_MANUAL))
        return manual_mix_export_settings(ui, form_model->output_format());
    std::vector<int> channel_counts;
    for (const auto& track : container.audio_tracks) {
        const AVStream* stream = track.av_stream;
        // A track without a stream or codec parameters is entered as 0, which
        // auto_mix_export_settings skips.
        channel_counts.push_back(stream && stream->codecpar ? stream->codecpar->ch_layout.nb_channels : 0);
    }
    return auto_mix_export_settings(form_model->output_format(), channel_counts);
}

}  // namespace vlr::controllers
