#pragma once

#include "platform/mvc/Injector.h"

namespace game {

// The pack check has ended: the common assets are made at once, and with their
// registration they load the common project file and the always-kept packs.
class InitCommonAssets {
public:
    void inject(platform::mvc::Injector& in) { _injector = &in; }
    void execute();

private:
    platform::mvc::Injector* _injector = nullptr;
};

}  // namespace game
