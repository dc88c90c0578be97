#pragma once

#include <string>

namespace platform::runtime {

// What the runtime reports about itself and the device.
class Capabilities {
public:
    // The interface language as a lower-case two-letter code, from LC_ALL, LC_MESSAGES
    // or LANG (the first that is set): "de_DE.UTF-8" gives "de"; "C", "POSIX" or nothing
    // gives "en".
    static std::string language();
    // The runtime's version text: the platform tag and the runtime's own version.
    static std::string version();
    // Whether this is a debugging build.
    static bool isDebugger();
};

}  // namespace platform::runtime
