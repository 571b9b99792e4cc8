// Viewport and zoom: clamps, fit to view, the no-op guard, zoom steps and centring.
#include <gtest/gtest.h>

#include "support/qt_support.h"
#include "timeline_fixtures.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/settings/settings_model.h"

namespace vlr::models {
namespace {

using test_timeline::BackendSignals;

// A backend following a join list of one 100-second file, without a project (no rows).
struct HundredSeconds : ::testing::Test {
    JoinModel join;
    TimelineBackend timeline;

    void SetUp() override {
        timeline.set_join_model(&join);
        ASSERT_TRUE(join.add_file(test_timeline::tone_file("100")));
        ASSERT_DOUBLE_EQ(timeline._get_duration(), 100.0);
    }
};

TEST_F(HundredSeconds, FirstReportFitsTheWholeTimeline) {
    EXPECT_TRUE(timeline.setViewParameters(1000, 68, 42.0, 7.0));
    EXPECT_DOUBLE_EQ(timeline._get_secondsPerPixel(), 0.1);
    EXPECT_EQ(timeline._get_timeOffset(), 0.0);
    EXPECT_DOUBLE_EQ(timeline.timeline_model()->zoom_level(), 0.1);
    // Only once: the next request is taken as asked.
    EXPECT_TRUE(timeline.setViewParameters(1000, 68, 0.0, 0.05));
    EXPECT_DOUBLE_EQ(timeline._get_secondsPerPixel(), 0.05);
}

TEST_F(HundredSeconds, RequestsAreClampedToTheTimeline) {
    ASSERT_TRUE(timeline.setViewParameters(1000, 68, 0.0, 0.1));  // the fit
    struct Case {
        double offset;
        double spp;
        double expected_offset;
        double expected_spp;
    };
    const Case cases[] = {
        {0.0, 1.0, 0.0, 0.1},      // zoomed out past the whole timeline
        {0.0, 1e-09, 0.0, 1e-06},  // the lowest zoom
        {-3.0, 0.05, 0.0, 0.05},   // before the start
        {80.0, 0.05, 50.0, 0.05},  // 50 s visible: the view ends at the end
        {30.0, 0.05, 30.0, 0.05},
    };
    for (const Case& c : cases) {
        timeline.setViewParameters(1000, 68, c.offset, c.spp);
        EXPECT_DOUBLE_EQ(timeline._get_timeOffset(), c.expected_offset) << c.offset << " " << c.spp;
        EXPECT_DOUBLE_EQ(timeline._get_secondsPerPixel(), c.expected_spp) << c.offset << " " << c.spp;
        EXPECT_DOUBLE_EQ(timeline.timeline_model()->scroll_position(), c.expected_offset);
    }
}

TEST_F(HundredSeconds, ACallThatChangesNothingIsANoOp) {
    ASSERT_TRUE(timeline.setViewParameters(1000, 68, 0.0, 0.1));
    ASSERT_TRUE(timeline.setViewParameters(1000, 68, 20.0, 0.05));
    BackendSignals s(&timeline);
    EXPECT_FALSE(timeline.setViewParameters(1000, 68, 20.0 + 9e-07, 0.05 - 9e-07));
    EXPECT_FALSE(timeline.setViewParameters(1000, 68, 20.0, std::nan("")));  // not a number: kept
    EXPECT_TRUE(s.events.empty());
    EXPECT_DOUBLE_EQ(timeline._get_secondsPerPixel(), 0.05);

    EXPECT_TRUE(timeline.setViewParameters(1000, 80, 20.0, 0.05));  // the track height alone
    EXPECT_EQ(s.events, (std::vector<std::string>{"trackDataChanged", "viewChanged"}));
    EXPECT_EQ(timeline.track_height(), 80);
}

TEST_F(HundredSeconds, ZoomStepsKeepTheLeftEdgeAndStopAtTheBounds) {
    const auto dir = vlr::test::scratch_dir("timeline_zoom_milestone");
    SettingsModel settings(dir / "settings.conf", dir / "keysets");
    timeline.set_settings_model(&settings);
    ASSERT_TRUE(timeline.setViewParameters(1000, 68, 0.0, 0.1));
    ASSERT_TRUE(timeline.setViewParameters(1000, 68, 40.0, 0.01));
    timeline.zoomIn();
    EXPECT_DOUBLE_EQ(timeline._get_secondsPerPixel(), 0.01 / 1.5);
    EXPECT_DOUBLE_EQ(timeline._get_timeOffset(), 40.0);
    EXPECT_TRUE(settings.is_milestone_achieved("zoom_controls"));

    ASSERT_TRUE(timeline.setViewParameters(1000, 68, 80.0, 0.02));  // 20 s visible, at the end
    timeline.zoomOut();                                             // 30 s visible: pulled back to 70
    EXPECT_DOUBLE_EQ(timeline._get_secondsPerPixel(), 0.03);
    EXPECT_DOUBLE_EQ(timeline._get_timeOffset(), 70.0);

    ASSERT_TRUE(timeline.setViewParameters(1000, 68, 0.0, 1e-06));
    BackendSignals s(&timeline);
    settings.reset_milestones();
    timeline.zoomIn();  // at the lowest zoom: nothing changes, the milestone still counts
    EXPECT_TRUE(s.events.empty());
    EXPECT_TRUE(settings.is_milestone_achieved("zoom_controls"));
}

TEST(TimelineViewport, WithoutGeometryOrDurationTheBoundsStayOpen) {
    TimelineBackend timeline;
    BackendSignals s(&timeline);
    timeline.zoomIn();
    timeline.zoomOut();
    EXPECT_TRUE(s.events.empty());  // no width: nothing at all

    EXPECT_TRUE(timeline.setViewParameters(-5, 0, 12.0, 500.0));
    EXPECT_EQ(timeline.view_width(), 0);
    EXPECT_EQ(timeline.track_height(), 1);
    EXPECT_EQ(timeline._get_timeOffset(), 0.0);
    EXPECT_EQ(timeline._get_secondsPerPixel(), 500.0);  // no duration: only the lower bound
    timeline.setViewParameters(800, 68, 3.0, 1e-12);
    EXPECT_EQ(timeline._get_secondsPerPixel(), 1e-06);
    EXPECT_EQ(timeline._get_timeOffset(), 0.0);
}

TEST(TimelineViewport, FitWaitsForAWidthAndADuration) {
    JoinModel join;
    TimelineBackend timeline;
    timeline.set_join_model(&join);
    ASSERT_TRUE(join.add_file(test_timeline::tone_file("100")));
    timeline.setViewParameters(0, 68, 0.0, 2.0);  // no width yet: the fit waits
    EXPECT_EQ(timeline._get_secondsPerPixel(), 2.0);
    timeline.setViewParameters(500, 68, 0.0, 2.0);
    EXPECT_DOUBLE_EQ(timeline._get_secondsPerPixel(), 0.2);
}

TEST_F(HundredSeconds, CentreOnSelectionNeedsOneMillisecond) {
    std::vector<std::pair<double, double>> requests;
    QObject::connect(&timeline, &TimelineBackend::centerOnRangeRequested,
                     [&](double a, double b) { requests.emplace_back(a, b); });
    timeline.centerOnSelection();  // no selection
    timeline.setSelection(0.0, 0.001);
    timeline.centerOnSelection();
    timeline.setSelection(10.0, 10.0009);  // too short: cleared
    timeline.centerOnSelection();
    EXPECT_EQ(requests, (std::vector<std::pair<double, double>>{{0.0, 0.001}}));
}

}  // namespace
}  // namespace vlr::models
