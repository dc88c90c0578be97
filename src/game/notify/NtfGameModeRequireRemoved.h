#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IGameModeRequire;

// A room play mode lost a requirement.
class NtfGameModeRequireRemoved final
    : public Ntf<NtfGameModeRequireRemoved, std::shared_ptr<IGameModeRequire>> {};

}  // namespace game
