// The project file (".vlrproj"): one JSON object in UTF-8, indented by two spaces, non-ASCII text
// unescaped, members in the order they were put in: "version", "app_version", then the collected
// sections. Exact rationals travel as {"_type": "Fraction", "num": n, "den": d} (lowest terms, sign
// in the numerator, integers of any size); pairs as arrays; integer map keys as their digits.
//
//     ProjectSerializer serializer;
//     serializer.save_project("/p/show", sections);       // writes /p/show.vlrproj
//     std::optional<Json> loaded = serializer.load_project("/p/show.vlrproj");
//
// Inside the program a project value is a Json value in which every object of the rational form is
// an exact rational: save_project writes well-formed ones in their canonical form, load_project
// checks and canonicalises them, and readers take them back with fraction_from_json.
//
// A file loads only when the major number of its "version" equals the program's (a missing one
// counts as "0.0"); there is no migration. A project file is outside input: a file that is too
// large, holds a text or a number beyond the limits below, or nests too deep fails the load with a
// message and changes nothing. A save goes through a temporary file beside the target and a rename,
// so a failed save leaves the previous file as it was.
//
// Neither operation throws: every failure is reported through the failure signal (delivered on the
// calling thread before the call returns) and the failure result. GUI thread; no state between calls.
// write_project, the writing without signals, may run on any thread.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

#include "vlr/core/json_io.h"

namespace vlr::models {

inline constexpr const char* PROJECT_SAVE_FAILED_PREFIX = "Failed to save project: ";
inline constexpr const char* PROJECT_LOAD_FAILED_PREFIX = "Failed to load project: ";
inline constexpr const char* PROJECT_NOT_FOUND_PREFIX = "Project file not found: ";
inline constexpr const char* INCOMPATIBLE_VERSION_PREFIX = "Incompatible project version: ";
inline constexpr const char* SCHEMA_ERROR_MESSAGE = "Project file schema error: expected a dict";
inline constexpr const char* PROJECT_KEY_VERSION = "version";
inline constexpr const char* PROJECT_KEY_APP_VERSION = "app_version";
// The version of a file without one.
inline constexpr const char* PROJECT_MISSING_VERSION = "0.0";

// Limits on what a project file may hold.
inline constexpr std::size_t MAX_PROJECT_FILE_BYTES = std::size_t{512} << 20;
inline constexpr std::size_t MAX_PROJECT_TEXT_BYTES = std::size_t{1} << 20;  // one text value or key
inline constexpr std::size_t MAX_PROJECT_NUMBER_CHARS = 4096;                // one number literal

// The whole load of a project (the file's text, its values, and the project model's cut list that
// its "cuts" become) stays within LOAD_BYTES_PER_FILE_BYTE times the file plus LOAD_BYTES_CONSTANT.
// The reader bounds the values; a cut costs the load at most CUT_LOAD_BYTES (its bounds as exact
// rationals in the model's list, and the forms they pass through), which may be many times the few
// bytes of its text: a file of more cuts than the bound holds is refused before any is applied,
// with the reader's message for a text of too many values.
inline constexpr std::size_t LOAD_BYTES_PER_FILE_BYTE = 4;
inline constexpr std::size_t LOAD_BYTES_CONSTANT = std::size_t{256} << 20;
inline constexpr std::size_t CUT_LOAD_BYTES = 1024;
// Whether `cuts` cuts fit the bound of the load of a file of `file_bytes` bytes.
bool cut_count_fits(std::size_t cuts, std::size_t file_bytes);

class ProjectSerializer : public QObject {
    Q_OBJECT

public:
    static constexpr char VERSION[] = "1.0";
    static constexpr char FILE_EXTENSION[] = ".vlrproj";

    explicit ProjectSerializer(QObject* parent = nullptr);

    // Writes "version", "app_version" and then the members of `project_data` (an object) to
    // `file_path`, with ".vlrproj" appended when the final component has no extension (any other
    // extension stays). Missing folders are not created. Emits save_started, then save_completed
    // with the written path (native separators) or save_failed with "Failed to save project: " and
    // a description.
    bool save_project(const std::string& file_path, Json project_data);
    // What save_project writes, without its signals, on any thread: the written path (native
    // separators) or the message of the failure.
    struct WriteOutcome {
        bool ok = false;
        QString file_path;
        QString error;
    };
    static WriteOutcome write_project(const std::string& file_path, Json project_data);
    // Reads a project file; absent on failure (load_failed with "Failed to load project: " and the
    // reason: "Project file not found: " + the path as given, "Incompatible project version: " +
    // the version text, the schema error, or a description). The extension is not looked at.
    std::optional<Json> load_project(const std::string& file_path);
    // What kind of failure the last load_project ended in (NONE after a load that succeeded), for a
    // message that says why in the user's words.
    enum class LoadFailure { NONE, NOT_FOUND, FOLDER, UNREADABLE, NOT_JSON, NOT_A_PROJECT, VERSION, OTHER };
    LoadFailure last_load_failure() const { return last_load_failure_; }

    // The media file's name without its extension, followed by ".vlrproj" (no folder).
    static std::string get_default_project_name(const std::string& media_path);
    // Whether the extension, ignoring letter case, is ".vlrproj".
    static bool is_project_file(const std::string& file_path);
    // The extension of the final component: from its last "." to the end, when that dot is neither
    // its first nor its last character; empty otherwise ("notes", ".vlrproj" and "notes." have none).
    static std::string extension_of(const std::string& path);

    // The value in the form it is written: well-formed rationals canonical, everything else as it
    // is. Throws std::invalid_argument for a value that has no JSON form.
    static Json prepare_for_json(Json data);
    // The parsed value as a project value: every object whose "_type" is "Fraction" becomes the
    // canonical rational (its other members dropped). Throws std::invalid_argument for a rational
    // without integer "num" and "den" or with denominator 0.
    static Json restore_from_json(Json data);
    // Whether the major number of `version` (the text before the first ".", read as a whole number
    // with optional sign and white space) equals that of VERSION.
    static bool is_version_compatible(const std::string& version);

private:
    LoadFailure last_load_failure_ = LoadFailure::NONE;

signals:
    void save_started();
    void save_completed(const QString& file_path);
    void save_failed(const QString& error);
    void load_started();
    void load_completed(const QString& file_path);
    void load_failed(const QString& error);
};

}  // namespace vlr::models
