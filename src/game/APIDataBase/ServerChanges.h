#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/runtime/EventLoop.h"

namespace platform::runtime {
class WebRequest;
}

namespace game {

class ServerLink;

// The change log's upload and the long poll for gifts, claims and purchases. An upload
// holds the request lock until its answer or failure; the poll waits while it is held.
class ServerChanges {
public:
    explicit ServerChanges(ServerLink& link) : _link(link) {}
    ServerChanges(const ServerChanges&) = delete;
    ServerChanges& operator=(const ServerChanges&) = delete;

    // Sends the stored change log when the player is ready, no upload is in flight and
    // the log is not empty; the answer's `processed` ids leave the log.
    void applyChanges();
    // Sends the change log as `applyChanges` does, and calls `done` once the upload under
    // way has its answer or failure, or after `timeoutMs`; at once when nothing goes.
    void applyChangesThen(std::function<void()> done, double timeoutMs);
    // One poll now; it goes on for as long as this lives.
    void getChanges();
    // Ends the timers; an upload in flight gives the request lock back.
    void stop();

private:
    void schedulePoll(double delayMs);
    void takeChanges(const platform::core::Value& data);
    void uploadAnswer(const std::string& text);
    void uploadFailed();
    void uploadSettled();

    ServerLink& _link;
    std::shared_ptr<platform::runtime::WebRequest> _upload;
    platform::runtime::EventLoop::Handle _pollTimer = 0;
    platform::runtime::EventLoop::Handle _uploadTimer = 0;
    std::function<void()> _afterUpload;
    platform::runtime::EventLoop::Handle _afterUploadTimer = 0;
};

}  // namespace game
