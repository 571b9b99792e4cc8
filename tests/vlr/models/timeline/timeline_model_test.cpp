/*
 * Checks the view arithmetic of the timeline model on its own, without media or an event loop. The
 * zoom level is seconds per pixel and the scroll position is the time at pixel 0, so a time equals
 * scroll + zoom x pixel. The zoom tests rely on that relation to work out the scroll position that
 * keeps a chosen pixel on its time.
 */
#include "vlr/models/timeline/timeline_model.h"

#include <gtest/gtest.h>

namespace vlr::models {
namespace {

TEST(TimelineModel, StartsAtItsDefaultsAndResetsToThem) {
    TimelineModel m;
    EXPECT_EQ(m.zoom_level(), 1.0);
    EXPECT_EQ(m.scroll_position(), 0.0);
    EXPECT_EQ(m.view_range(), (std::pair<double, double>{0.0, 10.0}));
    EXPECT_FALSE(m.chat_enabled());
    m.set_zoom_level(3);
    m.set_scroll_position(4);
    m.set_view_range(9, 1);
    m.enable_chat_visualization(true);
    // A reversed range is stored as given, neither sorted nor refused.
    EXPECT_EQ(m.view_range(), (std::pair<double, double>{9.0, 1.0}));
    m.reset();
    EXPECT_EQ(m.zoom_level(), 1.0);
    EXPECT_EQ(m.scroll_position(), 0.0);
    EXPECT_EQ(m.view_range(), (std::pair<double, double>{0.0, 10.0}));
    EXPECT_FALSE(m.chat_enabled());
}

TEST(TimelineModel, SettersKeepTheirBounds) {
    TimelineModel m;
    m.set_zoom_level(0);
    // The bound stays above zero because converting a time to a pixel divides by the zoom level.
    EXPECT_EQ(m.zoom_level(), 0.0001);
    m.set_zoom_level(-2);
    EXPECT_EQ(m.zoom_level(), 0.0001);
    m.set_scroll_position(-5);
    EXPECT_EQ(m.scroll_position(), 0.0);
}

TEST(TimelineModel, ZoomKeepsTheTimeUnderTheCursor) {
    TimelineModel m;
    m.zoom_at_position(2.0, 100, 600);
    EXPECT_EQ(m.zoom_level(), 2.0);
    // Pixel 100 shows 100 s before the zoom, so the new scroll is 100 - 2 x 100 = -100. Zooming
    // may go below the 0 that the scroll setter keeps to.
    EXPECT_EQ(m.scroll_position(), -100.0);

    TimelineModel c;
    c.zoom_in_center(600);
    EXPECT_EQ(c.zoom_level(), 0.6666666666666666);
    // The centre is pixel 300 at 300 s: 300 - 300 x 2/3 = 100.
    EXPECT_NEAR(c.scroll_position(), 100.0, 1e-12);
    c.zoom_out_center(600);
    EXPECT_NEAR(c.zoom_level(), 1.0, 1e-15);

    // The lower bound cuts the zoom; the cursor time still stays.
    TimelineModel b;
    b.set_zoom_level(0.0002);
    b.set_scroll_position(5.0);
    // The factor asks for 0.000002, which is raised to 0.0001.
    b.zoom_at_position(0.01, 50, 600);
    EXPECT_EQ(b.zoom_level(), 0.0001);
    EXPECT_NEAR(b.pixel_to_time(50, 600), 5.0 + 0.0002 * 50, 1e-12);
}

TEST(TimelineModel, PixelAndTimeConvertBothWays) {
    TimelineModel m;
    m.set_zoom_level(0.25);
    m.set_scroll_position(12.0);
    EXPECT_EQ(m.time_to_pixel(12.0, 800), 0.0);
    EXPECT_EQ(m.time_to_pixel(13.0, 800), 4.0);
    EXPECT_EQ(m.pixel_to_time(4.0, 800), 13.0);
    EXPECT_NEAR(m.time_to_pixel(m.pixel_to_time(333.3, 800), 800), 333.3, 1e-9);
}

}  // namespace
}  // namespace vlr::models
