/*
 * Asks the web service for its verdict on the running version and turns the JSON answer into an
 * UpdateInfo. check_for_update builds the address, runs the exchange and hands the decoded body to
 * parse_update_response, which reads leniently: absent members get defaults and list elements that
 * are not objects are dropped. Both end a failure as an empty optional after a debug line, so only
 * the log tells a timeout from a bad answer.
 */
#include "vlr/controllers/updater/update_checker.h"

#include "splicora/splicora.h"
#include "vlr/core/api_config.h"
#include "vlr/core/http_client.h"

#include <stdexcept>

namespace vlr::updater {
namespace {

const splicora::logging::Logger log("vlr.updater.update_checker");

constexpr char USER_AGENT_PREFIX[] = "Vellaro/";
constexpr char ACCEPT_JSON[] = "application/json";

// A string as it stands; any other value in its JSON text.
std::string text_of(const Json& value) { return value.is_string() ? value.get<std::string>() : json_dumps(value); }

// The text of a member, or `fallback` when the member is absent.
std::string text_member(const Json& object, const char* key, const std::string& fallback = "") {
    const auto it = object.find(key);
    // A member that is present but null is not absent: it comes out as its JSON text, not as the
    // fallback.
    return it == object.end() ? fallback : text_of(*it);
}

// The elements of a member that are objects, in order; nothing when the member is no array.
std::vector<const Json*> object_elements(const Json& object, const char* key) {
    // The pointers refer into `object`, which must outlive the list and stay unchanged while it is
    // used.
    std::vector<const Json*> out;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return out;
    for (const Json& element : *it)
        if (element.is_object()) out.push_back(&element);
    return out;
}

}  // namespace

std::optional<UpdateInfo> parse_update_response(const Json& data, const std::string& current_version) {
    try {
        if (!data.is_object())
            throw std::invalid_argument("the answer is " + std::string(data.type_name()) + ", not an object");
        UpdateInfo info;
        const auto flag = data.find("updateAvailable");
        // A missing flag means no update; a present one need not be a boolean, since json_truth
        // decides.
        info.update_available = flag != data.end() && json_truth(*flag);
        for (const Json* version : object_elements(data, "changelogs")) {
            VersionChangelog changelog;
            changelog.version = text_member(*version, "version");
            changelog.date = text_member(*version, "date");
            for (const Json* change : object_elements(*version, "changes"))
                changelog.changes.push_back({text_member(*change, "type"), text_member(*change, "text")});
            info.changelogs.push_back(std::move(changelog));
        }
        // An answer of {} is still a result: no update, both versions equal to the running one, no
        // release notes.
        info.current_version = text_member(data, "currentVersion", current_version);
        info.latest_version = text_member(data, "latestVersion", current_version);
        return info;
    } catch (const std::exception& e) {
        log.debug("Error parsing update response: %s", e.what());
        return std::nullopt;
    }
}

std::optional<UpdateInfo> check_for_update(const std::string& current_version,
                                           const std::optional<std::string>& base_url,
                                           std::chrono::milliseconds timeout, std::function<bool()> cancelled) {
    // The endpoint begins with "/", so the base must not end with one; get_api_base_url strips it,
    // a given base_url is used as passed.
    const std::string url =
        (base_url ? *base_url : get_api_base_url()) + UPDATE_CHECK_ENDPOINT + "?version=" + current_version;
    log.info("Checking for updates: %s", url.c_str());
    try {
        HttpRequest request;
        request.url = url;
        request.timeout = timeout;
        request.headers = {{"User-Agent", USER_AGENT_PREFIX + current_version}, {"Accept", ACCEPT_JSON}};
        request.cancelled = std::move(cancelled);
        const HttpResponse response = http_send(request);
        // Another success status, such as 204, also counts as a failed check, and its body is not
        // decoded.
        if (response.status != 200) {
            log.debug("Update check returned status %ld", response.status);
            return std::nullopt;
        }
        const Json data = response.json();
        log.info("Update API raw response: %s", json_dumps(data).c_str());
        return parse_update_response(data, current_version);
    } catch (const HttpTimeoutError&) {
        log.debug("Update check timed out");
    } catch (const HttpCancelledError&) {
        log.debug("Update check cancelled");
    } catch (const HttpError& e) {
        log.debug("Update check request error: %s", e.what());
    } catch (const std::exception& e) {
        // This handler has to stay last: handlers are tried in order, and it would take the
        // exceptions meant for the ones above.
        log.debug("Update check unexpected error: %s", e.what());
    }
    return std::nullopt;
}

}  // namespace vlr::updater
