/*
 * Picks a platform's configuration and turns its choices into injector mappings. configure() is
 * the fixed sequence, and the virtual accessors supply what varies; the versions here throw, so a
 * subclass has to override each one that configure() calls.
 */
#include "game/application/platform/PlatformConfig.h"

#include "game/application/platform/AndroidConfig.h"
#include "game/application/platform/IosConfig.h"
#include "game/application/platform/WebConfig.h"
#include "game/model/Environment.h"
#include "game/model/Platform.h"
#include "game/model/assets/AssetTasksFabric.h"
#include "game/model/assets/IAssetsLoadingStrategy.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/utils/error/NotImplementsError.h"

namespace game {

// The comparison is by address, so pass the Platform constants and not copies. Whatever is neither
// WEB nor IOS, ANDROID included, gets the Android configuration.
std::shared_ptr<PlatformConfig> PlatformConfig::create(const Platform& platform) {
    if (&platform == &Platform::WEB) return std::make_shared<WebConfig>();
    if (&platform == &Platform::IOS) return std::make_shared<IosConfig>();
    return std::make_shared<AndroidConfig>();
}

// Needs inject() first. An accessor that throws leaves the earlier mappings in place: if only
// dataStorageClass() is not overridden, Platform, Environment and AssetTasksFabric are already
// mapped when the error leaves this method.
void PlatformConfig::configure() {
    // The cast is there to hand a constant to a mapping of the non-const type; code that injects
    // Platform must only read it, as changing a const object is undefined behaviour.
    _injector->map<Platform>().toValue(const_cast<Platform&>(platform()));
    environmentClass().mapSingleton(*_injector);
    assetTasksFabricClass().mapSingleton(*_injector);
    dataStorageClass().mapSingleton(*_injector);
    assetLoadingStrategy().mapSingleton(*_injector);
}

const Platform& PlatformConfig::platform() const {
    throw NotImplementsError();
}

ImplementationOf<Environment> PlatformConfig::environmentClass() const {
    throw NotImplementsError();
}

ImplementationOf<DataStorage> PlatformConfig::dataStorageClass() const {
    throw NotImplementsError();
}

ImplementationOf<AssetTasksFabric> PlatformConfig::assetTasksFabricClass() const {
    throw NotImplementsError();
}

ImplementationOf<IAssetsLoadingStrategy> PlatformConfig::assetLoadingStrategy() const {
    throw NotImplementsError();
}

}  // namespace game
