#pragma once

#include "game/utils/Enum.h"

namespace game {

// The power-ups of room play; a power-up item's name is one of these.
class PowerUPType final : public EnumOf<PowerUPType> {
public:
    static const PowerUPType BOMB;
    static const PowerUPType FLASH_LIGHT;
    static const PowerUPType OVER_TIME;
    static const PowerUPType LASER;

private:
    using EnumOf::EnumOf;
};

inline const PowerUPType PowerUPType::BOMB{"bomb"};
inline const PowerUPType PowerUPType::FLASH_LIGHT{"flashLight"};
inline const PowerUPType PowerUPType::OVER_TIME{"overTime"};
inline const PowerUPType PowerUPType::LASER{"laser"};

}  // namespace game
