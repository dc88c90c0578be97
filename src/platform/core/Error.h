#pragma once

#include <stdexcept>
#include <string>

namespace platform::core {

// The error kind: a message with the stack trace taken where it was raised.
// A notification dispatch traps these and logs them; they never reach the sender.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    const std::string& message() const { return _message; }
    const std::string& stackTrace() const { return _stackTrace; }

private:
    std::string _message;
    std::string _stackTrace;
};

// The plain-message kind: a text thrown for a state that must not happen
// ("Room is locked"). It passes through a notification dispatch to the sender.
class MessageError : public std::runtime_error {
public:
    explicit MessageError(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// The current call stack, one frame a line (symbol names where the binary has them).
std::string captureStackTrace(int skipFrames = 1);

}  // namespace platform::core
