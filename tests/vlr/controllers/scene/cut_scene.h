// The cut page's timeline, toolbar, source-file list and detections over the real workspace
// controller (its timeline backend, cut controller and analysis controller) with a generated clip.
#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QVariant>

#include <memory>

#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/app_workspace_controller.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::test::scene {

// The workspace is handed in when the scene is loaded. The toolbar is wired to the timeline view
// below it. The source list and the analysis panel both take the right-hand 340 pixels and start
// hidden; showing either narrows the column by that width, so a test should show one of them at a
// time. The themeMode property drives the shared theme through a binding.
inline constexpr char CUT_SCENE[] = R"(
import QtQuick
import QtQuick.Controls
import "timeline"
import "cuts"
import "analysis"
import "common"
ThemedWindow {
    id: root
    property var workspace: null
    Column {
        width: root.width - (root.showAnalysis || root.showSources ? 340 : 0)
        height: root.height
        CutToolbar { width: parent.width; workspace: root.workspace; timeline: view }
        TimelineView { id: view; width: parent.width; height: 160; workspace: root.workspace }
    }
    SourceFileList {
        objectName: "sourceFiles"
        x: root.width - width; y: 0; width: 340; workspace: root.workspace; visible: root.showSources
    }
    property bool showSources: false
    property string themeMode: "light"
    Binding { target: Theme; property: "mode"; value: root.themeMode }
    color: Theme.window
    AnalysisPanel { x: root.width - width; y: 0; width: 340; height: root.height; workspace: root.workspace; visible: root.showAnalysis }
    property bool showAnalysis: false
}
)";

// 2 s of tone, 2 s of silence, 2 s of tone: one AAC track.
inline std::string tone_silence_tone() {
    // The two tones are amplified by 4, while the silent input goes straight into the join. The
    // three inputs share one sample rate, so the parts join at 2 s and 4 s without resampling.
    return ffmpeg_fixture(
               "scene_tone_silence_tone_6s.m4a",
               {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000:duration=2", "-f", "lavfi", "-i",
                "anullsrc=r=16000:cl=mono:d=2", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000:duration=2",
                "-filter_complex", "[0:a]volume=4[a];[2:a]volume=4[c];[a][1:a][c]concat=n=3:v=0:a=1", "-c:a", "aac"})
        .string();
}

// The references bind to objects inside the workspace, so workspace must stay declared before
// them, and they are valid only while it lives. The workspace in turn is built from the scene's
// engine and the settings above it.
struct TimelineViewScene : ::testing::Test {
    std::filesystem::path dir = scratch_dir("scene_timeline");
    models::SettingsModel settings{dir / "settings.conf", dir / "keysets"};
    std::unique_ptr<SceneEngine> scene = std::make_unique<SceneEngine>();
    std::unique_ptr<controllers::AppWorkspaceController> workspace =
        std::make_unique<controllers::AppWorkspaceController>(scene->engine(), &settings, nullptr,
                                                              controllers::WorkspaceOptions{.audio_enabled = false});
    models::ProjectModel& project = *workspace->project_model();
    models::TimelineBackend& timeline = *workspace->timeline_backend();
    models::UndoManager& undo = *workspace->undo_manager();
    controllers::AnalysisController* analysis = workspace->analysis_controller();
    QQuickWindow* window = nullptr;

    // Member destruction alone would take the workspace down before the scene, since it is
    // declared later. The scene is reset by hand first, so that no QML binding is left looking at
    // a workspace that is shutting down.
    ~TimelineViewScene() override {
        window = nullptr;
        scene.reset();
        workspace->shutdown();
    }

    // A failed assertion leaves only this function, so a caller has to check for fatal failures
    // before it uses window. The clip is ready before the scene is loaded, so the views start on a
    // finished timeline.
    void open(int width = 1000, int height = 260) {
        ASSERT_TRUE(workspace->media_session()->openMedia(QVariant(QString::fromStdString(tone_silence_tone()))));
        ASSERT_TRUE(spin_until([&] { return workspace->media_session()->_get_mediaStatus() == "ready"; }, 10000))
            << workspace->media_session()->_get_mediaStatus().toStdString() << " "
            << workspace->media_session()->_get_mediaError().toStdString();
        ASSERT_EQ(timeline._get_status(), "ready");
        window = scene->load_text(CUT_SCENE, {{"workspace", QVariant::fromValue<QObject*>(workspace.get())}});
        ASSERT_NE(window, nullptr);
        show(window, width, height);
        // The timeline learns its width from the laid-out view. Until then there is no scale for
        // turning pixels into times.
        ASSERT_TRUE(spin_until([&] { return timeline.view_width() > 0; }));
    }
    // A missing item is recorded as a failure and still returned as null, so the caller must not
    // use it unchecked.
    QQuickItem* item(const char* name) {
        QQuickItem* found = wait_for(window, name, 2000);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The time under a fraction of the waveform area's width.
    double time_at(double fraction) {
        QQuickItem* area = item("waveformContentArea");
        // Offset plus pixels times scale: with an offset of 0, an area 1000 pixels wide and 0.006
        // s per pixel, the fraction 0.5 gives 3 s.
        return timeline._get_timeOffset() + area->width() * fraction * timeline._get_secondsPerPixel();
    }
};

}  // namespace vlr::test::scene
