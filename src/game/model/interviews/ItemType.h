#pragma once

#include "game/utils/Enum.h"

namespace game {

// The kinds of interview item: a still picture ("action") or a story character.
class ItemType final : public EnumOf<ItemType> {
public:
    static const ItemType ACTION;
    static const ItemType CHARACTER;

private:
    using EnumOf::EnumOf;
};

inline const ItemType ItemType::ACTION{"action"};
inline const ItemType ItemType::CHARACTER{"character"};

}  // namespace game
