#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetStorage.h"

namespace game {

// Items that a quest unlocks or locks when it completes, under the key the quest names;
// each entry's `name` (or `id`) is the item.
class QuestItemAssetList : public AssetStorage {
public:
    QuestItemAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                       const std::string& tag);

    // The item ids, in list order.
    std::vector<std::string> itemIds() const;
};

}  // namespace game
