/*
 * Keeps the application's settings in memory in state_, mirrors them to one JSON file and tells
 * the Qt side about changes. load() coerces the file's values and hands them to update_ methods,
 * which normalise a value, compare it with state_ and report whether anything changed. The setters
 * go through those same update_ methods with signals switched on and call save() only on a true
 * answer, so a value from the file and a value from the user obey the same rules. The recent
 * lists, seek modifiers, consent answers and milestones are compared inside load() itself. The
 * constructor must run load() before ensure_default_shortcuts(), which needs the loaded shortcuts
 * and the name of the active keyset. When an unreadable file could not be copied aside,
 * unreadable_file_unsaved_ holds back the saves that loading would cause until a later save
 * succeeds.
 */
#include "vlr/models/settings/settings_model.h"

#include "splicora/splicora.h"
#include "vlr/core/api_config.h"
#include "vlr/core/interchange_modes.h"
#include "vlr/core/paths.h"
#include "vlr/core/validation.h"
#include "vlr/core/version.h"
#include "vlr/models/settings/command_table.h"
#include "vlr/models/settings/shortcut_presets.h"

#include <QtQml/qqml.h>
#include <QKeySequence>

extern "C" {
#include <libavutil/hwcontext.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>

namespace vlr::models {

namespace {

const splicora::logging::Logger log("vlr.models.settings_model");

constexpr char SETTINGS_SAVE_FAILED_PREFIX[] = "Settings could not be saved: ";

// Written by save() beside the settings; load() does not read it back, so it has no field in
// state_.
constexpr char APP_VERSION_KEY[] = "app_version";
constexpr char EXPORT_PREFERENCES_KEY[] = "export_preferences";
// Read by load() only when the "export_preferences" member is absent or null; its value then
// passes through the same normalisation.
constexpr char EXPORT_DEFAULTS_KEY[] = "export_defaults";

// These lists are compared by exact text through one_of(), so the callers strip the value first,
// and for the margin mode also lower its case.
constexpr std::array<std::string_view, 2> TRANSCRIPTION_BACKENDS = {"local", "cloud"};
constexpr std::array<std::string_view, 2> CLOUD_PROVIDERS = {"assemblyai", "elevenlabs"};
constexpr std::array<std::string_view, 2> TRACK_MODES = {"all", "first"};
constexpr std::array<std::string_view, 5> MARGIN_MODES = {"very_tight", "tight", "normal", "airy", "very_airy"};
constexpr char DEFAULT_MARGIN_MODE[] = "normal";
// Serves both as the value stored for a blank hardware setting and as the value of the first row
// in available_hardware_devices(), so the two always agree.
constexpr char DEFAULT_HARDWARE_DECODING[] = "off";

constexpr char HW_OFF_LABEL[] = "Off (software decoding)";
constexpr char HW_AUTO_VALUE[] = "auto";
constexpr char HW_AUTO_LABEL[] = "Auto (prefer hardware)";

// Pairs a device type name as libavutil spells it with the text shown for it. The first member is
// matched by content against av_hwdevice_get_type_name(), so its spelling must be exactly that of
// the library.
struct DeviceLabel {
    const char* type;
    const char* label;
};
// Only a table of nicer labels, not a filter: a device type that libavutil reports but that has no
// row here is still offered, under its own name in upper case.
constexpr DeviceLabel DEVICE_LABELS[] = {
    {"vaapi", "VAAPI (Linux/Intel/AMD)"},
    {"vdpau", "VDPAU (Linux/NVIDIA)"},
    {"cuda", "CUDA (NVIDIA)"},
    {"vulkan", "Vulkan"},
    {"d3d11va", "Direct3D 11 (Windows)"},
    {"d3d12va", "Direct3D 12 (Windows)"},
    {"dxva2", "DXVA2 (Windows)"},
    {"videotoolbox", "VideoToolbox (macOS)"},
    {"qsv", "Intel Quick Sync"},
    {"opencl", "OpenCL"},
    {"drm", "DRM"},
    {"amf", "AMD AMF"},
    {"mediacodec", "MediaCodec (Android)"},
};

// A linear search with exact, case-sensitive comparison; "Local" or " local" is not found among
// the transcription backends, though "local" is.
template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& set, std::string_view value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

std::string to_std(const QString& s) { return s.toStdString(); }
QString to_q(const std::string& s) { return QString::fromStdString(s); }

// Limits a 64-bit value to the range of int instead of letting the cast wrap: 5000000000 becomes
// 2147483647. The settings file can hold numbers that an int cannot.
int saturate_int(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The lower bound is applied last, so it would win if the bounds ever crossed. With bounds 8 and
// 72, an input of 100 gives 72 and an input of 3 gives 8.
std::int64_t clamp_int(std::int64_t v, std::int64_t lo, std::int64_t hi) { return std::max(lo, std::min(v, hi)); }

// The change test behind nearly all update_ methods: false means the field already held the value,
// so no signal and no save are due. Both arguments must have the same type T, which is why callers
// wrap a plain value for an optional field, as in std::optional<bool>(value). Doubles are compared
// exactly here; the volume and the seek amounts use a tolerance of their own instead.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// The member of an enumeration given by a decimal text or a number, as its name.
struct ModeTable {
    // Gives no value when the number belongs to no member, which normalize_mode() turns into the
    // fallback.
    std::optional<std::string> (*name_for_value)(std::int64_t);
    // Receives text that is already stripped and in upper case.
    bool (*is_name)(std::string_view);
};

// The range is checked before the cast because the lookup takes an int: without it 4294967297
// could wrap to 1 and be accepted as the mode with that value.
std::optional<std::string> video_mode_name(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    const auto mode = splicora::video_export_mode_from_value(static_cast<int>(value));
    if (!mode) return std::nullopt;
    return splicora::to_name(*mode);
}
bool is_video_mode_name(std::string_view name) { return splicora::video_export_mode_from_name(name).has_value(); }

// No range check is needed here, since the lookup is handed the 64-bit value as it is.
std::optional<std::string> xml_mode_name(std::int64_t value) {
    const auto mode = vlr::xml_export_mode_from_value(value);
    if (!mode) return std::nullopt;
    return vlr::to_name(*mode);
}
bool is_xml_mode_name(std::string_view name) { return vlr::xml_export_mode_from_name(name).has_value(); }

// Turns a stored or user-given mode into a member's name, or into the fallback if no member fits.
// Text is tried as a name first and as a number second, so " 1 " ends at the same member as the
// number 1. Booleans count as 1 and 0, floats lose their fraction, and null, lists and objects
// give the fallback. The fallback itself is returned unchecked.
std::string normalize_mode(const Json& value, const std::string& fallback, const ModeTable& table) {
    // Marks "could not be read as a number". It is the lowest 64-bit value, so that 0 and -1
    // remain ordinary inputs to be looked up; the lowest value itself is treated as unreadable.
    constexpr std::int64_t NOT_A_NUMBER = std::numeric_limits<std::int64_t>::min();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.empty()) return fallback;
        // The upper-casing goes through QString, which knows Unicode, and the stripping comes
        // first so that spaces around a name do not spoil the match.
        std::string upper = to_std(to_q(strip_text(text)).toUpper());
        if (table.is_name(upper)) return upper;
        const std::int64_t number = coerce_int(Json(upper), NOT_A_NUMBER);
        if (number != NOT_A_NUMBER)
            if (auto name = table.name_for_value(number)) return *name;
        return fallback;
    }
    if (value.is_boolean()) return table.name_for_value(value.get<bool>() ? 1 : 0).value_or(fallback);
    if (value.is_number_integer() || value.is_number_unsigned()) {
        const std::int64_t number = coerce_int(value, NOT_A_NUMBER);
        if (number == NOT_A_NUMBER) return fallback;
        return table.name_for_value(number).value_or(fallback);
    }
    if (value.is_number_float()) {
        // Truncation goes towards zero: 1.9 is looked up as 1 and -0.5 as 0. NaN and the
        // infinities are turned away first because they have no integer value.
        const double d = value.get<double>();
        if (!std::isfinite(d)) return fallback;
        const double t = std::trunc(d);
        // Converting a double beyond the 64-bit range to an integer is undefined behaviour in C++.
        // The limit of 9.2e18 lies a little inside the true one of about 9.223e18, so the cast
        // below stays defined.
        if (t < -9.2e18 || t > 9.2e18) return fallback;
        return table.name_for_value(static_cast<std::int64_t>(t)).value_or(fallback);
    }
    return fallback;
}

// Whether the text starts with a UTF-8 byte-order mark.
bool has_bom(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF"; }

// Brings every sequence to the stored form and drops those that come out empty. Order and
// duplicates are kept, and the first entry matters because shortcut() returns the front of the
// list. The result may be an empty list.
SequenceList normalized_list(const SequenceList& sequences) {
    SequenceList out;
    for (const auto& seq : sequences) {
        if (seq.empty()) continue;
        std::string norm = SettingsModel::normalize_shortcut(seq);
        if (!norm.empty()) out.push_back(std::move(norm));
    }
    return out;
}

// Equal sizes plus every key of the first map found in the second with the same flags means equal
// contents, whatever the order of the entries. Without the size test, extra entries in the second
// map would go unnoticed.
bool workspace_views_equal(const WorkspaceViewMap& a, const WorkspaceViewMap& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, flags] : a) {
        const FlagMap* theirs = b.get(key);
        if (!theirs || !flags.same_entries(*theirs)) return false;
    }
    return true;
}

// Takes the smaller of the wanted count and the list's size, so a short list is copied whole
// instead of being read past its end.
std::vector<std::string> first_n(const std::vector<std::string>& items, std::size_t n) {
    return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(n, items.size()))};
}

std::int64_t quality_default(const Json& current, std::int64_t fallback) { return coerce_int(current, fallback); }

}  // namespace

// ---- construction, load and save ------------------------------------------------------------------

SettingsModel::SettingsModel(std::optional<std::filesystem::path> settings_path,
                             std::optional<std::filesystem::path> keysets_dir)
    : QObject(nullptr), settings_path_(resolve_path(settings_path)), keysets_dir_(std::move(keysets_dir)) {
    std::error_code ec;
    // Asked before load(), because loading may itself write the file and the answer would then no
    // longer tell whether there was one at the start.
    const bool existed = std::filesystem::exists(settings_path_, ec);
    // Signals stay off for the single settings: nobody can be connected to an object that is still
    // being constructed.
    load(false);
    const bool added = ensure_default_shortcuts();
    // Shortcuts filled in from the keyset are written back only where a file already existed. The
    // save goes through save_after_load(), so an unreadable file without a copy is still left
    // alone.
    if (existed && added) save_after_load();
}

SettingsModel::~SettingsModel() = default;

// Called from the constructor's initialiser list, so it touches no member of the object. An
// explicit path is taken as given, without checking that it exists.
std::filesystem::path SettingsModel::resolve_path(const std::optional<std::filesystem::path>& override_path) {
    if (override_path) return *override_path;
    try {
        return paths::get_settings_path();
    } catch (const std::exception& e) {
        // No folder at all can be had: the settings live in memory, each save says why it failed.
        log.warning("No folder for the settings file: %s", e.what());
        return paths::preferred_app_data_dir() / paths::SETTINGS_FILE_NAME;
    }
}

// An explicitly given folder wins over the user's usual one. The other keyset methods make the
// same choice by picking between the overloads with and without a folder.
std::filesystem::path SettingsModel::keysets_dir() const {
    if (keysets_dir_) return *keysets_dir_;
    return get_user_keysets_dir();
}

// Reads the file and brings state_ in line with it. A member that is absent is mostly handled like
// null and replaced by its default, so calling this again also undoes in-memory values the file
// does not hold; the device id, the milestones and the export preferences are the exceptions. With
// emit_signals off, the update_ methods work silently, though settings_loaded is sent either way.
void SettingsModel::load(bool emit_signals) {
    Json data = Json::object();
    unreadable_file_unsaved_ = false;
    std::error_code ec;
    if (std::filesystem::exists(settings_path_, ec)) {
        const auto bytes = read_file(settings_path_);
        std::optional<Json> parsed;
        // The tests run from left to right, so the bytes are looked at only if the read succeeded
        // and parsed only if they are valid UTF-8 without a byte-order mark. A file failing any of
        // them takes the same path as broken JSON.
        if (bytes && !has_bom(*bytes) && is_valid_utf8(*bytes)) parsed = try_json_loads(*bytes);
        if (parsed && parsed->is_object()) {
            data = std::move(*parsed);
        } else {
            // The copy is attempted before anything below can save, since a save would replace the
            // old contents. The flag is set only if the copy failed, and save_after_load() looks
            // at it.
            unreadable_file_unsaved_ = !keep_unreadable_file_aside();
        }
    }
    // Returns null for an absent member, so the coerce_ functions need to deal with one "no value"
    // case only. After an unreadable file data is an empty object and every lookup ends here.
    const auto get = [&](const char* key) -> Json {
        auto it = data.find(key);
        return it == data.end() ? Json(nullptr) : *it;
    };
    const SettingsState& d = defaults_;
    const bool e = emit_signals;
    bool changed = false;

    // The operator |= always evaluates its right-hand side. Written with ||, the first changed
    // setting would cause all the later updates to be skipped.
    changed |= update_language(coerce_string(get("language"), d.language), e);
    changed |= update_theme(coerce_string(get("theme"), d.theme), e);
    changed |= update_window_geometry(coerce_string(get("window_state"), d.window_state),
                                      coerce_int(get("window_width"), d.window_width),
                                      coerce_int(get("window_height"), d.window_height), e);
    // The shortcuts must be loaded before the active keyset further down, because the signal sent
    // there compares them with that keyset.
    changed |= update_shortcuts(coerce_shortcuts(get("shortcuts")), e);
    changed |=
        update_transcription_model_size(coerce_string(get("transcription_model_size"), d.transcription_model_size), e);
    changed |= update_transcription_use_gpu(coerce_bool(get("transcription_use_gpu"), d.transcription_use_gpu), e);
    changed |=
        update_transcription_gpu_device(coerce_int(get("transcription_gpu_device"), d.transcription_gpu_device, 0), e);
    changed |= update_transcription_use_tinydiarize(
        coerce_bool(get("transcription_use_tinydiarize"), d.transcription_use_tinydiarize), e);
    changed |= update_default_transcription_language(
        coerce_string(get("default_transcription_language"), d.default_transcription_language), e);

    {
        const auto langs = coerce_string_list(get("recent_transcription_languages"));
        // The list from the file is compared at full length but stored shortened. A file with too
        // many entries therefore counts as changed, and the shortened list is written back.
        if (langs != state_.recent_transcription_languages) {
            state_.recent_transcription_languages = first_n(langs, MAX_RECENT_TRANSCRIPTION_LANGUAGES);
            changed = true;
            if (e) emit recent_transcription_languages_changed(to_variant_list(state_.recent_transcription_languages));
        }
    }

    changed |= update_transcription_backend(coerce_string(get("transcription_backend"), d.transcription_backend), e);
    changed |= update_transcription_cloud_provider(
        coerce_string(get("transcription_cloud_provider"), d.transcription_cloud_provider), e);
    changed |=
        update_preview_master_volume(coerce_float(get("preview_master_volume"), d.preview_master_volume, 0.0, 1.0), e);
    changed |= update_preview_muted(coerce_bool(get("preview_muted"), d.preview_muted), e);

    {
        Json prefs = get(EXPORT_PREFERENCES_KEY);
        // A null from either key ends as an empty object, and that leaves the current preferences
        // and presets in place, since normalize_export_preferences() lays the new values over the
        // existing ones.
        if (prefs.is_null()) prefs = get(EXPORT_DEFAULTS_KEY);
        changed |= update_export_preferences(coerce_export_preferences(prefs), e);
    }
    changed |= update_workspace_view(coerce_workspace_view(get("workspace_view")), e);
    changed |= update_seek_settings(coerce_float(get("seek_small_amount"), d.seek_small_amount),
                                    coerce_string(get("seek_small_unit"), d.seek_small_unit),
                                    coerce_float(get("seek_medium_amount"), d.seek_medium_amount),
                                    coerce_string(get("seek_medium_unit"), d.seek_medium_unit),
                                    coerce_float(get("seek_large_amount"), d.seek_large_amount),
                                    coerce_string(get("seek_large_unit"), d.seek_large_unit), e);

    // Modifier variants: only members that are present count; null clears.
    for (const char* size : {"small", "medium", "large"}) {
        for (const char* modifier : {"shift", "ctrl"}) {
            const std::string base = std::string("seek_") + size + "_" + modifier;
            // The amount and the unit are looked up separately, so the file may give one without
            // the other. For size "small" and modifier "shift" the members are
            // "seek_small_shift_amount" and "seek_small_shift_unit".
            if (auto it = data.find(base + "_amount"); it != data.end()) {
                std::optional<double> amount;
                if (!it->is_null()) {
                    // NaN serves as the "not readable" mark because no usable amount equals it;
                    // such a value ends as no amount at all, the same as null.
                    const double v = coerce_float(*it, std::numeric_limits<double>::quiet_NaN());
                    if (!std::isnan(v)) amount = v;
                }
                // The pointer is used without a test because size and modifier come from the two
                // loops above. set_seek_modifier_settings() tests it, since its names come from
                // the caller.
                std::optional<double>* field = state_.seek_modifier_amount(size, modifier);
                if (*field != amount) {
                    *field = amount;
                    changed = true;
                }
            }
            if (auto it = data.find(base + "_unit"); it != data.end()) {
                std::optional<std::string> unit;
                if (!it->is_null()) unit = json_text(*it);
                std::optional<std::string>* field = state_.seek_modifier_unit(size, modifier);
                if (*field != unit) {
                    *field = unit;
                    changed = true;
                }
            }
        }
    }

    changed |= update_transcript_font_size(coerce_int(get("transcript_font_size"), d.transcript_font_size), e);
    changed |= update_transcript_show_timestamps(
        coerce_bool(get("transcript_show_timestamps"), d.transcript_show_timestamps), e);
    changed |=
        update_transcript_sync_timeline(coerce_bool(get("transcript_sync_timeline"), d.transcript_sync_timeline), e);
    changed |= update_transcript_show_popup(coerce_bool(get("transcript_show_popup"), d.transcript_show_popup), e);
    changed |=
        update_transcript_select_pauses(coerce_bool(get("transcript_select_pauses"), d.transcript_select_pauses), e);
    changed |= update_transcript_show_speaker_turns(
        coerce_bool(get("transcript_show_speaker_turns"), d.transcript_show_speaker_turns), e);
    changed |= update_default_track_mode(coerce_string(get("default_track_mode"), d.default_track_mode), e);
    changed |= update_timeline_track_height(coerce_int(get("timeline_track_height"), d.timeline_track_height), e);
    changed |= update_translation_target_language(
        coerce_string(get("translation_target_language"), d.translation_target_language), e);
    changed |= update_model_source_primary(coerce_string(get("model_source_primary"), d.model_source_primary), e);
    changed |= update_model_source_fallback(coerce_string(get("model_source_fallback"), d.model_source_fallback), e);

    {
        const auto projects = coerce_string_list(get("recent_projects"));
        if (projects != state_.recent_projects) {
            state_.recent_projects = first_n(projects, MAX_RECENT_PROJECTS);
            changed = true;
            if (e) emit recent_projects_changed(to_variant_list(state_.recent_projects));
        }
    }
    {
        // These two answers have three states: yes, no and not asked yet. Falling back to a
        // default here would turn "not asked yet" into an answer, and is_first_boot() depends on
        // the difference.
        const auto updates = coerce_bool_or_none(get("check_updates_on_startup"));
        if (updates != state_.check_updates_on_startup) {
            state_.check_updates_on_startup = updates;
            changed = true;
            // The signal carries a plain bool, so nothing is sent when the answer goes back to
            // "not asked yet".
            if (e && updates) emit check_updates_on_startup_changed(*updates);
        }
        const auto telemetry = coerce_bool_or_none(get("allow_telemetry"));
        if (telemetry != state_.allow_telemetry) {
            state_.allow_telemetry = telemetry;
            changed = true;
            if (e && telemetry) emit allow_telemetry_changed(*telemetry);
        }
    }
    {
        const Json id = get("telemetry_device_id");
        // An absent or empty id leaves the one in memory untouched instead of clearing it.
        if (id.is_string() && !id.get_ref<const std::string&>().empty() &&
            state_.telemetry_device_id != id.get<std::string>()) {
            state_.telemetry_device_id = id.get<std::string>();
            changed = true;
        }
    }
    {
        const std::string name = coerce_string(get("active_keyset"), d.active_keyset);
        if (name != state_.active_keyset) {
            state_.active_keyset = name;
            changed = true;
            // Uses the shortcuts loaded further up to work out the second argument, whether they
            // differ from the named keyset.
            if (e) emit active_keyset_changed(to_q(name), is_keyset_modified());
        }
    }

    changed |= update_subtitle_max_chars_per_line(
        coerce_int(get("subtitle_max_chars_per_line"), d.subtitle_max_chars_per_line), e);
    changed |= update_subtitle_max_lines(coerce_int(get("subtitle_max_lines"), d.subtitle_max_lines), e);
    changed |= update_subtitle_max_duration(coerce_float(get("subtitle_max_duration"), d.subtitle_max_duration), e);
    changed |= update_hardware_decoding(coerce_string(get("hardware_decoding"), d.hardware_decoding), e);

    {
        const Json ms = get("milestones");
        // Anything but an object leaves the milestones in memory as they are, while an empty
        // object clears them. Entries whose value is not an integer are left out one by one
        // without spoiling the rest.
        if (ms.is_object()) {
            MilestoneMap loaded;
            for (auto it = ms.begin(); it != ms.end(); ++it) {
                const Json& v = it.value();
                // Tested before the signed case because an unsigned number also answers yes to
                // is_number_integer(). A value above the 64-bit signed maximum is skipped, as it
                // cannot be held as a timestamp.
                if (v.is_number_unsigned()) {
                    if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                        loaded.set(it.key(), static_cast<std::int64_t>(v.get<std::uint64_t>()));
                } else if (v.is_number_integer()) {
                    loaded.set(it.key(), v.get<std::int64_t>());
                }
            }
            if (!loaded.same_entries(state_.milestones)) {
                state_.milestones = std::move(loaded);
                changed = true;
            }
        }
    }

    changed |= update_hints_enabled(coerce_bool(get("hints_enabled"), d.hints_enabled), e);
    changed |= update_frame_strip_show_frame_types(
        coerce_bool(get("frame_strip_show_frame_types"), d.frame_strip_show_frame_types), e);
    changed |=
        update_timecode_show_frame_types(coerce_bool(get("timecode_show_frame_types"), d.timecode_show_frame_types), e);
    changed |= update_show_export_stats(coerce_bool(get("show_export_stats"), d.show_export_stats), e);
    changed |= update_frame_strip_context_frames(
        coerce_int(get("frame_strip_context_frames"), d.frame_strip_context_frames), e);
    changed |= update_ignored_update_version(coerce_string(get("ignored_update_version"), d.ignored_update_version), e);
    changed |= update_default_open_folder(coerce_string(get("default_open_folder"), d.default_open_folder), e);
    changed |= update_margin_mode(coerce_string(get("margin_mode"), d.margin_mode), e);

    // Writes back what the rules above corrected or filled in, such as a font size of 500 in the
    // file that was stored as 72.
    if (changed) save_after_load();
    // Sent whether or not anything changed and regardless of emit_signals, and after the save, so
    // a listener sees the final state.
    emit settings_loaded(to_dict());
}

// Copies the settings file next to itself under the first free name and leaves the original where
// it is. The names tried are the path plus BAD_FILE_SUFFIX, then the same with ".1", ".2" and so
// on up to ".999". Both outcomes put a text in reset_notice_; the result tells load() whether the
// original may be overwritten.
bool SettingsModel::keep_unreadable_file_aside() {
    constexpr int MAX_COPIES = 1000;
    std::string reason = "no free name";
    for (int n = 0; n < MAX_COPIES; ++n) {
        std::filesystem::path aside = settings_path_;
        aside += BAD_FILE_SUFFIX;
        if (n > 0) aside += "." + std::to_string(n);
        std::error_code ec;
        // symlink_status() looks at a link itself rather than its target, so a link that points
        // nowhere still counts as a taken name and nothing is written through it.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        // Never overwrites: a name taken meanwhile fails and the next one is tried.
        if (std::filesystem::copy_file(settings_path_, aside, std::filesystem::copy_options::none, ec) && !ec) {
            log.warning("Settings file %s could not be read; kept a copy as %s and using defaults",
                        settings_path_.string().c_str(), aside.string().c_str());
            // Kept as text rather than sent as a signal, because the first load runs inside the
            // constructor, before anyone can listen.
            reset_notice_ =
                "The settings file " + settings_path_.string() +
                " could not be read, so the settings were reset to their defaults. The old file is kept as " +
                aside.string() + ".";
            return true;
        }
        reason = ec.message();
        // Only a name taken in the meantime is worth another try. Other errors, such as a full
        // disk, would most likely meet the next name too, so the search ends there.
        if (ec == std::errc::file_exists) continue;
        std::error_code remove_ec;  // a partial copy is no copy
        std::filesystem::remove(aside, remove_ec);
        break;
    }
    log.warning(
        "Settings file %s could not be read and could not be kept aside (%s); using defaults and "
        "leaving the file as it is until a setting is changed",
        settings_path_.string().c_str(), reason.c_str());
    reset_notice_ = "The settings file " + settings_path_.string() +
                    " could not be read, so the default settings are used. No copy of it could be made (" + reason +
                    "): it is left as it is until a setting is changed.";
    return false;
}

// Hands the notice over and empties it in one step, so a second call returns an empty text until
// another load sets a new one.
std::string SettingsModel::take_reset_notice() { return std::exchange(reset_notice_, {}); }

// Used for the saves that loading triggers by itself. With the flag set they are skipped, since
// they would destroy the only copy of the unreadable file; a change through a setter calls save()
// directly and does replace it.
void SettingsModel::save_after_load() {
    if (!unreadable_file_unsaved_) save();
}

// Writes the whole of state_, not just the setting that changed. The emitted map also carries
// app_version, which is added to the written mapping alone and not to state_. On failure the
// values in memory stay changed, and the next save tries again with everything.
void SettingsModel::save() {
    Json mapping = state_.to_json();
    mapping[APP_VERSION_KEY] = APP_VERSION;
    std::error_code ec;
    const auto folder = settings_path_.parent_path();
    // A bare file name has an empty parent path, for which there is no folder to create. When the
    // folder exists already, create_directories() reports no error.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        log.warning("Could not create the folder of the settings file %s: %s", settings_path_.string().c_str(),
                    ec.message().c_str());
        return;
    }
    std::string error;
    if (!write_file_atomic(settings_path_, json_dumps_indented(mapping, 2, true), &error)) {
        log.warning("Could not write the settings file %s", error.c_str());
        emit settings_save_failed(QString::fromStdString(SETTINGS_SAVE_FAILED_PREFIX + error));
        return;
    }
    // Cleared only after a successful write: from here on the file holds readable settings, and
    // the saves after loading may replace it again.
    unreadable_file_unsaved_ = false;
    emit settings_saved(json_to_variant_map(mapping));
}

QVariantMap SettingsModel::to_dict() const { return json_to_variant_map(state_.to_json()); }

QString SettingsModel::language() const { return to_q(state_.language); }
QString SettingsModel::theme() const { return to_q(state_.theme); }

// ---- interface and window -------------------------------------------------------------------------

bool SettingsModel::update_language(const std::string& value, bool emit_signal) {
    // Any text is accepted as the language, the empty one included; only an unchanged value is
    // turned away.
    if (!assign(state_.language, value)) return false;
    if (emit_signal) emit language_changed(to_q(value));
    return true;
}

// The pattern of the setters in this class: update with signals on, then save only if the value
// changed. The signal goes out before the file is written, and setting the same value twice costs
// neither a signal nor a write.
void SettingsModel::set_language(const QString& value) {
    if (update_language(to_std(value), true)) save();
}

bool SettingsModel::update_theme(const std::string& value, bool emit_signal) {
    // An unknown theme becomes the default one rather than leaving the current one in place, so
    // passing a wrong name can still change the setting.
    const std::string theme = one_of(ALLOWED_THEMES, value) ? value : defaults_.theme;
    if (!assign(state_.theme, theme)) return false;
    if (emit_signal) emit theme_changed(to_q(theme));
    return true;
}

void SettingsModel::set_theme(const QString& value) {
    if (update_theme(to_std(value), true)) save();
}

QString SettingsModel::margin_mode() const { return to_q(state_.margin_mode); }

bool SettingsModel::update_margin_mode(const std::string& value, bool emit_signal) {
    // Case and surrounding spaces are forgiven, so " Tight " is stored as "tight". What is not in
    // the list becomes "normal".
    std::string mode = strip_lower_text(value);
    if (!one_of(MARGIN_MODES, mode)) mode = DEFAULT_MARGIN_MODE;
    if (!assign(state_.margin_mode, mode)) return false;
    if (emit_signal) emit margin_mode_changed(to_q(mode));
    return true;
}

void SettingsModel::set_margin_mode(const QString& mode) {
    if (update_margin_mode(to_std(mode), true)) save();
}

QVariantMap SettingsModel::window_geometry() const {
    return QVariantMap{
        {"state", to_q(state_.window_state)}, {"width", state_.window_width}, {"height", state_.window_height}};
}

// Width and height are raised to their minimum before the comparison, so a window reported as too
// small, when the minimum is already stored, counts as unchanged. The 64-bit parameters let load()
// pass a number from the file without cutting it first; saturate_int() does that here.
bool SettingsModel::update_window_geometry(const std::string& state, std::int64_t width, std::int64_t height,
                                           bool emit_signal) {
    bool changed = assign(state_.window_state, state);
    changed |= assign(state_.window_width, saturate_int(std::max<std::int64_t>(width, MIN_WINDOW_WIDTH)));
    changed |= assign(state_.window_height, saturate_int(std::max<std::int64_t>(height, MIN_WINDOW_HEIGHT)));
    if (changed && emit_signal) emit window_geometry_changed(window_geometry());
    return changed;
}

// emit_signal only decides about the signal: the file is written for any change, even a silent
// one.
void SettingsModel::set_window_geometry(const QString& state, int width, int height, bool emit_signal) {
    if (update_window_geometry(to_std(state), width, height, emit_signal)) save();
}

// ---- shortcuts and keysets ------------------------------------------------------------------------

// Stored in the portable form ("Ctrl+Space"), whatever the interface's language: the native form is
// translated ("Strg+Leertaste" in German) and would not be read back in another language.
std::string SettingsModel::normalize_shortcut(const std::string& sequence) {
    // Parsing and printing again gives one spelling per shortcut, so "ctrl+space" and "Ctrl+Space"
    // are both stored as "Ctrl+Space" and plain text comparison finds duplicates. Empty input, or
    // input that parses to no key, gives an empty text, which callers take as "no shortcut".
    if (sequence.empty()) return {};
    const QKeySequence parsed(QString::fromStdString(sequence), QKeySequence::PortableText);
    if (parsed.isEmpty()) return {};
    return parsed.toString(QKeySequence::PortableText).toStdString();
}

// The only place that produces the translated form. It is meant for showing and should not be
// stored or passed back as a sequence; a text that parses to nothing is returned as it came.
QString SettingsModel::shortcut_display_text(const QString& sequence) const {
    const QKeySequence parsed(sequence, QKeySequence::PortableText);
    return parsed.isEmpty() ? sequence : parsed.toString(QKeySequence::NativeText);
}

Keyset SettingsModel::coerce_shortcuts(const Json& value) { return keyset_from_json(value); }

// Built-in keysets are asked first, so a user keyset of the same name is never reached. The result
// is empty when neither source knows the name.
std::optional<Keyset> SettingsModel::find_keyset(const std::string& name) const {
    if (auto builtin = get_builtin_keyset(name)) return builtin;
    if (keysets_dir_) return load_user_keyset(*keysets_dir_, name);
    return load_user_keyset(name);
}

// The starting point for shortcut(), add_shortcut() and remove_shortcut(). A stored list that is
// empty counts as missing and gives way to the default, unlike in shortcuts(), where an entry that
// exists is returned even when empty.
SequenceList SettingsModel::stored_or_default_list(const std::string& name) const {
    if (const SequenceList* stored = state_.shortcuts.get(name); stored && !stored->empty()) return *stored;
    if (const SequenceList* fallback = defaults_.shortcuts.get(name)) return *fallback;
    return {};
}

// Gives the first sequence of the list, which makes the order in the stored list significant.
QString SettingsModel::shortcut(const QString& name) const {
    const SequenceList list = stored_or_default_list(to_std(name));
    return list.empty() ? QString() : to_q(list.front());
}

QVariantList SettingsModel::commands() const {
    // The rows are built on the first call and then shared by all instances. C++ guarantees that a
    // static local is initialised once even with several threads, and the command table is not
    // read again afterwards.
    static const QVariantList rows = [] {
        QVariantList out;
        for (const auto& row : command_table())
            out.push_back(QVariantMap{{"id", QString::fromUtf8(row.id)},
                                      {"label", QString::fromUtf8(row.label)},
                                      {"target", QString::fromUtf8(row.call.target)},
                                      {"method", QString::fromUtf8(row.call.method)},
                                      {"args", json_to_variant(row.call.args)},
                                      {"needsMedia", row.needs_media}});
        return out;
    }();
    return rows;
}

QVariantList SettingsModel::shortcuts(const QString& name) const {
    const std::string key = to_std(name);
    // An entry that exists but holds no sequences is an answer in itself and gives an empty list;
    // the default is used only when the action has no entry.
    if (const SequenceList* stored = state_.shortcuts.get(key)) return to_variant_list(*stored);
    if (const SequenceList* fallback = defaults_.shortcuts.get(key)) return to_variant_list(*fallback);
    return {};
}

// Stores the sequences as given, so the callers normalise new ones beforehand. An empty list
// removes the entry, after which shortcuts() answers with the default again.
bool SettingsModel::update_shortcut(const std::string& name, const SequenceList& sequences, bool emit_signal) {
    const SequenceList* current = state_.shortcuts.get(name);
    if (current && *current == sequences) return false;
    if (!sequences.empty())
        state_.shortcuts.set(name, sequences);
    else
        state_.shortcuts.erase(name);
    if (emit_signal) {
        // The list is read back through shortcuts() instead of passing on the argument, because
        // after a removal the list in force is the default one. The second signal follows since
        // any edit can make the keyset modified or bring it back to its original form.
        emit shortcut_changed(to_q(name), shortcuts(to_q(name)));
        emit active_keyset_changed(to_q(state_.active_keyset), is_keyset_modified());
    }
    return true;
}

// Replaces the whole set: an action missing from values loses its entry, while one whose sequences
// all normalise to nothing keeps an empty entry. That empty entry stops ensure_default_shortcuts()
// from filling the action again.
bool SettingsModel::update_shortcuts(const Keyset& values, bool emit_signal) {
    Keyset next;
    for (const auto& [action, sequences] : values) next.set(action, normalized_list(sequences));
    if (next.same_entries(state_.shortcuts)) return false;
    // The old set is kept aside so that the signals below can be limited to the actions whose list
    // differs. The new set is already in place when they go out, so a listener that asks the model
    // gets the new values.
    Keyset previous = std::move(state_.shortcuts);
    state_.shortcuts = next;
    if (emit_signal) {
        for (const auto& [action, list] : next) {
            const SequenceList* before = previous.get(action);
            if (!before || *before != list) emit shortcut_changed(to_q(action), to_variant_list(list));
        }
    }
    return true;
}

// Fills in the actions that the active keyset knows but the loaded shortcuts lack, for example
// when a keyset has gained a command. Entries that exist, even empty ones, are left alone. The
// result only reports that something was added; saving is up to the caller.
bool SettingsModel::ensure_default_shortcuts() {
    const auto keyset = find_keyset(state_.active_keyset);
    if (!keyset) return false;
    bool added = false;
    for (const auto& [action, sequences] : *keyset) {
        if (state_.shortcuts.contains(action) || sequences.empty()) continue;
        SequenceList list = normalized_list(sequences);
        if (list.empty()) continue;
        state_.shortcuts.set(action, list);
        emit shortcut_changed(to_q(action), to_variant_list(list));
        added = true;
    }
    return added;
}

// Replaces all sequences of the action by this one. A sequence that normalises to nothing removes
// the entry, so an empty text resets the action to its default. The returned list is the one in
// force afterwards.
QVariantList SettingsModel::set_shortcut(const QString& name, const QString& sequence) {
    const std::string norm = normalize_shortcut(to_std(sequence));
    const SequenceList list = norm.empty() ? SequenceList{} : SequenceList{norm};
    if (update_shortcut(to_std(name), list, true)) save();
    return shortcuts(name);
}

QVariantList SettingsModel::set_shortcuts(const QString& name, const QVariantList& sequences) {
    SequenceList list;
    for (const QVariant& item : sequences) {
        const Json value = variant_to_json(item);
        // Skips null, empty texts and other values that count as false before they are turned into
        // text, so they cannot end up parsed as a key.
        if (!json_truth(value)) continue;
        std::string norm = normalize_shortcut(json_text(value));
        if (!norm.empty()) list.push_back(std::move(norm));
    }
    if (update_shortcut(to_std(name), list, true)) save();
    return shortcuts(name);
}

// Builds on the list in force, not just the stored one. If the default is "Space" and nothing is
// stored, adding "K" stores "Space" and "K"; starting from the empty stored list would lose
// "Space". A sequence already in the list changes nothing.
QVariantList SettingsModel::add_shortcut(const QString& name, const QString& sequence) {
    const std::string norm = normalize_shortcut(to_std(sequence));
    if (!norm.empty()) {
        SequenceList list = stored_or_default_list(to_std(name));
        if (std::find(list.begin(), list.end(), norm) == list.end()) {
            list.push_back(norm);
            if (update_shortcut(to_std(name), list, true)) save();
        }
    }
    return shortcuts(name);
}

// Also starts from the list in force, so one of several default sequences can be taken away: from
// "Space" and "K", removing "K" stores "Space" alone. Removing the last one erases the entry
// through update_shortcut().
QVariantList SettingsModel::remove_shortcut(const QString& name, const QString& sequence) {
    const std::string norm = normalize_shortcut(to_std(sequence));
    if (!norm.empty()) {
        SequenceList list = stored_or_default_list(to_std(name));
        if (auto it = std::find(list.begin(), list.end(), norm); it != list.end()) {
            list.erase(it);
            if (update_shortcut(to_std(name), list, true)) save();
        }
    }
    return shortcuts(name);
}

// Turns a key press into the text used for storage. A modifier pressed on its own is not a
// shortcut yet and gives an empty text. Otherwise key and modifier bits are combined, so
// Qt::Key_Space with Qt::ControlModifier gives "Ctrl+Space".
QString SettingsModel::encode_shortcut(int key, int modifiers) const {
    switch (key) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_unknown: return {};
        default: break;
    }
    const QKeySequence sequence(key | modifiers);
    return to_q(normalize_shortcut(sequence.toString(QKeySequence::PortableText).toStdString()));
}

// Built-in keysets come first, in the same order of precedence that find_keyset() uses.
QVariantList SettingsModel::available_keysets() const {
    QVariantList out;
    for (const auto& name : list_builtin_keysets()) out.append(QVariantMap{{"name", to_q(name)}, {"builtin", true}});
    const std::vector<std::string> user = keysets_dir_ ? list_user_keysets(*keysets_dir_) : list_user_keysets();
    for (const auto& name : user) out.append(QVariantMap{{"name", to_q(name)}, {"builtin", false}});
    return out;
}

// Replaces all current shortcuts, including edits not saved as a keyset. The shortcut_changed
// signals go out while active_keyset still holds the previous name; active_keyset_changed follows
// once the new name is stored and written. An unknown name changes nothing.
bool SettingsModel::apply_keyset(const QString& name) {
    const auto keyset = find_keyset(to_std(name));
    if (!keyset) return false;
    update_shortcuts(*keyset, true);
    state_.active_keyset = to_std(name);
    save();
    // The flag can be a plain false: the shortcuts were just replaced by the keyset's normalised
    // lists, which is what is_keyset_modified() compares with.
    emit active_keyset_changed(name, false);
    return true;
}

QString SettingsModel::active_keyset() const { return to_q(state_.active_keyset); }

// Compares in both directions: first each action of the keyset against the current shortcuts, then
// the current shortcuts for actions the keyset does not have. A missing entry and an empty list
// are treated alike. With no active keyset, or one that can no longer be found, there is nothing
// to compare with and the answer is false.
bool SettingsModel::is_keyset_modified() const {
    if (state_.active_keyset.empty()) return false;
    const auto keyset = find_keyset(state_.active_keyset);
    if (!keyset) return false;
    static const SequenceList empty;
    for (const auto& [action, sequences] : *keyset) {
        const SequenceList* current = state_.shortcuts.get(action);
        // The keyset's sequences are normalised for the comparison because the current ones were
        // normalised when stored; a different spelling of the same key must not count as an edit.
        if ((current ? *current : empty) != normalized_list(sequences)) return true;
    }
    for (const auto& [action, list] : state_.shortcuts)
        if (!keyset->contains(action) && !list.empty()) return true;
    return false;
}

QString SettingsModel::active_keyset_display_name() const {
    if (state_.active_keyset.empty()) return {};
    QString name = to_q(state_.active_keyset);
    if (is_keyset_modified()) name += QLatin1String(MODIFIED_SUFFIX);
    return name;
}

// The keyset is written first, and only if that succeeds does it become the active one, so the
// settings do not name a keyset that failed to be stored. A name that is blank once stripped is
// refused.
bool SettingsModel::save_current_as_keyset(const QString& name) {
    const std::string raw = to_std(name);
    const std::string stripped = strip_text(raw);
    if (stripped.empty() || vlr::models::is_builtin_keyset(raw)) return false;
    const bool written = keysets_dir_ ? save_user_keyset(*keysets_dir_, stripped, state_.shortcuts)
                                      : save_user_keyset(stripped, state_.shortcuts);
    if (!written) return false;
    state_.active_keyset = stripped;
    save();
    // The list of keysets is announced before the active one, so a selection list can already
    // contain the new name when it is asked to select it.
    emit keysets_changed();
    emit active_keyset_changed(to_q(stripped), false);
    return true;
}

// Only the stored keyset goes; the shortcuts in use and the active name stay as they are. If it
// was the active one, is_keyset_modified() finds no keyset under that name and answers false.
bool SettingsModel::delete_keyset(const QString& name) {
    const bool deleted =
        keysets_dir_ ? delete_user_keyset(*keysets_dir_, to_std(name)) : delete_user_keyset(to_std(name));
    if (!deleted) return false;
    emit keysets_changed();
    return true;
}

bool SettingsModel::is_builtin_keyset(const QString& name) const {
    return vlr::models::is_builtin_keyset(to_std(name));
}

// ---- transcription, preview, transcript and timeline ----------------------------------------------

#define VLR_BOOL_SETTING(key)                                        \
    bool SettingsModel::key() const { return state_.key; }           \
    bool SettingsModel::update_##key(bool value, bool emit_signal) { \
        if (!assign(state_.key, value)) return false;                \
        if (emit_signal) emit key##_changed(value);                  \
        return true;                                                 \
    }                                                                \
    void SettingsModel::set_##key(bool value) {                      \
        if (update_##key(value, true)) save();                       \
    }

// Each use defines three methods: a getter, an update_ method that load() can call silently, and a
// setter that signals and saves. The name must match a bool field of state_ and a signal with the
// suffix _changed, because the macro pastes them together.
VLR_BOOL_SETTING(transcription_use_gpu)
VLR_BOOL_SETTING(transcription_use_tinydiarize)
VLR_BOOL_SETTING(preview_muted)
VLR_BOOL_SETTING(transcript_show_timestamps)
VLR_BOOL_SETTING(transcript_sync_timeline)
VLR_BOOL_SETTING(transcript_show_popup)
VLR_BOOL_SETTING(transcript_select_pauses)
VLR_BOOL_SETTING(transcript_show_speaker_turns)
VLR_BOOL_SETTING(hints_enabled)
VLR_BOOL_SETTING(frame_strip_show_frame_types)
VLR_BOOL_SETTING(timecode_show_frame_types)
VLR_BOOL_SETTING(show_export_stats)

#undef VLR_BOOL_SETTING

// A text setting: getter, setter, and an update operation that stores `normalise(value)`.
#define VLR_TEXT_SETTING(key, signal, normalise)                                   \
    QString SettingsModel::key() const { return to_q(state_.key); }                \
    bool SettingsModel::update_##key(const std::string& value, bool emit_signal) { \
        const std::string normalised = normalise;                                  \
        if (!assign(state_.key, normalised)) return false;                         \
        if (emit_signal) signal;                                                   \
        return true;                                                               \
    }

VLR_TEXT_SETTING(transcription_model_size, emit transcription_model_size_changed(to_q(normalised)),
                 value.empty() ? defaults_.transcription_model_size : value)
VLR_TEXT_SETTING(default_transcription_language, emit default_transcription_language_changed(to_q(normalised)),
                 strip_text(value))
VLR_TEXT_SETTING(transcription_backend, emit transcription_backend_changed(to_q(normalised)),
                 one_of(TRANSCRIPTION_BACKENDS, strip_text(value)) ? strip_text(value)
                                                                   : defaults_.transcription_backend)
VLR_TEXT_SETTING(transcription_cloud_provider, emit transcription_cloud_provider_changed(to_q(normalised)),
                 one_of(CLOUD_PROVIDERS, strip_text(value)) ? strip_text(value)
                                                            : defaults_.transcription_cloud_provider)
VLR_TEXT_SETTING(default_track_mode, emit default_track_mode_changed(to_q(normalised)),
                 one_of(TRACK_MODES, strip_text(value)) ? strip_text(value) : defaults_.default_track_mode)
VLR_TEXT_SETTING(translation_target_language, emit translation_target_language_changed(to_q(normalised)),
                 strip_text(value))
VLR_TEXT_SETTING(model_source_primary, emit model_source_changed(), strip_text(value))
VLR_TEXT_SETTING(model_source_fallback, emit model_source_changed(), strip_text(value))
VLR_TEXT_SETTING(hardware_decoding, emit hardware_decoding_changed(to_q(normalised)),
                 strip_lower_text(value).empty() ? std::string(DEFAULT_HARDWARE_DECODING) : strip_lower_text(value))
VLR_TEXT_SETTING(ignored_update_version, emit ignored_update_version_changed(to_q(normalised)), strip_text(value))
VLR_TEXT_SETTING(default_open_folder, emit default_open_folder_changed(to_q(normalised)), strip_text(value))

#undef VLR_TEXT_SETTING

#define VLR_TEXT_SETTER(key, arg)                       \
    void SettingsModel::set_##key(const QString& arg) { \
        if (update_##key(to_std(arg), true)) save();    \
    }

VLR_TEXT_SETTER(transcription_model_size, value)
VLR_TEXT_SETTER(default_transcription_language, lang_code)
VLR_TEXT_SETTER(transcription_backend, value)
VLR_TEXT_SETTER(transcription_cloud_provider, value)
VLR_TEXT_SETTER(default_track_mode, mode)
VLR_TEXT_SETTER(translation_target_language, lang_code)
VLR_TEXT_SETTER(model_source_primary, source)
VLR_TEXT_SETTER(model_source_fallback, source)
VLR_TEXT_SETTER(hardware_decoding, value)
VLR_TEXT_SETTER(ignored_update_version, version)
VLR_TEXT_SETTER(default_open_folder, folder)

#undef VLR_TEXT_SETTER

// An integer setting clamped into [lo, hi] (no upper bound: hi = INT_MAX).
#define VLR_INT_SETTING(key, lo, hi, signal)                                 \
    int SettingsModel::key() const { return state_.key; }                    \
    bool SettingsModel::update_##key(std::int64_t value, bool emit_signal) { \
        const int normalised = saturate_int(clamp_int(value, lo, hi));       \
        if (!assign(state_.key, normalised)) return false;                   \
        if (emit_signal) signal;                                             \
        return true;                                                         \
    }

VLR_INT_SETTING(transcription_gpu_device, 0, std::numeric_limits<int>::max(),
                emit transcription_gpu_device_changed(normalised))
VLR_INT_SETTING(transcript_font_size, 8, 72, emit transcript_font_size_changed(normalised))
VLR_INT_SETTING(timeline_track_height, 24, 200, emit timeline_track_height_changed(normalised))
VLR_INT_SETTING(subtitle_max_chars_per_line, 20, 100, emit subtitle_settings_changed())
VLR_INT_SETTING(subtitle_max_lines, 1, 3, emit subtitle_settings_changed())
VLR_INT_SETTING(frame_strip_context_frames, 1, 10, emit frame_strip_context_frames_changed(normalised))

#undef VLR_INT_SETTING

#define VLR_INT_SETTER(key, arg)             \
    void SettingsModel::set_##key(int arg) { \
        if (update_##key(arg, true)) save(); \
    }

VLR_INT_SETTER(transcription_gpu_device, device)
VLR_INT_SETTER(transcript_font_size, size)
VLR_INT_SETTER(timeline_track_height, height)
VLR_INT_SETTER(subtitle_max_chars_per_line, value)
VLR_INT_SETTER(subtitle_max_lines, value)
VLR_INT_SETTER(frame_strip_context_frames, count)

#undef VLR_INT_SETTER

double SettingsModel::preview_master_volume() const { return state_.preview_master_volume; }

// Limits the volume to the range from 0 to 1, so 1.7 is stored as 1.0. Changes smaller than
// VOLUME_EPSILON are ignored, which spares signals and file writes for differences that only come
// from rounding.
bool SettingsModel::update_preview_master_volume(double value, bool emit_signal) {
    // NaN has to be caught before the limits: comparisons with it are false, so std::min and
    // std::max in this form would turn it into 0.0 and silence the preview.
    double v = std::isnan(value) ? defaults_.preview_master_volume : value;
    v = std::max(0.0, std::min(v, 1.0));
    if (std::abs(v - state_.preview_master_volume) < VOLUME_EPSILON) return false;
    state_.preview_master_volume = v;
    if (emit_signal) emit preview_master_volume_changed(v);
    return true;
}

void SettingsModel::set_preview_master_volume(double value) {
    if (update_preview_master_volume(value, true)) save();
}

double SettingsModel::subtitle_max_duration() const { return state_.subtitle_max_duration; }

bool SettingsModel::update_subtitle_max_duration(double value, bool emit_signal) {
    // As with the volume, NaN is replaced first; the limits alone would turn it into 2.0 instead
    // of the default.
    double v = std::isnan(value) ? defaults_.subtitle_max_duration : value;
    // Durations are kept between 2 and 30, so 45 becomes 30 and 0.5 becomes 2.
    v = std::max(2.0, std::min(v, 30.0));
    if (!assign(state_.subtitle_max_duration, v)) return false;
    if (emit_signal) emit subtitle_settings_changed();
    return true;
}

void SettingsModel::set_subtitle_max_duration(double value) {
    if (update_subtitle_max_duration(value, true)) save();
}

// Lists "off" and "auto", then the device types that this build of libavutil supports. A type in
// the list does not mean that the machine has such hardware, as no device is opened here.
QVariantList SettingsModel::available_hardware_devices() const {
    QVariantList out;
    out.append(QVariantMap{{"value", QString(DEFAULT_HARDWARE_DECODING)}, {"label", QString(HW_OFF_LABEL)}});
    out.append(QVariantMap{{"value", QString(HW_AUTO_VALUE)}, {"label", QString(HW_AUTO_LABEL)}});
    AVHWDeviceType type = AV_HWDEVICE_TYPE_NONE;
    // The iteration starts from AV_HWDEVICE_TYPE_NONE and also ends with it: each call returns the
    // type after the one passed in, and NONE after the last.
    while ((type = av_hwdevice_iterate_types(type)) != AV_HWDEVICE_TYPE_NONE) {
        const char* name = av_hwdevice_get_type_name(type);
        if (!name) break;
        QString label = QString::fromUtf8(name).toUpper();
        for (const auto& row : DEVICE_LABELS)
            if (std::string_view(row.type) == name) label = QString::fromUtf8(row.label);
        out.append(QVariantMap{{"value", QString::fromUtf8(name)}, {"label", label}});
    }
    return out;
}

// ---- recent lists, consent, milestones --------------------------------------------------------------

QVariantList SettingsModel::recent_transcription_languages() const {
    return to_variant_list(state_.recent_transcription_languages);
}

// Moves the code to the front: adding "de" to "en", "de", "fr" gives "de", "en", "fr". The old
// entry is removed first so that it does not appear twice, and the list is shortened last, which
// drops the oldest entry.
void SettingsModel::add_recent_transcription_language(const QString& lang_code) {
    const std::string code = strip_text(to_std(lang_code));
    if (code.empty()) return;
    std::vector<std::string> list = state_.recent_transcription_languages;
    if (auto it = std::find(list.begin(), list.end(), code); it != list.end()) list.erase(it);
    list.insert(list.begin(), code);
    list = first_n(list, MAX_RECENT_TRANSCRIPTION_LANGUAGES);
    // True when the code was already in front, in which case neither a signal nor a write is
    // needed.
    if (list == state_.recent_transcription_languages) return;
    state_.recent_transcription_languages = list;
    emit recent_transcription_languages_changed(to_variant_list(list));
    save();
}

void SettingsModel::clear_recent_transcription_languages() {
    if (state_.recent_transcription_languages.empty()) return;
    state_.recent_transcription_languages.clear();
    emit recent_transcription_languages_changed({});
    save();
}

// Not a plain getter: projects whose path no longer exists are dropped from the list, and the
// shortened list is announced and saved. That is why it is not const.
QVariantList SettingsModel::recent_projects() {
    std::vector<std::string> kept;
    for (const auto& path : state_.recent_projects) {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(path), ec)) kept.push_back(path);
    }
    if (kept.size() < state_.recent_projects.size()) {
        // Stored before the signal goes out, so a listener that calls this method again finds the
        // cleaned list and does not set off the same signal without end.
        state_.recent_projects = kept;
        emit recent_projects_changed(to_variant_list(kept));
        save();
    }
    return to_variant_list(kept);
}

// Works like the list of recent languages: strip, move to the front, shorten. The paths are
// compared as text, so two spellings of one path count as two projects.
void SettingsModel::add_recent_project(const QString& path) {
    const std::string value = strip_text(to_std(path));
    if (value.empty()) return;
    std::vector<std::string> list = state_.recent_projects;
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
    list.insert(list.begin(), value);
    list = first_n(list, MAX_RECENT_PROJECTS);
    if (list == state_.recent_projects) return;
    state_.recent_projects = list;
    emit recent_projects_changed(to_variant_list(list));
    save();
}

// The path is stripped as in add_recent_project(), so the same text that was added also finds the
// entry. A path not in the list changes nothing.
void SettingsModel::remove_recent_project(const QString& path) {
    if (path.isEmpty()) return;
    const std::string value = strip_text(to_std(path));
    auto it = std::find(state_.recent_projects.begin(), state_.recent_projects.end(), value);
    if (it == state_.recent_projects.end()) return;
    state_.recent_projects.erase(it);
    emit recent_projects_changed(to_variant_list(state_.recent_projects));
    save();
}

void SettingsModel::clear_recent_projects() {
    if (state_.recent_projects.empty()) return;
    state_.recent_projects.clear();
    emit recent_projects_changed({});
    save();
}

// Stays true until both questions have been answered; an answer of "no" counts as an answer.
bool SettingsModel::is_first_boot() const {
    return !state_.check_updates_on_startup.has_value() || !state_.allow_telemetry.has_value();
}

// An open question is handed out as null_variant() rather than false, so the user interface can
// tell "no" from "not asked yet".
QVariant SettingsModel::check_updates_on_startup() const {
    return state_.check_updates_on_startup ? QVariant(*state_.check_updates_on_startup) : null_variant();
}

bool SettingsModel::update_check_updates_on_startup(bool value, bool emit_signal) {
    // An empty optional differs from one holding false, so a first answer of "no" counts as a
    // change and is saved. Compared as plain bools, it would be lost and the question would stay
    // open.
    if (!assign(state_.check_updates_on_startup, std::optional<bool>(value))) return false;
    if (emit_signal) emit check_updates_on_startup_changed(value);
    return true;
}

void SettingsModel::set_check_updates_on_startup(bool enabled) {
    if (update_check_updates_on_startup(enabled, true)) save();
}

QVariant SettingsModel::allow_telemetry() const {
    return state_.allow_telemetry ? QVariant(*state_.allow_telemetry) : null_variant();
}

bool SettingsModel::update_allow_telemetry(bool value, bool emit_signal) {
    if (!assign(state_.allow_telemetry, std::optional<bool>(value))) return false;
    if (emit_signal) emit allow_telemetry_changed(value);
    return true;
}

void SettingsModel::set_allow_telemetry(bool enabled) {
    if (update_allow_telemetry(enabled, true)) save();
}

std::optional<QString> SettingsModel::telemetry_device_id() const {
    if (!state_.telemetry_device_id) return std::nullopt;
    return to_q(*state_.telemetry_device_id);
}

// Sends no signal of its own; the file is written only if the id differs from the stored one.
void SettingsModel::set_telemetry_device_id(const QString& device_id) {
    if (assign(state_.telemetry_device_id, std::optional<std::string>(to_std(device_id)))) save();
}

bool SettingsModel::is_milestone_achieved(const QString& milestone_id) const {
    return state_.milestones.contains(to_std(milestone_id));
}

// Answers 0 for a milestone not reached; is_milestone_achieved() gives the clear yes or no.
qint64 SettingsModel::milestone_timestamp(const QString& milestone_id) const {
    const std::int64_t* time = state_.milestones.get(to_std(milestone_id));
    return time ? *time : 0;
}

// Only the first time counts: a milestone already recorded keeps its timestamp, and neither signal
// nor save follows. The time is stored in whole seconds since the system clock's epoch.
void SettingsModel::record_milestone(const QString& milestone_id) {
    const std::string id = to_std(milestone_id);
    if (state_.milestones.contains(id)) return;
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    state_.milestones.set(id, static_cast<std::int64_t>(now));
    emit milestone_achieved(milestone_id, static_cast<qint64>(now));
    save();
}

void SettingsModel::reset_milestones() {
    if (state_.milestones.empty()) return;
    state_.milestones.clear();
    emit milestones_reset();
    save();
}

// ---- export preferences and presets ---------------------------------------------------------------

Json SettingsModel::coerce_export_preferences(const Json& value) { return value.is_object() ? value : Json::object(); }

// Anything but text gives an empty name, which the callers treat as "no such preset".
std::string SettingsModel::normalize_preset_name(const Json& name) {
    return name.is_string() ? strip_text(name.get_ref<const std::string&>()) : std::string();
}

std::string SettingsModel::normalize_video_mode(const Json& value, const std::string& fallback) {
    return normalize_mode(value, fallback, ModeTable{&video_mode_name, &is_video_mode_name});
}

std::string SettingsModel::normalize_xml_mode(const Json& value, const std::string& fallback) {
    return normalize_mode(value, fallback, ModeTable{&xml_mode_name, &is_xml_mode_name});
}

namespace {

// The value of `key` in `object`, or no value (null) when absent.
const Json* member(const Json& object, const char* key) {
    // The result points into the object passed in, so it is valid only while that object lives and
    // the member is not removed. A non-object is answered like a missing key, which spares the
    // callers a type test.
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A stored encoder choice is a non-empty text; anything else counts as absent.
bool usable_encoder(const Json& value) {
    // Also used for the output format, which follows the same rule.
    return value.is_string() && !strip_text(value.get_ref<const std::string&>()).empty();
}

std::string text_or(const Json* value, const std::string& fallback) {
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

}  // namespace

// Builds a complete record in two steps: a base from the existing preset, or from the defaults if
// there is none, and then the members given in values on top. A preset can thus be changed by
// passing only the members that differ. Members without a rule here do not reach the record.
Json SettingsModel::normalize_single_preset(const Json& values, const Json* existing) {
    Json record = Json::object();
    if (existing && existing->is_object() && !existing->empty()) {
        const Json* seg = member(*existing, EXPORT_SEGMENT_MODE);
        const Json* mix = member(*existing, EXPORT_MIX_ENABLED);
        const Json* quality = member(*existing, EXPORT_VIDEO_QUALITY_INDEX);
        const Json* encoder = member(*existing, EXPORT_VIDEO_ENCODER_OVERRIDE);
        const Json* xml = member(*existing, EXPORT_XML_MODE);
        const Json* video = member(*existing, EXPORT_VIDEO_MODE);
        record[EXPORT_SEGMENT_MODE] = seg ? json_truth(*seg) : false;
        record[EXPORT_MIX_ENABLED] = mix ? json_truth(*mix) : false;
        // The index is kept at 0 or above, so a stored -3 becomes 0. There is no upper limit at
        // this point.
        record[EXPORT_VIDEO_QUALITY_INDEX] = std::max<std::int64_t>(
            0, quality ? coerce_int(*quality, DEFAULT_VIDEO_QUALITY_INDEX) : DEFAULT_VIDEO_QUALITY_INDEX);
        record[EXPORT_VIDEO_ENCODER_OVERRIDE] =
            encoder && usable_encoder(*encoder) ? *encoder : Json(DEFAULT_VIDEO_ENCODER);
        record[EXPORT_XML_MODE] = xml ? *xml : Json(DEFAULT_XML_MODE);
        record[EXPORT_VIDEO_MODE] = video ? *video : Json(DEFAULT_VIDEO_MODE);
        // The output format has no default: it is in the record only if the existing preset or the
        // new values supply one.
        if (const Json* format = member(*existing, EXPORT_OUTPUT_FORMAT); format && usable_encoder(*format))
            record[EXPORT_OUTPUT_FORMAT] = *format;
    } else {
        record[EXPORT_SEGMENT_MODE] = false;
        record[EXPORT_MIX_ENABLED] = false;
        record[EXPORT_VIDEO_QUALITY_INDEX] = DEFAULT_VIDEO_QUALITY_INDEX;
        record[EXPORT_VIDEO_ENCODER_OVERRIDE] = DEFAULT_VIDEO_ENCODER;
        record[EXPORT_XML_MODE] = DEFAULT_XML_MODE;
        record[EXPORT_VIDEO_MODE] = DEFAULT_VIDEO_MODE;
    }
    if (const Json* v = member(values, EXPORT_SEGMENT_MODE)) record[EXPORT_SEGMENT_MODE] = json_truth(*v);
    if (const Json* v = member(values, EXPORT_MIX_ENABLED)) record[EXPORT_MIX_ENABLED] = json_truth(*v);
    // The index already in the record is the fallback, so an unreadable new value keeps the
    // current choice instead of going back to the default.
    if (const Json* v = member(values, EXPORT_VIDEO_QUALITY_INDEX))
        record[EXPORT_VIDEO_QUALITY_INDEX] = std::max<std::int64_t>(
            0, coerce_int(*v, quality_default(record[EXPORT_VIDEO_QUALITY_INDEX], DEFAULT_VIDEO_QUALITY_INDEX)));
    if (const Json* v = member(values, EXPORT_VIDEO_ENCODER_OVERRIDE); v && usable_encoder(*v))
        record[EXPORT_VIDEO_ENCODER_OVERRIDE] = strip_text(v->get_ref<const std::string&>());
    // The fallback is the mode from the base record, so an unknown mode leaves the preset's mode
    // as it was.
    if (const Json* v = member(values, EXPORT_XML_MODE))
        record[EXPORT_XML_MODE] = normalize_xml_mode(*v, text_or(&record[EXPORT_XML_MODE], DEFAULT_XML_MODE));
    if (const Json* v = member(values, EXPORT_VIDEO_MODE))
        record[EXPORT_VIDEO_MODE] = normalize_video_mode(*v, text_or(&record[EXPORT_VIDEO_MODE], DEFAULT_VIDEO_MODE));
    // The format is a short text; anything else is not kept.
    if (const Json* v = member(values, EXPORT_OUTPUT_FORMAT); v && usable_encoder(*v))
        record[EXPORT_OUTPUT_FORMAT] = strip_text(v->get_ref<const std::string&>());
    return record;
}

// The payload decides which presets exist: one that is missing from it is left out of the result,
// which is how remove_export_preset_state() deletes. A payload that is not an object, such as
// null, means "no change" and returns the existing set. Each preset kept is completed from the
// existing one of the same name.
Json SettingsModel::normalize_presets(const Json& payload, const Json* existing) const {
    const bool has_existing = existing && existing->is_object() && !existing->empty();
    if (!payload.is_object()) return has_existing ? *existing : Json::object();
    Json out = Json::object();
    for (auto it = payload.begin(); it != payload.end(); ++it) {
        const std::string name = normalize_preset_name(Json(it.key()));
        // Names are compared after stripping, so "A" and " A " fall on the same preset and the
        // later one in the iteration wins. Entries that are not objects are skipped.
        if (name.empty() || !it.value().is_object()) continue;
        const Json* before = has_existing ? member(*existing, name.c_str()) : nullptr;
        out[name] = normalize_single_preset(it.value(), before);
    }
    return out;
}

// Layers three sources: the defaults, the existing preferences over them, and the payload on top.
// The ruled members are normalised even if the payload lacks them. A payload key without a rule
// below is not carried over, so a new preference needs a rule here to be read back from the file.
Json SettingsModel::normalize_export_preferences(const Json& values, const Json* existing) const {
    Json result = defaults_.export_preferences;
    const bool has_existing = existing && existing->is_object() && !existing->empty();
    if (has_existing)
        for (auto it = existing->begin(); it != existing->end(); ++it) result[it.key()] = it.value();
    const Json payload = values.is_object() ? values : Json::object();

    if (const Json* v = member(payload, EXPORT_SEGMENT_MODE)) result[EXPORT_SEGMENT_MODE] = json_truth(*v);
    if (const Json* v = member(payload, EXPORT_MIX_ENABLED)) result[EXPORT_MIX_ENABLED] = json_truth(*v);

    // Takes the payload's number, or the one already in the result, and keeps it at 0 or above. If
    // the new value cannot be read, the current one is used: with 2 stored, "abc" leaves 2 and -5
    // gives 0.
    const auto index_rule = [&](const char* key, std::int64_t fallback) {
        const std::int64_t current = quality_default(result[key], fallback);
        const Json* v = member(payload, key);
        result[key] = std::max<std::int64_t>(0, coerce_int(v ? *v : result[key], current));
    };
    index_rule(EXPORT_VIDEO_QUALITY_INDEX, DEFAULT_VIDEO_QUALITY_INDEX);

    {
        // The order of choice is a usable text from the payload, then the value built up so far,
        // then the default. The candidate is a copy, so writing to the result below cannot disturb
        // it.
        const Json* v = member(payload, EXPORT_VIDEO_ENCODER_OVERRIDE);
        const Json& built = result[EXPORT_VIDEO_ENCODER_OVERRIDE];
        const Json candidate = v && usable_encoder(*v) ? *v : built;
        if (usable_encoder(candidate))
            result[EXPORT_VIDEO_ENCODER_OVERRIDE] = strip_text(candidate.get_ref<const std::string&>());
        else
            result[EXPORT_VIDEO_ENCODER_OVERRIDE] = DEFAULT_VIDEO_ENCODER;
    }
    {
        const std::string built = text_or(&result[EXPORT_XML_MODE], DEFAULT_XML_MODE);
        const Json* v = member(payload, EXPORT_XML_MODE);
        // Without a new value the current text is normalised with itself as the fallback, so a
        // mode held as a number in text form is replaced by its name.
        result[EXPORT_XML_MODE] = normalize_xml_mode(v ? *v : Json(built), built);
    }
    {
        const std::string built = text_or(&result[EXPORT_VIDEO_MODE], DEFAULT_VIDEO_MODE);
        const Json* v = member(payload, EXPORT_VIDEO_MODE);
        result[EXPORT_VIDEO_MODE] = normalize_video_mode(v ? *v : Json(built), built);
    }
    index_rule(EXPORT_TAB_INDEX, 0);

    const Json* existing_presets = nullptr;
    // Declared outside the if because existing_presets may point to it until the call below has
    // returned.
    const Json empty_presets = Json::object();
    if (has_existing) existing_presets = member(*existing, EXPORT_PRESETS);
    if (!existing_presets) existing_presets = &empty_presets;
    const Json* payload_presets = member(payload, EXPORT_PRESETS);
    result[EXPORT_PRESETS] = normalize_presets(payload_presets ? *payload_presets : Json(nullptr), existing_presets);
    return result;
}

// Returns a copy that is always an object, so callers can edit it freely and look up names without
// testing the type.
Json SettingsModel::stored_presets() const {
    const Json* presets = member(state_.export_preferences, EXPORT_PRESETS);
    return presets && presets->is_object() ? *presets : Json::object();
}

// Adds an empty presets object if there is none, so receivers can rely on that member being there.
Json SettingsModel::copy_export_preferences() const {
    Json copy = state_.export_preferences;
    if (!copy.contains(EXPORT_PRESETS)) copy[EXPORT_PRESETS] = Json::object();
    return copy;
}

// The single way in which preferences and presets are replaced as a whole; loading, resetting and
// the preset methods all end here. Since values are laid over the current preferences, passing
// only the presets leaves the other members alone.
bool SettingsModel::update_export_preferences(const Json& values, bool emit_signal) {
    Json next = normalize_export_preferences(values, &state_.export_preferences);
    if (json_equal(next, state_.export_preferences)) return false;
    // Copied before the assignment, because the comparison below needs the presets as they were.
    const Json old_presets = stored_presets();
    state_.export_preferences = std::move(next);
    if (emit_signal) {
        // The general signal comes first, and the one for the presets follows only if they really
        // differ, so a changed quality index does not make a preset list rebuild.
        emit export_preferences_changed(json_to_variant_map(copy_export_preferences()));
        const Json new_presets = stored_presets();
        if (!json_equal(old_presets, new_presets)) emit export_presets_changed(json_to_variant_map(new_presets));
    }
    return true;
}

// Changes one member under the rule for its key. Unknown keys are refused rather than added, and
// the presets are excluded because they have methods of their own. If the value cannot be used,
// the encoder, the modes and the quality index keep their current value, which then counts as no
// change.
bool SettingsModel::update_single_export_preference(const std::string& key, const Json& value, bool emit_signal) {
    if (key == EXPORT_PRESETS || !state_.export_preferences.contains(key)) return false;
    const Json current = state_.export_preferences[key];
    Json next;
    if (key == EXPORT_SEGMENT_MODE || key == EXPORT_MIX_ENABLED) {
        next = json_truth(value);
    } else if (key == EXPORT_VIDEO_QUALITY_INDEX) {
        next = std::max<std::int64_t>(0, coerce_int(value, quality_default(current, DEFAULT_VIDEO_QUALITY_INDEX)));
    } else if (key == EXPORT_VIDEO_ENCODER_OVERRIDE) {
        next = usable_encoder(value) ? Json(strip_text(value.get_ref<const std::string&>())) : current;
    } else if (key == EXPORT_XML_MODE) {
        next = normalize_xml_mode(value, json_text(current));
    } else if (key == EXPORT_VIDEO_MODE) {
        next = normalize_video_mode(value, json_text(current));
    } else {
        // Held for the user interface as given; a NaN is no value and becomes the default.
        const bool nan = value.is_number_float() && std::isnan(value.get<double>());
        next = nan ? defaults_.export_preferences[key] : value;
    }
    if (json_equal(next, current)) return false;
    state_.export_preferences[key] = next;
    if (emit_signal) emit export_preferences_changed(json_to_variant_map(copy_export_preferences()));
    return true;
}

// The presets are put into the defaults before the update, so a reset affects the choices but
// keeps what the user has saved under a name.
bool SettingsModel::reset_export_preferences_state(bool emit_signal) {
    Json values = defaults_.export_preferences;
    values[EXPORT_PRESETS] = stored_presets();
    return update_export_preferences(values, emit_signal);
}

// Creates a preset or changes an existing one. The name must not be blank and the values must be
// an object; an empty object under a new name creates a preset from the defaults.
bool SettingsModel::update_export_preset(const Json& name, const Json& values, bool emit_signal) {
    const std::string key = normalize_preset_name(name);
    if (key.empty() || !values.is_object()) return false;
    Json presets = stored_presets();
    const Json* before = member(presets, key.c_str());
    Json record = normalize_single_preset(values, before);
    // The pointer leads into the local copy of the presets, so it is used for the last time here,
    // before that copy is written to. A new name has no earlier record and always goes on.
    if (before && json_equal(*before, record)) return false;
    presets[key] = std::move(record);
    return update_export_preferences(Json{{EXPORT_PRESETS, std::move(presets)}}, emit_signal);
}

// Hands over the full set without the named preset. That works because normalize_presets() takes
// the list of names from the payload alone; an unknown name changes nothing.
bool SettingsModel::remove_export_preset_state(const Json& name, bool emit_signal) {
    const std::string key = normalize_preset_name(name);
    if (key.empty()) return false;
    Json presets = stored_presets();
    if (!presets.contains(key)) return false;
    presets.erase(key);
    return update_export_preferences(Json{{EXPORT_PRESETS, std::move(presets)}}, emit_signal);
}

QVariantMap SettingsModel::export_preferences() const { return json_to_variant_map(copy_export_preferences()); }

QVariantMap SettingsModel::export_presets() const { return json_to_variant_map(stored_presets()); }

// Returns the preferences as they stand afterwards, so the caller also sees when a value was
// refused or corrected.
QVariantMap SettingsModel::set_export_preference(const QString& key, const QVariant& value) {
    if (update_single_export_preference(to_std(key), variant_to_json(value), true)) save();
    return export_preferences();
}

QVariantMap SettingsModel::reset_export_preferences() {
    if (reset_export_preferences_state(true)) save();
    return export_preferences();
}

QVariantMap SettingsModel::save_export_preset(const QString& name, const QVariantMap& values) {
    if (update_export_preset(Json(to_std(name)), variant_to_json(QVariant(values)), true)) save();
    return export_presets();
}

QVariantMap SettingsModel::remove_export_preset(const QString& name) {
    if (remove_export_preset_state(Json(to_std(name)), true)) save();
    return export_presets();
}

// ---- seek steps -----------------------------------------------------------------------------------

QVariantMap SettingsModel::seek_settings() const {
    // The modifier variants are optional, so a missing one is handed out as null_variant() and not
    // as 0 or an empty text, which could be mistaken for a real step.
    const auto amount = [](const std::optional<double>& v) { return v ? QVariant(*v) : null_variant(); };
    const auto unit = [](const std::optional<std::string>& v) { return v ? QVariant(to_q(*v)) : null_variant(); };
    const SettingsState& s = state_;
    return QVariantMap{
        {"small_amount", s.seek_small_amount},
        {"small_unit", to_q(s.seek_small_unit)},
        {"medium_amount", s.seek_medium_amount},
        {"medium_unit", to_q(s.seek_medium_unit)},
        {"large_amount", s.seek_large_amount},
        {"large_unit", to_q(s.seek_large_unit)},
        {"small_shift_amount", amount(s.seek_small_shift_amount)},
        {"small_shift_unit", unit(s.seek_small_shift_unit)},
        {"medium_shift_amount", amount(s.seek_medium_shift_amount)},
        {"medium_shift_unit", unit(s.seek_medium_shift_unit)},
        {"large_shift_amount", amount(s.seek_large_shift_amount)},
        {"large_shift_unit", unit(s.seek_large_shift_unit)},
        {"small_ctrl_amount", amount(s.seek_small_ctrl_amount)},
        {"small_ctrl_unit", unit(s.seek_small_ctrl_unit)},
        {"medium_ctrl_amount", amount(s.seek_medium_ctrl_amount)},
        {"medium_ctrl_unit", unit(s.seek_medium_ctrl_unit)},
        {"large_ctrl_amount", amount(s.seek_large_ctrl_amount)},
        {"large_ctrl_unit", unit(s.seek_large_ctrl_unit)},
    };
}

// Sets all six values and sends at most one signal for them together. A NaN amount becomes the
// default, and amounts within EPSILON of the stored one count as unchanged. Units are stored as
// given, and the modifier variants are not touched.
bool SettingsModel::update_seek_settings(double small_amount, const std::string& small_unit, double medium_amount,
                                         const std::string& medium_unit, double large_amount,
                                         const std::string& large_unit, bool emit_signal) {
    bool changed = false;
    const auto amount = [&](double& field, double value, double fallback) {
        const double v = std::isnan(value) ? fallback : value;
        if (std::abs(v - field) > EPSILON) {
            field = v;
            changed = true;
        }
    };
    const auto unit = [&](std::string& field, const std::string& value) { changed |= assign(field, value); };
    amount(state_.seek_small_amount, small_amount, defaults_.seek_small_amount);
    unit(state_.seek_small_unit, small_unit);
    amount(state_.seek_medium_amount, medium_amount, defaults_.seek_medium_amount);
    unit(state_.seek_medium_unit, medium_unit);
    amount(state_.seek_large_amount, large_amount, defaults_.seek_large_amount);
    unit(state_.seek_large_unit, large_unit);
    if (changed && emit_signal) emit seek_settings_changed();
    return changed;
}

void SettingsModel::set_seek_settings(double small_amount, const QString& small_unit, double medium_amount,
                                      const QString& medium_unit, double large_amount, const QString& large_unit) {
    if (update_seek_settings(small_amount, to_std(small_unit), medium_amount, to_std(medium_unit), large_amount,
                             to_std(large_unit), true))
        save();
}

// Sets the variant of one seek size for one modifier key. Both values are replaced: an amount that
// is not a number and a unit that is empty or not text each clear their field. To change only one
// of them, the caller has to pass the other again.
void SettingsModel::set_seek_modifier_settings(const QString& size, const QString& modifier, const QVariant& amount,
                                               const QVariant& unit) {
    std::optional<double> new_amount;
    {
        const Json a = variant_to_json(amount);
        if (a.is_number()) {
            const double v = a.get<double>();
            if (!std::isnan(v)) new_amount = v;
        }
    }
    std::optional<std::string> new_unit;
    {
        const Json u = variant_to_json(unit);
        if (u.is_string() && !u.get_ref<const std::string&>().empty()) new_unit = u.get<std::string>();
    }
    const std::string s = to_std(size);
    const std::string m = to_std(modifier);
    bool changed = false;
    // The lookup is tested here because the names come from the caller; when no field is found,
    // that part is skipped.
    if (std::optional<double>* field = state_.seek_modifier_amount(s, m)) {
        // Setting and clearing are handled apart because only two existing numbers can be compared
        // with a tolerance. Clearing an empty field and setting nearly the same amount are both no
        // change.
        if (!new_amount) {
            if (field->has_value()) {
                field->reset();
                changed = true;
            }
        } else if (!field->has_value() || std::abs(*new_amount - **field) > EPSILON) {
            *field = new_amount;
            changed = true;
        }
    }
    if (std::optional<std::string>* field = state_.seek_modifier_unit(s, m)) changed |= assign(*field, new_unit);
    if (changed) {
        emit seek_settings_changed();
        save();
    }
}

// ---- workspace view ----------------------------------------------------------------------------------

WorkspaceViewMap SettingsModel::coerce_workspace_view(const Json& payload) {
    // Gives an empty map for anything but an object and skips entries that are not objects. Flag
    // values are taken by their truth, so 1 is stored as true and 0 as false.
    WorkspaceViewMap out;
    if (!payload.is_object()) return out;
    for (auto it = payload.begin(); it != payload.end(); ++it) {
        if (!it.value().is_object()) continue;
        FlagMap flags;
        for (auto f = it.value().begin(); f != it.value().end(); ++f) flags.set(f.key(), json_truth(f.value()));
        out.set(it.key(), std::move(flags));
    }
    return out;
}

// Replaces the views of all workspaces at once and is used by load(). Flags without a name are
// dropped, and so are workspaces left with no flag, so empty entries do not take part in the
// comparison with the stored map.
bool SettingsModel::update_workspace_view(const WorkspaceViewMap& values, bool emit_signal) {
    WorkspaceViewMap next;
    for (const auto& [key, flags] : values) {
        FlagMap kept;
        for (const auto& [name, on] : flags)
            if (!name.empty()) kept.set(name, on);
        if (!kept.empty()) next.set(key, std::move(kept));
    }
    if (workspace_views_equal(next, state_.workspace_view)) return false;
    state_.workspace_view = next;
    if (emit_signal)
        for (const auto& [key, flags] : next) emit workspace_view_changed(to_q(key), flags_to_variant_map(flags));
    return true;
}

// Merges the given flags into one workspace and leaves its other flags as they are. The work is
// done on a copy, which is stored only if something changed, so an empty or repeated update does
// not even create an entry for the workspace.
bool SettingsModel::update_single_workspace_view(const std::string& workspace_key, const Json& values,
                                                 bool emit_signal) {
    if (workspace_key.empty()) return false;
    const FlagMap* stored = state_.workspace_view.get(workspace_key);
    FlagMap copy = stored ? *stored : FlagMap{};
    bool changed = false;
    if (values.is_object()) {
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key().empty()) continue;
            const bool on = json_truth(it.value());
            const bool* current = copy.get(it.key());
            // A flag that was not stored yet counts as a change even if it is false, because "off"
            // is then remembered as a choice.
            if (!current || *current != on) {
                copy.set(it.key(), on);
                changed = true;
            }
        }
    }
    if (!changed) return false;
    state_.workspace_view.set(workspace_key, copy);
    if (emit_signal) emit workspace_view_changed(to_q(workspace_key), flags_to_variant_map(copy));
    return true;
}

QVariantMap SettingsModel::workspace_view(const QString& workspace_key) const {
    if (workspace_key.isEmpty()) return {};
    const FlagMap* flags = state_.workspace_view.get(to_std(workspace_key));
    return flags ? flags_to_variant_map(*flags) : QVariantMap{};
}

// Shares its name with the method that replaces all workspaces, but merges into a single one and
// saves. The result is the full set of flags of that workspace, not just those passed in.
QVariantMap SettingsModel::update_workspace_view(const QString& workspace_key, const QVariantMap& values) {
    if (update_single_workspace_view(to_std(workspace_key), variant_to_json(QVariant(values)), true)) save();
    return workspace_view(workspace_key);
}

QVariantMap SettingsModel::set_workspace_view_flag(const QString& workspace_key, const QString& flag, bool enabled) {
    // An empty flag name is ignored; the current flags are returned either way.
    if (!flag.isEmpty()) {
        Json values = Json::object();
        values[to_std(flag)] = enabled;
        if (update_single_workspace_view(to_std(workspace_key), values, true)) save();
    }
    return workspace_view(workspace_key);
}

// ---- playback speeds and service address --------------------------------------------------------------

QVariantList SettingsModel::playback_speeds() const {
    QVariantList out;
    for (double speed : PLAYBACK_SPEEDS) out.append(speed);
    return out;
}

QString SettingsModel::api_base_url() const { return to_q(get_api_base_url()); }

void register_settings_model_qml_type() {
    static std::once_flag once;
    // call_once keeps the type from being registered again when this is called repeatedly or from
    // several threads.
    std::call_once(
        once, [] { qmlRegisterType<QmlSettingsModel>(QML_IMPORT_NAME, QML_IMPORT_MAJOR_VERSION, 0, "SettingsModel"); });
}

}  // namespace vlr::models
