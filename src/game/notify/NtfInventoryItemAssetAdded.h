#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class InventoryItemAsset;

// Items came into the inventory: the item and the count added.
class NtfInventoryItemAssetAdded final
    : public Ntf<NtfInventoryItemAssetAdded, std::shared_ptr<InventoryItemAsset>, int> {};

}  // namespace game
