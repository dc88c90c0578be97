#include "platform/runtime/RuntimeInfo.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace platform::runtime {

RuntimeInfo& RuntimeInfo::instance() {
    static RuntimeInfo info;
    return info;
}

namespace {

std::string osFromUname() {
    utsname name{};
    if (uname(&name) != 0) return "Linux unknown";
    return std::string(name.sysname) + " " + name.release;
}

std::string manufacturerFromFirmware() {
    std::ifstream in("/sys/class/dmi/id/sys_vendor");
    std::string vendor;
    std::getline(in, vendor);
    while (!vendor.empty() && std::isspace(static_cast<unsigned char>(vendor.back()))) vendor.pop_back();
    return vendor.empty() ? "unknown" : vendor;
}

}  // namespace

RuntimeInfo::RuntimeInfo()
    : _version(ANDROID_VERSION),
      _language(languageFromEnvironment()),
      _osDescription(osFromUname()),
      _manufacturer(manufacturerFromFirmware()) {}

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
