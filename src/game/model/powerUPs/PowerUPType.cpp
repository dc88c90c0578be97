/*
 * Holds the functions that the constants of the power-up kinds point to: two build a record, four
 * build the object that applies one. Callers reach them through those pointers, so the functions
 * of each group share one signature and return the base type. With the bodies here, the header
 * manages with forward declarations of the classes built.
 */
#include "game/model/powerUPs/PowerUPType.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/model/powerUPs/BombPowerUpImpl.h"
#include "game/model/powerUPs/FlashPowerUPImpl.h"
#include "game/model/powerUPs/LaserPowerUPImpl.h"
#include "game/model/powerUPs/TimePowerUPImpl.h"

namespace game {

std::shared_ptr<PowerUPAsset> PowerUPType::plainAsset(
    const std::shared_ptr<AssetEnvironment>& env, const platform::core::Value& source,
    const std::vector<platform::core::Value>& locationPrefix, const MultiDictionary::Source& customArgs) {
    return std::make_shared<PowerUPAsset>(env, source, locationPrefix, customArgs);
}

std::shared_ptr<PowerUPAsset> PowerUPType::bombAsset(const std::shared_ptr<AssetEnvironment>& env,
                                                     const platform::core::Value& source,
                                                     const std::vector<platform::core::Value>& locationPrefix,
                                                     const MultiDictionary::Source& customArgs) {
    // The concrete record travels as its base type, which is what lets this function stand where
    // plainAsset does for the other kinds.
    return std::make_shared<BombPowerUpAsset>(env, source, locationPrefix, customArgs);
}

std::shared_ptr<PowerUP> PowerUPType::bombImpl(const std::shared_ptr<PowerUPAsset>& asset) {
    return std::make_shared<BombPowerUpImpl>(asset);
}

std::shared_ptr<PowerUP> PowerUPType::flashImpl(const std::shared_ptr<PowerUPAsset>& asset) {
    return std::make_shared<FlashPowerUPImpl>(asset);
}

// PowerUPs casts the result to BasePowerUPImpl before injecting and registering it, so a class
// returned by one of these makers has to derive from that.
std::shared_ptr<PowerUP> PowerUPType::timeImpl(const std::shared_ptr<PowerUPAsset>& asset) {
    return std::make_shared<TimePowerUPImpl>(asset);
}

std::shared_ptr<PowerUP> PowerUPType::laserImpl(const std::shared_ptr<PowerUPAsset>& asset) {
    return std::make_shared<LaserPowerUPImpl>(asset);
}

}  // namespace game
