/*
 * Hands the storage the key `case` and the record kind to build.
 */
#include "game/asset/common/cases/CaseAssetList.h"

namespace game {

CaseAssetList::CaseAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "case", kind<CaseAsset>()) {}

}  // namespace game
