// What the editing workspace tells its hint manager: the facts the hints' conditions read (media
// ready, selection, cuts, transcript, playback, loop, zoom, model download, multilingual model,
// frame strip), kept up to date from the workspace's models and controllers, and the usage
// milestone of a finished export ("ran_export").
//
//     feed_hints({hints, &project, &timeline, transcription, &playback, &settings, transport, execution});
//
// GUI thread only. Every connection has the hint manager as its context, so it ends with it.
#pragma once

#include <QString>

namespace vlr::models {
class ExportExecutionModel;
class HintManager;
class PlaybackModel;
class ProjectModel;
class SettingsModel;
class TimelineBackend;
}  // namespace vlr::models

namespace vlr::controllers {

class CloudTranscriptionController;
class TranscriptController;
class TranscriptionController;
class TransportController;

// The hint rules: the view shows less than 99 % of the timeline (never without a view width or a
// duration); a local speech model that is not English-only ("*.en") is selected.
bool timeline_zoomed_in(int view_width, double duration, double seconds_per_pixel);
bool multilingual_selection(const QString& backend, const QString& model_size);

struct HintSources {
    models::HintManager* hints;
    models::ProjectModel* project_model;
    models::TimelineBackend* timeline_backend;
    TranscriptionController* transcription;
    TranscriptController* transcript;
    CloudTranscriptionController* cloud_transcription;
    models::PlaybackModel* playback_model;
    models::SettingsModel* settings_model;
    TransportController* transport;
    models::ExportExecutionModel* export_execution;
};
// Connects the sources to the hint manager and hands it the frame strip's current visibility. The
// media change itself reaches the hints through the workspace's attach sequence.
void feed_hints(const HintSources& sources);

}  // namespace vlr::controllers
