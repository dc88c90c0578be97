#pragma once

#include <memory>

#include "game/asset/common/AssetItem.h"
#include "game/utils/Enum.h"

namespace game {

class AnomalyAsset;
class AssetEnvironment;

// The anomalies a room can have; a room without one holds none of these. Each kind reads
// its configuration record into a class of its own; the classes that play the kinds are
// told by the anomaly views' kind table.
class AnomalyStack final : public EnumOf<AnomalyStack> {
public:
    static const AnomalyStack GARGULY;
    static const AnomalyStack CLOUDS;
    static const AnomalyStack FLIP;
    static const AnomalyStack FROST;
    static const AnomalyStack RACE_TIME;

    // A configuration entry read into the kind's record class.
    std::shared_ptr<AnomalyAsset> anomalyAsset(const std::shared_ptr<AssetEnvironment>& env,
                                               const AssetItem::Value& entry,
                                               const AssetItem::Location& prefix,
                                               const AssetItem::Arguments& args) const;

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
