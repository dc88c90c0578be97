#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IGameModeRequire;

// A room play mode gained a requirement.
class NtfGameModeRequireAdded final : public Ntf<NtfGameModeRequireAdded, std::shared_ptr<IGameModeRequire>> {
};

}  // namespace game
