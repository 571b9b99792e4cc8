// vlr/models/settings: the settings dialog's "Editing" page.
//
// EditingSettings is the scene's face of moving around and of the timeline: how far the step and
// jump keys move the playhead, the playback speeds, which tracks a new timeline shows and how tall
// a track is. It keeps nothing itself: the getters read the settings store, the setters hand the
// values to it (it normalises, stores, signals and saves), and the page's signals follow the store's.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace vlr::models {

class SettingsModel;

class EditingSettings : public QObject {
    Q_OBJECT

public:
    // `store` outlives the page.
    explicit EditingSettings(SettingsModel* store, QObject* parent = nullptr);

public slots:
    // ---- seek steps ---------------------------------------------------------------------------
    // The three plain steps ("small_amount", "small_unit", ... "large_unit") and their Shift and
    // Ctrl variants ("small_shift_amount", ...; null while unset).
    QVariantMap seek_settings() const;
    void set_seek_settings(double small_amount, const QString& small_unit, double medium_amount,
                           const QString& medium_unit, double large_amount, const QString& large_unit);
    // One Shift or Ctrl variant; a null amount or unit clears that part.
    void set_seek_modifier_settings(const QString& size, const QString& modifier, const QVariant& amount,
                                    const QVariant& unit);
    QVariantList playback_speeds() const;

    // ---- timeline -----------------------------------------------------------------------------
    QString default_track_mode() const;
    void set_default_track_mode(const QString& mode);
    int timeline_track_height() const;
    void set_timeline_track_height(int height);

signals:
    void seek_settings_changed();
    void default_track_mode_changed(const QString& mode);
    void timeline_track_height_changed(int height);

private:
    SettingsModel* store_;
};

}  // namespace vlr::models
