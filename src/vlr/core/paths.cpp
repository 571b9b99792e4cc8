/*
 * Works out where the program finds its bundled resources and where it keeps what it writes for
 * the user. Resource folders hang off the executable's own folder and are only named, never
 * created. The user data functions ask Qt for the platform's location on each call and hand it to
 * the detail functions, which work from that argument. Nothing is cached, so most of those calls
 * also create folders again, and the answer can change between calls if the preferred folder
 * cannot be created and the private temporary one takes its place.
 */
#include "vlr/core/paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vlr::paths {

namespace {

fs::path to_path(const QString& text) { return fs::path(QFile::encodeName(text).toStdString()); }

// The path without trailing separators (keeping a lone root), so its last component is its name.
fs::path without_trailing_separators(fs::path p) {
    // A path such as "/a/b/" has an empty filename(), so the name test in
    // preferred_app_data_dir_for would miss "b" and append a second folder. Stopping at one
    // character keeps "/".
    std::string s = p.native();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return fs::path(s);
}

fs::path home_dir() { return to_path(QDir::homePath()); }

fs::path dot_folder() { return home_dir() / (std::string(".") + APP_NAME); }

QString platform_location() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// An existing folder is accepted; a failed creation throws filesystem_error to the caller.
fs::path created(const fs::path& dir) {
    fs::create_directories(dir);
    return dir;
}

// For checks that fail without setting errno, so the code comes from the caller.
[[noreturn]] void fail(const char* what, const fs::path& dir, std::errc code) {
    throw fs::filesystem_error(what, dir, std::make_error_code(code));
}

}  // namespace

namespace detail {

fs::path private_temp_dir() {
    // The shared temporary directory is writable by everyone, so a predictable name there could be
    // taken by another user first: the folder is this user's own, private, and checked.
    const fs::path temp = to_path(QDir::tempPath());
    const fs::path dir = temp / (std::string(APP_NAME) + "-" + std::to_string(geteuid()));
    fs::create_directories(temp);
    // mkdir sets the mode at creation and reports an existing entry as EEXIST, which is no failure
    // here: the entry goes on to the checks below.
    if (::mkdir(dir.c_str(), 0700) != 0) {
        const int error = errno;
        if (error != EEXIST)
            throw fs::filesystem_error("cannot create the private temporary folder", dir,
                                       std::error_code(error, std::generic_category()));
    }
    struct stat info {};
    // lstat describes the entry itself; stat would follow a link and the S_ISLNK test could never
    // match.
    if (::lstat(dir.c_str(), &info) != 0)
        throw fs::filesystem_error("cannot inspect the private temporary folder", dir,
                                   std::error_code(errno, std::generic_category()));
    if (S_ISLNK(info.st_mode))
        fail("the private temporary folder is a symbolic link", dir, std::errc::operation_not_permitted);
    if (!S_ISDIR(info.st_mode)) fail("the private temporary folder is not a folder", dir, std::errc::not_a_directory);
    if (info.st_uid != geteuid())
        fail("the private temporary folder belongs to another user", dir, std::errc::permission_denied);
    // The mask covers the setuid, setgid and sticky bits too, so 0755 and 02700 are both reset to
    // 0700. This comes after the link and owner tests because chmod follows links.
    if ((info.st_mode & 07777) != 0700 && ::chmod(dir.c_str(), 0700) != 0)
        throw fs::filesystem_error("cannot make the temporary folder private", dir,
                                   std::error_code(errno, std::generic_category()));
    return dir;
}

fs::path preferred_app_data_dir_for(const QString& location) {
    if (location.isEmpty()) return dot_folder();
    fs::path dir = without_trailing_separators(to_path(location));
    // Qt's location may already end in the application's name, so it is appended only when the
    // last component differs.
    if (dir.filename() != APP_NAME) dir /= APP_NAME;
    return dir;
}

fs::path app_data_dir_for(const QString& location) {
    const fs::path dir = preferred_app_data_dir_for(location);
    std::error_code error;
    fs::create_directories(dir, error);
    // The creation error is dropped here. If the temporary folder fails as well, its exception
    // reaches the caller.
    if (error) return private_temp_dir();
    return dir;
}

// Returns one message per problem, and an empty list when none is found. Testing creates the
// folders as a side effect.
std::vector<std::string> storage_problems_for(const QString& location) {
    std::vector<std::string> problems;
    const auto reason = [](const std::error_code& error) { return error.message(); };
    const fs::path wanted = preferred_app_data_dir_for(location);
    fs::path dir;
    try {
        dir = app_data_dir_for(location);
    } catch (const fs::filesystem_error& e) {
        problems.push_back("Nothing can be saved: " + wanted.string() + " cannot be created, nor a private folder in " +
                           to_path(QDir::tempPath()).string() + " (" + reason(e.code()) + ").");
        return problems;
    }
    // A different path means the fallback was taken. Creation is tried again only to obtain the
    // reason, which app_data_dir_for does not pass on.
    if (dir != wanted) {
        std::error_code error;
        fs::create_directories(wanted, error);
        problems.push_back(wanted.string() + " cannot be created (" + reason(error) +
                           "): settings, speech models and logs are kept in " + dir.string() +
                           " instead, which the system may empty.");
    }
    // create_directories succeeds on an existing read-only folder, so write access needs its own
    // test.
    if (::access(dir.c_str(), W_OK) != 0)
        problems.push_back("Settings cannot be saved in " + dir.string() + " (" +
                           reason(std::error_code(errno, std::generic_category())) + ").");
    const std::pair<const char*, const char*> folders[] = {
        {MODELS_DIR_NAME, "Speech models cannot be downloaded into "},
        {KEYSETS_DIR_NAME, "Shortcut sets cannot be saved in "},
        {LOGS_DIR_NAME, "The diagnostic log cannot be written in "},
    };
    for (const auto& [name, what] : folders) {
        const fs::path folder = dir / name;
        std::error_code error;
        fs::create_directories(folder, error);
        // Access is tested only after creation succeeded, which keeps the first error as the
        // reported reason.
        if (!error && ::access(folder.c_str(), W_OK) != 0) error = std::error_code(errno, std::generic_category());
        if (error) problems.push_back(what + folder.string() + " (" + reason(error) + ").");
    }
    return problems;
}

// Joins the location exactly as Qt gives it, without adding APP_NAME, and creates nothing.
fs::path legacy_whisper_models_dir_for(const QString& location) {
    if (location.isEmpty()) return dot_folder() / LEGACY_WHISPER_MODELS_DIR_NAME;
    return to_path(location) / LEGACY_WHISPER_MODELS_DIR_NAME;
}

}  // namespace detail

fs::path get_resource_dir() {
    const fs::path dir = to_path(QCoreApplication::applicationDirPath());
    std::error_code error;
    // weakly_canonical resolves links in the part of the path that exists; on error the unresolved
    // absolute path is used.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(dir), error);
    return error ? fs::absolute(dir) : resolved;
}

fs::path get_qml_dir() { return get_resource_dir() / QML_DIR_NAME; }

fs::path get_images_dir() { return get_resource_dir() / IMAGES_DIR_NAME; }

fs::path get_translations_dir() { return get_resource_dir() / TRANSLATIONS_DIR_NAME; }

fs::path get_app_data_dir() { return detail::app_data_dir_for(platform_location()); }

// Creates nothing, and differs from get_app_data_dir when that one falls back.
fs::path preferred_app_data_dir() { return detail::preferred_app_data_dir_for(platform_location()); }

// The containing folder has been created by the time this returns, but the settings file itself
// may not exist.
fs::path get_settings_path() { return get_app_data_dir() / SETTINGS_FILE_NAME; }

fs::path get_models_dir() { return created(get_app_data_dir() / MODELS_DIR_NAME); }

fs::path get_keysets_dir() { return created(get_app_data_dir() / KEYSETS_DIR_NAME); }

std::vector<std::string> storage_problems() { return detail::storage_problems_for(platform_location()); }

fs::path get_logs_dir() { return created(get_app_data_dir() / LOGS_DIR_NAME); }

fs::path get_legacy_whisper_models_dir() { return detail::legacy_whisper_models_dir_for(platform_location()); }

}  // namespace vlr::paths
