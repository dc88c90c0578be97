#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::runtime {

// What the runtime says of itself: its version text (whose platform marks "AND",
// "IOS" and "WIN" the game tests) and the device's language. The Linux runtime reports
// an Android runtime, so the build runs its Android branches; tests set another version
// text to run the others (a browser's runtime has none of the marks).
class RuntimeInfo {
public:
    static constexpr const char* ANDROID_VERSION = "AND 1,1,51 linux";
    static constexpr const char* IOS_VERSION = "IOS 1,1,51 linux";
    static constexpr const char* DESKTOP_VERSION = "WIN 1,1,51 linux";
    static constexpr const char* WEB_VERSION = "LNX 1,1,51 web";

    static RuntimeInfo& instance();

    const std::string& versionText() const { return _version; }
    void setVersionText(std::string text) { _version = std::move(text); }

    // Whether this is a debugging build.
    static bool isDebugger();

    // Two-letter language code of the device ("de" for "de_DE.UTF-8").
    const std::string& language() const { return _language; }
    void setLanguage(std::string code) { _language = std::move(code); }

    // The language named by the process locale (LC_ALL, then LC_MESSAGES, then LANG);
    // "en" when none names one ("C", "POSIX" or unset).
    static std::string languageFromEnvironment();

    // The operating system as "name version" ("Linux 6.1.0-18-amd64"), and the device
    // maker's name ("unknown" where the machine does not say).
    const std::string& osDescription() const { return _osDescription; }
    void setOsDescription(std::string text) { _osDescription = std::move(text); }
    const std::string& manufacturer() const { return _manufacturer; }
    void setManufacturer(std::string name) { _manufacturer = std::move(name); }
    static std::string languageFromLocale(const std::string& locale);

    // What `freeSpace` gives when the volume cannot be asked: no limit (a write that
    // then fails is a failure of its own).
    static constexpr uint64_t UNKNOWN_FREE_SPACE = UINT64_MAX;
    // The bytes free for the program on the volume that holds `folder` (a folder not
    // made yet counts on its nearest existing parent), or the figure a test has set.
    uint64_t freeSpace(const std::filesystem::path& folder) const;
    // None asks the volume again.
    void setFreeSpace(std::optional<uint64_t> bytes) { _freeSpace = bytes; }

private:
    RuntimeInfo();
    std::string _version;
    std::string _language;
    std::string _osDescription;
    std::string _manufacturer;
    std::optional<uint64_t> _freeSpace;
};

}  // namespace platform::runtime
