#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/AssetWithCountChanceAndWeight.h"

namespace game {

// The entries under `dropItem`. The roll itself belongs to the items controller; the
// list answers which entries take part in each of its two kinds of draw. One item may be
// listed more than once (a chest holding "bomb" twice): every entry is kept, in list
// order, and a lookup by name finds the first.
class DropAssetList : public AssetStorage {
public:
    using Entry = std::shared_ptr<AssetWithCountChanceAndWeight>;
    using Filter = std::function<bool(const Entry&)>;

    // The location is accepted and, as the data has always been read, not applied.
    DropAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                  const Location& location = {});

    // Entries with a chance above 0 (and accepted by the filter), in list order.
    std::vector<Entry> getAllItemWithChance(const Filter& filter = nullptr) const;
    // Entries with a weight above 0 (and accepted by the filter), in list order.
    std::vector<Entry> getAllItemWithWeight(const Filter& filter = nullptr) const;
};

}  // namespace game
