#pragma once

#include <memory>

#include "game/asset/common/AssetEnvironment.h"

namespace game {

class Environment;

// The top scope: its own variables hold only `root` = "". It answers with the
// application's environment and injector, and it outlives every record read in it:
// destroying a record ends the record's own scopes but leaves this one usable.
class AssetEnvironmentRoot : public AssetEnvironment {
public:
    AssetEnvironmentRoot() : AssetEnvironment("", nullptr) {}

    void inject(platform::mvc::Injector& in);

    platform::mvc::Injector* injector() const override { return _injector; }
    // The application's environment, whose variables the scope answers with.
    const std::shared_ptr<Environment>& environment() const { return _environment; }
    std::shared_ptr<const DictionarySource> varibles() const override;
    void destroy() override {}

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Environment> _environment;
};

}  // namespace game
