// What the user sets for one audio track of the open media: volume, mute, colour, label,
// transcript selection and collapsed row, plus the fixed index and the level at which the track
// currently enters the mix.
//
// A TrackState never has a Qt parent; it is shared (std::shared_ptr) between the audio tracks
// model's map and the track's analysed-track record. GUI thread only. Every setter compares the
// new value (after the volume clamp) with the stored one and emits its own signal only on a change.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

namespace vlr::models {

inline constexpr double TRACK_VOLUME_MIN = 0.0;
inline constexpr double TRACK_VOLUME_MAX = 8.0;

// Constructor values other than the index; designated initialisers name them.
struct TrackStateInit {
    bool muted = false;
    double volume = 1.0;  // a value that is not a finite number gives 1.0
    std::optional<QColor> color;
    bool selected_for_transcript = true;
    QString label;  // empty: "Track " followed by index + 1
    bool collapsed = false;
};

// "Track " followed by index + 1.
QString default_track_label(int index);

class TrackState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int index READ _get_index CONSTANT)
    Q_PROPERTY(double volume READ _get_volume WRITE _set_volume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ _get_muted WRITE _set_muted NOTIFY mutedChanged)
    Q_PROPERTY(QColor color READ _get_color WRITE set_color_property NOTIFY colorChanged)
    Q_PROPERTY(bool selectedForTranscript READ _get_selected_for_transcript WRITE _set_selected_for_transcript NOTIFY
                   selectedForTranscriptChanged)
    Q_PROPERTY(QString label READ _get_label WRITE _set_label NOTIFY labelChanged)
    Q_PROPERTY(bool collapsed READ _get_collapsed WRITE _set_collapsed NOTIFY collapsedChanged)

public:
    explicit TrackState(int index, const TrackStateInit& init = {}, QObject* parent = nullptr);

    int _get_index() const { return index_; }
    double _get_volume() const { return volume_; }
    bool _get_muted() const { return muted_; }
    // The stored colour, or an invalid QColor when none is stored.
    QColor _get_color() const { return color_.value_or(QColor()); }
    bool _get_selected_for_transcript() const { return selected_for_transcript_; }
    QString _get_label() const { return label_; }
    bool _get_collapsed() const { return collapsed_; }

    // Clamped to 0.0 .. 8.0; a value that is not a finite number leaves the volume unchanged.
    void _set_volume(double volume);
    void _set_muted(bool muted);
    // None and an invalid colour are different stored values (as given); both read back invalid.
    void _set_color(const std::optional<QColor>& color);
    void _set_selected_for_transcript(bool selected);
    // Stored unchanged; an empty text stays empty.
    void _set_label(const QString& label);
    void _set_collapsed(bool collapsed);

    // The track's volume times the global mix level, muted or not; written by the audio tracks model
    // each time it builds the mix levels. Plain value: no signal, no check.
    double level_ignoring_mute = 1.0;

signals:
    void volumeChanged();
    void mutedChanged();
    void colorChanged();
    void selectedForTranscriptChanged();
    void labelChanged();
    void collapsedChanged();

private:
    void set_color_property(const QColor& color) { _set_color(color); }

    int index_;
    bool muted_;
    double volume_;
    std::optional<QColor> color_;
    bool selected_for_transcript_;
    QString label_;
    bool collapsed_;
};

}  // namespace vlr::models
