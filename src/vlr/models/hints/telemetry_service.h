// Anonymous usage telemetry, sent only while the user has opted in: "app_start" once per run and
// "milestone" when a usage milestone is recorded for the first time. Every event carries a random
// device id, created by the first event actually sent and kept in the settings.
//
// Each event is one POST of {"device_id", "event_type", "data"} made on Qt's global thread pool,
// only to an https address (plain http only to this machine). Nothing is reported to the user:
// every failure ends in a debug line, nothing is retried or kept for later. A withdrawn consent
// also stops events already queued and not yet sent.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace vlr::models {

class SettingsModel;

class TelemetryService : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds REQUEST_TIMEOUT_SECONDS{5};
    static constexpr char EVENT_ENDPOINT[] = "/api/v1/telemetry/event";
    static constexpr char APP_START_EVENT[] = "app_start";
    static constexpr char MILESTONE_EVENT[] = "milestone";

    // Follows the settings' milestone and consent signals; reads nothing and sends nothing yet.
    explicit TelemetryService(SettingsModel* settings_model, QObject* parent = nullptr);

    // Sends "app_start" with `version` when telemetry is allowed.
    void send_app_start(const QString& version);
    // The device id of this installation, created and stored on first use.
    QString get_device_id();
    // Queues one event on the thread pool and returns.
    void send_event(const QString& event_type, const QString& data);

    // The pool-thread half: one POST to the service, unless `consent` has been withdrawn
    // meanwhile. Failures of the exchange are logged; anything else is thrown.
    static void do_send(const std::string& device_id, const std::string& event_type, const std::string& data,
                        const std::atomic<bool>& consent, std::chrono::milliseconds timeout = REQUEST_TIMEOUT_SECONDS);

private:
    void on_milestone(const QString& milestone_id);
    bool telemetry_allowed();

    SettingsModel* settings_;
    std::optional<QString> device_id_;
    // The consent as last seen on the GUI thread, read by queued events before they are sent.
    std::shared_ptr<std::atomic<bool>> consent_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace vlr::models
