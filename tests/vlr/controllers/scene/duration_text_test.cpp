// The window's one way of writing a length or a time as a clock (qml/common/Format.js): the time is
// rounded to the last decimal shown before it is split, so that the rounding carries into the
// seconds, the minutes and the hours.
#include <gtest/gtest.h>

#include <QQuickWindow>

#include <cmath>
#include <limits>

#include "scene_harness.h"

namespace vlr::test::scene {
namespace {

constexpr char SCENE[] = R"(import QtQuick
import "common/Format.js" as Format
Window {
    function duration(seconds) { return Format.duration(seconds) }
    function timeline(seconds) { return Format.timelineTime(seconds) }
})";

QString call(QQuickWindow* window, const char* function, double seconds) {
    QVariant result;
    EXPECT_TRUE(QMetaObject::invokeMethod(window, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, seconds)));
    return result.toString();
}

TEST(DurationText, RoundingCarriesAroundEachMinuteAndHour) {
    SceneEngine scene;
    QQuickWindow* window = scene.load_text(SCENE);
    ASSERT_NE(window, nullptr);
    struct Case {
        double seconds;
        const char* duration;  // M:SS.s, H:MM:SS.s
        const char* timeline;  // MM:SS.mmm, H:MM:SS.mmm
    };
    const Case cases[] = {
        {0.0, "0:00.0", "00:00.000"},
        {0.04, "0:00.0", "00:00.040"},
        {9.96, "0:10.0", "00:09.960"},
        {59.94, "0:59.9", "00:59.940"},
        {59.96, "1:00.0", "00:59.960"},
        {59.9994, "1:00.0", "00:59.999"},
        {59.9996, "1:00.0", "01:00.000"},
        {60.0, "1:00.0", "01:00.000"},
        {65.3, "1:05.3", "01:05.300"},
        {119.96, "2:00.0", "01:59.960"},
        {539.94, "8:59.9", "08:59.940"},
        {539.96, "9:00.0", "08:59.960"},
        {599.96, "10:00.0", "09:59.960"},
        {3599.94, "59:59.9", "59:59.940"},
        {3599.96, "1:00:00.0", "59:59.960"},
        {3599.9996, "1:00:00.0", "1:00:00.000"},
        {3600.0, "1:00:00.0", "1:00:00.000"},
        {3659.96, "1:01:00.0", "1:00:59.960"},
        {3725.3, "1:02:05.3", "1:02:05.300"},
        {7199.96, "2:00:00.0", "1:59:59.960"},
        {7199.9996, "2:00:00.0", "2:00:00.000"},
        {36000.0, "10:00:00.0", "10:00:00.000"},
        // No time is negative or not a number.
        {-1.0, "0:00.0", "00:00.000"},
        {std::numeric_limits<double>::quiet_NaN(), "0:00.0", "00:00.000"},
        {std::numeric_limits<double>::infinity(), "0:00.0", "00:00.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(call(window, "duration", c.seconds).toStdString(), c.duration);
        EXPECT_EQ(call(window, "timeline", c.seconds).toStdString(), c.timeline);
    }
}

}  // namespace
}  // namespace vlr::test::scene
