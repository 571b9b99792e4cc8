/*
 * Sends texts to the cloud service in consecutive chunks and joins the translations in input
 * order. translate_batch fetches the token, cuts the chunks and passes them one by one to
 * translate_chunk, which posts the body, checks the answer and repeats transient failures. A chunk
 * that fails for good emits translation_error and then throws, which ends the batch and drops the
 * chunks already translated. Both loops, the request and the retry wait watch one cancel flag,
 * which stays set until reset() clears it.
 */
#include "vlr/models/transcription/cloud_translation_model.h"

#include "vlr/core/api_config.h"
#include "vlr/core/http_client.h"

#include "splicora/splicora.h"

#include <algorithm>

namespace vlr::models {

namespace {

const splicora::logging::Logger logger("vlr.models.cloud_translation_model");

}  // namespace

std::vector<std::string> translations_of_answer(const Json& answer, std::size_t count) {
    const auto found = answer.find("translations");
    // A missing list is treated as an empty one, so it is reported by the count check below as 0
    // translations.
    const Json translations = found == answer.end() ? Json::array() : *found;
    if (!translations.is_array())
        throw CloudTranslationError(std::string("Cloud translation answer holds ") + translations.type_name() +
                                    " instead of a list of translations");
    // Callers match translations to texts by position, so one entry too few or too many would pair
    // later texts with the wrong translation.
    if (translations.size() != count)
        throw CloudTranslationError("Cloud translation returned " + std::to_string(translations.size()) +
                                    " translations for " + std::to_string(count) + " texts");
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

CloudTranslationModel::CloudTranslationModel(CloudTokenProvider* token_provider)
    : QObject(nullptr), token_provider_(token_provider), base_url_(get_api_base_url()) {}

Json CloudTranslationModel::build_request_body(const std::vector<std::string>& texts,
                                               const std::string& target_language, const std::string& source_language,
                                               const std::string& cloud_token) {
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
    // A cancel flag still set from an earlier batch ends this one here, before the provider is
    // asked for a token.
    if (texts.empty() || is_cancelled_) return {};
    // The token is read once, so all chunks of a batch carry the same one even if the provider's
    // answer changes meanwhile.
    const std::string token = cloud_token_of(token_provider_);
    const int total = static_cast<int>(texts.size());
    std::vector<std::string> result;
    result.reserve(texts.size());
    for (std::size_t first = 0; first < texts.size(); first += TRANSLATION_BATCH_SIZE) {
        if (is_cancelled_) return {};
        // With 23 texts the chunks are [0, 10), [10, 20) and [20, 23); the minimum keeps the last
        // one inside the list.
        const std::size_t last = std::min(texts.size(), first + TRANSLATION_BATCH_SIZE);
        const std::vector<std::string> chunk(texts.begin() + static_cast<std::ptrdiff_t>(first),
                                             texts.begin() + static_cast<std::ptrdiff_t>(last));
        std::vector<std::string> translated =
            translate_chunk(chunk, target_language, source_language, token, max_retries);
        // translate_chunk also returns an empty list on a cancel. Checking before the append means
        // a cancelled batch yields nothing instead of a partial list.
        if (is_cancelled_) return {};
        result.insert(result.end(), std::make_move_iterator(translated.begin()),
                      std::make_move_iterator(translated.end()));
        // Runs on the calling thread between chunks, so a slow callback delays the next request.
        // For 23 texts it reports 10, 20 and 23.
        if (progress_callback) progress_callback(static_cast<int>(result.size()), total);
    }
    return result;
}

std::vector<std::string> CloudTranslationModel::translate_chunk(const std::vector<std::string>& texts,
                                                                const std::string& target_language,
                                                                const std::string& source_language,
                                                                const std::string& cloud_token, int max_retries) {
    const Json body = build_request_body(texts, target_language, source_language, cloud_token);
    // Both settings are copied once per chunk: a change from another thread reaches the next
    // chunk, not the retries of this one.
    const RetrySleeper sleeper = request_settings_.sleeper();
    const std::chrono::milliseconds timeout = request_settings_.timeout();
    const CancelCheck cancelled = [this] { return is_cancelled_.load(); };

    std::exception_ptr last_error;
    int attempts = 0;
    for (int attempt = 0; attempt <= max_retries; ++attempt) {
        if (is_cancelled_) return {};
        // Counts the attempts really started, since a permanent failure ends the loop early and
        // the final message must not claim max_retries + 1.
        ++attempts;
        try {
            const Json answer = post_cloud_request(base_url_, TRANSLATION_PATH, body, timeout, cancelled);
            // An answer with a good HTTP status can still report a failure in its body. Thrown
            // inside the try, it takes the same path as the other failures, and as it is not a
            // retryable kind it ends the chunk at once.
            if (const auto failure = cloud_answer_failure(answer)) throw CloudTranslationError(*failure);
            return translations_of_answer(answer, texts.size());
        } catch (...) {
            last_error = std::current_exception();
        }
        // A cancel stops the request under way, as it stops the batch between chunks.
        if (is_cancelled_) return {};
        // The second test avoids a wait that no attempt would follow: with max_retries 3 there are
        // up to four attempts and waits of 1, 2 and 4 seconds between them.
        if (!is_retryable_error(last_error) || attempt >= max_retries) break;
        const double delay = retry_delay(attempt);
        logger.warning("Cloud translation attempt %d/%d failed: %s. Retrying in %.1fs...", attempt + 1, max_retries + 1,
                       error_text(last_error).c_str(), delay);
        // May return early on a cancel; the check at the top of the loop then leaves before
        // another request is sent.
        sleeper(delay, cancelled);
    }
    // No failure is stored only if the loop never ran, which takes a negative max_retries. A null
    // pointer must not reach rethrow_exception.
    if (!last_error) return {};

    std::string message;
    try {
        // Rethrown only to choose the message by type. The first matching handler wins, so the
        // more specific HTTP kinds must stay ahead of HttpError.
        std::rethrow_exception(last_error);
    } catch (const HttpTimeoutError& e) {
        message = "Cloud translation timeout after " + attempts_phrase(attempts) + e.what();
    } catch (const HttpAnswerError& e) {
        message = NOT_A_TRANSLATION_ANSWER + std::string(e.what());
    } catch (const HttpError& e) {
        message = "Cloud translation network error after " + attempts_phrase(attempts) + e.what();
    } catch (const CloudTranslationError& e) {
        message = e.what();
    } catch (...) {
        message = "Cloud translation error: " + error_kind_name(last_error) + ": " + error_text(last_error);
    }
    emit translation_error(QString::fromStdString(message));
    throw CloudTranslationError(message, last_error);
}

}  // namespace vlr::models
