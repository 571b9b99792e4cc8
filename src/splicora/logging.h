// The process-wide text log: named loggers that pass their records to one root, which filters by
// level and writes one line per record to standard error:
//   "YYYY-MM-DD HH:MM:SS,mmm - <logger name> - <LEVEL> - <message>"
// Messages use printf-style formats. Only the program's entry point calls configure(); before that
// the root lets WARNING and above through and writes the bare message (like an unconfigured log).
// Safe to use from any thread; each record is written as one line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace splicora::logging {

enum class Level : int { NOTSET = 0, DEBUG = 10, INFO = 20, WARNING = 30, ERROR = 40, CRITICAL = 50 };

// "DEBUG", "INFO", "WARNING", "ERROR", "CRITICAL" ("NOTSET" for NOTSET).
const char* level_name(Level level);

// A level name in any case; WARN and FATAL stand for WARNING and CRITICAL. Absent for other text.
std::optional<Level> level_from_name(std::string_view name);

// Configures the root once: the level and the formatted handler on standard error.
void configure(Level level);
Level root_level();
bool is_configured();

// Replaces where formatted lines go (tests); nullptr restores standard error.
void set_sink(std::function<void(const std::string& line)> sink);

// Writes one diagnostic line (the bracketed or plain progress notes of the engines and readers) to
// standard output, with a line end, and flushes it. Never fails.
void print_diagnostic(std::string_view line);

// The line the configured handler writes for one record (without the line end).
std::string format_line(const std::string& logger_name, Level level, const std::string& message);

class Logger {
public:
    explicit Logger(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool is_enabled_for(Level level) const;

    void log(Level level, const char* fmt, ...) const __attribute__((format(printf, 3, 4)));
    void debug(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void info(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void warning(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void error(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void critical(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    // Writes an already formatted message (no % expansion).
    void write(Level level, const std::string& message) const;

private:
    std::string name_;
};

}  // namespace splicora::logging
