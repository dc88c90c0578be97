/*
 * Stores the "tutorial" entries of the source as TutorialAsset records, which getCase() looks up.
 */
#include "game/asset/common/tutorials/TutorialAssetList.h"

namespace game {

TutorialAssetList::TutorialAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "tutorial", kind<TutorialAsset>()) {}

}  // namespace game
