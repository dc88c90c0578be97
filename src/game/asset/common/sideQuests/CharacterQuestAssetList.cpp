/*
 * Loads the "characterQuest" entries as CharacterQuestAsset objects; SideQuestsAssetList builds
 * this list as well and appends its items to its own.
 */
#include "game/asset/common/sideQuests/CharacterQuestAssetList.h"

#include "game/utils/StaticConstSheet.h"

namespace game {

CharacterQuestAssetList::CharacterQuestAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                                 const Value& source)
    : AssetStorage(env, source, "characterQuest", kind<CharacterQuestAsset>(),
                   {Value(StaticConstSheet::SIDE_CASE)}) {}

}  // namespace game
