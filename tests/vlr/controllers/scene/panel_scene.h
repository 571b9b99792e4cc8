// One panel of the editor's scene in the program's ThemedWindow (see SceneEngine::load_panel), over
// the real workspace controller, made here as the shell makes it: in a scratch folder named after
// the test, with its settings, its theme controller, and a models folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <filesystem>
#include <memory>
#include <string>

#include "scene_harness.h"

#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/theme_controller.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::test::scene {

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes the workspace with `options` (a test that changes them after set-up calls it again
    // before it loads a panel). The transcription controller's models folder is <dir>/models.
    void make_workspace();
    // Loads the panel (see SceneEngine::load_panel) with the workspace offered as "ws", the theme
    // controller as "theme", and `objects`; the window is then `window`.
    bool load_panel(const QString& body, QVariantMap objects = {});
    // Opens a media file through the workspace and waits until it is ready (the analysis audio of
    // every track made); fails the test and returns false when it does not open.
    bool open(const std::filesystem::path& file);
    // Adds a file to the join list through the workspace and waits until it is ready.
    bool add(const std::filesystem::path& file);
    // A child of the workspace, by the name of its QML property.
    QObject* child(const char* property) const;

    std::filesystem::path dir;
    // The scripted parts of the workspace (a recogniser, a repair); set before PanelTest::SetUp or
    // followed by make_workspace().
    controllers::WorkspaceOptions options;
    std::unique_ptr<models::SettingsModel> settings;
    std::unique_ptr<SceneEngine> scene;
    std::unique_ptr<controllers::AppWorkspaceController> workspace;
    std::unique_ptr<controllers::ThemeController> theme;
    QQuickWindow* window = nullptr;
};

// An H.264 + AAC clip made by ffmpeg (test picture and a tone) at 25 fps with a keyframe every second.
std::filesystem::path panel_clip(const std::string& seconds, const std::string& size = "160x120");

}  // namespace vlr::test::scene
