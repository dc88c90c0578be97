#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class InventoryItemAsset;

// Items have been credited: the item and the number added.
class NtfInventoryItemAssetAdded final
    : public Ntf<NtfInventoryItemAssetAdded, std::shared_ptr<InventoryItemAsset>, int> {};

}  // namespace game
