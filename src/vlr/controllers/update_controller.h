// The scene's side of the update check: starts a check when the scene asks for one, runs it on
// Qt's global thread pool, keeps the result of the last check and offers the checking state, the
// versions, the download page addresses and the release notes.
//
// Each check carries a manual flag that comes back with updateCheckComplete: true for a check the
// user asked for, false for an automatic one. Every failure looks the same to the scene: no update,
// no latest version, no release notes. A check can be cancelled (its request ends at once and
// reports nothing); destroying the controller cancels the check it runs. Everything here runs on
// the GUI thread.
#pragma once

#include "vlr/controllers/updater/update_checker.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace vlr::controllers {

class UpdateController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY updateCheckComplete)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(QString downloadUrl READ downloadUrl CONSTANT)

public:
    explicit UpdateController(QObject* parent = nullptr);
    ~UpdateController() override;

    bool isChecking() const { return is_checking_; }
    bool updateAvailable() const { return update_info_ && update_info_->update_available; }
    QString latestVersion() const;
    // The running version, never the server's.
    QString currentVersion() const;
    // The service address followed by "/downloads", resolved at each read.
    QString downloadUrl() const;

    // The two endings of a check (GUI thread): the client's result (an UpdateInfo, or nothing
    // after a failed check), or the text of a failure outside the client's own guard.
    void on_check_complete(const QVariant& result);
    void on_check_error(const QString& error);

public slots:
    // Starts a check unless one is running (then the call and its flag are dropped).
    void checkForUpdates();
    void checkForUpdates(bool manual);
    // Ends the running check without a result: no updateCheckComplete, the last result kept.
    void cancelCheck();
    // The download page for a user-interface language: the plain page for "" and "en", else
    // the page below a path segment of the code, inserted unchanged.
    QString localizedDownloadUrl(const QString& lang_code) const;
    // The release notes of the last result: maps of "version", "date" and "changes" (maps of
    // "type" and "text"), in the server's order; empty without a result.
    QVariantList changelogs() const;

signals:
    void updateCheckComplete(bool update_available, bool manual);
    void isCheckingChanged(bool checking);
    void updateAvailableChanged();

private:
    void finish_checking();

    bool is_checking_ = false;
    // The running check's cancel flag, and the number of the check whose ending counts.
    std::shared_ptr<std::atomic<bool>> check_cancelled_;
    std::uint64_t check_number_ = 0;
    std::optional<updater::UpdateInfo> update_info_;
    bool was_manual_check_ = false;
};

}  // namespace vlr::controllers
