// Project open and save, and the deferred restore of a project's state once its media is attached.
#include "vlr/controllers/app_workspace_controller.h"

namespace vlr::controllers {

bool AppWorkspaceController::saveProject() { return false; }  // filled in by the loading and export work
bool AppWorkspaceController::saveProjectTo(const QVariant&) { return false; }  // filled in by the loading and export work
bool AppWorkspaceController::loadProjectFrom(const QVariant&) { return false; }  // filled in by the loading and export work
void AppWorkspaceController::handle_project_media_load_requested(const QString&, const Json&) {}  // filled in by the loading and export work
void AppWorkspaceController::on_media_container_created_with_state(const QVariant&) {}  // filled in by the loading and export work
void AppWorkspaceController::on_media_container_error_with_state(const QVariant&) {}  // filled in by the loading and export work
void AppWorkspaceController::apply_deferred_project_state(const Json&) {}  // filled in by the loading and export work

}  // namespace vlr::controllers
