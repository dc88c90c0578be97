#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetWithCountChanceAndWeight.h"

namespace game {

// The new player's start values.
class PlayerProfileAsset : public AssetItem {
public:
    PlayerProfileAsset(std::shared_ptr<AssetEnvironment> env, Value section);

    // Energy maximum at level 1, and what each further level adds.
    int32_t health() const { return _health; }
    int32_t healthByLevel() const { return _healthByLevel; }
    // Milliseconds to regain one energy point (seconds in the data).
    int64_t healthPointRecoveryTime() const { return _healthPointRecoveryTime; }
    // A new player's currencies; -1 leaves the stored amount unset.
    int32_t softCurrency() const { return _softCurrency; }
    int32_t hardCurrency() const { return _hardCurrency; }
    // The items a new player starts with: each entry's id and count.
    const std::vector<std::shared_ptr<AssetWithCountChanceAndWeight>>& startItems() const {
        return _startItems;
    }
    // "level" or "quest".
    const std::string& playerRoomOpenType() const { return _playerRoomOpenType; }
    // The level number or the quest id that opens the apartment.
    const std::string& playerRoomOpenValue() const { return _playerRoomOpenValue; }

private:
    int32_t _health;
    int32_t _healthByLevel;
    int64_t _healthPointRecoveryTime;
    int32_t _softCurrency;
    int32_t _hardCurrency;
    std::vector<std::shared_ptr<AssetWithCountChanceAndWeight>> _startItems;
    std::string _playerRoomOpenType;
    std::string _playerRoomOpenValue;
};

}  // namespace game
