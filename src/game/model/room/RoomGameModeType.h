#pragma once

#include "game/utils/Enum.h"

namespace game {

// The play modes of a room; "words" is the default mode.
class RoomGameModeType final : public EnumOf<RoomGameModeType> {
public:
    static const RoomGameModeType WORDS;
    static const RoomGameModeType MIXED_WORDS;
    static const RoomGameModeType PAIR;
    static const RoomGameModeType WORDS_ONE_ITEM;
    static const RoomGameModeType TWISTER;
    static const RoomGameModeType SHADOWS;
    static const RoomGameModeType NIGHT;
    static const RoomGameModeType TIME_MODE;
    static const RoomGameModeType WORDS_INVISIBLE_INK;
    static const RoomGameModeType ZOOM_MODE;
    static const RoomGameModeType ULTRAVIOLET;
    static const RoomGameModeType MINIGAME_PAIR;
    static const RoomGameModeType MINIGAME_HEXAGON;

private:
    using EnumOf::EnumOf;
};

}  // namespace game
