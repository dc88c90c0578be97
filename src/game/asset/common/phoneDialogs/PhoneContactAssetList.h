#pragma once

#include <memory>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/phoneDialogs/PhoneContactAsset.h"

namespace game {

// The phone contacts ("phoneContact" of the common project file), in list order.
class PhoneContactAssetList : public AssetStorage {
public:
    PhoneContactAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);
};

}  // namespace game
