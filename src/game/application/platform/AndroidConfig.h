#pragma once

#include "game/application/platform/PlatformConfig.h"

namespace game {

// The Android build: the environment at scale 1, the record tables in the local store,
// and assets from the packs kept in the storage folder.
class AndroidConfig : public PlatformConfig {
public:
    const Platform& platform() const override;
    ImplementationOf<Environment> environmentClass() const override;
    ImplementationOf<DataStorage> dataStorageClass() const override;
    ImplementationOf<AssetTasksFabric> assetTasksFabricClass() const override;
    ImplementationOf<IAssetsLoadingStrategy> assetLoadingStrategy() const override;
};

}  // namespace game
