#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class GameLocation;

// A map location can be opened.
class NtfLocationReadyToOpen final : public Ntf<NtfLocationReadyToOpen, std::shared_ptr<GameLocation>> {};

}  // namespace game
