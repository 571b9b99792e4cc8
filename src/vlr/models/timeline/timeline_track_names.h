// vlr/models/timeline: what the timeline offers the export form: the names the user gave the audio tracks, and a signal
// that they may have changed. The timeline backend implements it.
#pragma once

#include <QObject>

#include <optional>
#include <string>

namespace vlr::models {

class TimelineTrackNames : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // The user's name for that audio track (from 0); none when the track keeps its default label or
    // has no state. Never fails for an index without a track.
    virtual std::optional<std::string> get_track_name(int track_index) const = 0;

signals:
    // The per-track data were rebuilt (names, mutes, volumes, media changes, ...).
    void trackDataChanged();
};

}  // namespace vlr::models
