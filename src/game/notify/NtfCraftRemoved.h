#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class CraftItem;

// A research has left its laboratory slot.
class NtfCraftRemoved final : public Ntf<NtfCraftRemoved, std::shared_ptr<CraftItem>> {};

}  // namespace game
