// Collects the log's lines while it lives, from any thread, with every level let through; the log
// writes to standard error again afterwards.
#pragma once

#include "splicora/logging.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace vlr::test {

class LogCapture {
public:
    explicit LogCapture(splicora::logging::Level level = splicora::logging::Level::DEBUG)
        : previous_(splicora::logging::root_level()) {
        splicora::logging::configure(level);
        splicora::logging::set_sink([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() {
        splicora::logging::set_sink(nullptr);
        splicora::logging::configure(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // The messages (the part after the level) of the lines of one logger, in order.
    std::vector<std::string> messages(const std::string& logger) const {
        std::vector<std::string> out;
        const std::string marker = " - " + logger + " - ";
        for (const std::string& line : lines()) {
            const auto at = line.find(marker);
            if (at == std::string::npos) continue;
            const auto level_end = line.find(" - ", at + marker.size());
            if (level_end != std::string::npos) out.push_back(line.substr(level_end + 3));
        }
        return out;
    }
    // Whether any line of the logger has a message starting with `prefix`.
    bool has_message(const std::string& logger, const std::string& prefix) const {
        const auto all = messages(logger);
        return std::any_of(all.begin(), all.end(), [&](const std::string& m) { return m.rfind(prefix, 0) == 0; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    splicora::logging::Level previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace vlr::test
