/*
 * Hands the base storage the "quest" key, QuestAsset as the record kind and the case's location as
 * prefix.
 */
#include "game/asset/common/cases/QuestAssetList.h"

#include "game/asset/common/cases/CaseAsset.h"

namespace game {

QuestAssetList::QuestAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                               const CaseAsset& caseAsset)
    : AssetStorage(env, source, "quest", kind<QuestAsset>(), caseAsset.location()) {}

}  // namespace game
