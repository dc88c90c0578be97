/*
 * Defines four room statistics as shared constants, each built from its text name.
 */
#pragma once

#include "game/utils/Enum.h"

namespace game {

// The room statistics that power-up modifiers change.
class Stat final : public EnumOf<Stat> {
public:
    static const Stat COMBO_MAX;
    static const Stat LASER_COUNT;
    static const Stat OVER_TIME;
    static const Stat BOMB_COUNT;

private:
    using EnumOf::EnumOf;
};

// Defined outside the class, where Stat is complete; inline allows inclusion from several sources.
inline const Stat Stat::COMBO_MAX{"comboMax"};
inline const Stat Stat::LASER_COUNT{"laserCount"};
inline const Stat Stat::OVER_TIME{"overTime"};
inline const Stat Stat::BOMB_COUNT{"bombCount"};

}  // namespace game
