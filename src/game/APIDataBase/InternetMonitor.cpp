#include "game/APIDataBase/InternetMonitor.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::runtime::WebRequest;

InternetMonitor::InternetMonitor(platform::runtime::WebClient& web, std::function<std::string()> serverUrl)
    : _web(web), _serverUrl(std::move(serverUrl)) {}

void InternetMonitor::check(Callback callback) {
    _waiting.push_back(std::move(callback));
    if (_monitor) return;
    auto probe = WebRequest::create(WebRequest::Method::Get, _serverUrl() + HEALTH_PATH);
    probe->addQuery("cache", "no cache").setNoCache().setHeader("pragma", "no-cache");
    probe->setIdleTimeoutMs(PROBE_TIMEOUT_MS);
    _monitor = std::make_unique<platform::runtime::AddressMonitor>(_web, probe);
    _monitor->start([this](bool available) { finish(available); });
}

void InternetMonitor::finish(bool reachable) {
    // The probe is done with before anyone hears of it, so that a check made by a
    // callback starts a probe of its own.
    const auto monitor = std::move(_monitor);
    std::vector<Callback> waiting;
    waiting.swap(_waiting);
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        try {
            if (*it) (*it)(reachable);
        } catch (const std::exception& e) {
            platform::core::Log::error(std::string("connection check: a listener failed: ") + e.what());
        }
    }
}

}  // namespace game
