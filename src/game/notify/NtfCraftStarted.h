#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class CraftItem;

// A research has started in a laboratory slot.
class NtfCraftStarted final : public Ntf<NtfCraftStarted, std::shared_ptr<CraftItem>> {};

}  // namespace game
