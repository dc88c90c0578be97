#pragma once

#include "game/utils/Enum.h"

namespace game {

// The kinds of hidden-object item a room holds; a mask is never an item of its own.
class PlayRoomItemType final : public EnumOf<PlayRoomItemType> {
public:
    static const PlayRoomItemType ITEM;
    static const PlayRoomItemType SPECIAL;
    static const PlayRoomItemType MASK;

    bool notItem() const { return _notItem; }

private:
    PlayRoomItemType(std::string name, int order, bool notItem)
        : EnumOf(std::move(name), order), _notItem(notItem) {}

    bool _notItem;
};

inline const PlayRoomItemType PlayRoomItemType::ITEM{"item", 0, false};
inline const PlayRoomItemType PlayRoomItemType::SPECIAL{"special", 1, false};
inline const PlayRoomItemType PlayRoomItemType::MASK{"mask", 2, true};

}  // namespace game
