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

// Inline, so that every user of the enumeration registers its values, even where
// no code names one of them (parsing alone would find an empty table).
inline const RoomGameModeType RoomGameModeType::WORDS{"words"};
inline const RoomGameModeType RoomGameModeType::MIXED_WORDS{"mixed_words"};
inline const RoomGameModeType RoomGameModeType::PAIR{"pair"};
inline const RoomGameModeType RoomGameModeType::WORDS_ONE_ITEM{"words_one_item"};
inline const RoomGameModeType RoomGameModeType::TWISTER{"twister"};
inline const RoomGameModeType RoomGameModeType::SHADOWS{"shadows"};
inline const RoomGameModeType RoomGameModeType::NIGHT{"night"};
inline const RoomGameModeType RoomGameModeType::TIME_MODE{"time_mode"};
inline const RoomGameModeType RoomGameModeType::WORDS_INVISIBLE_INK{"words_invisible_ink"};
inline const RoomGameModeType RoomGameModeType::ZOOM_MODE{"zoom_mode"};
inline const RoomGameModeType RoomGameModeType::ULTRAVIOLET{"ultraviolet"};
inline const RoomGameModeType RoomGameModeType::MINIGAME_PAIR{"minigame_pair"};
inline const RoomGameModeType RoomGameModeType::MINIGAME_HEXAGON{"minigame_hexagon"};

}  // namespace game
