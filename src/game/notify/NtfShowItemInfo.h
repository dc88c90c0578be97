#pragma once

#include <memory>
#include <string>

#include "game/notify/Ntf.h"

namespace game {

class AssetItem;

// The info window of an item is to open: the item and the window's type.
class NtfShowItemInfo final : public Ntf<NtfShowItemInfo, std::shared_ptr<AssetItem>, std::string> {};

}  // namespace game
