// The update check: asks the vendor's web service whether a newer release exists and returns its
// verdict with the release notes of the versions concerned. Whether an update is available is the
// server's decision; the client only sends the running version.
#pragma once

#include "vlr/core/json_io.h"

#include <QMetaType>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vlr::updater {

inline constexpr char UPDATE_CHECK_ENDPOINT[] = "/api/download/check-update";
inline constexpr std::chrono::seconds REQUEST_TIMEOUT_SECONDS{5};

// One change in the release notes of one version.
struct ChangelogEntry {
    std::string type;  // the kind of change as the server names it
    std::string text;
};

// The release notes of one version.
struct VersionChangelog {
    std::string version;
    std::string date;  // as the server writes it, never parsed
    std::vector<ChangelogEntry> changes;
};

// The result of one successful check.
struct UpdateInfo {
    bool update_available = false;
    std::string current_version;
    std::string latest_version;
    std::vector<VersionChangelog> changelogs;
};

// Sends one GET for `current_version` to `base_url` (default: the service address at this moment)
// and returns the parsed answer; absent after any failure of the exchange or of the answer, each
// logged at debug level. Blocks for the exchange, at most `timeout` per network step, or until
// `cancelled` (asked while the exchange runs) says yes.
std::optional<UpdateInfo> check_for_update(const std::string& current_version,
                                           const std::optional<std::string>& base_url = std::nullopt,
                                           std::chrono::milliseconds timeout = REQUEST_TIMEOUT_SECONDS,
                                           std::function<bool()> cancelled = {});

// The record a decoded answer describes; absent (and logged) when it is not a JSON object.
std::optional<UpdateInfo> parse_update_response(const Json& data, const std::string& current_version);

}  // namespace vlr::updater

Q_DECLARE_METATYPE(vlr::updater::UpdateInfo)
