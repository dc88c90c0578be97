#pragma once

#include "game/model/Environment.h"

namespace game {

// The web build's environment: scale factor 2.
class EnvironmentWeb : public Environment {
public:
    EnvironmentWeb();
};

}  // namespace game
