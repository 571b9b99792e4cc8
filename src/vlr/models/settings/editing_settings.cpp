/*
 * Passes the calls of the settings page straight to the settings store and repeats the store's
 * change signals as its own. A changed value travels from a setter into the store, and comes back
 * to listeners through the connections made in the constructor. Since no value is cached here, a
 * getter returns what the store holds at that moment.
 */
#include "vlr/models/settings/editing_settings.h"

#include "vlr/models/settings/settings_model.h"

namespace vlr::models {

EditingSettings::EditingSettings(SettingsModel* store, QObject* parent) : QObject(parent), store_(store) {
    // Each connection joins signal to signal, so no slot is needed and the arguments pass on
    // unchanged. A setter below emits nothing itself; without these lines, listeners of the page
    // would miss the change.
    connect(store_, &SettingsModel::seek_settings_changed, this, &EditingSettings::seek_settings_changed);
    connect(store_, &SettingsModel::default_track_mode_changed, this, &EditingSettings::default_track_mode_changed);
    connect(store_, &SettingsModel::timeline_track_height_changed, this,
            &EditingSettings::timeline_track_height_changed);
}

QVariantMap EditingSettings::seek_settings() const { return store_->seek_settings(); }

void EditingSettings::set_seek_settings(double small_amount, const QString& small_unit, double medium_amount,
                                        const QString& medium_unit, double large_amount, const QString& large_unit) {
    store_->set_seek_settings(small_amount, small_unit, medium_amount, medium_unit, large_amount, large_unit);
}

void EditingSettings::set_seek_modifier_settings(const QString& size, const QString& modifier, const QVariant& amount,
                                                 const QVariant& unit) {
    // Amount and unit stay QVariant up to the store, so that a null still arrives there as null;
    // converting them to a number or text here would lose the "clear this part" meaning.
    store_->set_seek_modifier_settings(size, modifier, amount, unit);
}

// The page has no change signal for the speeds, so a view that shows them has to call this again
// to see a different list.
QVariantList EditingSettings::playback_speeds() const { return store_->playback_speeds(); }

QString EditingSettings::default_track_mode() const { return store_->default_track_mode(); }
void EditingSettings::set_default_track_mode(const QString& mode) { store_->set_default_track_mode(mode); }
int EditingSettings::timeline_track_height() const { return store_->timeline_track_height(); }
void EditingSettings::set_timeline_track_height(int height) { store_->set_timeline_track_height(height); }

}  // namespace vlr::models
