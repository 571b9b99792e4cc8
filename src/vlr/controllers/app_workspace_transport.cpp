// Transport, loop and selection commands.
#include "vlr/controllers/app_workspace_controller.h"

namespace vlr::controllers {

bool AppWorkspaceController::play() { return false; }  // filled in by the loading and export work
bool AppWorkspaceController::pause() { return false; }  // filled in by the loading and export work
void AppWorkspaceController::togglePlayback() {}  // filled in by the loading and export work
void AppWorkspaceController::restart() {}  // filled in by the loading and export work
void AppWorkspaceController::seekToTime(double) {}  // filled in by the loading and export work
void AppWorkspaceController::seekRelative(const QString&, int) {}  // filled in by the loading and export work
void AppWorkspaceController::seekRelative(const QString&, int, const QString&) {}  // filled in by the loading and export work
void AppWorkspaceController::setPlaybackSpeed(double) {}  // filled in by the loading and export work
void AppWorkspaceController::loopSelectionRange(double, double) {}  // filled in by the loading and export work
void AppWorkspaceController::clearLoop() {}  // filled in by the loading and export work
void AppWorkspaceController::setLoopEnabled(bool) {}  // filled in by the loading and export work
void AppWorkspaceController::setSkipCutsEnabled(bool) {}  // filled in by the loading and export work
void AppWorkspaceController::toggleSkipCuts() {}  // filled in by the loading and export work
void AppWorkspaceController::setSelectionRange(double, double) {}  // filled in by the loading and export work

}  // namespace vlr::controllers
