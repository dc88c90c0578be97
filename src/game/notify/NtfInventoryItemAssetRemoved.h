#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class InventoryItemAsset;

// Units of an item were asked to be taken, whether or not there were enough.
class NtfInventoryItemAssetRemoved final
    : public Ntf<NtfInventoryItemAssetRemoved, std::shared_ptr<InventoryItemAsset>> {};

}  // namespace game
