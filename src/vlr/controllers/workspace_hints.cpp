/*
 * Wires the signals of the workspace's models and controllers to the setters of the hint manager,
 * so that each fact is refreshed when its source reports a change. Some slots use the value the
 * signal carries, others read the source again at that moment. One connection feeds the settings
 * model instead, with the milestone of a finished export. Only the frame strip's flag is also set
 * at once; the other facts wait for their first signal.
 */
#include "vlr/controllers/workspace_hints.h"

#include <QVariantMap>

#include "vlr/controllers/transcription_controller.h"
#include "vlr/controllers/transport_controller.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/timeline/timeline_backend.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::controllers {

namespace {

constexpr char CUT_WORKSPACE_KEY[] = "cut";
constexpr char SHOW_FRAME_STRIP[] = "showFrameStrip";
constexpr double ZOOMED_IN_RATIO = 0.99;

}  // namespace

bool timeline_zoomed_in(int view_width, double duration, double seconds_per_pixel) {
    // Without this test a view of width 0 would show 0 seconds and count as zoomed in.
    if (view_width <= 0 || duration <= 0.0) return false;
    // With a duration of 100 seconds the limit is 99: 1000 pixels at 0.1 seconds each show 100 and
    // are not zoomed in, at 0.098 they show 98 and are.
    return seconds_per_pixel * view_width < duration * ZOOMED_IN_RATIO;
}

bool multilingual_selection(const QString& backend, const QString& model_size) {
    // With the backend "local", "small" passes and "small.en" does not; with another backend the
    // size does not matter.
    return backend == QLatin1String("local") && !model_size.endsWith(QLatin1String(".en"));
}

void feed_hints(const HintSources& s) {
    // The slots capture these copied pointers, not `s`: they run long after this call, when the
    // struct behind the reference may be gone.
    models::HintManager* hints = s.hints;
    models::ProjectModel* project = s.project_model;
    models::TimelineBackend* timeline = s.timeline_backend;
    TranscriptionController* transcription = s.transcription;
    TranscriptController* transcript = s.transcript;
    CloudTranscriptionController* cloud = s.cloud_transcription;
    models::PlaybackModel* playback = s.playback_model;
    TransportController* transport = s.transport;

    // This only ever sets the fact to true; no connection here takes it back.
    QObject::connect(timeline, &models::TimelineBackend::mediaReady, hints,
                     [hints] { hints->set_timeline_ready(true); });
    QObject::connect(project, &models::ProjectModel::selection_changed, hints,
                     [hints, project] { hints->set_has_selection(project->get_selection().has_value()); });
    QObject::connect(project, &models::ProjectModel::cuts_changed, hints,
                     [hints](const models::GlobalCutList& cuts) { hints->set_has_cuts(!cuts.empty()); });
    QObject::connect(transcript, &TranscriptController::transcriptSegmentsChanged, hints, [hints, transcript] {
        hints->set_has_transcript(!transcript->state_model()->get_segments().empty());
    });
    QObject::connect(transport, &TransportController::skipCutsEnabledChanged, hints,
                     [hints, transport] { hints->set_skip_cuts_enabled(transport->_get_skipCutsEnabled()); });
    // The transport sends the signal but the playback model holds the state, so the model must be
    // up to date before the signal goes out.
    QObject::connect(transport, &TransportController::playbackStateChanged, hints,
                     [hints, playback] { hints->set_is_playing(playback->is_playing()); });
    QObject::connect(playback, &models::PlaybackModel::loop_enabled_changed, hints,
                     [hints](bool enabled) { hints->set_loop_enabled(enabled); });
    QObject::connect(timeline, &models::TimelineBackend::viewChanged, hints, [hints, timeline] {
        hints->set_is_zoomed_in(
            timeline_zoomed_in(timeline->view_width(), timeline->_get_duration(), timeline->_get_secondsPerPixel()));
    });
    // The fact depends on two properties, hence the connection to both change signals below. A
    // model still being downloaded does not count as downloaded, even if needsDownload is already
    // false.
    const auto model_downloaded = [hints, transcription] {
        hints->set_model_downloaded(!transcription->needsDownload() && !transcription->downloadingModel());
    };
    QObject::connect(transcription, &TranscriptionController::needsDownloadChanged, hints,
                     [hints, transcription] { hints->set_needs_download(transcription->needsDownload()); });
    QObject::connect(transcription, &TranscriptionController::downloadingModelChanged, hints, model_downloaded);
    QObject::connect(transcription, &TranscriptionController::needsDownloadChanged, hints, model_downloaded);
    // The backend and the model size live in two controllers; a change in either one needs a fresh
    // verdict from both values.
    const auto multilingual = [hints, transcription, cloud] {
        hints->set_multilingual_selected(
            multilingual_selection(cloud->transcriptionBackend(), transcription->modelSize()));
    };
    QObject::connect(cloud, &CloudTranscriptionController::transcriptionBackendChanged, hints, multilingual);
    QObject::connect(transcription, &TranscriptionController::modelSizeChanged, hints, multilingual);
    QObject::connect(s.settings_model, &models::SettingsModel::workspace_view_changed, hints,
                     [hints](const QString& key, const QVariantMap& flags) {
                         // The signal names the workspace it concerns; without this test the flags
                         // of another one would overwrite the cut workspace's.
                         if (key == QLatin1String(CUT_WORKSPACE_KEY))
                             hints->set_frame_strip_visible(flags.value(SHOW_FRAME_STRIP).toBool());
                     });
    // The context is the settings model, the only object the slot touches, so this connection does
    // not end with the hint manager.
    QObject::connect(s.export_execution, &models::ExportExecutionModel::export_completed, s.settings_model,
                     [settings = s.settings_model] {
                         settings->record_milestone(QString::fromLatin1(models::MILESTONE_RAN_EXPORT));
                     });

    // The signal reports changes only, so the stored flag is read once here. A missing flag reads
    // as false.
    hints->set_frame_strip_visible(
        s.settings_model->workspace_view(QString::fromLatin1(CUT_WORKSPACE_KEY)).value(SHOW_FRAME_STRIP).toBool());
}

}  // namespace vlr::controllers
