#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

class InventoryItemIml;
class TutorialStep;

// Items are to be bought: the items (one entry per unit; a unit bought twice is the same
// object twice), whether to ask first, the tutorial step that asked (or none) and the
// count panel (or none).
class NtfBuyButtonClicked final
    : public Ntf<NtfBuyButtonClicked, std::vector<std::shared_ptr<InventoryItemIml>>, bool,
                 std::shared_ptr<TutorialStep>, platform::core::Value> {};

}  // namespace game
