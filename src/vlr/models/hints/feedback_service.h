// Sends one feedback report from the user to the vendor's web service: its category, the message,
// an optional e-mail address and an optional account token. The report is posted on Qt's global
// thread pool; the outcome comes back on the GUI thread as feedbackSent or feedbackFailed(message).
// A report with an account token goes only to an https address (plain http only to this machine).
// A report can be cancelled while it is sent (its request ends at once and reports nothing), and
// destroying the service cancels it.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vlr::models {

// The platform named in reports: "windows", "linux" or "macos".
const char* get_platform();

class FeedbackService : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds REQUEST_TIMEOUT_SECONDS{10};
    static constexpr char FEEDBACK_ENDPOINT[] = "/api/v1/feedback";

    explicit FeedbackService(QObject* parent = nullptr);
    ~FeedbackService() override;

    // The pool-thread half: posts the report and returns when the service accepted it (status
    // 204); otherwise throws with the message the scene is given. `cancelled` (asked while the
    // request runs) ends it.
    static void do_send(const std::string& topic, const std::string& content, const std::optional<std::string>& email,
                        const std::string& app_version, const std::string& platform,
                        const std::optional<std::string>& cloud_token,
                        std::chrono::milliseconds timeout = REQUEST_TIMEOUT_SECONDS,
                        std::function<bool()> cancelled = {});

public slots:
    // Queues the report and returns; nothing is validated. Empty `email` and `cloud_token` are
    // sent as none.
    void send_feedback(const QString& topic, const QString& content, const QString& email = QString(),
                       const QString& cloud_token = QString());
    // Ends the reports being sent, if any: neither feedbackSent nor feedbackFailed follows.
    void cancel_feedback();

signals:
    void feedbackSent();
    void feedbackFailed(const QString& message);

private:
    // The cancel flag of the reports sent since the last cancel.
    std::shared_ptr<std::atomic<bool>> send_cancelled_;
};

}  // namespace vlr::models
