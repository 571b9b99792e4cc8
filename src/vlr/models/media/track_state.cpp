#include "vlr/models/media/track_state.h"

namespace vlr::models {

namespace {

// max(0.0, min(8.0, volume)) with 8.0 as the first operand of the minimum, so NaN gives 8.0.
double clamp_volume(double volume) {
    const double upper = volume < TRACK_VOLUME_MAX ? volume : TRACK_VOLUME_MAX;
    return upper > TRACK_VOLUME_MIN ? upper : TRACK_VOLUME_MIN;
}

}  // namespace

QString default_track_label(int index) { return QStringLiteral("Track ") + QString::number(index + 1); }

TrackState::TrackState(int index, const TrackStateInit& init, QObject* parent)
    : QObject(parent),
      index_(index),
      muted_(init.muted),
      volume_(init.volume),
      color_(init.color),
      selected_for_transcript_(init.selected_for_transcript),
      label_(init.label.isEmpty() ? default_track_label(index) : init.label),
      collapsed_(init.collapsed) {}

void TrackState::_set_volume(double volume) {
    const double clamped = clamp_volume(volume);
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
