#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"

namespace game {

class GameLocation;

// Asks for the map's locations: listeners add them to the given list.
class NtfLocationRequest final
    : public Ntf<NtfLocationRequest, std::shared_ptr<std::vector<std::shared_ptr<GameLocation>>>> {};

}  // namespace game
