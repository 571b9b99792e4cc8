/*
 * Runs one update check at a time on the global thread pool and keeps its result for the scene to
 * read. checkForUpdates gives the worker a shared cancel flag and ties its two endings to a check
 * number; an ending whose number is no longer current is dropped. An accepted ending first leaves
 * the checking state, then stores or clears the update info, and only then emits the signals that
 * tell the scene to read it. Cancelling raises the flag and moves the number on without waiting
 * for the worker.
 */
#include "vlr/controllers/update_controller.h"

#include "splicora/splicora.h"
#include "vlr/core/api_config.h"
#include "vlr/core/version.h"
#include "vlr/core/workers.h"

#include <QThreadPool>

#include <string>

namespace vlr::controllers {
namespace {

const splicora::logging::Logger log("vlr.controllers.update_controller");

constexpr char DOWNLOADS_PATH[] = "/downloads";
constexpr char ENGLISH[] = "en";

QString from_std(const std::string& text) { return QString::fromStdString(text); }

// The release notes in the form handed to the scene.
QVariantList changelogs_for_scene(const std::vector<updater::VersionChangelog>& changelogs) {
    // Nested variant lists and maps reach QML as arrays and objects, so the updater's own types
    // need not be known there.
    QVariantList out;
    for (const updater::VersionChangelog& version : changelogs) {
        QVariantList changes;
        for (const updater::ChangelogEntry& change : version.changes)
            changes.append(QVariantMap{{"type", from_std(change.type)}, {"text", from_std(change.text)}});
        out.append(QVariantMap{
            {"version", from_std(version.version)}, {"date", from_std(version.date)}, {"changes", changes}});
    }
    return out;
}

// The release notes as one line of JSON text, for the log.
std::string changelogs_text(const std::vector<updater::VersionChangelog>& changelogs) {
    Json out = Json::array();
    for (const updater::VersionChangelog& version : changelogs) {
        Json changes = Json::array();
        for (const updater::ChangelogEntry& change : version.changes)
            changes.push_back({{"type", change.type}, {"text", change.text}});
        out.push_back({{"version", version.version}, {"date", version.date}, {"changes", changes}});
    }
    return json_dumps(out);
}

}  // namespace

UpdateController::UpdateController(QObject* parent) : QObject(parent) {}

UpdateController::~UpdateController() {
    // The worker shares ownership of the flag, so it can still poll it after the controller is
    // gone. The pointer is null until a first check is started.
    if (check_cancelled_) check_cancelled_->store(true);
}

QString UpdateController::latestVersion() const {
    return update_info_ ? from_std(update_info_->latest_version) : QString();
}

QString UpdateController::currentVersion() const { return QString::fromLatin1(APP_VERSION); }

QString UpdateController::downloadUrl() const { return from_std(get_api_base_url() + DOWNLOADS_PATH); }

QString UpdateController::localizedDownloadUrl(const QString& lang_code) const {
    // "de" gives the base address followed by "/de/downloads"; "en" or an empty code gives it
    // followed by "/downloads".
    if (!lang_code.isEmpty() && lang_code != QLatin1String(ENGLISH))
        return from_std(get_api_base_url()) + u'/' + lang_code + QLatin1String(DOWNLOADS_PATH);
    return downloadUrl();
}

void UpdateController::checkForUpdates() { checkForUpdates(false); }

void UpdateController::checkForUpdates(bool manual) {
    // A call during a running check is dropped together with its manual argument, so that check
    // still reports the way it was started.
    if (is_checking_) return;
    is_checking_ = true;
    was_manual_check_ = manual;
    emit isCheckingChanged(true);

    // Each check gets a new flag: lowering the old one again would revive a cancelled worker that
    // has not polled it yet.
    check_cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // If check 1 is cancelled the number becomes 2 and the next check is 3, so a late ending of
    // check 1 no longer matches.
    const std::uint64_t number = ++check_number_;
    // The task captures copies of the version and the flag pointer but not `this`, as it may
    // outlive the controller.
    auto* worker =
        new Worker(make_task_function([version = std::string(APP_VERSION), cancelled = check_cancelled_]() -> QVariant {
            const auto info = updater::check_for_update(version, std::nullopt, updater::REQUEST_TIMEOUT_SECONDS,
                                                        [cancelled] { return cancelled->load(); });
            return info ? QVariant::fromValue(*info) : QVariant();
        }));
    // Both endings are connected before the worker starts, since it may finish at once. With
    // `this` as receiver they run on the controller's thread.
    connect(worker->signals_object().get(), &WorkerSignals::result, this, [this, number](const QVariant& result) {
        if (number == check_number_) on_check_complete(result);
    });
    connect(worker->signals_object().get(), &WorkerSignals::error, this, [this, number](const QString& error) {
        if (number == check_number_) on_check_error(error);
    });
    QThreadPool::globalInstance()->start(worker);
}

void UpdateController::cancelCheck() {
    if (!is_checking_) return;
    // The flag only asks the worker to stop. The scene gets no updateCheckComplete for a cancelled
    // check, and the info of an earlier check stays.
    check_cancelled_->store(true);
    ++check_number_;  // the cancelled check's ending is not waited for
    log.info("Update check cancelled");
    finish_checking();
}

void UpdateController::finish_checking() {
    is_checking_ = false;
    emit isCheckingChanged(false);
}

void UpdateController::on_check_complete(const QVariant& result) {
    finish_checking();
    bool available = false;
    // A check without info arrives as an invalid QVariant, which fails this type test.
    if (result.metaType() == QMetaType::fromType<updater::UpdateInfo>()) {
        // Kept even when no update is available, so latestVersion and changelogs also answer for
        // an up-to-date program.
        update_info_ = result.value<updater::UpdateInfo>();
        available = update_info_->update_available;
        log.info("Update check complete: %s (current=%s, latest=%s)", available ? "update available" : "up to date",
                 APP_VERSION, update_info_->latest_version.c_str());
    } else {
        update_info_.reset();
        log.debug("Update check returned no result");
    }
    emit updateAvailableChanged();
    emit updateCheckComplete(available, was_manual_check_);
}

void UpdateController::on_check_error(const QString& error) {
    finish_checking();
    // A failed check also discards the info of an earlier one; the scene is told "not available"
    // and the error text goes only to the log.
    update_info_.reset();
    log.debug("Update check error: %s", error.toUtf8().constData());
    emit updateAvailableChanged();
    emit updateCheckComplete(false, was_manual_check_);
}

QVariantList UpdateController::changelogs() const {
    if (!update_info_) {
        log.info("changelogs() called but _update_info is None");
        return {};
    }
    // The level is tested first so that the JSON text is not built when debug lines are off.
    if (log.is_enabled_for(splicora::logging::Level::DEBUG))
        log.debug("changelogs() called, raw changelogs: %s", changelogs_text(update_info_->changelogs).c_str());
    QVariantList out = changelogs_for_scene(update_info_->changelogs);
    if (log.is_enabled_for(splicora::logging::Level::DEBUG))
        log.debug("changelogs() returning: %s", changelogs_text(update_info_->changelogs).c_str());
    return out;
}

}  // namespace vlr::controllers
