/*
 * Ties the storage to the `character` key, handing the case's location and the optional fallback
 * list to the base.
 */
#include "game/asset/common/interviews/CharacterAssetList.h"

namespace game {

CharacterAssetList::CharacterAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                                       const Location& location, std::shared_ptr<AssetStorage> parent)
    : AssetStorage(env, source, "character", kind<CharacterAsset>(), location, std::move(parent)) {}

}  // namespace game
