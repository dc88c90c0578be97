/*
 * Describes the device as a value built from the runtime's system text and the current language,
 * with the platform tests passed on to GlobalConst.
 */
#include "game/APIDataBase/DeviceInfo.h"

#include "game/GlobalConst.h"
#include "game/model/text/LocalizationController.h"
#include "platform/runtime/RuntimeInfo.h"

namespace game {

using platform::core::Value;

namespace {

// The word at `index` of a text split at single blanks ("" past the end).
std::string word(const std::string& text, size_t index) {
    // With "Android 13" and index 1 the blank is found at 7, start becomes 8 and the result is
    // "13"; index 2 finds no further blank and gives "".
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        const size_t blank = text.find(' ', start);
        if (blank == std::string::npos) return "";
        start = blank + 1;
    }
    return text.substr(start, text.find(' ', start) - start);
}

}  // namespace

bool DeviceInfo::isAndroid() {
    return GlobalConst::IS_ANDROID();
}
bool DeviceInfo::isIOS() {
    return GlobalConst::IS_IOS();
}
bool DeviceInfo::isDesktop() {
    return GlobalConst::IS_DESKTOP();
}

Value DeviceInfo::getDeviceInfo() {
    const std::string& os = platform::runtime::RuntimeInfo::instance().osDescription();
    const std::string language = LocalizationController::currentLanguage();
    // The code itself stands in when the language table has no name for it.
    std::string languageName = language;
    for (const auto& [code, name] : LocalizationController::languagesLocalization())
        if (code == language) languageName = name;
    Value info = Value::object();
    // Whatever is neither Android nor iOS is reported as "Web", desktop included.
    info.set("platform", isAndroid() ? "Android" : isIOS() ? "iOS" : "Web");
    info.set("os_name", word(os, 0));
    info.set("os_version", word(os, 1));
    info.set("language", languageName);
    return info;
}

}  // namespace game
