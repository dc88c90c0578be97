/*
 * Makes the configuration object for each platform, handed out as the common base type. Every call
 * gives a new object that the caller owns, and its injector is still unset until inject() runs.
 */
#include "game/model/Platform.h"

#include "game/application/platform/AndroidConfig.h"
#include "game/application/platform/IosConfig.h"
#include "game/application/platform/WebConfig.h"

namespace game {

std::shared_ptr<PlatformConfig> Platform::createWebConfig() {
    return std::make_shared<WebConfig>();
}

std::shared_ptr<PlatformConfig> Platform::createAndroidConfig() {
    return std::make_shared<AndroidConfig>();
}

std::shared_ptr<PlatformConfig> Platform::createIosConfig() {
    return std::make_shared<IosConfig>();
}

}  // namespace game
