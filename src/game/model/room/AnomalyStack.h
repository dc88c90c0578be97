#pragma once

#include "game/utils/Enum.h"

namespace game {

// The anomalies a room can have; a room without one holds none of these.
class AnomalyStack final : public EnumOf<AnomalyStack> {
public:
    static const AnomalyStack GARGULY;
    static const AnomalyStack CLOUDS;
    static const AnomalyStack FLIP;
    static const AnomalyStack FROST;
    static const AnomalyStack RACE_TIME;

private:
    using EnumOf::EnumOf;
};

}  // namespace game
