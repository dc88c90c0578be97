/*
 * Builds CompletionStateAsset records from the "completionState" entries of the source, handing
 * the caller's location on to the storage base.
 */
#include "game/asset/common/tutorials/CompletionStateAssetList.h"

namespace game {

CompletionStateAssetList::CompletionStateAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                                   const Value& source, const Location& location)
    : AssetStorage(env, source, "completionState", kind<CompletionStateAsset>(), location) {}

}  // namespace game
