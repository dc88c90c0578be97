#pragma once

#include <memory>

#include "game/model/assets/IAssetsLoadingStrategy.h"
#include "platform/mvc/Injector.h"

namespace game {

// The preload screen has come up: the platform's loading strategy starts loading.
class StartPreload {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_strategy); }
    void execute();

private:
    std::shared_ptr<IAssetsLoadingStrategy> _strategy;
};

}  // namespace game
