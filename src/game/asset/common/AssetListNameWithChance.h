/*
 * Fixes the record kind of a storage to AssetWithWeight and leaves the choice of key to the
 * builder.
 */
#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/AssetWithWeight.h"

namespace game {

// Weighted names under a key that the builder names.
class AssetListNameWithChance : public AssetStorage {
public:
    // No parent list is passed on, and names are mapped, so a repeated name makes the construction
    // fail.
    AssetListNameWithChance(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                            const std::string& tag)
        : AssetStorage(env, source, tag, kind<AssetWithWeight>()) {}

    // Gives null for a name that is not in the list.
    std::shared_ptr<AssetWithWeight> getItem(const std::string& name) const {
        return getAs<AssetWithWeight>(name);
    }
};

}  // namespace game
