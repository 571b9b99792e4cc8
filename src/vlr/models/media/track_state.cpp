/*
 * Keeps one audio track's user settings and announces a change after storing it, so a slot that
 * reads the property back already sees the new value. The constructor fills the fields without a
 * signal.
 */
#include "vlr/models/media/track_state.h"

#include <algorithm>
#include <cmath>

namespace vlr::models {

namespace {

// A finite volume clamped to TRACK_VOLUME_MIN .. TRACK_VOLUME_MAX; a value that is not a finite number
// (a slider glitch, a damaged project value) gives `current`, so it never turns into full gain.
double clamp_volume(double volume, double current) {
    // This test comes first because std::clamp hands NaN back unchanged and would turn positive
    // infinity into the maximum. With 1.5 stored, 20 gives 8.0, -3 gives 0.0 and infinity gives
    // 1.5.
    if (!std::isfinite(volume)) return current;
    return std::clamp(volume, TRACK_VOLUME_MIN, TRACK_VOLUME_MAX);
}

}  // namespace

QString default_track_label(int index) { return QStringLiteral("Track ") + QString::number(index + 1); }

TrackState::TrackState(int index, const TrackStateInit& init, QObject* parent)
    : QObject(parent),
      index_(index),
      muted_(init.muted),
      volume_(std::isfinite(init.volume) ? init.volume : 1.0),
      color_(init.color),
      selected_for_transcript_(init.selected_for_transcript),
      label_(init.label.isEmpty() ? default_track_label(index) : init.label),
      collapsed_(init.collapsed) {}

void TrackState::_set_volume(double volume) {
    const double clamped = clamp_volume(volume, volume_);
    // The clamped value is the one compared: at 8.0 a request for 12 also clamps to 8.0 and emits
    // nothing.
    if (clamped == volume_) return;
    volume_ = clamped;
    emit volumeChanged();
}

void TrackState::_set_muted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    emit mutedChanged();
}

void TrackState::_set_color(const std::optional<QColor>& color) {
    if (color == color_) return;
    color_ = color;
    emit colorChanged();
}

void TrackState::_set_selected_for_transcript(bool selected) {
    if (selected == selected_for_transcript_) return;
    selected_for_transcript_ = selected;
    emit selectedForTranscriptChanged();
}

void TrackState::_set_label(const QString& label) {
    if (label == label_) return;
    label_ = label;
    emit labelChanged();
}

void TrackState::_set_collapsed(bool collapsed) {
    if (collapsed == collapsed_) return;
    collapsed_ = collapsed;
    emit collapsedChanged();
}

}  // namespace vlr::models
