/*
 * Loads a power-up's modifiers into a storage read by position, with a location prefix the caller
 * may supply.
 */
#pragma once

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/stat/StatModifierAsset.h"

namespace game {

// The modifiers of a power-up, under `statModf`.
class StatModifiersList : public AssetStorage {
public:
    StatModifiersList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                      const Location& locationPrefix = {})
        : AssetStorage(env, source, "statModf", kind<StatModifierAsset>(), locationPrefix) {}

    // The cast gives null when the item at the index is of another type.
    std::shared_ptr<StatModifierAsset> getStatModifierAssetAt(size_t index) const {
        return std::dynamic_pointer_cast<StatModifierAsset>(getAt(index));
    }
};

}  // namespace game
