/*
 * Checks the lookup of level names and the path of a message from a Logger through the configured
 * threshold to a sink that collects the finished lines.
 */
#include "splicora/logging.h"

#include <gtest/gtest.h>

#include <regex>

using namespace splicora::logging;

TEST(Logging, LevelNamesInAnyCaseWithSynonyms) {
    struct Case {
        const char* text;
        std::optional<Level> level;
    };
    const Case cases[] = {
        {"debug", Level::DEBUG}, {"INFO", Level::INFO},      {"warn", Level::WARNING},      {"Warning", Level::WARNING},
        {"error", Level::ERROR}, {"fatal", Level::CRITICAL}, {"CRITICAL", Level::CRITICAL}, {"notset", Level::NOTSET},
        {"", std::nullopt},      {"verbose", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(level_from_name(c.text), c.level) << c.text;
}

TEST(Logging, ConfiguredLineFormatAndFiltering) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it must be removed again before the test returns.
    set_sink([&](const std::string& l) { lines.push_back(l); });
    configure(Level::WARNING);
    Logger log("vlr.models.timeline_backend");
    log.info("hidden %d", 1);
    log.warning("shown %s %d", "x", 2);
    // The existing logger follows the new threshold, so debug now passes; with the dropped info
    // message, two lines remain.
    configure(Level::NOTSET);
    log.debug("all");
    set_sink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(
        lines[0],
        std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} - vlr\.models\.timeline_backend - WARNING - shown x 2)")))
        << lines[0];
    EXPECT_NE(lines[1].find(" - DEBUG - all"), std::string::npos);
}
