// Translates transcript texts through the cloud translation service: chunks of
// TRANSLATION_BATCH_SIZE texts, one POST each to <base>/api/translation/translate with retries,
// progress after every chunk, translations returned in input order.
//
// translate_batch blocks the calling (pool) thread; cancel and reset may come from any thread.
#pragma once

#include "vlr/models/transcription/cloud_utils.h"

#include "vlr/core/json_io.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlr::models {

inline constexpr int TRANSLATION_BATCH_SIZE = 10;
inline constexpr char TRANSLATION_PATH[] = "/api/translation/translate";
// Opens the final message when the service answered with something else than a translation
// answer (a web page, text that is not JSON, a body beyond the size limit).
inline constexpr char NOT_A_TRANSLATION_ANSWER[] =
    "Cloud translation failed: the service answered with something that is not a translation: ";

// A chunk that failed for good; cause() is the failure that ended its last attempt.
class CloudTranslationError : public CloudError {
public:
    using CloudError::CloudError;
};

// The translations in a successful answer of the service: exactly `count` texts, in order. Throws
// CloudTranslationError when it holds no list of `count` texts.
std::vector<std::string> translations_of_answer(const Json& answer, std::size_t count);

class CloudTranslationModel : public QObject {
    Q_OBJECT

public:
    // (translations gathered so far, number of texts)
    using ProgressCallback = std::function<void(int done, int total)>;

    // Reads the service address once (get_api_base_url). The provider is not owned.
    explicit CloudTranslationModel(CloudTokenProvider* token_provider = nullptr);

    // The translations of `texts`, in order; empty when `texts` is empty or the batch was cancelled.
    // Throws CloudTranslationError for the first chunk that fails for good (after translation_error).
    std::vector<std::string> translate_batch(const std::vector<std::string>& texts, const std::string& target_language,
                                             const std::string& source_language = "auto",
                                             const ProgressCallback& progress_callback = {},
                                             int max_retries = DEFAULT_MAX_RETRIES);

    void cancel() { is_cancelled_ = true; }
    void reset() { is_cancelled_ = false; }
    bool is_cancelled() const { return is_cancelled_; }
    const std::string& base_url() const { return base_url_; }

    // How retries wait (sleep_unless_cancelled by default) and each request's time-out (120 s).
    void set_retry_sleeper(RetrySleeper sleeper) { request_settings_.set_sleeper(std::move(sleeper)); }
    void set_request_timeout(std::chrono::milliseconds timeout) { request_settings_.set_timeout(timeout); }

    // The body of one chunk's request, keys in the service's order.
    static Json build_request_body(const std::vector<std::string>& texts, const std::string& target_language,
                                   const std::string& source_language, const std::string& cloud_token);

signals:
    void translation_error(QString message);

private:
    std::vector<std::string> translate_chunk(const std::vector<std::string>& texts, const std::string& target_language,
                                             const std::string& source_language, const std::string& cloud_token,
                                             int max_retries);

    CloudTokenProvider* const token_provider_;
    const std::string base_url_;
    std::atomic<bool> is_cancelled_{false};
    CloudRequestSettings request_settings_;
};

}  // namespace vlr::models
