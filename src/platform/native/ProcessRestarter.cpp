/*
 * Replaces the running process image through execv after running the hooks in the order they were
 * added.
 */
#include "platform/native/ProcessRestarter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform::native {

ProcessRestarter::ProcessRestarter(std::string executable, std::vector<std::string> arguments, bool enabled)
    : _executable(std::move(executable)), _arguments(std::move(arguments)), _enabled(enabled) {}

void ProcessRestarter::restart() {
    if (!_enabled) throw std::runtime_error("process restart is not available");
    for (auto& hook : _beforeRestart) hook();
    std::vector<char*> argv;
    argv.reserve(_arguments.size() + 1);
    // The pointers lead into _arguments' own strings, and execv needs the list to end with a null
    // pointer.
    for (auto& a : _arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(_executable.c_str(), argv.data());
    // Reached only when execv fails.
    throw std::runtime_error("cannot restart " + _executable + ": " + std::strerror(errno));
}

}  // namespace platform::native
