/*
 * Binds the generic asset storage to the "phoneContact" key, with PhoneContactAsset as the record
 * type.
 */
#include "game/asset/common/phoneDialogs/PhoneContactAssetList.h"

namespace game {

PhoneContactAssetList::PhoneContactAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                             const Value& source)
    : AssetStorage(env, source, "phoneContact", kind<PhoneContactAsset>()) {}

}  // namespace game
