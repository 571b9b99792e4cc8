/*
 * Checks an export configuration and keeps the accepted one. set_config runs validate_with_source,
 * which first gathers the messages of validate_config (path, segments, container, track counts)
 * and then, given a source, asks the stream plan for a refusal. Only a valid result is stored and
 * announced through config_changed; store_config stores and announces without checking. The free
 * functions above the class methods supply the format lists, name comparison and path comparison
 * that these checks share.
 */
#include "vlr/models/export/export_configuration_model.h"

#include "vlr/models/export/export_stream_plan.h"

#include "splicora/splicora.h"

#include <QtQml/qqml.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

namespace vlr::models {

namespace {

constexpr char QML_MODULE[] = "VLR.Models";

// Lower case without leading dots: how container names are compared.
std::string container_name(const std::string& ext) {
    // ".MKV" and "mkv" both become "mkv"; a text of nothing but dots becomes empty.
    const std::string out = ascii_lower(ext);
    const auto first = out.find_first_not_of('.');
    return first == std::string::npos ? std::string() : out.substr(first);
}

// Decoder names that stand for a codec name.
const std::map<std::string, std::string>& decoder_to_codec() {
    static const std::map<std::string, std::string> table = {
        {"mp3float", "mp3"}, {"mp3on4", "mp3"}, {"mp3on4float", "mp3"}};
    return table;
}

std::string join(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + items[i];
    return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Makes two spellings of a path comparable: "/a/b/../x.mp4" and "/a/x.mp4" come out equal when b
// is an ordinary directory. weakly_canonical accepts a path whose last parts do not exist yet,
// which is normal for an output file. The error_code overloads keep file system errors from
// throwing; on failure the path is only tidied as text.
std::filesystem::path resolved(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    if (ec) p = path;
    auto canonical = std::filesystem::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

}  // namespace

std::string ascii_lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes of non-English UTF-8 text would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ascii_upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string to_value(ExportStatus status) {
    switch (status) {
        case ExportStatus::IDLE: return "idle";
        case ExportStatus::RUNNING: return "running";
        case ExportStatus::COMPLETED: return "completed";
        case ExportStatus::ERROR: return "error";
        case ExportStatus::CANCELLED: return "cancelled";
    }
    // Reached only by a value outside the enumerators, which is reported as idle.
    return "idle";
}

const std::vector<std::string>& supported_video_formats() {
    static const std::vector<std::string> formats = {"avi", "m2ts", "mkv", "mov", "mp4", "mpeg", "mpg",
                                                     "mts", "mxf",  "ps",  "ts",  "vob", "webm"};
    return formats;
}

const std::vector<std::string>& supported_audio_formats() {
    // The audio-only formats that are file extensions of their own.
    static const std::vector<std::string> formats = [] {
        // Built on the first call and then shared by reference, so the library is asked for its
        // formats once per run.
        std::vector<std::string> out;
        for (const std::string& ext : splicora::get_audio_only_formats())
            if (splicora::output_format_for("x." + ext)) out.push_back(ext);
        std::sort(out.begin(), out.end());
        return out;
    }();
    return formats;
}

const std::vector<std::string>& all_supported_formats() {
    static const std::vector<std::string> formats = [] {
        std::vector<std::string> all = supported_video_formats();
        append(all, supported_audio_formats());
        // is_supported_output_format does a binary search here, and two sorted lists joined end to
        // end are not sorted as a whole. Without this sort some supported formats would not be
        // found.
        std::sort(all.begin(), all.end());
        return all;
    }();
    return formats;
}

bool is_supported_output_format(const std::string& ext) {
    const auto& all = all_supported_formats();
    return std::binary_search(all.begin(), all.end(), container_name(ext));
}

// An empty result means no objection. Containers that are not sound-only formats, or whose format
// is not strict about copying, are accepted whatever the codec is.
std::optional<std::string> validate_passthrough_codec_compat(const std::string& container_ext,
                                                             const std::string& codec) {
    const std::string container = container_name(container_ext);
    std::string key = ascii_lower(codec);
    // Maps a decoder name to its codec before comparing, so "MP3Float" is checked as "mp3". The
    // message at the end still shows the name as the caller gave it.
    if (const auto mapped = decoder_to_codec().find(key); mapped != decoder_to_codec().end()) key = mapped->second;
    // The sound-only formats that refuse other codecs take those they copy and those they encode.
    const splicora::SoundOnlyFormat* format = splicora::find_sound_only_format(container);
    if (!format || !format->strict_copy) return std::nullopt;
    if (std::find(format->copied.begin(), format->copied.end(), key) != format->copied.end()) return std::nullopt;
    for (const splicora::AudioCodec codec : format->valid)
        if (splicora::to_value(codec) == key) return std::nullopt;
    return "'" + container + "' format does not support '" + codec +
           "' codec passthrough. Enable audio mix to re-encode.";
}

std::vector<std::string> infer_audio_codec_warnings(const std::string&, bool, bool) { return {}; }

// Compares in two ways because neither covers everything: resolved paths also match when the file
// does not exist yet, and equivalent recognises one file under two names, such as hard links. An
// error from equivalent counts as no match for that source, and the search goes on.
bool output_overwrites_source(const std::string& output_path, const std::vector<std::string>& source_paths) {
    if (output_path.empty()) return false;
    const auto out = resolved(output_path);
    for (const auto& source : source_paths) {
        if (source.empty()) continue;
        if (resolved(source) == out) return true;
        std::error_code ec;
        if (std::filesystem::equivalent(output_path, source, ec) && !ec) return true;
    }
    return false;
}

// The path is checked before the mode, so an empty path is what gets reported even for a mode that
// is refused anyway.
ValidationResult validate_xml_export(const std::string& xml_output_path, exporters::XMLExportModes mode) {
    if (xml_output_path.empty()) return {false, export_messages::CHOOSE_TIMELINE_PATH};
    if (mode == exporters::XMLExportModes::FCPX) return {false, exporters::FCPX_NOT_SUPPORTED};
    if (mode == exporters::XMLExportModes::AAF) return {false, exporters::AAF_NOT_SUPPORTED};
    return {true};
}

ExportConfigurationModel::ExportConfigurationModel(QObject* parent) : QObject(parent) {}

ValidationResult ExportConfigurationModel::set_config(const ExportConfig& config,
                                                      const splicora::MediaContainer* source) {
    // A rejected configuration leaves the stored one untouched and emits nothing. The result is
    // returned either way, since an accepted configuration can still carry warnings.
    ValidationResult result = validate_with_source(config, source);
    if (result.is_valid) {
        config_.emplace(config);
        // Emitted after the new value is in place, so a directly connected slot already sees it.
        emit config_changed();
    }
    return result;
}

void ExportConfigurationModel::store_config(const ExportConfig& config) {
    config_.emplace(config);
    emit config_changed();
}

// Runs every check instead of stopping at the first problem. The first error becomes
// error_message, so the order of the checks decides which one the user sees first; the remaining
// errors go to the front of the warnings. An empty path with no segments, for example, gives
// CHOOSE_PATH as the error and NO_KEEP_SEGMENT as a warning.
ValidationResult ExportConfigurationModel::validate_config(const ExportConfig& config) const {
    namespace msg = export_messages;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    // 1. The output path and its extension ("/" is the separator here).
    const std::string& path = config.output_path;
    if (path.empty()) {
        errors.emplace_back(msg::CHOOSE_PATH);
    } else {
        // Only the part after the last slash is searched for a dot, so "/my.dir/clip" is reported
        // as lacking an extension in spite of the dot in its folder.
        const auto slash = path.rfind('/');
        const std::string file_name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (file_name.find('.') == std::string::npos) {
            errors.emplace_back(msg::NEEDS_EXTENSION);
        } else {
            const std::string ext = splicora::output_format_of(path);
            if (!is_supported_output_format(ext))
                errors.push_back(msg::UNSUPPORTED_PREFIX + ext + msg::SUPPORTED_INFIX +
                                 join(all_supported_formats(), ", "));
        }
        if (output_overwrites_source(path, config.source_paths)) errors.emplace_back(msg::OVERWRITES_SOURCE);
    }
    // 2. Something to export.
    if (config.positive_segments.empty()) errors.emplace_back(msg::NO_KEEP_SEGMENT);
    // 3. Segment mode numbers its files through the "#".
    if (config.segment_mode && path.find('#') == std::string::npos) errors.emplace_back(msg::SEGMENT_NEEDS_HASH);
    // 4. Codecs against the container.
    CheckMessages container = validate_container_compatibility(config);
    append(errors, container.errors);
    append(warnings, container.warnings);
    // 5. Track counts.
    CheckMessages tracks = validate_audio_track_limits(config);
    append(errors, tracks.errors);
    append(warnings, tracks.warnings);

    // Validity depends on errors alone; plain warnings never make a configuration invalid.
    ValidationResult result{errors.empty()};
    if (!errors.empty()) {
        result.error_message = errors.front();
        result.warnings.assign(errors.begin() + 1, errors.end());
    }
    append(result.warnings, warnings);
    result.error_code = container.error_code;
    return result;
}

// Adds the stream plan's refusal to the general result; a null source skips that step. If the
// configuration was valid so far, the refusal becomes its error. Otherwise the earlier
// error_message stays and the refusal goes ahead of the other warnings, so it is the next message
// in line.
ValidationResult ExportConfigurationModel::validate_with_source(const ExportConfig& config,
                                                                const splicora::MediaContainer* source) const {
    ValidationResult result = validate_config(config);
    if (!source) return result;
    std::string refusal = validate_streams(config, *source);
    if (refusal.empty()) return result;
    if (result.is_valid) {
        result.is_valid = false;
        result.error_message = std::move(refusal);
    } else {
        result.warnings.insert(result.warnings.begin(), std::move(refusal));
    }
    return result;
}

std::string ExportConfigurationModel::validate_streams(const ExportConfig& config,
                                                       const splicora::MediaContainer& source) const {
    // An empty string means no refusal. A missing path or unsupported format also ends here,
    // because validate_config has already reported it and no stream plan is made without a usable
    // container.
    if (config.output_path.empty() || !is_supported_output_format(splicora::output_format_of(config.output_path)))
        return {};
    return plan_export_streams(source, config).refusal;
}

CheckMessages ExportConfigurationModel::validate_container_compatibility(const ExportConfig& config) const {
    CheckMessages out;
    // The missing path is already an error in validate_config, so this check adds no second
    // message about it.
    if (config.output_path.empty()) return out;
    const std::string ext = splicora::output_format_of(config.output_path);
    // The encoder is checked only when video is exported and an override is named; an empty
    // override is not compared with the container.
    if (config.video_mode && !config.video_encoder_override.empty())
        append(out.errors, splicora::validate_video_container_compat(config.video_encoder_override, ext));

    // A selected track the container cannot take as it is gets re-encoded by the export
    // (export_stream_plan), so it is no error here.
    bool has_any_audio = config.mix_enabled;
    for (bool selected : config.output_tracks) has_any_audio = has_any_audio || selected;
    append(out.warnings, infer_audio_codec_warnings(ext, has_any_audio, config.mix_enabled));
    return out;
}

// Counts the tracks the output would hold and compares them with what the format takes. Audio-only
// formats are decided here and return early; for the others the library's limit for the container
// applies.
CheckMessages ExportConfigurationModel::validate_audio_track_limits(const ExportConfig& config) const {
    namespace msg = export_messages;
    CheckMessages out;
    if (config.output_path.empty()) return out;
    const long long chosen = std::count(config.output_tracks.begin(), config.output_tracks.end(), true);
    // The mixed track is one more track, in every format.
    const long long total = chosen + (config.mix_enabled ? 1 : 0);
    const std::string ext = splicora::output_format_of(config.output_path);
    const std::string name = ascii_upper(ext);
    if (splicora::is_audio_only_format(ext)) {
        if (total == 0) {
            out.errors.push_back(name + msg::AUDIO_ONLY_NEEDS_ONE_TRACK);
        } else if (total > 1 && is_single_track_audio_format(ext)) {
            std::string error = name + msg::ONE_TRACK_ONLY + std::to_string(total) + msg::WERE_SELECTED;
            // The total in the message includes the mix, so with the mix on the text also gives
            // the number of selected tracks, in singular or plural: a total of 2 is explained as 1
            // track and the mix.
            if (config.mix_enabled)
                error += " (" + std::to_string(chosen) + (chosen == 1 ? msg::TRACK_AND_MIX : msg::TRACKS_AND_MIX);
            else
                error += msg::CHOOSE_ONE_TRACK;
            out.errors.push_back(std::move(error));
        }
        return out;
    }
    append(out.errors, splicora::validate_audio_track_limits_for_container(ext, total));
    return out;
}

void register_export_configuration_model_qml_type() {
    static std::once_flag once;
    // Repeated calls, even from several threads, register the type once. QML sees it as
    // ExportConfigurationModel in version 1.0 of the module, although the registered class is
    // QmlExportConfigurationModel.
    std::call_once(once,
                   [] { qmlRegisterType<QmlExportConfigurationModel>(QML_MODULE, 1, 0, "ExportConfigurationModel"); });
}

}  // namespace vlr::models
