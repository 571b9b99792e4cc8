// vlr/models/settings: the settings dialog's "General" page.
//
// GeneralSettings is the scene's face of the start-up and privacy choices, the hints, hardware
// decoding, the frame strip's and the timecode's view options, the export statistics and the
// transcript's view options. It keeps nothing itself: every getter reads the settings store, every
// setter hands the value to the store (which normalises, stores, signals and saves), and the page's
// change signals follow the store's.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace vlr::models {

class SettingsModel;

class GeneralSettings : public QObject {
    Q_OBJECT
    // The view settings the preview and the frame strip follow.
    Q_PROPERTY(
        bool frameStripShowFrameTypes READ frame_strip_show_frame_types NOTIFY frame_strip_show_frame_types_changed)
    Q_PROPERTY(bool timecodeShowFrameTypes READ timecode_show_frame_types NOTIFY timecode_show_frame_types_changed)
    Q_PROPERTY(int frameStripContextFrames READ frame_strip_context_frames NOTIFY frame_strip_context_frames_changed)

public:
    // `store` outlives the page.
    explicit GeneralSettings(SettingsModel* store, QObject* parent = nullptr);

public slots:
    // ---- start-up and privacy -----------------------------------------------------------------
    // A bool, or a null QVariant (QML null) while the user has not answered.
    QVariant check_updates_on_startup() const;
    void set_check_updates_on_startup(bool enabled);
    QVariant allow_telemetry() const;
    void set_allow_telemetry(bool enabled);
    bool hints_enabled() const;
    void set_hints_enabled(bool enabled);
    // Forgets every achieved milestone, so that all hints show again.
    void reset_milestones();

    // ---- video --------------------------------------------------------------------------------
    QString hardware_decoding() const;
    void set_hardware_decoding(const QString& value);
    // The choices of the hardware decoding box: {"value", "label"} maps, "off" and "auto" first.
    QVariantList available_hardware_devices() const;
    bool frame_strip_show_frame_types() const;
    void set_frame_strip_show_frame_types(bool enabled);
    bool timecode_show_frame_types() const;
    void set_timecode_show_frame_types(bool enabled);
    int frame_strip_context_frames() const;
    void set_frame_strip_context_frames(int count);
    bool show_export_stats() const;
    void set_show_export_stats(bool enabled);

    // ---- transcript ---------------------------------------------------------------------------
    int transcript_font_size() const;
    void set_transcript_font_size(int size);
    bool transcript_show_timestamps() const;
    void set_transcript_show_timestamps(bool enabled);
    bool transcript_show_speaker_turns() const;
    void set_transcript_show_speaker_turns(bool enabled);
    bool transcript_sync_timeline() const;
    void set_transcript_sync_timeline(bool enabled);
    bool transcript_select_pauses() const;
    void set_transcript_select_pauses(bool enabled);
    // The selection's buttons over the transcript (toggled from the transcript's own menu).
    bool transcript_show_popup() const;
    void set_transcript_show_popup(bool enabled);

signals:
    void check_updates_on_startup_changed(bool enabled);
    void allow_telemetry_changed(bool enabled);
    void hints_enabled_changed(bool enabled);
    void milestones_reset();
    void hardware_decoding_changed(const QString& value);
    void frame_strip_show_frame_types_changed(bool enabled);
    void timecode_show_frame_types_changed(bool enabled);
    void frame_strip_context_frames_changed(int count);
    void show_export_stats_changed(bool enabled);
    void transcript_font_size_changed(int size);
    void transcript_show_timestamps_changed(bool enabled);
    void transcript_show_speaker_turns_changed(bool enabled);
    void transcript_sync_timeline_changed(bool enabled);
    void transcript_select_pauses_changed(bool enabled);
    void transcript_show_popup_changed(bool enabled);

private:
    SettingsModel* store_;
};

}  // namespace vlr::models
