#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class CollectionAsset;
class CollectionTableRecord;
class DataStorage;
class InventoryItemAsset;
class NtfInventoryItemAssetAdded;
class NtfShowCollectionProgress;

// The player's side of one collection: its record in the table "collection" under
// ("case", id), whatever case the collection comes from, and the announcement of every
// item of its list that reaches the inventory. Its progress is the inventory itself.
class Collection : public IActor, public DataSource {
public:
    static constexpr const char* RECORD_CASE = "case";

    explicit Collection(std::shared_ptr<CollectionAsset> asset);

    void inject(platform::mvc::Injector& in);
    // Takes the record (made with its default when missing) and starts listening to the
    // item additions.
    void register_() override;
    void remove() override;

    const std::string& id() const { return _id; }
    const std::shared_ptr<CollectionAsset>& collectionAsset() const { return _asset; }
    // Straight from and to the record's "collected" column; false while there is no record.
    bool collected() const;
    void setCollected(bool value);
    // One of the items to gather (activators and rewards are not).
    bool hasItem(const std::string& itemId) const { return _itemIds.count(itemId) != 0; }

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override { return {RECORD_CASE, _id}; }

private:
    void onItemAdded(const std::shared_ptr<InventoryItemAsset>& item);

    std::shared_ptr<CollectionAsset> _asset;
    std::string _id;
    std::unordered_set<std::string> _itemIds;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<NtfInventoryItemAssetAdded> _added;
    std::shared_ptr<NtfShowCollectionProgress> _showProgress;
    std::shared_ptr<CollectionTableRecord> _record;
    platform::mvc::ScopedConnection _listening;
};

}  // namespace game
