#pragma once

#include <cstdint>

#include "game/utils/Enum.h"

namespace game {

// The filter laid over the room content. NONE is a new empty sprite; the ultraviolet
// lens and the night spotlight are built by their views, registered with
// RoomModeFactories, with the colours and sizes below.
class RoomModeFilter final : public EnumOf<RoomModeFilter> {
public:
    static const RoomModeFilter ULTRAVIOLET;
    static const RoomModeFilter NIGHT;
    static const RoomModeFilter NONE;

    static constexpr uint32_t ULTRAVIOLET_COLOR = 0xB364D7;
    static constexpr float ULTRAVIOLET_LENS_SIZE = 250;
    static constexpr uint32_t NIGHT_COLOR = 0xFFF8CA;
    // The spotlight's radius is the filter's width over this.
    static constexpr float NIGHT_RADIUS_DIVISOR = 7;
    static constexpr float NIGHT_SHARPNESS = 0.5f;

private:
    using EnumOf::EnumOf;
};

inline const RoomModeFilter RoomModeFilter::ULTRAVIOLET{"ultraviolet"};
inline const RoomModeFilter RoomModeFilter::NIGHT{"night"};
inline const RoomModeFilter RoomModeFilter::NONE{"none"};

}  // namespace game
