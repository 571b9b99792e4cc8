/*
 * Turns an app start or a recorded milestone into a task on Qt's global thread pool that posts one
 * small JSON event. The settings are asked first, on the calling side, and the answer refreshes a
 * consent flag shared with the queued tasks; the task reads that flag again just before its
 * request. send_event checks no permission itself, so callers must go through telemetry_allowed
 * first, as the two here do.
 */
#include "vlr/models/hints/telemetry_service.h"

#include "splicora/splicora.h"
#include "vlr/core/api_config.h"
#include "vlr/core/http_client.h"
#include "vlr/core/workers.h"
#include "vlr/models/settings/settings_model.h"

#include <QThreadPool>
#include <QUuid>

namespace vlr::models {
namespace {

const splicora::logging::Logger log("vlr.models.telemetry_service");

constexpr std::size_t LOGGED_RESPONSE_CHARACTERS = 100;

// The first `count` characters (code points) of UTF-8 text.
std::string first_characters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // before a lead byte and splits no character. With "aéb" and count 2, the scan stops at
        // "b" (i = 3) and returns the three bytes of "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace

TelemetryService::TelemetryService(SettingsModel* settings_model, QObject* parent)
    : QObject(parent), settings_(settings_model) {
    connect(settings_, &SettingsModel::milestone_achieved, this,
            [this](const QString& milestone_id, qint64) { on_milestone(milestone_id); });
    connect(settings_, &SettingsModel::allow_telemetry_changed, this,
            [this](bool enabled) { consent_->store(enabled); });
}

bool TelemetryService::telemetry_allowed() {
    const QVariant allowed = settings_->allow_telemetry();
    // A null value, like false, counts as no consent.
    const bool yes = !allowed.isNull() && allowed.toBool();
    // Must happen before the event is queued: the flag starts as false, and do_send would drop the
    // event.
    consent_->store(yes);
    return yes;
}

void TelemetryService::send_app_start(const QString& version) {
    if (telemetry_allowed()) send_event(QString::fromLatin1(APP_START_EVENT), version);
}

void TelemetryService::on_milestone(const QString& milestone_id) {
    if (telemetry_allowed()) send_event(QString::fromLatin1(MILESTONE_EVENT), milestone_id);
}

QString TelemetryService::get_device_id() {
    if (device_id_) return *device_id_;
    // An empty stored id counts as none, so a new one is created and saved.
    if (const auto stored = settings_->telemetry_device_id(); stored && !stored->isEmpty()) {
        device_id_ = *stored;
        return *device_id_;
    }
    const QString created = QUuid::createUuid().toString(QUuid::WithoutBraces);
    settings_->set_telemetry_device_id(created);
    device_id_ = created;
    log.debug("Generated new telemetry device ID: %s", created.toUtf8().constData());
    return created;
}

void TelemetryService::send_event(const QString& event_type, const QString& data) {
    // The captures are evaluated here, so the settings are not touched from the pool thread. The
    // task shares ownership of the flag, which therefore outlives the service if needed.
    auto* worker = new Worker(make_task_function(
        [device_id = get_device_id().toStdString(), event_type = event_type.toStdString(), data = data.toStdString(),
         consent = consent_] { do_send(device_id, event_type, data, *consent); }));
    // Connected before start, since the task may fail before start returns.
    connect(worker->signals_object().get(), &WorkerSignals::error, this,
            [](const QString& error) { log.debug("Telemetry send failed (ignored): %s", error.toUtf8().constData()); });
    QThreadPool::globalInstance()->start(worker);
}

void TelemetryService::do_send(const std::string& device_id, const std::string& event_type, const std::string& data,
                               const std::atomic<bool>& consent, std::chrono::milliseconds timeout) {
    // Past this check, a withdrawal no longer stops the request.
    if (!consent.load()) {
        log.debug("Telemetry event dropped: consent withdrawn");
        return;
    }
    const std::string url = get_api_base_url() + EVENT_ENDPOINT;
    const Json body = {{"device_id", device_id}, {"event_type", event_type}, {"data", data}};
    try {
        const HttpResponse response = http_post_json(url, body, timeout, /*https_only=*/true);
        if (response.status != 204)
            log.debug("Telemetry response: %ld %s", response.status,
                      first_characters(response.body, LOGGED_RESPONSE_CHARACTERS).c_str());
    } catch (const HttpError& e) {
        log.debug("Telemetry request failed: %s", e.what());
    }
}

}  // namespace vlr::models
