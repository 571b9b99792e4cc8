/*
 * Fetches model files over HTTP with libcurl and puts them in the models folder under names
 * derived from the model size. The public functions pick a target path and a URL, take a
 * ModelFileLock on the target and hand over to download_file_unlocked, which streams the body into
 * a temporary file beside it. During the transfer libcurl's callbacks work on one Transfer object
 * and store failures and cancels in it; after the transfer these are sorted into exception types.
 * The temporary file gets the final name only after a complete transfer, so the existence checks
 * can take a file under that name as finished. The fallback functions tell a cancel from a failed
 * or slow download by the exception type and try a second source only for the latter.
 */
#include "vlr/models/analysis/whisper_backend.h"

#include "splicora/splicora.h"

#include "vlr/core/curl_transfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>
#include <string_view>
#include <system_error>

namespace vlr::whisper_backend {

namespace {

// Upper limit on what libcurl passes to one write callback, and so on the data written between two
// progress reports, cancel checks and speed checks.
constexpr std::size_t CHUNK_SIZE = 8192;
// The connection and every wait for data; the whole download may take TOTAL_TIMEOUT_FACTOR times
// as long, plus a second for every EARNING_RATE bytes received (see curl_transfer.h), so a
// download that keeps moving is never cut short while one that drips ends.
constexpr std::chrono::seconds WAIT_TIMEOUT{30};
constexpr int TOTAL_TIMEOUT_FACTOR = 4;
constexpr double EARNING_RATE = 1024.0;
constexpr const char* TMP_SUFFIX = ".tmp";
constexpr const char* FAILED_PREFIX = "Failed to download ";
constexpr const char* TDRZ_MARK = "tdrz";

// Formats through std::to_chars, which ignores the locale, so the messages have a decimal point
// everywhere: 51.26 becomes "51.3".
std::string one_decimal(double value) {
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 1);
    return std::string(buf.data(), res.ptr);
}

void print_line(const char* prefix, const std::string& url) {
    splicora::logging::print_diagnostic(std::string(prefix) + url);
}

// Removes the temporary file; a missing file is fine. With `ignore_permission`, a refusal of
// permission is ignored too; any other failure is thrown.
void remove_tmp(const std::filesystem::path& tmp, bool ignore_permission) {
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    if (!ec || ec == std::errc::no_such_file_or_directory) return;
    if (ignore_permission && (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)) return;
    throw std::filesystem::filesystem_error("cannot remove temporary file", tmp, ec);
}

// An entry with an empty value counts as absent, so a source can be switched off by leaving its
// base URL empty.
std::optional<std::string> lookup(const std::map<std::string, std::string>& table, const std::string& key) {
    auto it = table.find(key);
    if (it == table.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

// State of one transfer, shared with libcurl's callbacks. Callbacks never let an exception out
// into libcurl: they store it and abort the transfer.
struct Transfer {
    std::filesystem::path tmp;
    const ProgressCallback* progress = nullptr;
    const CancelCallback* should_cancel = nullptr;
    // In bytes per second; 0 turns the speed check off, since a measured rate is never below it.
    std::int64_t min_speed_bytes = 0;
    // Length in seconds of the sliding window over which speed_guard measures the rate.
    double window = 0.0;
    CURL* curl = nullptr;

    // Raw header value of the current response. It is parsed only in begin_response, so a
    // malformed length on a redirect does no harm.
    std::optional<std::string> content_length_text;
    bool has_location = false;
    // Set once by begin_response. It keeps a second header block from reopening, and thereby
    // truncating, the file, and it ends the wait for headers in download_file_unlocked.
    bool response_started = false;
    long status = 0;
    // Absent when the server sent no Content-Length. Progress then gets no total, and both the
    // speed check and the completeness check are skipped.
    std::optional<std::int64_t> total;
    std::int64_t bytes = 0;
    std::chrono::steady_clock::time_point start;
    std::deque<std::pair<double, std::int64_t>> samples;  // (seconds since start, byte count)
    std::FILE* file = nullptr;
    bool cancelled = false;
    // First failure of the transfer. Later steps test it before storing their own, so that a
    // follow-up error does not hide the cause.
    std::exception_ptr error;

    // Flushes, syncs and closes the file. It stores failures in `error` instead of throwing, so
    // callers must look there afterwards; a second call does nothing because `file` is cleared
    // first.
    void close_file() {
        if (file) {
            std::FILE* f = file;
            file = nullptr;
            // The model is renamed into place only once all of it is on the disk.
            const bool synced = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
            // Saved at once, because the fclose below may overwrite errno.
            const int sync_error = synced ? 0 : errno;
            if (std::fclose(f) != 0 && synced && !error)
                error = std::make_exception_ptr(std::runtime_error("error closing temporary file"));
            if (!synced && !error)
                error = std::make_exception_ptr(
                    std::system_error(sync_error, std::generic_category(), "cannot write " + tmp.string()));
        }
    }

    // Runs once the headers of the final response are in.
    void begin_response() {
        response_started = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // Thrown before the file is opened, so the body of an error page never lands in the
        // temporary file.
        if (status >= 400 && status <= 599) throw std::runtime_error("HTTP error status " + std::to_string(status));
        if (content_length_text) {
            std::string_view text = *content_length_text;
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
            // std::from_chars rejects a leading plus, so it is dropped here. The whole text must
            // then be a number: " 1024 " gives 1024, while "12abc" stops at the "a" and is
            // refused.
            if (!text.empty() && text.front() == '+') text.remove_prefix(1);
            std::int64_t value = 0;
            auto res = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size())
                throw std::runtime_error("invalid Content-Length header: " + *content_length_text);
            total = value;
        }
        bytes = 0;
        samples.clear();
        start = std::chrono::steady_clock::now();
        // Mode "wb" empties a temporary file left by an earlier attempt; downloads start from the
        // first byte and are not resumed.
        file = std::fopen(tmp.c_str(), "wb");
        if (!file) throw std::system_error(errno, std::generic_category(), "cannot open " + tmp.string());
    }

    // Ends a download that is slow in its first half, when switching to another source still pays.
    // Runs after each chunk is written and needs a known total.
    void speed_guard() {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Samples older than the window are dropped next, but the newest stays. After a pause
        // longer than the window only this one is left, and no rate is taken until another chunk
        // arrives.
        samples.emplace_back(now, bytes);
        while (samples.size() > 1 && samples.front().first < now - window) samples.pop_front();
        if (!total) return;
        // With a total of 10,000,000 bytes the check applies up to 4,999,999 received; from
        // 5,000,000 on the download may finish at any speed.
        if (!(static_cast<double>(bytes) < static_cast<double>(*total) * 0.5)) return;
        // Until a full window has passed since the headers, the rate would mostly reflect the
        // connection's slow start.
        if (now < window || samples.size() < 2) return;
        const auto [t0, b0] = samples.front();
        const auto [t1, b1] = samples.back();
        // Chunks can arrive within the same clock tick; this avoids a division by zero.
        if (!(t1 - t0 > 0)) return;
        // With samples (20.0 s, 4,000,000) and (30.0 s, 4,500,000) the rate is 500,000 / 10 =
        // 50,000 bytes per second.
        const double rate = static_cast<double>(b1 - b0) / (t1 - t0);
        if (rate < static_cast<double>(min_speed_bytes)) throw DownloadTooSlowError(rate, min_speed_bytes);
    }

    // Takes one piece of the body. The order matters: a cancel is seen before anything is written,
    // and the progress report and speed check count the bytes just written.
    void on_chunk(const char* data, std::size_t size) {
        // Covers a body that arrives before header_callback has started the response; after this
        // `file` is open, or begin_response has thrown.
        if (!response_started) begin_response();
        if (should_cancel && *should_cancel && (*should_cancel)()) {
            cancelled = true;
            return;
        }
        if (size == 0) return;
        if (std::fwrite(data, 1, size, file) != size)
            throw std::system_error(errno, std::generic_category(), "cannot write " + tmp.string());
        bytes += static_cast<std::int64_t>(size);
        // An exception from the caller's progress function is caught in write_callback and ends
        // the transfer like any other failure.
        if (progress && *progress) (*progress)(bytes, total);
        speed_guard();
    }
};

// libcurl calls this once per header line, and with an empty line at the end of each block. One
// request can bring several blocks (interim answers, redirects), so the response starts only at
// the end of the block that is neither.
std::size_t header_callback(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    try {
        std::string_view line(data, n);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.substr(0, 5) == "HTTP/") {
            // A new response (the first, or one after a redirect or an interim status).
            t->content_length_text.reset();
            t->has_location = false;
        } else if (line.empty()) {
            long code = 0;
            curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &code);
            const bool interim = code >= 100 && code < 200;
            // A 3xx status without a Location header leads nowhere, so it is taken as the final
            // response.
            const bool redirect = code >= 300 && code < 400 && t->has_location;
            if (!interim && !redirect && !t->response_started) t->begin_response();
        } else {
            auto colon = line.find(':');
            if (colon != std::string_view::npos) {
                std::string name(line.substr(0, colon));
                // Header names are case-insensitive, and HTTP/2 sends them in lower case. The cast
                // to unsigned char is needed because std::tolower is undefined for negative
                // values.
                for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (name == "content-length") t->content_length_text = std::string(line.substr(colon + 1));
                if (name == "location") t->has_location = true;
            }
        }
    } catch (...) {
        t->error = std::current_exception();
        // Returning fewer bytes than were offered makes libcurl abort the transfer; the reason is
        // read from `error` later.
        return 0;
    }
    return n;
}

// Passes body data to on_chunk. A cancel and an exception both return 0 to stop libcurl, and are
// told apart afterwards by `cancelled` and `error`.
std::size_t write_callback(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    try {
        t->on_chunk(data, n);
        if (t->cancelled) return 0;
    } catch (...) {
        t->error = std::current_exception();
        return 0;
    }
    return n;
}

// Wraps any failure in a DownloadError that carries its text. The original exception goes along as
// the cause, so its type is not lost.
[[noreturn]] void throw_download_error(const std::string& url, std::exception_ptr cause) {
    std::string text;
    try {
        std::rethrow_exception(cause);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "unknown error";
    }
    throw DownloadError(url, text, cause);
}

bool contains_tdrz(const std::string& model_size) { return model_size.find(TDRZ_MARK) != std::string::npos; }

}  // namespace

DownloadError::DownloadError(const std::string& url, const std::string& cause_text, std::exception_ptr cause)
    : std::runtime_error(std::string(FAILED_PREFIX) + url + ": " + cause_text), cause_(std::move(cause)) {}

// Uses 1 KB = 1000 bytes: a rate of 50,000 bytes per second reads "50.0 KB/s".
DownloadTooSlowError::DownloadTooSlowError(double rate_bytes_per_second, std::int64_t min_speed_bytes)
    : std::runtime_error("Download speed " + one_decimal(rate_bytes_per_second / 1000.0) + " KB/s below threshold " +
                         one_decimal(static_cast<double>(min_speed_bytes) / 1000.0) + " KB/s") {}

InvalidModelSizeError::InvalidModelSizeError(const std::string& model_size)
    : std::invalid_argument("Invalid model size: \"" + model_size + "\"") {}

const DownloadSources& default_download_sources() {
    // Built on the first call, which C++ makes thread-safe for a local static. The returned
    // reference stays valid until the program ends.
    static const DownloadSources sources = [] {
        DownloadSources s;
        const std::string models_hf = "https://huggingface.co/ggerganov/whisper.cpp/resolve/main";
        const std::string vad_hf = "https://huggingface.co/ggml-org/whisper-vad/resolve/main";
        const std::string staging = "https://models-staging.vellaro.app/models";
        const std::string production = "https://models.vellaro.app/models";
        s.model_sources = {
            {SOURCE_HUGGINGFACE, models_hf}, {SOURCE_VLR_STAGING, staging}, {SOURCE_VLR_PRODUCTION, production}};
        s.vad_sources = {
            {SOURCE_HUGGINGFACE, vad_hf}, {SOURCE_VLR_STAGING, staging}, {SOURCE_VLR_PRODUCTION, production}};
        s.tdrz_model_source = "https://huggingface.co/akashmjn/tinydiarize-whisper.cpp/resolve/main";
        s.default_model_base = models_hf;
        s.vad_model_url = vad_hf + "/" + VAD_MODEL_FILENAME;
        return s;
    }();
    return sources;
}

// Mirrors the layout of the default sources under one base address, with a separate path for each
// source. `base` must come without a trailing slash, because every path added here begins with
// one.
DownloadSources download_sources_below(const std::string& base) {
    DownloadSources s;
    const std::string models_hf = base + "/hf-models/resolve/main";
    const std::string vad_hf = base + "/hf-vad/resolve/main";
    s.model_sources = {{SOURCE_HUGGINGFACE, models_hf},
                       {SOURCE_VLR_STAGING, base + "/staging/models"},
                       {SOURCE_VLR_PRODUCTION, base + "/production/models"}};
    s.vad_sources = {{SOURCE_HUGGINGFACE, vad_hf},
                     {SOURCE_VLR_STAGING, base + "/staging/models"},
                     {SOURCE_VLR_PRODUCTION, base + "/production/models"}};
    s.tdrz_model_source = base + "/hf-tdrz/resolve/main";
    s.default_model_base = models_hf;
    s.vad_model_url = vad_hf + "/" + VAD_MODEL_FILENAME;
    return s;
}

// The size becomes part of a file name and a URL, so slashes and other separators are refused, and
// ".." as well although single dots are allowed: "base.en" passes, "a/b" and "a..b" do not. An
// empty string passes.
bool is_valid_model_size(const std::string& model_size) {
    if (model_size.find("..") != std::string::npos) return false;
    for (unsigned char c : model_size) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Paths and URLs for a model size are built from this name, so an invalid size throws here before
// any file or network access.
std::string model_filename(const std::string& model_size) {
    if (!is_valid_model_size(model_size)) throw InvalidModelSizeError(model_size);
    return "ggml-" + model_size + ".bin";
}

std::filesystem::path model_path(const std::filesystem::path& models_root, const std::string& model_size) {
    return models_root / model_filename(model_size);
}

std::filesystem::path vad_model_path(const std::filesystem::path& models_root) {
    return models_root / VAD_MODEL_FILENAME;
}

// Tests only that the file exists, not its content. A file system error counts as missing, which
// leads to a download attempt; an invalid size still throws.
bool needs_model_download(const std::filesystem::path& models_root, const std::string& model_size) {
    std::error_code ec;
    return !std::filesystem::exists(model_path(models_root, model_size), ec);
}

bool needs_vad_model_download(const std::filesystem::path& models_root) {
    std::error_code ec;
    return !std::filesystem::exists(vad_model_path(models_root), ec);
}

std::string default_model_url(const std::string& model_size, const DownloadSources& sources) {
    return sources.default_model_base + "/" + model_filename(model_size);
}

// Downloads from the default base alone, with no second source. It does not look for an existing
// file: a successful download replaces it.
std::string download_model(const std::string& model_size, const std::filesystem::path& models_root,
                           const ProgressCallback& progress, const CancelCallback& should_cancel,
                           const DownloadSources& sources) {
    const auto target = model_path(models_root, model_size);
    download_file(default_model_url(model_size, sources), target, progress, should_cancel);
    return target.string();
}

std::string download_vad_model(const std::filesystem::path& models_root, const ProgressCallback& progress,
                               const CancelCallback& should_cancel, const DownloadSources& sources) {
    const auto target = vad_model_path(models_root);
    download_file(sources.vad_model_url, target, progress, should_cancel);
    return target.string();
}

namespace {

// The shared steps of both fallback operations once the primary URL is known.
std::string download_with_fallback(const std::string& primary_url, const std::filesystem::path& target,
                                   const std::string& file_name, bool single_source,
                                   const std::map<std::string, std::string>& table, const std::string& fallback_source,
                                   const ProgressCallback& progress, const CancelCallback& should_cancel,
                                   const FallbackCallback& on_fallback, const char* primary_line,
                                   const char* fallback_line) {
    print_line(primary_line, primary_url);
    try {
        download_file(primary_url, target, progress, should_cancel);
        return target.string();
    } catch (const DownloadCancelledError&) {
        // A cancel is the caller's decision, so it must not start another download from the
        // fallback.
        throw;
    } catch (const DownloadError&) {
        // Without a usable fallback the first failure goes to the caller unchanged. Passing this
        // test also guarantees that the lookup below finds an entry.
        if (single_source || fallback_source.empty() || !lookup(table, fallback_source)) throw;
    } catch (const DownloadTooSlowError&) {
        if (single_source || fallback_source.empty() || !lookup(table, fallback_source)) throw;
    }
    if (on_fallback) on_fallback(fallback_source);
    const std::string fallback_url = *lookup(table, fallback_source) + "/" + file_name;
    print_line(fallback_line, fallback_url);
    // The minimum speed of 0 disables the speed check: there is no further source to switch to, so
    // a slow download is better than none.
    download_file(fallback_url, target, progress, should_cancel, 0);
    return target.string();
}

}  // namespace

// Chooses the primary URL and leaves the attempts to download_with_fallback. An unknown or empty
// primary source is no error; the default base takes its place.
std::string download_model_with_fallback(const std::string& model_size, const std::filesystem::path& models_root,
                                         const std::string& primary_source, const std::string& fallback_source,
                                         const ProgressCallback& progress, const CancelCallback& should_cancel,
                                         const FallbackCallback& on_fallback, const DownloadSources& sources) {
    const auto target = model_path(models_root, model_size);
    const std::string file_name = model_filename(model_size);
    const bool tdrz = contains_tdrz(model_size);
    std::string url;
    // These models have a single source of their own, so the primary source is ignored and the
    // fallback is switched off by passing `tdrz` as single_source.
    if (tdrz) {
        url = sources.tdrz_model_source + "/" + file_name;
    } else if (auto base = lookup(sources.model_sources, primary_source)) {
        url = *base + "/" + file_name;
    } else {
        url = default_model_url(model_size, sources);
    }
    return download_with_fallback(url, target, file_name, tdrz, sources.model_sources, fallback_source, progress,
                                  should_cancel, on_fallback, MSG_ATTEMPT_PRIMARY, MSG_SWITCH_FALLBACK);
}

// Same selection as for the recognition models, but from the table of detector sources and with no
// single-source case.
std::string download_vad_model_with_fallback(const std::filesystem::path& models_root,
                                             const std::string& primary_source, const std::string& fallback_source,
                                             const ProgressCallback& progress, const CancelCallback& should_cancel,
                                             const FallbackCallback& on_fallback, const DownloadSources& sources) {
    const auto target = vad_model_path(models_root);
    std::string url;
    if (auto base = lookup(sources.vad_sources, primary_source)) {
        url = *base + "/" + VAD_MODEL_FILENAME;
    } else {
        url = sources.vad_model_url;
    }
    return download_with_fallback(url, target, VAD_MODEL_FILENAME, false, sources.vad_sources, fallback_source,
                                  progress, should_cancel, on_fallback, MSG_ATTEMPT_PRIMARY_VAD,
                                  MSG_SWITCH_FALLBACK_VAD);
}

namespace {

// One mutex per model file of this program (by absolute path); never freed.
std::shared_ptr<std::mutex> file_mutex(const std::filesystem::path& file) {
    static std::mutex registry_mutex;
    static std::map<std::string, std::shared_ptr<std::mutex>> registry;
    std::error_code ec;
    // Relative and absolute spellings of one file must give the same key, and lexically_normal
    // below also folds "a/../b" into "b". Symbolic links are not resolved.
    std::filesystem::path key = std::filesystem::absolute(file, ec);
    if (ec) key = file;
    // Guards only the registry. It is released on return, so waiting for one file's mutex does not
    // block lookups of others.
    std::lock_guard lock(registry_mutex);
    auto& entry = registry[key.lexically_normal().string()];
    if (!entry) entry = std::make_shared<std::mutex>();
    return entry;
}

// Declared early because ensure_vad_model calls it while already holding the lock.
void download_file_unlocked(const std::string& url, const std::filesystem::path& destination,
                            const ProgressCallback& progress, const CancelCallback& should_cancel,
                            std::int64_t min_speed_bytes, double speed_check_window);

}  // namespace

// Locks in two layers: the mutex for threads of this program, then flock on the folder for other
// processes. Each lock opens the folder anew and flock treats every open separately, so downloads
// of different files in one folder also wait for each other. The mutex is not recursive: a thread
// holding this lock must not call download_file for the same file.
ModelFileLock::ModelFileLock(const std::filesystem::path& file) : mutex_(file_mutex(file)) {
    mutex_->lock();
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    // The folder must exist to be opened. A failure is not reported here; if the open then fails
    // too, the mutex alone protects the file.
    std::filesystem::create_directories(folder, ec);
    folder_fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd_ >= 0) {
        // A signal can interrupt the wait, so it is resumed; any other error ends the loop without
        // the folder lock.
        while (::flock(folder_fd_, LOCK_EX) != 0 && errno == EINTR) {}
    }
}

// Releases in the reverse order of the constructor, so the next thread waiting on the mutex finds
// the folder lock already given up by this one.
ModelFileLock::~ModelFileLock() {
    if (folder_fd_ >= 0) ::close(folder_fd_);  // releases the folder lock
    mutex_->unlock();
}

// Checks, locks and checks again: the usual case of a present file costs no lock, and of several
// runs that find it missing only the first downloads. There is no progress report or cancel check,
// and a failed download throws.
std::string ensure_vad_model(const std::filesystem::path& models_root, const DownloadSources& sources) {
    const auto target = vad_model_path(models_root);
    if (!needs_vad_model_download(models_root)) return target.string();
    const ModelFileLock lock(target);
    // Another run may have finished the download while this one waited.
    if (needs_vad_model_download(models_root))
        download_file_unlocked(sources.vad_model_url, target, {}, {}, DEFAULT_MIN_SPEED_BYTES,
                               DEFAULT_SPEED_CHECK_WINDOW);
    return target.string();
}

void download_file(const std::string& url, const std::filesystem::path& destination, const ProgressCallback& progress,
                   const CancelCallback& should_cancel, std::int64_t min_speed_bytes, double speed_check_window) {
    // The temporary name depends only on the destination, so two downloads at once would write
    // into the same file.
    const ModelFileLock lock(destination);
    download_file_unlocked(url, destination, progress, should_cancel, min_speed_bytes, speed_check_window);
}

namespace {

// The caller must hold the ModelFileLock of `destination`. Returns only when the file is in place;
// otherwise throws DownloadTooSlowError or DownloadCancelledError as they are, and transfer
// failures wrapped in DownloadError.
void download_file_unlocked(const std::string& url, const std::filesystem::path& destination,
                            const ProgressCallback& progress, const CancelCallback& should_cancel,
                            std::int64_t min_speed_bytes, double speed_check_window) {
    if (destination.has_parent_path()) std::filesystem::create_directories(destination.parent_path());
    ensure_curl_initialised();

    Transfer t;
    // The suffix is appended to the full path, giving "x.bin.tmp" in the same folder. Staying on
    // one file system is what lets the rename work without copying.
    t.tmp = destination;
    t.tmp += TMP_SUFFIX;
    t.progress = &progress;
    t.should_cancel = &should_cancel;
    t.min_speed_bytes = min_speed_bytes;
    t.window = speed_check_window;

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw_download_error(url, std::make_exception_ptr(std::runtime_error("cannot create HTTP client")));
    t.curl = curl.get();
    std::array<char, CURL_ERROR_SIZE> errbuf{};

    CURL* c = curl.get();
    apply_transfer_defaults(c, url, errbuf.data());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_BUFFERSIZE, static_cast<long>(CHUNK_SIZE));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &header_callback);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &write_callback);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);

    const std::string no_data = "no data within " + std::to_string(WAIT_TIMEOUT.count()) + " s";
    TransferLimits limits;
    limits.idle_timeout = WAIT_TIMEOUT;
    // That is 120 s before the earned time; each MiB received adds 1,048,576 / 1024 = 1024 s.
    limits.total_timeout = WAIT_TIMEOUT * TOTAL_TIMEOUT_FACTOR;
    limits.earning_rate = EARNING_RATE;
    const auto requested = std::chrono::steady_clock::now();
    // Asked between the chunks too, so a cancel is seen while the server is silent.
    limits.cancelled = [&t, &no_data, requested] {
        try {
            if (!t.error && t.should_cancel && *t.should_cancel && (*t.should_cancel)()) t.cancelled = true;
            // Headers are no data: an answer whose headers are not complete within the wait (a
            // server that drips them) ends then, as a silent one does.
            if (!t.error && !t.response_started && std::chrono::steady_clock::now() - requested >= WAIT_TIMEOUT)
                t.error = std::make_exception_ptr(std::runtime_error(no_data));
        } catch (...) {
            t.error = std::current_exception();
        }
        return t.cancelled || t.error != nullptr;
    };
    TransferProgress clock;
    const TransferOutcome outcome = run_transfer(c, limits, clock);
    // The transfer was ended by a quit rather than by a fault, so it is reported as cancelled.
    if (outcome.end == TransferEnd::QUITTING) t.cancelled = true;
    if (!t.error && outcome.end == TransferEnd::IDLE) t.error = std::make_exception_ptr(std::runtime_error(no_data));
    if (!t.error && outcome.end == TransferEnd::DEADLINE)
        t.error = std::make_exception_ptr(
            std::runtime_error("the download was not complete after " +
                               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                  std::chrono::steady_clock::now() - clock.start)
                                                  .count()) +
                               " s: it averaged less than " + one_decimal(EARNING_RATE / 1000.0) + " KB/s"));
    // Only a finished transfer has a meaningful libcurl code; the other endings are already
    // recorded in `t`.
    const CURLcode rc = outcome.end == TransferEnd::FINISHED ? outcome.code : CURLE_OK;
    curl.reset();
    // Must come before the checks below: a full disk may show up only at the flush or sync, and
    // the stored error then prevents the rename.
    t.close_file();

    // A stored error takes precedence over a cancel, so a failure is not passed off as the user's
    // choice.
    if (t.cancelled && !t.error) {
        remove_tmp(t.tmp, false);
        throw DownloadCancelledError();
    }
    std::exception_ptr failure = t.error;
    if (!failure && rc != CURLE_OK) {
        // libcurl's error buffer usually says more than the general text for the code, but it can
        // be empty.
        std::string text = errbuf[0] ? std::string(errbuf.data()) : std::string(curl_easy_strerror(rc));
        failure = std::make_exception_ptr(std::runtime_error(text));
    }
    if (!failure && !t.response_started) {
        // A response without body and without a final header block should not happen; treat it
        // as an empty body.
        try {
            t.begin_response();
            t.close_file();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // A connection closed early can look like a normal end: 900 bytes received of 1000 announced
    // is a failure. Without a Content-Length this cannot be detected here.
    if (!failure && t.total && t.bytes != *t.total) {
        failure = std::make_exception_ptr(std::runtime_error("incomplete body: received " + std::to_string(t.bytes) +
                                                             " of " + std::to_string(*t.total) + " bytes"));
    }
    if (!failure) {
        std::error_code ec;
        // Replaces an existing destination in one step, so readers see either the old file or the
        // complete new one.
        std::filesystem::rename(t.tmp, destination, ec);
        if (ec) {
            failure = std::make_exception_ptr(
                std::filesystem::filesystem_error("cannot rename temporary file", t.tmp, destination, ec));
        } else {
            return;
        }
    }
    // Rethrown only to sort it by type. Slow and cancelled downloads leave unwrapped, because
    // download_with_fallback treats a cancel differently.
    try {
        std::rethrow_exception(failure);
    } catch (const DownloadTooSlowError&) {
        remove_tmp(t.tmp, false);
        throw;
    } catch (const DownloadCancelledError&) {
        remove_tmp(t.tmp, false);
        throw;
    } catch (...) {}
    // A refusal of permission is ignored here so that it does not replace the download error,
    // which tells the caller more.
    remove_tmp(t.tmp, true);
    throw_download_error(url, failure);
}

}  // namespace

}  // namespace vlr::whisper_backend
