// The export dialog's view of the one export form: read-only properties, setter slots, the
// validation of the form after every change, audio track labels, option lists, named presets and
// the stored export preferences, and the project's "export_settings" section.
//
//     ExportFormController form_controller(&form, &configuration, &settings, workspace);
//     form_controller.register_with_project(&project);   // cuts and duration changes
//     form_controller.on_media_changed(container);       // called by the media session's attach()
//     form_controller.set_timeline_backend(&timeline);   // user-given track names
//
// The scene binds to the camelCase properties below. Each change of the form model is validated
// (the job built without mix data), then validation_changed and the relayed form_state_changed
// follow, in that order. The validation also runs again after the project's cuts or media change,
// so isValid never describes an older cut list. GUI thread only; every connection is direct.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vlr/core/json_io.h"
#include "vlr/models/project/project_sections.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {
struct ValidationResult;
class ExportFormModel;
class ExportConfigurationModel;
class SettingsModel;
class ProjectModel;
class TimelineTrackNames;
class GlobalCutList;
}  // namespace vlr::models

namespace vlr::controllers {

// Before the message of an error raised while the form's job is built or validated.
inline constexpr char VALIDATION_ERROR_PREFIX[] = "Validation error: ";

class ExportFormController : public QObject, public models::ExportSettingsSection {
    Q_OBJECT
    Q_PROPERTY(QString outputPath READ _get_output_path NOTIFY form_state_changed)
    // The format the output path asks for (its extension in lower case); "mp4" when it names none.
    Q_PROPERTY(QString outputFormat READ _get_output_format NOTIFY form_state_changed)
    Q_PROPERTY(bool segmentMode READ _get_segment_mode NOTIFY form_state_changed)
    Q_PROPERTY(QVariantList selectedTracks READ _get_selected_tracks NOTIFY form_state_changed)
    Q_PROPERTY(QVariantList selectedSubtitleTracks READ _get_selected_subtitle_tracks NOTIFY form_state_changed)
    // The output format holds sound only (no picture, no subtitles).
    Q_PROPERTY(bool audioOnly READ _get_audio_only NOTIFY form_state_changed)
    Q_PROPERTY(bool mixEnabled READ _get_mix_enabled NOTIFY form_state_changed)
    Q_PROPERTY(int videoMode READ _get_video_mode NOTIFY form_state_changed)
    Q_PROPERTY(int videoQuality READ _get_video_quality NOTIFY form_state_changed)
    Q_PROPERTY(QString videoEncoderOverride READ _get_video_encoder_override NOTIFY form_state_changed)
    Q_PROPERTY(QString xmlPath READ _get_xml_path NOTIFY form_state_changed)
    Q_PROPERTY(QString xmlPathWithExtension READ _get_xml_path_with_extension NOTIFY form_state_changed)
    Q_PROPERTY(QString xmlTimelineName READ _get_xml_timeline_name NOTIFY form_state_changed)
    Q_PROPERTY(int xmlMode READ _get_xml_mode NOTIFY form_state_changed)
    Q_PROPERTY(bool xmlRippleMode READ _get_xml_ripple_mode NOTIFY form_state_changed)
    Q_PROPERTY(bool isValid READ _get_is_valid NOTIFY validation_changed)
    Q_PROPERTY(QString validationError READ _get_validation_error NOTIFY validation_changed)
    Q_PROPERTY(QString validationErrorCode READ _get_validation_error_code NOTIFY validation_changed)
    Q_PROPERTY(QVariantList validationWarnings READ _get_validation_warnings NOTIFY validation_changed)
    Q_PROPERTY(double exportDuration READ _get_export_duration NOTIFY export_duration_changed)
    Q_PROPERTY(QVariantList trackLabels READ _get_track_labels NOTIFY track_labels_changed)
    Q_PROPERTY(QVariantList subtitleTrackLabels READ _get_subtitle_track_labels NOTIFY track_labels_changed)
    Q_PROPERTY(QVariantList presetOptions READ _get_preset_options NOTIFY preset_options_changed)
    Q_PROPERTY(QVariantList videoModeOptions READ _get_video_mode_options NOTIFY option_labels_changed)
    Q_PROPERTY(QVariantList videoQualityOptions READ _get_video_quality_options NOTIFY option_labels_changed)
    Q_PROPERTY(QVariantList xmlModeOptions READ _get_xml_mode_options NOTIFY option_labels_changed)
    Q_PROPERTY(QVariantList validVideoCodecs READ _get_valid_video_codecs NOTIFY form_state_changed)

public:
    // The three models are the workspace's and must outlive this controller.
    ExportFormController(models::ExportFormModel* form_model, models::ExportConfigurationModel* config_model,
                         models::SettingsModel* settings_model, QObject* parent = nullptr);

    // Follows the project's cuts and export duration from now on.
    void register_with_project(models::ProjectModel* project_model);
    // The reaction to a change of the project's media (none: the media is gone): the form is reset
    // to the stored export preferences with the new track labels; with media it takes the project's
    // cuts and, for several joined files, their total duration. Called by the media session's
    // attach().
    void on_media_changed(const std::shared_ptr<splicora::MediaContainer>& container);
    // The source of user-given track names; null drops the current one.
    void set_timeline_backend(models::TimelineTrackNames* backend);
    // Shows the verdict on the job the form's acceptance prepared (its refusal) in place of the
    // last validation, then validation_changed.
    void show_verdict(const models::ValidationResult& verdict);
    // The verdict the form shows: that of its one validation after the latest change (or the one
    // show_verdict gave). Others that follow the form read it here on validation_changed instead of
    // validating the same form again.
    const models::ValidationResult& verdict() const { return *verdict_; }

    // The "export_settings" section of the project file.
    Json save_state() const override;
    // Lays a stored section over the form (errors of the restoration reach the caller).
    void load_state(const Json& state) override;

    QString _get_output_path() const;
    QString _get_output_format() const;
    bool _get_segment_mode() const;
    QVariantList _get_selected_tracks() const;
    QVariantList _get_selected_subtitle_tracks() const;
    bool _get_audio_only() const;
    bool _get_mix_enabled() const;
    int _get_video_mode() const;
    int _get_video_quality() const;
    QString _get_video_encoder_override() const;
    QString _get_xml_path() const;
    QString _get_xml_path_with_extension() const;
    QString _get_xml_timeline_name() const;
    int _get_xml_mode() const;
    bool _get_xml_ripple_mode() const;
    bool _get_is_valid() const { return is_valid_; }
    // The check's message, in the interface's language when it is one of the messages that stand alone.
    QString _get_validation_error() const;
    QString _get_validation_error_code() const { return validation_error_code_; }
    QVariantList _get_validation_warnings() const;
    double _get_export_duration() const { return export_duration_; }
    QVariantList _get_track_labels() const { return track_labels_; }
    QVariantList _get_subtitle_track_labels() const { return subtitle_track_labels_; }
    QVariantList _get_preset_options() const { return preset_option_items_; }
    QVariantList _get_video_mode_options() const;
    QVariantList _get_video_quality_options() const;
    QVariantList _get_xml_mode_options() const;
    QVariantList _get_valid_video_codecs() const;

public slots:
    void set_output_path(const QString& path);
    void set_segment_mode(bool enabled);
    void set_selected_tracks(const QVariantList& tracks);
    void set_selected_subtitle_tracks(const QVariantList& tracks);
    void set_mix_enabled(bool enabled);
    void set_video_mode(int mode_value);
    void set_video_quality(int quality_index);
    void set_video_encoder_override(const QString& encoder);
    void set_xml_path(const QString& path);
    void set_xml_timeline_name(const QString& name);
    void set_xml_mode(int mode_value);
    void set_xml_ripple_mode(bool enabled);
    // The stored export preferences laid over the form (the media's defaults are not derived again).
    void reset_to_defaults();
    // `path` with `format` in place of its extension ("export.<format>" for no path).
    QString path_with_format(const QString& path, const QString& format) const;
    bool save_preset(const QString& name);
    bool remove_preset(const QString& name);
    void apply_preset(const QString& name);

signals:
    void form_state_changed();
    void validation_changed();
    void track_labels_changed();
    void preset_options_changed();
    void export_duration_changed();
    // The option lists' labels are read again: the interface's language changed.
    void option_labels_changed();

private:
    void handle_form_state_changed();
    // A timeline format read from stored preferences, a preset or a project that the form does not
    // offer (FCPXML and AAF, offered once, have no writer) becomes the default format, so that the
    // box never shows nothing.
    void keep_an_offered_xml_mode();
    void on_cuts_changed(const models::GlobalCutList& cuts);
    void on_track_data_changed();
    void update_track_labels(const std::shared_ptr<splicora::MediaContainer>& container);
    void update_export_duration_from_project();
    // The format the output path asks for; "mp4" when it names none.
    std::string output_extension() const;

    void load_preferences_from_settings();
    void handle_preferences_changed(const QVariantMap& values);
    void rebuild_preset_options();
    void rebuild_preset_options_from_dict(const Json& presets);
    // The labels, the track names, the validation message and the codec list in the new language.
    void retranslate();

    models::ExportFormModel* form_model_;
    models::ExportConfigurationModel* config_model_;
    models::SettingsModel* settings_model_;
    models::ProjectModel* project_model_ = nullptr;
    models::TimelineTrackNames* timeline_backend_ = nullptr;
    QVariantList track_labels_;
    QVariantList subtitle_track_labels_;
    bool is_valid_ = true;
    // While on_media_changed makes the form anew, its steps are neither checked nor said one by one.
    bool remaking_form_ = false;
    QString validation_error_;
    QString validation_error_code_;
    std::vector<std::string> validation_warnings_;
    std::shared_ptr<const models::ValidationResult> verdict_;
    Json export_preferences_ = Json::object();
    std::map<std::string, Json> preset_payload_map_;
    QVariantList preset_option_items_;
    double export_duration_ = 0.0;
};

// The QML element "ExportFormController" of "VLR.Controllers" 1.
class QmlExportFormController : public ExportFormController {
    Q_OBJECT
public:
    using ExportFormController::ExportFormController;
};
void register_export_form_controller_qml_type();

}  // namespace vlr::controllers
