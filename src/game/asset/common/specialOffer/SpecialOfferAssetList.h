/*
 * Builds a SpecialOfferAsset from each entry of the `specialoffer` key and gives typed access by
 * id, so callers need not cast the storage's general items.
 */
#pragma once

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/specialOffer/SpecialOfferAsset.h"

namespace game {

// The special offers under `specialoffer`.
class SpecialOfferAssetList : public AssetStorage {
public:
    SpecialOfferAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "specialoffer", kind<SpecialOfferAsset>()) {}

    std::shared_ptr<SpecialOfferAsset> getSpecialOfferAsset(const std::string& id) const {
        return getAs<SpecialOfferAsset>(id);
    }
};

}  // namespace game
