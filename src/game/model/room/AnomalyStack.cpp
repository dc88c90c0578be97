/*
 * Turns a configuration entry into the record class that belongs to the anomaly kind it is called
 * on. Kinds are told apart by address, so the call has to be made on the enumeration's own
 * constants.
 */
#include "game/model/room/AnomalyStack.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"

namespace game {

std::shared_ptr<AnomalyAsset> AnomalyStack::anomalyAsset(const std::shared_ptr<AssetEnvironment>& env,
                                                         const AssetItem::Value& entry,
                                                         const AssetItem::Location& prefix,
                                                         const AssetItem::Arguments& args) const {
    if (this == &GARGULY) return std::make_shared<GargulyAnomalyAsset>(env, entry, prefix, args);
    if (this == &CLOUDS) return std::make_shared<CloudsAnomalyAsset>(env, entry, prefix, args);
    if (this == &FROST) return std::make_shared<FrostAnomalyAsset>(env, entry, prefix, args);
    if (this == &RACE_TIME) return std::make_shared<RaceTimeAnomalyAsset>(env, entry, prefix, args);
    // FLIP has no record class of its own and gets the plain AnomalyAsset.
    return std::make_shared<AnomalyAsset>(env, entry, prefix, args);
}

}  // namespace game
