/*
 * A report goes from send_feedback to do_send on a pool thread, and its outcome returns through
 * the worker's signals to this object. Failures leave do_send as exceptions whose text becomes the
 * message shown to the user. One shared atomic flag links the service, the running request and
 * both result handlers, which is how a cancel reaches all of them.
 */
#include "vlr/models/hints/feedback_service.h"

#include "vlr/core/shown_text.h"

#include "vlr/core/api_config.h"
#include "vlr/core/http_client.h"
#include "vlr/core/runtime.h"
#include "vlr/core/version.h"
#include "vlr/core/workers.h"

#include "splicora/splicora.h"

#include <QThreadPool>

#include <stdexcept>

namespace vlr::models {
namespace {

const splicora::logging::Logger log("vlr.models.feedback_service");

constexpr char SERVER_RETURNED[] = "Server returned ";
constexpr char TIMED_OUT[] = "Request timed out: ";
constexpr char NETWORK_ERROR[] = "Network error: ";

std::optional<std::string> unless_empty(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

}  // namespace

const char* get_platform() {
    if constexpr (IS_WINDOWS) return "windows";
    if constexpr (IS_MACOS) return "macos";
    return "linux";
}

FeedbackService::FeedbackService(QObject* parent) : QObject(parent) {}

FeedbackService::~FeedbackService() { cancel_feedback(); }

void FeedbackService::send_feedback(const QString& topic, const QString& content, const QString& email,
                                    const QString& cloud_token) {
    if (!send_cancelled_) send_cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // The task captures copies as standard strings and calls a static function without touching
    // this, so it can outlive the service.
    auto* worker = new Worker(
        make_task_function([topic = topic.toStdString(), content = content.toStdString(), email = unless_empty(email),
                            token = unless_empty(cloud_token), cancelled = send_cancelled_] {
            do_send(topic, content, email, APP_VERSION, get_platform(), token, REQUEST_TIMEOUT_SECONDS,
                    [cancelled] { return cancelled->load(); });
        }));
    // The flag is tested again on delivery, since a cancel can come after the request has finished
    // but before its result is handled here. The error handler does the same.
    connect(worker->signals_object().get(), &WorkerSignals::result, this, [this, cancelled = send_cancelled_] {
        if (!*cancelled) emit feedbackSent();
    });
    connect(worker->signals_object().get(), &WorkerSignals::error, this,
            [this, cancelled = send_cancelled_](const QString& error) {
                if (!*cancelled) emit feedbackFailed(shown_text(error));
            });
    // Started after both connections are made, so a fast outcome cannot be emitted before anyone
    // listens.
    QThreadPool::globalInstance()->start(worker);
}

void FeedbackService::cancel_feedback() {
    if (!send_cancelled_) return;
    // Set before the pointer is dropped: the workers and handlers hold their own references to
    // this flag and still see true.
    send_cancelled_->store(true);
    send_cancelled_.reset();  // the next report has a flag of its own
}

void FeedbackService::do_send(const std::string& topic, const std::string& content,
                              const std::optional<std::string>& email, const std::string& app_version,
                              const std::string& platform, const std::optional<std::string>& cloud_token,
                              std::chrono::milliseconds timeout, std::function<bool()> cancelled) {
    const std::string url = get_api_base_url() + FEEDBACK_ENDPOINT;
    // A missing e-mail is sent as an explicit null, whereas a missing token leaves its key out
    // altogether.
    Json report = {{"topic", topic},
                   {"content", content},
                   {"email", email ? Json(*email) : Json(nullptr)},
                   {"app_version", app_version},
                   {"platform", platform}};
    if (cloud_token) report["cloud_token"] = *cloud_token;

    HttpResponse response;
    try {
        // The user's message, address and token never travel over plain http (this machine aside).
        response = http_post_json(url, report, timeout, /*https_only=*/true, {}, std::move(cancelled));
    } catch (const HttpTimeoutError& e) {
        throw std::runtime_error(TIMED_OUT + std::string(e.what()));
    } catch (const HttpCancelledError& e) {
        log.info("Feedback report cancelled");
        // Still thrown on a cancel so that the task does not end as a success; the handler in
        // send_feedback then drops the message.
        throw std::runtime_error(NETWORK_ERROR + std::string(e.what()));
    } catch (const HttpError& e) {
        throw std::runtime_error(NETWORK_ERROR + std::string(e.what()));
    }
    // Any other status counts as a failure, even another success code such as 200.
    if (response.status != 204) throw response.status_error(SERVER_RETURNED + std::to_string(response.status));
}

}  // namespace vlr::models
