/*
 * Defines a closed set of power-up kinds, each a name with two function pointers: one makes the
 * record, the other makes the object that applies it. Code that holds a kind can therefore build
 * both without switching on the name. For "laser", assetClass() gives plainAsset, and
 * createImpl(record) calls laserImpl, which returns a LaserPowerUPImpl.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/utils/Enum.h"
#include "game/utils/MultiDictionary.h"
#include "platform/core/Value.h"

namespace game {

class AssetEnvironment;
class PowerUP;
class PowerUPAsset;

// The power-ups of room play; a power-up item's name is one of these. Each kind names the
// record the item list builds for it and the object that applies it.
class PowerUPType final : public EnumOf<PowerUPType> {
public:
    using AssetClass = std::shared_ptr<PowerUPAsset> (*)(
        const std::shared_ptr<AssetEnvironment>& env, const platform::core::Value& source,
        const std::vector<platform::core::Value>& locationPrefix, const MultiDictionary::Source& customArgs);
    using ImplClass = std::shared_ptr<PowerUP> (*)(const std::shared_ptr<PowerUPAsset>& asset);

    // Only declared here, because the class is still incomplete inside its own body; the
    // definitions follow below it.
    static const PowerUPType BOMB;
    static const PowerUPType FLASH_LIGHT;
    static const PowerUPType OVER_TIME;
    static const PowerUPType LASER;

    // Returns the function itself, not a record: the caller invokes it with the environment, the
    // source value, the location prefix and the custom arguments.
    AssetClass assetClass() const { return _assetClass; }
    // A new, not yet injected power-up for the record.
    std::shared_ptr<PowerUP> createImpl(const std::shared_ptr<PowerUPAsset>& asset) const {
        return _impl(asset);
    }

    // The makers of each kind.
    static std::shared_ptr<PowerUPAsset> plainAsset(const std::shared_ptr<AssetEnvironment>& env,
                                                    const platform::core::Value& source,
                                                    const std::vector<platform::core::Value>& locationPrefix,
                                                    const MultiDictionary::Source& customArgs);
    static std::shared_ptr<PowerUPAsset> bombAsset(const std::shared_ptr<AssetEnvironment>& env,
                                                   const platform::core::Value& source,
                                                   const std::vector<platform::core::Value>& locationPrefix,
                                                   const MultiDictionary::Source& customArgs);
    static std::shared_ptr<PowerUP> bombImpl(const std::shared_ptr<PowerUPAsset>& asset);
    static std::shared_ptr<PowerUP> flashImpl(const std::shared_ptr<PowerUPAsset>& asset);
    static std::shared_ptr<PowerUP> timeImpl(const std::shared_ptr<PowerUPAsset>& asset);
    static std::shared_ptr<PowerUP> laserImpl(const std::shared_ptr<PowerUPAsset>& asset);

private:
    // Private, so code outside the class cannot make up further kinds with it. A new kind needs a
    // constant above, its definition below and a maker for its object.
    PowerUPType(std::string name, AssetClass makeAsset, ImplClass makeImpl)
        : EnumOf(std::move(name)), _assetClass(makeAsset), _impl(makeImpl) {}

    // Plain function pointers carry no state, so what a maker needs has to come in through its
    // parameters.
    AssetClass _assetClass;
    ImplClass _impl;
};

// The bomb is the one kind with a record class of its own; the other three share plainAsset. Being
// inline, these constants can be defined in a header that several sources include and still be one
// object each.
inline const PowerUPType PowerUPType::BOMB{"bomb", &PowerUPType::bombAsset, &PowerUPType::bombImpl};
inline const PowerUPType PowerUPType::FLASH_LIGHT{"flashLight", &PowerUPType::plainAsset,
                                                  &PowerUPType::flashImpl};
inline const PowerUPType PowerUPType::OVER_TIME{"overTime", &PowerUPType::plainAsset, &PowerUPType::timeImpl};
inline const PowerUPType PowerUPType::LASER{"laser", &PowerUPType::plainAsset, &PowerUPType::laserImpl};

}  // namespace game
