/*
 * Checks a logger that appends time-stamped lines to one file per local calendar day. Most cases
 * pass in the folder and the moment, so a change of day needs no waiting, while one uses the
 * public call and the real clock.
 */
#include "vlr/core/file_logger.h"

#include "vlr/core/json_io.h"
#include "vlr/core/paths.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

namespace fs = std::filesystem;

namespace vlr::file_logger {
namespace {

// The fields are local time; tm_isdst = -1 lets mktime work out daylight saving for that date.
std::chrono::system_clock::time_point local(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

TEST(FileLogger, LinesOfOneDayGoToOneFileAndMidnightStartsTheNext) {
    const fs::path logs = test::scratch_dir("file_logger_days");
    detail::log_at(logs, "first", local(2026, 3, 1, 23, 59, 58));
    detail::log_at(logs, "", local(2026, 3, 1, 23, 59, 59));
    // Lines keep the order of the calls, so this earlier time lands below the later ones.
    detail::log_at(logs, "two\nlines", local(2026, 3, 1, 9, 5, 7));
    detail::log_at(logs, "next day", local(2026, 3, 2, 0, 0, 1));
    EXPECT_EQ(read_file(logs / "2026-03-01.log").value_or(""),
              "[23:59:58] first\n[23:59:59] \n[09:05:07] two\nlines\n");
    EXPECT_EQ(read_file(logs / "2026-03-02.log").value_or(""), "[00:00:01] next day\n");
    EXPECT_EQ(detail::file_name_for(local(2027, 12, 31, 12, 0, 0)), "2027-12-31.log");
}

TEST(FileLogger, WritesTodaysFileInTheLogsFolder) {
    log("model download failed: \xc3\xa9");  // UTF-8 text is written unchanged
    const fs::path file = paths::get_logs_dir() / detail::file_name_for(std::chrono::system_clock::now());
    const std::string content = read_file(file).value_or("");
    // The pattern is tied to the end only, so lines already in today's file do not matter.
    EXPECT_TRUE(std::regex_search(content, std::regex(R"(\[\d\d:\d\d:\d\d\] model download failed: \xc3\xa9\n$)")))
        << content;
}

TEST(FileLogger, ErrorsReachTheCaller) {
    const fs::path root = test::scratch_dir("file_logger_errors");
    // The folder is not created on demand.
    EXPECT_THROW(detail::log_at(root / "missing", "x", std::chrono::system_clock::now()), fs::filesystem_error);
}

}  // namespace
}  // namespace vlr::file_logger
