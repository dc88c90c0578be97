/*
 * Answers from the environment and the build settings, keeping no state, so `language` reads the
 * variables again at each call.
 */
#include "platform/runtime/Capabilities.h"

#include <cctype>
#include <cstdlib>

namespace platform::runtime {

std::string Capabilities::language() {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, and the next name is tried.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    std::string code;
    // Letters are taken up to the first other character, so "C.UTF-8" gives "c", which the next
    // check turns into "en".
    for (const char* c = locale; c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

std::string Capabilities::version() {
    return "LNX 1.0.0";
}

bool Capabilities::isDebugger() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace platform::runtime
