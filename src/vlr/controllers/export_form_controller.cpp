/*
 * Stands between the export dialog and the one form model. A setter slot only writes to the model;
 * the model's change signal comes back here, the form is checked as a whole, the verdict is stored
 * and announced, and then the change is relayed to QML. Changes of the project's media and cuts
 * lead to the same check, and new media rebuilds the form under a flag so that one verdict covers
 * all the steps. Preset and track lists are cached and announced only when they differ, while the
 * other option lists are built on each read from labels translated at that moment.
 */
#include "vlr/controllers/export_form_controller.h"

#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QTimer>

#include <mutex>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include "splicora/splicora.h"
#include "vlr/core/qml_modules.h"
#include "vlr/core/validation.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/settings/settings_state.h"
#include "vlr/models/timeline/timeline_track_names.h"

namespace vlr::controllers {

namespace {

// The format of an output path that names none.
constexpr char DEFAULT_OUTPUT_FORMAT[] = "mp4";

// Must stay equal to the literal context in the QT_TRANSLATE_NOOP marks below: the marks file the
// texts under that context, and tr_text looks them up under this one. If the two differ, the
// labels stay in the source language.
constexpr char TR_CONTEXT[] = "ExportFormController";

using models::XmlMode;
using splicora::VideoCodec;
using splicora::VideoExportMode;
using splicora::VideoExportQuality;

QString tr_text(const char* source) { return QCoreApplication::translate(TR_CONTEXT, source); }

QString q(const std::string& text) { return QString::fromStdString(text); }

// The shape shared by the option lists here: "value" is what a setter slot takes back, "label" is
// what the user reads.
QVariantMap option(const QVariant& value, const QString& label) {
    QVariantMap out;
    out["value"] = value;
    out["label"] = label;
    return out;
}

// Returns the untranslated source text, which is only marked for translation here. The caller
// passes it through tr_text on each read, so a change of language shows without anything cached
// here.
const char* video_mode_label(VideoExportMode mode) {
    switch (mode) {
        case VideoExportMode::SPLICORA: return QT_TRANSLATE_NOOP("ExportFormController", "Splicora (keep quality)");
        case VideoExportMode::KEYFRAMES: return QT_TRANSLATE_NOOP("ExportFormController", "Keyframes only");
        case VideoExportMode::RECODE: return QT_TRANSLATE_NOOP("ExportFormController", "Re-encode");
    }
    // Reached only by a number that is no enumerator. The switch has no default, so that a
    // compiler can warn when a new mode is left without a label.
    return "";
}

const char* quality_label(VideoExportQuality quality) {
    switch (quality) {
        case VideoExportQuality::LOW: return QT_TRANSLATE_NOOP("ExportFormController", "Low");
        case VideoExportQuality::NORMAL: return QT_TRANSLATE_NOOP("ExportFormController", "Normal");
        case VideoExportQuality::HIGH: return QT_TRANSLATE_NOOP("ExportFormController", "High");
        case VideoExportQuality::INDISTINGUISHABLE:
            return QT_TRANSLATE_NOOP("ExportFormController", "Indistinguishable");
        case VideoExportQuality::NEAR_LOSSLESS: return QT_TRANSLATE_NOOP("ExportFormController", "Near lossless");
        case VideoExportQuality::LOSSLESS: return QT_TRANSLATE_NOOP("ExportFormController", "Lossless");
    }
    return "";
}

// The interchange formats offered: those with a writer (FCPX and AAF have none; KDENLIVE_OTIO is
// not offered).
const char* xml_mode_label(XmlMode mode) {
    // A null label means "not offered". Both the option list and keep_an_offered_xml_mode ask this
    // function, so the formats shown and the formats the form may keep cannot drift apart.
    switch (mode) {
        case XmlMode::OTIO: return "OTIO (DaVinci Resolve)";
        case XmlMode::FC7_XML: return "FCP7 XML (Premiere)";
        case XmlMode::MLT: return "MLT (Shotcut)";
        case XmlMode::FCPX:
        case XmlMode::AAF:
        case XmlMode::KDENLIVE_OTIO: return nullptr;
    }
    return nullptr;
}

const char* codec_label(VideoCodec codec) {
    switch (codec) {
        case VideoCodec::H264: return "H.264 / AVC";
        case VideoCodec::HEVC: return "H.265 / HEVC";
        case VideoCodec::VP9: return "VP9";
        case VideoCodec::AV1: return "AV1";
        // Copying is no encoder to pick: the null label keeps it out of video_encoder_options, and
        // the empty "Auto" entry stands for it in the dialog.
        case VideoCodec::COPY: return nullptr;
    }
    return nullptr;
}

constexpr char AUTO_CODEC_LABEL[] = QT_TRANSLATE_NOOP("ExportFormController", "Auto (match source)");
constexpr char CUSTOM_SETTINGS_LABEL[] = QT_TRANSLATE_NOOP("ExportFormController", "Custom settings");
// The %1 takes the track's number counted from 1, and a translation has to keep it.
constexpr char AUDIO_TRACK_LABEL[] = QT_TRANSLATE_NOOP("ExportFormController", "Audio Track %1");
constexpr char SUBTITLE_TRACK_LABEL[] = QT_TRANSLATE_NOOP("ExportFormController", "Subtitle Track %1");

// The flags of a list from QML, read as the truth of each value.
std::vector<bool> flags_of(const QVariantList& values) {
    std::vector<bool> flags;
    for (const QVariant& value : values) flags.push_back(json_truth(models::variant_to_json(value)));
    return flags;
}

// The loop variable is a plain bool on purpose: std::vector<bool> hands out proxy objects, and QML
// needs a QVariant that holds a real bool.
QVariantList list_of(const std::vector<bool>& flags) {
    QVariantList out;
    for (bool flag : flags) out.push_back(flag);
    return out;
}

// The name a stream's "title" tag gives it; none without one.
std::optional<std::string> stream_title(const AVStream* stream) {
    // With no flags the lookup takes the whole key and ignores case, so a "TITLE" tag is found
    // too. A null stream has no title.
    const AVDictionaryEntry* title = stream ? av_dict_get(stream->metadata, "title", nullptr, 0) : nullptr;
    // A tag that is present but empty counts as no title, so the caller falls back to a numbered
    // label.
    return title && *title->value ? std::optional<std::string>(title->value) : std::nullopt;
}

QVariantMap track_entry(std::size_t index, const QString& label) {
    QVariantMap entry;
    entry["index"] = static_cast<int>(index);
    entry["label"] = label;
    return entry;
}

constexpr char MPEG2_ENCODER[] = "mpeg2video";

// The encoders offered for a re-encode into that container: its usual codecs; MXF holds MPEG-2 only.
QVariantList video_encoder_options(const std::string& container_ext) {
    QVariantList out;
    // MPEG-2 has no entry in codec_label, so for MXF the encoder is named directly and the
    // library's codec list is not asked.
    if (container_ext == "mxf") {
        out.push_back(option(QString(MPEG2_ENCODER), QStringLiteral("MPEG-2")));
        return out;
    }
    // Codecs without a label are skipped, so the list may be shorter than what the library reports
    // for the container.
    for (VideoCodec codec : splicora::get_valid_video_codecs_for_container(container_ext))
        if (const char* label = codec_label(codec)) out.push_back(option(q(splicora::to_value(codec)), label));
    return out;
}

// The entry of a chosen encoder that the container does not offer (one chosen for another
// container: changing the container keeps it), labelled as the container that offers it does.
QVariantMap chosen_encoder_option(const std::string& encoder) {
    // Example: "mpeg2video" chosen for MXF and then shown for an MKV path is found in the first
    // pass and keeps the label "MPEG-2". An encoder that neither container lists is shown under
    // its own name.
    for (const std::string container : {"mxf", "mkv"})
        for (const QVariant& entry : video_encoder_options(container))
            if (entry.toMap()["value"].toString().toStdString() == encoder) return entry.toMap();
    return option(q(encoder), q(encoder));
}

}  // namespace

ExportFormController::ExportFormController(models::ExportFormModel* form_model,
                                           models::ExportConfigurationModel* config_model,
                                           models::SettingsModel* settings_model, QObject* parent)
    : QObject(parent),
      form_model_(form_model),
      config_model_(config_model),
      settings_model_(settings_model),
      verdict_(std::make_shared<const models::ValidationResult>(models::ValidationResult{true})) {
    // The check runs before the relay, so a listener that reads isValid on form_state_changed
    // already sees the verdict on the new state. While on_media_changed is remaking the form both
    // are skipped, as it does them once at its end.
    connect(
        form_model_, &models::ExportFormModel::form_state_changed, this,
        [this] {
            if (remaking_form_) return;
            handle_form_state_changed();
            emit form_state_changed();
        },
        Qt::DirectConnection);
    load_preferences_from_settings();
    rebuild_preset_options();
    // Once the new language's translator is in place (it is installed on the same signal).
    connect(settings_model_, &models::SettingsModel::language_changed, this,
            [this] { QTimer::singleShot(0, this, [this] { retranslate(); }); });
}

// Makes again what holds translated text. The payloads and the form do not change here, only the
// words shown.
void ExportFormController::retranslate() {
    rebuild_preset_options_from_dict(models::variant_to_json(settings_model_->export_presets()));
    // Numbered fallback names such as "Audio Track 1" are cached in translated form, so they have
    // to be built again; names given by the user or the file come out the same.
    on_track_data_changed();
    emit option_labels_changed();
    // The form's messages are made in the language of the moment: made again (validation_changed).
    handle_form_state_changed();
    // Sent although no form value changed: the codec list is announced by this signal, and its
    // "Auto" label is translated.
    emit form_state_changed();
}

// ---- project and timeline -------------------------------------------------------------------------

void ExportFormController::register_with_project(models::ProjectModel* project_model) {
    project_model_ = project_model;
    connect(project_model_, &models::ProjectModel::cuts_changed, this, &ExportFormController::on_cuts_changed,
            Qt::DirectConnection);
    // The duration in the signal is ignored and read from the project instead, so the first fill
    // below and every later update take the same path.
    connect(
        project_model_, &models::ProjectModel::export_duration_changed, this,
        [this](const splicora::Fraction&) { update_export_duration_from_project(); }, Qt::DirectConnection);
    // The signals report later changes only; this call fetches the duration the project has
    // already.
    update_export_duration_from_project();
}

void ExportFormController::set_timeline_backend(models::TimelineTrackNames* backend) {
    // The old source is disconnected first, so that a replaced timeline can no longer trigger a
    // rebuild of the labels. The pointer is not owned: a source about to be destroyed has to be
    // dropped with null before that.
    if (timeline_backend_)
        disconnect(timeline_backend_, &models::TimelineTrackNames::trackDataChanged, this,
                   &ExportFormController::on_track_data_changed);
    timeline_backend_ = backend;
    if (timeline_backend_)
        connect(timeline_backend_, &models::TimelineTrackNames::trackDataChanged, this,
                &ExportFormController::on_track_data_changed, Qt::DirectConnection);
}

Json ExportFormController::save_state() const { return form_model_->to_dict(); }

void ExportFormController::load_state(const Json& state) {
    form_model_->from_dict(state);
    keep_an_offered_xml_mode();
}

// Has to follow each step that can bring in a stored format: a reset, a preset or a loaded
// project. A format that is offered is left alone. Should the default's name not be recognised,
// OTIO is taken.
void ExportFormController::keep_an_offered_xml_mode() {
    if (!xml_mode_label(form_model_->xml_mode()))
        form_model_->set_xml_mode(
            models::exporters::xml_export_mode_from_name(models::DEFAULT_XML_MODE).value_or(XmlMode::OTIO));
}

void ExportFormController::on_media_changed(const std::shared_ptr<splicora::MediaContainer>& container) {
    if (!container) {
        // Without media the form still gets the stored preferences; what belonged to the old media
        // (the joined duration, source paths, track labels, export duration) is cleared one by one
        // below.
        form_model_->reset_to_defaults(nullptr, export_preferences_);
        keep_an_offered_xml_mode();
        form_model_->set_total_duration(std::nullopt);
        form_model_->set_source_paths({});
        handle_form_state_changed();  // without the joined duration the reset's verdict is stale
        update_track_labels(nullptr);
        export_duration_ = 0.0;
        emit export_duration_changed();
        return;
    }
    // The form is made anew in several steps: it is checked, and said to the dialog, once they are all
    // done.
    remaking_form_ = true;
    // The reset comes first, since the cuts, the duration and the join's limits below are laid
    // over the defaults it sets.
    form_model_->reset_to_defaults(container, export_preferences_);
    keep_an_offered_xml_mode();
    update_track_labels(container);
    if (project_model_) {
        form_model_->set_cuts(project_model_->cuts_model()->get_cuts());
        const models::JoinModel* join = project_model_->join_model();
        // Only a real join has a total duration of its own: two files give their sum, while a
        // single file gives none.
        form_model_->set_total_duration(join->file_count() > 1 ? std::optional(join->total_duration()) : std::nullopt);
        std::vector<std::string> sources;
        for (const auto& entry : join->entries()) sources.push_back(entry->path);
        form_model_->set_source_paths(std::move(sources));
        // A join is written as one file without a mix (the join path has neither).
        if (join->file_count() > 1) {
            form_model_->toggle_segment_mode(false);
            form_model_->set_mix_enabled(false);
        }
    }
    // Cleared before the check and the signal, so that a change a listener makes in response is
    // checked and relayed as usual.
    remaking_form_ = false;
    handle_form_state_changed();
    emit form_state_changed();
    // Comes last and reads the project, not the form; it sends its own signal only if the number
    // differs.
    update_export_duration_from_project();
}

void ExportFormController::on_cuts_changed(const models::GlobalCutList& cuts) {
    form_model_->set_cuts(cuts);
    // Called directly, so the verdict follows the new cuts even if the model sends no change
    // signal for them.
    handle_form_state_changed();
}

void ExportFormController::on_track_data_changed() {
    // The tracks are read from the project's current container; before a project is registered
    // there is nothing to label.
    if (project_model_) update_track_labels(project_model_->media_container());
}

void ExportFormController::update_track_labels(const std::shared_ptr<splicora::MediaContainer>& container) {
    QVariantList labels;
    QVariantList subtitle_labels;
    if (container) {
        for (std::size_t i = 0; i < container->audio_tracks.size(); ++i) {
            const AVStream* stream = container->audio_tracks[i].av_stream;
            std::optional<std::string> name;
            // Names are tried in order: the one given in the timeline, the stream's title tag,
            // then a translated number. An unnamed first track with six channels becomes "Audio
            // Track 1 (6ch)", while its "index" stays 0.
            if (timeline_backend_) name = timeline_backend_->get_track_name(static_cast<int>(i));
            if (!name || name->empty()) name = stream_title(stream);
            const int channels = stream ? stream->codecpar->ch_layout.nb_channels : 0;
            QString label = name && !name->empty() ? q(*name) : tr_text(AUDIO_TRACK_LABEL).arg(i + 1);
            // The count is filled into the suffix alone, so a "%1" inside a user's track name is
            // left as typed. An unknown count (0) adds nothing.
            if (channels != 0) label += QString(" (%1ch)").arg(channels);
            labels.push_back(track_entry(i, label));
        }
        // The subtitle tracks, in file order, named as the export's messages name them.
        const AVFormatContext* in = container->av_container.get();
        // With no open container the loop ends at once and the subtitle list stays empty.
        for (unsigned i = 0; in && i < in->nb_streams; ++i) {
            const AVStream* stream = in->streams[i];
            if (stream->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE) continue;
            // The index counts subtitle streams only, not all streams of the file: in video,
            // audio, subtitle, subtitle the last two get 0 and 1. The positions in
            // selectedSubtitleTracks follow the same count.
            const std::size_t k = static_cast<std::size_t>(subtitle_labels.size());
            const auto name = stream_title(stream);
            QString label = name ? q(*name) : tr_text(SUBTITLE_TRACK_LABEL).arg(k + 1);
            label += QString(" (%1)").arg(QString::fromUtf8(avcodec_get_name(stream->codecpar->codec_id)));
            subtitle_labels.push_back(track_entry(k, label));
        }
    }
    // The rows change on every step of a waveform being made: the dialog's track lists are rebuilt
    // only when a label did.
    if (labels == track_labels_ && subtitle_labels == subtitle_track_labels_) return;
    track_labels_ = labels;
    subtitle_track_labels_ = subtitle_labels;
    emit track_labels_changed();
}

void ExportFormController::update_export_duration_from_project() {
    // Stays 0 when there is no project or its export duration is zero.
    double value = 0.0;
    if (project_model_) {
        const splicora::Fraction duration = project_model_->get_export_duration();
        if (duration != 0) value = duration.to_double();
    }
    if (value != export_duration_) {
        export_duration_ = value;
        emit export_duration_changed();
    }
}

// ---- validation -----------------------------------------------------------------------------------

void ExportFormController::handle_form_state_changed() {
    // Starts as a refusal; either the validation or the catch below replaces it, so an error while
    // the job is built shows as an invalid form instead of escaping into the signal that led here.
    models::ValidationResult result{false};
    try {
        const models::ExportConfig job = form_model_->build_export_config(nullptr, nullptr);
        result = models::validate_form_job(*config_model_, job, *form_model_, form_model_->media_container().get());
    } catch (const std::exception& e) {
        result = models::ValidationResult{false, VALIDATION_ERROR_PREFIX + std::string(e.what())};
    }
    show_verdict(result);
}

void ExportFormController::show_verdict(const models::ValidationResult& verdict) {
    // The old result is replaced, so a reference taken from verdict() holds only until the next
    // call. All fields are set before the signal, and listeners therefore never see parts of two
    // verdicts.
    verdict_ = std::make_shared<const models::ValidationResult>(verdict);
    is_valid_ = verdict.is_valid;
    validation_error_ = q(verdict.error_message);
    validation_error_code_ = q(verdict.error_code);
    validation_warnings_ = verdict.warnings;
    emit validation_changed();
}

// ---- getters --------------------------------------------------------------------------------------

QString ExportFormController::_get_validation_error() const {
    namespace msg = models::export_messages;
    // The stored text is compared with the fixed source messages and translated on reading. A
    // message with details filled in matches none of them and is returned as it was stored.
    for (const char* whole : {msg::CHOOSE_PATH, msg::NEEDS_EXTENSION, msg::OVERWRITES_SOURCE, msg::NO_KEEP_SEGMENT,
                              msg::SEGMENT_NEEDS_HASH})
        if (validation_error_ == QString::fromUtf8(whole))
            return QCoreApplication::translate(msg::TRANSLATION_CONTEXT, whole);
    return validation_error_;
}

QString ExportFormController::_get_output_path() const { return q(form_model_->output_path()); }
bool ExportFormController::_get_segment_mode() const { return form_model_->segment_mode(); }

QVariantList ExportFormController::_get_selected_tracks() const { return list_of(form_model_->selected_tracks()); }

QVariantList ExportFormController::_get_selected_subtitle_tracks() const {
    return list_of(form_model_->selected_subtitle_tracks());
}

QString ExportFormController::_get_output_format() const { return q(output_extension()); }

QString ExportFormController::path_with_format(const QString& path, const QString& format) const {
    if (path.isEmpty()) return QStringLiteral("export.") + format;
    // Example: "clip.mp4" with the format "mkv" gives "clip.mkv".
    return q(std::string(splicora::path_without_format(path.toStdString()))) + "." + format;
}

bool ExportFormController::_get_audio_only() const { return splicora::is_audio_only_format(output_extension()); }

bool ExportFormController::_get_mix_enabled() const { return form_model_->mix_enabled(); }

int ExportFormController::_get_video_mode() const {
    const auto mode = form_model_->video_mode();
    // A form without a video mode reads as 0.
    return mode ? splicora::to_value(*mode) : 0;
}

int ExportFormController::_get_video_quality() const { return form_model_->video_quality_index(); }
QString ExportFormController::_get_video_encoder_override() const { return q(form_model_->video_encoder_override()); }
QString ExportFormController::_get_xml_path() const { return q(form_model_->state.xml_output_path); }

QString ExportFormController::_get_xml_path_with_extension() const {
    // The very path the timeline is written to.
    return form_model_->state.xml_output_path.empty() ? QString()
                                                      : q(form_model_->get_xml_export_path_with_extension());
}

QString ExportFormController::_get_xml_timeline_name() const { return q(form_model_->xml_timeline_name()); }
int ExportFormController::_get_xml_mode() const { return models::exporters::to_value(form_model_->xml_mode()); }
bool ExportFormController::_get_xml_ripple_mode() const { return form_model_->xml_ripple_mode(); }

QVariantList ExportFormController::_get_validation_warnings() const {
    QVariantList out;
    for (const auto& warning : validation_warnings_) out.push_back(q(warning));
    return out;
}

QVariantList ExportFormController::_get_video_mode_options() const {
    QVariantList out;
    for (VideoExportMode mode : splicora::all_video_export_modes())
        out.push_back(option(splicora::to_value(mode), tr_text(video_mode_label(mode))));
    return out;
}

QVariantList ExportFormController::_get_video_quality_options() const {
    QVariantList out;
    // Values are offered as the enumerator's number less one, to match the index that videoQuality
    // returns and set_video_quality takes: number 1 is offered as 0.
    for (VideoExportQuality quality : splicora::all_video_export_qualities())
        out.push_back(option(splicora::to_value(quality) - 1, tr_text(quality_label(quality))));
    return out;
}

QVariantList ExportFormController::_get_xml_mode_options() const {
    QVariantList out;
    for (XmlMode mode : models::exporters::all_xml_export_modes()) {
        const char* label = xml_mode_label(mode);
        if (!label) continue;
        QVariantMap entry = option(models::exporters::to_value(mode), label);
        // Only this list carries the file extension as well, so the dialog can get it from the
        // chosen entry.
        entry["extension"] = q(models::exporters::xml_mode_to_extension(mode));
        out.push_back(entry);
    }
    return out;
}

std::string ExportFormController::output_extension() const {
    const std::string format = form_model_->output_format();
    return format.empty() ? std::string(DEFAULT_OUTPUT_FORMAT) : format;
}

QVariantList ExportFormController::_get_valid_video_codecs() const {
    QVariantList out;
    // The empty value means no override, so the choice is left to the export.
    out.push_back(option(QString(""), tr_text(AUTO_CODEC_LABEL)));
    out.append(video_encoder_options(output_extension()));
    // The box shows the encoder the export uses: one the container does not offer is listed too
    // ("copy" is the automatic entry).
    const std::string chosen = form_model_->video_encoder_override();
    if (chosen.empty() || chosen == splicora::to_value(VideoCodec::COPY)) return out;
    for (const QVariant& entry : out)
        if (entry.toMap()["value"].toString().toStdString() == chosen) return out;
    // Example: with "mpeg2video" chosen and an MKV path, the list is "Auto", the MKV codecs, then
    // "MPEG-2". Without this entry the box would have no row for the form's value.
    out.push_back(chosen_encoder_option(chosen));
    return out;
}

// ---- setter slots ---------------------------------------------------------------------------------

void ExportFormController::set_output_path(const QString& path) { form_model_->set_output_path(path.toStdString()); }
void ExportFormController::set_segment_mode(bool enabled) { form_model_->toggle_segment_mode(enabled); }

void ExportFormController::set_selected_tracks(const QVariantList& tracks) {
    form_model_->set_selected_tracks(flags_of(tracks));
}

void ExportFormController::set_selected_subtitle_tracks(const QVariantList& tracks) {
    form_model_->set_selected_subtitle_tracks(flags_of(tracks));
}

void ExportFormController::set_mix_enabled(bool enabled) { form_model_->set_mix_enabled(enabled); }

void ExportFormController::set_video_mode(int mode_value) {
    // A number that names no mode is ignored, and the form keeps the one it has.
    if (const auto mode = splicora::video_export_mode_from_value(mode_value)) form_model_->set_video_mode(*mode);
}

void ExportFormController::set_video_quality(int quality_index) { form_model_->set_video_quality(quality_index); }

void ExportFormController::set_video_encoder_override(const QString& encoder) {
    form_model_->set_video_encoder_override(encoder.toStdString());
}

void ExportFormController::set_xml_path(const QString& path) { form_model_->set_xml_path(path.toStdString()); }

void ExportFormController::set_xml_timeline_name(const QString& name) {
    form_model_->set_xml_timeline_name(name.toStdString());
}

void ExportFormController::set_xml_mode(int mode_value) {
    // As with the video mode, an unknown number changes nothing.
    if (const auto mode = models::exporters::xml_export_mode_from_value(mode_value)) form_model_->set_xml_mode(*mode);
}

void ExportFormController::set_xml_ripple_mode(bool enabled) { form_model_->set_xml_ripple_mode(enabled); }

void ExportFormController::reset_to_defaults() {
    form_model_->apply_defaults(export_preferences_);
    keep_an_offered_xml_mode();
}

// ---- presets and preferences ----------------------------------------------------------------------

bool ExportFormController::save_preset(const QString& name) {
    // The name is trimmed here as in remove_preset and apply_preset, so " web " and "web" are one
    // preset; a name of blanks only is refused.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return false;
    const QVariantMap payload = models::json_to_variant_map(form_model_->build_preset_payload());
    const QVariantMap presets = settings_model_->save_export_preset(trimmed, payload);
    // The list is rebuilt from the set the settings returned, so it is current before this slot
    // returns. If export_presets_changed has already done so, the rebuild finds no difference and
    // stays silent.
    rebuild_preset_options_from_dict(models::variant_to_json(presets));
    // The answer comes from the rebuilt map: true means that a preset of this name is now on
    // offer.
    return preset_payload_map_.count(trimmed.toStdString()) > 0;
}

bool ExportFormController::remove_preset(const QString& name) {
    const std::string trimmed = name.trimmed().toStdString();
    // An unknown name is refused before the settings are touched.
    if (trimmed.empty() || !preset_payload_map_.count(trimmed)) return false;
    const QVariantMap presets = settings_model_->remove_export_preset(q(trimmed));
    rebuild_preset_options_from_dict(models::variant_to_json(presets));
    return preset_payload_map_.count(trimmed) == 0;
}

void ExportFormController::apply_preset(const QString& name) {
    const std::string trimmed = name.trimmed().toStdString();
    if (trimmed.empty()) return;
    const auto it = preset_payload_map_.find(trimmed);
    // A preset without any values is treated like an unknown one, and the form stays as it is.
    if (it == preset_payload_map_.end() || it->second.empty()) return;
    const Json preset = it->second;  // the form's reactions may rebuild the map
    form_model_->apply_preset(preset);
    keep_an_offered_xml_mode();
}

void ExportFormController::load_preferences_from_settings() {
    export_preferences_ = models::variant_to_json(settings_model_->export_preferences());
    connect(settings_model_, &models::SettingsModel::export_preferences_changed, this,
            &ExportFormController::handle_preferences_changed, Qt::DirectConnection);
}

void ExportFormController::handle_preferences_changed(const QVariantMap& values) {
    // Only the copy is replaced. The open form keeps its values, and the new preferences take
    // effect at the next reset or change of media.
    export_preferences_ = models::variant_to_json(values);
}

void ExportFormController::rebuild_preset_options() {
    rebuild_preset_options_from_dict(models::variant_to_json(settings_model_->export_presets()));
    connect(
        settings_model_, &models::SettingsModel::export_presets_changed, this,
        [this](const QVariantMap& presets) { rebuild_preset_options_from_dict(models::variant_to_json(presets)); },
        Qt::DirectConnection);
}

void ExportFormController::rebuild_preset_options_from_dict(const Json& presets) {
    std::map<std::string, Json> names;
    // Anything but an object gives an empty list of presets. Entries with an empty name are
    // dropped because the empty value belongs to "Custom settings", and entries that are not
    // objects hold no usable values.
    if (presets.is_object())
        for (auto it = presets.begin(); it != presets.end(); ++it)
            if (!it.key().empty() && it.value().is_object()) names[it.key()] = it.value();

    // Names in ascending order of character codes (the map's byte order for UTF-8).
    QVariantList options;
    // Always the first row, also without presets. Passing its empty value to apply_preset changes
    // nothing.
    options.push_back(option(QString(""), tr_text(CUSTOM_SETTINGS_LABEL)));
    for (const auto& [preset_name, values] : names) options.push_back(option(q(preset_name), q(preset_name)));

    // Payloads and rows are compared apart: saving "web" again with other settings changes the map
    // but not the rows, so no signal is sent. The map is updated before the signal, so a listener
    // can apply a preset at once. The names are moved away here, so the rows have to be built
    // before.
    if (names != preset_payload_map_) preset_payload_map_ = std::move(names);
    if (options != preset_option_items_) {
        preset_option_items_ = options;
        emit preset_options_changed();
    }
}

void register_export_form_controller_qml_type() {
    // Makes repeated calls harmless: the type is registered on the first one only. QML can then
    // use the type's name but cannot create an instance.
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlExportFormController>(QML_CONTROLLERS_MODULE, 1, 0, "ExportFormController",
                                                            "ExportFormController is created by the workspace");
    });
}

}  // namespace vlr::controllers
