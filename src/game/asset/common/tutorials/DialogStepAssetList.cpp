/*
 * Stores the "stepDialog" entries as DialogStepAsset records, without passing a location to the
 * base.
 */
#include "game/asset/common/tutorials/DialogStepAssetList.h"

namespace game {

DialogStepAssetList::DialogStepAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "stepDialog", kind<DialogStepAsset>()) {}

}  // namespace game
