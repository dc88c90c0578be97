#include "platform/runtime/RuntimeInfo.h"

#include <cctype>
#include <cstdlib>

namespace platform::runtime {

RuntimeInfo& RuntimeInfo::instance() {
    static RuntimeInfo info;
    return info;
}

RuntimeInfo::RuntimeInfo() : _version(ANDROID_VERSION), _language(languageFromEnvironment()) {}

bool RuntimeInfo::isDebugger() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string RuntimeInfo::languageFromLocale(const std::string& locale) {
    std::string code;
    for (const char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return "en";
    return code;
}

std::string RuntimeInfo::languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return languageFromLocale(value);
    }
    return "en";
}

}  // namespace platform::runtime
