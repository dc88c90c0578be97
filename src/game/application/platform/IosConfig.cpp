/*
 * Replaces only the platform constant and takes every class choice from AndroidConfig.
 */
#include "game/application/platform/IosConfig.h"

#include "game/model/Platform.h"

namespace game {

const Platform& IosConfig::platform() const {
    return Platform::IOS;
}

}  // namespace game
