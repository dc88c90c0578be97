/*
 * Fills one storage from two keys of the same source; character quests derive from SideQuestAsset,
 * so getSideQuest can return either kind.
 */
#include "game/asset/common/sideQuests/SideQuestsAssetList.h"

#include "game/asset/common/sideQuests/CharacterQuestAssetList.h"
#include "game/utils/StaticConstSheet.h"

namespace game {

SideQuestsAssetList::SideQuestsAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "sideQuest", kind<SideQuestAsset>(), {Value(StaticConstSheet::SIDE_CASE)}) {
    addArray(CharacterQuestAssetList(env, source).list());
}

}  // namespace game
