// What the playback model drives of the audio preview: the play state, jumps of the playhead and
// speed changes. All calls are made on the GUI thread and complete before they return.
#pragma once

namespace vlr::models {

class AudioPreviewDriver {
public:
    virtual ~AudioPreviewDriver() = default;

    // Starts the sound output when playing, stops it otherwise.
    virtual void on_play_state_changed(bool playing) = 0;
    // Restarts the audio at a global time in seconds; queued audio is dropped.
    virtual void seek(double time_value) = 0;
    // The new speed multiplier; the audio restarts at `current_position` (global seconds).
    virtual void on_playback_speed_changed(double speed, double current_position) = 0;
};

}  // namespace vlr::models
