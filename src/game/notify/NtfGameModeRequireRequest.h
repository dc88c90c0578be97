#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"

namespace game {

class IGameModeRequire;

// Asks for the requirements of the room's play mode: listeners add theirs to the given list.
class NtfGameModeRequireRequest final
    : public Ntf<NtfGameModeRequireRequest, std::shared_ptr<std::vector<std::shared_ptr<IGameModeRequire>>>> {
};

}  // namespace game
