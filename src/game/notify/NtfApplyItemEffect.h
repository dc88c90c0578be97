#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class InventoryItemAsset;

// An item is used: its effects are to be applied.
class NtfApplyItemEffect final : public Ntf<NtfApplyItemEffect, std::shared_ptr<InventoryItemAsset>> {};

}  // namespace game
