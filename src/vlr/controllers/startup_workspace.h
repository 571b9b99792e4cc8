// What start-up hands over to the editing workspace: the file given on the command line, and the
// one-time stop at quit. The workspace controller implements this; until it exists, start-up runs
// with LoggingStartupWorkspace, which only records the requests in the log.
#pragma once

#include <QString>

namespace vlr::controllers {

class StartupWorkspace {
public:
    virtual ~StartupWorkspace() = default;

    // Opens a media file (or a folder) given as an absolute filesystem path.
    virtual void openMedia(const QString& path) = 0;
    // Opens a project file given as an absolute filesystem path.
    virtual void loadProjectFrom(const QString& path) = 0;
    // Stops the workspace; called once, when the application quits.
    virtual void shutdown() = 0;
};

// Stand-in used while there is no editing workspace: logs each request at warning level on
// "vlr.controllers.startup_workspace" and opens nothing.
class LoggingStartupWorkspace : public StartupWorkspace {
public:
    void openMedia(const QString& path) override;
    void loadProjectFrom(const QString& path) override;
    void shutdown() override;
};

}  // namespace vlr::controllers
