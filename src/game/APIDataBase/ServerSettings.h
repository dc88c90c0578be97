#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// Where this build talks to: the base address of each game-server deployment by
// configuration name, and the error-collection endpoint. The defaults are the build's;
// the command line may point any of them elsewhere (a loopback dev server, say):
//
//     --server fb_production=http://127.0.0.1:8123   --error-url http://127.0.0.1:8123
//
// A base address is a scheme ("https", or "http" for loopback hosts, which the web
// client enforces), a host and an optional port, without a path, query or trailing slash.
class ServerSettings {
public:
    static constexpr const char* FB_PRODUCTION = "fb_production";
    static constexpr const char* RU_PRODUCTION = "ru_production";
    static constexpr const char* DEFAULT_FB_URL = "https://fb.game.kestrova.example";
    static constexpr const char* DEFAULT_RU_URL = "https://ru.game.kestrova.example";
    static constexpr const char* DEFAULT_ERROR_URL = "https://errors.kestrova.example";

    ServerSettings();

    // The defaults with each "NAME=URL" of `servers` and an error address applied.
    // Throws std::invalid_argument naming the bad word: an unknown configuration, a
    // missing "=", or an address that is not a base address.
    static ServerSettings fromOptions(const std::vector<std::string>& servers,
                                      const std::string& errorUrl = {});

    // The base address of a configuration, or an empty text for an unknown name.
    std::string serverUrl(const std::string& configuration) const;
    void setServerUrl(const std::string& configuration, const std::string& url);
    const std::map<std::string, std::string>& servers() const { return _servers; }
    // Whether `url` is the base address of one of the configurations.
    bool isDeploymentUrl(const std::string& url) const;

    const std::string& errorUrl() const { return _errorUrl; }
    void setErrorUrl(const std::string& url);

    // The settings of this process (the defaults until `install`).
    static const ServerSettings& current();
    static void install(ServerSettings settings);

    // The address without a trailing slash; throws std::invalid_argument when it is not
    // a base address.
    static std::string checkedBaseUrl(const std::string& url);

private:
    std::map<std::string, std::string> _servers;
    std::string _errorUrl;
};

}  // namespace game
