/*
 * Collects facts about the machine when the single instance is first asked for: language from the
 * environment, system from uname, maker from sysfs, each with a fallback text. Free space is
 * instead asked of the file system on each call, unless a figure has been set.
 */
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
    // If the file could not be opened, the line stays empty and the result is "unknown".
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
    // "de_DE.UTF-8" stops at '_' and gives "de"; "C.UTF-8" stops at '.' with one letter and falls
    // back to "en".
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return "en";
    return code;
}

uint64_t RuntimeInfo::freeSpace(const std::filesystem::path& folder) const {
    if (_freeSpace) return *_freeSpace;
    // A folder not made yet lies on the volume of its nearest existing parent.
    std::filesystem::path existing = folder;
    std::error_code error;
    // With only "/data" present, "/data/a/b" climbs to "/data". The root is its own parent, so the
    // last test keeps the loop from running forever there.
    while (!existing.empty() && !std::filesystem::exists(existing, error) && existing.has_parent_path() &&
           existing.parent_path() != existing)
        existing = existing.parent_path();
    const std::filesystem::space_info space = std::filesystem::space(existing, error);
    if (error || space.available == static_cast<std::uintmax_t>(-1)) return UNKNOWN_FREE_SPACE;
    return static_cast<uint64_t>(space.available);
}

std::string RuntimeInfo::languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone: LC_ALL=C gives "en" even when LANG names
        // German.
        if (value && *value) return languageFromLocale(value);
    }
    return "en";
}

}  // namespace platform::runtime
