// vlr/models/settings: preferences, export presets, milestones and shortcut sets.
//
// The one store of the user's preferences.
//
// SettingsModel keeps every preference in a SettingsState, reads it from "settings.conf" once, at
// construction, and writes the whole record back after every effective change. Every preference
// follows one change protocol: a setter slot hands the value to the key's update operation, which
// normalises it (values are never refused: numbers are clamped, unknown choices replaced by the
// key's fallback), compares it with the stored value and, only when it differs, stores it and
// emits the key's change signal; the setter then saves. Loading runs the same update operations
// with the file's values after coercing each one to its type and default.
//
// For one setter call the order is: the change signal, then the file write, then settings_saved.
// The file is written through a temporary file and an atomic rename; a failed write is logged as a
// warning, leaves the new value in memory and emits no settings_saved. An unreadable or invalid
// settings file is copied aside to the first free name of "settings.conf.bad", "settings.conf.bad.1",
// ... before the defaults replace it; when no copy can be made the store runs on the defaults and
// leaves the file as it is until the user changes a setting.
//
// The scene reaches the settings of the dialog's pages through one object per page
// (GeneralSettings, EditingSettings, TranscriptionSettings and ShortcutSettings, which read and
// write through this store); the store's own slots are the state no page shows (recent projects,
// export preferences and presets, panel visibility). The class has no Qt properties: QML calls the
// getter slots and follows the change signals. Everything runs on the GUI thread, without locks.
#pragma once

#include "vlr/models/settings/settings_state.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <filesystem>
#include <optional>
#include <string>

namespace vlr::models {

class SettingsModel : public QObject {
    Q_OBJECT

public:
    static constexpr int MAX_RECENT_PROJECTS = 8;
    static constexpr int MAX_RECENT_TRANSCRIPTION_LANGUAGES = 10;
    // Appended to the path of a settings file that could not be read before it is replaced (then
    // ".1", ".2", ... when that name is taken).
    static constexpr char BAD_FILE_SUFFIX[] = ".bad";
    static constexpr char MODIFIED_SUFFIX[] = " (modified)";

    // `settings_path`: the settings file; none gives "settings.conf" in the application data
    // directory. `keysets_dir`: the folder of the user keysets; none gives the application data
    // directory's "keysets".
    explicit SettingsModel(std::optional<std::filesystem::path> settings_path = std::nullopt,
                           std::optional<std::filesystem::path> keysets_dir = std::nullopt);
    ~SettingsModel() override;

    // ---- program side -------------------------------------------------------------------------
    const std::filesystem::path& settings_path() const { return settings_path_; }
    // What the user is to be told once about the last reading of the file: that an unreadable file
    // was replaced by the defaults and where its copy is. Empty when there is nothing to tell, and
    // after it has been taken.
    std::string take_reset_notice();
    std::filesystem::path keysets_dir() const;
    QString language() const;
    QString theme() const;

    // Reads the file into the record (every key through its coercion and update operation),
    // saves when anything changed, and ends with settings_loaded.
    void load(bool emit_signals = true);
    // Writes the whole record plus "app_version"; emits settings_saved after a successful write.
    void save();
    // Every field under its own name (nested maps and lists copied).
    QVariantMap to_dict() const;
    // The same as JSON, in field order.
    Json to_json() const { return state_.to_json(); }
    // The current record (read-only).
    const SettingsState& state() const { return state_; }

    QVariantMap window_geometry() const;
    void set_window_geometry(const QString& state, int width, int height, bool emit_signal = true);

    std::optional<QString> telemetry_device_id() const;
    void set_telemetry_device_id(const QString& device_id);

    // ---- static helpers -----------------------------------------------------------------------
    // The key sequence in Qt's native text form; "" for nothing Qt can parse.
    static std::string normalize_shortcut(const std::string& sequence);
    // The "shortcuts" value of a settings file as a keyset (not normalised).
    static Keyset coerce_shortcuts(const Json& value);
    static std::string normalize_preset_name(const Json& name);
    // The member name of VideoExportMode / XMLExportModes that `value` names (a member name in any
    // case with white space around it, a member's value as a number or as decimal text), else
    // `fallback` (returned unchecked).
    static std::string normalize_video_mode(const Json& value, const std::string& fallback);
    static std::string normalize_xml_mode(const Json& value, const std::string& fallback);
    static Json coerce_export_preferences(const Json& value);
    static WorkspaceViewMap coerce_workspace_view(const Json& payload);

    // ---- the settings of the dialog's pages ---------------------------------------------------
    // The scene reaches these through the pages' objects (GeneralSettings, EditingSettings,
    // TranscriptionSettings, ShortcutSettings); the program's controllers call them here.

    // ---- interface language and theme -----------------------------------------------------------
    void set_language(const QString& value);
    void set_theme(const QString& value);

    // ---- shortcuts and keysets ----------------------------------------------------------------
    // The window's commands in the shortcut editor's order, one map each: "id", "label" (in the
    // context "ShortcutActions", untranslated), "target", "method", "args" and "needsMedia" (see
    // command_table.h).
    QVariantList commands() const;
    QString shortcut(const QString& name) const;
    QVariantList shortcuts(const QString& name) const;
    QVariantList set_shortcut(const QString& name, const QString& sequence);
    QVariantList set_shortcuts(const QString& name, const QVariantList& sequences);
    QVariantList add_shortcut(const QString& name, const QString& sequence);
    QVariantList remove_shortcut(const QString& name, const QString& sequence);
    QVariantList available_keysets() const;
    bool apply_keyset(const QString& name);
    QString active_keyset() const;
    bool is_keyset_modified() const;
    QString active_keyset_display_name() const;
    bool save_current_as_keyset(const QString& name);
    bool delete_keyset(const QString& name);
    bool is_builtin_keyset(const QString& name) const;

    // ---- transcription ------------------------------------------------------------------------
    QString transcription_model_size() const;
    void set_transcription_model_size(const QString& value);
    bool transcription_use_gpu() const;
    void set_transcription_use_gpu(bool enabled);
    int transcription_gpu_device() const;
    void set_transcription_gpu_device(int device);
    bool transcription_use_tinydiarize() const;
    void set_transcription_use_tinydiarize(bool enabled);
    QString default_transcription_language() const;
    void set_default_transcription_language(const QString& lang_code);
    QString transcription_backend() const;
    void set_transcription_backend(const QString& value);
    QString transcription_cloud_provider() const;
    void set_transcription_cloud_provider(const QString& value);

    // ---- preview audio ------------------------------------------------------------------------
    double preview_master_volume() const;
    void set_preview_master_volume(double value);
    bool preview_muted() const;
    void set_preview_muted(bool muted);

    // ---- transcript view ----------------------------------------------------------------------
    int transcript_font_size() const;
    void set_transcript_font_size(int size);
    bool transcript_show_timestamps() const;
    void set_transcript_show_timestamps(bool enabled);
    bool transcript_sync_timeline() const;
    void set_transcript_sync_timeline(bool enabled);
    bool transcript_show_popup() const;
    void set_transcript_show_popup(bool enabled);
    bool transcript_select_pauses() const;
    void set_transcript_select_pauses(bool enabled);
    bool transcript_show_speaker_turns() const;
    void set_transcript_show_speaker_turns(bool enabled);

    // ---- timeline -----------------------------------------------------------------------------
    QString default_track_mode() const;
    void set_default_track_mode(const QString& mode);
    int timeline_track_height() const;
    void set_timeline_track_height(int height);

    // ---- translation and model sources --------------------------------------------------------
    QString translation_target_language() const;
    void set_translation_target_language(const QString& lang_code);
    QString model_source_primary() const;
    QString model_source_fallback() const;
    void set_model_source_primary(const QString& source);
    void set_model_source_fallback(const QString& source);

    // ---- recent lists -------------------------------------------------------------------------
    QVariantList recent_transcription_languages() const;
    void add_recent_transcription_language(const QString& lang_code);
    void clear_recent_transcription_languages();

    // ---- first start and consent --------------------------------------------------------------
    // A bool, or a null QVariant (isNull(); QML null) while unset.
    QVariant check_updates_on_startup() const;
    void set_check_updates_on_startup(bool enabled);
    QVariant allow_telemetry() const;
    void set_allow_telemetry(bool enabled);

    // ---- subtitles ----------------------------------------------------------------------------
    int subtitle_max_chars_per_line() const;
    int subtitle_max_lines() const;
    void set_subtitle_max_chars_per_line(int value);
    void set_subtitle_max_lines(int value);
    double subtitle_max_duration() const;
    void set_subtitle_max_duration(double value);

    // ---- hardware decoding --------------------------------------------------------------------
    QString hardware_decoding() const;
    void set_hardware_decoding(const QString& value);
    QVariantList available_hardware_devices() const;

    // ---- milestones and hints -----------------------------------------------------------------
    bool is_milestone_achieved(const QString& milestone_id) const;
    qint64 milestone_timestamp(const QString& milestone_id) const;
    void record_milestone(const QString& milestone_id);
    bool hints_enabled() const;
    void set_hints_enabled(bool enabled);

    // ---- frame strip, timecode and export statistics ------------------------------------------
    bool frame_strip_show_frame_types() const;
    void set_frame_strip_show_frame_types(bool enabled);
    bool timecode_show_frame_types() const;
    void set_timecode_show_frame_types(bool enabled);
    bool show_export_stats() const;
    void set_show_export_stats(bool enabled);
    int frame_strip_context_frames() const;
    void set_frame_strip_context_frames(int count);

    // ---- update dialog, open folder and margins -----------------------------------------------
    QString ignored_update_version() const;
    void set_ignored_update_version(const QString& version);
    QString default_open_folder() const;
    void set_default_open_folder(const QString& folder);
    QString margin_mode() const;
    void set_margin_mode(const QString& mode);
    void reset_milestones();

    // ---- keyboard encoding --------------------------------------------------------------------
    QString encode_shortcut(int key, int modifiers) const;
    // A stored key sequence as the user reads it, in the interface's language ("Strg+Leertaste").
    QString shortcut_display_text(const QString& sequence) const;

    // ---- seek steps ---------------------------------------------------------------------------
    QVariantMap seek_settings() const;
    void set_seek_modifier_settings(const QString& size, const QString& modifier, const QVariant& amount,
                                    const QVariant& unit);

    // ---- playback speeds and service address --------------------------------------------------
    QVariantList playback_speeds() const;
    QString api_base_url() const;

    void set_seek_settings(double small_amount, const QString& small_unit, double medium_amount,
                           const QString& medium_unit, double large_amount, const QString& large_unit);

public slots:
    // The store's own face in the scene: the state no settings page shows.
    // ---- recent projects and the first start ---------------------------------------------------
    // The stored paths that still exist; the others are dropped from the store (signal and save).
    QVariantList recent_projects();
    void add_recent_project(const QString& path);
    void remove_recent_project(const QString& path);
    void clear_recent_projects();
    bool is_first_boot() const;

    // ---- export preferences and presets -------------------------------------------------------
    QVariantMap export_preferences() const;
    QVariantMap export_presets() const;
    QVariantMap set_export_preference(const QString& key, const QVariant& value);
    QVariantMap reset_export_preferences();
    QVariantMap save_export_preset(const QString& name, const QVariantMap& values);
    QVariantMap remove_export_preset(const QString& name);

    // ---- per-workspace panel visibility -------------------------------------------------------
    QVariantMap workspace_view(const QString& workspace_key) const;
    QVariantMap update_workspace_view(const QString& workspace_key, const QVariantMap& values);
    QVariantMap set_workspace_view_flag(const QString& workspace_key, const QString& flag, bool enabled);

signals:
    void language_changed(const QString& language);
    void theme_changed(const QString& theme);
    void window_geometry_changed(const QVariantMap& geometry);
    void shortcut_changed(const QString& name, const QVariantList& sequences);
    void transcription_model_size_changed(const QString& value);
    void transcription_use_gpu_changed(bool enabled);
    void transcription_gpu_device_changed(int device);
    void transcription_use_tinydiarize_changed(bool enabled);
    void frame_strip_show_frame_types_changed(bool enabled);
    void timecode_show_frame_types_changed(bool enabled);
    void show_export_stats_changed(bool enabled);
    void frame_strip_context_frames_changed(int count);
    void default_transcription_language_changed(const QString& lang_code);
    void recent_transcription_languages_changed(const QVariantList& languages);
    void transcription_backend_changed(const QString& value);
    void transcription_cloud_provider_changed(const QString& value);
    void preview_master_volume_changed(double value);
    void preview_muted_changed(bool muted);
    void export_preferences_changed(const QVariantMap& preferences);
    void export_presets_changed(const QVariantMap& presets);
    void workspace_view_changed(const QString& workspace_key, const QVariantMap& flags);
    void seek_settings_changed();
    void transcript_font_size_changed(int size);
    void transcript_show_timestamps_changed(bool enabled);
    void transcript_sync_timeline_changed(bool enabled);
    void transcript_show_popup_changed(bool enabled);
    void transcript_select_pauses_changed(bool enabled);
    void transcript_show_speaker_turns_changed(bool enabled);
    void default_track_mode_changed(const QString& mode);
    void timeline_track_height_changed(int height);
    void translation_target_language_changed(const QString& lang_code);
    void keysets_changed();
    void active_keyset_changed(const QString& name, bool modified);
    void model_source_changed();
    void recent_projects_changed(const QVariantList& projects);
    void check_updates_on_startup_changed(bool enabled);
    void allow_telemetry_changed(bool enabled);
    void subtitle_settings_changed();
    void hardware_decoding_changed(const QString& value);
    void milestone_achieved(const QString& milestone_id, qint64 timestamp);
    void milestones_reset();
    void hints_enabled_changed(bool enabled);
    void ignored_update_version_changed(const QString& version);
    void default_open_folder_changed(const QString& folder);
    void margin_mode_changed(const QString& mode);
    void settings_loaded(const QVariantMap& settings);
    void settings_saved(const QVariantMap& settings);
    // A save that could not be written ("Settings could not be saved: <path>: <reason>"); the file
    // stays as it was and the values stay in effect.
    void settings_save_failed(const QString& message);

private:
    static std::filesystem::path resolve_path(const std::optional<std::filesystem::path>& override_path);
    // Copies an unreadable settings file to the first free ".bad" name; false (logged) when no copy
    // could be made.
    bool keep_unreadable_file_aside();
    // The save that loading makes on its own: skipped while an unreadable file has no copy.
    void save_after_load();

    // Update operations: normalise, compare, store, signal when asked; report a change; never save.
    bool update_language(const std::string& value, bool emit_signal);
    bool update_theme(const std::string& value, bool emit_signal);
    bool update_window_geometry(const std::string& state, std::int64_t width, std::int64_t height, bool emit_signal);
    bool update_shortcuts(const Keyset& values, bool emit_signal);
    bool update_shortcut(const std::string& name, const SequenceList& sequences, bool emit_signal);
    bool ensure_default_shortcuts();
    bool update_transcription_model_size(const std::string& value, bool emit_signal);
    bool update_transcription_use_gpu(bool value, bool emit_signal);
    bool update_transcription_gpu_device(std::int64_t value, bool emit_signal);
    bool update_transcription_use_tinydiarize(bool value, bool emit_signal);
    bool update_default_transcription_language(const std::string& value, bool emit_signal);
    bool update_transcription_backend(const std::string& value, bool emit_signal);
    bool update_transcription_cloud_provider(const std::string& value, bool emit_signal);
    bool update_preview_master_volume(double value, bool emit_signal);
    bool update_preview_muted(bool value, bool emit_signal);
    bool update_transcript_font_size(std::int64_t value, bool emit_signal);
    bool update_transcript_show_timestamps(bool value, bool emit_signal);
    bool update_transcript_sync_timeline(bool value, bool emit_signal);
    bool update_transcript_show_popup(bool value, bool emit_signal);
    bool update_transcript_select_pauses(bool value, bool emit_signal);
    bool update_transcript_show_speaker_turns(bool value, bool emit_signal);
    bool update_default_track_mode(const std::string& value, bool emit_signal);
    bool update_timeline_track_height(std::int64_t value, bool emit_signal);
    bool update_translation_target_language(const std::string& value, bool emit_signal);
    bool update_model_source_primary(const std::string& value, bool emit_signal);
    bool update_model_source_fallback(const std::string& value, bool emit_signal);
    bool update_export_preferences(const Json& values, bool emit_signal);
    bool update_single_export_preference(const std::string& key, const Json& value, bool emit_signal);
    bool reset_export_preferences_state(bool emit_signal);
    bool update_export_preset(const Json& name, const Json& values, bool emit_signal);
    bool remove_export_preset_state(const Json& name, bool emit_signal);
    bool update_seek_settings(double small_amount, const std::string& small_unit, double medium_amount,
                              const std::string& medium_unit, double large_amount, const std::string& large_unit,
                              bool emit_signal);
    bool update_workspace_view(const WorkspaceViewMap& values, bool emit_signal);
    bool update_single_workspace_view(const std::string& workspace_key, const Json& values, bool emit_signal);
    bool update_check_updates_on_startup(bool value, bool emit_signal);
    bool update_allow_telemetry(bool value, bool emit_signal);
    bool update_subtitle_max_chars_per_line(std::int64_t value, bool emit_signal);
    bool update_subtitle_max_lines(std::int64_t value, bool emit_signal);
    bool update_subtitle_max_duration(double value, bool emit_signal);
    bool update_hardware_decoding(const std::string& value, bool emit_signal);
    bool update_hints_enabled(bool value, bool emit_signal);
    bool update_frame_strip_show_frame_types(bool value, bool emit_signal);
    bool update_timecode_show_frame_types(bool value, bool emit_signal);
    bool update_show_export_stats(bool value, bool emit_signal);
    bool update_frame_strip_context_frames(std::int64_t value, bool emit_signal);
    bool update_ignored_update_version(const std::string& value, bool emit_signal);
    bool update_default_open_folder(const std::string& value, bool emit_signal);
    bool update_margin_mode(const std::string& value, bool emit_signal);

    // Export preference normalisers (none changes its arguments).
    Json normalize_export_preferences(const Json& values, const Json* existing) const;
    Json normalize_presets(const Json& payload, const Json* existing) const;
    static Json normalize_single_preset(const Json& values, const Json* existing);
    Json copy_export_preferences() const;
    Json stored_presets() const;

    // The keyset of that name: built-in first, then the user keysets.
    std::optional<Keyset> find_keyset(const std::string& name) const;
    SequenceList stored_or_default_list(const std::string& name) const;

    SettingsState defaults_;
    SettingsState state_;
    std::filesystem::path settings_path_;
    std::optional<std::filesystem::path> keysets_dir_;
    // The settings file could not be read and no copy of it could be made: only a save the user
    // asks for (a change) may write over it.
    bool unreadable_file_unsaved_ = false;
    std::string reset_notice_;
};

// The type QML creates as "SettingsModel" (module "VLR.Models", version 1); it adds nothing and
// uses the default settings file.
class QmlSettingsModel : public SettingsModel {
    Q_OBJECT

public:
    QmlSettingsModel() = default;
};

// Registers QmlSettingsModel as the creatable QML type "SettingsModel" in "VLR.Models" 1.0; safe to
// call more than once.
void register_settings_model_qml_type();

}  // namespace vlr::models
