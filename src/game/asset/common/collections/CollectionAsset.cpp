/*
 * Reads a collection's items, activators, reward and unlocking quest, and gives the search its
 * localized title. Activators and rewards both pass through withCounts, which turns each entry
 * into a counted record.
 */
#include "game/asset/common/collections/CollectionAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

namespace {

// One record per element of an array, one for a single entry, none when missing.
std::vector<std::shared_ptr<AssetItemWithCount>> withCounts(const std::shared_ptr<AssetEnvironment>& env,
                                                            const platform::core::Value& value,
                                                            const AssetItem::Location& prefix) {
    std::vector<std::shared_ptr<AssetItemWithCount>> out;
    for (const auto& entry : AssetValues::entries(value))
        out.push_back(std::make_shared<AssetItemWithCount>(env, entry, prefix));
    return out;
}

}  // namespace

// env and source are copied into the base rather than moved, because later initializers still read
// both; a move here would leave them empty for withCounts. The counted records get the caller's
// locationPrefix, not this collection's own location.
CollectionAsset::CollectionAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                 const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(env, source, locationPrefix, customArgs),
      _items(AssetValues::texts(getPropertyList("itemID"))),
      _activators(withCounts(env, source.get("activator"), locationPrefix)),
      _reward(withCounts(env, source.get("rewardID"), locationPrefix)),
      _rewardSoftMoney(getFirstInt("rewardSoftMoney", 100)),
      _collectionType(getFirst("collectionType", TYPE_OTHER).value_or(TYPE_OTHER)),
      _unlockQuest(getFirst("unlockQuest", "").value_or("")) {}

// For the id "x" the key is "collection_items/x_collection/name". The text is looked up on each
// call and not stored, and a missing id counts as "" in the key.
std::string CollectionAsset::valueToSearch() const {
    return AssetValues::localized("collection_items/" + id().value_or("") + "_collection/name");
}

}  // namespace game
