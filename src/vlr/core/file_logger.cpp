/*
 * Appends a line stamped with the local time to the file named for that day. log passes the logs
 * folder and the current moment to log_at, which opens, writes and closes the file in one call, so
 * no descriptor stays open between calls.
 */
#include "vlr/core/file_logger.h"

#include "vlr/core/paths.h"

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vlr::file_logger {

namespace {

std::tm local_time(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // localtime_r fills the caller's own struct, where localtime would use a buffer shared between
    // threads.
    localtime_r(&t, &tm);
    return tm;
}

std::string strftime_text(const std::tm& tm, const char* format) {
    char buffer[64];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
    return std::string(buffer, n);
}

[[noreturn]] void fail(const char* what, const fs::path& file, int error) {
    throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

}  // namespace

namespace detail {

std::string file_name_for(std::chrono::system_clock::time_point now) {
    return strftime_text(local_time(now), "%Y-%m-%d") + ".log";
}

void log_at(const fs::path& logs_dir, const std::string& message, std::chrono::system_clock::time_point now) {
    // Date and time come from one breakdown of `now`, so file name and time stamp agree even
    // around midnight.
    const std::tm tm = local_time(now);
    const fs::path file = logs_dir / (strftime_text(tm, "%Y-%m-%d") + ".log");
    const std::string line = "[" + strftime_text(tm, "%H:%M:%S") + "] " + message + "\n";

    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) fail("cannot open the diagnostic log", file, errno);
    std::size_t written = 0;
    while (written < line.size()) {
        // A write may take only part of the line, so the loop goes on from the first unwritten
        // byte.
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first because close can change errno.
            const int error = errno;
            ::close(fd);
            fail("cannot write the diagnostic log", file, error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) fail("cannot close the diagnostic log", file, errno);
}

}  // namespace detail

void log(const std::string& message) {
    detail::log_at(paths::get_logs_dir(), message, std::chrono::system_clock::now());
}

}  // namespace vlr::file_logger
