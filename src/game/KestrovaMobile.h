#pragma once

#include <memory>

#include "game/GameRoot.h"
#include "game/application/NativeRuntime.h"

namespace game {

// The application's main class, created by the runtime: a landscape application that
// follows the device's orientation and keeps the device awake, running the Android
// platform.
class KestrovaMobile {
public:
    explicit KestrovaMobile(NativeRuntime runtime);

    GameRoot& root() { return *_root; }

private:
    std::unique_ptr<GameRoot> _root;
};

}  // namespace game
