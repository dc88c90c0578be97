#pragma once

#include <memory>
#include <string>

#include "game/notify/Ntf.h"

namespace game {

class InventoryItemAsset;

// The find-or-buy window of an item is to open: the item and the window's type.
class NtfStandartBuyItem final
    : public Ntf<NtfStandartBuyItem, std::shared_ptr<InventoryItemAsset>, std::string> {};

}  // namespace game
