/*
 * Names the Android classes that PlatformConfig::configure() maps. Each accessor returns only a
 * recipe for a mapping, so no environment, storage or loader is created by calling it. IosConfig
 * inherits all of them except platform(), so a change here reaches iOS too.
 */
#include "game/application/platform/AndroidConfig.h"

#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/AssetTasksFabricMobileImpl.h"
#include "game/model/assets/MobileAssetsloadingStrategy.h"
#include "game/model/dataStorage/WebDataStorage.h"

namespace game {

// Returns the shared constant itself, since PlatformConfig::create() tells platforms apart by
// address.
const Platform& AndroidConfig::platform() const {
    return Platform::ANDROID;
}

ImplementationOf<Environment> AndroidConfig::environmentClass() const {
    return ImplementationOf<Environment>::of<EnvironmentAndroid>();
}

// The same storage class as in the web configuration.
ImplementationOf<DataStorage> AndroidConfig::dataStorageClass() const {
    return ImplementationOf<DataStorage>::of<WebDataStorage>();
}

ImplementationOf<AssetTasksFabric> AndroidConfig::assetTasksFabricClass() const {
    return ImplementationOf<AssetTasksFabric>::of<AssetTasksFabricMobileImpl>();
}

ImplementationOf<IAssetsLoadingStrategy> AndroidConfig::assetLoadingStrategy() const {
    return ImplementationOf<IAssetsLoadingStrategy>::of<MobileAssetsloadingStrategy>();
}

}  // namespace game
