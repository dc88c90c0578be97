#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform::runtime {

// Hands a web address to the system to open: in a window run the desktop's opener
// (xdg-open, run directly, no shell between), headless only the log line
// "url: open URL". Only http and https addresses are opened; anything else is refused
// and logged. Every address it opened is kept, in order.
class UrlOpener {
public:
    explicit UrlOpener(bool window) : _window(window) {}
    virtual ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // False when the address was refused or the opener could not be started.
    virtual bool open(const std::string& url);
    const std::vector<std::string>& opened() const { return _opened; }

    static bool isWebAddress(const std::string& url);

private:
    void reapChildren();

    bool _window;
    std::vector<std::string> _opened;
    std::vector<pid_t> _children;
};

}  // namespace platform::runtime
