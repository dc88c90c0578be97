#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::runtime {
class WebClient;
class WebRequest;
}  // namespace platform::runtime

namespace game {

class ErrorReportSender;

// Runs the game-server client's requests, each through a fresh CustomURLLoader: the
// answer text goes to the answer handler; an I/O, time-out or security failure to the
// failure handler, and then an error report goes out. It keeps track of the requests
// it started, so that the client ends them all when it goes.
class ServerRequestRunner {
public:
    using AnswerHandler = std::function<void(const std::string& text)>;
    using FailureHandler = std::function<void()>;

    ServerRequestRunner() = default;
    // The requests still running end without callbacks.
    ~ServerRequestRunner() { cancelAll(); }
    ServerRequestRunner(const ServerRequestRunner&) = delete;
    ServerRequestRunner& operator=(const ServerRequestRunner&) = delete;

    // The web client and the error reports (which may be null) of every later request.
    void use(std::shared_ptr<platform::runtime::WebClient> web, std::shared_ptr<ErrorReportSender> reports);
    // `onFailure` may be empty: the failure is then only reported.
    void send(const std::shared_ptr<platform::runtime::WebRequest>& request, AnswerHandler onAnswer,
              FailureHandler onFailure);
    void cancelAll();

private:
    std::shared_ptr<platform::runtime::WebClient> _web;
    std::shared_ptr<ErrorReportSender> _reports;
    std::vector<std::weak_ptr<platform::runtime::WebRequest>> _running;
};

}  // namespace game
