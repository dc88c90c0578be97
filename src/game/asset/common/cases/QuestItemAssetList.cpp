/*
 * Reads a quest's item entries as plain AssetItem records, under a key that the caller picks.
 */
#include "game/asset/common/cases/QuestItemAssetList.h"

namespace game {

QuestItemAssetList::QuestItemAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                                       const std::string& tag)
    : AssetStorage(env, source, tag, kind<AssetItem>()) {}

std::vector<std::string> QuestItemAssetList::itemIds() const {
    std::vector<std::string> ids;
    // Entries without a name are skipped, so the result can be shorter than the list.
    for (const auto& name : namesList())
        if (name) ids.push_back(*name);
    return ids;
}

}  // namespace game
