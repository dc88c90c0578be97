#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebRequest.h"

typedef void CURLM;
typedef void CURL;

namespace platform::runtime {

// Runs web requests over libcurl's multi interface, driven by a poller on the event
// loop: a turn moves every transfer on without blocking and delivers the ones that
// ended. One client serves the whole process; requests run side by side.
//
// Transport rules, whatever the caller asks: TLS peer and host verification are
// always on; plain http is sent only to loopback hosts (127.0.0.1, localhost, ::1)
// for development and tests, and every other address is refused before a socket is
// opened; redirects are not followed. A request marked to be sent once never goes out
// on a reused connection, so libcurl never sends it again. Logs show the method, the address without its
// query and the outcome, never a body.
class WebClient {
public:
    explicit WebClient(EventLoop& loop);
    // Running requests end here without a callback.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts the request and keeps it alive until it ends. The outcome arrives on a
    // later turn, also when the address is refused. Throws core::MessageError when
    // the request was already sent.
    void send(std::shared_ptr<WebRequest> request);

    size_t runningCount() const { return _transfers.size() + _refused.size(); }

    // Why an address may not be requested, or an empty text when it may.
    static std::string checkAddress(const std::string& address);

private:
    friend class WebRequest;
    struct Transfer;
    struct Outcome;

    void poll();
    void abandon(WebRequest& request);
    void release(CURL* easy);
    Outcome conclude(Transfer& transfer, int code);
    static void deliver(std::vector<Outcome>& outcomes);

    EventLoop& _loop;
    CURLM* _multi;
    EventLoop::Handle _poller;
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
    std::vector<std::pair<std::shared_ptr<WebRequest>, WebRequest::Failure>> _refused;
};

}  // namespace platform::runtime
