// What start-up hands over to the editing workspace: the file given on the command line, the
// objects of the workspace that the scene receives, and the stop at quit. The workspace controller
// (AppWorkspaceController) implements this.
#pragma once

#include <QObject>
#include <QString>

namespace vlr::controllers {

class StartupWorkspace {
public:
    virtual ~StartupWorkspace() = default;

    // Opens a media file (or a folder) given as an absolute filesystem path.
    virtual void openMedia(const QString& path) = 0;
    // Opens a project file given as an absolute filesystem path.
    virtual void loadProjectFrom(const QString& path) = 0;
    // Sets the selection to the range [start, end] in seconds (a time range chosen in the transcript).
    virtual void setSelectionRange(double start, double end) = 0;
    // Stops the workspace: once when the application quits, and again when the shell goes or the
    // process exits while the workspace exists, so it must be harmless to repeat.
    virtual void shutdown() = 0;

    // The objects the scene receives (not owned by the caller; null while the workspace has none):
    // the workspace controller and its transcription controller as initial properties of the root
    // (the scene reaches every other controller through the workspace controller's properties).
    virtual QObject* app_workspace_controller() const { return nullptr; }
    virtual QObject* transcription_controller() const { return nullptr; }
    // The transcript's controller, whose time ranges chosen in the transcript become the selection.
    virtual QObject* transcript_controller() const { return nullptr; }
};

}  // namespace vlr::controllers
