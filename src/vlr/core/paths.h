// Where the program keeps its files: the resource directory beside the executable (the QML scene,
// its images and the interface translations) and the per-user application data directory with,
// beneath it, the settings file and the models, keysets and logs folders. Nothing is cached: every call asks the
// platform again and creates again what it promises to create (an existing folder is fine).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class QString;

namespace vlr::paths {

inline constexpr char APP_NAME[] = "vellaro";
inline constexpr char SETTINGS_FILE_NAME[] = "settings.conf";
inline constexpr char MODELS_DIR_NAME[] = "models";
inline constexpr char KEYSETS_DIR_NAME[] = "keysets";
inline constexpr char LOGS_DIR_NAME[] = "logs";
inline constexpr char LEGACY_WHISPER_MODELS_DIR_NAME[] = "whisper_models";
inline constexpr char QML_DIR_NAME[] = "qml";
inline constexpr char IMAGES_DIR_NAME[] = "images";
inline constexpr char TRANSLATIONS_DIR_NAME[] = "translations";

// The resource directory: the folder that holds the program's executable (the build copies the
// resource folders beside it). Absolute, with symbolic links resolved; never created.
std::filesystem::path get_resource_dir();
// get_resource_dir() / "qml", "images", "translations"; never created (whether they exist is the
// caller's concern).
std::filesystem::path get_qml_dir();
std::filesystem::path get_images_dir();
std::filesystem::path get_translations_dir();

// The platform's per-user application-data location with "vellaro" appended unless it already
// ends in it; "~/.vellaro" when the platform gives none. Created with its parents. When that fails,
// a private folder of this user in the system temporary directory ("vellaro-<uid>", mode 0700,
// refused when it is a symlink or belongs to someone else). Throws std::filesystem::filesystem_error
// when that fails too.
std::filesystem::path get_app_data_dir();

// The folder get_app_data_dir() would be without its fall-back; never created, never throws.
std::filesystem::path preferred_app_data_dir();

// get_app_data_dir() / "settings.conf". Only the directory is created, never the file.
std::filesystem::path get_settings_path();

// get_app_data_dir() / "models", "keysets", "logs": created (errors reach the caller as
// std::filesystem::filesystem_error).
std::filesystem::path get_models_dir();
std::filesystem::path get_keysets_dir();
std::filesystem::path get_logs_dir();

// The folder where speech models were kept before they moved to `models`: the raw per-user
// location joined with "whisper_models" (nothing appended), or "~/.vellaro/whisper_models".
// Never created; the caller checks whether it exists.
std::filesystem::path get_legacy_whisper_models_dir();

// What the program cannot save, and where, said in one plain sentence each: a per-user folder that
// cannot be created (and the temporary folder used instead), a settings folder that cannot be
// written, and the models, keysets and logs folders that cannot be created. Empty when all is well.
// Creates the folders, as the accessors above do; never throws.
std::vector<std::string> storage_problems();

namespace detail {
// get_app_data_dir() and get_legacy_whisper_models_dir() for a given per-user location text
// (empty: the platform gave none).
std::filesystem::path app_data_dir_for(const QString& location);
std::filesystem::path preferred_app_data_dir_for(const QString& location);
// storage_problems() for a given per-user location text.
std::vector<std::string> storage_problems_for(const QString& location);
std::filesystem::path legacy_whisper_models_dir_for(const QString& location);
// The private per-user folder in the system temporary directory, created when missing.
std::filesystem::path private_temp_dir();
}  // namespace detail

}  // namespace vlr::paths
