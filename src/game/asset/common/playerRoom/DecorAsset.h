#pragma once

#include <memory>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"

namespace game {

// A decor piece of the player's room and its upgrade levels, in level order. When the
// first level's id is "0" the piece starts at level 0, which that entry describes.
class DecorAsset : public AssetItem {
public:
    DecorAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
               const Arguments& customArgs = Value());

    const std::vector<std::shared_ptr<DecorUpgaradeAsset>>& upgrages() const { return _upgrades; }
    // The player level from which the piece is available.
    int32_t firstUpgradeUnlock() const;
    bool hasZeroLevel() const;
    // None outside the levels.
    std::shared_ptr<DecorUpgaradeAsset> getUpgradeLevel(int32_t level) const;
    int32_t getMaxUpgradeLevel() const;
    std::shared_ptr<DecorUpgaradeAsset> getLastUpgrade() const;

    // The upgrade levels an entry holds: `upgrades.upgradelevel`, read only as an array.
    static const std::vector<platform::core::Value>* levelsOf(const Value& entry);

private:
    std::vector<std::shared_ptr<DecorUpgaradeAsset>> _upgrades;
};

// The decor pieces under `decorItem`. A piece without upgrade levels has nothing to show
// or upgrade: it is left out, and the log says so.
class DecorAssetList : public AssetStorage {
public:
    DecorAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<DecorAsset> getDecor(const std::string& name) const { return getAs<DecorAsset>(name); }
};

}  // namespace game
