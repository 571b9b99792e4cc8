// vlr/core: the helpers every layer shares (command line, paths, logs, workers, coercion, formatting).
//
// The program's command line and the small decisions of its start-up that need no Qt objects:
// parsing "vlr [-h] [file]" with the usual help and usage-error texts, the log level chosen from
// LOGLEVEL, and the resolution of the start-up file.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "splicora/splicora.h"

namespace vlr {

inline constexpr char PROGRAM_NAME[] = "vlr";
inline constexpr char PROGRAM_DESCRIPTION[] = "Vellaro - Video editing with transcription";
inline constexpr char FILE_ARGUMENT_HELP[] = "Video/audio file or .vlrproj project to open at startup";
inline constexpr char FILE_NOT_FOUND_MESSAGE[] = "Error: File not found: ";

// Media file extensions (lower case, without the dot) and the project file extension. Start-up
// itself looks at no extension.
inline constexpr std::array<std::string_view, 15> MEDIA_EXTENSIONS = {
    "aac", "avi", "flac", "flv", "m4a", "m4v", "mkv", "mov", "mp3", "mp4", "ogg", "wav", "webm", "wma", "wmv"};
inline constexpr char PROJECT_EXTENSION[] = "vlrproj";

// The parsed command line.
struct CommandLine {
    // The start-up file as given (an empty argument stands for "."); absent without an argument.
    std::optional<std::string> file;
};

// What parse_args decided: go on with a command line, or end the process with a status after
// writing `out` to standard output and `err` to standard error.
struct ParsedArgs {
    std::optional<CommandLine> command_line;
    int exit_status = 0;
    std::string out;
    std::string err;
};

// "usage: vlr [-h] [file]\n"
std::string usage_text();
// The full help text written for -h / --help.
std::string help_text();

// Parses the arguments after the program name. -h / --help (also an unambiguous abbreviation of
// --help) ends with the help text and status 0; an unknown option or a second positional argument
// ends with the usage line, "vlr: error: " and the problem on standard error and status 2. "--"
// ends the options, so a file name beginning with "-" can follow it.
ParsedArgs parse_args(const std::vector<std::string>& arguments);

// The log level for a LOGLEVEL value (null when the variable is not set): a level name in any case,
// WARN and FATAL included; anything else, the empty text too, gives INFO.
splicora::logging::Level log_level_from_env(const char* value);

// The start-up file made absolute against the working directory, normalised, with symbolic links
// resolved as far as the path exists: every existing link on the way is replaced by its target
// (a dangling link too), ".." applies to what is resolved so far, and components that do not
// exist are kept as written. A link loop leaves the rest of the path unresolved.
std::filesystem::path resolve_startup_file(const std::string& file);

}  // namespace vlr
