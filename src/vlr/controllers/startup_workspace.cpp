/*
 * Answers each request meant for an editing workspace with a logged warning that names the path or
 * range, and opens nothing.
 */
#include "vlr/controllers/startup_workspace.h"

#include "splicora/logging.h"

namespace vlr::controllers {
namespace {

const splicora::logging::Logger log("vlr.controllers.startup_workspace");

}  // namespace

void LoggingStartupWorkspace::openMedia(const QString& path) {
    log.warning("No editing workspace available; media not opened: %s", qUtf8Printable(path));
}

void LoggingStartupWorkspace::loadProjectFrom(const QString& path) {
    log.warning("No editing workspace available; project not opened: %s", qUtf8Printable(path));
}

void LoggingStartupWorkspace::setSelectionRange(double start, double end) {
    log.warning("No editing workspace available; selection %.3f-%.3f not set", start, end);
}

// Nothing was opened or started, so there is nothing to stop and repeated calls change nothing.
void LoggingStartupWorkspace::shutdown() {}

}  // namespace vlr::controllers
