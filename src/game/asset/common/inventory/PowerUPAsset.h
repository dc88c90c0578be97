#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/stat/StatModifiersList.h"
#include "game/model/powerUPs/PowerUPType.h"

namespace game {

// A power-up of room play. Its id must name a power-up kind.
class PowerUPAsset : public InventoryItemAsset {
public:
    // Milliseconds the power-up's button stays unavailable after use.
    static constexpr int32_t COOLDOWN = 1400;

    PowerUPAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                 const Arguments& customArgs = Value());

    const PowerUPType& powerUPType() const { return *_powerUPType; }
    const std::shared_ptr<StatModifiersList>& statModifiersAssetList() const { return _modifiers; }
    // How long the effect lasts, in milliseconds.
    double timeSpan() const { return _timeSpan; }
    const std::optional<std::string>& lockingGroup() const { return _lockingGroup; }
    const std::optional<std::string>& lockingWith() const { return _lockingWith; }
    int32_t minLevel() const { return _minLevel; }
    int32_t defaultValue() const { return _defaultValue; }
    // Play modes and anomalies in whose rooms the power-up is not offered.
    const std::vector<std::string>& exclusionGameModeList() const { return _exclusionGameModeList; }
    int32_t cooldown() const { return COOLDOWN; }

private:
    const PowerUPType* _powerUPType;
    std::shared_ptr<StatModifiersList> _modifiers;
    double _timeSpan;
    std::optional<std::string> _lockingGroup;
    std::optional<std::string> _lockingWith;
    int32_t _minLevel;
    int32_t _defaultValue;
    std::vector<std::string> _exclusionGameModeList;
};

// The bomb: a number of strikes some milliseconds apart.
class BombPowerUpAsset : public PowerUPAsset {
public:
    BombPowerUpAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                     const Arguments& customArgs = Value());

    int32_t power() const { return _power; }
    double interval() const { return _interval; }

private:
    int32_t _power;
    double _interval;
};

}  // namespace game
