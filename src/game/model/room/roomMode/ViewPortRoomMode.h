#pragma once

#include "game/utils/Enum.h"

namespace game {

// Which view port shows the room; the views register how each is built
// (RoomModeFactories). No play mode uses DOUBLE_HORIZONTAL.
class ViewPortRoomMode final : public EnumOf<ViewPortRoomMode> {
public:
    static const ViewPortRoomMode DEFAULT;
    static const ViewPortRoomMode DOUBLE_HORIZONTAL;
    static const ViewPortRoomMode MINIGAME_PAIR;
    static const ViewPortRoomMode MINIGAME_HEXAGON;

private:
    using EnumOf::EnumOf;
};

inline const ViewPortRoomMode ViewPortRoomMode::DEFAULT{"default"};
inline const ViewPortRoomMode ViewPortRoomMode::DOUBLE_HORIZONTAL{"double_horizontal"};
inline const ViewPortRoomMode ViewPortRoomMode::MINIGAME_PAIR{"minigame_pair"};
inline const ViewPortRoomMode ViewPortRoomMode::MINIGAME_HEXAGON{"minigame_hexagon"};

}  // namespace game
