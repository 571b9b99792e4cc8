#include "vlr/controllers/app_workspace_controller.h"

#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/app_workspace_flows.h"
#include "vlr/controllers/cut_workspace_controller.h"
#include "vlr/controllers/export_controller.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/recovery_controller.h"
#include "vlr/controllers/settings_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/cuts/undo_model.h"
#include "vlr/models/cuts/video_timeline_mapper.h"
#include "vlr/models/export/export_configuration_model.h"
#include "vlr/models/export/export_execution_model.h"
#include "vlr/models/export/export_form_model.h"
#include "vlr/models/hints/hint_manager.h"
#include "vlr/models/playback/audio_preview_engine.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/preview/preview_status_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/app_model.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::controllers {

bool audio_disabled_by_platform(const QString&) { return false; }
bool audio_disabled_by_flag(const QString&) { return false; }
bool audio_enabled_from_environment() { return true; }
std::optional<QString> resolve_local_path(const QVariant&) { return std::nullopt; }

const std::map<int, const char*>& AppWorkspaceController::_H264_NAL_NAMES() {
    static const std::map<int, const char*> names;
    return names;
}
const std::map<int, const char*>& AppWorkspaceController::_H265_NAL_NAMES() {
    static const std::map<int, const char*> names;
    return names;
}

AppWorkspaceController::AppWorkspaceController(QQmlApplicationEngine*, models::SettingsModel* settings_model,
                                               QObject* parent, std::optional<bool>)
    : QObject(parent), flows_(make_flows_state()), settings_model_(settings_model) {}
AppWorkspaceController::~AppWorkspaceController() = default;

void AppWorkspaceController::shutdown() {}
void AppWorkspaceController::openMedia(const QString& path) { openMedia(QVariant(path)); }
void AppWorkspaceController::loadProjectFrom(const QString& path) { loadProjectFrom(QVariant(path)); }
QObject* AppWorkspaceController::app_workspace_controller() const { return const_cast<AppWorkspaceController*>(this); }
QObject* AppWorkspaceController::transcription_controller() const { return nullptr; }
QObject* AppWorkspaceController::cut_workspace_controller() const { return nullptr; }
models::TaskManager* AppWorkspaceController::task_manager() const { return nullptr; }

QObject* AppWorkspaceController::_get_projectModel() const { return nullptr; }
QObject* AppWorkspaceController::_get_appModel() const { return nullptr; }
QObject* AppWorkspaceController::_get_timelineBackend() const { return nullptr; }
double AppWorkspaceController::_get_playbackPosition() const { return 0.0; }
QObject* AppWorkspaceController::_get_frameCache() const { return nullptr; }
QObject* AppWorkspaceController::_get_previewStatus() const { return nullptr; }
QObject* AppWorkspaceController::_get_playbackController() const { return nullptr; }
bool AppWorkspaceController::_get_loopEnabled() const { return false; }
QVariantList AppWorkspaceController::_get_loopRange() const { return {}; }
bool AppWorkspaceController::_get_skipCutsEnabled() const { return false; }
QObject* AppWorkspaceController::_get_cutWorkspaceController() const { return nullptr; }
QObject* AppWorkspaceController::_get_exportController() const { return nullptr; }
QObject* AppWorkspaceController::_get_exportFormController() const { return nullptr; }
QObject* AppWorkspaceController::_get_projectIOController() const { return nullptr; }
QObject* AppWorkspaceController::_get_settingsController() const { return nullptr; }
QObject* AppWorkspaceController::_get_settingsModel() const { return nullptr; }
QObject* AppWorkspaceController::_get_transcriptionController() const { return nullptr; }
QObject* AppWorkspaceController::_get_analysisController() const { return nullptr; }
QObject* AppWorkspaceController::_get_recoveryController() const { return nullptr; }
QObject* AppWorkspaceController::_get_hintManager() const { return nullptr; }
double AppWorkspaceController::_get_masterVolume() const { return 1.0; }
bool AppWorkspaceController::_get_muted() const { return false; }
QObject* AppWorkspaceController::_get_exportFormModel() const { return nullptr; }
QObject* AppWorkspaceController::_get_exportExecutionModel() const { return nullptr; }
QObject* AppWorkspaceController::_get_exportConfigurationModel() const { return nullptr; }
QObject* AppWorkspaceController::_get_taskManager() const { return nullptr; }
bool AppWorkspaceController::_get_canUndo() const { return false; }
bool AppWorkspaceController::_get_canRedo() const { return false; }
QString AppWorkspaceController::_get_undoLabel() const { return {}; }
QString AppWorkspaceController::_get_redoLabel() const { return {}; }
QVariantList AppWorkspaceController::_get_undoHistory() const { return {}; }
int AppWorkspaceController::_get_undoCurrentIndex() const { return 0; }
bool AppWorkspaceController::_get_isDevMode() const { return true; }
QString AppWorkspaceController::_get_appVersion() const { return {}; }
bool AppWorkspaceController::_get_playing() const { return false; }
double AppWorkspaceController::_get_playbackSpeed() const { return 1.0; }
double AppWorkspaceController::_get_loadingProgress() const { return -1.0; }
bool AppWorkspaceController::_get_hasVideo() const { return false; }
bool AppWorkspaceController::_get_hwaccelActive() const { return false; }
QString AppWorkspaceController::_get_hwaccelDevice() const { return {}; }
bool AppWorkspaceController::_get_frameStripShowFrameTypes() const { return false; }
bool AppWorkspaceController::_get_timecodeShowFrameTypes() const { return false; }
int AppWorkspaceController::_get_frameStripContextFrames() const { return 4; }
double AppWorkspaceController::_get_videoAspectRatio() const { return 16.0 / 9.0; }
QString AppWorkspaceController::_get_projectPath() const { return {}; }
QString AppWorkspaceController::_get_projectSaveError() const { return {}; }
bool AppWorkspaceController::_get_projectDirty() const { return false; }
QString AppWorkspaceController::_get_projectFileExtension() const { return {}; }
QObject* AppWorkspaceController::_get_joinModel() const { return nullptr; }
bool AppWorkspaceController::_get_hasCuts() const { return false; }
QVariantList AppWorkspaceController::_get_cuts() const { return {}; }

QString AppWorkspaceController::suggestedProjectFileName() { return {}; }
void AppWorkspaceController::setMasterVolume(double) {}
void AppWorkspaceController::setMuted(bool) {}
void AppWorkspaceController::toggleMuted() {}
void AppWorkspaceController::clearSelection() {}
void AppWorkspaceController::markIn() {}
void AppWorkspaceController::markOut() {}
void AppWorkspaceController::markOutExclusive() {}
void AppWorkspaceController::selectAll() {}
void AppWorkspaceController::selectToStart() {}
void AppWorkspaceController::selectToEnd() {}
void AppWorkspaceController::cutBeforePlayhead() {}
void AppWorkspaceController::cutAfterPlayhead() {}
void AppWorkspaceController::addCutRange(double, double) {}
void AppWorkspaceController::removeCutRange(double, double) {}
void AppWorkspaceController::undo() {}
void AppWorkspaceController::redo() {}
void AppWorkspaceController::jumpToHistoryIndex(int) {}
bool AppWorkspaceController::addMedia(const QVariant&) { return false; }
bool AppWorkspaceController::removeMedia(int) { return false; }
bool AppWorkspaceController::reorderMedia(int, int) { return false; }
void AppWorkspaceController::clearMedia() {}
bool AppWorkspaceController::setHeroFile(int) { return false; }
int AppWorkspaceController::joinFileCount() { return 0; }
int AppWorkspaceController::frameIndexAtTime(double) { return 0; }
double AppWorkspaceController::frameTimeForIndex(int) { return 0.0; }
int AppWorkspaceController::frameCount() { return 0; }
bool AppWorkspaceController::isFrameCut(int) { return false; }
bool AppWorkspaceController::isFrameInSelection(int) { return false; }
QString AppWorkspaceController::frameTypeAtIndex(int) { return {}; }
QString AppWorkspaceController::nalTypeAtIndex(int) { return {}; }
int AppWorkspaceController::gopIndexAtFrame(int) { return 0; }
int AppWorkspaceController::fileIndexAtFrame(int) { return 0; }
void AppWorkspaceController::cancelBackgroundWork() {}

void AppWorkspaceController::append_to_join_list(const std::shared_ptr<splicora::MediaContainer>&, const QString&) {}
void AppWorkspaceController::wire_project_signals() {}
void AppWorkspaceController::handle_media_changed(const std::shared_ptr<splicora::MediaContainer>&) {}
void AppWorkspaceController::handle_timeline_media_ready() {}
void AppWorkspaceController::sync_media_status() {}
void AppWorkspaceController::set_media_status(const QString&) {}
void AppWorkspaceController::apply_media_error(const QString&) {}
double AppWorkspaceController::resolve_duration() const { return 0.0; }
void AppWorkspaceController::handle_timeline_state_loaded(const Json&) {}
void AppWorkspaceController::apply_pending_timeline_state() {}
void AppWorkspaceController::handle_time_range_selected(const QVariant&) {}
std::optional<QString> AppWorkspaceController::resolve_media_path(const QVariant& source) {
    return resolve_local_path(source);
}
void AppWorkspaceController::wire_undo_signals() {}
void AppWorkspaceController::performed(const QString&, const QString&) {}
void AppWorkspaceController::wire_join_model() {}
void AppWorkspaceController::wire_hint_manager() {}
void AppWorkspaceController::update_zoom_state() {}
void AppWorkspaceController::update_multilingual_state() {}
void AppWorkspaceController::update_frame_strip_visibility(const QString&, const QVariantMap&) {}
std::optional<double> AppWorkspaceController::global_frame_time(int) const { return std::nullopt; }

void register_app_workspace_controller_qml_type() {}

}  // namespace vlr::controllers
