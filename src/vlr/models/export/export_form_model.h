// The one export form of the workspace: what the user chose (output file, audio tracks, mixed audio,
// video mode, quality and encoder, segment mode, and the interchange timeline file with its name,
// format and ripple switch), the inputs of the kept segments, and the job built from them.
//
//     ExportFormModel form;
//     form.reset_to_defaults(container, preferences);   // paths from the media, choices from prefs
//     form.toggle_segment_mode(true);                   // "_edited" becomes "_segment_#"
//     form.set_cuts(cuts_model.get_cuts());
//     ExportConfig job = form.build_export_config(nullptr, nullptr);
//
// Setters compare before they write: an equal value writes and emits nothing; a change writes the
// field, then emits its own signal (if any) and form_state_changed last. The cut list, the total
// duration and the kept-segment override are stored without a signal.
//
// Paths: the extension of a path is the text from the last "." of its last "/"-separated component,
// provided a character other than "." stands before that dot in the component.
//
// GUI thread only; signals reach listeners directly.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/otio_export.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

struct StreamPlan;

using XmlMode = exporters::XMLExportModes;

// A cut bound as handed over: floating-point seconds (taken as the nearest rational with a
// denominator of at most 1,000,000) or an exact rational (taken as it is).
using CutValue = std::variant<double, splicora::Fraction>;
using CutPair = std::pair<CutValue, CutValue>;

// What "Keyframes only" makes of the cuts. That mode copies every group of pictures that holds a
// kept frame whole, so a cut keeps only the groups that lie wholly inside it; a cut with no such
// group stays in the export.
struct KeyframeCutsKept {
    // Cuts the export keeps whole, and their length in seconds.
    int cuts = 0;
    splicora::Fraction seconds{};
    // The seconds of all cuts that stay in, the parts of cuts beside keyframes included.
    splicora::Fraction added{};
};
// The cuts (the gaps between the kept segments, in file-local seconds) that "Keyframes only" keeps
// whole in one file for this container: read from the stretches an export of that file writes
// (written_source_ranges of the engine's plan of its files), so that the notice tells of what the
// run writes. None without video.
KeyframeCutsKept cuts_kept_whole_by_keyframes(const splicora::MediaContainer& container,
                                              const std::vector<KeptSegment>& kept);
// In segment mode at keyframes: how much longer the files run than their own ranges, each file
// holding the whole groups of pictures around its range (a group two ranges share is in both).
splicora::Fraction segment_files_added_by_keyframes(const splicora::MediaContainer& container,
                                                    const std::vector<KeptSegment>& kept);

// The form's own messages are translated in this context; the video modes' names in the one of
// the form's labels.
inline constexpr char FORM_TRANSLATION_CONTEXT[] = "ExportFormModel";
inline constexpr char MODE_LABEL_CONTEXT[] = "ExportFormController";

inline constexpr char AVI_B_FRAMES_NOTICE[] = QT_TRANSLATE_NOOP(
    "ExportFormModel",
    "AVI stores no presentation times: with the source's B-frames copied, the sound runs a few frames ahead "
    "of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.");

// The refusal of a source whose video no mode can cut, with what can be done instead.
inline constexpr char VIDEO_CANNOT_BE_CUT[] = QT_TRANSLATE_NOOP(
    "ExportFormModel",
    "This file's video cannot be cut in any mode: its pictures are shown in another order than they are "
    "stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to "
    "export the sound, or re-encode the file once with another program so that it gets presentation times, "
    "and open that file.");

// The keyframe notice of a join: the joiner cuts each file at the exact frames in this mode too.
inline constexpr char JOIN_KEYFRAMES_NOTICE[] =
    QT_TRANSLATE_NOOP("ExportFormModel",
                      "A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and "
                      "the pictures next to each cut are re-encoded.");

// Output path markers.
inline constexpr char EDITED_MARKER[] = "_edited";
inline constexpr char SEGMENT_MARKER[] = "_segment_#";

// Keys of the stored preferences, presets and the project section.
namespace export_form_keys {
inline constexpr char OUTPUT_PATH[] = "output_path";
inline constexpr char OUTPUT_FORMAT[] = "output_format";
inline constexpr char SEGMENT_MODE[] = "segment_mode";
inline constexpr char SELECTED_TRACKS[] = "selected_tracks";
inline constexpr char MIX_ENABLED[] = "mix_enabled";
inline constexpr char VIDEO_MODE[] = "video_mode";
inline constexpr char VIDEO_QUALITY_INDEX[] = "video_quality_index";
inline constexpr char VIDEO_ENCODER_OVERRIDE[] = "video_encoder_override";
inline constexpr char XML_OUTPUT_PATH[] = "xml_output_path";
inline constexpr char XML_TIMELINE_NAME[] = "xml_timeline_name";
inline constexpr char XML_MODE[] = "xml_mode";
inline constexpr char XML_RIPPLE_MODE[] = "xml_ripple_mode";
}  // namespace export_form_keys

struct ExportFormState {
    std::string output_path{};
    // Stored without its interchange extension; the extension of xml_mode is added when used.
    std::string xml_output_path{};
    std::string xml_timeline_name{};
    // One flag per audio track of the opened media: true copies the track.
    std::vector<bool> selected_tracks{};
    // One flag per subtitle track of the opened media: true writes the track. A choice of the
    // moment: the project file keeps no subtitle selection, a new media starts with all of them.
    std::vector<bool> selected_subtitle_tracks{};
    bool mix_enabled = false;
    std::optional<splicora::VideoExportMode> video_mode = splicora::VideoExportMode::SPLICORA;
    // Zero-based: 0 is LOW, 1 NORMAL, ... 5 LOSSLESS.
    int video_quality_index = 1;
    // "copy" keeps the source's codec.
    std::string video_encoder_override = "copy";
    bool segment_mode = false;
    XmlMode xml_mode = XmlMode::OTIO;
    // True closes the gaps the cuts leave in the interchange timeline.
    bool xml_ripple_mode = true;

    friend bool operator==(const ExportFormState&, const ExportFormState&) = default;
};

class ExportFormModel : public QObject {
    Q_OBJECT

public:
    // The minimum length of a piece beside a cut in segment mode: 1/10 s.
    static splicora::Fraction segment_margin() { return splicora::Fraction(1, 10); }

    explicit ExportFormModel(QObject* parent = nullptr);

    // The form. Setters change it in place, reset_to_defaults replaces it whole.
    ExportFormState state;

    // --- read-only accessors ---
    const std::string& output_path() const { return state.output_path; }
    // The output container as lower-case text without a dot ("mkv"); empty without an extension.
    std::string output_format() const;
    bool segment_mode() const { return state.segment_mode; }
    std::vector<bool> selected_tracks() const { return state.selected_tracks; }
    std::vector<bool> selected_subtitle_tracks() const { return state.selected_subtitle_tracks; }
    bool mix_enabled() const { return state.mix_enabled; }
    std::optional<splicora::VideoExportMode> video_mode() const { return state.video_mode; }
    int video_quality_index() const { return state.video_quality_index; }
    const std::string& video_encoder_override() const { return state.video_encoder_override; }
    const std::string& xml_output_path() const { return state.xml_output_path; }
    const std::string& xml_timeline_name() const { return state.xml_timeline_name; }
    XmlMode xml_mode() const { return state.xml_mode; }
    bool xml_ripple_mode() const { return state.xml_ripple_mode; }
    const std::shared_ptr<splicora::MediaContainer>& media_container() const { return media_container_; }

    // --- form setters ---
    void set_output_path(const std::string& path);
    // Switches segment mode and rewrites the last "_edited" / "_segment_#" of the output path.
    void toggle_segment_mode(bool enabled);
    void set_selected_tracks(const std::vector<bool>& tracks);
    void set_selected_subtitle_tracks(const std::vector<bool>& tracks);
    void set_mix_enabled(bool enabled);
    void set_video_mode(splicora::VideoExportMode mode);
    void set_video_quality(int quality_index);
    void set_video_encoder_override(const std::string& encoder);
    // Stores the path without a known interchange extension (any case).
    void set_xml_path(const std::string& path);
    void set_xml_timeline_name(const std::string& name);
    void set_xml_mode(XmlMode mode);
    void set_xml_ripple_mode(bool enabled);

    // --- inputs of the kept segments (no comparison, no signal) ---
    void set_cuts(std::vector<CutPair> cuts);
    void set_cuts(const GlobalCutList& cuts);
    void set_cuts(const std::vector<std::pair<double, double>>& cuts);
    void set_total_duration(std::optional<splicora::Fraction> duration);
    void set_positive_segments(std::vector<CutPair> segments);
    // The files the export reads (all files of a join); the opened container's path when empty.
    void set_source_paths(std::vector<std::string> paths);

    // --- kept segments and the job ---
    // The time from 0 to the end time minus the cuts, ascending, in exact seconds. In segment mode
    // a piece beside a cut must be longer than 1/10 s. Cut lists out of order, overlapping or
    // reaching outside the timeline are taken as the cuts they cover.
    std::vector<KeptSegment> calculate_positive_segments() const;
    // A new job from the form; checks nothing.
    ExportConfig build_export_config(std::shared_ptr<const MixInfo> mix_info,
                                     std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings) const;
    // The stored interchange path, its extension replaced by the one of the interchange mode.
    std::string get_xml_export_path_with_extension() const;

    // --- choices checked against the source (beside the job's own validation) ---
    // Choices the export cannot carry out with the opened source, one message per problem, each
    // saying what to change: an output folder that does not exist, video the container cannot hold
    // (the copying modes keep the source's codec; a re-encode writes the chosen or the source's
    // one). Audio the container cannot hold is converted by the export, so it is no reason here.
    // Empty when none.
    std::vector<std::string> choice_errors() const;
    // In "Keyframes only": how many cuts stay in the export (one file or the files of segment
    // mode) and how long they are; empty text when every cut goes or in other modes. A join, which
    // cuts at the exact frames in this mode too, says so (JOIN_KEYFRAMES_NOTICE).
    std::string keyframe_mode_notice() const;
    // AVI with the source's B-frame video copied: AVI stores no presentation times, so players
    // show such pictures late and the sound runs ahead of them; empty text otherwise.
    std::string avi_notice() const;
    // More than one source file: the job is a join.
    bool is_join() const { return source_paths_.size() > 1; }
    // The stream plan (plan_export_streams) of a job of this form for the opened media, made once
    // for each choice of what decides streams (output path, track and subtitle flags, mix, video
    // mode and encoder): a change of the cuts plans nothing again. Null without media.
    std::shared_ptr<const StreamPlan> stream_plan_for(const ExportConfig& job) const;

    // --- defaults, presets and the project section ---
    // A fresh form for the media (or none): paths from the media's path, choices from `defaults`.
    void reset_to_defaults(std::shared_ptr<splicora::MediaContainer> media_container = nullptr,
                           const Json& defaults = Json());
    // Lays the stored preferences / one preset over the form through the setters.
    void apply_defaults(const Json& defaults) { apply_config_mapping(defaults); }
    void apply_preset(const Json& preset) { apply_config_mapping(preset); }
    // "output_format" (the extension without its dot, when the path has one), "segment_mode",
    // "mix_enabled", "video_quality_index", "video_encoder_override", "video_mode", "xml_mode"
    // (member names), "xml_ripple_mode". Applying a preset gives the output path its format.
    Json build_preset_payload() const;
    // The project file's "export_settings" section (modes as integer values).
    Json to_dict() const;
    // Restores such a section straight into the form, then form_state_changed once. Throws
    // std::invalid_argument for a mode that is neither null nor a member's value, or a track
    // selection that is no list; the keys before it stay applied and nothing is emitted.
    void from_dict(const Json& data);

    static std::optional<splicora::VideoExportMode> normalize_video_mode(const Json& value);
    static std::optional<XmlMode> normalize_xml_mode(const Json& value);

signals:
    void form_state_changed();
    void output_path_changed(const QString& path);
    void segment_mode_changed(bool enabled);
    void xml_path_changed(const QString& path);

private:
    void apply_config_mapping(const Json& values);
    // The stored path with its extension (whatever it is) replaced by the mode's.
    std::string xml_path_for_mode(const std::string& stored, XmlMode mode) const;

    // Whether no mode can cut the video of the media (its pictures are shown in another order than
    // stored and it gives no presentation times); found on first use for each media.
    bool video_cannot_be_cut() const;

    std::shared_ptr<splicora::MediaContainer> media_container_;
    mutable std::optional<bool> video_cannot_be_cut_;
    // The last stream plan made for the media, with what it was made from.
    struct StreamChoices {
        std::string output_path;
        std::vector<bool> output_tracks;
        std::vector<bool> output_subtitle_tracks;
        bool mix_enabled = false;
        std::optional<splicora::VideoExportMode> video_mode;
        std::string video_encoder_override;
        friend bool operator==(const StreamChoices&, const StreamChoices&) = default;
    };
    mutable std::optional<StreamChoices> planned_choices_;
    mutable std::shared_ptr<const StreamPlan> stream_plan_;
    std::vector<CutPair> cuts_;
    std::optional<std::vector<CutPair>> positive_segments_override_;
    std::optional<splicora::Fraction> total_duration_;
    std::vector<std::string> source_paths_;
};

// The validation of the form as the dialog shows it: `result` (the job's validation) followed by the
// form's choice errors (the first of them is the error when the job passed) and its keyframe notice
// as a warning.
void add_form_checks(ValidationResult& result, const ExportFormModel& form);
// The dialog's verdict on the form's job: the job's ordered checks, then the form's own (above),
// then, when neither found a fault, the checks against the source's streams (which would say the
// same as the form's own rules in more general words). The streams of the form's own media are
// planned through stream_plan_for; `plan_out`, when given, receives the plan the verdict read (null
// when no plan was needed).
ValidationResult validate_form_job(const ExportConfigurationModel& configuration, const ExportConfig& job,
                                   const ExportFormModel& form, const splicora::MediaContainer* source,
                                   std::shared_ptr<const StreamPlan>* plan_out = nullptr);

// The QML element "ExportFormModel" of "VLR.Models" 1.
class QmlExportFormModel : public ExportFormModel {
    Q_OBJECT
public:
    using ExportFormModel::ExportFormModel;
};
void register_export_form_model_qml_type();

}  // namespace vlr::models
