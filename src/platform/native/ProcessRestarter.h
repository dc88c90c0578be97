#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::native {

// Restarts the whole process. On Linux it really does: it runs the registered
// before-restart hooks (the local store flushes there) and re-executes the binary
// with its original arguments. A setting can make it say that it cannot, so that the
// game's in-process restart runs instead (tests use that).
class ProcessRestarter {
public:
    ProcessRestarter(std::string executable, std::vector<std::string> arguments, bool enabled);
    virtual ~ProcessRestarter() = default;

    virtual bool canRestart() const { return _enabled; }
    // Does not return on success; throws std::runtime_error when the exec fails.
    virtual void restart();

    void addBeforeRestart(std::function<void()> hook) { _beforeRestart.push_back(std::move(hook)); }

private:
    std::string _executable;
    std::vector<std::string> _arguments;
    bool _enabled;
    std::vector<std::function<void()>> _beforeRestart;
};

}  // namespace platform::native
