// The detections panel over the real analysis controller: silence detection on a tone, silence,
// tone clip cuts the silence as one undo step and the timeline draws it; the threshold picker
// shows the clip's levels and hands its threshold back to the panel.
#include <gtest/gtest.h>

#include "cut_scene.h"

namespace vlr::test::scene {
namespace {

struct AnalysisPanelScene : TimelineViewScene {
    void open_with_panel() {
        open(1340, 700);
        window->setProperty("showAnalysis", true);
        ASSERT_NE(wait_for(window, "analysisPanel"), nullptr);
    }
};

TEST_F(AnalysisPanelScene, SilenceDetectionCutsTheSilenceAsOneUndoStep) {
    if (rerun_under_xvfb()) return;
    open_with_panel();
    click(window, item("silenceToolItem"));
    click(window, item("silenceApplyButton"));
    ASSERT_TRUE(spin_until([&] { return !project.get_cuts().empty() && !analysis->busy(); }, 10000));
    // The silence from 2 s to 4 s less the 0.1 s kept on each side.
    const auto cut_list = project.get_cuts();
    ASSERT_EQ(cut_list.size(), 1u);
    EXPECT_NEAR(cut_list[0].first, 2.1, 0.07);
    EXPECT_NEAR(cut_list[0].second, 3.9, 0.07);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undo_label(), "Cut silence (1 cut)");
    EXPECT_EQ(text_of(item("analysisMessage")), "1 section cut");

    QQuickItem* area = item("waveformContentArea");
    QQuickItem* cut = item("cutRange0");
    ASSERT_NE(cut, nullptr);
    const double spp = timeline._get_secondsPerPixel();
    EXPECT_NEAR(cut->mapToItem(area, QPointF(0, 0)).x(), cut_list[0].first / spp, 1.0);
    EXPECT_NEAR(cut->width(), (cut_list[0].second - cut_list[0].first) / spp, 1.0);
    grab(window, "analysis_silence");
}

TEST_F(AnalysisPanelScene, TheResultLineGoesOnceTheCutsChangeAndShowsOnItsOwnTabOnly) {
    if (rerun_under_xvfb()) return;
    open_with_panel();
    const auto run_silence = [&] {
        click(window, item("silenceToolItem"));
        click(window, item("silenceApplyButton"));
        ASSERT_TRUE(spin_until([&] { return !project.get_cuts().empty() && !analysis->busy(); }, 10000));
        settle(window);
        ASSERT_NE(find(window, "analysisMessage"), nullptr);
        EXPECT_EQ(text_of(find(window, "analysisMessage")), "1 section cut");
    };
    run_silence();
    undo.undo();
    settle(window);
    EXPECT_EQ(find(window, "analysisMessage"), nullptr) << "the undone cut is no result any more";
    undo.redo();
    settle(window);
    EXPECT_EQ(find(window, "analysisMessage"), nullptr) << "nor is the redone one";

    undo.undo();
    run_silence();
    click(window, item("speechlessToolItem"));
    EXPECT_EQ(find(window, "analysisMessage"), nullptr) << "the silence result is not the speechless tab's";
    click(window, item("silenceToolItem"));
    EXPECT_NE(find(window, "analysisMessage"), nullptr);
    // Any other cut edit ends it too.
    project.cut_range(0.2, 0.4);
    settle(window);
    EXPECT_EQ(find(window, "analysisMessage"), nullptr);
}

// A long message wraps inside the panel instead of widening it (and with it the side panel).
TEST_F(AnalysisPanelScene, ALongMessageWrapsInsideThePanel) {
    if (rerun_under_xvfb()) return;
    open_with_panel();
    QQuickItem* panel = item("analysisPanel");
    const double width = panel->implicitWidth();
    panel->setProperty("messageTab", 0);
    panel->setProperty("lastError", QString("The speech detection model is missing: ").repeated(8));
    settle(window);
    QQuickItem* message = find(window, "analysisMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(panel->implicitWidth(), width) << "the message widens the panel";
    EXPECT_GT(message->property("lineCount").toInt(), 1) << "it wraps";
    EXPECT_EQ(as_lines(text_layout_problems(window, panel)), "");
}

TEST_F(AnalysisPanelScene, TheThresholdPickerSetsTheSilenceThreshold) {
    if (rerun_under_xvfb()) return;
    open_with_panel();
    click(window, item("silenceToolItem"));
    click(window, item("silenceThresholdPickerButton"));
    QQuickItem* canvas = wait_for(window, "thresholdPickerCanvas");
    ASSERT_NE(canvas, nullptr);
    const QImage levels = grab_item(window, canvas);
    grab(window, "analysis_threshold_picker");
    // Sound in the outer thirds, nothing drawn in the middle one.
    const QColor bar("#4c94ff");
    const int w = levels.width();
    EXPECT_GT(count_near(levels.copy(0, 0, w / 4, levels.height()), bar), 100);
    EXPECT_EQ(count_near(levels.copy(w * 3 / 8, 0, w / 4, levels.height()), bar), 0);

    // Halfway down the 60 dB scale is -30 dB.
    click(window, canvas, 0.5, 0.5);
    EXPECT_EQ(text_of(find(window, "thresholdPickerValue")), "-30.0 dB");
    click(window, item("thresholdPickerApply"));
    EXPECT_EQ(text_of(item("silenceThresholdInput")), "-30.0");
}

TEST_F(AnalysisPanelScene, EveryDetectionFitsThePanelInBothThemes) {
    if (rerun_under_xvfb()) return;
    open_with_panel();
    QQuickItem* panel = item("analysisPanel");
    for (const char* mode : {"light", "dark"}) {
        window->setProperty("themeMode", mode);
        for (const char* tab : {"silenceToolItem", "speechlessToolItem", "blackFramesToolItem"}) {
            click(window, item(tab));
            const std::string name = std::string("analysis_") + tab + "_" + mode;
            grab(window, name);
            EXPECT_EQ(as_lines(text_layout_problems(window, panel)), "") << name;
        }
    }
}

}  // namespace
}  // namespace vlr::test::scene
