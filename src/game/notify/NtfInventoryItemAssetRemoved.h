#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class InventoryItemAsset;

// An item left the inventory.
class NtfInventoryItemAssetRemoved final
    : public Ntf<NtfInventoryItemAssetRemoved, std::shared_ptr<InventoryItemAsset>> {};

}  // namespace game
