/*
 * Names the web classes for the mappings that PlatformConfig::configure() makes. Only the
 * environment and the asset task factory differ from the Android choices; storage and loading
 * strategy are the same classes, so changes to those two affect every platform.
 */
#include "game/application/platform/WebConfig.h"

#include "game/model/EnvironmentWeb.h"
#include "game/model/Platform.h"
#include "game/model/assets/AssetTasksFabricWebImpl.h"
#include "game/model/assets/MobileAssetsloadingStrategy.h"
#include "game/model/dataStorage/WebDataStorage.h"

namespace game {

const Platform& WebConfig::platform() const {
    return Platform::WEB;
}

// One of the two choices specific to the web; like the others it names a class and creates nothing
// yet.
ImplementationOf<Environment> WebConfig::environmentClass() const {
    return ImplementationOf<Environment>::of<EnvironmentWeb>();
}

ImplementationOf<DataStorage> WebConfig::dataStorageClass() const {
    return ImplementationOf<DataStorage>::of<WebDataStorage>();
}

ImplementationOf<AssetTasksFabric> WebConfig::assetTasksFabricClass() const {
    return ImplementationOf<AssetTasksFabric>::of<AssetTasksFabricWebImpl>();
}

// Must stay overridden: the base version throws, and configure() asks for the strategy last, after
// the other four mappings are made.
ImplementationOf<IAssetsLoadingStrategy> WebConfig::assetLoadingStrategy() const {
    return ImplementationOf<IAssetsLoadingStrategy>::of<MobileAssetsloadingStrategy>();
}

}  // namespace game
