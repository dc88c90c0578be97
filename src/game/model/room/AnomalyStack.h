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

// Inline, so that every user of the enumeration registers its values, even where
// no code names one of them (parsing alone would find an empty table).
inline const AnomalyStack AnomalyStack::GARGULY{"garguly"};
inline const AnomalyStack AnomalyStack::CLOUDS{"clouds"};
inline const AnomalyStack AnomalyStack::FLIP{"flip"};
inline const AnomalyStack AnomalyStack::FROST{"frost"};
inline const AnomalyStack AnomalyStack::RACE_TIME{"race_time"};

}  // namespace game
