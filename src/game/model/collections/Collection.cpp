/*
 * Ties a collection asset to its stored record and to the signal of inventory additions. Injection
 * must come before registration, which uses the storage and the signal; after that, each added
 * item on the list is passed on as progress.
 */
#include "game/model/collections/Collection.h"

#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/CollectionTableRecord.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfShowCollectionProgress.h"

namespace game {

// The parameter is moved into _asset first, so the later initialisers read _asset; this relies on
// _asset being declared before them. An asset without an id gets an empty one.
Collection::Collection(std::shared_ptr<CollectionAsset> asset)
    : _asset(std::move(asset)),
      _id(_asset->id().value_or("")),
      _itemIds(_asset->items().begin(), _asset->items().end()) {}

void Collection::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _added, _showProgress);
}

const DataTableType& Collection::dataStorageTable() const {
    return DataTableType::COLLECTION;
}

void Collection::register_() {
    _record = std::static_pointer_cast<CollectionTableRecord>(_dataStorage->getRecord(*this));
    if (!_record->isExists()) _record->createRecord();
    _listening =
        _added->add([this](const std::shared_ptr<InventoryItemAsset>& item, int) { onItemAdded(item); });
}

// Only the listening ends; the record is kept, so the collected flag can still be read and set.
void Collection::remove() {
    _listening.reset();
}

bool Collection::collected() const {
    return _record && _record->isExists() && _record->collected();
}

void Collection::setCollected(bool value) {
    if (!_record) return;
    // The record is made again if it no longer exists, so the flag has a row to go to.
    if (!_record->isExists()) _record->createRecord();
    _record->setCollected(value);
}

void Collection::onItemAdded(const std::shared_ptr<InventoryItemAsset>& item) {
    if (!item || !item->id() || !hasItem(*item->id())) return;
    _showProgress->dispatch(_asset, item);
}

}  // namespace game
