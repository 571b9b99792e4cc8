/*
 * Pins the exact text of several time formatters and a quoting helper through tables of input and
 * expected output. The formatters disagree on fractions, negative times and non-finite values, so
 * one cannot stand in for another without changing what is shown or written.
 */
#include "vlr/core/formatting.h"
#include "vlr/core/utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vlr {
namespace {

const double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    double seconds;
    const char* text;
};

// Rounding comes before the split into fields, so 59.9995 s becomes 60000 ms and carries into the
// minute. Negative times floor the hour: -7200.25 is hour -3 plus 3599.75 s, and since only
// positive hours are written, 59:59.750 remains.
TEST(FormatTimestamp, RoundsToMillisecondsHalfToEvenAndFloorsNegatives) {
    const Case cases[] = {
        {0, "00:00.000"},
        {61.5, "01:01.500"},
        {59.9994, "00:59.999"},
        {59.9995, "01:00.000"},
        {0.0015, "00:00.002"},
        {0.0025, "00:00.002"},
        {0.0005, "00:00.000"},
        {3599.9994, "59:59.999"},
        {3599.9995, "1:00:00.000"},
        {3600, "1:00:00.000"},
        {36000, "10:00:00.000"},
        {360000, "100:00:00.000"},
        {-0.5, "59:59.500"},
        {-1, "59:59.000"},
        {-3600, "00:00.000"},
        {-7200.25, "59:59.750"},
        {3723.004, "1:02:03.004"},
        {1e16, "2777777777777:46:40.000"},
        {1e300,
         "277777777777777777822712521329571232836852401731016510637637504750310416451594096629238956"
         "398392754237161048213383427060007623839046605333234275428223896130169764096145079160049237"
         "958345611257576890924185469572809072618750054736451802749516855212053180382246818692311337"
         "257765968425182074699756184:14:37.568"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_timestamp(c.seconds), c.text) << c.seconds;
    EXPECT_THROW(format_timestamp(NaN), std::invalid_argument);
    EXPECT_THROW(format_timestamp(INF), std::invalid_argument);
    EXPECT_THROW(format_timestamp(-INF), std::invalid_argument);
}

// NaN and minus infinity count as zero here, while format_timestamp throws for both.
TEST(FormatDuration, NeverNegative) {
    const Case cases[] = {{-0.5, "00:00.000"}, {-3600, "00:00.000"},   {NaN, "00:00.000"},
                          {-INF, "00:00.000"}, {59.9995, "01:00.000"}, {4000, "1:06:40.000"}};
    for (const auto& c : cases) EXPECT_EQ(format_duration(c.seconds), c.text) << c.seconds;
    EXPECT_THROW(format_duration(INF), std::invalid_argument);
}

// The hour is floored and keeps its sign: -36000.5 is hour -11 plus 3599.5 s. Nothing carries, so
// 59.9995 stays at 59,999. The double nearest 1.001 lies just below it, so its fraction is cut to
// 000, while 3661.001 keeps its millisecond.
TEST(FormatSubtitleTime, TruncatesEveryFieldOnItsOwn) {
    const struct {
        double seconds;
        const char* srt;
        const char* vtt;
    } cases[] = {
        {0, "00:00:00,000", "00:00:00.000"},        {59.9995, "00:00:59,999", "00:00:59.999"},
        {0.9999, "00:00:00,999", "00:00:00.999"},   {1.001, "00:00:01,000", "00:00:01.000"},
        {3600, "01:00:00,000", "01:00:00.000"},     {3661.001, "01:01:01,001", "01:01:01.001"},
        {360000, "100:00:00,000", "100:00:00.000"}, {-0.5, "-1:59:59,500", "-1:59:59.500"},
        {-7200, "-2:00:00,000", "-2:00:00.000"},    {-36000.5, "-11:59:59,500", "-11:59:59.500"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_subtitle_time(c.seconds), c.srt) << c.seconds;
        EXPECT_EQ(format_subtitle_time(c.seconds, true), c.vtt) << c.seconds;
    }
    EXPECT_THROW(format_subtitle_time(NaN), std::invalid_argument);
    EXPECT_THROW(format_subtitle_time(INF, true), std::invalid_argument);
}

TEST(FormatDisplayTime, TruncatesSecondsOrRoundsThemWhenWritten) {
    const struct {
        double seconds;
        const char* plain;
        const char* subsec;
    } cases[] = {
        {59.9995, "00:00:59", "00:00:59.999"}, {59.9996, "00:00:59", "00:00:60.000"},
        {0.0005, "00:00:00", "00:00:00.001"},  {1.0005, "00:00:01", "00:00:01.000"},
        {3600, "01:00:00", "01:00:00.000"},    {86400, "24:00:00", "24:00:00.000"},
        {-0.5, "-1:59:59", "-1:59:59.500"},    {0.0625, "00:00:00", "00:00:00.062"},
        {754.125, "00:12:34", "00:12:34.125"}, {360000, "100:00:00", "100:00:00.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_display_time(c.seconds), c.plain) << c.seconds;
        EXPECT_EQ(format_display_time(c.seconds, true), c.subsec) << c.seconds;
    }
    EXPECT_THROW(format_display_time(NaN), std::invalid_argument);
    EXPECT_THROW(format_display_time(-INF, true), std::invalid_argument);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
TEST(FormatTs, ForwardsToDisplayTime) {
    EXPECT_EQ(format_ts(61.5), "00:01:01");
    EXPECT_EQ(format_ts(61.5, true), "00:01:01.500");
}
#pragma GCC diagnostic pop

// Single quotes are used unless the text holds a single quote and no double one; with both
// present, the single quote is escaped. Control characters become escapes, while UTF-8 bytes pass
// through.
TEST(Quoted, PicksTheQuoteAndEscapes) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {"a.mp4", "'a.mp4'"},
        {"it's", "\"it's\""},
        {"it's \"x\"", "'it\\'s \"x\"'"},
        {"a\\b\n\t\x01\x7f", "'a\\\\b\\n\\t\\x01\\x7f'"},
        {"\xc3\xa9t\xc3\xa9", "'\xc3\xa9t\xc3\xa9'"},
    };
    for (const auto& c : cases) EXPECT_EQ(quoted(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace vlr
