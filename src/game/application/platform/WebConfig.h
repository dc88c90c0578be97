#pragma once

#include "game/application/platform/PlatformConfig.h"

namespace game {

// The web build: the environment at scale 2, reading from the asset server. Its
// assets load as on a device, starting with the pack check, so a web start does not
// stop for want of a loading strategy.
class WebConfig : public PlatformConfig {
public:
    const Platform& platform() const override;
    ImplementationOf<Environment> environmentClass() const override;
    ImplementationOf<DataStorage> dataStorageClass() const override;
    ImplementationOf<AssetTasksFabric> assetTasksFabricClass() const override;
    ImplementationOf<IAssetsLoadingStrategy> assetLoadingStrategy() const override;
};

}  // namespace game
