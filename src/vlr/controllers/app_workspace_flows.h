// State of the workspace's media loading, project restore, transport and export beyond the fields
// of the controller's header. Private to the controller's sources.
#pragma once

#include "vlr/controllers/app_workspace_controller.h"

namespace vlr::controllers {

struct AppWorkspaceController::FlowsState {};  // filled in by the loading and export work

}  // namespace vlr::controllers
