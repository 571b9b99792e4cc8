// The record of every persisted user preference (one field per key of the settings file
// "settings.conf", each with its default), the constants of the settings store, and the small
// value helpers the settings modules share (insertion-ordered maps, truth and equality of JSON
// values the way the settings files have always compared them, and the JSON/QVariant bridge used
// at the QML boundary).
#pragma once

#include "vlr/core/json_io.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlr::models {

// A small string-keyed map that keeps its entries in insertion order, like the mappings the
// settings files and keysets are made of. Replacing a value keeps the entry's place; new keys go to
// the end. Lookups are linear: these maps hold a few dozen entries at most.

template <typename V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) set(item.first, item.second);
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }

    const_iterator find(std::string_view key) const {
        return std::find_if(items_.begin(), items_.end(), [&](const value_type& e) { return e.first == key; });
    }
    iterator find(std::string_view key) {
        return std::find_if(items_.begin(), items_.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(std::string_view key) const { return find(key) != items_.end(); }

    // The value of `key`, or nullptr.
    const V* get(std::string_view key) const {
        auto it = find(key);
        return it == items_.end() ? nullptr : &it->second;
    }
    V* get(std::string_view key) {
        auto it = find(key);
        return it == items_.end() ? nullptr : &it->second;
    }

    void set(std::string_view key, V value) {
        if (auto it = find(key); it != items_.end())
            it->second = std::move(value);
        else
            items_.emplace_back(std::string(key), std::move(value));
    }

    bool erase(std::string_view key) {
        auto it = find(key);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }

    // Equal as mappings: the same keys with equal values, whatever their order.
    bool same_entries(const OrderedMap& other) const {
        if (size() != other.size()) return false;
        for (const auto& [key, value] : items_) {
            const V* theirs = other.get(key);
            if (!theirs || !(*theirs == value)) return false;
        }
        return true;
    }

    // Equal entry by entry, in order.
    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    std::vector<value_type> items_;
};

// Key sequences of one action, the first being the primary one.
using SequenceList = std::vector<std::string>;
// Action id to its key sequences: the shape of the `shortcuts` setting and of every keyset.
using Keyset = OrderedMap<SequenceList>;
// Flag name to on/off, for one workspace of the user interface.
using FlagMap = OrderedMap<bool>;
// Workspace key to its flags.
using WorkspaceViewMap = OrderedMap<FlagMap>;
// Milestone id to the Unix time (whole seconds) at which it was first reached.
using MilestoneMap = OrderedMap<std::int64_t>;

inline constexpr char QML_IMPORT_NAME[] = "VLR.Models";
inline constexpr int QML_IMPORT_MAJOR_VERSION = 1;

inline constexpr int DEFAULT_WINDOW_WIDTH = 1280;
inline constexpr int DEFAULT_WINDOW_HEIGHT = 720;
inline constexpr int MIN_WINDOW_WIDTH = 320;
inline constexpr int MIN_WINDOW_HEIGHT = 200;
inline constexpr double DEFAULT_PREVIEW_VOLUME = 1.0;
inline constexpr double VOLUME_EPSILON = 1e-09;
inline constexpr double EPSILON = 1e-09;
inline constexpr char DEFAULT_XML_MODE[] = "OTIO";
inline constexpr char DEFAULT_VIDEO_MODE[] = "SPLICORA";
inline constexpr char DEFAULT_VIDEO_ENCODER[] = "copy";
inline constexpr int DEFAULT_VIDEO_QUALITY_INDEX = 1;
inline constexpr std::array<std::string_view, 2> ALLOWED_THEMES = {"dark", "light"};
inline constexpr std::array<double, 17> PLAYBACK_SPEEDS = {0.25, 0.5,  0.75, 1.0,  1.25, 1.5,  1.75, 2.0, 2.25,
                                                           2.5,  2.75, 3.0,  3.25, 3.5,  3.75, 4.0,  8.0};

inline constexpr char DEFAULT_KEYSET_NAME[] = "VLR Default";

// Keys of the export preferences mapping.
inline constexpr char EXPORT_SEGMENT_MODE[] = "segment_mode";
inline constexpr char EXPORT_MIX_ENABLED[] = "mix_enabled";
inline constexpr char EXPORT_VIDEO_QUALITY_INDEX[] = "video_quality_index";
inline constexpr char EXPORT_VIDEO_ENCODER_OVERRIDE[] = "video_encoder_override";
inline constexpr char EXPORT_XML_MODE[] = "xml_mode";
inline constexpr char EXPORT_VIDEO_MODE[] = "video_mode";
// Presets only: the output format (extension without the dot).
inline constexpr char EXPORT_OUTPUT_FORMAT[] = "output_format";
inline constexpr char EXPORT_TAB_INDEX[] = "export_tab_index";
inline constexpr char EXPORT_PRESETS[] = "presets";

// A new default export preferences mapping: eight entries in their fixed order.
Json default_export_preferences();

// "State container for persisted user settings." Constructed with every field at its default;
// containers are fresh for every record.
struct SettingsState {
    std::string language = "en";
    std::string theme;  // the default theme of this run (system_theme.h)
    std::string window_state = "maximized";
    int window_width = DEFAULT_WINDOW_WIDTH;
    int window_height = DEFAULT_WINDOW_HEIGHT;
    double preview_master_volume = DEFAULT_PREVIEW_VOLUME;
    bool preview_muted = false;
    Keyset shortcuts;
    std::string transcription_model_size = "base";
    bool transcription_use_gpu = true;
    int transcription_gpu_device = 0;
    bool transcription_use_tinydiarize = false;
    std::string default_transcription_language;
    std::vector<std::string> recent_transcription_languages;
    std::string transcription_backend = "local";
    std::string transcription_cloud_provider = "elevenlabs";
    Json export_preferences = default_export_preferences();
    double seek_small_amount = 1.0;
    std::string seek_small_unit = "frames";
    double seek_medium_amount = 3.0;
    std::string seek_medium_unit = "seconds";
    double seek_large_amount = 30.0;
    std::string seek_large_unit = "seconds";
    std::optional<double> seek_small_shift_amount;
    std::optional<std::string> seek_small_shift_unit;
    std::optional<double> seek_medium_shift_amount;
    std::optional<std::string> seek_medium_shift_unit;
    std::optional<double> seek_large_shift_amount;
    std::optional<std::string> seek_large_shift_unit;
    std::optional<double> seek_small_ctrl_amount;
    std::optional<std::string> seek_small_ctrl_unit;
    std::optional<double> seek_medium_ctrl_amount;
    std::optional<std::string> seek_medium_ctrl_unit;
    std::optional<double> seek_large_ctrl_amount;
    std::optional<std::string> seek_large_ctrl_unit;
    WorkspaceViewMap workspace_view;
    int transcript_font_size = 14;
    bool transcript_show_timestamps = true;
    bool transcript_sync_timeline = true;
    bool transcript_show_popup = true;
    bool transcript_select_pauses = true;
    bool transcript_show_speaker_turns = true;
    std::string default_track_mode = "all";
    int timeline_track_height = 72;
    std::string active_keyset = DEFAULT_KEYSET_NAME;
    std::string translation_target_language = "en";
    std::string model_source_primary = "huggingface";
    std::string model_source_fallback = "vlr_production";
    std::vector<std::string> recent_projects;
    std::optional<bool> check_updates_on_startup;
    std::optional<bool> allow_telemetry;
    std::optional<std::string> telemetry_device_id;
    int subtitle_max_chars_per_line = 50;
    int subtitle_max_lines = 2;
    double subtitle_max_duration = 7.0;
    std::string hardware_decoding = "off";
    MilestoneMap milestones;
    bool hints_enabled = true;
    bool frame_strip_show_frame_types = false;
    bool timecode_show_frame_types = false;
    bool show_export_stats = false;
    int frame_strip_context_frames = 4;
    std::string ignored_update_version;
    std::string default_open_folder;
    std::string margin_mode = "normal";

    SettingsState();

    // Field by field; maps compare regardless of their order, numbers by value.
    bool operator==(const SettingsState& other) const;

    // Every field under its own name, in declaration order (65 members), as new JSON values.
    Json to_json() const;

    // The modifier variant fields "seek_<size>_<modifier>_amount" / "_unit"; nullptr unless size
    // is "small", "medium" or "large" and modifier "shift" or "ctrl" (exact case).
    std::optional<double>* seek_modifier_amount(std::string_view size, std::string_view modifier);
    std::optional<std::string>* seek_modifier_unit(std::string_view size, std::string_view modifier);
};

// Number of members of SettingsState::to_json().
inline constexpr std::size_t SETTINGS_KEY_COUNT = 65;

// ---- value helpers ------------------------------------------------------------------------------

// Truth of a value: vlr::json_truth of the JSON layer.
using vlr::json_truth;

// Equality by value: objects regardless of member order, numbers by their value whatever their
// kind (1 equals 1.0, true equals 1), everything else exactly.
bool json_equal(const Json& a, const Json& b);

// The text without white space (Unicode white space included) at both ends.
std::string strip_text(std::string_view text);
// strip_text, then lower-cased.
std::string strip_lower_text(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool is_valid_utf8(std::string_view bytes);

// The text of a non-text value where one is needed: integers in decimal, floats in their shortest
// form, other values as compact JSON. Texts are returned unchanged.
std::string json_text(const Json& value);

// JSON to QVariant and back. Null is the null QVariant (std::nullptr_t, seen by QML as null);
// objects become QVariantMap, arrays QVariantList, integers qint64 (int when it fits), floats
// double. QVariant values of other types go through QJsonValue; invalid variants become null.
QVariant json_to_variant(const Json& value);
Json variant_to_json(const QVariant& value);
QVariantMap json_to_variant_map(const Json& object);
QVariant null_variant();

QVariantList to_variant_list(const std::vector<std::string>& items);
QVariantMap flags_to_variant_map(const FlagMap& flags);

}  // namespace vlr::models
