#pragma once

#include <memory>

#include "game/application/platform/ImplementationOf.h"
#include "platform/mvc/Injector.h"

namespace game {

class AssetTasksFabric;
class DataStorage;
class Environment;
class IAssetsLoadingStrategy;
class Platform;

// The first configuration of a start: what differs between the platforms. A platform's
// configuration names its classes; every accessor it leaves alone raises
// NotImplementsError, which stops the start there.
class PlatformConfig {
public:
    virtual ~PlatformConfig() = default;

    // A new instance of the configuration of `platform`.
    static std::shared_ptr<PlatformConfig> create(const Platform& platform);

    void inject(platform::mvc::Injector& in) { in.fill(_injector); }
    // Maps, in this order: Platform to `platform`; Environment, AssetTasksFabric,
    // DataStorage and IAssetsLoadingStrategy to lazily created singletons of the classes
    // named.
    void configure();

    virtual const Platform& platform() const;
    virtual ImplementationOf<Environment> environmentClass() const;
    virtual ImplementationOf<DataStorage> dataStorageClass() const;
    virtual ImplementationOf<AssetTasksFabric> assetTasksFabricClass() const;
    virtual ImplementationOf<IAssetsLoadingStrategy> assetLoadingStrategy() const;

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
};

}  // namespace game
