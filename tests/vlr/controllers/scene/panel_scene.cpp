/*
 * Gives each panel test a scratch folder, settings, a QML scene, a theme controller and a
 * workspace, and steers that workspace through media loading. The workspace and theme reach the
 * panel as plain QObject pointers, so a panel must be loaded after the workspace it shows is made.
 * Media calls return before loading ends, so the helpers wait on the media session's status and
 * report a refusal or a failed load as a test failure.
 */
#include "panel_scene.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QVariant>

#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/transcription_controller.h"

namespace vlr::test::scene {

namespace fs = std::filesystem;

fs::path panel_clip(const std::string& seconds, const std::string& size) {
    // The name carries both arguments, so clips of different length or size never share a file:
    // "2" with "160x120" gives scene_panels_2s_160x120.mp4, 50 frames at 25 fps.
    return ffmpeg_fixture("scene_panels_" + seconds + "s_" + size + ".mp4",
                          {"-f",       "lavfi",   "-i",       "testsrc2=size=" + size + ":rate=25:duration=" + seconds,
                           "-f",       "lavfi",   "-i",       "sine=frequency=440:duration=" + seconds,
                           "-c:v",     "libx264", "-preset",  "veryfast",
                           "-bf",      "0",       "-g",       "25",
                           "-pix_fmt", "yuv420p", "-c:a",     "aac",
                           "-ar",      "48000",   "-shortest"});
}

void PanelTest::SetUp() {
    dir = scratch_dir(std::string("scene_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "models");
    settings = std::make_unique<models::SettingsModel>(dir / "settings.conf", dir / "keysets");
    scene = std::make_unique<SceneEngine>();
    theme = std::make_unique<controllers::ThemeController>(qGuiApp, settings.get());
    // Comes after settings and scene, whose raw pointers the workspace is given.
    make_workspace();
}

void PanelTest::make_workspace() {
    // Null on the call from SetUp; on a later call the old workspace is shut down and destroyed
    // before its successor is built on the same engine and settings.
    if (workspace) workspace->shutdown();
    workspace.reset();
    // Works on a copy, so a repeated call wraps the test's own transcription hook and not the
    // wrapper from the call before.
    controllers::WorkspaceOptions made = options;
    made.audio_enabled = false;
    made.transcription = [this, adjust = options.transcription](controllers::TranscriptionControllerOptions& o) {
        o.models_root = (dir / "models").string();
        o.diagnostic_log = [](const std::string&) {};
        // Runs last so that a test can override the two values above; calling an empty
        // std::function would throw.
        if (adjust) adjust(o);
    };
    workspace = std::make_unique<controllers::AppWorkspaceController>(scene->engine(), settings.get(), nullptr, made);
    // A range chosen in the transcript becomes the selection, as the shell connects it.
    QObject::connect(workspace->transcript(), &controllers::TranscriptController::time_range_selected, workspace.get(),
                     [ws = workspace.get()](const QVariant& range) {
                         const QVariantList pair = range.toList();
                         // A list of any other length leaves the selection alone; [1.5, 4.0]
                         // selects from 1.5 to 4.0.
                         if (pair.size() == 2) ws->cuts()->setSelectionRange(pair[0].toDouble(), pair[1].toDouble());
                     });
}

void PanelTest::TearDown() {
    window = nullptr;
    // The scene goes before the objects its panel's bindings refer to. The settings are left to
    // the fixture's destructor and so outlive the workspace and theme.
    scene.reset();
    if (workspace) workspace->shutdown();
    theme.reset();
    workspace.reset();
}

bool PanelTest::load_panel(const QString& body, QVariantMap objects) {
    // insert replaces an existing key, so a caller's own "ws" or "theme" is overridden.
    objects.insert("ws", QVariant::fromValue<QObject*>(workspace.get()));
    objects.insert("theme", QVariant::fromValue<QObject*>(theme.get()));
    window = scene->load_panel(body, objects);
    return window != nullptr;
}

bool PanelTest::open(const fs::path& file) {
    if (!workspace->media_session()->openMedia(QVariant(QString::fromStdString(file.string())))) {
        ADD_FAILURE() << "the workspace refused " << file;
        return false;
    }
    const auto status = [&] { return workspace->media_session()->_get_mediaStatus(); };
    // An error ends the wait early; the second check then tells ready from both error and timeout.
    if (!spin_until([&] { return status() == "ready" || status() == "error"; }, 20000) || status() != "ready") {
        ADD_FAILURE() << file << ": " << status().toStdString() << " "
                      << workspace->media_session()->_get_mediaError().toStdString();
        return false;
    }
    return true;
}

bool PanelTest::add(const fs::path& file) {
    const int before = workspace->media_session()->joinFileCount();
    if (!workspace->media_session()->addMedia(QVariant(QString::fromStdString(file.string())))) {
        ADD_FAILURE() << "the workspace refused " << file;
        return false;
    }
    // The status may still be "ready" from the earlier file, so the count must grow too: with one
    // file joined, this waits for two. An error does not cut this wait short.
    if (!spin_until(
            [&] {
                return workspace->media_session()->joinFileCount() > before &&
                       workspace->media_session()->_get_mediaStatus() == "ready";
            },
            20000)) {
        ADD_FAILURE() << file << " did not join: " << workspace->media_session()->_get_mediaStatus().toStdString()
                      << " " << workspace->media_session()->_get_mediaError().toStdString();
        return false;
    }
    return true;
}

// Gives null when the property is unknown or holds no QObject.
QObject* PanelTest::child(const char* property) const { return workspace->property(property).value<QObject*>(); }

}  // namespace vlr::test::scene
