/*
 * Turns printf-style calls on named loggers into single lines and hands them to one process-wide
 * output. Each logging method checks the root level, expands its format and passes the text to
 * write(), which adds the timestamped prefix once configure() has run. Level and configured flag
 * are atomics read without a lock, while g_mutex covers the sink and the output.
 */
#include "splicora/logging.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

namespace splicora::logging {
namespace {

std::atomic<int> g_level{static_cast<int>(Level::WARNING)};
std::atomic<bool> g_configured{false};
std::mutex g_mutex;  // serialises writes and guards the sink
std::function<void(const std::string&)> g_sink;

// Formats into a stack buffer first and uses the heap only for long text. The terminator needs a
// byte too, so 511 characters still fit in small, while 512 take the second pass with a 513-byte
// buffer.
std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    // vsnprintf uses up the list it is given, so the first pass works on a copy and args stays
    // fresh for the second.
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    // On a formatting error the raw format string is logged unexpanded.
    if (n < 0) return fmt;
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    return std::string(big.data(), static_cast<size_t>(n));
}

}  // namespace

const char* level_name(Level level) {
    switch (level) {
        case Level::NOTSET: return "NOTSET";
        case Level::DEBUG: return "DEBUG";
        case Level::INFO: return "INFO";
        case Level::WARNING: return "WARNING";
        case Level::ERROR: return "ERROR";
        case Level::CRITICAL: return "CRITICAL";
    }
    return "NOTSET";
}

std::optional<Level> level_from_name(std::string_view name) {
    std::string upper;
    // toupper is undefined for negative char values, hence the cast to unsigned char.
    for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "DEBUG") return Level::DEBUG;
    if (upper == "INFO") return Level::INFO;
    if (upper == "WARNING" || upper == "WARN") return Level::WARNING;
    if (upper == "ERROR") return Level::ERROR;
    if (upper == "CRITICAL" || upper == "FATAL") return Level::CRITICAL;
    if (upper == "NOTSET") return Level::NOTSET;
    return std::nullopt;
}

void configure(Level level) {
    g_level.store(static_cast<int>(level));
    g_configured.store(true);
}

Level root_level() { return static_cast<Level>(g_level.load()); }
bool is_configured() { return g_configured.load(); }

void set_sink(std::function<void(const std::string& line)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

std::string format_line(const std::string& logger_name, Level level, const std::string& message) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // localtime_r fills the caller's struct, not a shared one; write() calls this before it takes
    // g_mutex, so several threads may be here at once.
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    char millis[8];
    std::snprintf(millis, sizeof millis, ",%03d", static_cast<int>(ms));
    return std::string(stamp) + millis + " - " + logger_name + " - " + level_name(level) + " - " + message;
}

bool Logger::is_enabled_for(Level level) const {
    const int root = g_level.load();
    return root == 0 || static_cast<int>(level) >= root;
}

void Logger::write(Level level, const std::string& message) const {
    if (!is_enabled_for(level)) return;
    std::string line = g_configured.load() ? format_line(name_, level, message) : message;
    // The sink runs with this non-recursive mutex held, so it must not log or call set_sink
    // itself.
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(line);
        return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// A macro because va_start has to run in the variadic function itself. Testing the level first
// spares filtered records the formatting.
#define VLR_LOG_BODY(LEVEL)               \
    if (!is_enabled_for(LEVEL)) return;   \
    va_list args;                         \
    va_start(args, fmt);                  \
    std::string msg = vformat(fmt, args); \
    va_end(args);                         \
    write(LEVEL, msg);

void Logger::log(Level level, const char* fmt, ...) const { VLR_LOG_BODY(level) }
void Logger::debug(const char* fmt, ...) const { VLR_LOG_BODY(Level::DEBUG) }
void Logger::info(const char* fmt, ...) const { VLR_LOG_BODY(Level::INFO) }
void Logger::warning(const char* fmt, ...) const { VLR_LOG_BODY(Level::WARNING) }
void Logger::error(const char* fmt, ...) const { VLR_LOG_BODY(Level::ERROR) }
void Logger::critical(const char* fmt, ...) const { VLR_LOG_BODY(Level::CRITICAL) }

#undef VLR_LOG_BODY

void print_diagnostic(std::string_view line) {
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace splicora::logging
