// vlr/models/export: the export job records, their validation and the export form.
//
// One export job from the moment the user asks for it until it ends:
//
//     ExportConfig job = form.build_export_config(mix, mix_settings);  // a new record every time
//     ValidationResult r = configuration.set_config(job);              // ordered checks
//     if (r.is_valid) { /* hand the job to export execution */ }
//
// Validation runs every check in a fixed order; the first problem found is the error that blocks the
// export and every later one is passed on as a warning. Nothing changes a built ExportConfig, so the
// export thread may read it without a lock. Everything else here runs on the GUI thread.
#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/export/otio_export.h"
#include "vlr/models/media/audio_tracks_model.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

// The one description of an export job. Every field is given when it is built (there is no
// default constructor), so a builder cannot forget one.
struct ExportConfig {
    ExportConfig(std::string output_path, std::vector<bool> output_tracks, std::vector<std::string> source_track_codecs,
                 bool mix_enabled, std::shared_ptr<const MixInfo> mix_info,
                 std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings,
                 std::optional<splicora::VideoExportMode> video_mode, int video_quality_index,
                 std::string video_encoder_override, bool segment_mode, std::vector<KeptSegment> positive_segments,
                 std::vector<std::string> source_paths, std::vector<bool> output_subtitle_tracks)
        : output_path(std::move(output_path)),
          output_tracks(std::move(output_tracks)),
          source_track_codecs(std::move(source_track_codecs)),
          mix_enabled(mix_enabled),
          mix_info(std::move(mix_info)),
          mix_export_settings(std::move(mix_export_settings)),
          video_mode(video_mode),
          video_quality_index(video_quality_index),
          video_encoder_override(std::move(video_encoder_override)),
          segment_mode(segment_mode),
          positive_segments(std::move(positive_segments)),
          source_paths(std::move(source_paths)),
          output_subtitle_tracks(std::move(output_subtitle_tracks)) {}

    // The output file; its extension selects the container. In segment mode it holds a "#" that
    // becomes the segment number.
    std::string output_path;
    // One flag per audio track of the source, in track order: true copies the track unchanged.
    std::vector<bool> output_tracks;
    // The decoder name of each source audio track ("aac", "mp3float"); empty text without a decoder.
    std::vector<std::string> source_track_codecs;
    // One mixed audio track made from all source tracks (validation counts it as a track).
    bool mix_enabled;
    // Shared with whoever produced them; export execution adds the mixed track exactly when both
    // are present.
    std::shared_ptr<const MixInfo> mix_info;
    std::shared_ptr<const splicora::AudioExportSettings> mix_export_settings;
    // Absent when no video is written: the source has no video stream or the format holds sound
    // only.
    std::optional<splicora::VideoExportMode> video_mode;
    // Zero-based: the export uses the VideoExportQuality whose value is this + 1.
    int video_quality_index;
    // "copy" keeps the source's codec; empty text is taken as "copy" by the export.
    std::string video_encoder_override;
    // One file per kept segment.
    bool segment_mode;
    // The kept segments in exact global seconds.
    std::vector<KeptSegment> positive_segments;
    // The files the export reads; the output must not replace any of them.
    std::vector<std::string> source_paths;
    // One flag per subtitle track of the source, in track order: false leaves the track out. A track
    // without a flag is written.
    std::vector<bool> output_subtitle_tracks;
};

// The verdict of validating an ExportConfig.
struct ValidationResult {
    bool is_valid;
    std::string error_message{};
    // The errors after the first, then the checks' warnings.
    std::vector<std::string> warnings{};
    // Empty, or PASSTHROUGH_CODEC_INCOMPATIBLE.
    std::string error_code{};
};

// The state of the running export; the value text is what the status shows to QML.
enum class ExportStatus { IDLE, RUNNING, COMPLETED, ERROR, CANCELLED };
// "idle", "running", "completed", "error", "cancelled".
std::string to_value(ExportStatus status);

// The progress counters of the running export: the first report is the total, later ones the
// current count.
struct ExportProgress {
    long long current = 0;
    long long total = 0;
    bool first_update = true;
};

inline constexpr char PASSTHROUGH_CODEC_INCOMPATIBLE[] = "passthrough_codec_incompatible";

// Messages of the checks. The ones that stand alone are shown in the interface's language, in the
// translation context below (ExportFormController); those made with names and counts are shown as
// they are.
namespace export_messages {
inline constexpr char TRANSLATION_CONTEXT[] = "ExportConfigurationModel";
inline constexpr char CHOOSE_PATH[] = QT_TRANSLATE_NOOP("ExportConfigurationModel", "Choose an export file path.");
inline constexpr char NEEDS_EXTENSION[] =
    QT_TRANSLATE_NOOP("ExportConfigurationModel", "Output path must have a file extension (e.g., .mp4, .mkv)");
inline constexpr char UNSUPPORTED_PREFIX[] = "Unsupported format '.";
inline constexpr char SUPPORTED_INFIX[] = "'. Supported: ";
inline constexpr char OVERWRITES_SOURCE[] = QT_TRANSLATE_NOOP(
    "ExportConfigurationModel", "The output file is one of the source files. Choose another export file path.");
inline constexpr char NO_KEEP_SEGMENT[] =
    QT_TRANSLATE_NOOP("ExportConfigurationModel", "Mark at least one keep segment.");
inline constexpr char SEGMENT_NEEDS_HASH[] =
    QT_TRANSLATE_NOOP("ExportConfigurationModel",
                      "Segment mode requires '#' in the file path. It will be replaced with the segment number "
                      "(e.g., output_#.mp4 → output_1.mp4, output_2.mp4).");
inline constexpr char AUDIO_ONLY_NEEDS_ONE_TRACK[] = " is audio-only and requires exactly 1 audio track";
inline constexpr char ONE_TRACK_ONLY[] = " format can only have 1 audio track, but ";
inline constexpr char WERE_SELECTED[] = " were selected";
// After WERE_SELECTED when the mix is one of them.
inline constexpr char TRACK_AND_MIX[] = " track and the mix). Choose the mix alone or one track.";
inline constexpr char TRACKS_AND_MIX[] = " tracks and the mix). Choose the mix alone or one track.";
// After WERE_SELECTED without the mix.
inline constexpr char CHOOSE_ONE_TRACK[] = ". Choose one track, or the mix alone.";
inline constexpr char CHOOSE_TIMELINE_PATH[] = "Choose a timeline file path.";
}  // namespace export_messages

// The steps' lists of messages.
struct CheckMessages {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::string error_code{};
};

// `text` with the ASCII letters in lower case (extensions and codec names are ASCII).
std::string ascii_lower(std::string text);
std::string ascii_upper(std::string text);

// The output extensions a job may use (lower case, no dot), ascending.
const std::vector<std::string>& supported_video_formats();
const std::vector<std::string>& supported_audio_formats();
const std::vector<std::string>& all_supported_formats();

// Lower-cased, leading dots removed, then looked up in all_supported_formats().
bool is_supported_output_format(const std::string& ext);
// The message for a track of that codec copied into that container; absent when the container
// accepts it (only mp3, flac, ogg, wav and m4a are strict).
std::optional<std::string> validate_passthrough_codec_compat(const std::string& container_ext,
                                                             const std::string& codec);
// Informational warnings about the audio codec a container implies; none are issued today.
std::vector<std::string> infer_audio_codec_warnings(const std::string& container_ext, bool has_any_audio,
                                                    bool has_mix_track);
// Whether `output_path` names one of `source_paths` (after resolving both, symbolic links included).
bool output_overwrites_source(const std::string& output_path, const std::vector<std::string>& source_paths);

// An interchange timeline can be written to that stored path (without extension) in that mode: the
// path must not be empty, and FCPX and AAF have no writer.
ValidationResult validate_xml_export(const std::string& xml_output_path, exporters::XMLExportModes mode);

class ExportConfigurationModel : public QObject {
    Q_OBJECT

public:
    explicit ExportConfigurationModel(QObject* parent = nullptr);

    // The last job set_config accepted; none before.
    const std::optional<ExportConfig>& config() const { return config_; }

    // validate_config (validate_with_source with a source); a valid job is stored and announced
    // with config_changed (also when equal).
    ValidationResult set_config(const ExportConfig& config, const splicora::MediaContainer* source = nullptr);
    // Stores a job that has passed these checks already (a prepared export's) and announces it.
    void store_config(const ExportConfig& config);
    // The ordered checks; reads the job only.
    ValidationResult validate_config(const ExportConfig& config) const;
    // validate_config, then the source's streams against the output: a chosen stream that can be
    // neither copied nor converted is an error that names it and the format (the last check).
    ValidationResult validate_with_source(const ExportConfig& config, const splicora::MediaContainer* source) const;
    // That last check on its own: the refusal of the stream plan (plan_export_streams), empty when
    // every chosen stream can be written or the path names no supported format.
    std::string validate_streams(const ExportConfig& config, const splicora::MediaContainer& source) const;

    // The container step and the track-count step of validate_config.
    CheckMessages validate_container_compatibility(const ExportConfig& config) const;
    CheckMessages validate_audio_track_limits(const ExportConfig& config) const;

signals:
    void config_changed();

private:
    std::optional<ExportConfig> config_;
};

// The QML element "ExportConfigurationModel" of "VLR.Models" 1.
class QmlExportConfigurationModel : public ExportConfigurationModel {
    Q_OBJECT
public:
    using ExportConfigurationModel::ExportConfigurationModel;
};
void register_export_configuration_model_qml_type();

}  // namespace vlr::models
