/*
 * Holds the base address of each known server configuration and of the error reports, and lets
 * start options replace them. The names are fixed at construction; an address given later passes
 * `checkedBaseUrl`, which throws `std::invalid_argument` unless it is scheme, host and port.
 * `install` puts a finished set in place for the readers of `current`.
 */
#include "game/APIDataBase/ServerSettings.h"

#include <stdexcept>

namespace game {

namespace {

ServerSettings& installed() {
    static ServerSettings settings;
    return settings;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

ServerSettings::ServerSettings()
    : _servers{{FB_PRODUCTION, DEFAULT_FB_URL}, {RU_PRODUCTION, DEFAULT_RU_URL}},
      _errorUrl(DEFAULT_ERROR_URL) {}

std::string ServerSettings::checkedBaseUrl(const std::string& url) {
    size_t hostStart = 0;
    if (startsWith(url, "https://"))
        hostStart = 8;
    else if (startsWith(url, "http://"))
        hostStart = 7;
    else
        throw std::invalid_argument("\"" + url + "\" is not an http or https address");
    std::string base = url;
    while (base.size() > hostStart && base.back() == '/') base.pop_back();
    const std::string rest = base.substr(hostStart);
    if (rest.empty() || rest[0] == ':') throw std::invalid_argument("\"" + url + "\" has no host");
    if (rest.find_first_of("/?#@ ") != std::string::npos)
        throw std::invalid_argument("\"" + url + "\" is not a base address (scheme, host and port only)");
    return base;
}

ServerSettings ServerSettings::fromOptions(const std::vector<std::string>& servers,
                                           const std::string& errorUrl) {
    // Starts from the defaults, so a configuration not named keeps its address; for a name given
    // twice the last one holds. A throw leaves the installed settings untouched.
    ServerSettings settings;
    for (const std::string& pair : servers) {
        const size_t eq = pair.find('=');
        // The split is at the first `=`. `=URL` fails here, while `NAME=` passes with an empty
        // address that `checkedBaseUrl` refuses.
        if (eq == std::string::npos || eq == 0)
            throw std::invalid_argument("--server needs NAME=URL, not \"" + pair + "\"");
        settings.setServerUrl(pair.substr(0, eq), pair.substr(eq + 1));
    }
    if (!errorUrl.empty()) settings.setErrorUrl(errorUrl);
    return settings;
}

std::string ServerSettings::serverUrl(const std::string& configuration) const {
    const auto it = _servers.find(configuration);
    return it == _servers.end() ? std::string() : it->second;
}

void ServerSettings::setServerUrl(const std::string& configuration, const std::string& url) {
    const auto it = _servers.find(configuration);
    if (it == _servers.end())
        throw std::invalid_argument("unknown server configuration \"" + configuration +
                                    "\" (known: " + FB_PRODUCTION + ", " + RU_PRODUCTION + ")");
    // The check throws before the assignment, so a refused address leaves the old one standing.
    it->second = checkedBaseUrl(url);
}

bool ServerSettings::isDeploymentUrl(const std::string& url) const {
    for (const auto& [name, address] : _servers)
        if (address == url) return true;
    return false;
}

void ServerSettings::setErrorUrl(const std::string& url) {
    _errorUrl = checkedBaseUrl(url);
}

const ServerSettings& ServerSettings::current() {
    return installed();
}

void ServerSettings::install(ServerSettings settings) {
    // Assigns into the one static object, so references from `current` stay valid and show the new
    // values.
    installed() = std::move(settings);
}

}  // namespace game
