// Export start: the single-file path through the export controller and the joined-file export.
#include "vlr/controllers/app_workspace_controller.h"

#include "splicora/misc_data.h"

namespace vlr::controllers {

bool AppWorkspaceController::beginExport() { return false; }  // filled in by the loading and export work
void AppWorkspaceController::cancelExport() {}  // filled in by the loading and export work
bool AppWorkspaceController::exportTimelineXml() { return false; }  // filled in by the loading and export work
bool AppWorkspaceController::begin_join_export() { return false; }  // filled in by the loading and export work
splicora::AudioExportSettings AppWorkspaceController::get_mix_export_settings(const splicora::MediaContainer&) const { return {}; }  // filled in by the loading and export work
splicora::AudioExportSettings AppWorkspaceController::get_auto_mix_export_settings_for_format(const QString&, const splicora::MediaContainer&) const { return {}; }  // filled in by the loading and export work

}  // namespace vlr::controllers
