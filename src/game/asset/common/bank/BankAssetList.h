#pragma once

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/bank/BankAsset.h"

namespace game {

// The bank's packs under `bank`, in the order the bank shows them; empty without a source.
class BankAssetList : public AssetStorage {
public:
    explicit BankAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source = Value())
        : AssetStorage(env, source, "bank", kind<BankAsset>()) {}

    std::shared_ptr<BankAsset> getBankAsset(const std::string& name) const { return getAs<BankAsset>(name); }
    std::shared_ptr<BankAsset> getBankAssetAt(size_t index) const {
        return std::dynamic_pointer_cast<BankAsset>(getAt(index));
    }
    // The bank's one-time offer: the first pack of the type "event", or none.
    std::shared_ptr<BankAsset> oneTimeOffer() const {
        for (size_t i = 0; i < size(); ++i)
            if (auto pack = getBankAssetAt(i); pack && pack->type() == BankAsset::EVENT_OFFER) return pack;
        return nullptr;
    }
};

}  // namespace game
