#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/AssetStorage.h"
#include "game/asset/uiElements/ISearchable.h"

namespace game {

// A set of items to gather and hand in, with a few activators, for a reward.
class CollectionAsset : public AssetItem, public ISearchable {
public:
    static inline const std::string TYPE_OTHER = "other";
    static inline const std::string TYPE_ARTEFACT = "artefact";

    CollectionAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                    const Arguments& customArgs = Value());

    const std::vector<std::string>& items() const { return _items; }
    // Items, with counts, that completing the collection also takes.
    const std::vector<std::shared_ptr<AssetItemWithCount>>& activators() const { return _activators; }
    const std::vector<std::shared_ptr<AssetItemWithCount>>& reward() const { return _reward; }
    int32_t rewardSoftMoney() const { return _rewardSoftMoney; }
    // "story", "other" or "artefact".
    const std::string& collectionType() const { return _collectionType; }
    // The quest to complete before the collection can be; "" for none.
    const std::string& unlockQuest() const { return _unlockQuest; }
    // The collection's title, which the search control also filters by.
    std::string valueToSearch() const override;

private:
    std::vector<std::string> _items;
    std::vector<std::shared_ptr<AssetItemWithCount>> _activators;
    std::vector<std::shared_ptr<AssetItemWithCount>> _reward;
    int32_t _rewardSoftMoney;
    std::string _collectionType;
    std::string _unlockQuest;
};

// The collections under `collection`.
class CollectionAssetList : public AssetStorage {
public:
    CollectionAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "collection", kind<CollectionAsset>()) {}

    std::shared_ptr<CollectionAsset> getCollection(const std::string& name) const {
        return getAs<CollectionAsset>(name);
    }
};

}  // namespace game
