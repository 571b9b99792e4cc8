// What the project file needs of the owners of its other sections: the export form
// ("export_settings"), the timeline ("timeline", through its audio tracks model) and the
// transcription workflow ("transcript"). Those subsystems implement these interfaces; the project
// I/O controller keeps plain references to them. All calls are made on the GUI thread.
#pragma once

#include "vlr/core/json_io.h"
#include "vlr/models/cuts/undo_manager.h"

namespace vlr::models {

class AudioTracksModel;

class ExportSettingsSection {
public:
    virtual ~ExportSettingsSection() = default;
    // The export form's current state as a new map; changes nothing.
    virtual Json save_state() const = 0;
    // Restores the export form from an "export_settings" map as loaded.
    virtual void load_state(const Json& state) = 0;
};

class TimelineSection {
public:
    virtual ~TimelineSection() = default;
    // The per-track state of the open media (its serialize_state is the "timeline" section); null
    // while there is none.
    virtual AudioTracksModel* audio_tracks_model() const = 0;
};

class TranscriptSection {
public:
    virtual ~TranscriptSection() = default;
    // An empty map while a transcription runs or no segments are held; otherwise {"segments",
    // "embed_subtitles", "current_translation_view"}. Changes nothing.
    virtual Json save_state() const = 0;
    // Restores the transcript from a "transcript" map as loaded.
    virtual void load_state(const Json& state) = 0;
    // What puts a saved transcript decision of the undo history back in place (the
    // "transcript_decision" parts of combined undo values); by default such parts change nothing.
    virtual UndoApplier decision_undo_applier() {
        return [](const UndoStatePtr&) {};
    }
    // What puts a whole saved transcript of the undo history back in place (the values of the
    // "transcript" commands); by default such values change nothing.
    virtual UndoApplier transcript_undo_applier() {
        return [](const UndoStatePtr&) {};
    }
};

}  // namespace vlr::models
