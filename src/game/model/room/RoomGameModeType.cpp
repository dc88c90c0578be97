/*
 * Defines the play mode constants, tying each to its lowercase name, with the two mini-games at
 * the end. They live at namespace scope and are built during static initialization, so a static
 * object in another source file cannot count on them being ready in its own constructor.
 */
#include "game/model/room/RoomGameModeType.h"

namespace game {

const RoomGameModeType RoomGameModeType::WORDS{"words"};
const RoomGameModeType RoomGameModeType::MIXED_WORDS{"mixed_words"};
const RoomGameModeType RoomGameModeType::PAIR{"pair"};
const RoomGameModeType RoomGameModeType::WORDS_ONE_ITEM{"words_one_item"};
const RoomGameModeType RoomGameModeType::TWISTER{"twister"};
const RoomGameModeType RoomGameModeType::SHADOWS{"shadows"};
const RoomGameModeType RoomGameModeType::NIGHT{"night"};
const RoomGameModeType RoomGameModeType::TIME_MODE{"time_mode"};
const RoomGameModeType RoomGameModeType::WORDS_INVISIBLE_INK{"words_invisible_ink"};
const RoomGameModeType RoomGameModeType::ZOOM_MODE{"zoom_mode"};
const RoomGameModeType RoomGameModeType::ULTRAVIOLET{"ultraviolet"};
const RoomGameModeType RoomGameModeType::MINIGAME_PAIR{"minigame_pair"};
const RoomGameModeType RoomGameModeType::MINIGAME_HEXAGON{"minigame_hexagon"};

}  // namespace game
