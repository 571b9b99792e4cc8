// The whole program's scene as the shell starts it: the main controller with the real AppRoot.qml
// of the source tree, its own settings file and the default workspace.
#pragma once

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "scene_harness.h"
#include "support/fixtures.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/controllers/main_controller.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::test::scene {

struct AppScene {
    // Hints stay off unless asked for, so that they cover nothing a test looks at. `prepare` may
    // change the settings before the shell starts (after the defaults below).
    // `reuse`, when given, is the folder of an earlier scene: the program starts again over its
    // settings file, as after a restart. `workspace`, when given, makes the editing workspace with
    // these scripted parts (a recogniser, a repair) instead of the program's own. `initial_file` is
    // the file named on the command line, opened once the window is shown.
    explicit AppScene(const std::string& name, bool hints = false,
                      const std::function<void(models::SettingsModel&)>& prepare = {},
                      const std::filesystem::path& reuse = {},
                      std::optional<controllers::WorkspaceOptions> workspace = std::nullopt,
                      std::optional<QString> initial_file = std::nullopt)
        : dir(reuse.empty() ? scratch_dir(name) : reuse), settings(dir / "settings.conf", dir / "keysets") {
        use_the_programs_style();
        // Not a first start: no consent questions, nothing asked of the network.
        settings.set_check_updates_on_startup(false);
        settings.set_allow_telemetry(false);
        settings.set_hints_enabled(hints);
        if (prepare) prepare(settings);
        controllers::MainController::Options options;
        options.qml_path = QString::fromStdString(qml_dir().string());
        options.resource_dir = QString::fromStdString(resources(dir).string());
        options.settings = &settings;
        options.initial_file = std::move(initial_file);
        if (workspace) {
            engine = std::make_unique<QQmlApplicationEngine>();
            options.engine = engine.get();
            options.workspace = std::make_unique<controllers::AppWorkspaceController>(engine.get(), &settings, nullptr,
                                                                                      std::move(*workspace));
        }
        shell = std::make_unique<controllers::MainController>(qobject_cast<QGuiApplication*>(qApp), std::move(options));
        window = qobject_cast<QQuickWindow*>(shell->root_object());
    }
    // The program's resource folder as the installed program has it: the images of the source tree
    // and the translations the build compiled, so that a test can switch the language.
    static std::filesystem::path resources(const std::filesystem::path& dir) {
        const auto folder = dir / "resources";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::filesystem::create_directory_symlink(source_dir() / "images", folder / "images", ec);
        std::filesystem::create_directory_symlink(binary_dir() / "translations", folder / "translations", ec);
        return folder;
    }
    // The editing workspace the window works on.
    controllers::AppWorkspaceController* workspace() const {
        return window ? qobject_cast<controllers::AppWorkspaceController*>(
                            window->property("appWorkspaceController").value<QObject*>())
                      : nullptr;
    }
    ~AppScene() {
        if (shell) shell->shutdown();
    }

    std::filesystem::path dir;
    models::SettingsModel settings;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<controllers::MainController> shell;
    QQuickWindow* window = nullptr;
};

}  // namespace vlr::test::scene
