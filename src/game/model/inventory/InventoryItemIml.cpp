/*
 * Presents one configured item: descriptive properties are read from the configuration, while the
 * amount is asked of the items controller on each call. Registration resolves the item's storage
 * row and subscribes to record updates; an update of this row is dispatched again as a property
 * change of this object. inject must run before register_, and remove ends the subscription.
 */
#include "game/model/inventory/InventoryItemIml.h"

#include <array>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/store/BuyAttemptResult.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"

namespace game {

using platform::core::Value;

InventoryItemIml::InventoryItemIml(std::shared_ptr<InventoryItemAsset> asset) : _asset(std::move(asset)) {}

void InventoryItemIml::inject(platform::mvc::Injector& in) {
    in.fill(_items, _dataStorage, _soft, _hard, _recordUpdate);
}

void InventoryItemIml::register_() {
    // The object is its own data source: the table and the row key come from dataStorageTable and
    // dataStorageLocation.
    _record = _dataStorage->getRecord(*this);
    if (!_record->isExists()) _record->createRecord();
    // Read before the subscription starts, so that even the first update is compared with a known
    // amount.
    _amount = _record->getValue("amount");
    // Every writer of the row makes a record of its own: the storage's update notification
    // is where all of their writes meet.
    _relay = _recordUpdate->add(this, &InventoryItemIml::onRecordUpdate);
}

void InventoryItemIml::remove() {
    _relay.reset();
}

void InventoryItemIml::onRecordUpdate(const std::shared_ptr<TableRecord>& record, const std::string& column,
                                      const Value& value) {
    // Columns such as "locked" and "timer" stop here, because hasProperty does not list them.
    if (&record->table() != &DataTableType::INVENTORY || record->PK() != name() || !hasProperty(column))
        return;
    if (column == "amount") {
        // After 5 was announced, a second write of 5 ends here and a write of 6 goes on. A value
        // that is not a number counts as a change.
        if (value.isNumber() && _amount.isNumber() && value.asNumber() == _amount.asNumber()) return;
        _amount = value;
    }
    _propertyChanged.dispatch(this, column, value);
}

bool InventoryItemIml::hasProperty(const std::string& property) {
    static constexpr std::array<const char*, 11> PROPERTIES{
        "name",  "imageSource", "displayName", "description", "currency",     "price",
        "buffs", "asset",       "amount",      "exists",      "attemptResult"};
    for (const char* known : PROPERTIES)
        if (property == known) return true;
    return false;
}

std::string InventoryItemIml::name() const {
    return _asset->id().value_or("");
}

std::string InventoryItemIml::imageSource() const {
    return _asset->imgSource();
}

std::string InventoryItemIml::displayName() const {
    return _asset->displayName();
}

std::string InventoryItemIml::description() const {
    return _asset->description();
}

std::string InventoryItemIml::currency() const {
    return _asset->currency();
}

int32_t InventoryItemIml::price() const {
    return _asset->price();
}

std::vector<std::string> InventoryItemIml::buffs() const {
    return _asset->buffs();
}

int32_t InventoryItemIml::amount() const {
    return _items->getItemCount(name());
}

bool InventoryItemIml::exists() const {
    return amount() > 0;
}

const BuyAttemptResult& InventoryItemIml::attemptResult() const {
    int32_t balance = 0;
    if (currency() == ItemsController::SOFT)
        balance = _soft->softCurrencyValue();
    else if (currency() == ItemsController::HARD)
        balance = _hard->hardCurrencyValue();
    return balance >= price() ? BuyAttemptResult::SUCCESS : BuyAttemptResult::FEW_CURRENCY;
}

int32_t InventoryItemIml::give(int32_t count) {
    // The controller may refuse the add or cut it to the item's limit, so callers must go by the
    // returned amount and not by count.
    _items->addItem(name(), count);
    return amount();
}

int32_t InventoryItemIml::take(int32_t count) {
    _items->removeItem(name(), count);
    return amount();
}

const DataTableType& InventoryItemIml::dataStorageTable() const {
    return DataTableType::INVENTORY;
}

std::vector<Value> InventoryItemIml::dataStorageLocation() const {
    return {Value(name())};
}

}  // namespace game
