#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace game {

class ErrorReportSender;

// Runs one game-server request and hands its outcome to at most one of two callbacks:
// the answer text on completion, or the error handler on an I/O, time-out or security
// failure. Every failure then sends an error report carrying the body that was received
// (possibly empty). A fresh loader serves each request; it may be dropped once `load`
// has been called.
class CustomURLLoader {
public:
    using CompleteCallback = std::function<void(const std::string& answer)>;
    using ErrorHandler = std::function<void()>;

    // `reports` may be null: failures are then only logged by the web client.
    CustomURLLoader(platform::runtime::WebClient& web, ErrorReportSender* reports);

    CustomURLLoader& setCompleteCallback(CompleteCallback callback);
    CustomURLLoader& setErrorHandler(ErrorHandler handler);

    void load(const std::shared_ptr<platform::runtime::WebRequest>& request);

private:
    platform::runtime::WebClient& _web;
    ErrorReportSender* _reports;
    CompleteCallback _complete;
    ErrorHandler _error;
};

}  // namespace game
