/*
 * Forwards reads and writes of the general settings to the shared settings store and relays the
 * store's change signals to whoever listens to this page. The constructor sets up the whole relay
 * once; after that a setter's effect is seen by calling the store, whose signal then comes out
 * again as the page's signal of the same name. A change made through another user of the same
 * store is relayed in the same way. No setting is held here, so there is nothing to keep in step
 * with the store.
 */
#include "vlr/models/settings/general_settings.h"

#include "vlr/models/settings/settings_model.h"

namespace vlr::models {

// The store must not be null: the methods below use store_ without a check. A new setting with a
// change signal needs its own connection here, besides its getter and setter. The page is the
// receiver in each connection, so Qt drops the connections when the page is destroyed, even though
// the store lives on.
GeneralSettings::GeneralSettings(SettingsModel* store, QObject* parent) : QObject(parent), store_(store) {
    connect(store_, &SettingsModel::check_updates_on_startup_changed, this,
            &GeneralSettings::check_updates_on_startup_changed);
    connect(store_, &SettingsModel::allow_telemetry_changed, this, &GeneralSettings::allow_telemetry_changed);
    connect(store_, &SettingsModel::hints_enabled_changed, this, &GeneralSettings::hints_enabled_changed);
    // This relays an event, not a value: it carries no argument, and listeners have to read again
    // whatever depends on the milestones.
    connect(store_, &SettingsModel::milestones_reset, this, &GeneralSettings::milestones_reset);
    connect(store_, &SettingsModel::hardware_decoding_changed, this, &GeneralSettings::hardware_decoding_changed);
    // This signal and the next two are the NOTIFY signals of the page's three Q_PROPERTYs. QML
    // bindings on those properties are evaluated again only when the signals fire, so without the
    // relay they would go on showing the old value.
    connect(store_, &SettingsModel::frame_strip_show_frame_types_changed, this,
            &GeneralSettings::frame_strip_show_frame_types_changed);
    connect(store_, &SettingsModel::timecode_show_frame_types_changed, this,
            &GeneralSettings::timecode_show_frame_types_changed);
    connect(store_, &SettingsModel::frame_strip_context_frames_changed, this,
            &GeneralSettings::frame_strip_context_frames_changed);
    connect(store_, &SettingsModel::show_export_stats_changed, this, &GeneralSettings::show_export_stats_changed);
    connect(store_, &SettingsModel::transcript_font_size_changed, this, &GeneralSettings::transcript_font_size_changed);
    connect(store_, &SettingsModel::transcript_show_timestamps_changed, this,
            &GeneralSettings::transcript_show_timestamps_changed);
    connect(store_, &SettingsModel::transcript_show_speaker_turns_changed, this,
            &GeneralSettings::transcript_show_speaker_turns_changed);
    connect(store_, &SettingsModel::transcript_sync_timeline_changed, this,
            &GeneralSettings::transcript_sync_timeline_changed);
    connect(store_, &SettingsModel::transcript_select_pauses_changed, this,
            &GeneralSettings::transcript_select_pauses_changed);
    connect(store_, &SettingsModel::transcript_show_popup_changed, this,
            &GeneralSettings::transcript_show_popup_changed);
}

// The result is a QVariant and not a bool so that "not answered yet" stays distinct from "no".
// Converting the null to bool would give false and hide the difference. The setter takes a plain
// bool, so an answer can be changed through this page but not returned to unanswered.
QVariant GeneralSettings::check_updates_on_startup() const { return store_->check_updates_on_startup(); }
void GeneralSettings::set_check_updates_on_startup(bool enabled) { store_->set_check_updates_on_startup(enabled); }
// The same three states apply here: null, true or false.
QVariant GeneralSettings::allow_telemetry() const { return store_->allow_telemetry(); }
void GeneralSettings::set_allow_telemetry(bool enabled) { store_->set_allow_telemetry(enabled); }
bool GeneralSettings::hints_enabled() const { return store_->hints_enabled(); }
void GeneralSettings::set_hints_enabled(bool enabled) { store_->set_hints_enabled(enabled); }
// Nothing is emitted here; listeners hear of the reset through the store's milestones_reset
// signal, relayed by the constructor.
void GeneralSettings::reset_milestones() { store_->reset_milestones(); }

QString GeneralSettings::hardware_decoding() const { return store_->hardware_decoding(); }
// The text goes on unchecked, so whether a value is acceptable is decided by the store and not on
// this page.
void GeneralSettings::set_hardware_decoding(const QString& value) { store_->set_hardware_decoding(value); }
// The list has no change signal on this page, so a view gets the choices of the moment it asks.
QVariantList GeneralSettings::available_hardware_devices() const { return store_->available_hardware_devices(); }
// This is the READ function of frameStripShowFrameTypes. The property has no WRITE function, so
// QML changes the value by calling the setter slot; assigning to the property does not work.
bool GeneralSettings::frame_strip_show_frame_types() const { return store_->frame_strip_show_frame_types(); }
void GeneralSettings::set_frame_strip_show_frame_types(bool enabled) {
    store_->set_frame_strip_show_frame_types(enabled);
}
bool GeneralSettings::timecode_show_frame_types() const { return store_->timecode_show_frame_types(); }
void GeneralSettings::set_timecode_show_frame_types(bool enabled) { store_->set_timecode_show_frame_types(enabled); }
int GeneralSettings::frame_strip_context_frames() const { return store_->frame_strip_context_frames(); }
// The count is passed on without a range check here. Read it back through the getter to learn the
// value in force, since the store may have normalised it.
void GeneralSettings::set_frame_strip_context_frames(int count) { store_->set_frame_strip_context_frames(count); }
bool GeneralSettings::show_export_stats() const { return store_->show_export_stats(); }
void GeneralSettings::set_show_export_stats(bool enabled) { store_->set_show_export_stats(enabled); }

int GeneralSettings::transcript_font_size() const { return store_->transcript_font_size(); }
// As with the context frames, the page sets no limits of its own on the size.
void GeneralSettings::set_transcript_font_size(int size) { store_->set_transcript_font_size(size); }
bool GeneralSettings::transcript_show_timestamps() const { return store_->transcript_show_timestamps(); }
void GeneralSettings::set_transcript_show_timestamps(bool enabled) { store_->set_transcript_show_timestamps(enabled); }
bool GeneralSettings::transcript_show_speaker_turns() const { return store_->transcript_show_speaker_turns(); }
void GeneralSettings::set_transcript_show_speaker_turns(bool enabled) {
    store_->set_transcript_show_speaker_turns(enabled);
}
bool GeneralSettings::transcript_sync_timeline() const { return store_->transcript_sync_timeline(); }
void GeneralSettings::set_transcript_sync_timeline(bool enabled) { store_->set_transcript_sync_timeline(enabled); }
bool GeneralSettings::transcript_select_pauses() const { return store_->transcript_select_pauses(); }
void GeneralSettings::set_transcript_select_pauses(bool enabled) { store_->set_transcript_select_pauses(enabled); }
bool GeneralSettings::transcript_show_popup() const { return store_->transcript_show_popup(); }
// The transcript's menu and the settings page can both end up in the same store value, so a switch
// made in one place reaches the other through transcript_show_popup_changed.
void GeneralSettings::set_transcript_show_popup(bool enabled) { store_->set_transcript_show_popup(enabled); }

}  // namespace vlr::models
