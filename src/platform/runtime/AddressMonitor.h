#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace platform::runtime {

// Tells once whether an address answers: it sends one probe request and reports the
// first status it gets. An answer with a 2xx status means available; any other
// status, no answer, a refused address or a probe idle for `DEFAULT_IDLE_TIMEOUT_MS`
// (unless the probe sets its own time-out) means unavailable. The monitor does not
// repeat; start another for a new probe.
class AddressMonitor {
public:
    using StatusCallback = std::function<void(bool available)>;

    static constexpr double DEFAULT_IDLE_TIMEOUT_MS = 30000;

    AddressMonitor(WebClient& client, std::shared_ptr<WebRequest> probe);
    // Stops a running probe; its status is then never reported.
    ~AddressMonitor();
    AddressMonitor(const AddressMonitor&) = delete;
    AddressMonitor& operator=(const AddressMonitor&) = delete;

    // Sends the probe; `callback` gets the status on a later turn of the loop. The
    // monitor may be destroyed inside the callback. A second start is ignored.
    void start(StatusCallback callback);
    void stop();

    bool running() const { return _running; }
    // The status once reported (false before).
    bool available() const { return _available; }

private:
    void report(bool available);

    WebClient& _client;
    std::shared_ptr<WebRequest> _probe;
    StatusCallback _callback;
    bool _started = false;
    bool _running = false;
    bool _available = false;
};

}  // namespace platform::runtime
