#pragma once

#include "game/utils/Enum.h"

namespace game {

// How an item is used: by the player, at once on arrival (never cut to its limit), or
// kept in the inventory (bought only while the player holds none).
class ItemUseType final : public EnumOf<ItemUseType> {
public:
    static const ItemUseType MANUAL;
    static const ItemUseType AUTO;
    static const ItemUseType INVENTORY;

private:
    using EnumOf::EnumOf;
};

inline const ItemUseType ItemUseType::MANUAL{"manual"};
inline const ItemUseType ItemUseType::AUTO{"auto"};
inline const ItemUseType ItemUseType::INVENTORY{"inventory"};

}  // namespace game
