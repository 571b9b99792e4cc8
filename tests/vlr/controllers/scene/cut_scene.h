// The cut page's timeline, toolbar and detections over the real timeline backend, cut controller
// and analysis controller of a project with a generated clip. The workspace controller is stood in
// for by a small object with the members these views call.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QQuickItem>

#include <memory>
#include <vector>

#include "scene_harness.h"
#include "support/fixtures.h"
#include "support/qt_support.h"
#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/cut_workspace_controller.h"
#include "vlr/models/cuts/undo_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/app_model.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::test::scene {

// What the timeline and its toolbar read of the workspace controller.
class TimelineWorkspace : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* timelineBackend MEMBER timeline_backend CONSTANT)
    Q_PROPERTY(QObject* cutWorkspaceController MEMBER cut_controller CONSTANT)
    Q_PROPERTY(QObject* analysisController MEMBER analysis_controller CONSTANT)
    Q_PROPERTY(bool hasVideo MEMBER has_video CONSTANT)
    Q_PROPERTY(QObject* joinModel READ join_model CONSTANT)
    Q_PROPERTY(double mediaDuration MEMBER media_duration CONSTANT)
    Q_PROPERTY(bool playing MEMBER playing CONSTANT)
    Q_PROPERTY(bool hasCuts READ has_cuts NOTIFY cutsChanged)

public:
    QObject* timeline_backend = nullptr;
    QObject* cut_controller = nullptr;
    QObject* analysis_controller = nullptr;
    bool has_video = false;
    models::ProjectModel* project = nullptr;
    double media_duration = 0.0;
    bool playing = false;
    std::vector<double> seeks;

    bool has_cuts() const { return project && !project->get_cuts().empty(); }
    QObject* join_model() const { return project ? project->join_model() : nullptr; }

public slots:
    void seekToTime(double t) { seeks.push_back(t); }
    void markIn() {}
    void markOut() {}
    void cutBeforePlayhead() {}
    void cutAfterPlayhead() {}
    bool removeMedia(int index) { return project->remove_media(index); }
    bool reorderMedia(int from, int to) { return project->reorder_media(from, to); }
    bool setHeroFile(int index) { return project->join_model()->set_hero_index(index); }

signals:
    void cutsChanged();
    void requestFitToView();
};

inline constexpr char CUT_SCENE[] = R"(
import QtQuick
import QtQuick.Controls
import "timeline"
import "cut"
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
    return ffmpeg_fixture(
               "scene_tone_silence_tone_6s.m4a",
               {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000:duration=2", "-f", "lavfi", "-i",
                "anullsrc=r=16000:cl=mono:d=2", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000:duration=2",
                "-filter_complex", "[0:a]volume=4[a];[2:a]volume=4[c];[a][1:a][c]concat=n=3:v=0:a=1", "-c:a", "aac"})
        .string();
}

struct TimelineViewScene : ::testing::Test {
    std::filesystem::path dir = scratch_dir("scene_timeline");
    models::SettingsModel settings{dir / "settings.conf", dir / "keysets"};
    models::ProjectModel project;
    models::TimelineBackend timeline;
    models::UndoManager undo;
    models::TaskManager tasks;
    std::unique_ptr<controllers::CutWorkspaceController> cuts;
    std::unique_ptr<controllers::AnalysisController> analysis;
    TimelineWorkspace workspace;
    SceneEngine scene;
    QQuickWindow* window = nullptr;

    ~TimelineViewScene() override {
        if (analysis) analysis->cancel_analysis();
        tasks.shutdown();
    }

    void open(int width = 1000, int height = 260) {
        timeline.set_settings_model(&settings);
        timeline.set_task_manager(&tasks);
        analysis = std::make_unique<controllers::AnalysisController>(&project, &tasks, nullptr, &undo);
        QObject::connect(&project, &models::ProjectModel::media_changed, analysis.get(),
                         [a = analysis.get()] { a->on_project_media_changed(); });
        cuts = std::make_unique<controllers::CutWorkspaceController>(
            &project, &timeline, controllers::CutWorkspaceOptions{.undo_manager = &undo, .settings_model = &settings});
        timeline.set_join_model(project.join_model());
        ASSERT_TRUE(project.open_media(tone_silence_tone()));
        ASSERT_TRUE(spin_until([&] { return timeline._get_status() == "ready"; }, 10000));
        workspace.timeline_backend = &timeline;
        workspace.cut_controller = cuts.get();
        workspace.analysis_controller = analysis.get();
        workspace.project = &project;
        workspace.media_duration = timeline._get_duration();
        QObject::connect(&project, &models::ProjectModel::cuts_changed, &workspace, &TimelineWorkspace::cutsChanged);
        window = scene.load_text(CUT_SCENE, {{"workspace", QVariant::fromValue<QObject*>(&workspace)}});
        ASSERT_NE(window, nullptr);
        show(window, width, height);
        ASSERT_TRUE(spin_until([&] { return timeline.view_width() > 0; }));
    }
    QQuickItem* item(const char* name) {
        QQuickItem* found = wait_for(window, name, 2000);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The time under a fraction of the waveform area's width.
    double time_at(double fraction) {
        QQuickItem* area = item("waveformContentArea");
        return timeline._get_timeOffset() + area->width() * fraction * timeline._get_secondsPerPixel();
    }
};

}  // namespace vlr::test::scene
