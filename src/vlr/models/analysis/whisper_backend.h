// whisper_backend: speech-model files and their downloads: the files' names and places in the
// models folder, presence checks, and streamed downloads over HTTPS through a ".tmp" file beside the
// target, with a speed guard and a fallback source. (The glue that keeps whisper.cpp's diagnostics
// in our log is in whisper_log.h.)
//
// Every download blocks the calling thread until it ends; callers run it on a pool thread.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace vlr::whisper_backend {

inline constexpr const char* VAD_MODEL_NAME = "silero-v6.2.0";
inline constexpr const char* VAD_MODEL_FILENAME = "ggml-silero-v6.2.0.bin";

// Source keys of the settings.
inline constexpr const char* SOURCE_HUGGINGFACE = "huggingface";
inline constexpr const char* SOURCE_VLR_STAGING = "vlr_staging";
inline constexpr const char* SOURCE_VLR_PRODUCTION = "vlr_production";
inline constexpr const char* DEFAULT_PRIMARY_SOURCE = SOURCE_HUGGINGFACE;
inline constexpr const char* DEFAULT_FALLBACK_SOURCE = SOURCE_VLR_PRODUCTION;

// Diagnostic lines of the fallback downloads, printed to standard output followed by the URL.
inline constexpr const char* MSG_ATTEMPT_PRIMARY = "[Download] Attempting primary: ";
inline constexpr const char* MSG_SWITCH_FALLBACK = "[Download] Switching to fallback: ";
inline constexpr const char* MSG_ATTEMPT_PRIMARY_VAD = "[Download] Attempting primary VAD: ";
inline constexpr const char* MSG_SWITCH_FALLBACK_VAD = "[Download] Switching to fallback VAD: ";

inline constexpr std::int64_t DEFAULT_MIN_SPEED_BYTES = 50000;
inline constexpr double DEFAULT_SPEED_CHECK_WINDOW = 10.0;

// Where files are downloaded from. A file's URL is a base, "/", and the file name.
struct DownloadSources {
    std::map<std::string, std::string> model_sources;  // MODEL_SOURCES: key -> base
    std::map<std::string, std::string> vad_sources;    // VAD_SOURCES: key -> base
    std::string tdrz_model_source;                     // TDRZ_MODEL_SOURCE
    std::string default_model_base;                    // base of the default model location
    std::string vad_model_url;                         // VAD_MODEL_URL (full URL of the file)
};

// The program's sources: the public model repositories and the vendor's model servers.
const DownloadSources& default_download_sources();
// A set whose every address points below `base` (e.g. "http://127.0.0.1:8080"): the public
// bases end in "/resolve/main", the vendor's in "/models", as in the defaults.
DownloadSources download_sources_below(const std::string& base);

// Bytes so far, total bytes (absent when the server gives no length).
using ProgressCallback = std::function<void(std::int64_t, std::optional<std::int64_t>)>;
// True asks the download to stop.
using CancelCallback = std::function<bool()>;
// Called with the fallback source key before the fallback is tried.
using FallbackCallback = std::function<void(const std::string&)>;

// The download failed (connection, time-out, error status, bad length, short body, writing,
// renaming, an error thrown by a callback). The causing error is kept as cause().
class DownloadError : public std::runtime_error {
public:
    DownloadError(const std::string& url, const std::string& cause_text, std::exception_ptr cause);
    const std::exception_ptr& cause() const { return cause_; }

private:
    std::exception_ptr cause_;
};

// The caller's cancel callback asked the download to stop. Empty message.
class DownloadCancelledError : public std::runtime_error {
public:
    DownloadCancelledError() : std::runtime_error("") {}
};

// The speed guard abandoned the source.
class DownloadTooSlowError : public std::runtime_error {
public:
    DownloadTooSlowError(double rate_bytes_per_second, std::int64_t min_speed_bytes);
};

// A model size that could build a path or address outside the models folder.
class InvalidModelSizeError : public std::invalid_argument {
public:
    explicit InvalidModelSizeError(const std::string& model_size);
};

// True when the size holds only letters, digits, ".", "_" and "-" and no "..".
bool is_valid_model_size(const std::string& model_size);

// "ggml-" + size + ".bin"; throws InvalidModelSizeError for an unusable size.
std::string model_filename(const std::string& model_size);
std::filesystem::path model_path(const std::filesystem::path& models_root, const std::string& model_size);
std::filesystem::path vad_model_path(const std::filesystem::path& models_root);

// True when nothing exists at the path (any entry, even a folder, counts as present).
bool needs_model_download(const std::filesystem::path& models_root, const std::string& model_size);
bool needs_vad_model_download(const std::filesystem::path& models_root);

// The default location of a size's file (the public repository).
std::string default_model_url(const std::string& model_size,
                              const DownloadSources& sources = default_download_sources());

// Downloads the default location of the size to its model path; no fallback. Returns the path.
std::string download_model(const std::string& model_size, const std::filesystem::path& models_root,
                           const ProgressCallback& progress = {}, const CancelCallback& should_cancel = {},
                           const DownloadSources& sources = default_download_sources());

// Downloads VAD_MODEL_URL to the voice-activity model path; no fallback. Returns the path.
std::string download_vad_model(const std::filesystem::path& models_root, const ProgressCallback& progress = {},
                               const CancelCallback& should_cancel = {},
                               const DownloadSources& sources = default_download_sources());

// Primary source with the speed guard, then (unless cancelled, a "tdrz" size, or no usable
// fallback key) the fallback source without it. Returns the target path.
std::string download_model_with_fallback(const std::string& model_size, const std::filesystem::path& models_root,
                                         const std::string& primary_source, const std::string& fallback_source,
                                         const ProgressCallback& progress = {},
                                         const CancelCallback& should_cancel = {},
                                         const FallbackCallback& on_fallback = {},
                                         const DownloadSources& sources = default_download_sources());

std::string download_vad_model_with_fallback(const std::filesystem::path& models_root,
                                             const std::string& primary_source, const std::string& fallback_source,
                                             const ProgressCallback& progress = {},
                                             const CancelCallback& should_cancel = {},
                                             const FallbackCallback& on_fallback = {},
                                             const DownloadSources& sources = default_download_sources());

// Holds the lock of one model file while it lives: a presence check and the download that follows
// it run under it, so two runs never write the same ".tmp" file. Threads of this program wait for the
// same file; other programs wait while one of them downloads into the same folder (a lock on the
// folder). Every download function below takes it for its target.
class ModelFileLock {
public:
    explicit ModelFileLock(const std::filesystem::path& file);
    ~ModelFileLock();
    ModelFileLock(const ModelFileLock&) = delete;
    ModelFileLock& operator=(const ModelFileLock&) = delete;

private:
    std::shared_ptr<std::mutex> mutex_;
    int folder_fd_ = -1;
};

// The voice-activity model file of the folder, downloaded from `sources.vad_model_url` first when it
// is missing. A download of the same file already under way is waited for and its file used. A
// failed download throws (DownloadError, DownloadTooSlowError). Returns the path.
std::string ensure_vad_model(const std::filesystem::path& models_root,
                             const DownloadSources& sources = default_download_sources());

// The download engine: streams `url` into destination + ".tmp" and renames it into place only
// when the body is complete. The speed guard abandons a source slower than `min_speed_bytes`
// (bytes per second) over the last `speed_check_window` seconds while less than half of an
// announced length has arrived.
void download_file(const std::string& url, const std::filesystem::path& destination, const ProgressCallback& progress,
                   const CancelCallback& should_cancel, std::int64_t min_speed_bytes = DEFAULT_MIN_SPEED_BYTES,
                   double speed_check_window = DEFAULT_SPEED_CHECK_WINDOW);

}  // namespace vlr::whisper_backend
