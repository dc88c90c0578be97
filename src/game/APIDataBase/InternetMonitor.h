#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/AddressMonitor.h"
#include "platform/runtime/WebClient.h"

namespace game {

// Answers whether the game server can be reached, by one probe of its health
// address. Checks made while a probe runs share it; each check hears the result
// once, the last made first. The next check after a result starts a new probe.
// A probe that hears nothing for PROBE_TIMEOUT_MS (a server that takes the connection
// and never answers) counts the server as unreachable, as a refused connection does.
class InternetMonitor {
public:
    using Callback = std::function<void(bool reachable)>;

    static constexpr const char* HEALTH_PATH = "/actuator/health";
    static constexpr double PROBE_TIMEOUT_MS = 5000;

    // `serverUrl` gives the game server's base address at the moment a probe starts.
    InternetMonitor(platform::runtime::WebClient& web, std::function<std::string()> serverUrl);

    void check(Callback callback);
    bool probing() const { return _monitor != nullptr; }

private:
    void finish(bool reachable);

    platform::runtime::WebClient& _web;
    std::function<std::string()> _serverUrl;
    std::unique_ptr<platform::runtime::AddressMonitor> _monitor;
    std::vector<Callback> _waiting;
};

}  // namespace game
