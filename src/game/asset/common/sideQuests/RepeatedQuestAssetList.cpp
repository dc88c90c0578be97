/*
 * Hands the storage base the "repeatedQuest" key; each RepeatedQuestAsset it builds must still be
 * injected and registered before its room is used.
 */
#include "game/asset/common/sideQuests/RepeatedQuestAssetList.h"

#include "game/utils/StaticConstSheet.h"

namespace game {

RepeatedQuestAssetList::RepeatedQuestAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                               const Value& source)
    : AssetStorage(env, source, "repeatedQuest", kind<RepeatedQuestAsset>(),
                   {Value(StaticConstSheet::SIDE_CASE)}) {}

}  // namespace game
