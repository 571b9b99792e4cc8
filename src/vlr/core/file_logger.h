// The daily diagnostic log: one plain UTF-8 file per local calendar day in the logs folder of the
// application data directory ("logs/YYYY-MM-DD.log"), each line "[HH:MM:SS] message". Files are
// never rotated or trimmed.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace vlr::file_logger {

// Appends "[HH:MM:SS] " + message + line break to today's file, opening and closing it in the call.
// The message is written unchanged (its own line breaks included). Errors (creating the folders,
// opening or writing the file) reach the caller as std::filesystem::filesystem_error.
void log(const std::string& message);

namespace detail {
// log() at a given moment (local date and time of `now`) into a given logs folder.
void log_at(const std::filesystem::path& logs_dir, const std::string& message,
            std::chrono::system_clock::time_point now);
// "YYYY-MM-DD.log" for the local date of `now`.
std::string file_name_for(std::chrono::system_clock::time_point now);
}  // namespace detail

}  // namespace vlr::file_logger
