/*
 * Tells the platform by searching the runtime's version text for a mark, and passes on the
 * runtime's language as the default one.
 */
#include "game/GlobalConst.h"

#include "platform/runtime/RuntimeInfo.h"

namespace game {

namespace {

bool versionHas(const char* mark) {
    return platform::runtime::RuntimeInfo::instance().versionText().find(mark) != std::string::npos;
}

}  // namespace

std::string GlobalConst::DEFAULT_LANGUAGE() {
    return platform::runtime::RuntimeInfo::instance().language();
}

bool GlobalConst::IS_DESKTOP() {
    return versionHas("WIN");
}

bool GlobalConst::IS_ANDROID() {
    return versionHas("AND");
}

bool GlobalConst::IS_IOS() {
    return versionHas("IOS");
}

// Android is tested before iOS; a text with neither mark, with or without "WIN", gives
// PLATFORM_STANDALONE.
const std::string& GlobalConst::PLATFORM() {
    if (IS_ANDROID()) return PLATFORM_ANDROID;
    if (IS_IOS()) return PLATFORM_IOS;
    return PLATFORM_STANDALONE;
}

}  // namespace game
