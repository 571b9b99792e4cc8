// Export start: the single-file export with the workspace's mixed-audio settings and transcript
// subtitles, the joined export of several source files, cancelling, and the interchange timeline.
#include "vlr/controllers/app_workspace_controller.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "splicora/logging.h"
#include "splicora/media_container.h"
#include "splicora/media_utils.h"
#include "splicora/misc_data.h"
#include "vlr/controllers/app_workspace_flows.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::controllers {

namespace {

// Uses the same channel name as the controller's main source, so export messages appear under the
// workspace's name. The anonymous namespace keeps the two constants apart.
const splicora::logging::Logger log("vlr.controllers.app_workspace_controller");

// Fallbacks for a manual mix whose settings leave the value unset, zero or empty.
constexpr int DEFAULT_MIX_SAMPLE_RATE = 48000;
constexpr char DEFAULT_MIX_CHANNELS[] = "stereo";
constexpr std::int64_t MANUAL_MIX_BITRATE = 128000;

// Matches the exact lower-case codec name; any other, such as "aac" or "libopus", counts as lossy
// and gets a default bitrate.
bool is_lossless_codec(const std::string& codec) {
    return codec == "flac" || codec == "pcm_s16le" || codec == "pcm_f32le";
}

}  // namespace

// Returns false when no media is open, when the export controller refuses the job, or when
// building its inputs throws; only the last case is reported from here.
bool AppWorkspaceController::beginExport() {
    const auto container = project_model_->media_container();
    if (!container) return false;
    const SubtitleLimits limits{settings_model_->subtitle_max_chars_per_line(), settings_model_->subtitle_max_lines(),
                                settings_model_->subtitle_max_duration()};
    try {
        // Several source files take the joined path, which uses neither the subtitle segments nor
        // the mix settings gathered below. The call sits inside the try, so its exceptions are
        // reported the same way.
        if (project_model_->join_model()->file_count() > 1) return begin_join_export();
        std::optional<std::vector<Json>> segments;
        const models::TranscriptionStateModel* transcript = transcription_controller_->state_model();
        if (transcript->get_embed_subtitles_on_export()) {
            std::vector<Json> records;
            for (const auto& record : transcript->get_segments()) {
                if (record) records.push_back(*record);
            }
            // With embedding switched off or no usable record, segments stays empty as an
            // optional, so the export is told "no subtitles" and never gets an empty list.
            if (!records.empty()) segments = std::move(records);
        }
        std::shared_ptr<const models::MixInfo> mix_info;
        std::shared_ptr<const splicora::AudioExportSettings> mix_settings;
        // Both mix pointers are set together or both stay null, which is how the export learns
        // whether to mix.
        if (export_form_model_->mix_enabled()) {
            mix_info = std::make_shared<models::MixInfo>(timeline_backend_->audio_tracks_model()->generate_mix_info());
            mix_settings = std::make_shared<splicora::AudioExportSettings>(get_mix_export_settings(*container));
        }
        return export_controller_->start_export(container, mix_info, mix_settings, false, segments, limits);
    } catch (const std::exception& e) {
        // The job's inputs could not be built: reported like a failed export.
        log.error("The export could not start: %s", e.what());
        // The status is set before the signal goes out, so a slot that reads the model already
        // finds ERROR.
        export_execution_model_->set_external_status(models::ExportStatus::ERROR, e.what());
        emit export_execution_model_->export_failed(QString::fromStdString(e.what()));
        return false;
    }
}

bool AppWorkspaceController::begin_join_export() {
    if (export_form_model_->output_path().empty()) return false;
    std::vector<std::string> input_paths;
    for (const auto& entry : project_model_->join_model()->entries()) {
        if (entry) input_paths.push_back(entry->path);
    }
    // Counted again because null entries were skipped: a list of two with one null entry leaves a
    // single path, and nothing is joined.
    if (input_paths.size() < 2) return false;
    // Validated like a single-file export; the kept segments come from the cut list itself.
    return export_controller_->start_join_export(input_paths);
}

void AppWorkspaceController::cancelExport() { export_controller_->cancel_export(); }

bool AppWorkspaceController::exportTimelineXml() {
    const auto container = project_model_->media_container();
    if (!container) return false;
    return export_controller_->export_xml(*container);
}

// Takes each value from the user's mix settings if it is present and not empty or zero, otherwise
// a fallback. The codec is settled first because the bitrate fallback depends on it.
splicora::AudioExportSettings manual_mix_export_settings(const models::AudioMixUISettings& ui,
                                                         const std::string& output_format) {
    splicora::AudioExportSettings settings;
    settings.codec = ui.codec && !ui.codec->isEmpty()
                         ? ui.codec->toStdString()
                         : splicora::to_value(splicora::get_default_audio_codec_for_container(output_format));
    settings.sample_rate = ui.sample_rate && *ui.sample_rate ? *ui.sample_rate : DEFAULT_MIX_SAMPLE_RATE;
    settings.channels = ui.channels && !ui.channels->isEmpty() ? ui.channels->toStdString() : DEFAULT_MIX_CHANNELS;
    if (ui.bitrate && *ui.bitrate) {
        settings.bitrate = *ui.bitrate;
    } else {
        // With no bitrate chosen, "flac" gets 0 and "aac" gets 128000. A bitrate the user did
        // choose is kept for any codec.
        settings.bitrate = is_lossless_codec(settings.codec) ? 0 : MANUAL_MIX_BITRATE;
    }
    return settings;
}

// Picks the codec from the output format and scales the lossy bitrates by the widest track. Tracks
// with 2 and 6 channels give a multiplier of 3, so "mp3" gets 576000 and "webm" 384000. Sample
// rate and channels keep the defaults of AudioExportSettings.
splicora::AudioExportSettings auto_mix_export_settings(const std::string& output_format,
                                                       const std::vector<int>& channel_counts) {
    // Starting at 2 keeps the multiplier at 1 or more: a mono track, an empty list or unknown
    // counts of 0 all get the stereo bitrate.
    int max_channels = 2;
    for (const int channels : channel_counts) {
        if (channels) max_channels = std::max(max_channels, channels);
    }
    // Dividing by 2.0 keeps the fraction: 3 channels give 1.5 and turn 192000 into 288000, where
    // integer division would give 1.
    const double multiplier = max_channels / 2.0;
    const auto bitrate = [multiplier](double base) { return static_cast<std::int64_t>(base * multiplier); };
    splicora::AudioExportSettings settings;
    if (output_format == "mp3") {
        settings.codec = "libmp3lame";
        settings.bitrate = bitrate(192000);
    } else if (output_format == "flac") {
        settings.codec = "flac";
        settings.bitrate = 0;
    } else if (output_format == "wav") {
        settings.codec = "pcm_s16le";
        settings.bitrate = 0;
    } else if (output_format == "mkv" || output_format == "webm" || output_format == "ogg") {
        settings.codec = "libopus";
        settings.bitrate = bitrate(128000);
    } else {
        // Every format not named above ends up here, including one written in capitals, since the
        // comparison is case-sensitive.
        settings.codec = "aac";
        settings.bitrate = bitrate(192000);
    }
    return settings;
}

splicora::AudioExportSettings AppWorkspaceController::get_mix_export_settings(
    const splicora::MediaContainer& container) const {
    const models::AudioMixUISettings& ui = timeline_backend_->audio_tracks_model()->mix_ui_settings();
    // Only the manual mode reads the user's values; any other mode derives them from the
    // container's tracks.
    if (ui.mode == QLatin1String(models::MIX_MODE_MANUAL)) {
        return manual_mix_export_settings(ui, export_form_model_->output_format());
    }
    return get_auto_mix_export_settings_for_format(QString::fromStdString(export_form_model_->output_format()),
                                                   container);
}

splicora::AudioExportSettings AppWorkspaceController::get_auto_mix_export_settings_for_format(
    const QString& output_format, const splicora::MediaContainer& container) const {
    std::vector<int> channel_counts;
    for (const auto& track : container.audio_tracks) {
        const AVStream* stream = track.av_stream;
        // A track without a stream or codec parameters is entered as 0, which
        // auto_mix_export_settings() ignores.
        channel_counts.push_back(stream && stream->codecpar ? stream->codecpar->ch_layout.nb_channels : 0);
    }
    return auto_mix_export_settings(output_format.toStdString(), channel_counts);
}

}  // namespace vlr::controllers
