#include "platform/runtime/AddressMonitor.h"

namespace platform::runtime {

AddressMonitor::AddressMonitor(WebClient& client, std::shared_ptr<WebRequest> probe)
    : _client(client), _probe(std::move(probe)) {}

AddressMonitor::~AddressMonitor() {
    stop();
}

void AddressMonitor::start(StatusCallback callback) {
    if (_started || !_probe) return;
    _started = true;
    _running = true;
    _callback = std::move(callback);
    if (_probe->idleTimeoutMs() <= 0) _probe->setIdleTimeoutMs(DEFAULT_IDLE_TIMEOUT_MS);
    // The probe's callbacks run only while this monitor is running: stop() cancels it.
    _probe->onComplete([this](const WebRequest::Response&) { report(true); });
    _probe->onFailure([this](const WebRequest::Failure&) { report(false); });
    _client.send(_probe);
}

void AddressMonitor::stop() {
    if (!_running) return;
    _running = false;
    _callback = nullptr;
    if (_probe) _probe->cancel();
}

void AddressMonitor::report(bool available) {
    _running = false;
    _available = available;
    StatusCallback callback = std::move(_callback);
    _callback = nullptr;
    // The last thing done here: the callback may destroy this monitor.
    if (callback) callback(available);
}

}  // namespace platform::runtime
