/*
 * Ties the storage to the `dialog` key and the `InterviewAsset` kind.
 */
#include "game/asset/common/interviews/InterviewAssetList.h"

namespace game {

InterviewAssetList::InterviewAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "dialog", kind<InterviewAsset>()) {}

}  // namespace game
