#include "vlr/models/transcription/cloud_translation_model.h"

#include "vlr/core/api_config.h"
#include "vlr/core/http_client.h"

#include "splicora/logging.h"

#include <algorithm>

namespace vlr::models {

namespace {

const splicora::logging::Logger logger("vlr.models.cloud_translation_model");

std::string attempts_text(int attempts) {
    return std::to_string(attempts) + (attempts == 1 ? " attempt: " : " attempts: ");
}

}  // namespace

CloudTranslationModel::CloudTranslationModel(CloudTokenProvider* token_provider)
    : QObject(nullptr), token_provider_(token_provider), base_url_(get_api_base_url()) {}

void CloudTranslationModel::set_retry_sleeper(RetrySleeper sleeper) {
    std::lock_guard lock(mutex_);
    sleeper_ = sleeper ? std::move(sleeper) : RetrySleeper(sleep_unless_cancelled);
}

void CloudTranslationModel::set_request_timeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(mutex_);
    request_timeout_ = timeout;
}

Json CloudTranslationModel::build_request_body(const std::vector<std::string>& texts,
                                               const std::string& target_language,
                                               const std::string& source_language, const std::string& cloud_token) {
    Json body = Json::object();
    body["texts"] = texts;
    body["target_language"] = target_language;
    body["source_language"] = source_language;
    body["cloud_token"] = cloud_token;
    return body;
}

std::vector<std::string> CloudTranslationModel::translate_batch(const std::vector<std::string>& texts,
                                                                const std::string& target_language,
                                                                const std::string& source_language,
                                                                const ProgressCallback& progress_callback,
                                                                int max_retries) {
    if (texts.empty() || is_cancelled_) return {};
    const std::string token = cloud_token_of(token_provider_);
    const int total = static_cast<int>(texts.size());
    std::vector<std::string> result;
    result.reserve(texts.size());
    for (std::size_t first = 0; first < texts.size(); first += TRANSLATION_BATCH_SIZE) {
        if (is_cancelled_) return {};
        const std::size_t last = std::min(texts.size(), first + TRANSLATION_BATCH_SIZE);
        const std::vector<std::string> chunk(texts.begin() + static_cast<std::ptrdiff_t>(first),
                                             texts.begin() + static_cast<std::ptrdiff_t>(last));
        std::vector<std::string> translated = translate_chunk(chunk, target_language, source_language, token,
                                                              max_retries);
        result.insert(result.end(), std::make_move_iterator(translated.begin()),
                      std::make_move_iterator(translated.end()));
        if (progress_callback) progress_callback(static_cast<int>(result.size()), total);
    }
    return result;
}

std::vector<std::string> CloudTranslationModel::translate_chunk(const std::vector<std::string>& texts,
                                                                const std::string& target_language,
                                                                const std::string& source_language,
                                                                const std::string& cloud_token, int max_retries) {
    const std::string url = base_url_ + TRANSLATION_PATH;
    const Json body = build_request_body(texts, target_language, source_language, cloud_token);
    RetrySleeper sleeper;
    std::chrono::milliseconds timeout;
    {
        std::lock_guard lock(mutex_);
        sleeper = sleeper_;
        timeout = request_timeout_;
    }
    const CancelCheck cancelled = [this] { return is_cancelled_.load(); };

    std::exception_ptr last_error;
    int attempts = 0;
    for (int attempt = 0; attempt <= max_retries; ++attempt) {
        if (is_cancelled_) return {};
        ++attempts;
        try {
            check_cloud_base_url(base_url_);
            const HttpResponse response = http_post_json(url, body, timeout, true);
            if (response.status >= 400 && response.status <= 599)
                throw response.status_error(std::to_string(response.status) + " error from " + url);
            const Json answer = response.json();
            if (!answer.is_object())
                throw std::invalid_argument(std::string("the answer is ") + answer.type_name() + ", not an object");
            const auto success = answer.find("success");
            if (success != answer.end() && success->is_boolean() && success->get<bool>()) {
                const auto found = answer.find("translations");
                const Json translations = found == answer.end() ? Json::array() : *found;
                if (!translations.is_array())
                    throw CloudTranslationError(std::string("Cloud translation answer holds ") +
                                                translations.type_name() + " instead of a list of translations");
                if (translations.size() != texts.size())
                    throw CloudTranslationError("Cloud translation returned " + std::to_string(translations.size()) +
                                                " translations for " + std::to_string(texts.size()) + " texts");
                std::vector<std::string> out;
                out.reserve(translations.size());
                for (const Json& t : translations) {
                    if (!t.is_string())
                        throw CloudTranslationError(std::string("Cloud translation answer holds a ") + t.type_name() +
                                                    " instead of a translated text");
                    out.push_back(t.get<std::string>());
                }
                return out;
            }
            const auto error = answer.find("error");
            if (error == answer.end()) throw CloudTranslationError(UNKNOWN_CLOUD_ERROR);
            throw CloudTranslationError(error->is_string() ? error->get<std::string>() : json_dumps(*error));
        } catch (...) {
            last_error = std::current_exception();
        }
        if (!is_retryable_error(last_error) || attempt >= max_retries) break;
        const double delay = retry_delay(attempt);
        logger.warning("Cloud translation attempt %d/%d failed: %s. Retrying in %.1fs...", attempt + 1,
                       max_retries + 1, error_text(last_error).c_str(), delay);
        sleeper(delay, cancelled);
    }
    if (!last_error) return {};

    std::string message;
    try {
        std::rethrow_exception(last_error);
    } catch (const HttpTimeoutError& e) {
        message = "Cloud translation timeout after " + attempts_text(attempts) + e.what();
    } catch (const HttpError& e) {
        message = "Cloud translation network error after " + attempts_text(attempts) + e.what();
    } catch (const CloudTranslationError& e) {
        message = e.what();
    } catch (...) {
        message = "Cloud translation error: " + error_kind_name(last_error) + ": " + error_text(last_error);
    }
    emit translation_error(QString::fromStdString(message));
    throw CloudTranslationError(message, last_error);
}

}  // namespace vlr::models
