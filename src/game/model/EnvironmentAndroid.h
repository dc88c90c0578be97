#pragma once

#include "game/model/Environment.h"

namespace game {

// The Android build's environment: scale factor 1.
class EnvironmentAndroid : public Environment {
public:
    EnvironmentAndroid();
};

}  // namespace game
