// Media loading: single-file opens in the background and the join-list addition's results.
#include "vlr/controllers/app_workspace_controller.h"

#include "vlr/controllers/app_workspace_flows.h"

namespace vlr::controllers {

bool AppWorkspaceController::openMedia(const QVariant&) { return false; }  // filled in by the loading and export work
void AppWorkspaceController::closeMedia() {}  // filled in by the loading and export work
void AppWorkspaceController::cancel_pending_media_load() {}  // filled in by the loading and export work
QVariant AppWorkspaceController::create_media_container(const QString&) { return {}; }  // filled in by the loading and export work
void AppWorkspaceController::on_media_container_created(const QVariant&) {}  // filled in by the loading and export work
void AppWorkspaceController::on_media_container_error(const QVariant&) {}  // filled in by the loading and export work
void AppWorkspaceController::on_join_container_created(const QVariant&) {}  // filled in by the loading and export work
void AppWorkspaceController::on_join_container_error(const QVariant&) {}  // filled in by the loading and export work
void AppWorkspaceController::FlowsStateDeleter::operator()(FlowsState* state) const { delete state; }  // filled in by the loading and export work
std::unique_ptr<AppWorkspaceController::FlowsState, AppWorkspaceController::FlowsStateDeleter> AppWorkspaceController::make_flows_state() { return std::unique_ptr<FlowsState, FlowsStateDeleter>(new FlowsState()); }  // filled in by the loading and export work

}  // namespace vlr::controllers
