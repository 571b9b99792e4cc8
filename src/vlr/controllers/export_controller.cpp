#include "vlr/controllers/export_controller.h"

#include "splicora/media_container.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/qml_types.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/exporters/otio_export.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/transcription/segment_record.h"

#include <QtQml/qqml.h>

#include <mutex>

namespace vlr::controllers {

namespace {

QStringList to_qstrings(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& t : texts) list << QString::fromStdString(t);
    return list;
}

bool is_done(const Json& segment) {
    if (!segment.is_object()) return false;
    const auto it = segment.find(models::segment_keys::STATUS);
    return it != segment.end() && it->is_string() && it->get<std::string>() == models::STATUS_DONE;
}

}  // namespace

ExportController::ExportController(models::ExportExecutionModel* export_model,
                                   models::ExportConfigurationModel* config_model, models::ExportFormModel* form_model,
                                   QObject* parent)
    : QObject(parent), export_model(export_model), config_model(config_model), form_model(form_model) {
    connect(form_model, &models::ExportFormModel::form_state_changed, this, &ExportController::validate_current_form,
            Qt::DirectConnection);
}

void ExportController::register_with_project(models::ProjectModel* project_model) {
    project_model_ = project_model;
    connect(
        project_model, &models::ProjectModel::cuts_changed, this,
        [this](const models::GlobalCutList& cuts) { set_cuts(cuts); }, Qt::DirectConnection);
    connect(project_model, &models::ProjectModel::media_changed, this, &ExportController::on_project_media_changed,
            Qt::DirectConnection);
}

void ExportController::validate_current_form() {
    try {
        const models::ExportConfig job = form_model->build_export_config(nullptr, nullptr);
        const models::ValidationResult result = config_model->validate_config(job);
        emit form_validation_changed(result.is_valid, QString::fromStdString(result.error_message),
                                     to_qstrings(result.warnings));
    } catch (const std::exception& e) {
        emit form_validation_changed(false, QString::fromStdString(std::string(VALIDATION_ERROR_PREFIX) + e.what()),
                                     {});
    }
}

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

bool ExportController::start_export(std::shared_ptr<splicora::MediaContainer> media_container,
                                    std::shared_ptr<const models::MixInfo> mix_info,
                                    std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings,
                                    bool debug_sync, const std::optional<std::vector<Json>>& transcription_segments,
                                    SubtitleLimits limits) {
    const models::ExportConfig job =
        form_model->build_export_config(std::move(mix_info), std::move(mix_export_settings));
    const models::ValidationResult result = config_model->set_config(job);
    if (!result.is_valid) {
        emit form_validation_changed(false, QString::fromStdString(result.error_message), to_qstrings(result.warnings));
        return false;
    }
    std::optional<std::vector<models::SubtitleSegment>> entries;
    if (transcription_segments && !transcription_segments->empty()) {
        entries = subtitle_entries(transcription_segments, form_model->calculate_positive_segments(), limits);
    }
    return export_model->start_export(std::move(media_container), job, debug_sync, std::move(entries));
}

bool ExportController::start_join_export(const std::vector<std::string>& input_paths,
                                         std::optional<models::MixAudioConfig> mix, bool debug_sync,
                                         const std::optional<std::vector<Json>>& transcription_segments,
                                         SubtitleLimits limits) {
    const models::ExportConfig job = form_model->build_export_config(nullptr, nullptr);
    const models::ValidationResult result = config_model->set_config(job);
    if (!result.is_valid) {
        emit form_validation_changed(false, QString::fromStdString(result.error_message), to_qstrings(result.warnings));
        return false;
    }
    models::JoinRequest request;
    request.input_paths = input_paths;
    request.output_path = job.output_path;
    request.audio_export_info = models::passthrough_tracks(job.output_tracks);
    request.video_settings = models::video_settings_for(job, job.video_mode.has_value());
    const std::vector<models::KeptSegment> kept =
        project_model_ ? project_model_->cuts_model()->get_positive_segments() : job.positive_segments;
    request.positive_segments = kept;
    if (mix) request.mix_audio_config.push_back(std::move(*mix));
    if (auto entries = subtitle_entries(transcription_segments, kept, limits)) request.subtitle_segments = *entries;
    return export_model->start_join(std::move(request), debug_sync);
}

bool ExportController::export_xml(const splicora::MediaContainer& media_container) {
    try {
        const std::string path = form_model->get_xml_export_path_with_extension();
        const std::string name = form_model->xml_timeline_name();
        const auto mode = form_model->xml_mode();
        const bool ripple = form_model->xml_ripple_mode();
        const auto kept = form_model->calculate_positive_segments();
        std::optional<models::JoinEntryList> entries;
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

void ExportController::set_cuts(const models::GlobalCutList& cuts) { form_model->set_cuts(cuts); }

void ExportController::set_cuts(const std::vector<std::pair<double, double>>& cuts) { form_model->set_cuts(cuts); }

void ExportController::emit_track_selection() {
    QVariantList tracks;
    for (const bool selected : form_model->selected_tracks()) tracks << selected;
    emit track_selection_updated(tracks);
}

void ExportController::reset_form(std::shared_ptr<splicora::MediaContainer> media_container, const Json& defaults) {
    const bool has_media = media_container != nullptr;
    form_model->reset_to_defaults(std::move(media_container), defaults);
    if (has_media) emit_track_selection();
}

void ExportController::on_project_media_changed(const std::shared_ptr<splicora::MediaContainer>& container) {
    if (!container) {
        reset_form();
        set_cuts(std::vector<std::pair<double, double>>{});
        return;
    }
    const auto cuts =
        project_model_ ? project_model_->cuts_model()->get_cuts() : std::vector<std::pair<double, double>>{};
    reset_form(container);
    set_cuts(cuts);
}

bool ExportController::check_file_conflicts(const std::string& output_path) const {
    const bool segment_mode = form_model->segment_mode();
    const std::size_t count = segment_mode ? form_model->calculate_positive_segments().size() : 0;
    return export_model->check_file_conflicts(output_path, segment_mode, count);
}

void register_export_controller_qml_type() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<ExportController>(QML_CONTROLLERS_MODULE, 1, 0, "ExportController",
                                                     "ExportController is created by the workspace");
    });
}

}  // namespace vlr::controllers
